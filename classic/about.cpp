// SPDX-License-Identifier: MIT
#include "about.h"
#include "ui_about.h"

#include "author.h"
#include "form_art.h"
#include "url_opener.h"
#include "window_fit.h"
#include "window_frame.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace classic {

TfrmAbout::TfrmAbout(core::UrlOpener &urls, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmAbout>()), m_urls(urls)
{
    ui->setupUi(this);
    desktop::setDialogBorder(this);
    compose::setGlyph(ui->btnOK, compose::Glyph::OK);

    ui->Label2->setText(classic::kCopyright.toString());
    ui->Label3->setText(classic::kName.toString());
    const QString rule(40, u'*');
    ui->Memo1->setPlainText(QCoreApplication::translate("Author", classic::kTerms) + u"\n\n"_s +
                            QStringView(product::kLicence).toString() + u"\n\n"_s + rule);
    widgets::fitWindow(this);
    // Once the captions have fitted, which may widen the window.
    desktop::centreOnScreen(this);
    // The terms are for reading only, so they stand on the menu colour.
    QPalette palette = ui->Memo1->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    ui->Memo1->setPalette(palette);

    // The window opens with the focus on OK, so that Enter closes it.
    ui->btnOK->setFocus();
    ui->Label3->installEventFilter(this);
    ui->Label4->installEventFilter(this);

    connect(ui->Label3, &widgets::ClickLabel::clicked, this, &TfrmAbout::Label3Click);
    connect(ui->Label4, &widgets::ClickLabel::clicked, this, &TfrmAbout::Label4Click);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::setVersionText(const QString &text)
{
    ui->lblVersion->setText(text);
}

// No button has the cancel role, so Escape leaves the window open; Enter
// presses OK.
void TfrmAbout::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Moves over a control that does not track the pointer reach the window
// too; only the bare window surface sets the pointer back.
void TfrmAbout::mouseMoveEvent(QMouseEvent *event)
{
    if (!childAt(event->position().toPoint()))
        FormMouseMove();
    QDialog::mouseMoveEvent(event);
}

bool TfrmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && (watched == ui->Label3 || watched == ui->Label4))
        Label3MouseMove();
    return QDialog::eventFilter(watched, event);
}

// Whatever the pointer last passed over, the main window gets the normal
// pointer back.
void TfrmAbout::hideEvent(QHideEvent *event)
{
    setHandPointer(false);
    QDialog::hideEvent(event);
}

void TfrmAbout::Label3Click()
{
    m_urls.open(QUrl(u"mailto:"_s + classic::kMail.toString()));
}

void TfrmAbout::Label4Click()
{
    m_urls.open(QUrl(classic::kHomePage.toString()));
}

void TfrmAbout::Label3MouseMove()
{
    setHandPointer(true);
}

void TfrmAbout::FormMouseMove()
{
    setHandPointer(false);
}

void TfrmAbout::setHandPointer(bool hand)
{
    if (hand == m_handPointer)
        return;
    m_handPointer = hand;
    if (hand)
        QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
    else
        QGuiApplication::restoreOverrideCursor();
}

} // namespace classic
