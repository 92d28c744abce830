// SPDX-License-Identifier: MIT
#include "unattended_run.h"

#include "clock.h"
#include "config_switch.h"
#include "console.h"
#include "delayed_display.h"
#include "error_box.h"
#include "exit_codes.h"
#include "journal.h"
#include "listed_run.h"
#include "message_display.h"
#include "outcomes.h"
#include "run_folders.h"
#include "run_lock.h"
#include "time_text.h"
#include "version.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace command {

namespace {

// The box of a file's fault: a time that cannot be read comes in the
// application's error box, as when the window loads such a file.
core::Message fileErrorMessage(const config::FileError &error)
{
    switch (error.fault) {
    case config::Fault::RejectedTime:
        return widgets::errorBox(error.message);
    case config::Fault::Unreadable:
    case config::Fault::NotAMessageFile:
        return widgets::plainErrorBox(error.message + u'.');
    case config::Fault::RejectedType:
    case config::Fault::Unwritable:
        break;
    }
    return widgets::plainErrorBox(error.message);
}

// Every error ends the run. Nobody may be there to see its box, so the
// error also goes to standard error, where an autostart entry's or a
// systemd unit's journal keeps it, and to the journal, so that the
// machines where a file was missing or broken show up.
int refuse(const core::Message &error, int status, const QString &file,
           core::MessageDisplay &display, runs::Journal &journal)
{
    text::printError(QLatin1String(version::kLiteProgram), error.text);
    journal.record(runs::errorEntry(file, status, error.text));
    display.showUnasked(error);
    return status;
}

// 0 also after the close box: a run from a file asks no question.
int exitStatus(const runs::RunReport &report)
{
    if (report.cancelled)
        return runs::outcomeRow(runs::Outcome::Cancelled).status;
    return report.answer.timedOut ? runs::outcomeRow(runs::Outcome::TimedOut).status : 0;
}

} // namespace

runs::Order launchOrder(const config::FileMessage &message, const QString &path, const QString &key,
                        const QDateTime &start)
{
    runs::Order order{.message = {message.text, message.type.value_or(config::kStartType),
                                  message.buttons.value_or(config::ButtonsValue{}).buttons,
                                  message.title.value_or(QString())},
                      .moment = {},
                      .rules = message.rules,
                      .file = key,
                      .what = path};
    order.message.timeout = std::chrono::seconds(message.timeout.value_or(0));
    if (const std::optional<QDateTime> due =
            core::delayEnd(start, message.moment.minutes, message.moment.clockTime))
        order.moment = [due = *due] { return due; };
    return order;
}

int runUnattended(const QString &parameter, const LaunchFolders &folders, core::Clock &clock,
                  core::MessageDisplay &display, runs::Journal &journal)
{
    if (!hasConfigSwitch(parameter))
        return refuse(widgets::plainErrorBox(QCoreApplication::translate(
                          "CommandLine", "Illegal command line format. Format MUST be in the "
                                         "format of <program name> /c<config file name>")),
                      program::kCommandLineRefused, {}, display, journal);
    const QStringList candidates =
        configPathCandidates(parameter, folders.program, folders.current);
    const config::LaunchRead launch = config::readLaunchFile(candidates, config::timeFormat());
    if (launch.fileName.isEmpty()) {
        // The message names the program's folder, where the name was first
        // looked for.
        return refuse(widgets::plainErrorBox(
                          QCoreApplication::translate("ConfigFile", "File %1 does not exist.")
                              .arg(candidates.first())),
                      kMissingFile, QFileInfo(candidates.first()).absoluteFilePath(), display,
                      journal);
    }
    // The journal and --list name the file by its full path, whatever folder
    // the run started in; the lock and the Once record take the file itself,
    // however it was reached: through a linked folder, by a relative name,
    // by its own path.
    const QFileInfo file(launch.fileName);
    const QString path = file.absoluteFilePath();
    if (const std::optional<config::FileError> &error = launch.read.error)
        return refuse(fileErrorMessage(*error), exitCodeOf(error->fault), path, display, journal);
    const QString resolved = file.canonicalFilePath();
    const QString key = resolved.isEmpty() ? path : resolved;

    const config::FileMessage &message = launch.read.message;
    runs::RunFolders runFolders = runs::RunFolders::forRun(/*ofFile=*/true, message.rules.once);
    // Held until the process ends: a second run of the file meanwhile
    // stands down.
    runs::RunLock lock;
    if (lock.take(runFolders.runs, key) == runs::RunLock::Result::Held) {
        runs::RunReport secondInstance;
        secondInstance.stoodDown = runs::StandDown::SecondInstance;
        journal.record(runs::runEntry(path, message.text, secondInstance));
        return 0;
    }
    const runs::OnceRecords records(std::move(runFolders.once));
    const runs::RunReport report = runs::showListed(
        clock, display, launchOrder(message, path, key, clock.now()), records, runFolders.waiting);
    journal.record(runs::runEntry(path, message.text, report));
    return exitStatus(report);
}

} // namespace command
