// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Which display a session's box goes to, and the environment it runs with,
// from what logind and the session's user say about it.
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
    // The session's first process: a display manager's session worker,
    // or the user's own session program.
    uint leader = 0;
    // The user's runtime folder (/run/user/UID), where a Wayland
    // compositor puts its socket and the user's service manager its bus.
    QString runtime;

    friend bool operator==(const LoginSession &, const LoginSession &) = default;
};

// Whether a box can show in the session: active, on X11 or Wayland.
bool isGraphical(const LoginSession &session);

// The places a desktop names the session's display in, besides logind's
// own Display. Desktops import their display into the user's service
// manager (GNOME, KDE and Xfce all do); a Wayland compositor listens on
// wayland-0 in the runtime folder; the leader's environment names it only
// where the session's own program leads the session, not under GDM or
// SDDM, whose session worker leads it.
struct SessionPlaces
{
    // The user's service manager's environment.
    QMap<QString, QString> manager;
    // The address of the user's session bus, when its socket is there.
    QString bus;
    // Whether the runtime folder holds the user's wayland-0 socket.
    bool waylandSocket = false;
    // The session leader's environment.
    QMap<QString, QString> leader;
};

// A process's environment as /proc/<pid>/environ holds it.
QMap<QString, QString> environmentFromBytes(const QByteArray &bytes);

// Whether `value` may stand as the variable `name` of a box's
// environment, and on root's terminal: the user writes the manager's and
// the leader's environment, so a display is only a display's name and no
// value holds a control character.
bool isSafeValue(const QString &name, const QString &value);

// The display the session's box goes to. For X11: logind's Display, the
// manager's DISPLAY, the leader's DISPLAY. For Wayland: the manager's
// WAYLAND_DISPLAY, wayland-0 when its socket is there, the leader's
// WAYLAND_DISPLAY. Empty when there is none.
QString sessionDisplay(const LoginSession &session, const SessionPlaces &places);

// The environment the box runs with in the session: its display (DISPLAY
// and XAUTHORITY, or WAYLAND_DISPLAY and the runtime folder), its session
// bus, the user's own HOME, USER and LOGNAME, and PATH and the locale,
// each from the manager's environment first, then the leader's. Empty when
// no display is found, or a Wayland session has no runtime folder.
QStringList sessionEnvironment(const LoginSession &session, const QString &home,
                               const SessionPlaces &places);

} // namespace runs
