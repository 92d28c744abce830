// SPDX-License-Identifier: MIT
#pragma once

// Control name prefixes: chk check box, rbtn radio button, btn push button,
// txt edit field or time picker, lbl label.

#include "composer.h"

#include <QDialog>

#include <memory>

namespace classic {

namespace Ui {
class TfrmMain;
}

// The classic edition's main window: composes one message in a single-line
// text where "^" marks a line break, and shows it now (Preview) or at its
// moment (OK), after which the program ends.
class TfrmMain : public compose::Composer<QDialog>
{
    Q_OBJECT

public:
    explicit TfrmMain(const core::Services &services, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Escape, the close box and Alt+F4 end the program as Cancel does.
    void reject() override;

private Q_SLOTS:
    void FormShow() override;
    void TrackBar1Change() override;
    void btnCancelClick() override;
    void btnAboutClick() override;

private:
    QString MessageFieldText() const override;
    static QString CaretToLineBreaks(const QString &text);

    // The program's taskbar button comes back for good once a second
    // window of it opens over the main window.
    void SecondWindowOpening() override;

    std::unique_ptr<Ui::TfrmMain> ui;
};

} // namespace classic
