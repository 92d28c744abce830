// SPDX-License-Identifier: MIT
#pragma once

#include "message.h"
#include "message_display.h"

#include <chrono>
#include <memory>

namespace widgets {
class MessageDialog;
}

namespace program {

// Shows each message in a MessageDialog of its own, modally. A box shown
// unasked ignores key presses and clicks for its first kInputHold on screen.
class DialogMessageDisplay : public core::MessageDisplay
{
public:
    // skipTaskbar: the boxes get no taskbar button of their own. A program
    // that keeps all its windows off the taskbar (installTaskbarHider)
    // needs no more than the default.
    explicit DialogMessageDisplay(bool skipTaskbar = false);

    static constexpr std::chrono::milliseconds kInputHold{500};

    ~DialogMessageDisplay() override;

    core::Answer show(const core::Message &message) override;
    core::Answer showUnasked(const core::Message &message) override;

    // The box is built, laid out and given its native window now; a show()
    // of the same message then only maps it.
    void prepare(const core::Message &message) override;

private:
    std::unique_ptr<widgets::MessageDialog> take(const core::Message &message);
    std::unique_ptr<widgets::MessageDialog> build(const core::Message &message) const;
    static void belongToOpener(widgets::MessageDialog &dialog);
    static core::Answer answer(const core::Message &message, widgets::MessageDialog &dialog);

    bool m_skipTaskbar;
    core::Message m_preparedMessage;
    std::unique_ptr<widgets::MessageDialog> m_prepared;
};

} // namespace program
