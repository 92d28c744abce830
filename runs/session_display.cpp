// SPDX-License-Identifier: MIT
#include "session_display.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace runs {

namespace {

// Turns what is known of a login session into the display and the NAME=value list its box runs
// with. environmentFromBytes makes the maps that SessionPlaces carries; safeValue and firstValue
// read them, treating a value that fails isSafeValue as missing so that the next source gets its
// turn. sessionDisplay picks the display by session type, and sessionEnvironment builds the rest
// around it, giving an empty list when the box would have nowhere to go. Nothing here reads a file
// or keeps state between calls, apart from the compiled patterns.
bool hasControlCharacter(const QString &value)
{
    return std::any_of(value.begin(), value.end(), [](QChar c) {
        // Format characters are refused as well because they are invisible yet can change how a
        // line reads, as the right-to-left override U+202E does.
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
}

// `name`'s value in `environment`, when it is safe.
QString safeValue(const QMap<QString, QString> &environment, const QString &name)
{
    const QString value = environment.value(name);
    return isSafeValue(name, value) ? value : QString();
}

// The first safe value of `name` in the manager's environment, then the
// leader's.
QString firstValue(const SessionPlaces &places, const QString &name)
{
    const QString managers = safeValue(places.manager, name);
    return managers.isEmpty() ? safeValue(places.leader, name) : managers;
}

} // namespace

bool isGraphical(const LoginSession &session)
{
    return session.active && (session.type == u"x11"_s || session.type == u"wayland"_s);
}

QMap<QString, QString> environmentFromBytes(const QByteArray &bytes)
{
    QMap<QString, QString> variables;
    for (const QByteArray &entry : bytes.split('\0')) {
        const qsizetype equals = entry.indexOf('=');
        // Drops entries without a name or without an equals sign, and the empty piece after the
        // last NUL. Only the first equals sign splits: A=b=c gives A the value b=c. Of two entries
        // with one name, the later stays.
        if (equals > 0)
            variables.insert(QString::fromLocal8Bit(entry.left(equals)),
                             QString::fromLocal8Bit(entry.mid(equals + 1)));
    }
    return variables;
}

bool isSafeValue(const QString &name, const QString &value)
{
    // host:display.screen, the host a name or an address.
    static const QRegularExpression xDisplay(u"^[A-Za-z0-9._-]*:[0-9]+(\\.[0-9]+)?$"_s);
    // A socket's name in the runtime folder, or its full path.
    static const QRegularExpression waylandDisplay(u"^([A-Za-z0-9._-]+|/[^\\n]+)$"_s);
    // This must come before the patterns: their $ also matches before a final newline, so ":0\n"
    // would pass as a display.
    if (hasControlCharacter(value))
        return false;
    // ":0" and "localhost:10.0" match; "0" does not, for want of a colon.
    if (name == u"DISPLAY"_s)
        return xDisplay.match(value).hasMatch();
    if (name == u"WAYLAND_DISPLAY"_s)
        return waylandDisplay.match(value).hasMatch();
    return true;
}

QString sessionDisplay(const LoginSession &session, const SessionPlaces &places)
{
    if (session.type == u"wayland"_s) {
        const QString named = safeValue(places.manager, u"WAYLAND_DISPLAY"_s);
        if (!named.isEmpty())
            return named;
        if (places.waylandSocket)
            return u"wayland-0"_s;
        return safeValue(places.leader, u"WAYLAND_DISPLAY"_s);
    }
    if (!session.display.isEmpty() && isSafeValue(u"DISPLAY"_s, session.display))
        return session.display;
    return firstValue(places, u"DISPLAY"_s);
}

QStringList sessionEnvironment(const LoginSession &session, const QString &home,
                               const SessionPlaces &places)
{
    const QString display = sessionDisplay(session, places);
    // An empty list tells the caller that there is no display; a usable one holds at least HOME,
    // USER and LOGNAME.
    if (display.isEmpty())
        return {};
    QStringList environment{u"HOME="_s + home, u"USER="_s + session.user,
                            u"LOGNAME="_s + session.user};
    // A variable without a value is left out, not set to an empty string.
    const auto add = [&environment](const QString &name, const QString &value) {
        if (!value.isEmpty())
            environment.append(name + u'=' + value);
    };
    const auto take = [&](const QString &name) { add(name, firstValue(places, name)); };
    // A Wayland display is a socket in the runtime folder.
    const QString runtime =
        session.runtime.isEmpty() ? firstValue(places, u"XDG_RUNTIME_DIR"_s) : session.runtime;
    if (session.type == u"wayland"_s) {
        if (runtime.isEmpty())
            return {};
        add(u"WAYLAND_DISPLAY"_s, display);
    } else {
        add(u"DISPLAY"_s, display);
        take(u"XAUTHORITY"_s);
    }
    add(u"XDG_RUNTIME_DIR"_s, runtime);
    const QString bus = firstValue(places, u"DBUS_SESSION_BUS_ADDRESS"_s);
    // The address of the bus socket found in the runtime folder serves only when neither
    // environment names a bus.
    add(u"DBUS_SESSION_BUS_ADDRESS"_s, bus.isEmpty() ? places.bus : bus);
    for (const QString &name : {u"PATH"_s, u"LANG"_s, u"LC_ALL"_s, u"XDG_STATE_HOME"_s})
        take(name);
    return environment;
}

} // namespace runs
