// SPDX-License-Identifier: MIT
#include "classic_options.h"

#include "program_options.h"
#include "version.h"

#include <QCoreApplication>

namespace classic {

// Supplies the translated help text and hands it, with the program's name and version text, to the
// shared program::answerOnConsole, whose result goes back to the caller unchanged.
QString usage()
{
    return QCoreApplication::translate(
        "CommandLine", "Usage: message-classic\n"
                       "\n"
                       "Opens the window to compose a message; other arguments are ignored.\n"
                       "\n"
                       "  -h, --help       show this help and exit\n"
                       "  -V, --version    show the version and exit\n");
}

std::optional<int> answerOnConsole(const QString &firstParameter)
{
    // The help text is built on each call, before the parameter is looked at.
    return program::answerOnConsole({QLatin1StringView(version::kClassicProgram),
                                     QLatin1StringView(version::kClassicText), usage()},
                                    firstParameter);
}

} // namespace classic
