// SPDX-License-Identifier: MIT
#pragma once

#include "message.h"

#include <QString>

namespace core {
class MessageDisplay;
struct Message;
} // namespace core

namespace widgets {

// `message` as it stands in an error box under the kind's own caption, OK.
core::Message plainErrorBox(const QString &message);

// The application's error box for a platform error: the message with a
// full stop added when it has none, under the application title, error
// icon, OK.
core::Message errorBox(const QString &message);

// Shows a platform error in the application's error box.
void showErrorBox(core::MessageDisplay &display, const QString &message);

} // namespace widgets
