// SPDX-License-Identifier: MIT
#include "caret_codec.h"

namespace core {

// Converts between carets and line breaks on a copy, since QString::replace changes the string it
// is called on.
QString toLineBreaks(const QString &text, QStringView lineBreak)
{
    QString result = text;
    return result.replace(QLatin1Char('^'), lineBreak.toString());
}

QString fromLineBreaks(const QString &text)
{
    QString result = text;
    return result.replace(kCrLf.toString(), QStringLiteral("^"));
}

} // namespace core
