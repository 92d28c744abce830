// SPDX-License-Identifier: MIT
// The lite edition, `message`.
#include "main.h"

#include "all_sessions.h"
#include "config_check.h"
#include "config_file.h"
#include "console_answers.h"
#include "dialog_message_display.h"
#include "direct_run.h"
#include "every_session.h"
#include "journal.h"
#include "program_options.h"
#include "program_start.h"
#include "qt_file_dialogs.h"
#include "session_places.h"
#include "standard_streams.h"
#include "start_request.h"
#include "system_services.h"
#include "taskbar_hider.h"
#include "time_text.h"
#include "unattended_run.h"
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
    if (arguments.size() == 2 && arguments.at(1) == runs::kManagerEnvironmentOption)
        return runs::printManagerEnvironment();
    command::StartRequest request = command::startRequest(arguments, config::timeFormat());
    command::loadTextFile(request);
    // Every run that asks for a box leaves one journal entry, also when it
    // ends before it can show one.
    runs::SystemJournal journal;
    const bool asksForBox = command::asksForBox(request, arguments);
    if (asksForBox && request.action == command::StartRequest::Action::Refused)
        journal.record(runs::errorEntry({}, program::kCommandLineRefused, request.error));
    if (const std::optional<int> status = command::answerOnConsole(request))
        return *status;
    // The console application stands in for both: the boxes of
    // --all-sessions are the sessions' own, and --check shows nothing.
    if (request.action == command::StartRequest::Action::AllSessions)
        return runs::runInAllSessions(
            command::sessionsOrder(request.forwarded, config::timeFormat()), request.output);
    if (request.action == command::StartRequest::Action::Check)
        return command::checkConfigFile(request.checkFile, QCoreApplication::applicationDirPath(),
                                        QDir::currentPath(), config::timeFormat(), request.output);

    const program::ProgramIdentity identity{QLatin1StringView(version::kLiteProgram),
                                            QStringLiteral("Tarvolet Lite"),
                                            QString::fromLatin1(version::kLiteAppId)};
    return program::runWithDisplay(
        console, identity,
        [&](QApplication &app) {
            // The lite program never has a taskbar button: not while composing,
            // not while waiting unseen, not for its boxes.
            desktop::installTaskbarHider(app);
            program::SystemServices system;
            const core::Services services = system.services();
            // A message from the command line or a file shows its box alone,
            // as after OK: no window of the composer.
            if (request.action == command::StartRequest::Action::Direct) {
                const runs::RunReport report =
                    command::showMessage(services.clock, services.display, request.direct);
                command::recordRun(journal, request.direct, report);
                return command::reportRun(report, request.direct.question);
            }
            if (const QString parameter = arguments.value(1); !parameter.isEmpty())
                return command::runUnattended(
                    parameter, {QCoreApplication::applicationDirPath(), QDir::currentPath()},
                    services.clock, services.display, journal);
            program::QtFileDialogs fileDialogs;
            lite::TfrmMain frmMain(services, fileDialogs);
            program::runMainWindow(frmMain);
            return frmMain.exitCode();
        },
        [&](const QString &problem) {
            if (asksForBox)
                journal.record(
                    runs::errorEntry(command::launchFile(arguments), program::kNoDisplay, problem));
        });
}
