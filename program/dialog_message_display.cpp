// SPDX-License-Identifier: MIT
#include "dialog_message_display.h"

#include "message_dialog.h"
#include "taskbar.h"

#include <QApplication>
#include <QWindow>

namespace program {

DialogMessageDisplay::DialogMessageDisplay(bool skipTaskbar) : m_skipTaskbar(skipTaskbar) {}

DialogMessageDisplay::~DialogMessageDisplay() = default;

core::Answer DialogMessageDisplay::show(const core::Message &message)
{
    const std::unique_ptr<widgets::MessageDialog> dialog = take(message);
    belongToOpener(*dialog);
    return answer(message, *dialog);
}

core::Answer DialogMessageDisplay::showUnasked(const core::Message &message)
{
    const std::unique_ptr<widgets::MessageDialog> dialog = take(message);
    dialog->holdInput(kInputHold);
    return answer(message, *dialog);
}

// A box asked for from a window of the program (Preview) is that window's
// own: the window manager keeps it above that window and gives that window
// the keyboard back when it closes. Without it, the box stands for the
// program's whole window group, and xfwm4 then hands the keyboard to
// another program's window; a Wayland compositor would stack it as any
// other window.
void DialogMessageDisplay::belongToOpener(widgets::MessageDialog &dialog)
{
    const QWidget *opener = QApplication::activeWindow();
    if (opener && opener != &dialog && opener->windowHandle())
        dialog.windowHandle()->setTransientParent(opener->windowHandle());
}

// Shows the box modally; the button whose bit the box returns closed it.
core::Answer DialogMessageDisplay::answer(const core::Message &message,
                                          widgets::MessageDialog &dialog)
{
    const int result = dialog.exec();
    if (result == widgets::MessageDialog::kTimedOut)
        return {std::nullopt, /*timedOut=*/true};
    for (core::MessageButton button : core::buttonsInOrder(message.buttons)) {
        if (result == core::buttonBit(button))
            return {button};
    }
    return {};
}

void DialogMessageDisplay::prepare(const core::Message &message)
{
    m_prepared = build(message);
    m_preparedMessage = message;
}

// The prepared box when it is this message's, else a new one.
std::unique_ptr<widgets::MessageDialog> DialogMessageDisplay::take(const core::Message &message)
{
    std::unique_ptr<widgets::MessageDialog> dialog =
        m_prepared && m_preparedMessage == message ? std::move(m_prepared) : build(message);
    m_prepared.reset();
    return dialog;
}

std::unique_ptr<widgets::MessageDialog>
DialogMessageDisplay::build(const core::Message &message) const
{
    auto dialog = std::make_unique<widgets::MessageDialog>(message);
    dialog->adjustSize();
    dialog->winId();
    // The taskbar state goes on the native window before it is first mapped.
    if (m_skipTaskbar)
        desktop::setSkipTaskbar(dialog.get(), true);
    return dialog;
}

} // namespace program
