// SPDX-License-Identifier: MIT
// The classic edition, `message-classic`. Its command line is ignored but
// for the options answered on the console.
#include "main.h"

#include "classic_options.h"
#include "program_options.h"
#include "program_start.h"
#include "standard_streams.h"
#include "system_services.h"
#include "version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    text::openMissingStandardStreams();
    // Decided before there is a display; Qt sees only the program name, so
    // that none of Qt's options (-stylesheet, -reverse...) is taken.
    program::ConsoleApplication console(argv[0]);
    if (const std::optional<int> status =
            classic::answerOnConsole(program::fromArgv(argc, argv).value(1)))
        return *status;

    const program::ProgramIdentity identity{QLatin1StringView(version::kClassicProgram),
                                            QStringLiteral("Message"),
                                            QString::fromLatin1(version::kClassicAppId)};
    return program::runWithDisplay(console, identity, [](QApplication &) {
        program::SystemServices system;
        classic::TfrmMain frmMain(system.services());
        return program::runMainWindow(frmMain);
    });
}
