// SPDX-License-Identifier: MIT
#pragma once

#include "dialog_type.h"

#include <QString>
#include <QTime>

#include <optional>

namespace platform {
struct TimeFormat;
}

// The rules of a .cfg file's [Message1] section beyond its button words
// (config_buttons.h): the Type numbering, the Delay flag and the Time value.
// The window reads the file once and applies the keys' values to its
// controls one by one; it writes the five keys in one go.
namespace config {

inline constexpr QStringView kSection = u"Message1";
inline constexpr QStringView kText = u"Text";
inline constexpr QStringView kType = u"Type";
inline constexpr QStringView kDelay = u"Delay";
inline constexpr QStringView kTime = u"Time";
inline constexpr QStringView kButtons = u"Buttons";

// The file numbers the kinds its own way: error 0, warning 1, information
// 2, confirmation 3.
qint32 typeToCode(DialogType type);

// The kind a Type code names, or nothing for any other number, which leaves
// the window's choice as it is.
std::optional<DialogType> typeFromCode(qint32 code);

// A Type value the reader refuses: missing, empty or malformed (nothing),
// or 99, the number the first reader put in place of those and so refused
// alike.
bool isRejectedType(std::optional<qint32> code);

// "TRUE" when a delay is wanted, else "FALSE". Only "TRUE", in capitals,
// reads back as wanted; a missing Delay key counts as "TRUE".
QString delayToText(bool wanted);
bool delayFromText(QStringView value);
inline constexpr QStringView kMissingDelay = u"TRUE";

// The Time value: a clock time (the picker's time of day) or the minutes
// on the bar, also 0 when nothing waits.
QString clockTimeToText(QTime time, const platform::TimeFormat &format);
QString minutesToText(int minutes);

// A value of a clock time's shape (see platform::hasClockTimeShape) is
// one, written under whatever locale; any other value is minutes. So a
// clock time saved on a desktop of another locale loads on this one, and a
// value of that shape that is no valid time fails as a time.
bool isClockTime(QStringView value, const platform::TimeFormat &format);

// The Time value read as a clock time or as minutes, failing with
// platform::Error ("'<text>' is not a valid time.", "'<text>' is not a
// valid integer value.").
QTime clockTimeFromText(const QString &value, const platform::TimeFormat &format);
int minutesFromText(const QString &value);

// Clock times are written and read in the user's long time format.
platform::TimeFormat timeFormat();

} // namespace config
