// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>

namespace core {

// The local clock, and a way to let time pass. The real one sleeps in the
// event loop; tests use a fake that moves its own time forward.
class Clock
{
public:
    virtual ~Clock() = default;

    // The current local date and time.
    virtual QDateTime now() const = 0;

    // Returns once the clock has reached `due`, having processed the window
    // messages that arrived meanwhile. It may return earlier: when the clock
    // was set (by hand, by time synchronisation, on resume from suspend),
    // or, where the system cannot report that, after a short while. The
    // caller reads the clock again and decides whether to sleep on.
    virtual void sleepUntil(const QDateTime &due) = 0;

    // Ends a sleep in progress at once, as a setting of the clock would; the
    // caller then reads the clock and its target again. For a clock that
    // never sleeps for real, nothing to do.
    virtual void wake() {}
};

} // namespace core
