// SPDX-License-Identifier: MIT
// The lite edition, `message`.
#include "main.h"

#include "all_sessions.h"
#include "config_check.h"
#include "config_file.h"
#include "dialog_message_display.h"
#include "direct_form.h"
#include "direct_run.h"
#include "exit_codes.h"
#include "journal.h"
#include "program_options.h"
#include "program_start.h"
#include "qt_file_dialogs.h"
#include "session_places.h"
#include "standard_streams.h"
#include "system_services.h"
#include "taskbar_hider.h"
#include "time_text.h"
#include "version.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    text::openMissingStandardStreams();
    // The command line is the program's own: it is decided before there is
    // a display, and Qt sees only the program name, so that none of Qt's
    // options (-reverse, -stylesheet, -platform...) is taken from it.
    const QStringList arguments = program::fromArgv(argc, argv);
    program::ConsoleApplication console(argv[0]);
    // --all-sessions asks, through this program run as each session's user,
    // for that user's service manager's environment.
    if (arguments.size() == 2 && arguments.at(1) == lite::kManagerEnvironmentOption)
        return lite::printManagerEnvironment();
    lite::StartRequest request = lite::startRequest(arguments, config::timeFormat());
    lite::loadTextFile(request);
    // Every run that asks for a box leaves one journal entry, also when it
    // ends before it can show one.
    lite::SystemJournal journal;
    const bool asksForBox = lite::asksForBox(request, arguments);
    if (asksForBox && request.action == lite::StartRequest::Action::Refused)
        journal.record(lite::errorEntry({}, lite::kIllegalCommandLine, request.error));
    if (const std::optional<int> status = lite::answerOnConsole(request))
        return *status;
    // The console application stands in for both: the boxes of
    // --all-sessions are the sessions' own, and --check shows nothing.
    if (request.action == lite::StartRequest::Action::AllSessions)
        return lite::runInAllSessions(request.forwarded, request.output);
    if (request.action == lite::StartRequest::Action::Check)
        return lite::checkConfigFile(request.checkFile, QCoreApplication::applicationDirPath(),
                                     QDir::currentPath(), config::timeFormat(), request.output);

    const program::ProgramIdentity identity{QLatin1StringView(version::kLiteProgram),
                                            QStringLiteral("Tarvolet Lite"),
                                            QString::fromLatin1(version::kLiteAppId)};
    return program::runWithDisplay(
        console, identity,
        [&](QApplication &app) {
            // The lite program never has a taskbar button: not while composing,
            // not while waiting unseen, not for its boxes.
            installTaskbarHider(app);
            SystemServices system;
            if (request.action == lite::StartRequest::Action::Direct) {
                // The box alone, as after OK: no window of the composer.
                const Services services = system.services();
                const lite::RunReport report =
                    lite::showMessage(services.clock, services.display, request.direct);
                lite::recordRun(journal, request.direct, report);
                return lite::reportRun(report, request.direct.question);
            }
            QtFileDialogs fileDialogs;
            lite::TfrmMain frmMain(system.services(), fileDialogs, journal, arguments);
            program::runMainWindow(frmMain);
            return frmMain.exitCode();
        },
        [&](const QString &problem) {
            if (asksForBox)
                journal.record(
                    lite::errorEntry(lite::launchFile(arguments), program::kNoDisplay, problem));
        });
}
