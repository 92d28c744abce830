// SPDX-License-Identifier: MIT
#pragma once

#include "message_display.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace core {

class Clock;
struct Message;

// The moment a delay of `minutes` started at `start` ends: that many minutes
// of real time later, on the next day when the delay crosses midnight. It is
// a moment in UTC, which a change of the time zone or of daylight saving time
// meanwhile does not move, as it would move a local clock time.
QDateTime minutesTarget(const QDateTime &start, int minutes);

// The first moment of `day` at which the local clock shows `time`, in UTC.
// A time that the change to daylight saving time skips is due at the first
// moment after the gap; one that the change back repeats, the first time
// round.
QDateTime clockTimeOn(QDate day, QTime time);

// When a delay fixed at `start` ends: at `clockTime` on the day of `start`
// (a time already past ends it at once), else `minutes` later; nothing for
// no delay at all (no clock time, 0 minutes).
std::optional<QDateTime> delayEnd(const QDateTime &start, int minutes,
                                  std::optional<QTime> clockTime);

// Returns once clock.now() has reached target(). The target is read anew
// before each check; a target already past returns at once. Between checks
// it sleeps until the target, in the event loop, so window messages are
// processed meanwhile and no processor time is used; a sleep that ends early
// (the clock was set) is followed by another to the target as it now stands.
void waitUntil(Clock &clock, const std::function<QDateTime()> &target);

// What the box shows when it comes: the message, given the moment it was
// due (not before the wait began) and the moment it shows, which lie apart
// when the machine slept through the wait; none when the run shows nothing
// after all (its rules say so at the moment, or it was cancelled).
using AtShowing = std::function<std::optional<Message>(const Message &message, const QDateTime &due,
                                                       const QDateTime &now)>;

// The one road from a request to a box, for the composer's OK, a .cfg file
// run by "/c" and the command line's direct form: waits for `target`
// (empty: show at once), with the box built before the wait, then shows
// the box (as one the user did not ask for at that moment), as `atShowing`
// has it where given, and returns when it has closed, saying how; with no
// answer when `atShowing` declines.
Answer showWhenDue(Clock &clock, MessageDisplay &display, const Message &message,
                   const std::function<QDateTime()> &target, const AtShowing &atShowing = {});

} // namespace core
