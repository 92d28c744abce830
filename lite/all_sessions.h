// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// `message --all-sessions ...`: the box in every active graphical session
// of the machine, found through logind, each run as the session's user
// with the session's display. For root, from a root shell or a
// configuration-management run.
namespace lite {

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

// The word of the line for one session: the word the run printed (a
// button's), else what its exit status says: "done", "closed", "timeout",
// "cancelled", "exit N".
QString sessionOutcome(int exitStatus, const QString &printed);

// The line printed for one session: user, session id, display and outcome,
// separated by tabs.
QString sessionLine(const LoginSession &session, const QString &display, const QString &outcome);

// Runs `arguments` (a direct or /c form, program name first) in every
// active graphical session and prints one line for each; returns 0 when
// every run ended with 0, else the first other status; 2 when not run as
// root, 6 when no session was found.
int runInAllSessions(const QStringList &arguments);

} // namespace lite
