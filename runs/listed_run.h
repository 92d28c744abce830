// SPDX-License-Identifier: MIT
#pragma once

#include "scheduled_run.h"

namespace runs {

class PrivateFolder;

// showUnderRules for a run of the program itself: listed by `message
// --list` (registered in `waiting`, as the order's `what`) while it waits
// or shows, and ended by SIGTERM (`message --cancel`) as a cancelled run.
RunReport showListed(core::Clock &clock, core::MessageDisplay &display, const Order &order,
                     const OnceRecords &once, const PrivateFolder &waiting);

} // namespace runs
