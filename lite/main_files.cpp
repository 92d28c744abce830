// SPDX-License-Identifier: MIT
// The lite window's message in a .cfg file and back (Save and Load), and the
// unattended launch of a saved message from the command line.
#include "main.h"
#include "ui_main.h"

#include "config_buttons.h"
#include "config_file.h"
#include "config_switch.h"
#include "console.h"
#include "error_box.h"
#include "exit_codes.h"
#include "message_display.h"
#include "time_text.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lite {

void TfrmMain::btnSaveClick()
{
    const std::optional<QString> path = m_fileDialogs.saveFile(SaveDialog1);
    if (!path)
        return;
    SaveDialog1.fileName = *path;
    ConfigFileName = *path;
    if (const std::optional<config::FileError> error = SaveConfigFile())
        widgets::showErrorBox(m_services.display, error->message);
}

// The keys the window shows, in one replacement of the file: a failing save
// leaves the file as it was, and the keys it does not show stay.
std::optional<config::FileError> TfrmMain::SaveConfigFile()
{
    config::FileMessage message;
    message.text = memoText();
    message.type = compose::collectType(m_typeControls);
    if (ui->rbtnTime->isChecked())
        message.moment.clockTime = ui->txtTime->time();
    else
        message.moment.minutes = ui->TrackBar1->value();
    message.buttons = CurrentButtons();
    return config::writeFile(ConfigFileName, message, config::timeFormat());
}

config::ButtonsValue TfrmMain::CurrentButtons() const
{
    config::ButtonsChoice choice = config::ButtonsChoice::Hide;
    if (ui->rbtnShowAll->isChecked())
        choice = config::ButtonsChoice::ShowAll;
    else if (ui->rbtnDisplayButtons->isChecked())
        choice = config::ButtonsChoice::Display;
    return {choice, compose::collectButtons(m_buttonControls)};
}

void TfrmMain::btnLoadClick()
{
    const std::optional<QString> path = m_fileDialogs.openFile(OpenDialog1);
    if (!path)
        return;
    OpenDialog1.fileName = *path;
    ConfigFileName = *path;
    LoadConfigFile(/*StartTimer=*/false);
}

void TfrmMain::LoadConfigFile(bool StartTimer)
{
    ApplyConfig(config::readFile(ConfigFileName, config::timeFormat()), StartTimer);
}

// Sets the controls key by key from a file read once, each change running
// its control rules, up to the key the read stopped at, if any.
void TfrmMain::ApplyConfig(const config::FileRead &read, bool StartTimer)
{
    using config::Key;
    const config::FileMessage &file = read.message;
    if (read.reached(Key::Text)) {
        setMemoText(file.text);
        if (ui->Memo1->toPlainText().isEmpty())
            ui->chkMessage->setChecked(false);
    }
    if (read.reached(Key::Type) && file.type)
        SelectType(*file.type);
    if (read.reached(Key::Delay)) {
        if (file.moment.clockTime)
            ui->rbtnTime->setChecked(true);
        else
            ui->rbtnMinutes->setChecked(true);
    }
    if (read.reached(Key::Time))
        SelectMoment(file.moment);
    if (read.reached(Key::Buttons)) {
        // Without the key, the window's own choice, as the file would hold it.
        const config::ButtonsValue own = CurrentButtons();
        SelectButtons(file.buttons.value_or(
            config::buttonsFromText(config::buttonsToText(own.choice, own.buttons))));
    }
    if (read.error) {
        RefuseLoad(*read.error);
        return;
    }
    if (StartTimer) {
        // The window has no controls for these; a run from the file shows them.
        MessageTitle = file.title.value_or(QString());
        MessageTimeout = std::chrono::seconds(file.timeout.value_or(0));
        m_rules = file.rules;
        m_runFolders = runs::RunFolders::forRun(/*ofFile=*/true, file.rules.once);
        if (m_runLock.take(m_runFolders.runs, LaunchFileKey()) == runs::RunLock::Result::Held) {
            Record(runs::standDownWord(runs::StandDown::SecondInstance), MessageFieldText(), {},
                   {});
            close();
            return;
        }
        Timer2.start();
    }
}

// A refused Type ends the program. Any other error ends a run from the
// command line with its exit code, and answers a Load with an error box.
void TfrmMain::RefuseLoad(const config::FileError &error)
{
    switch (error.fault) {
    case config::Fault::RejectedType:
        Reject(error.message, command::exitCodeOf(error.fault));
        return;
    case config::Fault::RejectedTime:
        // Nothing is left to wait for, so the program must not linger unseen.
        if (Unattended) {
            EndLaunch(widgets::errorBox(error.message), command::exitCodeOf(error.fault));
            return;
        }
        break;
    case config::Fault::Unreadable:
    case config::Fault::NotAMessageFile:
        if (Unattended) {
            Reject(error.message + u'.', command::exitCodeOf(error.fault));
            return;
        }
        break;
    case config::Fault::Unwritable:
        break;
    }
    widgets::showErrorBox(m_services.display, error.message);
}

void TfrmMain::SelectType(core::DialogType type)
{
    switch (type) {
    case core::DialogType::Error:
        ui->rbtnError->setChecked(true);
        break;
    case core::DialogType::Warning:
        ui->rbtnWarning->setChecked(true);
        break;
    case core::DialogType::Information:
        ui->rbtnInformational->setChecked(true);
        break;
    case core::DialogType::Confirmation:
        ui->rbtnConfirmation->setChecked(true);
        break;
    }
}

void TfrmMain::SelectMoment(const config::Moment &moment)
{
    if (moment.clockTime) {
        ui->txtTime->setTime(*moment.clockTime);
        return;
    }
    ui->TrackBar1->setValue(moment.minutes);
    TrackBar1Change();
}

void TfrmMain::SelectButtons(const config::ButtonsValue &buttons)
{
    ClearButtonChecks();
    switch (buttons.choice) {
    case config::ButtonsChoice::Hide:
        ui->rbtnNoButtons->setChecked(true);
        break;
    case config::ButtonsChoice::ShowAll:
        ui->rbtnShowAll->setChecked(true);
        break;
    case config::ButtonsChoice::Display:
        ui->rbtnDisplayButtons->setChecked(true);
        for (const compose::ButtonCheck &check : m_buttonControls.checks) {
            if (buttons.buttons & core::buttonBit(check.button))
                check.box->setChecked(true);
        }
        break;
    }
    MessageButtons = buttons.buttons;
}

void TfrmMain::ClearButtonChecks()
{
    for (const compose::ButtonCheck &check : m_buttonControls.checks)
        check.box->setChecked(false);
}

// Runs the saved message named by `parameter` ("/c" followed by the file)
// without a user: load it, then take the OK path from Timer2.
void TfrmMain::RunCommandLine(const QString &parameter)
{
    if (!command::hasConfigSwitch(parameter)) {
        Reject(tr("Illegal command line format. Format MUST be in the format of "
                  "<program name> /c<config file name>"),
               program::kCommandLineRefused);
        return;
    }
    const QStringList candidates = command::configPathCandidates(
        parameter, QCoreApplication::applicationDirPath(), QDir::currentPath());
    const config::LaunchRead launch = config::readLaunchFile(candidates, config::timeFormat());
    if (launch.fileName.isEmpty()) {
        ConfigFileName = candidates.first();
        // The message names the program's folder, where the name was first
        // looked for.
        Reject(QCoreApplication::translate("ConfigFile", "File %1 does not exist.")
                   .arg(candidates.first()),
               command::kMissingFile);
        return;
    }
    ConfigFileName = launch.fileName;
    SetPickerToNow();
    Unattended = true;
    ApplyConfig(launch.read, /*StartTimer=*/true);
}

void TfrmMain::Reject(const QString &message, int exitCode)
{
    EndLaunch(
        core::Message{
            message, core::DialogType::Error, core::buttonBit(core::MessageButton::OK), {}},
        exitCode);
}

// Every error of an unattended run ends here: nobody may be there to see
// the box, so the error also goes to standard error, where an autostart
// entry's or a systemd unit's journal keeps it. The launch's boxes come
// unasked; a Load's answers the user's own step.
void TfrmMain::EndLaunch(const core::Message &error, int exitCode)
{
    text::printError(QLatin1String(version::kLiteProgram), error.text);
    if (m_parameters.value(1).isEmpty()) {
        m_services.display.show(error);
    } else {
        // A run from the command line leaves its entry, errors included,
        // so that the machines where a file was missing or broken show up.
        m_journal.record(runs::errorEntry(ConfigFileName.isEmpty() ? QString() : LaunchFilePath(),
                                          exitCode, error.text));
        m_services.display.showUnasked(error);
    }
    m_exitCode = exitCode;
    close();
}

// The journal and --list name the file by its full path, whatever folder
// the run started in.
QString TfrmMain::LaunchFilePath() const
{
    return QFileInfo(ConfigFileName).absoluteFilePath();
}

// The lock and the Once record take the file itself, however it was
// reached: through a linked folder, by a relative name, by its own path.
QString TfrmMain::LaunchFileKey() const
{
    const QString resolved = QFileInfo(ConfigFileName).canonicalFilePath();
    return resolved.isEmpty() ? LaunchFilePath() : resolved;
}

void TfrmMain::Record(const QString &outcome, const QString &text, const QDateTime &due,
                      const QDateTime &shown, const QString &onceError)
{
    runs::JournalEntry entry;
    entry.file = LaunchFilePath();
    entry.outcome = outcome;
    entry.text = text;
    entry.due = due;
    entry.shown = shown;
    entry.onceError = onceError;
    m_journal.record(entry);
}

} // namespace lite
