// SPDX-License-Identifier: MIT
#include "config_file.h"

#include "integer_text.h"
#include "time_text.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

namespace config {

namespace {

// The number the first reader gave a missing or malformed Type.
constexpr qint32 kRefusedType = 99;

// In the order of their codes.
constexpr DialogType kTypeCodes[] = {DialogType::Error, DialogType::Warning,
                                     DialogType::Information, DialogType::Confirmation};

// Both spellings are what delayToText writes; delayFromText compares with this one alone.
constexpr QStringView kTrue = u"TRUE";
constexpr QStringView kFalse = u"FALSE";

} // namespace

qint32 typeToCode(DialogType type)
{
    // A kind's index in kTypeCodes is its code, so Confirmation gives 3. New kinds go at the end
    // of the table, or files already saved change meaning.
    const auto *found = std::find(std::begin(kTypeCodes), std::end(kTypeCodes), type);
    return qint32(found - std::begin(kTypeCodes));
}

std::optional<DialogType> typeFromCode(qint32 code)
{
    // Tested before the table is indexed: -1, 4 and 99 all give nothing.
    if (code < 0 || code >= qint32(std::size(kTypeCodes)))
        return std::nullopt;
    return kTypeCodes[code];
}

bool isRejectedType(std::optional<qint32> code)
{
    // A number such as 7 is not rejected here, though typeFromCode finds no kind for it.
    return !code || *code == kRefusedType;
}

QString delayToText(bool wanted)
{
    return (wanted ? kTrue : kFalse).toString();
}

bool delayFromText(QStringView value)
{
    // An exact comparison: "true" or "TRUE " with a blank reads as no delay.
    return value == kTrue;
}

QString clockTimeToText(QTime time, const platform::TimeFormat &format)
{
    return platform::timeToText(time, format);
}

QString minutesToText(int minutes)
{
    return QString::number(minutes);
}

bool isClockTime(QStringView value, const platform::TimeFormat &format)
{
    return platform::hasClockTimeShape(value, format);
}

QTime clockTimeFromText(const QString &value, const platform::TimeFormat &format)
{
    return platform::textToTime(value, format);
}

int minutesFromText(const QString &value)
{
    return platform::textToInteger(value);
}

platform::TimeFormat timeFormat()
{
    // QLocale() is the application's default locale, the system's unless the program set another.
    return platform::TimeFormat::fromLocale(QLocale());
}

} // namespace config
