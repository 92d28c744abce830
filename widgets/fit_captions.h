// SPDX-License-Identifier: MIT
#pragma once

class QRect;
class QWidget;

namespace widgets {

// Makes a window's captions fit the font it is drawn in. A label, check box
// or radio button whose caption does not fit the place it was given is
// widened, and a label whose text line is taller than its place is made
// taller. Where a caption then runs into a control beside it, that control
// and every other one at or right of its left edge move right, so that
// columns stay lined up; where they no longer fit the widget that holds
// them, it widens in turn, up to the window. A caption that runs past the
// edge of the widget holding it widens that widget the same way, and a push
// button too narrow for its caption widens with the buttons of its column, a
// tab widget too narrow for its tabs with what lines up with it; a spin box
// that runs past the widget holding it widens that widget. Then a
// word-wrapped label shorter than its text at its width is made taller, and
// what lies below it moves down, the widgets holding it growing as needed.
// Places that fit are left as they are.
void fitCaptions(QWidget *window);

// The part of a widget that shows, in its parent's coordinates: for a label,
// check box or radio button the caption's text or picture (and the box or
// button before it) as the widget places it; for any other widget all of it.
QRect drawnRect(const QWidget *widget);

} // namespace widgets
