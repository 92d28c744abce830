// SPDX-License-Identifier: MIT
#pragma once

#include "button_set.h"
#include "dialog_type.h"

#include <QDialog>

#include <chrono>

class QLabel;
class QPushButton;
class QScreen;

namespace core {
struct Message;
}

namespace widgets {

// The message box: an icon by type, the text in plain text, and a row of
// buttons with the keyboard and closing rules of a classic system message
// box. QMessageBox is not used because it reorders buttons by role and has
// Escape rules of its own.
//
// exec() returns the bit of the button that closed the box
// (buttonBit(MessageButton::Yes), ...), kClosed when the close box or
// Alt+F4 closed it, or kTimedOut when the message's timeout ran out (window_rules.h makes the key
// work without a window manager). Whether the box gets a taskbar button is the caller's choice:
// call setSkipTaskbar() from taskbar.h before the box is shown.
class MessageDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kClosed = QDialog::Rejected;
    // Above every button's bit.
    static constexpr int kTimedOut = 1 << 16;

    explicit MessageDialog(const core::Message &message, QWidget *parent = nullptr);

    // The close box: always closes, with kClosed.
    void reject() override;

    // Waits until a button, the close box or the timeout closes the box.
    // QDialog::exec() also ends when the box is mapped anew, as the window
    // rules bring a minimised window back on Wayland; the box waits on.
    int exec() override;

    // Key presses and clicks are ignored until `length` after the box has
    // come on screen: for a box the user did not ask for at that moment.
    void holdInput(std::chrono::milliseconds length);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void buttonClicked(core::MessageButton button);
    QLabel *createIcon(core::DialogType type);
    QLabel *createText(const QString &text, const QScreen &screen);
    QWidget *createButtonRow(core::ButtonSet set);
    void fitCaption(int titleBar);

    // Pressed by Escape; none when the set has no Cancel, No or OK.
    QPushButton *m_escapeButton = nullptr;
    QWidget *m_buttonRow = nullptr;
    bool m_hiddenWhileWaiting = false;
};

// The text with each line break as one LF. A break may be CR LF, LF CR (as
// the classic edition writes it), a lone LF or a lone CR.
QString unifyLineBreaks(const QString &text);

} // namespace widgets
