// SPDX-License-Identifier: MIT
// Save and Load: the window's message in a .cfg file and back.
#include "main.h"
#include "ui_main.h"

#include "caret_codec.h"
#include "config_buttons.h"
#include "error_box.h"
#include "exit_codes.h"
#include "integer_text.h"
#include "private_profile.h"
#include "time_text.h"

#include <QLocale>

namespace {

const QString kSection = QStringLiteral("Message1");
const QString kText = QStringLiteral("Text");
const QString kType = QStringLiteral("Type");
const QString kDelay = QStringLiteral("Delay");
const QString kTime = QStringLiteral("Time");
const QString kButtons = QStringLiteral("Buttons");
const QString kTrue = QStringLiteral("TRUE");
const QString kFalse = QStringLiteral("FALSE");

// A Type value the reader stands in for a missing or malformed one, and rejects.
constexpr int kNoType = 99;

// Clock times are written and read in the user's long time format.
platform::TimeFormat longTimeFormat()
{
    return platform::TimeFormat::fromLocale(QLocale());
}

} // namespace

void TfrmMain::btnSaveClick()
{
    const std::optional<QString> path = m_fileDialogs.saveFile(SaveDialog1);
    if (!path)
        return;
    SaveDialog1.fileName = *path;
    ConfigFileName = *path;
    platform::guarded(m_services.display, [this] { SaveConfigFile(); });
}

// One write per key: a failing write leaves the keys before it written.
void TfrmMain::SaveConfigFile()
{
    platform::PrivateProfile ini(ConfigFileName);
    ini.writeString(kSection, kText, caret::fromLineBreaks(memoText()));
    ini.writeInteger(kSection, kType, ConfigTypeCode());
    ini.writeString(kSection, kDelay, DelayChosen() ? kTrue : kFalse);
    ini.writeString(kSection, kTime, ConfigTimeValue());
    ini.writeString(kSection, kButtons, ButtonsToConfigText());
}

// The file numbers the kinds its own way: error 0, warning 1.
int TfrmMain::ConfigTypeCode() const
{
    if (ui->rbtnError->isChecked())
        return 0;
    if (ui->rbtnWarning->isChecked())
        return 1;
    if (ui->rbtnInformational->isChecked())
        return 2;
    return 3;
}

bool TfrmMain::DelayChosen() const
{
    return controls::delayWanted(delayControls());
}

// The picker's time of day, or the minutes (also 0 when nothing waits).
QString TfrmMain::ConfigTimeValue() const
{
    if (ui->rbtnTime->isChecked())
        return platform::timeToText(ui->txtTime->time(), longTimeFormat());
    return QString::number(ui->TrackBar1->value());
}

QString TfrmMain::ButtonsToConfigText() const
{
    config::ButtonsChoice choice = config::ButtonsChoice::Hide;
    if (ui->rbtnShowAll->isChecked())
        choice = config::ButtonsChoice::ShowAll;
    else if (ui->rbtnDisplayButtons->isChecked())
        choice = config::ButtonsChoice::Display;
    return config::buttonsToText(choice, controls::collectButtons(buttonControls()));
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

// Sets the controls key by key, each change running its control rules. A
// rejected Type ends the program; a Time that does not convert raises
// platform::Error and leaves the later keys unapplied.
void TfrmMain::LoadConfigFile(bool StartTimer)
{
    const platform::PrivateProfile ini(ConfigFileName);

    setMemoText(caret::toLineBreaks(ini.readString(kSection, kText, {})));
    if (ui->Memo1->toPlainText().isEmpty())
        ui->chkMessage->setChecked(false);

    if (!SelectTypeFromCode(ini.readInteger(kSection, kType, kNoType)))
        return;

    if (ini.readString(kSection, kDelay, kTrue) == kTrue) {
        const QString time = ini.readString(kSection, kTime, {});
        if (IsClockTime(time)) {
            ui->rbtnTime->setChecked(true);
            ui->txtTime->setTime(platform::textToTime(time, longTimeFormat()));
        } else {
            ui->rbtnMinutes->setChecked(true);
            ui->TrackBar1->setValue(platform::textToInteger(time));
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

bool TfrmMain::SelectTypeFromCode(int code)
{
    switch (code) {
    case 0:
        ui->rbtnError->setChecked(true);
        break;
    case 1:
        ui->rbtnWarning->setChecked(true);
        break;
    case 2:
        ui->rbtnInformational->setChecked(true);
        break;
    case 3:
        ui->rbtnConfirmation->setChecked(true);
        break;
    case kNoType:
        Reject(u"Type Of message is incorrect. Never modify the config file manually!"_qs,
               exit_code::kRejectedType);
        return false;
    default:
        break;
    }
    return true;
}

// A ":" marks a clock time. So does the locale's own time separator, where
// it is another one: the writer puts that one into the file, and without it
// a clock time saved on this machine would not load back.
bool TfrmMain::IsClockTime(const QString &value)
{
    return value.contains(QLatin1Char(':')) || value.contains(longTimeFormat().separator);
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
        for (const controls::ButtonCheck &check : buttonControls().checks) {
            if (buttons.buttons & buttonBit(check.button))
                check.box->setChecked(true);
        }
        break;
    }
    MessageButtons = buttons.buttons;
}

void TfrmMain::ClearButtonChecks()
{
    for (const controls::ButtonCheck &check : buttonControls().checks)
        check.box->setChecked(false);
}
