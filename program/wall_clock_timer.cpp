// SPDX-License-Identifier: MIT
#include "wall_clock_timer.h"

#include <QSocketNotifier>

#ifdef Q_OS_LINUX

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#endif

namespace program {

#ifdef Q_OS_LINUX

WallClockTimer::WallClockTimer(std::function<void()> fired)
    : m_fired(std::move(fired)), m_fd(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_fd < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    m_notifier->setEnabled(false);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { consume(); });
}

WallClockTimer::~WallClockTimer()
{
    m_notifier.reset();
    if (m_fd >= 0)
        ::close(m_fd);
}

bool WallClockTimer::start(const QDateTime &due)
{
    if (m_fd < 0)
        return false;
    // An absolute expiry on CLOCK_REALTIME follows every step of the wall
    // clock by itself; cancel-on-set wakes us for the steps as well, because
    // the local time a target was computed in may mean another moment now.
    // A zero expiry would disarm the timer: a moment at or before 1970
    // becomes one just after it, as long past.
    const qint64 ms = std::max<qint64>(due.toMSecsSinceEpoch(), 1);
    itimerspec expiry{};
    expiry.it_value.tv_sec = time_t(ms / 1000);
    expiry.it_value.tv_nsec = long(ms % 1000) * 1000000;
    if (timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) != 0)
        return false;
    m_notifier->setEnabled(true);
    return true;
}

// The read either counts the expiry or fails with ECANCELED for a clock
// set; both end the sleep, and the caller reads the clock again.
void WallClockTimer::consume()
{
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_fd, &expirations, sizeof expirations);
    m_notifier->setEnabled(false);
    m_fired();
}

#else

WallClockTimer::WallClockTimer(std::function<void()> fired) : m_fired(std::move(fired)) {}

WallClockTimer::~WallClockTimer() = default;

bool WallClockTimer::start(const QDateTime &)
{
    return false;
}

#endif

} // namespace program
