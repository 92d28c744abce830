// SPDX-License-Identifier: MIT
#include "display_check.h"

#include <QCoreApplication>
#include <QStringList>

namespace desktop {

namespace {

// libwayland's own choice when WAYLAND_DISPLAY is not set.
constexpr char kDefaultWaylandDisplay[] = "wayland-0";

// Turns the environment values and the probes into a platform for Qt or one translated sentence
// saying why no window can appear. chooseDisplay() picks the branch and leaves the checking to
// platformProblem(), where an empty text means that nothing stands in the way. connectionProblem()
// asks no probe, as it words a failure that comes after the check has passed. Nothing here reads
// the environment itself; the caller passes it in.
QString waylandName(const DisplayEnvironment &environment)
{
    return QString::fromLocal8Bit(
        environment.waylandDisplay.isEmpty() ? kDefaultWaylandDisplay : environment.waylandDisplay);
}

QString xProblem(const DisplayEnvironment &environment)
{
    return QCoreApplication::translate("Display", "no usable display: cannot open X display %1")
        .arg(QString::fromLocal8Bit(environment.display));
}

QString waylandProblem(const DisplayEnvironment &environment, const DisplayProbes &probes)
{
    const QString name = waylandName(environment);
    QString socket = name;
    // An absolute name is the socket path itself and needs no XDG_RUNTIME_DIR. Any other is joined
    // to that folder: "wayland-0" under "/run/user/1000" gives "/run/user/1000/wayland-0".
    if (!name.startsWith(u'/')) {
        if (environment.runtimeDir.isEmpty())
            return QCoreApplication::translate(
                       "Display", "no usable display: XDG_RUNTIME_DIR is not set, which holds "
                                  "Wayland display %1")
                .arg(name);
        socket = QString::fromLocal8Bit(environment.runtimeDir) + u'/' + name;
    }
    if (!probes.compositorAnswers(socket))
        return QCoreApplication::translate(
                   "Display", "no usable display: cannot connect to Wayland display %1")
            .arg(socket);
    return {};
}

// Why the platform plugin of this name cannot show a window, or an empty text.
QString platformProblem(const QString &name, const DisplayEnvironment &environment,
                        const DisplayProbes &probes)
{
    if (!probes.pluginInstalled(name))
        return QCoreApplication::translate(
                   "Display", "no usable display: the Qt platform plugin '%1' is not installed")
            .arg(name);
    if (name == u"xcb") {
        if (environment.display.isEmpty())
            return QCoreApplication::translate("Display", "no display (DISPLAY is not set)");
        if (!probes.xServerAnswers(environment.display))
            return xProblem(environment);
        return {};
    }
    // wayland, wayland-egl and the other Wayland integrations.
    if (name.startsWith(u"wayland"))
        return waylandProblem(environment, probes);
    // offscreen, vnc, eglfs and the like bring or find a display of their own.
    return {};
}

// Qt takes QT_QPA_PLATFORM as a list, "wayland;xcb", tried in turn; each
// name may carry options after a colon, "xcb:nograb".
QStringList platformNames(const DisplayEnvironment &environment)
{
    QStringList names;
    const QStringList entries =
        QString::fromLocal8Bit(environment.platform).split(u';', Qt::SkipEmptyParts);
    // "wayland;XCB:nograb" gives "wayland" and "xcb". An entry such as ":nograb" leaves an empty
    // name in the list, which namedPlatformProblem() skips.
    for (const QString &entry : entries)
        names.append(entry.section(u':', 0, 0).toLower());
    return names;
}

// The first problem is the one reported, as it is the platform the user
// wanted most.
QString namedPlatformProblem(const DisplayEnvironment &environment, const DisplayProbes &probes)
{
    QString first;
    for (const QString &name : platformNames(environment)) {
        if (name.isEmpty())
            continue;
        const QString problem = platformProblem(name, environment, probes);
        // One usable platform is enough: with "wayland;xcb" and no compositor, an X server that
        // answers clears the whole list, and the Wayland problem held in `first` is dropped.
        if (problem.isEmpty())
            return {};
        if (first.isEmpty())
            first = problem;
    }
    // Still empty only when no name was checked, as for ";", since each checked name either
    // returned above or left its problem.
    if (first.isEmpty())
        return QCoreApplication::translate("Display",
                                           "no usable display: QT_QPA_PLATFORM names no platform");
    return first;
}

} // namespace

QString connectionProblem(const DisplayEnvironment &environment)
{
    // The environment must be read after prepareDisplay() has put its choice in QT_QPA_PLATFORM;
    // with the earlier, empty value this would blame X11 even where Wayland was chosen.
    const QString name = platformNames(environment).value(0, QStringLiteral("xcb"));
    if (name == u"xcb")
        return xProblem(environment);
    if (name.startsWith(u"wayland"))
        return QCoreApplication::translate(
                   "Display", "no usable display: cannot connect to Wayland display %1")
            .arg(waylandName(environment));
    return QCoreApplication::translate(
               "Display", "no usable display: the Qt platform plugin '%1' cannot show a window")
        .arg(name);
}

DisplayChoice chooseDisplay(const DisplayEnvironment &environment, const DisplayProbes &probes)
{
    // The platform stays empty even on success, so prepareDisplay() leaves the user's list as it
    // is and restoreEnvironment() does not unset it.
    if (!environment.platform.isEmpty())
        return {{}, namedPlatformProblem(environment, probes)};
    // DISPLAY decides alone once set: if its server does not answer, that is the problem returned,
    // and WAYLAND_DISPLAY is not tried.
    if (!environment.display.isEmpty())
        return {"xcb", platformProblem(QStringLiteral("xcb"), environment, probes)};
    if (!environment.waylandDisplay.isEmpty())
        return {"wayland", platformProblem(QStringLiteral("wayland"), environment, probes)};
    return {{},
            QCoreApplication::translate("Display",
                                        "no display (DISPLAY and WAYLAND_DISPLAY are not set)")};
}

} // namespace desktop
