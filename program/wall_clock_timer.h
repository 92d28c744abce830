// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

class QSocketNotifier;

namespace program {

// One timer on the wall clock, run by the event loop: it fires when the
// wall clock reaches its moment, and early when the wall clock is set or the
// machine resumes from suspend, so that a wait costs no wake-up at all until
// then. Linux has such a timer (timerfd); elsewhere none is available.
class WallClockTimer
{
public:
    explicit WallClockTimer(std::function<void()> fired);
    ~WallClockTimer();
    WallClockTimer(const WallClockTimer &) = delete;
    WallClockTimer &operator=(const WallClockTimer &) = delete;

    // Arms the timer for `due`, replacing an earlier moment; false where the
    // system has no such timer, and nothing will fire.
    bool start(const QDateTime &due);

private:
    void consume();

    std::function<void()> m_fired;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace program
