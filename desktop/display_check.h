// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace desktop {

// The variables that say where windows go, as the user left them.
struct DisplayEnvironment
{
    QByteArray platform;       // QT_QPA_PLATFORM
    QByteArray display;        // DISPLAY
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray runtimeDir;     // XDG_RUNTIME_DIR
};

// What the choice asks of the system; tests answer in its place.
struct DisplayProbes
{
    // Whether Qt finds a platform plugin of this name.
    std::function<bool(const QString &name)> pluginInstalled;
    // Whether the X server of a DISPLAY value takes a connection.
    std::function<bool(const QByteArray &display)> xServerAnswers;
    // Whether a Wayland compositor listens on the socket at this path.
    std::function<bool(const QString &socket)> compositorAnswers;
};

struct DisplayChoice
{
    // The platform plugin Qt is to use; empty when the user named one in
    // QT_QPA_PLATFORM.
    QByteArray platform;
    // Why no window can be shown; empty when one can.
    QString problem;
};

// Chooses the window system before the application object exists, which
// would abort the process on finding none: X11 when DISPLAY is set (XWayland
// on a Wayland desktop, where raising and placing windows still work), else
// Wayland when WAYLAND_DISPLAY is. A platform named in QT_QPA_PLATFORM is
// kept, checked the same way.
DisplayChoice chooseDisplay(const DisplayEnvironment &environment, const DisplayProbes &probes);

// Why no window can be shown when the platform Qt is to use (the first name
// in QT_QPA_PLATFORM, X11 when none) passed the check but Qt then failed to
// connect to its display.
QString connectionProblem(const DisplayEnvironment &environment);

} // namespace desktop
