// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Gives a window the dialog border: fixed at its present size, a title bar
// with a close box and no minimise, maximise or help box.
void setDialogBorder(QWidget *window);

// Places a window in the middle of the primary screen's work area. Called
// before the first show, it also keeps a dialog from being centred over its
// parent instead.
void centreOnScreen(QWidget *window);
