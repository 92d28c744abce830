// SPDX-License-Identifier: MIT
#include "classic_options.h"

#include "console.h"
#include "program_options.h"
#include "version.h"

namespace classic {

namespace {

// As the lite edition: a command line that is not understood.
constexpr int kIllegalCommandLine = 2;

} // namespace

QString usage()
{
    return QStringLiteral("Usage: message-classic\n"
                          "\n"
                          "Opens the window to compose a message; other arguments are ignored.\n"
                          "\n"
                          "  -h, --help       show this help and exit\n"
                          "  -V, --version    show the version and exit\n");
}

std::optional<int> answerOnConsole(const QString &firstParameter)
{
    const QLatin1String program(version::kClassicProgram);
    switch (platform::classify(firstParameter)) {
    case platform::FirstParameter::NotAnOption:
        return std::nullopt;
    case platform::FirstParameter::Help:
        platform::printOut(usage());
        return 0;
    case platform::FirstParameter::Version:
        platform::printOut(program + u' ' + QLatin1String(version::kClassicText) + u'\n');
        return 0;
    case platform::FirstParameter::OtherOption:
        platform::printError(program, platform::unknownOption(firstParameter));
        platform::printErrorText(usage());
        return kIllegalCommandLine;
    }
    return std::nullopt;
}

} // namespace classic
