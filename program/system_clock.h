// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"
#include "wall_clock_timer.h"

#include <QEventLoop>
#include <QTimer>

namespace program {

// The local clock; sleeping runs the event loop until a timer fires. Where
// the system has a timer on the wall clock, a sleep is one wake-up at its
// moment (or when the clock is set); elsewhere the clock is read again every
// kRereadMilliseconds, so that a change of it is still noticed promptly.
class SystemClock : public core::Clock
{
public:
    enum class Timing { WallClockTimer, Rereading };

    static constexpr int kRereadMilliseconds = 250;

    explicit SystemClock(Timing timing = Timing::WallClockTimer);

    QDateTime now() const override;
    void sleepUntil(const QDateTime &due) override;
    void wake() override;

private:
    Timing m_timing;
    QEventLoop m_loop;
    QTimer m_timer;
    WallClockTimer m_wallClockTimer;
};

} // namespace program
