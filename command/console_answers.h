// SPDX-License-Identifier: MIT
#pragma once

#include "message_display.h"

#include <optional>

namespace runs {
struct RunReport;
}

// What the lite program says on the console: the answers that need no
// window, and how a run given on the command line ended.
namespace command {

struct StartRequest;

// Answers a request that needs no window on the console: the usage, the
// version, why the command line is refused, --list and --cancel. Returns
// the exit status, or none when the request needs more (a display, or the
// check's files).
std::optional<int> answerOnConsole(const StartRequest &request);

// Tells the script how the box was closed: the button's word on standard
// output and status 0, or nothing and status 1; with `question`, a button
// that says no gives status 1 as well; its timeout, status 9 and nothing.
int reportAnswer(const core::Answer &answer, bool question);
// The same for a whole run: one that stood down prints nothing, status 0;
// one that was cancelled nothing, status 10.
int reportRun(const runs::RunReport &report, bool question);

} // namespace command
