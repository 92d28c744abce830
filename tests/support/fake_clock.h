// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"

#include <QList>

#include <functional>

// A clock whose time moves only when the code under test sleeps, by the
// time it asks for. afterSleep lets a test change the world mid-wait (set
// the clock back, edit the picker).
class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime now = QDateTime(QDate(2026, 12, 15), QTime(10, 50)))
        : m_now(std::move(now))
    {
    }

    QDateTime now() const override { return m_now; }
    void sleep(int milliseconds) override
    {
        sleeps.append(milliseconds);
        m_now = m_now.addMSecs(milliseconds);
        if (afterSleep)
            afterSleep(*this);
    }

    void set(const QDateTime &now) { m_now = now; }

    QList<int> sleeps;
    std::function<void(FakeClock &)> afterSleep;

private:
    QDateTime m_now;
};
