// SPDX-License-Identifier: MIT
#pragma once

namespace widgets {

// Makes "MS Sans Serif" at 11 pixels the font of every window. Where that
// font is missing it is drawn in Liberation Sans, whose letters are about as
// wide, so no caption laid out for it is clipped. Check boxes and radio
// buttons get the compact marks the windows were laid out for, in colours
// that stand out on a dark palette too.
void installAppFont();

} // namespace widgets
