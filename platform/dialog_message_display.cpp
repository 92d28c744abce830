// SPDX-License-Identifier: MIT
#include "dialog_message_display.h"

#include "message_dialog.h"
#include "taskbar.h"

// Shows a message in a modal dialog and turns the result into the button pressed. prepare() builds
// a box ahead of time; show() uses it only if its message equals the one asked for, else builds
// another, and no prepared box outlives the call.
DialogMessageDisplay::DialogMessageDisplay(bool skipTaskbar) : m_skipTaskbar(skipTaskbar) {}

DialogMessageDisplay::~DialogMessageDisplay() = default;

std::optional<MessageButton> DialogMessageDisplay::show(const Message &message)
{
    std::unique_ptr<MessageDialog> dialog =
        m_prepared && m_preparedMessage == message ? std::move(m_prepared) : build(message);
    m_prepared.reset();
    const int result = dialog->exec();
    // A result that matches no offered button gives nullopt.
    for (MessageButton button : buttonsInOrder(message.buttons)) {
        if (result == buttonBit(button))
            return button;
    }
    return std::nullopt;
}

void DialogMessageDisplay::prepare(const Message &message)
{
    m_prepared = build(message);
    m_preparedMessage = message;
}

std::unique_ptr<MessageDialog> DialogMessageDisplay::build(const Message &message) const
{
    auto dialog = std::make_unique<MessageDialog>(message);
    dialog->adjustSize();
    // Asking for the id creates the native window now.
    dialog->winId();
    // The taskbar state goes on the native window before it is first mapped.
    if (m_skipTaskbar)
        setSkipTaskbar(dialog.get(), true);
    return dialog;
}
