// SPDX-License-Identifier: MIT
#pragma once

// Control name prefixes: chk check box, rbtn radio button, btn push button,
// txt edit field or time picker, lbl label.

#include "button_set.h"
#include "dialog_type.h"
#include "message.h"
#include "message_controls.h"
#include "services.h"

#include <QDateTime>
#include <QLatin1StringView>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QShowEvent;

namespace widgets {
class TrackBar;
}

namespace compose {

// The controls of the composer, under the names both editions' forms give
// them; only the message text is a different kind of field in each.
struct ComposerControls
{
    TypeControls type;
    ButtonControls buttons;
    DelayControls delay;
    QCheckBox *chkMessage;
    QWidget *messageText;
    widgets::TrackBar *TrackBar1;
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnPreview;
    QPushButton *btnAbout;
    // The kinds' images beside the type choices.
    QLabel *errorImage;
    QLabel *warningImage;
    QLabel *informationImage;
    QLabel *confirmationImage;
};

template <typename Form> ComposerControls composerControlsOf(const Form &ui, QWidget *messageText)
{
    return {typeControlsOf(ui),
            buttonControlsOf(ui),
            delayControlsOf(ui),
            ui.chkMessage,
            messageText,
            ui.TrackBar1,
            ui.btnOK,
            ui.btnCancel,
            ui.btnPreview,
            ui.btnAbout,
            ui.Image1,
            ui.Image4,
            ui.Image2,
            ui.Image3};
}

// The widgets of a Designer form, made and laid out on `window`.
template <typename Form, typename Window> std::unique_ptr<Form> setUpForm(Window *window)
{
    auto ui = std::make_unique<Form>();
    ui->setupUi(window);
    return ui;
}

// The main window both editions compose a message in: the rules of its
// controls, Preview, and the OK path by which a message reaches the screen.
// Each edition's TfrmMain derives from it and adds what only it has: its
// form, the window it is (the lite edition's has a menu bar and is a
// QMainWindow, the classic one is a QDialog, with a dialog's keys), the
// message field, the minutes label, Cancel and About.
//
// A template over the window class for that reason; instantiated for
// QMainWindow and QDialog only. The handlers keep the names the forms give
// them.
template <typename Window> class Composer : public Window
{
public:
    ~Composer() override;

protected:
    // `versionText` follows the window's title, as "Tarvolet v1.00".
    Composer(const core::Services &services, QLatin1StringView versionText, QWidget *parent);

    // Centres the window, puts the kinds' images and the shared glyphs on,
    // fits the captions and connects the shared controls to their handlers.
    // The edition calls it once its form is set up, its window sized and its
    // own glyphs set, so that the captions fit with every glyph in place.
    void setUpComposer(const ComposerControls &form);

    void showEvent(QShowEvent *event) override;

    // Runs on the window's first show. This one sets the picker to now,
    // adds the version to the title and asks for the keyboard.
    virtual void FormShow();
    // The message field's text as the box shows it.
    virtual QString MessageFieldText() const = 0;
    // Runs just before a window of the program other than the main window
    // opens over it.
    virtual void SecondWindowOpening();
    // The minutes label and hint after a move of the track bar.
    virtual void TrackBar1Change() = 0;
    // Also the end of the OK path: the program ends as after Cancel.
    virtual void btnCancelClick() = 0;
    virtual void btnAboutClick() = 0;

    void SetPickerToNow();
    // Message settings, filled from the controls just before each display.
    void CollectSettings();
    core::Message settings() const;
    void btnPreviewClick();
    void btnOKClick();
    // When the OK path shows the box, as the controls now say; empty: at
    // once.
    std::function<QDateTime()> DelayTarget() const;
    // What the OK path's box shows, given when it was due and when it
    // comes; this edition shows the message as it is.
    virtual core::Message ShownLate(const core::Message &message, const QDateTime &due,
                                    const QDateTime &now) const;

    core::Services m_services;
    // The composing controls as the shared rules take them.
    TypeControls m_typeControls{};
    ButtonControls m_buttonControls{};
    DelayControls m_delayControls{};

    QString MessageText;
    core::DialogType MessageType = core::DialogType::Warning;
    core::ButtonSet MessageButtons = 0;
    bool DelayWanted = false;
    // The box of the OK path closed by itself at the end of its timeout.
    bool TimedOut = false;

private:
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

    void EnableButtonChecks();
    void DisableButtonChecks();
    void EnableMessageText();
    void DisableMessageText();
    void EnableTimeEntry();
    void DisableTimeEntry();

    QCheckBox *ButtonCheck(core::MessageButton button) const;
    QDateTime MinutesTargetTime() const;

    const QLatin1StringView m_versionText;
    QCheckBox *m_chkMessage = nullptr;
    QWidget *m_messageText = nullptr;
    bool m_shown = false;
};

} // namespace compose
