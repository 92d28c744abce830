// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Widens the labels, check boxes and radio buttons of a window whose
// caption does not fit the place it was given in the window's font, so no
// caption is clipped; places that fit are left as they are.
void fitCaptions(QWidget *window);
