// SPDX-License-Identifier: MIT
#include "main.h"
#include "ui_main.h"

#include "about.h"
#include "caret_codec.h"
#include "cfg_file.h"
#include "error_box.h"
#include "form_art.h"
#include "integer_text.h"
#include "run_rules.h"
#include "time_text.h"
#include "version.h"

#include <QApplication>
#include <QKeyEvent>

using namespace Qt::Literals::StringLiterals;

namespace lite {

namespace {

// Releases a window made for one opening once the current event has been
// handled, also when the opening fails part way.
struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};

template <typename Form> using Opening = std::unique_ptr<Form, DeleteLater>;

// Shows a window modally, then hides it.
void showModally(QDialog &window)
{
    window.exec();
    window.hide();
}

} // namespace

TfrmMain::TfrmMain(const core::Services &services, core::FileDialogs &fileDialogs, QWidget *parent)
    : Composer(services, QLatin1StringView(version::kLiteText), parent),
      ui(compose::setUpForm<Ui::TfrmMain>(this)),
      m_fileDialogs(fileDialogs), OpenDialog1{tr("Load Tarvolet Config File"),
                                              tr("Config Files (*.cfg)"), u"cfg"_s, u"msg.cfg"_s},
      SaveDialog1{tr("Save Tarvolet Config File"), tr("Message Config File (*.cfg)"), u"cfg"_s,
                  u"msg.cfg"_s}
{
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(585, 379 + ui->MainMenu1->sizeHint().height());
    using compose::Glyph;
    compose::setGlyph(ui->btnAbout, Glyph::About);
    compose::setGlyph(ui->btnCFGHelp, Glyph::Help);
    compose::setGlyph(ui->btnLoad, Glyph::Load);
    compose::setGlyph(ui->btnSave, Glyph::Save);
    ui->btnOK->setDefault(true);
    setUpComposer(compose::composerControlsOf(*ui, ui->Memo1));

    ui->txtMinutes->installEventFilter(this);
    ui->Memo1->installEventFilter(this);

    connect(ui->txtMinutes, &QLineEdit::textChanged, this, &TfrmMain::txtMinutesChange);
    connect(ui->btnCFGHelp, &QPushButton::clicked, this, &TfrmMain::btnCFGHelpClick);
    connect(ui->btnLoad, &QPushButton::clicked, this, &TfrmMain::btnLoadClick);
    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmMain::btnSaveClick);
    connect(ui->LoadConfigFile1, &QAction::triggered, this, &TfrmMain::LoadConfigFile1Click);
    connect(ui->SaveConfigFile1, &QAction::triggered, this, &TfrmMain::SaveConfigFile1Click);
    connect(ui->eXit1, &QAction::triggered, this, &TfrmMain::eXit1Click);
    connect(ui->HowtouseCFGFile1, &QAction::triggered, this, &TfrmMain::HowtouseCFGFile1Click);
    connect(ui->AboutTarvolet1, &QAction::triggered, this, &TfrmMain::AboutTarvolet1Click);
}

TfrmMain::~TfrmMain() = default;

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

void TfrmMain::FormShow()
{
    Composer::FormShow();
    // What the user types first is the message: the keys go into the memo,
    // not to the check box before it in the Tab order.
    ui->Memo1->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::TrackBar1Change()
{
    const int position = ui->TrackBar1->value();
    ui->txtMinutes->setText(QString::number(position));
    ui->TrackBar1->setToolTip(compose::minutesHint(position));
    ui->lblminutes->setText(position == 1 ? tr("minute") : tr("minutes"));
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
    const QString text = ui->txtMinutes->text();
    if (text.isEmpty())
        return;
    const std::optional<qint32> value = text::parseInteger(text);
    if (!value) {
        widgets::showErrorBox(m_services.display, text::notAnInteger(text));
        return;
    }
    if (*value <= 60) {
        ui->TrackBar1->setValue(*value);
    } else {
        ui->TrackBar1->setValue(60);
        ui->txtMinutes->setText(u"60"_s);
    }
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

// The lines the user typed, a "^" among them staying a "^".
QString TfrmMain::MessageFieldText() const
{
    return memoText();
}

// A box that comes more than a minute after its moment (the machine slept)
// says when it was due, as a launched one does.
core::Message TfrmMain::ShownLate(const core::Message &message, const QDateTime &due,
                                  const QDateTime &now) const
{
    return runs::shownAt(message, due, now);
}

QString TfrmMain::memoText() const
{
    return ui->Memo1->toPlainText().replace(QLatin1Char('\n'), core::kCrLf.toString());
}

void TfrmMain::setMemoText(const QString &text)
{
    QString lines = text;
    ui->Memo1->setPlainText(lines.replace(core::kCrLf.toString(), u"\n"_s));
}

void TfrmMain::btnAboutClick()
{
    if (!frmCopyright)
        frmCopyright = std::make_unique<TfrmCopyright>();
    const Opening<TfrmAbout> frmAbout(new TfrmAbout(m_services.urls, *frmCopyright, this));
    frmAbout->setVersionText(QString::fromLatin1(version::kLiteText));
    showModally(*frmAbout);
}

void TfrmMain::btnCFGHelpClick()
{
    const Opening<TfrmCFGFile> frmCFGFile(new TfrmCFGFile(this));
    showModally(*frmCFGFile);
}

} // namespace lite
