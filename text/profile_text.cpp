// SPDX-License-Identifier: MIT
#include "profile_text.h"

#include "legacy_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace text {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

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

// The name before the "=" of a key line; nothing for a line without one.
std::optional<QStringView> keyName(const QString &text)
{
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0)
        return std::nullopt;
    return QStringView(text).first(equals).trimmed();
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
QString flattened(QStringView value)
{
    QString flat = value.toString();
    return flat.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The text of a key line's value: after the first "=", trimmed, unquoted, cut.
QString valueOf(const QString &line)
{
    return cut(unquoted(line.sliced(line.indexOf(QLatin1Char('=')) + 1).trimmed()));
}

} // namespace

Content::Content(QByteArray bytes) : m_bytes(std::move(bytes))
{
    if (m_bytes.startsWith("\xff\xfe"))
        m_encoding = Encoding::Utf16LE;
    else if (m_bytes.startsWith("\xfe\xff"))
        m_encoding = Encoding::Utf16BE;
    m_textBegin = m_encoding == Encoding::EightBit ? 0 : 2;
    m_textEnd = m_textBegin + (m_bytes.size() - m_textBegin) / unitWidth() * unitWidth();

    for (std::optional<Line> line = nextLine(m_textBegin, m_textEnd); line;
         line = nextLine(line->next, m_textEnd)) {
        m_lastLine = line;
        std::optional<Section> section = sectionAt(*line);
        if (!section)
            continue;
        if (!m_sections.isEmpty())
            m_sections.back().bodyEnd = line->begin;
        m_sections.append(*section);
    }
}

char16_t Content::unitAt(QByteArrayView bytes, qsizetype at) const
{
    const auto byte = [&bytes](qsizetype i) { return char16_t(static_cast<uchar>(bytes[i])); };
    switch (m_encoding) {
    case Encoding::Utf16LE:
        return char16_t(byte(at) | byte(at + 1) << 8);
    case Encoding::Utf16BE:
        return char16_t(byte(at) << 8 | byte(at + 1));
    case Encoding::EightBit:
        break;
    }
    return byte(at);
}

std::optional<Content::Line> Content::nextLine(qsizetype from, qsizetype limit) const
{
    if (from >= limit)
        return std::nullopt;
    const qsizetype width = unitWidth();
    qsizetype lineFeed = -1;
    if (m_encoding == Encoding::EightBit) {
        lineFeed = QByteArrayView(m_bytes).first(limit).indexOf('\n', from);
    } else {
        for (qsizetype at = from; at < limit && lineFeed < 0; at += width) {
            if (unitAt(m_bytes, at) == u'\n')
                lineFeed = at;
        }
    }
    Line line{from, lineFeed < 0 ? limit : lineFeed, lineFeed < 0 ? limit : lineFeed + width};
    if (line.end > from && unitAt(m_bytes, line.end - width) == u'\r')
        line.end -= width;
    return line;
}

std::optional<QLatin1StringView> Content::asciiText(const Line &line) const
{
    const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(line.begin, line.end - line.begin);
    if (m_encoding != Encoding::EightBit || !text::isAscii(bytes))
        return std::nullopt;
    return QLatin1StringView(bytes);
}

// Most lines are plain ASCII, and are looked at without being decoded; so
// is the name of a section whose header is.
std::optional<Content::Section> Content::sectionAt(const Line &line) const
{
    const std::optional<QLatin1StringView> ascii = asciiText(line);
    if (!ascii)
        return sectionName(lineText(line)) ? std::optional(Section{line, m_textEnd}) : std::nullopt;
    const QLatin1StringView trimmed = ascii->trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    const QLatin1StringView name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
    const qsizetype nameBegin = name.data() - m_bytes.constData();
    return Section{line, m_textEnd, nameBegin, nameBegin + name.size()};
}

bool Content::isNamed(const Section &place, QStringView name) const
{
    if (place.nameBegin < 0)
        return sameName(*sectionName(lineText(place.header)), name);
    const qsizetype length = place.nameEnd - place.nameBegin;
    return length == name.size() && QLatin1StringView(m_bytes.constData() + place.nameBegin, length)
                                            .compare(name, Qt::CaseInsensitive) == 0;
}

QString Content::lineText(const Line &line) const
{
    const QByteArrayView bytes = QByteArrayView(m_bytes).sliced(line.begin, line.end - line.begin);
    switch (m_encoding) {
    case Encoding::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless)(bytes);
    case Encoding::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless)(bytes);
    case Encoding::EightBit:
        break;
    }
    return text::decode(bytes);
}

QByteArray Content::encoded(QStringView text) const
{
    switch (m_encoding) {
    case Encoding::Utf16LE:
        return QStringEncoder(QStringEncoder::Utf16LE)(text);
    case Encoding::Utf16BE:
        return QStringEncoder(QStringEncoder::Utf16BE)(text);
    case Encoding::EightBit:
        break;
    }
    return text::encode(text);
}

// Ends the last line of the bytes unless it is ended already; a lone CR at
// the very end gets the LF it lacks.
void Content::endLastLine(QByteArray &bytes) const
{
    if (bytes.size() - unitWidth() < m_textBegin)
        return;
    const char16_t last = unitAt(bytes, bytes.size() - unitWidth());
    if (last == u'\r')
        bytes += encoded(u"\n");
    else if (last != u'\n')
        bytes += encoded(kLineEnd);
}

const Content::Section *Content::findSection(QStringView name) const
{
    const auto found = std::find_if(m_sections.cbegin(), m_sections.cend(),
                                    [&](const Section &place) { return isNamed(place, name); });
    return found == m_sections.cend() ? nullptr : &*found;
}

std::optional<QString> Content::value(QStringView section, QStringView key) const
{
    const Section *place = findSection(section);
    if (!place)
        return std::nullopt;
    for (std::optional<Line> line = nextLine(place->header.next, place->bodyEnd); line;
         line = nextLine(line->next, place->bodyEnd)) {
        const QString text = lineText(*line);
        const std::optional<QStringView> name = keyName(text);
        if (name && sameName(*name, key))
            return valueOf(text);
    }
    return std::nullopt;
}

QList<QList<Entry>> Content::sections(QStringView name) const
{
    QList<QList<Entry>> found;
    for (const Section &place : m_sections) {
        if (!isNamed(place, name))
            continue;
        QList<Entry> &entries = found.emplace_back();
        for (std::optional<Line> line = nextLine(place.header.next, place.bodyEnd); line;
             line = nextLine(line->next, place.bodyEnd)) {
            const QString text = lineText(*line);
            if (const std::optional<QStringView> key = keyName(text))
                entries.append({key->toString(), valueOf(text)});
        }
    }
    return found;
}

QByteArray Content::withValues(QStringView section, const QList<Entry> &entries) const
{
    QByteArray result;
    result.reserve(m_bytes.size() + 64 + entries.size() * 32);
    QList<bool> replaced(entries.size(), false);
    // Where the bytes after the keys added go on.
    qsizetype rest = m_textEnd;
    const Section *place = findSection(section);
    if (!place) {
        result += m_bytes.first(m_textEnd);
        endLastLine(result);
        if (m_lastLine && !lineText(*m_lastLine).trimmed().isEmpty())
            result += encoded(kLineEnd);
        result += encoded(u'[' + section.toString() + u']' + kLineEnd);
    } else {
        // New keys go after the section's last line that is not blank, so
        // that blank lines before the next section stay where they are.
        qsizetype copied = 0;
        qsizetype at = place->header.next;
        for (std::optional<Line> line = nextLine(place->header.next, place->bodyEnd); line;
             line = nextLine(line->next, place->bodyEnd)) {
            const QString text = lineText(*line);
            if (!text.trimmed().isEmpty())
                at = line->next;
            const std::optional<QStringView> name = keyName(text);
            for (qsizetype i = 0; name && i < entries.size(); ++i) {
                if (replaced[i] || !sameName(*name, entries[i].key))
                    continue;
                // The key keeps its spelling; only what follows its "=" is
                // replaced. The whole line is written anew in one encoding,
                // so that it cannot end up half Windows-1252 and half UTF-8.
                result += QByteArrayView(m_bytes).sliced(copied, line->begin - copied);
                result += encoded(text.first(text.indexOf(QLatin1Char('=')) + 1) +
                                  flattened(entries[i].value) + kLineEnd);
                copied = line->next;
                replaced[i] = true;
                break;
            }
        }
        result += QByteArrayView(m_bytes).sliced(copied, at - copied);
        if (!replaced.contains(false)) {
            result += QByteArrayView(m_bytes).sliced(at);
            return result;
        }
        endLastLine(result);
        rest = at;
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!replaced[i])
            result += encoded(entries[i].key + u'=' + flattened(entries[i].value) + kLineEnd);
    }
    result += QByteArrayView(m_bytes).sliced(rest);
    return result;
}

} // namespace text
