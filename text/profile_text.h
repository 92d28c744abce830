// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QList>
#include <QString>

#include <optional>

// The INI form that Windows' private-profile functions read and write, on a
// file's bytes. "[Section]" lines open sections, "key=value" lines hold the
// values, every other line is left alone. Section and key names match
// without regard to case; the first matching section and key count.
namespace text {

// A value is read back at most this many characters long, as the Windows
// functions do with their 1024-character buffer.
inline constexpr qsizetype kMaxValueLength = 1023;

// One key and the value to give it.
struct Entry
{
    QString key;
    QString value;
};

// The bytes of one profile file, looked through once: a file saved by
// Notepad as "Unicode" (UTF-16 with its byte-order mark, little or big
// endian) is read as such; every other file line by line as UTF-8 where a
// line is valid UTF-8, else as Windows-1252. The sections are found in that
// one pass, so every key is answered without going over the whole file
// again.
class Content
{
public:
    explicit Content(QByteArray bytes = {});

    // The value of the key, or nothing when the section or the key is
    // missing. The value is the text after the first "=", without blanks
    // around it and without one pair of enclosing double or single quotes,
    // cut to kMaxValueLength characters.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // The key lines of every section of the name, in the file's order: each
    // key as written, its value as value() reads it. Those of a section
    // after the first, and a key's lines after its first, are never read;
    // they are listed so that a check can point them out.
    QList<QList<Entry>> sections(QStringView name) const;

    // The bytes with each key of the section set to its value: its existing
    // line rewritten, else a line added at the end of its section, else the
    // section added at the end, as if each key were set in turn. Every other
    // line keeps its bytes; the lines written end in CR LF, in the file's
    // encoding. The keys are distinct.
    QByteArray withValues(QStringView section, const QList<Entry> &entries) const;

private:
    enum class Encoding { EightBit, Utf16LE, Utf16BE };

    // Where a line stands in the bytes: [begin, end) without its line
    // break, which runs up to next.
    struct Line
    {
        qsizetype begin = 0;
        qsizetype end = 0;
        qsizetype next = 0;
    };

    // A section's header line and the bytes of its body, up to the next
    // header or the end; where the header is ASCII, where its name stands.
    struct Section
    {
        Line header;
        qsizetype bodyEnd = 0;
        qsizetype nameBegin = -1;
        qsizetype nameEnd = -1;
    };

    qsizetype unitWidth() const { return m_encoding == Encoding::EightBit ? 1 : 2; }
    char16_t unitAt(QByteArrayView bytes, qsizetype at) const;
    std::optional<Line> nextLine(qsizetype from, qsizetype limit) const;
    std::optional<QLatin1StringView> asciiText(const Line &line) const;
    QString lineText(const Line &line) const;
    QByteArray encoded(QStringView text) const;
    void endLastLine(QByteArray &bytes) const;
    std::optional<Section> sectionAt(const Line &line) const;
    bool isNamed(const Section &place, QStringView name) const;
    // The first section of the name.
    const Section *findSection(QStringView name) const;

    QByteArray m_bytes;
    Encoding m_encoding = Encoding::EightBit;
    // The text runs from after the byte-order mark to the last whole unit.
    qsizetype m_textBegin = 0;
    qsizetype m_textEnd = 0;
    // Every section, in the file's order.
    QList<Section> m_sections;
    std::optional<Line> m_lastLine;
};

} // namespace text
