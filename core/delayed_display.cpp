// SPDX-License-Identifier: MIT
#include "delayed_display.h"

#include "clock.h"
#include "message.h"
#include "message_display.h"

namespace core {

QDateTime minutesTarget(const QDateTime &start, int minutes)
{
    return start.addSecs(qint64(minutes) * 60);
}

void waitUntil(Clock &clock, const std::function<QDateTime()> &target)
{
    for (;;) {
        const QDateTime due = target();
        if (clock.now() >= due)
            return;
        clock.sleepUntil(due);
    }
}

Answer showWhenDue(Clock &clock, MessageDisplay &display, const Message &message,
                   const std::function<QDateTime()> &target)
{
    if (target)
        waitUntil(clock, [&target] { return target().addMSecs(-kPrepareAheadMilliseconds); });
    display.prepare(message);
    if (target)
        waitUntil(clock, target);
    return display.showUnasked(message);
}

} // namespace core
