// SPDX-License-Identifier: MIT
#include "profile_text.h"

#include "legacy_text.h"

#include <QList>

namespace profile {

namespace {

constexpr char kLineEnd[] = "\r\n";

// One line of the file: [begin, end) without its line break, which runs up to next.
struct Line
{
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

QList<Line> splitLines(QByteArrayView content)
{
    QList<Line> lines;
    qsizetype begin = 0;
    while (begin < content.size()) {
        const qsizetype lf = content.indexOf('\n', begin);
        const qsizetype next = lf < 0 ? content.size() : lf + 1;
        qsizetype end = lf < 0 ? content.size() : lf;
        if (end > begin && content[end - 1] == '\r')
            --end;
        lines.append(Line{begin, end, next});
        begin = next;
    }
    return lines;
}

QString lineText(QByteArrayView content, const Line &line)
{
    return legacy::decode(content.sliced(line.begin, line.end - line.begin));
}

// The section name of a "[name]" line, or nothing for any other line.
std::optional<QString> sectionName(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isKeyLine(const QString &text, QStringView key)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    return equals >= 0 && !sectionName(text) &&
           sameName(QStringView(text).first(equals).trimmed(), key);
}

// Where a section stands: its header line, the first line after it that
// belongs to the next section (or the line count), and the key's line.
struct Place
{
    qsizetype header = -1;
    qsizetype end = -1;
    qsizetype keyLine = -1;
};

Place locate(QByteArrayView content, const QList<Line> &lines, QStringView section, QStringView key)
{
    Place place;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = lineText(content, lines[i]);
        const std::optional<QString> name = sectionName(text);
        if (place.header < 0) {
            if (name && sameName(*name, section))
                place.header = i;
            continue;
        }
        if (name) {
            place.end = i;
            return place;
        }
        if (place.keyLine < 0 && isKeyLine(text, key))
            place.keyLine = i;
    }
    place.end = lines.size();
    return place;
}

QString unquoted(QString value)
{
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')))
        return value.sliced(1, value.size() - 2);
    return value;
}

// The first kMaxValueLength characters; a character outside the Basic
// Multilingual Plane counts as one and is never split.
QString cut(const QString &value)
{
    qsizetype units = 0;
    for (qsizetype count = 0; units < value.size() && count < kMaxValueLength; ++count)
        units += value[units].isHighSurrogate() && units + 1 < value.size() &&
                         value[units + 1].isLowSurrogate()
                     ? 2
                     : 1;
    return value.first(units);
}

// A line break inside a value would end its line and make the rest a line
// of its own, which could even pass for another key; blanks take their place.
QByteArray valueBytes(QStringView value)
{
    QString flat = value.toString();
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return legacy::encode(flat);
}

// Ends the last line of the content unless it is ended already; a lone CR
// at the very end gets the LF it lacks.
void endLastLine(QByteArray &content)
{
    if (content.endsWith('\r'))
        content += '\n';
    else if (!content.isEmpty() && !content.endsWith('\n'))
        content += kLineEnd;
}

} // namespace

std::optional<QString> findValue(QByteArrayView content, QStringView section, QStringView key)
{
    const QList<Line> lines = splitLines(content);
    const Place place = locate(content, lines, section, key);
    if (place.keyLine < 0)
        return std::nullopt;
    const QString text = lineText(content, lines[place.keyLine]);
    return cut(unquoted(text.sliced(text.indexOf(QLatin1Char('=')) + 1).trimmed()));
}

QByteArray withValue(QByteArrayView content, QStringView section, QStringView key,
                     QStringView value)
{
    const QList<Line> lines = splitLines(content);
    const Place place = locate(content, lines, section, key);
    QByteArray result;
    result.reserve(content.size() + key.size() + value.size() * 3 + 16);

    if (place.keyLine >= 0) {
        // The key keeps its spelling; only what follows its "=" is replaced.
        // The whole line is written anew in one encoding, so that it cannot
        // end up half Windows-1252 and half UTF-8.
        const Line &line = lines[place.keyLine];
        const QString text = lineText(content, line);
        result += content.first(line.begin);
        result += legacy::encode(QStringView(text).first(text.indexOf(QLatin1Char('=')) + 1));
        result += valueBytes(value);
        result += kLineEnd;
        result += content.sliced(line.next);
        return result;
    }

    const QByteArray newLine = legacy::encode(key) + '=' + valueBytes(value) + kLineEnd;
    if (place.header >= 0) {
        // After the section's last line that is not blank, so that blank lines
        // before the next section stay where they are.
        qsizetype last = place.end - 1;
        while (last > place.header && lineText(content, lines[last]).trimmed().isEmpty())
            --last;
        const qsizetype at = lines[last].next;
        result += content.first(at);
        endLastLine(result);
        result += newLine;
        result += content.sliced(at);
        return result;
    }

    result += content;
    endLastLine(result);
    if (!content.isEmpty() && !lineText(content, lines.back()).trimmed().isEmpty())
        result += kLineEnd;
    result += '[' + legacy::encode(section) + ']' + kLineEnd;
    result += newLine;
    return result;
}

} // namespace profile
