// SPDX-License-Identifier: MIT
#pragma once

#include "config_file.h"
#include "order.h"

#include <QDateTime>
#include <QString>

namespace core {
class Clock;
class MessageDisplay;
} // namespace core

namespace runs {
class Journal;
}

// "/c<file>": a saved message run without the composer's window, as a
// login script or an autostart entry starts it.
namespace command {

// Where a bare file name of "/c" is looked for.
struct LaunchFolders
{
    QString program;
    QString current;
};

// The order a file's message makes, its moment fixed at `start`: the
// composer's first choices (an error box, no button) where the file names
// no kind or no buttons, a clock time on the day of `start` (one already
// past shows the box at once), or minutes from `start`. `path` is the
// file's full path, which --list and the journal name; `key` the file
// itself, however it was reached, which the Once record takes.
runs::Order launchOrder(const config::FileMessage &message, const QString &path, const QString &key,
                        const QDateTime &start);

// Runs `parameter` ("/c" followed by the file) to its end: reads the file
// once, waits for its moment and shows its box, under its Once, Until and
// MaxLate and one run of the file at a time, and tells the journal how the
// run ended. Every error is shown in a box that comes unasked, written to
// standard error and recorded. Returns the exit status: 0 after the box,
// a stand-down or the close box; the timeout's or --cancel's; or the
// error's of exit_codes.h.
int runUnattended(const QString &parameter, const LaunchFolders &folders, core::Clock &clock,
                  core::MessageDisplay &display, runs::Journal &journal);

} // namespace command
