// SPDX-License-Identifier: MIT
#pragma once

#include "message.h"

#include <QString>

class MessageDisplay;
struct Message;

namespace widgets {

// The application's error box for a platform error: the message with a
// full stop added when it has none, under the application title, error
// icon, OK.
Message errorBox(const QString &message);

// Shows a platform error in the application's error box.
void showErrorBox(MessageDisplay &display, const QString &message);

} // namespace widgets
