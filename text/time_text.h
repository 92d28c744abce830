// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

class QLocale;

namespace text {

// The user's long time format reduced to what clock-time texts need.
struct TimeFormat
{
    QString separator = QStringLiteral(":");
    bool twelveHour = false;
    // The hour in two digits ("09:05:00") rather than as few as needed.
    bool leadingZero = true;
    // On a 12-hour clock: the morning or afternoon text before the hour
    // ("PM 2:30:00") rather than after the seconds ("2:30:00 PM").
    bool markerFirst = false;
    QString amText = QStringLiteral("AM");
    QString pmText = QStringLiteral("PM");

    static TimeFormat fromLocale(const QLocale &locale);
};

// The time of day as hour, separator, minutes, separator and seconds, with
// the morning or afternoon text on a 12-hour clock: "14:30:00", "2:30:00 PM".
QString timeToText(QTime time, const TimeFormat &format);

// Reads a clock time in the forms that writers under every locale produce:
// blanks between the parts are skipped; a morning or afternoon marker (the
// format's texts, or AM or PM, in any case) may stand before the hour or
// after the last part; minutes and seconds may be left out. The parts are
// separated by the format's separator, ":" or "." (one of them throughout;
// with a "." that is not the format's own, minutes and seconds have two
// digits). With a marker the hour runs 1..12, without one 0..23.
std::optional<QTime> parseTime(QStringView text, const TimeFormat &format);

// Whether a text is meant as a clock time rather than a number: it holds a
// ":" or the format's separator, or has the shape "H.MM" or "H.MM.SS"
// (with a marker, if any). Such a text that parseTime rejects is a clock
// time that is not valid.
bool hasClockTimeShape(QStringView text, const TimeFormat &format);

// Why parseTime refused the text: "'<text>' is not a valid time".
QString notATime(const QString &text);

// The moment in local time as ISO 8601 with its offset from UTC, the same
// for every locale: "2027-01-31T18:00:00+01:00".
QString isoDateTime(const QDateTime &moment);

} // namespace text
