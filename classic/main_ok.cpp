// SPDX-License-Identifier: MIT
#include "main.h"
#include "ui_main.h"

#include "caret_codec.h"
#include "clock.h"
#include "delayed_display.h"
#include "message_display.h"

#include <QCoreApplication>

void TfrmMain::CollectSettings()
{
    // The carets stay in the text here; each display converts them.
    MessageText = ui->chkMessage->isChecked() ? ui->txtMessage->text() : QString();
    MessageType = controls::collectType(m_typeControls);
    DelayWanted = controls::delayWanted(m_delayControls);
    MessageButtons = controls::collectButtons(m_buttonControls);
}

// The classic edition writes each break as LF then CR; the box shows that
// pair as one line break.
QString TfrmMain::CaretToLineBreaks(const QString &text)
{
    return core::toLineBreaks(text, core::kLfCr);
}

Message TfrmMain::settings() const
{
    return Message{MessageText, MessageType, MessageButtons, {}};
}

// The text field keeps its carets, so a second Preview converts afresh.
void TfrmMain::btnPreviewClick()
{
    CollectSettings();
    MessageText = CaretToLineBreaks(MessageText);
    ShowTaskbarButton();
    m_services.display.show(settings());
}

// The window goes at once, the box comes at its moment, and once it is
// closed the application is told to end.
void TfrmMain::btnOKClick()
{
    CollectSettings();
    MessageText = CaretToLineBreaks(MessageText);
    hide();
    std::function<QDateTime()> target;
    if (DelayWanted)
        target = controls::delayTarget(m_delayControls, [this] { return MinutesTargetTime(); });
    core::showWhenDue(m_services.clock, m_services.display, settings(), target);
    QCoreApplication::quit();
}

QDateTime TfrmMain::MinutesTargetTime() const
{
    return core::minutesTarget(m_services.clock.now(), ui->TrackBar1->value());
}
