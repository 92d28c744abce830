// SPDX-License-Identifier: MIT
#pragma once

#include "button_set.h"

#include <optional>

namespace core {

struct Message;

// How a box was closed.
struct Answer
{
    // The button that closed it; none for the close box, Alt+F4 or the end
    // of the message's timeout.
    std::optional<MessageButton> button;
    bool timedOut = false;

    friend bool operator==(const Answer &, const Answer &) = default;
};

// Shows message boxes. The real one is a modal dialog; tests put a recorder
// in its place so that nothing blocks.
class MessageDisplay
{
public:
    virtual ~MessageDisplay() = default;

    // Shows the box and returns when it has closed, saying how.
    virtual Answer show(const Message &message) = 0;

    // The same for a box the user did not ask for at this moment (the end
    // of a wait, an unattended launch): the keys and clicks of its first
    // moments on screen were meant for another window, and are ignored.
    virtual Answer showUnasked(const Message &message) = 0;

    // Builds the box for a later show() ahead of time, so that showing it at
    // a chosen moment only has to map it.
    virtual void prepare(const Message &message) = 0;
};

} // namespace core
