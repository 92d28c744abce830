// SPDX-License-Identifier: MIT
#include "main.h"
#include "ui_main.h"

#include "about.h"
#include "caret_codec.h"
#include "form_art.h"
#include "taskbar.h"
#include "version.h"
#include "window_frame.h"

#include <QCoreApplication>

namespace classic {

TfrmMain::TfrmMain(const core::Services &services, QWidget *parent)
    : Composer(services, QLatin1StringView(version::kClassicText), parent),
      ui(compose::setUpForm<Ui::TfrmMain>(this))
{
    desktop::setDialogBorder(this);
    // About is of the help kind and wears the help glyph.
    compose::setGlyph(ui->btnAbout, compose::Glyph::Help);
    setUpComposer(compose::composerControlsOf(*ui, ui->txtMessage));
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormShow()
{
    Composer::FormShow();
    // The window is not mapped yet, so it appears without a taskbar button.
    desktop::setSkipTaskbar(this, true);
}

void TfrmMain::SecondWindowOpening()
{
    desktop::setSkipTaskbar(this, false);
}

// The field keeps its carets, so a second Preview converts afresh.
QString TfrmMain::MessageFieldText() const
{
    return CaretToLineBreaks(ui->txtMessage->text());
}

// The classic edition writes each break as LF then CR; the box shows that
// pair as one line break.
QString TfrmMain::CaretToLineBreaks(const QString &text)
{
    return core::toLineBreaks(text, core::kLfCr);
}

void TfrmMain::TrackBar1Change()
{
    const int position = ui->TrackBar1->value();
    const QString hint = compose::minutesHint(position);
    ui->TrackBar1->setToolTip(hint);
    ui->lblminutes->setText(position == 0 ? tr("0 minutes") : hint);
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
    SecondWindowOpening();
    TfrmAbout frmAbout(m_services.urls, this);
    frmAbout.setVersionText(QString::fromLatin1(version::kClassicText));
    frmAbout.exec();
    frmAbout.hide();
}

} // namespace classic
