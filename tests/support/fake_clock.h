// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"

#include <QList>

#include <functional>

// A clock whose time moves only when the code under test sleeps: to the
// moment it sleeps until, like a timer that runs out. duringSleep lets a
// test change the world mid-sleep; setting the clock there ends the sleep
// early at the time set, as a real clock set does. It keeps a moment and
// shows it in the process's local time, as the system clock does, so that
// a test that changes TZ changes what it shows and not the moment.
class FakeClock : public core::Clock
{
public:
    explicit FakeClock(const QDateTime &now = QDateTime(QDate(2026, 12, 15), QTime(10, 50)))
        : m_now(now.toUTC())
    {
    }

    QDateTime now() const override { return m_now.toLocalTime(); }
    void sleepUntil(const QDateTime &due) override
    {
        sleeps.append(due);
        m_set = false;
        if (duringSleep)
            duringSleep(*this);
        if (!m_set)
            m_now = due.toUTC();
    }

    void set(const QDateTime &now)
    {
        m_now = now.toUTC();
        m_set = true;
    }

    // The moments slept until, one for each sleep.
    QList<QDateTime> sleeps;
    std::function<void(FakeClock &)> duringSleep;

private:
    QDateTime m_now;
    bool m_set = false;
};
