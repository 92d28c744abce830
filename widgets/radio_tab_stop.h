// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace widgets {

// Tab into a group of radio buttons lands on the selected one, and the
// arrow keys move from there to the others, as on the desktops the forms
// were first drawn for. Qt instead keeps the tab stop on whichever radio
// button last had the focus, so that Tab into a group lands on its first
// button and the buttons after a block of check boxes cannot be reached.
//
// Applies to every group of auto-exclusive radio buttons in `form`, now
// and whenever the selection changes.
void keepTabStopOnSelected(QWidget *form);

} // namespace widgets
