// SPDX-License-Identifier: MIT
// The lite window's message in a .cfg file and back (Save and Load).
#include "main.h"
#include "ui_main.h"

#include "config_buttons.h"
#include "config_file.h"
#include "console.h"
#include "error_box.h"
#include "exit_codes.h"
#include "message_display.h"
#include "time_text.h"
#include "version.h"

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
    LoadConfigFile();
}

void TfrmMain::LoadConfigFile()
{
    ApplyConfig(config::readFile(ConfigFileName, config::timeFormat()));
}

// Sets the controls key by key from a file read once, each change running
// its control rules, up to the key the read stopped at, if any.
void TfrmMain::ApplyConfig(const config::FileRead &read)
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
    if (read.error)
        RefuseLoad(*read.error);
}

// A refused Type ends the program, its error also on standard error; any
// other error is shown and leaves the window as the read left it.
void TfrmMain::RefuseLoad(const config::FileError &error)
{
    if (error.fault != config::Fault::RejectedType) {
        widgets::showErrorBox(m_services.display, error.message);
        return;
    }
    text::printError(QLatin1String(version::kLiteProgram), error.message);
    m_services.display.show(widgets::plainErrorBox(error.message));
    m_exitCode = command::exitCodeOf(error.fault);
    close();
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
}

void TfrmMain::ClearButtonChecks()
{
    for (const compose::ButtonCheck &check : m_buttonControls.checks)
        check.box->setChecked(false);
}

} // namespace lite
