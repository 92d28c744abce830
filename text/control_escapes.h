// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace text {

// The text with its control characters written as C escapes, as systemctl
// and ls show a name that holds them, for a terminal line that prints what
// a file or a user gave: "\a \b \t \n \v \f \r" for those seven, "\xNN"
// for the other C0 controls, DEL and the C1 controls (U+0080 to U+009F),
// and "\\" for a backslash, so that no text can pass for an escape. An
// escape sequence or a carriage return in a title could otherwise clear
// the terminal or write over the line; every printable character, of any
// script, stays as it is.
QString escapeControls(const QString &text);

} // namespace text
