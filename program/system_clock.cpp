// SPDX-License-Identifier: MIT
#include "system_clock.h"

#include <algorithm>

namespace program {

// Sleeps by running one event loop, which either timer or wake() ends.
SystemClock::SystemClock(Timing timing)
    : m_timing(timing), m_wallClockTimer([this] { m_loop.quit(); })
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_loop, &QEventLoop::quit);
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::sleepUntil(const QDateTime &due)
{
    if (m_timing == Timing::WallClockTimer && m_wallClockTimer.start(due)) {
        m_loop.exec();
        return;
    }
    const qint64 remaining = now().msecsTo(due);
    // A moment already past gives 0; one 10 seconds away gives 250, so the sleep returns early and
    // the caller has to compare the clock again.
    m_timer.start(int(std::clamp<qint64>(remaining, 0, kRereadMilliseconds)));
    m_loop.exec();
}

void SystemClock::wake()
{
    m_loop.quit();
}

} // namespace program
