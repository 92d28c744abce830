// SPDX-License-Identifier: MIT
#include "main.h"
#include "ui_main.h"

#include "about.h"
#include "clock.h"
#include "control_events.h"
#include "field_colour.h"
#include "fit_captions.h"
#include "form_art.h"
#include "radio_tab_stop.h"
#include "taskbar.h"
#include "version.h"
#include "window_frame.h"

#include <QCoreApplication>
#include <QShowEvent>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<Ui::TfrmMain> setUpForm(QDialog *form)
{
    auto ui = std::make_unique<Ui::TfrmMain>();
    ui->setupUi(form);
    return ui;
}

} // namespace

TfrmMain::TfrmMain(const Services &services, QWidget *parent)
    : QDialog(parent), ui(setUpForm(this)), m_typeControls(controls::typeControlsOf(*ui)),
      m_buttonControls(controls::buttonControlsOf(*ui)),
      m_delayControls(controls::delayControlsOf(*ui)), m_services(services)
{
    setDialogBorder(this);
    centreOnScreen(this);

    controls::showTypeImagesOf(*ui);
    // About is of the help kind and wears the help glyph.
    using controls::Glyph;
    controls::setGlyph(ui->btnOK, Glyph::OK);
    controls::setGlyph(ui->btnPreview, Glyph::Preview);
    controls::setGlyph(ui->btnCancel, Glyph::Cancel);
    controls::setGlyph(ui->btnAbout, Glyph::Help);
    fitCaptions(this);
    keepTabStopOnSelected(this);

    setFieldEnabled(ui->txtTime, false);
    controls::describeDelay(m_delayControls);

    controls::onStateChange(ui->chkMessage, this, &TfrmMain::chkMessageClick);
    controls::onSelected(ui->rbtnNoButtons, this, &TfrmMain::rbtnDisplayButtonsClick);
    controls::onSelected(ui->rbtnDisplayButtons, this, &TfrmMain::rbtnDisplayButtonsClick);
    controls::onSelected(ui->rbtnShowAll, this, &TfrmMain::rbtnShowAllClick);
    controls::onStateChange(ui->chkYes, this, &TfrmMain::chkYesClick);
    controls::onStateChange(ui->chkNo, this, &TfrmMain::chkNoClick);
    controls::onStateChange(ui->chkOK, this, &TfrmMain::chkOKClick);
    controls::onStateChange(ui->chkCancel, this, &TfrmMain::chkCancelClick);
    controls::onStateChange(ui->chkHelp, this, &TfrmMain::chkHelpClick);
    controls::onStateChange(ui->chkAll, this, &TfrmMain::chkAllClick);
    controls::onStateChange(ui->chkRetry, this, &TfrmMain::chkRetryClick);
    controls::onStateChange(ui->chkAbort, this, &TfrmMain::chkAbortClick);
    controls::onStateChange(ui->chkIgnore, this, &TfrmMain::chkIgnoreClick);
    controls::onSelected(ui->rbtnMinutes, this, &TfrmMain::rbtnTimeClick);
    controls::onSelected(ui->rbtnTime, this, &TfrmMain::rbtnTimeClick);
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
    setWindowTitle(windowTitle() + u" v"_s + QLatin1String(version::kClassicText));
    // The window is not mapped yet, so it appears without a taskbar button.
    setSkipTaskbar(this, true);
    // Without a window manager nothing focuses a new window; ask once it is
    // mapped, so the keys work without a click.
    QTimer::singleShot(0, this, [this] { activateWindow(); });
}

void TfrmMain::ShowTaskbarButton()
{
    setSkipTaskbar(this, false);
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
    controls::tickAllButtons(m_buttonControls);
}

void TfrmMain::chkYesClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ui->chkYes);
}

void TfrmMain::chkNoClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ui->chkNo);
}

void TfrmMain::chkOKClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ui->chkOK);
}

void TfrmMain::chkCancelClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ui->chkCancel);
}

void TfrmMain::chkHelpClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ui->chkHelp);
}

void TfrmMain::chkAllClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ui->chkAll);
}

void TfrmMain::chkRetryClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ui->chkRetry);
}

void TfrmMain::chkAbortClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ui->chkAbort);
}

void TfrmMain::chkIgnoreClick()
{
    controls::leaveShowAllWhenUnticked(m_buttonControls, ui->chkIgnore);
}

void TfrmMain::EnableButtonChecks()
{
    controls::setButtonChecksEnabled(m_buttonControls, true);
}

void TfrmMain::DisableButtonChecks()
{
    controls::setButtonChecksEnabled(m_buttonControls, false);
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
    controls::setTimeEntry(m_delayControls, true);
}

void TfrmMain::DisableTimeEntry()
{
    controls::setTimeEntry(m_delayControls, false);
}

void TfrmMain::TrackBar1Change()
{
    const int position = ui->TrackBar1->value();
    const QString hint = controls::minutesHint(position);
    ui->TrackBar1->setToolTip(hint);
    ui->lblminutes->setText(position == 0 ? u"0 minutes"_s : hint);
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
