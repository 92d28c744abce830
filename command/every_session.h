// SPDX-License-Identifier: MIT
#pragma once

#include "all_sessions.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace text {
struct TimeFormat;
}

// `message --all-sessions` followed by a direct or /c form: the order each
// session's run gets, read from that command line.
namespace command {

// When the parent ends the run of `forwarded` (a direct or /c form,
// program name first) that starts at `start`: the box is due at once,
// after --in or --at, or after the /c file's delay (at once when the file
// cannot be read); its timeout is --timeout or the file's Timeout key. A
// /c name without a folder is looked for as the run looks for it: in the
// program's folder, then in `runFolder`, the run's working folder.
QDateTime runDeadline(const QStringList &forwarded, const QString &runFolder,
                      const QDateTime &start, const text::TimeFormat &format);

// The command line each session's run gets: `forwarded` with --text-file's
// value "-", since the parent reads the text once and hands it to every
// run on its standard input.
QStringList runArguments(const QStringList &forwarded);

// The bytes a run reads from its standard input as exactly `text`: a
// reader of --text-file drops one byte-order mark at the start and one
// line break at the end, so the text travels between the two.
QByteArray textForRun(const QString &text);

// The order for every session: the forwarded command line, as each run
// gets it, the text --text-file names, read once, and each run's deadline.
runs::SessionsOrder sessionsOrder(const QStringList &forwarded, const text::TimeFormat &format);

} // namespace command
