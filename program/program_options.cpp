// SPDX-License-Identifier: MIT
#include "program_options.h"

#include "console.h"

#include <QCoreApplication>

namespace program {

// Sorts the first parameter by its text and answers it on the console, where the number returned
// is the status. answerOnConsole passes the parameter to classify, then prints the usage, the
// version or a refusal, or returns no value for a parameter that is no option.
FirstParameter classify(const QString &parameter)
{
    if (parameter == u"--help" || parameter == u"-h")
        return FirstParameter::Help;
    if (parameter == u"--version" || parameter == u"-V")
        return FirstParameter::Version;
    // Tested after the known options; a lone "-" also lands here, an empty parameter does not.
    if (parameter.startsWith(u'-'))
        return FirstParameter::OtherOption;
    return FirstParameter::NotAnOption;
}

QStringList fromArgv(int argc, const char *const argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QString unknownOption(const QString &option)
{
    return QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(option);
}

int printUsage(const ProgramText &text)
{
    text::printOut(text.usage);
    return 0;
}

int printVersion(const ProgramText &text)
{
    text::printOut(text.program + u' ' + text.version + u'\n');
    return 0;
}

int refuseCommandLine(const ProgramText &text, const QString &error, bool withUsage)
{
    text::printError(text.program, error);
    if (withUsage)
        text::printErrorText(text.usage);
    return kCommandLineRefused;
}

std::optional<int> answerOnConsole(const ProgramText &text, const QString &firstParameter)
{
    switch (classify(firstParameter)) {
    case FirstParameter::NotAnOption:
        // No value is distinct from status 0, which says that the option was answered.
        return std::nullopt;
    case FirstParameter::Help:
        return printUsage(text);
    case FirstParameter::Version:
        return printVersion(text);
    case FirstParameter::OtherOption:
        return refuseCommandLine(text, unknownOption(firstParameter), /*withUsage=*/true);
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above.
    return std::nullopt;
}

} // namespace program
