// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Keeps a top-level window off the taskbar (on X11 the EWMH state
// _NET_WM_STATE_SKIP_TASKBAR), or puts it back. Works before the window is
// mapped and, through a request to the window manager, after.
void setSkipTaskbar(QWidget *window, bool skip);
