// SPDX-License-Identifier: MIT
// The lite window's message in a .cfg file and back (Save and Load), and the
// unattended launch of a saved message from the command line.
#include "main.h"
#include "ui_main.h"

#include "caret_codec.h"
#include "command_line.h"
#include "config_buttons.h"
#include "config_file.h"
#include "console.h"
#include "error_box.h"
#include "exit_codes.h"
#include "file_read.h"
#include "message_display.h"
#include "private_profile.h"
#include "time_text.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lite {

void TfrmMain::btnSaveClick()
{
    const std::optional<QString> path = m_fileDialogs.saveFile(SaveDialog1);
    if (!path)
        return;
    SaveDialog1.fileName = *path;
    ConfigFileName = *path;
    platform::guarded(m_services.display, [this] { SaveConfigFile(); });
}

// The five keys in one replacement of the file: a failing save leaves the
// file as it was.
void TfrmMain::SaveConfigFile()
{
    using namespace config;
    const QString type = QString::number(typeToCode(controls::collectType(m_typeControls)));
    platform::PrivateProfile(ConfigFileName)
        .writeValues(kSection,
                     {{kText.toString(), core::fromLineBreaks(memoText())},
                      {kType.toString(), type},
                      {kDelay.toString(), delayToText(controls::delayWanted(m_delayControls))},
                      {kTime.toString(), ConfigTimeValue()},
                      {kButtons.toString(), ButtonsToConfigText()}});
}

// The picker's time of day, or the minutes (also 0 when nothing waits).
QString TfrmMain::ConfigTimeValue() const
{
    if (ui->rbtnTime->isChecked())
        return config::clockTimeToText(ui->txtTime->time(), config::timeFormat());
    return config::minutesToText(ui->TrackBar1->value());
}

QString TfrmMain::ButtonsToConfigText() const
{
    config::ButtonsChoice choice = config::ButtonsChoice::Hide;
    if (ui->rbtnShowAll->isChecked())
        choice = config::ButtonsChoice::ShowAll;
    else if (ui->rbtnDisplayButtons->isChecked())
        choice = config::ButtonsChoice::Display;
    return config::buttonsToText(choice, controls::collectButtons(m_buttonControls));
}

void TfrmMain::btnLoadClick()
{
    const std::optional<QString> path = m_fileDialogs.openFile(OpenDialog1);
    if (!path)
        return;
    OpenDialog1.fileName = *path;
    ConfigFileName = *path;
    platform::guarded(m_services.display, [this] { LoadConfigFile(/*StartTimer=*/false); });
}

// Reads the file once, then sets the controls key by key, each change
// running its control rules. A file that cannot be read, or is no message
// file, raises platform::ReadError before any control changes. A rejected
// Type ends the program; a Time that does not convert raises
// platform::Error and leaves the later keys unapplied.
void TfrmMain::LoadConfigFile(bool StartTimer)
{
    using namespace config;
    const platform::ProfileSnapshot ini = platform::PrivateProfile(ConfigFileName).read();

    setMemoText(core::toLineBreaks(ini.readString(kSection, kText, {})));
    if (ui->Memo1->toPlainText().isEmpty())
        ui->chkMessage->setChecked(false);

    const std::optional<qint32> typeCode = ini.readInteger(kSection, kType);
    if (isRejectedType(typeCode)) {
        Reject(u"Type Of message is incorrect. Never modify the config file manually!"_s,
               lite::kRejectedType);
        return;
    }
    if (const std::optional<DialogType> type = typeFromCode(*typeCode))
        SelectType(*type);

    if (delayFromText(ini.readString(kSection, kDelay, kMissingDelay.toString()))) {
        const QString time = ini.readString(kSection, kTime, {});
        const platform::TimeFormat format = timeFormat();
        if (isClockTime(time, format)) {
            ui->rbtnTime->setChecked(true);
            ui->txtTime->setTime(clockTimeFromText(time, format));
        } else {
            ui->rbtnMinutes->setChecked(true);
            ui->TrackBar1->setValue(minutesFromText(time));
            TrackBar1Change();
        }
    } else {
        ui->rbtnMinutes->setChecked(true);
        ui->TrackBar1->setValue(0);
        TrackBar1Change();
    }

    ButtonsFromConfigText(ini.readString(kSection, kButtons, ButtonsToConfigText()));

    if (StartTimer)
        Timer2.start();
}

void TfrmMain::SelectType(DialogType type)
{
    switch (type) {
    case DialogType::Error:
        ui->rbtnError->setChecked(true);
        break;
    case DialogType::Warning:
        ui->rbtnWarning->setChecked(true);
        break;
    case DialogType::Information:
        ui->rbtnInformational->setChecked(true);
        break;
    case DialogType::Confirmation:
        ui->rbtnConfirmation->setChecked(true);
        break;
    }
}

void TfrmMain::ButtonsFromConfigText(const QString &value)
{
    ClearButtonChecks();
    const config::ButtonsValue buttons = config::buttonsFromText(value);
    switch (buttons.choice) {
    case config::ButtonsChoice::Hide:
        ui->rbtnNoButtons->setChecked(true);
        break;
    case config::ButtonsChoice::ShowAll:
        ui->rbtnShowAll->setChecked(true);
        break;
    case config::ButtonsChoice::Display:
        ui->rbtnDisplayButtons->setChecked(true);
        for (const controls::ButtonCheck &check : m_buttonControls.checks) {
            if (buttons.buttons & buttonBit(check.button))
                check.box->setChecked(true);
        }
        break;
    }
    MessageButtons = buttons.buttons;
}

void TfrmMain::ClearButtonChecks()
{
    for (const controls::ButtonCheck &check : m_buttonControls.checks)
        check.box->setChecked(false);
}

// Runs the saved message named by `parameter` ("/c" followed by the file)
// without a user: load it, then take the OK path from Timer2.
void TfrmMain::RunCommandLine(const QString &parameter)
{
    if (!config::hasConfigSwitch(parameter)) {
        Reject(u"Illegal command line format. Format MUST be in the format of "
               "<program name> /c<config file name>"_s,
               lite::kIllegalCommandLine);
        return;
    }
    const QStringList candidates = config::configPathCandidates(
        parameter, QCoreApplication::applicationDirPath(), QDir::currentPath());
    const auto found = std::find_if(candidates.begin(), candidates.end(), [](const QString &path) {
        // A folder of the name is no file of it; anything
        // else that stands there is refused by the reading,
        // with its own exit code.
        const QFileInfo file(path);
        return file.exists() && !file.isDir();
    });
    if (found == candidates.end()) {
        // The message names the program's folder, where the name was first
        // looked for.
        Reject(u"File "_s + candidates.first() + u" does not exist."_s, lite::kMissingFile);
        return;
    }
    ConfigFileName = *found;
    SetPickerToNow();
    Unattended = true;
    try {
        LoadConfigFile(/*StartTimer=*/true);
    } catch (const platform::ReadError &error) {
        Reject(error.message() + u'.', error.reason() == platform::ReadError::Reason::Unreadable
                                           ? lite::kUnreadableFile
                                           : lite::kNotAMessageFile);
    } catch (const platform::Error &error) {
        // A time the file cannot give: nothing is left to wait for, so the
        // program must not linger unseen.
        EndLaunch(platform::errorBox(error.message()), lite::kRejectedTime);
    }
}

void TfrmMain::Reject(const QString &message, int exitCode)
{
    EndLaunch(Message{message, DialogType::Error, buttonBit(MessageButton::OK), {}}, exitCode);
}

// Every error of an unattended run ends here: nobody may be there to see
// the box, so the error also goes to standard error, where an autostart
// entry's or a systemd unit's journal keeps it. The launch's boxes come
// unasked; a Load's answers the user's own step.
void TfrmMain::EndLaunch(const Message &error, int exitCode)
{
    platform::printError(QLatin1String(version::kLiteProgram), error.text);
    if (m_parameters.value(1).isEmpty())
        m_services.display.show(error);
    else
        m_services.display.showUnasked(error);
    m_exitCode = exitCode;
    close();
}

} // namespace lite
