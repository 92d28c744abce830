// SPDX-License-Identifier: MIT
#pragma once

// Control name prefixes: chk check box, rbtn radio button, btn push button,
// txt edit field or time picker, lbl label.

#include "button_set.h"
#include "dialog_type.h"
#include "message.h"
#include "message_controls.h"
#include "services.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmMain;
}

// The classic edition's main window: composes one message in a single-line
// text where "^" marks a line break, and shows it now (Preview) or at its
// moment (OK), after which the program ends.
class TfrmMain : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmMain(const Services &services, QWidget *parent = nullptr);
    ~TfrmMain() override;

    // Escape, the close box and Alt+F4 end the program as Cancel does.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void FormShow();
    void chkMessageClick();
    void rbtnDisplayButtonsClick();
    void rbtnShowAllClick();
    void chkYesClick();
    void chkNoClick();
    void chkOKClick();
    void chkCancelClick();
    void chkHelpClick();
    void chkAllClick();
    void chkRetryClick();
    void chkAbortClick();
    void chkIgnoreClick();
    void rbtnTimeClick();
    void TrackBar1Change();
    void btnPreviewClick();
    void btnOKClick();
    void btnCancelClick();
    void btnAboutClick();

private:
    void EnableButtonChecks();
    void DisableButtonChecks();
    void EnableMessageText();
    void DisableMessageText();
    void EnableTimeEntry();
    void DisableTimeEntry();

    // Message settings, filled from the controls just before each display.
    void CollectSettings();
    static QString CaretToLineBreaks(const QString &text);
    QDateTime MinutesTargetTime() const;

    // The program's taskbar button comes back for good once a second
    // window of it opens over the main window.
    void ShowTaskbarButton();

    Message settings() const;

    std::unique_ptr<Ui::TfrmMain> ui;
    // The composing controls as the shared rules take them, once the form is set up.
    const controls::TypeControls m_typeControls;
    const controls::ButtonControls m_buttonControls;
    const controls::DelayControls m_delayControls;
    Services m_services;

    QString MessageText;
    DialogType MessageType = DialogType::Warning;
    ButtonSet MessageButtons = 0;
    bool DelayWanted = false;
};
