// SPDX-License-Identifier: MIT
#pragma once

#include "outcomes.h"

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

// A session as logind describes it.
struct LoginSession
{
    QString id;
    uint uid = 0;
    QString user;
    // "x11", "wayland", "tty", ...
    QString type;
    bool active = false;
    // The X display, for an X11 session.
    QString display;
    // The session's first process, whose environment holds its display.
    uint leader = 0;

    friend bool operator==(const LoginSession &, const LoginSession &) = default;
};

// Whether a box can show in the session: active, on X11 or Wayland.
bool isGraphical(const LoginSession &session);

// A process's environment as /proc/<pid>/environ holds it.
QMap<QString, QString> environmentFromBytes(const QByteArray &bytes);

// The display the session's box goes to: for X11 the session's, else its
// leader's DISPLAY; for Wayland the leader's WAYLAND_DISPLAY. Empty when
// there is none.
QString sessionDisplay(const LoginSession &session, const QMap<QString, QString> &leader);

// The environment the box runs with in the session: its display (DISPLAY
// and XAUTHORITY, or WAYLAND_DISPLAY and XDG_RUNTIME_DIR) and session bus
// from the leader's environment, the user's own HOME, USER and LOGNAME, and
// PATH and the locale. Empty when the leader's environment names no
// display to use.
QStringList sessionEnvironment(const LoginSession &session, const QString &home,
                               const QMap<QString, QString> &leader);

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
