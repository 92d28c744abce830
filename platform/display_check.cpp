// SPDX-License-Identifier: MIT
#include "display_check.h"

#if defined(TARVOLET_HAVE_XCB)
#include <QByteArray>
#include <xcb/xcb.h>
#endif

namespace platform {

// Tests the X display by connecting and disconnecting at once, and returns the reason as text when
// that fails; a build without XCB reports no problem.
QString displayProblem()
{
#if defined(TARVOLET_HAVE_XCB)
    // Another platform plugin chosen on purpose (offscreen, wayland) checks
    // its own display.
    const QByteArray plugin = qgetenv("QT_QPA_PLATFORM");
    // An unset variable counts as xcb here.
    if (!plugin.isEmpty() && !plugin.startsWith("xcb"))
        return {};
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no display to show the message on (DISPLAY is not set)");
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(connection);
    // xcb_connect returns an object even when it fails, so it is released either way.
    xcb_disconnect(connection);
    if (failed)
        return QStringLiteral("cannot open display %1").arg(QString::fromLocal8Bit(display));
#endif
    return {};
}

} // namespace platform
