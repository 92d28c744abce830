// SPDX-License-Identifier: MIT
#pragma once

#include "message_display.h"
#include "order.h"
#include "scheduled_run.h"

#include <optional>

namespace core {
class Clock;
}

namespace runs {
class Journal;
}

// A message given on the command line, on its way to the runs.
namespace command {

struct DirectMessage;
struct StartRequest;

// Reads --text-file's text into the request's message; a file that cannot
// be read refuses the request. Nothing to do for other requests.
void loadTextFile(StartRequest &request);

// The order a message given on the command line makes, its moment fixed
// at `start`.
runs::Order order(const DirectMessage &direct, const QDateTime &start);

// The OK path for a message given on the command line: waits for its
// moment, the box built shortly before it, then shows the box and says how
// it was closed; or stands down as --once, --until and --max-late say.
runs::RunReport showMessage(core::Clock &clock, core::MessageDisplay &display,
                            const DirectMessage &direct);

// Whether the command line asks for a box, as /c<file> or the direct form
// does, also when it is refused for a bad value: such a run leaves a
// journal entry however it ends.
bool asksForBox(const StartRequest &request, const QStringList &arguments);
// The file a /c<file> command line names, as written; empty for others.
QString launchFile(const QStringList &arguments);

// Tells the journal how a direct run ended.
void recordRun(runs::Journal &journal, const DirectMessage &direct, const runs::RunReport &report);

} // namespace command
