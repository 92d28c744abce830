// SPDX-License-Identifier: MIT
#include "about.h"
#include "ui_about.h"

#include "cancel_button.h"
#include "copyright.h"
#include "maker.h"
#include "url_opener.h"
#include "window_fit.h"
#include "window_frame.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::Literals::StringLiterals;

namespace lite {

namespace {

// Fills the about window with the maker's texts, fits and centres it, and turns clicks on its
// links into addresses for the UrlOpener. The constructor does the layout in a fixed order, then
// connects the labels to the slots; the mail slots build their address with mailTo(). The opener
// and the disclaimer window are held by reference, so both must outlive this window.
QUrl mailTo(QStringView address, QStringView subject = {})
{
    QUrl url;
    url.setScheme(u"mailto"_s);
    url.setPath(address.toString());
    if (!subject.isEmpty()) {
        QUrlQuery query;
        query.addQueryItem(u"subject"_s, subject.toString());
        url.setQuery(query);
    }
    return url;
}

} // namespace

TfrmAbout::TfrmAbout(core::UrlOpener &urls, TfrmCopyright &frmCopyright, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmAbout>()), m_urls(urls),
      m_frmCopyright(frmCopyright)
{
    // Creates the controls, so it comes before everything that touches ui.
    ui->setupUi(this);
    desktop::setDialogBorder(this);
    // The Close button has the cancel role and the Cancel result.
    widgets::setCancelButton(this, ui->btnOK);
    // The window opens on Close, before the links that follow it.
    ui->btnOK->setFocus();

    // The %1 is filled after the translation, which may put it elsewhere in the line.
    ui->Label2->setText(
        QCoreApplication::translate("Maker", lite::kCopyrightLine).arg(lite::kCopyright));
    ui->Label3->setText(lite::kSupportMail.toString());
    ui->Label4->setText(lite::kName.toString());
    ui->Label5->setText(QCoreApplication::translate("Maker", lite::kAboutThanks));
    ui->Label6->setText(lite::kSuggestionsMail.toString());
    ui->Label7->setText(QCoreApplication::translate("Maker", lite::kAboutCustom));
    ui->Image2->setPixmap(QPixmap(lite::kLogo.toString()));
    ui->Label9->setText(lite::kWebAddress.toString());
    ui->Label10->setText(QCoreApplication::translate("Maker", lite::kAboutMore));
    // The one-line texts are the packager's to choose; like auto-sized labels
    // these grow from their left edge to hold them.
    const QList<QLabel *> oneLiners = {ui->Label2, ui->Label3, ui->Label4, ui->Label6};
    // Before fitWindow(), so that the labels have their full width by then.
    for (QLabel *label : oneLiners)
        label->adjustSize();
    widgets::fitWindow(this);
    // Once the captions have fitted, which may widen the window.
    desktop::centreOnScreen(this);

    connect(ui->Label3, &widgets::ClickLabel::clicked, this, &TfrmAbout::Label3Click);
    connect(ui->Label4, &widgets::ClickLabel::clicked, this, &TfrmAbout::Label4Click);
    // The name, the logo and the web address all lead to the same page.
    connect(ui->Image2, &widgets::ClickLabel::clicked, this, &TfrmAbout::Label4Click);
    connect(ui->Label9, &widgets::ClickLabel::clicked, this, &TfrmAbout::Label4Click);
    connect(ui->Label6, &widgets::ClickLabel::clicked, this, &TfrmAbout::Label6Click);
    connect(ui->btnDisclaimer, &QPushButton::clicked, this, &TfrmAbout::btnDisclaimerClick);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where Ui::TfrmAbout is complete; the header only declares it, and unique_ptr needs
// the whole type to delete it.
TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::setVersionText(const QString &text)
{
    ui->lblVersion->setText(text);
}

void TfrmAbout::Label3Click()
{
    m_urls.open(mailTo(lite::kSupportMail, lite::kSupportSubject));
}

void TfrmAbout::Label4Click()
{
    m_urls.open(QUrl(lite::kWebPage.toString()));
}

void TfrmAbout::Label6Click()
{
    m_urls.open(mailTo(lite::kSuggestionsMail));
}

void TfrmAbout::btnDisclaimerClick()
{
    // Blocks until the disclaimer is closed. The window is not owned here and serves again at the
    // next click.
    m_frmCopyright.exec();
}

} // namespace lite
