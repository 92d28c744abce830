// SPDX-License-Identifier: MIT
#pragma once

// Whether the program may place, raise and activate its own windows. X11
// (XWayland included) and Windows let it; a Wayland compositor keeps those
// decisions to itself, ignores the position and warns about each request to
// activate. Needs the application object.
bool programPlacesWindows();
