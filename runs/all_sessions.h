// SPDX-License-Identifier: MIT
#pragma once

#include "outcomes.h"
#include "session_display.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class QDateTime;

// `message --all-sessions ...`: the box in every active graphical session
// of the machine, found through logind, each run as the session's user
// with the session's display. For root, from a root shell or a
// configuration-management run.
namespace runs {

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

// The line printed for one session: user, session id, display and outcome,
// separated by tabs; and the same with the run's status as a JSON object.
QString sessionLine(const LoginSession &session, const QString &display, const QString &outcome);
QJsonObject sessionJson(const LoginSession &session, const QString &display,
                        const SessionReport &report);

// What the parent hands each session's run.
struct SessionsOrder
{
    // The command line each run gets, program name first: a direct or /c
    // form.
    QStringList arguments;
    // Reads the bytes each run reads on its standard input, once, after the
    // parent has found it may run the order; none, and why, when it cannot.
    // Empty: the runs read nothing.
    std::function<std::optional<QByteArray>(QString &error)> input;
    // When the parent ends the run that starts at `start` as a user whose
    // home folder is `home`.
    std::function<QDateTime(const QString &home, const QDateTime &start)> deadline;
};

// Runs the order in every active graphical session and prints one line
// for each as its run ends; returns 0 when every line's status is 0, else
// the first other one; 2 when not run as root or the input cannot be
// read, 6 when no session was found.
// With Output::Json, one JSON object per line: user, uid, session,
// display, outcome and status.
int runInAllSessions(const SessionsOrder &order, Output output);

} // namespace runs
