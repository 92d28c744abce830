// SPDX-License-Identifier: MIT
#pragma once

class QAbstractButton;
class QWidget;

namespace widgets {

// Makes Escape press `button` whenever the key reaches `window` unused, as
// a dialog's cancel button does: the button's own click decides the result.
// A control that uses Escape itself (an editor, an open list) keeps it.
void setCancelButton(QWidget *window, QAbstractButton *button);

} // namespace widgets
