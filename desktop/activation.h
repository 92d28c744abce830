// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace desktop {

// Brings a window of the program to the front with the keyboard, as the
// user's own doing: for the window that gets the keyboard back when a window
// the user closed goes. QWidget::activateWindow() asks the window manager
// as an application, with the time of the last event the program saw;
// xfwm4 by then has handed the keyboard to another program's window, at a
// later time, and the X server drops a focus change older than that. A
// request on the user's behalf, as a pager or taskbar makes it, is carried
// out at the window manager's present time. Without a window manager, or
// off X11, it is activateWindow().
void activateForUser(QWidget &window);

} // namespace desktop
