// SPDX-License-Identifier: MIT
#pragma once

#include "session_display.h"
#include "user_process.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <chrono>

class QDateTime;

namespace text {
struct TimeFormat;
}

// `message --all-sessions ...`: the box in every active graphical session
// of the machine, found through logind, each run as the session's user
// with the session's display. For root, from a root shell or a
// configuration-management run.
namespace lite {

enum class Output;

// The word of the line for one session: the word the run printed (a
// button's), else what its exit status says: "done", "closed", "timeout",
// "cancelled", "exit N".
QString sessionOutcome(int exitStatus, const QString &printed);

// A session's run may take until its box is due, plus the box's timeout
// (kDefaultBoxTime without one), plus kDeadlineGrace for the program to
// start and end; a run still going then is ended. A user who stops their
// box, or makes it wait on a file that never opens, holds up the whole
// run only this long.
inline constexpr std::chrono::seconds kDefaultBoxTime = std::chrono::hours(1);
inline constexpr std::chrono::seconds kDeadlineGrace{10};
// A run ended at its deadline gets SIGTERM (and SIGCONT, should it be
// stopped), and SIGKILL this long after when it still lives.
inline constexpr std::chrono::seconds kKillGrace{2};

// The parent's exit status for a run it ended at its deadline, as
// timeout(1) gives; for one a signal killed, 128 plus the signal's number,
// as a shell gives; for one that could not start, kCannotStart.
inline constexpr int kEndedAtDeadline = 124;
inline constexpr int kKilledBySignal = 128;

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

// How one session's run ended, as the parent saw it.
struct RunEnd
{
    enum class Way {
        // `code` is its exit status, `printed` its standard output.
        Exited,
        // A signal ended it; `code` is the signal's number.
        Killed,
        // It was still going at its deadline, and the parent ended it.
        Deadline,
        // It never ran: the session names no display; the user has no
        // home folder; the program could not start, `printed` says why.
        NoDisplay,
        NoHome,
        CannotStart,
    };

    Way way = Way::Exited;
    int code = 0;
    QString printed;
};

// The outcome on a session's line and the status it gives the parent:
// as sessionOutcome and the exit status for a run that exited (but 127,
// a run that could not become the session's user, "cannot start: ...");
// "killed SIGKILL" and 128 + 9 for one a signal killed; "killed
// (deadline)" and kEndedAtDeadline; "no display" and 6; "no home folder"
// and "cannot start: REASON", and kCannotStart.
struct SessionReport
{
    QString outcome;
    int status = 0;
};
SessionReport sessionReport(const RunEnd &end);

// The line printed for one session: user, session id, display and outcome,
// separated by tabs; and the same with the run's status as a JSON object.
QString sessionLine(const LoginSession &session, const QString &display, const QString &outcome);
QJsonObject sessionJson(const LoginSession &session, const QString &display,
                        const SessionReport &report);

// Runs `arguments` (a direct or /c form, program name first) in every
// active graphical session and prints one line for each as its run ends;
// returns 0 when every line's status is 0, else the first other one; 2
// when not run as root or --text-file's text cannot be read, 6 when no
// session was found.
// With Output::Json, one JSON object per line: user, uid, session,
// display, outcome and status.
int runInAllSessions(const QStringList &arguments, Output output);

} // namespace lite
