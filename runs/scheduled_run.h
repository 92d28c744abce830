// SPDX-License-Identifier: MIT
#pragma once

#include "message_display.h"
#include "order.h"
#include "run_rules.h"

#include <QDateTime>

#include <functional>

namespace core {
class Clock;
}

namespace runs {

// How a run from a file or from the command line ended.
struct RunReport
{
    // Set when the run showed nothing.
    std::optional<StandDown> stoodDown;
    // The run was ended from outside (message --cancel) while it waited or
    // showed its box.
    bool cancelled = false;
    // How the box closed, when it showed.
    core::Answer answer;
    // The box's moment, and when it showed (invalid when it did not).
    QDateTime due;
    QDateTime shown;
    // Why a run under Once could not record that it showed.
    QString onceError;
};

// The order under its rules, on the one road (core::showWhenDue): stands
// down at the start or at the moment as the rules say, else waits for its
// moment, shows the box, with the "Due at" line when it is late
// (shownAt), and records it for Once in `once`; of two runs of one Once
// message at one moment, the one that records it first shows it, and a
// record that cannot be made is said on standard error. Once `cancelled`
// says so, the wait ends and nothing more shows; whoever cancels wakes the
// clock and closes the box.
RunReport showUnderRules(core::Clock &clock, core::MessageDisplay &display, const Order &order,
                         const OnceRecords &once, const std::function<bool()> &cancelled = {});

// When a run whose target is `target` and that starts at `start` is due: at
// the start when there is no target or it has passed.
QDateTime dueAt(const std::function<QDateTime()> &target, const QDateTime &start);

// Ends a wait in progress and closes the box on screen, for a cancelled run.
void interruptRun(core::Clock &clock);

} // namespace runs
