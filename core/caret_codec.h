// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A "^" stands for a line break in one-line texts (the .cfg file, the classic
// edition's message field). There is no escape: a caret meant as a character
// comes back as a line break.
namespace core {

inline constexpr QStringView kCrLf = u"\r\n";
// The classic edition writes its breaks as LF then CR.
inline constexpr QStringView kLfCr = u"\n\r";

// Every "^" replaced by lineBreak; everything else copied unchanged.
QString toLineBreaks(const QString &text, QStringView lineBreak = kCrLf);

// Every CR LF pair replaced by "^", scanning left to right so that pairs
// never overlap; a lone CR or LF stays as it is.
QString fromLineBreaks(const QString &text);

} // namespace core
