// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

namespace desktop {

// What the windows of the program promise, kept by the program itself
// where a window manager does not keep it:
// - Alt+F4 closes the window that has the keyboard, as its close box does.
//   A window manager takes the key for itself and it never arrives here;
//   without one, nothing else would close a window from the keyboard.
// - No window stays minimised. The windows have no minimise box, but
//   openbox offers to minimise every window whatever its hints say, and a
//   window without a taskbar button would then be lost, its program left
//   waiting for good. A minimised window is restored at once; on Wayland,
//   where only mapping it anew brings it back, that ends a modal window's
//   exec(): a message box waits on (MessageDialog::exec), an information
//   window is closed. A window under a modal window of the program (the
//   composer under Preview's box) comes back once that one has closed: a
//   window mapped anew would come over it.
// - An access key presses its button at once. Qt shows the press for
//   100 ms first, and a key typed meanwhile would overtake it: Alt+K and
//   then Enter would run OK before the check box is ticked.
// Filters installed later, such as a box's guard against early keys, see
// the keys first.
void installWindowRules(QCoreApplication &application);

} // namespace desktop
