// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

// The local clock, and a way to let time pass. The real one sleeps in the
// event loop; tests use a fake that moves its own time forward.
class Clock
{
public:
    virtual ~Clock() = default;

    // The current local date and time.
    virtual QDateTime now() const = 0;

    // Returns after about `milliseconds`, having processed the window
    // messages that arrived meanwhile.
    virtual void sleep(int milliseconds) = 0;
};
