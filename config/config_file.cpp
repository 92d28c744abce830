// SPDX-License-Identifier: MIT
#include "config_file.h"

#include "caret_codec.h"
#include "delayed_display.h"
#include "file_read.h"
#include "integer_text.h"
#include "private_profile.h"
#include "time_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace config {

namespace {

// The number the first reader gave a missing or malformed Type.
constexpr qint32 kRefusedType = 99;

// In the order of their codes.
constexpr core::DialogType kTypeCodes[] = {core::DialogType::Error, core::DialogType::Warning,
                                           core::DialogType::Information,
                                           core::DialogType::Confirmation};

// Compared with letter case in delayFromText and onceFromText, so "True" reads as false, without
// an error.
constexpr QStringView kTrue = u"TRUE";
constexpr QStringView kFalse = u"FALSE";

FileError failure(Fault fault, const QString &message, Key key)
{
    return FileError{fault, message, key};
}

// The Delay and Time keys: a Time of a clock time's shape must be a valid
// one, any other must be a number.
std::optional<FileError> readMoment(const text::ProfileSnapshot &ini,
                                    const text::TimeFormat &format, Moment &moment)
{
    // With no delay wanted the Time key is not looked at, so even a malformed one passes and the
    // moment stays as it was.
    if (!delayFromText(ini.readString(kSection, kDelay, kMissingDelay.toString())))
        return std::nullopt;
    const QString time = ini.readString(kSection, kTime, {});
    if (isClockTime(time, format)) {
        // A failed parse is folded into an invalid QTime, so the one check below covers both
        // cases.
        moment.clockTime = clockTimeFromText(time, format).value_or(QTime());
        if (!moment.clockTime->isValid())
            return failure(Fault::RejectedTime, text::notATime(time), Key::Time);
        return std::nullopt;
    }
    const std::optional<int> minutes = minutesFromText(time);
    if (!minutes)
        return failure(Fault::RejectedTime, text::notAnInteger(time), Key::Time);
    // A number out of range is clamped, not refused: -5 becomes 0.
    moment.minutes = std::clamp(*minutes, 0, kMaxMinutes);
    return std::nullopt;
}

// Fills the message key by key and stops at the first one refused. On an error the earlier keys
// are therefore already stored, and the order of the steps decides which of several bad keys is
// reported.
std::optional<FileError> readKeys(const text::ProfileSnapshot &ini, const text::TimeFormat &format,
                                  FileMessage &message)
{
    message.text = core::toLineBreaks(ini.readString(kSection, kText, {}));

    const std::optional<qint32> typeCode = ini.readInteger(kSection, kType);
    if (isRejectedType(typeCode))
        return failure(Fault::RejectedType,
                       QCoreApplication::translate(
                           "ConfigFile",
                           "Type Of message is incorrect. Never modify the config file manually!"),
                       Key::Type);
    // The check above has refused an empty code, so there is one to dereference. A code outside
    // the table, such as 7, is no error here: it leaves the type unset.
    message.type = typeFromCode(*typeCode);

    if (std::optional<FileError> error = readMoment(ini, format, message.moment))
        return error;

    // Asks for the optional value, so that a missing one leaves the buttons unset while an empty
    // one stores ButtonsChoice::Hide.
    if (const std::optional<QString> buttons = ini.value(kSection, kButtons))
        message.buttons = buttonsFromText(*buttons);

    const QString title = ini.readString(kSection, kTitle, {});
    if (!title.isEmpty())
        message.title = title;

    const QString timeout = ini.readString(kSection, kTimeout, {});
    if (!timeout.isEmpty()) {
        const std::optional<int> seconds = timeoutFromText(timeout);
        if (!seconds)
            return failure(Fault::RejectedTime,
                           QCoreApplication::translate(
                               "ConfigFile", "'%1' is not a valid timeout (0 to %2 seconds)")
                               .arg(timeout)
                               .arg(kMaxTimeoutSeconds),
                           Key::Timeout);
        // Zero passes the range check but is stored as no timeout.
        if (*seconds > 0)
            message.timeout = seconds;
    }

    message.rules.once = onceFromText(ini.readString(kSection, kOnce, {}));

    const QString until = ini.readString(kSection, kUntil, {});
    if (!until.isEmpty()) {
        message.rules.until = untilFromText(until);
        if (!message.rules.until)
            return failure(Fault::RejectedTime,
                           QCoreApplication::translate("ConfigFile", "'%1' is not a valid date and "
                                                                     "time (YYYY-MM-DD HH:MM)")
                               .arg(until),
                           Key::Until);
    }

    const QString maxLate = ini.readString(kSection, kMaxLate, {});
    if (!maxLate.isEmpty()) {
        // Unlike a timeout, 0 is stored here and stays distinct from an absent limit.
        message.rules.maxLateMinutes = maxLateFromText(maxLate);
        if (!message.rules.maxLateMinutes)
            return failure(Fault::RejectedTime,
                           QCoreApplication::translate("ConfigFile",
                                                       "'%1' is not a valid number of minutes "
                                                       "(0 to %2)")
                               .arg(maxLate)
                               .arg(kMaxLateMinutes),
                           Key::MaxLate);
    }
    return std::nullopt;
}

QString timeValue(const Moment &moment, const text::TimeFormat &format)
{
    // The clock time wins if the moment holds both.
    if (moment.clockTime)
        return clockTimeToText(*moment.clockTime, format);
    return minutesToText(moment.minutes);
}

FileError readFailure(const text::ReadError &error)
{
    return failure(error.reason() == text::ReadError::Reason::Unreadable ? Fault::Unreadable
                                                                         : Fault::NotAMessageFile,
                   error.message(), Key::Text);
}

} // namespace

// Check the error before using the message: after a file error it holds its defaults, after a
// refused key it may be partly filled.
FileRead readFile(const QString &fileName, const text::TimeFormat &format)
{
    FileRead read;
    std::optional<text::ProfileSnapshot> ini;
    // The file layer raises its errors; they end here, as the read's own.
    try {
        ini = text::PrivateProfile(fileName).read();
    } catch (const text::ReadError &error) {
        read.error = readFailure(error);
        return read;
    }
    read.error = readKeys(*ini, format, read.message);
    return read;
}

// Settles on the first candidate that yields bytes, even if its keys are then refused; later
// candidates are no fallback for a bad file. If the first yields nothing, the second is a
// directory and the third is a file, the third is used.
LaunchRead readLaunchFile(const QStringList &candidates, const text::TimeFormat &format)
{
    LaunchRead launch;
    for (const QString &candidate : candidates) {
        std::optional<QByteArray> bytes;
        // The file layer raises its errors; they end here, as the read's own.
        try {
            bytes = text::readRegularFile(candidate);
        } catch (const text::ReadError &error) {
            // A directory is passed over, but any other read error ends the search, so that it is
            // reported and not hidden behind a later candidate.
            if (QFileInfo(candidate).isDir())
                continue;
            launch.fileName = candidate;
            launch.read.error = readFailure(error);
            return launch;
        }
        if (bytes) {
            launch.fileName = candidate;
            // Kept in the result and parsed from there, so content and message stem from the same
            // read.
            launch.content = text::Content(*bytes);
            launch.read.error =
                readKeys(text::ProfileSnapshot(launch.content), format, launch.read.message);
            return launch;
        }
    }
    // No file: one without keys, whose Type fails.
    launch.read.error =
        readKeys(text::ProfileSnapshot(text::Content(QByteArray())), format, launch.read.message);
    return launch;
}

std::optional<FileError> writeFile(const QString &fileName, const FileMessage &message,
                                   const text::TimeFormat &format)
{
    const ButtonsValue buttons = message.buttons.value_or(ButtonsValue{});
    // These five are written whatever the message holds. An unset type becomes kStartType, and
    // unset buttons become an empty value, which buttonsFromText reads as ButtonsChoice::Hide.
    // Zero minutes without a clock time give Delay FALSE and Time 0.
    QList<text::Entry> entries{
        {kText.toString(), core::fromLineBreaks(message.text)},
        {kType.toString(), QString::number(typeToCode(message.type.value_or(kStartType)))},
        {kDelay.toString(), delayToText(message.moment.clockTime || message.moment.minutes > 0)},
        {kTime.toString(), timeValue(message.moment, format)},
        {kButtons.toString(), buttonsToText(buttons.choice, buttons.buttons)},
    };
    if (message.title)
        entries.append({kTitle.toString(), *message.title});
    if (message.timeout)
        entries.append({kTimeout.toString(), QString::number(*message.timeout)});
    // False is written as no key at all; the empty default in readKeys turns that back into false.
    if (message.rules.once)
        entries.append({kOnce.toString(), kTrue.toString()});
    if (message.rules.until)
        entries.append({kUntil.toString(), untilToText(*message.rules.until)});
    if (message.rules.maxLateMinutes)
        entries.append({kMaxLate.toString(), QString::number(*message.rules.maxLateMinutes)});
    try {
        text::PrivateProfile(fileName).writeValues(kSection, entries);
    } catch (const text::Error &error) {
        return failure(Fault::Unwritable, error.message(), Key::Text);
    }
    return std::nullopt;
}

qint32 typeToCode(core::DialogType type)
{
    const auto *found = std::find(std::begin(kTypeCodes), std::end(kTypeCodes), type);
    // The code is the position in kTypeCodes, so Warning gives 1. Reordering the table would
    // change what existing files mean.
    return qint32(found - std::begin(kTypeCodes));
}

std::optional<core::DialogType> typeFromCode(qint32 code)
{
    // The code is signed, so without the lower bound -1 would index before the table.
    if (code < 0 || code >= qint32(std::size(kTypeCodes)))
        return std::nullopt;
    return kTypeCodes[code];
}

bool isRejectedType(std::optional<qint32> code)
{
    return !code || *code == kRefusedType;
}

QString delayToText(bool wanted)
{
    return (wanted ? kTrue : kFalse).toString();
}

bool delayFromText(QStringView value)
{
    return value == kTrue;
}

QString clockTimeToText(QTime time, const text::TimeFormat &format)
{
    return text::timeToText(time, format);
}

QString minutesToText(int minutes)
{
    // QString::number ignores the locale, so 1500 gets no group separator.
    return QString::number(minutes);
}

bool isClockTime(QStringView value, const text::TimeFormat &format)
{
    return text::hasClockTimeShape(value, format);
}

std::optional<QTime> clockTimeFromText(const QString &value, const text::TimeFormat &format)
{
    return text::parseTime(value, format);
}

std::optional<int> minutesFromText(const QString &value)
{
    // Leaves the range to the caller: readMoment clamps, whereas timeoutFromText and
    // maxLateFromText refuse.
    return text::parseInteger(value);
}

std::optional<int> timeoutFromText(const QString &value)
{
    const std::optional<qint32> seconds = text::parseInteger(value);
    // Both limits are themselves accepted. The empty test must come first, as the others
    // dereference.
    if (!seconds || *seconds < 0 || *seconds > kMaxTimeoutSeconds)
        return std::nullopt;
    return seconds;
}

bool onceFromText(QStringView value)
{
    return value == kTrue;
}

std::optional<QDateTime> untilFromText(const QString &value)
{
    // Fixes the digit counts and takes a blank or a T between the parts: "2030-01-05T09:30"
    // matches, "2030-1-5 9:30" does not.
    static const QRegularExpression shape(
        u"^([0-9]{4}-[0-9]{2}-[0-9]{2})[ T]([0-9]{2}:[0-9]{2})$"_s);
    const QRegularExpressionMatch match = shape.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(match.captured(1), Qt::ISODate);
    const QTime time = QTime::fromString(match.captured(2), u"HH:mm"_s);
    // The shape alone lets 2030-02-30 and 25:00 through; their conversions give invalid values.
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    return core::clockTimeOn(day, time);
}

QString untilToText(const QDateTime &until)
{
    // The text names no zone, so the moment is put into local time first. Seconds are dropped:
    // 09:30:45 is written as 09:30.
    return until.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s);
}

std::optional<int> maxLateFromText(const QString &value)
{
    const std::optional<qint32> minutes = text::parseInteger(value);
    if (!minutes || *minutes < 0 || *minutes > kMaxLateMinutes)
        return std::nullopt;
    return minutes;
}

text::TimeFormat timeFormat()
{
    // A default QLocale is the one given to QLocale::setDefault, else the system's, so the format
    // can differ between machines.
    return text::TimeFormat::fromLocale(QLocale());
}

} // namespace config
