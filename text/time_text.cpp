// SPDX-License-Identifier: MIT
#include "time_text.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace text {

namespace {

// One field of a Qt time format ("hh", "AP", "mm") or a piece of literal
// text between fields (quoted text included, without its quotes).
struct FormatPart
{
    QChar field; // null for literal text
    qsizetype length = 0;
    QString literal;
};

bool isFieldLetter(QChar c)
{
    return QStringView(u"hHmszaApPt").contains(c);
}

QList<FormatPart> splitFormat(QStringView format)
{
    QList<FormatPart> parts;
    auto appendLiteral = [&parts](QStringView text) {
        if (parts.isEmpty() || !parts.back().field.isNull())
            parts.append(FormatPart{});
        parts.back().literal += text;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype close = format.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            appendLiteral(end == i + 1 ? QStringView(u"'") : format.sliced(i + 1, end - i - 1));
            i = end + 1;
        } else if (isFieldLetter(c)) {
            qsizetype run = 1;
            while (i + run < format.size() && format[i + run] == c)
                ++run;
            parts.append(FormatPart{c, run, {}});
            i += run;
        } else {
            appendLiteral(format.sliced(i, 1));
            ++i;
        }
    }
    return parts;
}

qsizetype findField(const QList<FormatPart> &parts, QStringView letters, qsizetype from = 0)
{
    for (qsizetype i = from; i < parts.size(); ++i) {
        if (!parts[i].field.isNull() && letters.contains(parts[i].field))
            return i;
    }
    return -1;
}

// The literal text between two fields, without the blanks around it.
QString literalBetween(const QList<FormatPart> &parts, qsizetype from, qsizetype to)
{
    QString literal;
    for (qsizetype i = from + 1; i < to; ++i)
        literal += parts[i].literal;
    return literal.trimmed();
}

enum class Marker { None, Am, Pm };

struct MarkerText
{
    QString text;
    Marker kind;
};

// The morning and afternoon texts of every locale Qt knows, longest first,
// so that a clock time saved on a desktop of any language reads on every
// other. A text that is the morning in one language and the afternoon in
// another ("ip.") is left out: only the reader's own locale can tell.
const QList<MarkerText> &everyLocalesMarkers()
{
    static const QList<MarkerText> markers = [] {
        QHash<QString, MarkerText> byFolded;
        QSet<QString> ambiguous;
        const auto add = [&](const QString &text, Marker kind) {
            const QString trimmed = text.trimmed();
            const QString folded = trimmed.toCaseFolded();
            if (folded.isEmpty())
                return;
            const auto known = byFolded.constFind(folded);
            if (known != byFolded.cend() && known->kind != kind)
                ambiguous.insert(folded);
            byFolded.insert(folded, MarkerText{trimmed, kind});
        };
        for (const QLocale &locale : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            add(locale.amText(), Marker::Am);
            add(locale.pmText(), Marker::Pm);
        }
        QList<MarkerText> list;
        for (auto it = byFolded.cbegin(); it != byFolded.cend(); ++it) {
            if (!ambiguous.contains(it.key()))
                list.append(*it);
        }
        std::sort(list.begin(), list.end(), [](const MarkerText &a, const MarkerText &b) {
            return a.text.size() > b.text.size() ||
                   (a.text.size() == b.text.size() && a.text < b.text);
        });
        return list;
    }();
    return markers;
}

// Locales write blanks inside their morning and afternoon texts as no-break
// spaces ("p. m."); a user types ordinary ones. Any space matches any other.
bool isBlank(QChar c)
{
    return c.isSpace();
}

// The length of marker when text starts with it, letter case ignored; 0 otherwise.
qsizetype markerMatch(QStringView text, QStringView marker)
{
    if (marker.isEmpty() || text.size() < marker.size())
        return 0;
    for (qsizetype i = 0; i < marker.size(); ++i) {
        const bool same = isBlank(text[i]) ? isBlank(marker[i])
                                           : text[i].toCaseFolded() == marker[i].toCaseFolded();
        if (!same)
            return 0;
    }
    return marker.size();
}

class TimeScanner
{
public:
    TimeScanner(QStringView text, const TimeFormat &format) : m_text(text), m_format(format) {}

    void skipBlanks()
    {
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
    }

    bool atEnd() const { return m_pos == m_text.size(); }

    bool take(QStringView literal)
    {
        if (literal.isEmpty() || !m_text.sliced(m_pos).startsWith(literal))
            return false;
        m_pos += literal.size();
        return true;
    }

    // The longest marker that matches, so that a text which begins with
    // another one is not taken for it.
    Marker marker()
    {
        const std::array<std::pair<QStringView, Marker>, 4> markers = {{
            {m_format.amText, Marker::Am},
            {u"AM", Marker::Am},
            {m_format.pmText, Marker::Pm},
            {u"PM", Marker::Pm},
        }};
        Marker found = Marker::None;
        qsizetype length = 0;
        const QStringView rest = m_text.sliced(m_pos);
        for (const auto &[text, kind] : markers) {
            const qsizetype matched = markerMatch(rest, text);
            if (matched > length) {
                found = kind;
                length = matched;
            }
        }
        // Any other language's text, looked up only where a text stands:
        // the usual clock time starts and ends with a digit. A longer one
        // wins here too: Sindhi's "صبح، منجهند" begins with Arabic's "ص".
        if (!rest.isEmpty() && !rest.front().isDigit()) {
            for (const MarkerText &other : everyLocalesMarkers()) {
                if (other.text.size() <= length)
                    break;
                if (const qsizetype matched = markerMatch(rest, other.text)) {
                    found = other.kind;
                    length = matched;
                    break;
                }
            }
        }
        m_pos += length;
        return found;
    }

    // The separator between hour and minutes: the format's own, or either
    // of the two that writers elsewhere use. Nothing when none follows.
    QStringView separator()
    {
        for (const QStringView candidate :
             {QStringView(m_format.separator), QStringView(u":"), QStringView(u".")}) {
            if (take(candidate))
                return candidate;
        }
        return {};
    }

    // One to a few decimal digits (exactly `digits` when given); longer runs
    // are no part of a clock time.
    std::optional<int> number(qsizetype digits = 0)
    {
        int value = 0;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] >= QLatin1Char('0') &&
               m_text[m_pos] <= QLatin1Char('9')) {
            if (m_pos - start == 4)
                return std::nullopt;
            value = value * 10 + (m_text[m_pos].unicode() - u'0');
            ++m_pos;
        }
        if (m_pos == start || (digits > 0 && m_pos - start != digits))
            return std::nullopt;
        return value;
    }

private:
    QStringView m_text;
    const TimeFormat &m_format;
    qsizetype m_pos = 0;
};

} // namespace

TimeFormat TimeFormat::fromLocale(const QLocale &locale)
{
    const QList<FormatPart> parts = splitFormat(locale.timeFormat(QLocale::LongFormat));
    TimeFormat format;
    format.amText = locale.amText();
    format.pmText = locale.pmText();

    const qsizetype hour = findField(parts, u"hH");
    if (hour < 0)
        return format;
    const qsizetype marker = findField(parts, u"aApP");
    format.leadingZero = parts[hour].length >= 2;
    // In Qt's formats "h" follows the AM/PM marker when there is one, "H" never does.
    format.twelveHour = marker >= 0 && parts[hour].field == QLatin1Char('h');
    format.markerFirst = format.twelveHour && marker < hour;

    // A separator is the same text between hours and minutes as between
    // minutes and seconds. Formats that name the units instead ("14時30分00秒",
    // "14 h 30 min 00 s") keep ":", which every reader takes.
    const qsizetype minute = findField(parts, u"m", hour + 1);
    const QString separator = literalBetween(parts, hour, minute);
    const qsizetype second = findField(parts, u"s", minute + 1);
    if (!separator.isEmpty() && (second < 0 || literalBetween(parts, minute, second) == separator))
        format.separator = separator;
    return format;
}

QString timeToText(QTime time, const TimeFormat &format)
{
    int hour = time.hour();
    if (format.twelveHour)
        hour = hour % 12 == 0 ? 12 : hour % 12;
    const QString clock = QStringLiteral("%1%2%3%2%4")
                              .arg(hour, format.leadingZero ? 2 : 1, 10, QLatin1Char('0'))
                              .arg(format.separator)
                              .arg(time.minute(), 2, 10, QLatin1Char('0'))
                              .arg(time.second(), 2, 10, QLatin1Char('0'));
    if (!format.twelveHour)
        return clock;
    const QString &marker = time.hour() < 12 ? format.amText : format.pmText;
    return format.markerFirst ? marker + QLatin1Char(' ') + clock
                              : clock + QLatin1Char(' ') + marker;
}

std::optional<QTime> parseTime(QStringView text, const TimeFormat &format)
{
    TimeScanner scan(text, format);
    scan.skipBlanks();
    Marker marker = scan.marker();
    scan.skipBlanks();
    const std::optional<int> hour = scan.number();
    std::optional<int> minute = 0;
    std::optional<int> second = 0;
    scan.skipBlanks();
    if (const QStringView separator = scan.separator(); !separator.isNull()) {
        // A "." that is not the format's own must stand between two-digit
        // minutes and seconds, or "1.5" would be a clock time.
        const qsizetype digits = separator == u"." && separator != format.separator ? 2 : 0;
        scan.skipBlanks();
        minute = scan.number(digits);
        scan.skipBlanks();
        if (minute && scan.take(separator)) {
            scan.skipBlanks();
            second = scan.number(digits);
            scan.skipBlanks();
        }
    }
    if (marker == Marker::None) {
        marker = scan.marker();
        scan.skipBlanks();
    }
    if (!hour || !minute || !second || !scan.atEnd() || *minute > 59 || *second > 59)
        return std::nullopt;

    int hours = *hour;
    if (marker != Marker::None) {
        if (hours < 1 || hours > 12)
            return std::nullopt;
        hours = hours % 12 + (marker == Marker::Pm ? 12 : 0);
    } else if (hours > 23) {
        return std::nullopt;
    }
    return QTime(hours, *minute, *second);
}

bool hasClockTimeShape(QStringView text, const TimeFormat &format)
{
    if (text.contains(u':') || (!format.separator.isEmpty() && text.contains(format.separator)))
        return true;
    // Hours (with any leading zeros, which parseTime reads too), minutes and
    // perhaps seconds with "." between them, and the morning or afternoon
    // text, if any, around them.
    // Unicode classes, so that every blank the reader skips (a no-break
    // space among them) counts here as well.
    static const QRegularExpression dotted(
        QStringLiteral("^\\D*0*\\d{1,2}\\s*\\.\\s*\\d\\d(\\s*\\.\\s*\\d\\d)?\\D*$"),
        QRegularExpression::UseUnicodePropertiesOption);
    // A copy, since Qt 6.4 matches a view only through the overload that
    // later releases deprecate.
    return dotted.match(text.toString()).hasMatch();
}

QString notATime(const QString &text)
{
    return QCoreApplication::translate("ConfigFile", "'%1' is not a valid time").arg(text);
}

QString isoDateTime(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    const int offset = local.offsetFromUtc();
    const int minutes = (offset < 0 ? -offset : offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace text
