// SPDX-License-Identifier: MIT
#pragma once

#include "scheduled_run.h"

namespace runs {

class PrivateFolder;

// showUnderRules for a run of the program itself: listed by `message
// --list` (registered in `waiting`, as `what`: the file's path or the
// text's first line) while it waits or shows, and ended by SIGTERM
// (`message --cancel`) as a cancelled run.
RunReport showListed(Clock &clock, MessageDisplay &display, const Message &message,
                     const std::function<QDateTime()> &target, const RunRules &rules,
                     const OnceRecord &once, const PrivateFolder &waiting, const QString &what);

} // namespace runs
