// SPDX-License-Identifier: MIT
#include "main.h"
#include "ui_main.h"

#include "clock.h"
#include "control_events.h"
#include "error_box.h"
#include "field_colour.h"
#include "fit_captions.h"
#include "integer_text.h"
#include "taskbar_hider.h"
#include "version.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

TfrmMain::TfrmMain(const Services &services, FileDialogs &fileDialogs, QStringList parameters,
                   QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfrmMain>()), m_services(services),
      m_fileDialogs(fileDialogs),
      m_parameters(std::move(parameters)), OpenDialog1{u"Load Tarvolet Config File"_qs,
                                                       u"Config Files (*.cfg)"_qs, u"cfg"_qs,
                                                       u"msg.cfg"_qs},
      SaveDialog1{u"Save Tarvolet Config File"_qs, u"Message Config File (*.cfg)"_qs, u"cfg"_qs,
                  u"msg.cfg"_qs}
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(585, 379 + ui->MainMenu1->sizeHint().height());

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

    const struct
    {
        QPushButton *button;
        const char *glyph;
    } glyphs[] = {{ui->btnOK, ":/glyphs/ok.svg"},           {ui->btnCancel, ":/glyphs/cancel.svg"},
                  {ui->btnAbout, ":/glyphs/about.svg"},     {ui->btnCFGHelp, ":/glyphs/help.svg"},
                  {ui->btnPreview, ":/glyphs/preview.svg"}, {ui->btnLoad, ":/glyphs/load.svg"},
                  {ui->btnSave, ":/glyphs/save.svg"}};
    for (const auto &[button, glyph] : glyphs)
        button->setIcon(QIcon(QString::fromLatin1(glyph)));
    ui->btnOK->setDefault(true);
    fitCaptions(this);

    setFieldEnabled(ui->txtTime, false);
    ui->txtMinutes->installEventFilter(this);
    ui->Memo1->installEventFilter(this);
    Timer2.setSingleShot(true);
    Timer2.setInterval(10);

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
    connect(ui->txtMinutes, &QLineEdit::textChanged, this, &TfrmMain::txtMinutesChange);
    connect(ui->btnOK, &QPushButton::clicked, this, &TfrmMain::btnOKClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TfrmMain::btnCancelClick);
    connect(ui->btnPreview, &QPushButton::clicked, this, &TfrmMain::btnPreviewClick);
    connect(ui->btnAbout, &QPushButton::clicked, this, &TfrmMain::btnAboutClick);
    connect(ui->btnCFGHelp, &QPushButton::clicked, this, &TfrmMain::btnCFGHelpClick);
    connect(ui->btnLoad, &QPushButton::clicked, this, &TfrmMain::btnLoadClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmMain::btnSaveClick);
    connect(ui->LoadConfigFile1, &QAction::triggered, this, &TfrmMain::LoadConfigFile1Click);
    connect(ui->SaveConfigFile1, &QAction::triggered, this, &TfrmMain::SaveConfigFile1Click);
    connect(ui->eXit1, &QAction::triggered, this, &TfrmMain::eXit1Click);
    connect(ui->HowtouseCFGFile1, &QAction::triggered, this, &TfrmMain::HowtouseCFGFile1Click);
    connect(ui->AboutTarvolet1, &QAction::triggered, this, &TfrmMain::AboutTarvolet1Click);
    connect(&Timer2, &QTimer::timeout, this, &TfrmMain::Timer2Timer);

    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous() && !m_shown) {
        m_shown = true;
        FormShow();
    }
}

// The main window is the program: closing it ends the program, also when
// it was hidden for the wait before the box.
void TfrmMain::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    QCoreApplication::quit();
}

// Enter presses the focused push button, else OK; Escape presses Cancel.
void TfrmMain::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *focused = qobject_cast<QPushButton *>(focusWidget()))
            focused->click();
        else
            ui->btnOK->click();
        return;
    case Qt::Key_Escape:
        ui->btnCancel->click();
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == ui->txtMinutes)
        return txtMinutesKeyPress(key);
    // The memo keeps Enter (a new line) and Escape for itself: neither
    // reaches the window's OK or Cancel.
    if (watched == ui->Memo1)
        return key->key() == Qt::Key_Escape;
    return QMainWindow::eventFilter(watched, event);
}

// The lite program never has a taskbar button: not while composing, not
// while waiting unseen, not for its boxes.
void TfrmMain::FormCreate()
{
    qApp->installEventFilter(new TaskbarHider(this));
}

void TfrmMain::FormShow()
{
    const QString parameter = m_parameters.value(1);
    if (!parameter.isEmpty()) {
        // Shrunk before it is first mapped, so that an unattended start
        // never flashes the window; the launch runs once the loop does.
        setFixedSize(1, 1);
        QMetaObject::invokeMethod(
            this, [this, parameter] { RunCommandLine(parameter); }, Qt::QueuedConnection);
        return;
    }
    SetPickerToNow();
    setWindowTitle(windowTitle() + u" v"_qs + QLatin1String(version::kLiteText));
    // Some window managers do not focus a new window that has no taskbar
    // button; ask once it is mapped, so the keys work without a click.
    QTimer::singleShot(0, this, [this] { activateWindow(); });
}

// The picker holds the day of start-up from now on; a clock time read or
// typed later changes only its time of day.
void TfrmMain::SetPickerToNow()
{
    const QDateTime now = m_services.clock.now();
    ui->txtTime->setTime(now.time());
    ui->txtTime->setDate(now.date());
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

void TfrmMain::chkMessageClick()
{
    if (ui->chkMessage->isChecked())
        EnableMessageText();
    else
        DisableMessageText();
}

void TfrmMain::EnableMessageText()
{
    setFieldEnabled(ui->Memo1, true);
}

void TfrmMain::DisableMessageText()
{
    setFieldEnabled(ui->Memo1, false);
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
    ui->txtMinutes->setText(QString::number(position));
    ui->TrackBar1->setToolTip(controls::minutesHint(position));
    ui->lblminutes->setText(position == 1 ? u"minute"_qs : u"minutes"_qs);
}

// Only digits and backspace may be typed; shortcuts such as paste and the
// keys that move the focus or press the window's buttons pass.
bool TfrmMain::txtMinutesKeyPress(QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty() || (event->modifiers() & Qt::ControlModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return false;
    default:
        return !IsDigitKey(text.front());
    }
}

bool TfrmMain::IsDigitKey(QChar key)
{
    return key >= u'0' && key <= u'9';
}

void TfrmMain::txtMinutesChange()
{
    platform::guarded(m_services.display, [this] {
        const QString text = ui->txtMinutes->text();
        if (text.isEmpty())
            return;
        const int value = platform::textToInteger(text);
        if (value <= 60) {
            ui->TrackBar1->setValue(value);
        } else {
            ui->TrackBar1->setValue(60);
            ui->txtMinutes->setText(u"60"_qs);
        }
    });
}

void TfrmMain::btnCancelClick()
{
    close();
}

void TfrmMain::eXit1Click()
{
    btnCancelClick();
}

void TfrmMain::LoadConfigFile1Click()
{
    btnLoadClick();
}

void TfrmMain::SaveConfigFile1Click()
{
    btnSaveClick();
}

void TfrmMain::HowtouseCFGFile1Click()
{
    btnCFGHelpClick();
}

void TfrmMain::AboutTarvolet1Click()
{
    btnAboutClick();
}
