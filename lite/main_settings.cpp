// SPDX-License-Identifier: MIT
#include "main.h"
#include "ui_main.h"

#include "caret_codec.h"
#include "message_display.h"

void TfrmMain::CollectSettings()
{
    if (!ui->chkMessage->isChecked())
        MessageText.clear();
    else if (Unattended)
        MessageText = caret::toLineBreaks(memoText());
    else
        MessageText = memoText();
    MessageType = controls::collectType(typeControls());
    DelayWanted = controls::delayWanted(delayControls());
    // An unattended run shows the buttons the file names, whatever the
    // check boxes show; the loader has set them already.
    if (!Unattended)
        MessageButtons = controls::collectButtons(buttonControls());
}

Message TfrmMain::settings() const
{
    return Message{MessageText, MessageType, MessageButtons, {}};
}

void TfrmMain::btnPreviewClick()
{
    CollectSettings();
    m_services.display.show(settings());
}

QString TfrmMain::memoText() const
{
    return ui->Memo1->toPlainText().replace(QLatin1Char('\n'), caret::kCrLf.toString());
}

void TfrmMain::setMemoText(const QString &text)
{
    QString lines = text;
    ui->Memo1->setPlainText(lines.replace(caret::kCrLf.toString(), u"\n"_qs));
}
