// SPDX-License-Identifier: MIT
#include "window_system.h"

#include <QGuiApplication>

namespace desktop {

bool programPlacesWindows()
{
    // wayland, wayland-egl and the other Wayland integrations.
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

bool restoringUnminimises()
{
    return programPlacesWindows();
}

} // namespace desktop
