// SPDX-License-Identifier: MIT
#include "wrap_text.h"

namespace text {

namespace {

// The wide ranges of the Basic Multilingual Plane: Hangul Jamo, the CJK
// scripts and their punctuation, Hangul syllables, the compatibility
// ideographs and forms, and the full-width forms.
bool isWide(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF && u != 0x303F) ||
           (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
           (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
           (u >= 0xFFE0 && u <= 0xFFE6);
}

// A line may not start with a mark that closes a phrase.
bool closesPhrase(QChar c)
{
    return QStringView(u"、。，．：；）」』！？ー・),.:;!?").contains(c);
}

// Whether a line may break between the two characters.
bool mayBreak(QChar before, QChar after)
{
    if (after == u' ' || closesPhrase(after))
        return false;
    return before == u' ' || isWide(before) || isWide(after);
}

} // namespace

qsizetype columns(QStringView text)
{
    qsizetype count = 0;
    for (QChar c : text)
        count += isWide(c) ? 2 : 1;
    return count;
}

QStringList wrapLines(QStringView text, qsizetype width)
{
    QStringList lines;
    QString line;
    qsizetype start = 0;
    for (qsizetype at = 1; at <= text.size(); ++at) {
        if (at < text.size() && !mayBreak(text[at - 1], text[at]))
            continue;
        const QStringView piece = text.sliced(start, at - start);
        start = at;
        if (!line.isEmpty() && columns(QString(line + piece.toString()).trimmed()) > width) {
            lines.append(line.trimmed());
            line.clear();
        }
        line += piece;
    }
    if (!line.trimmed().isEmpty() || lines.isEmpty())
        lines.append(line.trimmed());
    return lines;
}

} // namespace text
