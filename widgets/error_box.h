// SPDX-License-Identifier: MIT
#pragma once

#include "error.h"

#include "message.h"

#include <QString>

#include <utility>

class MessageDisplay;
struct Message;

namespace platform {

// The application's error box for a platform error: the message with a
// full stop added when it has none, under the application title, error
// icon, OK.
Message errorBox(const QString &message);

// Shows a platform error in the application's error box.
void showErrorBox(MessageDisplay &display, const QString &message);

// Runs an event handler; a platform::Error it raises ends the handler and is
// shown in the error box, after which the program goes on. Exceptions must
// not cross Qt's signal dispatch, so every handler that can fail runs in here.
template <typename Handler> void guarded(MessageDisplay &display, Handler &&handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const Error &error) {
        showErrorBox(display, error.message());
    }
}

} // namespace platform
