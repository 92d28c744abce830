// SPDX-License-Identifier: MIT
#pragma once

#include "message_display.h"

#include <QDateTime>

#include <functional>

class Clock;
struct Message;

namespace core {

// The box is built this long before its moment, so that showing it then
// only has to map it. Built at the start of a long wait, what it had drawn
// would have left Qt's caches by the time it is shown.
inline constexpr int kPrepareAheadMilliseconds = 1000;

// The moment a delay of `minutes` started at `start` ends: exactly that many
// minutes later, on the next day when the delay crosses midnight.
QDateTime minutesTarget(const QDateTime &start, int minutes);

// Returns once clock.now() has reached target(). The target is read anew
// before each check; a target already past returns at once. Between checks
// it sleeps until the target, in the event loop, so window messages are
// processed meanwhile and no processor time is used; a sleep that ends early
// (the clock was set) is followed by another to the target as it now stands.
void waitUntil(Clock &clock, const std::function<QDateTime()> &target);

// The end of the OK path: waits for `target` (empty: show at once), building
// the box shortly before it, then shows the box (as one the user did not
// ask for at that moment) and returns when it has closed, saying how.
Answer showWhenDue(Clock &clock, MessageDisplay &display, const Message &message,
                   const std::function<QDateTime()> &target);

} // namespace core
