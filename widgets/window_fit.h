// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace widgets {

// Fits a window laid out in fixed places to the font and style it is drawn
// in (fitCaptions), now and again after every later change of its font or
// style, such as a desktop's settings applied once the window exists. A
// window that comes out wider or taller than the work area of its screen
// keeps that size inside a scroll area and is itself cut to the work area;
// a window already shown is moved back inside it.
void fitWindow(QWidget *window);

} // namespace widgets
