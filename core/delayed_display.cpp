// SPDX-License-Identifier: MIT
#include "delayed_display.h"

#include "clock.h"
#include "message.h"
#include "message_display.h"

#include <QTimeZone>

#include <algorithm>

namespace core {

namespace {

int localOffsetAt(qint64 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).offsetFromUtc();
}

} // namespace

QDateTime minutesTarget(const QDateTime &start, int minutes)
{
    return start.toUTC().addSecs(qint64(minutes) * 60);
}

QDateTime clockTimeOn(QDate day, QTime time)
{
    // The clock's reading taken as UTC; the moment lies one offset before
    // it. The offsets a day before and a day after are the ones it can be,
    // as no zone changes its offset twice in two days.
    const QDateTime reading(day, time, QTimeZone::utc());
    const int before = reading.addDays(-1).toLocalTime().offsetFromUtc();
    const int after = reading.addDays(1).toLocalTime().offsetFromUtc();
    for (const int offset : {std::max(before, after), std::min(before, after)}) {
        const QDateTime moment = reading.addSecs(-offset);
        const QDateTime local = moment.toLocalTime();
        if (local.date() == day && local.time() == time)
            return moment;
    }
    // In the gap: the clock jumped from before the reading to after it at a
    // moment between the two, found by halving; the change falls on a whole
    // second.
    qint64 shownBefore = reading.addSecs(-after).toSecsSinceEpoch();
    qint64 shownAfter = reading.addSecs(-before).toSecsSinceEpoch();
    while (shownAfter - shownBefore > 1) {
        const qint64 middle = shownBefore + (shownAfter - shownBefore) / 2;
        (localOffsetAt(middle) == after ? shownAfter : shownBefore) = middle;
    }
    return QDateTime::fromSecsSinceEpoch(shownAfter, QTimeZone::utc());
}

std::optional<QDateTime> delayEnd(const QDateTime &start, int minutes,
                                  std::optional<QTime> clockTime)
{
    if (clockTime)
        return clockTimeOn(start.date(), *clockTime);
    if (minutes > 0)
        return minutesTarget(start, minutes);
    return std::nullopt;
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
                   const std::function<QDateTime()> &target, const AtShowing &atShowing)
{
    const QDateTime start = clock.now();
    // Built now, the box only has to be mapped at its moment. Built just
    // before it, a hundred programs due at the same moment (a login script
    // on a terminal server, reminders for the top of the hour) would all
    // build their boxes in the same second, and show them late.
    display.prepare(message);
    if (target)
        waitUntil(clock, target);
    if (!atShowing)
        return display.showUnasked(message);
    const QDateTime due = target ? std::max(target(), start) : start;
    const std::optional<Message> shown = atShowing(message, due, clock.now());
    return shown ? display.showUnasked(*shown) : Answer{};
}

} // namespace core
