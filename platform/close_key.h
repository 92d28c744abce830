// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Alt+F4 closes the window that has the keyboard, as its close box does.
// A window manager takes the key for itself and it never arrives here;
// without one, nothing else would close a window from the keyboard.
// Filters installed later, such as a box's guard against early keys, see
// the key first.
void installCloseKey(QCoreApplication &application);
