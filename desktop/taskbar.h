// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace desktop {

// Keeps a top-level window off the taskbar (on X11 the EWMH state
// _NET_WM_STATE_SKIP_TASKBAR), or puts it back. Works before the window is
// mapped and, through a request to the window manager, after. A window that
// keepInWindowSwitcher() keeps on the taskbar stays there.
void setSkipTaskbar(QWidget *window, bool skip);

// Keeps a window off the taskbar reachable through the window manager's
// window switcher (Alt+Tab). openbox and xfwm4 leave windows that skip the
// taskbar out of it, unless they are modal; xfwm4 also wants them
// transient. The window is marked transient for the program's own window
// group, and modal for it whenever setSkipTaskbar() takes it off the
// taskbar; the program's first window holds no other window up that way,
// since a manager holds up only windows mapped before the modal one. Where
// the switcher lists only the windows on the taskbar
// (switcherListsTaskbarWindowsOnly()), the window keeps its taskbar entry
// instead, whatever asks later to take it off. Call before the window is
// first mapped or taken off the taskbar, with the event loop to follow;
// later calls change nothing.
void keepInWindowSwitcher(QWidget *window);

} // namespace desktop
