// SPDX-License-Identifier: MIT
#include "main.h"
#include "ui_main.h"

#include "about.h"
#include "clock.h"
#include "control_events.h"
#include "field_colour.h"
#include "fit_captions.h"
#include "taskbar.h"
#include "version.h"
#include "window_frame.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QStyle>

TfrmMain::TfrmMain(const Services &services, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmMain>()), m_services(services)
{
    ui->setupUi(this);
    setDialogBorder(this);
    centreOnScreen(this);

    const struct
    {
        QLabel *image;
        QStyle::StandardPixmap icon;
    } images[] = {{ui->Image1, QStyle::SP_MessageBoxCritical},
                  {ui->Image4, QStyle::SP_MessageBoxWarning},
                  {ui->Image2, QStyle::SP_MessageBoxInformation},
                  {ui->Image3, QStyle::SP_MessageBoxQuestion}};
    for (const auto &[image, icon] : images)
        image->setPixmap(style()->standardIcon(icon).pixmap(32, 32));

    // About is of the help kind and wears the help glyph.
    const struct
    {
        QPushButton *button;
        const char *glyph;
    } glyphs[] = {{ui->btnOK, ":/glyphs/ok.svg"},
                  {ui->btnPreview, ":/glyphs/preview.svg"},
                  {ui->btnCancel, ":/glyphs/cancel.svg"},
                  {ui->btnAbout, ":/glyphs/help.svg"}};
    for (const auto &[button, glyph] : glyphs)
        button->setIcon(QIcon(QString::fromLatin1(glyph)));
    fitCaptions(this);

    setFieldEnabled(ui->txtTime, false);

    events::onClick(ui->chkMessage, this, &TfrmMain::chkMessageClick);
    events::onClick(ui->rbtnNoButtons, this, &TfrmMain::rbtnDisplayButtonsClick);
    events::onClick(ui->rbtnDisplayButtons, this, &TfrmMain::rbtnDisplayButtonsClick);
    events::onClick(ui->rbtnShowAll, this, &TfrmMain::rbtnShowAllClick);
    events::onClick(ui->chkYes, this, &TfrmMain::chkYesClick);
    events::onClick(ui->chkNo, this, &TfrmMain::chkNoClick);
    events::onClick(ui->chkOK, this, &TfrmMain::chkOKClick);
    events::onClick(ui->chkCancel, this, &TfrmMain::chkCancelClick);
    events::onClick(ui->chkHelp, this, &TfrmMain::chkHelpClick);
    events::onClick(ui->chkAll, this, &TfrmMain::chkAllClick);
    events::onClick(ui->chkRetry, this, &TfrmMain::chkRetryClick);
    events::onClick(ui->chkAbort, this, &TfrmMain::chkAbortClick);
    events::onClick(ui->chkIgnore, this, &TfrmMain::chkIgnoreClick);
    events::onClick(ui->rbtnMinutes, this, &TfrmMain::rbtnTimeClick);
    events::onClick(ui->rbtnTime, this, &TfrmMain::rbtnTimeClick);
    connect(ui->TrackBar1, &TrackBar::userMoved, this, &TfrmMain::TrackBar1Change);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmMain::btnOKClick);
    connect(ui->btnPreview, &QPushButton::clicked, this, &TfrmMain::btnPreviewClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TfrmMain::btnCancelClick);
    connect(ui->btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmMain::FormShow()
{
    // The picker holds the day of start-up from now on; a clock time typed
    // later changes only its time of day.
    const QDateTime now = m_services.clock.now();
    ui->txtTime->setTime(now.time());
    ui->txtTime->setDate(now.date());
    setWindowTitle(windowTitle() + u" v"_qs + QLatin1String(version::kClassicText));
    // The window is not mapped yet, so it appears without a taskbar button.
    setSkipTaskbar(this, true);
}

void TfrmMain::ShowTaskbarButton()
{
    setSkipTaskbar(this, false);
}

controls::TypeControls TfrmMain::typeControls() const
{
    return {ui->rbtnError, ui->rbtnWarning, ui->rbtnInformational};
}

controls::ButtonControls TfrmMain::buttonControls() const
{
    return {ui->rbtnNoButtons,
            ui->rbtnDisplayButtons,
            ui->rbtnShowAll,
            {{{ui->chkYes, MessageButton::Yes},
              {ui->chkNo, MessageButton::No},
              {ui->chkOK, MessageButton::OK},
              {ui->chkCancel, MessageButton::Cancel},
              {ui->chkHelp, MessageButton::Help},
              {ui->chkAll, MessageButton::All},
              {ui->chkRetry, MessageButton::Retry},
              {ui->chkAbort, MessageButton::Abort},
              {ui->chkIgnore, MessageButton::Ignore}}}};
}

controls::DelayControls TfrmMain::delayControls() const
{
    return {ui->rbtnMinutes, ui->rbtnTime, ui->TrackBar1, ui->txtTime};
}

void TfrmMain::chkMessageClick()
{
    if (ui->chkMessage->isChecked())
        EnableMessageText();
    else
        DisableMessageText();
}

void TfrmMain::EnableMessageText()
{
    setFieldEnabled(ui->txtMessage, true);
}

void TfrmMain::DisableMessageText()
{
    setFieldEnabled(ui->txtMessage, false);
}

void TfrmMain::rbtnDisplayButtonsClick()
{
    if (ui->rbtnDisplayButtons->isChecked())
        EnableButtonChecks();
    else
        DisableButtonChecks();
}

void TfrmMain::rbtnShowAllClick()
{
    controls::tickAllButtons(buttonControls());
}

void TfrmMain::chkYesClick()
{
    controls::leaveShowAllWhenUnticked(buttonControls(), ui->chkYes);
}

void TfrmMain::chkNoClick()
{
    controls::leaveShowAllWhenUnticked(buttonControls(), ui->chkNo);
}

void TfrmMain::chkOKClick()
{
    controls::leaveShowAllWhenUnticked(buttonControls(), ui->chkOK);
}

void TfrmMain::chkCancelClick()
{
    controls::leaveShowAllWhenUnticked(buttonControls(), ui->chkCancel);
}

void TfrmMain::chkHelpClick()
{
    controls::leaveShowAllWhenUnticked(buttonControls(), ui->chkHelp);
}

void TfrmMain::chkAllClick()
{
    controls::leaveShowAllWhenUnticked(buttonControls(), ui->chkAll);
}

void TfrmMain::chkRetryClick()
{
    controls::leaveShowAllWhenUnticked(buttonControls(), ui->chkRetry);
}

void TfrmMain::chkAbortClick()
{
    controls::leaveShowAllWhenUnticked(buttonControls(), ui->chkAbort);
}

void TfrmMain::chkIgnoreClick()
{
    controls::leaveShowAllWhenUnticked(buttonControls(), ui->chkIgnore);
}

void TfrmMain::EnableButtonChecks()
{
    controls::setButtonChecksEnabled(buttonControls(), true);
}

void TfrmMain::DisableButtonChecks()
{
    controls::setButtonChecksEnabled(buttonControls(), false);
}

void TfrmMain::rbtnTimeClick()
{
    if (ui->rbtnTime->isChecked())
        EnableTimeEntry();
    else
        DisableTimeEntry();
}

void TfrmMain::EnableTimeEntry()
{
    controls::setTimeEntry(delayControls(), true);
}

void TfrmMain::DisableTimeEntry()
{
    controls::setTimeEntry(delayControls(), false);
}

void TfrmMain::TrackBar1Change()
{
    const int position = ui->TrackBar1->value();
    const QString hint = controls::minutesHint(position);
    ui->TrackBar1->setToolTip(hint);
    ui->lblminutes->setText(position == 0 ? u"0 minutes"_qs : hint);
}

void TfrmMain::btnCancelClick()
{
    QCoreApplication::quit();
}

void TfrmMain::reject()
{
    btnCancelClick();
}

void TfrmMain::btnAboutClick()
{
    ShowTaskbarButton();
    TfrmAbout frmAbout(m_services.urls, this);
    frmAbout.setVersionText(QString::fromLatin1(version::kClassicText));
    frmAbout.exec();
    frmAbout.hide();
}
