// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>

namespace desktop {

// Whether the window switcher (Alt+Tab) of the window manager that calls
// itself `windowManagerName` (its EWMH _NET_WM_NAME) lists only windows that
// have a taskbar entry, whatever other marks a window carries. So do the
// GNOME family's: Mutter (GNOME Shell on X11, Cinnamon's Muffin), Metacity
// (GNOME Flashback) and Marco (MATE), which calls itself "Metacity (Marco)".
// openbox, xfwm4, IceWM and KWin also list a window kept off the taskbar,
// the first two when it is marked as keepInWindowSwitcher() marks it.
bool switcherListsTaskbarWindowsOnly(QStringView windowManagerName);

} // namespace desktop
