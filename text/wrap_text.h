// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// Text laid out for a terminal of fixed width, in any of the program's
// languages: Japanese has no blanks between its words and takes two
// columns a character.
namespace text {

// The columns a text takes on a terminal: two for each wide character of
// the East Asian scripts, one for every other.
qsizetype columns(QStringView text);

// The text in lines of at most `width` columns, broken at blanks, and
// between wide characters except before the marks that close a phrase
// ("、", "。", ")"); a word longer than a line stands on its own line.
QStringList wrapLines(QStringView text, qsizetype width);

} // namespace text
