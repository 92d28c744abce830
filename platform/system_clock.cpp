// SPDX-License-Identifier: MIT
#include "system_clock.h"

// Reads the local time, and sleeps in a nested event loop, so other events are still handled
// during a wait.
SystemClock::SystemClock()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_loop, &QEventLoop::quit);
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::sleep(int milliseconds)
{
    m_timer.start(milliseconds);
    m_loop.exec();
}
