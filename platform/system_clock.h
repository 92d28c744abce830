// SPDX-License-Identifier: MIT
#pragma once

#include "clock.h"

#include <QEventLoop>
#include <QTimer>

// The local clock; sleeping runs the event loop until a precise timer fires.
// One loop and one timer serve every sleep, so that a wake-up costs as
// little as it can: a wait wakes several times a second.
class SystemClock : public Clock
{
public:
    SystemClock();

    QDateTime now() const override;
    void sleep(int milliseconds) override;

private:
    QEventLoop m_loop;
    QTimer m_timer;
};
