// SPDX-License-Identifier: MIT
#pragma once

#include "button_set.h"

#include <optional>

class Clock;
class MessageDisplay;

namespace lite {

struct DirectMessage;
struct StartRequest;

// Answers a request that needs no window on the console: the usage, the
// version, or why the command line is refused. Returns the exit status,
// or none when the request needs a display.
std::optional<int> answerOnConsole(const StartRequest &request);

// The OK path for a message given on the command line: waits for its
// moment, the box built shortly before it, then shows the box. Returns the
// button that closed it; none for the close box or Alt+F4.
std::optional<MessageButton> showMessage(Clock &clock, MessageDisplay &display,
                                         const DirectMessage &direct);

// Tells the script how the box was closed: the button's word on standard
// output and status 0, or nothing and status 1.
int reportAnswer(std::optional<MessageButton> button);

} // namespace lite
