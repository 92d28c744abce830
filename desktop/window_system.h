// SPDX-License-Identifier: MIT
#pragma once

namespace desktop {

// Whether the program may place, raise and activate its own windows. X11
// (XWayland included) and Windows let it; a Wayland compositor keeps those
// decisions to itself, ignores the position and warns about each request to
// activate. Needs the application object.
bool programPlacesWindows();

// Whether a minimised window comes back when the program restores its
// state. A Wayland compositor offers a client no way to take a minimise
// back, and may offer the user none either (Weston): there the window has
// to be mapped anew.
bool restoringUnminimises();

} // namespace desktop
