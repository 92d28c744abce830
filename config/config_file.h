// SPDX-License-Identifier: MIT
#pragma once

#include "config_buttons.h"
#include "dialog_type.h"
#include "profile_text.h"
#include "run_rules.h"

#include <QDateTime>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

namespace text {
struct TimeFormat;
}

// The .cfg file: the keys of its [Message1] section, their values, and a
// whole message read from a file or written into one. The file is a
// private profile: a write sets its keys and leaves every other line, and
// every key it does not know, as it was.
namespace config {

inline constexpr QStringView kSection = u"Message1";
inline constexpr QStringView kText = u"Text";
inline constexpr QStringView kType = u"Type";
inline constexpr QStringView kDelay = u"Delay";
inline constexpr QStringView kTime = u"Time";
inline constexpr QStringView kButtons = u"Buttons";
inline constexpr QStringView kTitle = u"Title";
inline constexpr QStringView kTimeout = u"Timeout";
inline constexpr QStringView kOnce = u"Once";
inline constexpr QStringView kUntil = u"Until";
inline constexpr QStringView kMaxLate = u"MaxLate";
// Every key of the section, in the order they are read.
inline constexpr std::array<QStringView, 10> kKeys = {kText,  kType,    kDelay, kTime,  kButtons,
                                                      kTitle, kTimeout, kOnce,  kUntil, kMaxLate};

// The minutes the composer's bar offers; a file's larger number counts as
// the most, a negative one as none.
inline constexpr int kMaxMinutes = 60;
inline constexpr int kMaxTimeoutSeconds = 86400;

// A run from a file starts from the composer's first choices, which keys
// that name nothing leave in place: an error box, no button.
inline constexpr core::DialogType kStartType = core::DialogType::Error;

// When the box shows: at a clock time of the day, else that many minutes
// after the start (0: at once). A Time value of a clock time's shape that
// is no valid time reads as an invalid clock time.
struct Moment
{
    int minutes = 0;
    std::optional<QTime> clockTime;

    friend bool operator==(const Moment &, const Moment &) = default;
};

// A message as a file holds it.
struct FileMessage
{
    // Lines separated by CR LF; in the file "^" separates them.
    QString text;
    // None: a Type code of no kind, which leaves the composer's choice.
    std::optional<core::DialogType> type;
    Moment moment;
    // None: no Buttons key, which leaves the composer's buttons.
    std::optional<ButtonsValue> buttons;
    // The box's caption instead of the kind's word. None: no such key, or
    // an empty one; a write leaves the file's key as it is.
    std::optional<QString> title;
    // The seconds after which the box closes by itself. None: no such key,
    // or 0; a write leaves the file's key as it is.
    std::optional<int> timeout;
    // Once, Until and MaxLate, as the run keeps them; a write leaves the
    // file's Once key as it is when false.
    runs::RunRules rules;

    friend bool operator==(const FileMessage &, const FileMessage &) = default;
};

// The keys in the order they are read; a read that fails stops at one.
// Delay and Time are read in two steps: whether the file means a clock time
// or minutes, then the value.
enum class Key { Text, Type, Delay, Time, Buttons, Title, Timeout, Once, Until, MaxLate };

enum class Fault {
    // The file: "Unable to read <file>".
    Unreadable,
    // The file: "<file> is not a message config file (...)".
    NotAMessageFile,
    // "Type Of message is incorrect. Never modify the config file manually!"
    RejectedType,
    // Time, Timeout, Until or MaxLate: "'<value>' is not a valid time",
    // "... integer value", "... date and time (...)".
    RejectedTime,
    // "Unable to write to <file>".
    Unwritable,
};

struct FileError
{
    Fault fault;
    // One line, without a full stop of its own.
    QString message;
    // Where the read stopped; the file's own faults stop it before Text.
    Key key = Key::Text;
};

struct FileRead
{
    // The keys read before the error, if any; the others as by default.
    FileMessage message;
    std::optional<FileError> error;

    // Whether the key was read: no error stopped the read at it or before.
    bool reached(Key key) const { return !error || error->key > key; }
};

// Reads the file once and its keys in order, stopping at the first one
// that fails. A missing file reads as one without keys (whose Type fails).
[[nodiscard]] FileRead readFile(const QString &fileName, const text::TimeFormat &format);

// The file a run from the command line shows: the first of the candidate
// names under which a file stands (a folder of the name is skipped), read
// once, so that the answer comes from that one read. A file that goes away
// after a look at it, or one in a folder the user may not enter, would
// otherwise get the wrong answer.
struct LaunchRead
{
    // Empty when no candidate exists.
    QString fileName;
    FileRead read;
    // The bytes the read came from, for a check that looks at what the
    // read passes over; empty when no file could be read.
    text::Content content;
};
[[nodiscard]] LaunchRead readLaunchFile(const QStringList &candidates,
                                        const text::TimeFormat &format);

// Writes Text, Type, Delay, Time and Buttons, and Title, Timeout, Once,
// Until and MaxLate where the message has them, in one replacement of the file: a failing write
// leaves the file as it was. The message's type must be set.
[[nodiscard]] std::optional<FileError>
writeFile(const QString &fileName, const FileMessage &message, const text::TimeFormat &format);

// The file numbers the kinds its own way: error 0, warning 1, information
// 2, confirmation 3.
qint32 typeToCode(core::DialogType type);

// The kind a Type code names, or nothing for any other number, which leaves
// the window's choice as it is.
std::optional<core::DialogType> typeFromCode(qint32 code);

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
QString clockTimeToText(QTime time, const text::TimeFormat &format);
QString minutesToText(int minutes);

// A value of a clock time's shape (see text::hasClockTimeShape) is
// one, written under whatever locale; any other value is minutes. So a
// clock time saved on a desktop of another locale loads on this one, and a
// value of that shape that is no valid time fails as a time.
bool isClockTime(QStringView value, const text::TimeFormat &format);

// The Time value read as a clock time or as minutes; nothing when it is
// no such value.
std::optional<QTime> clockTimeFromText(const QString &value, const text::TimeFormat &format);
std::optional<int> minutesFromText(const QString &value);

// The Timeout value: seconds from 0 to kMaxTimeoutSeconds, as the Type
// value's digits are read; nothing for any other value.
std::optional<int> timeoutFromText(const QString &value);

// Once: only "TRUE", in capitals, as for Delay.
bool onceFromText(QStringView value);

// Until: a local date and time "YYYY-MM-DD HH:MM" (a "T" may stand for the
// blank, as ISO 8601 writes it), as the moment it stands for; a time that
// the change to daylight saving time skips stands for the first moment
// after the gap. Nothing for any other value.
std::optional<QDateTime> untilFromText(const QString &value);
QString untilToText(const QDateTime &until);

// MaxLate: whole minutes from 0 to kMaxLateMinutes (a week), as the Type
// value's digits are read; nothing for any other value.
inline constexpr int kMaxLateMinutes = 10080;
std::optional<int> maxLateFromText(const QString &value);

// Clock times are written and read in the user's long time format.
text::TimeFormat timeFormat();

} // namespace config
