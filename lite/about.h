// SPDX-License-Identifier: MIT
#pragma once

// Control name prefixes: btn push button, lbl label. Label, Image and Bevel
// names are the designer's own.

#include <QDialog>

#include <memory>

namespace core {
class UrlOpener;
}

namespace lite {

class TfrmCopyright;

namespace Ui {
class TfrmAbout;
}

// The about window: product and version, the maker with its mail and web
// links, and the way to the disclaimer. Made afresh for each opening.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    // `frmCopyright` is the program's one disclaimer window, shown from here.
    TfrmAbout(core::UrlOpener &urls, TfrmCopyright &frmCopyright, QWidget *parent = nullptr);
    ~TfrmAbout() override;

    // The version text the heading ends in, written by the opener.
    void setVersionText(const QString &text);

private Q_SLOTS:
    void Label3Click();
    void Label4Click();
    void Label6Click();
    void btnDisclaimerClick();

private:
    std::unique_ptr<Ui::TfrmAbout> ui;
    core::UrlOpener &m_urls;
    TfrmCopyright &m_frmCopyright;
};

} // namespace lite
