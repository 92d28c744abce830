// SPDX-License-Identifier: MIT
#pragma once

// Control name prefixes: btn push button, lbl label. Label, Memo and Bevel
// names are the designer's own.

#include <QDialog>

#include <memory>

namespace core {
class UrlOpener;
}

namespace classic {

namespace Ui {
class TfrmAbout;
}

// The classic about window: product and version, the author's credit, a
// mail and a home-page link, and the distribution terms. Made afresh for
// each opening.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(core::UrlOpener &urls, QWidget *parent = nullptr);
    ~TfrmAbout() override;

    // The version text the heading ends in, written by the opener.
    void setVersionText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void Label3Click();
    void Label4Click();
    void Label3MouseMove();
    void FormMouseMove();

private:
    // The screen-wide pointer: while the hand is set it overrides the
    // pointer of every control, until it is set back to the default.
    void setHandPointer(bool hand);

    std::unique_ptr<Ui::TfrmAbout> ui;
    core::UrlOpener &m_urls;
    bool m_handPointer = false;
};

} // namespace classic
