// SPDX-License-Identifier: MIT
#pragma once

#include "message.h"
#include "message_display.h"

#include <chrono>
#include <memory>

class MessageDialog;

// Shows each message in a MessageDialog of its own, modally. A box shown
// unasked ignores key presses and clicks for its first kInputHold on screen.
class DialogMessageDisplay : public MessageDisplay
{
public:
    // skipTaskbar: the boxes get no taskbar button of their own. A program
    // that keeps all its windows off the taskbar (installTaskbarHider)
    // needs no more than the default.
    explicit DialogMessageDisplay(bool skipTaskbar = false);

    static constexpr std::chrono::milliseconds kInputHold{500};

    ~DialogMessageDisplay() override;

    Answer show(const Message &message) override;
    Answer showUnasked(const Message &message) override;

    // The box is built, laid out and given its native window now; a show()
    // of the same message then only maps it.
    void prepare(const Message &message) override;

private:
    std::unique_ptr<MessageDialog> take(const Message &message);
    std::unique_ptr<MessageDialog> build(const Message &message) const;
    static void belongToOpener(MessageDialog &dialog);
    static Answer answer(const Message &message, MessageDialog &dialog);

    bool m_skipTaskbar;
    Message m_preparedMessage;
    std::unique_ptr<MessageDialog> m_prepared;
};
