// SPDX-License-Identifier: MIT
#pragma once

class QScreen;
class QWidget;

namespace desktop {

// Gives a window the dialog border: fixed at its present size, a title bar
// with a close box and no minimise, maximise or help box.
void setDialogBorder(QWidget *window);

// The monitor a new window belongs on: that of the window it opens from
// (its parent, else the program's active window), else the one that holds
// the pointer.
QScreen *screenForNewWindow(const QWidget *window);

// Places a window in the middle of the work area of screenForNewWindow().
// Called before the first show, it also keeps a dialog from being centred
// over its parent instead.
void centreOnScreen(QWidget *window);

} // namespace desktop
