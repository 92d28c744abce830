// SPDX-License-Identifier: MIT
#pragma once

#include "button_set.h"
#include "dialog_type.h"
#include "message.h"

#include <QDateTime>
#include <QLatin1StringView>
#include <QStringList>
#include <QTime>

#include <chrono>
#include <optional>
#include <span>

namespace text {
struct TimeFormat;
}

// The lite program's command line apart from "/c": the options answered on
// the console, the direct form that shows a message given as options, for
// scripts that have no .cfg file at hand,
//   message --text TEXT [--type TYPE] [--buttons WORDS] [--in MINUTES | --at TIME] ...
// and the check of a .cfg file.
namespace lite {

// A message given on the command line.
struct DirectMessage
{
    // As typed: "^" starts a new line. From --text-file, the file's text.
    QString text;
    // --text-file's file, "-" for standard input: the text is read from it
    // before the box is wanted, and is shown as it stands.
    std::optional<QString> textFile;
    DialogType type = DialogType::Information;
    ButtonSet buttons = buttonBit(MessageButton::OK);
    // Neither set: the box shows at once.
    std::optional<int> minutes;
    std::optional<QTime> at;
    // Empty: the kind's word.
    QString title;
    // Zero: the box waits for the user.
    std::chrono::seconds timeout{0};
    // The exit status says yes (0) or no (1).
    bool question = false;
    // --once, --until, --max-late: as a .cfg file's Once, Until, MaxLate.
    bool once = false;
    std::optional<QDateTime> until;
    std::optional<int> maxLate;

    // The box, its --text decoded as a .cfg file's Text is.
    Message message() const;

    friend bool operator==(const DirectMessage &, const DirectMessage &) = default;
};

// How --check and --list print their answer: lines for a reader, or with
// --json one JSON object per line for a script.
enum class Output { Text, Json };

// What the command line asks of the program.
struct StartRequest
{
    enum class Action {
        // The main window: an interactive start, or "/c" and its errors.
        Window,
        Help,
        Version,
        Direct,
        // --check: `checkFile` read as "/c" would read it.
        Check,
        // --list: the user's waiting messages.
        List,
        // --cancel: ends the waiting message `cancel` names, or all of them.
        Cancel,
        // --all-sessions: `forwarded` (a direct or /c form) in every
        // graphical session.
        AllSessions,
        // Not understood; `error` says why.
        Refused,
    };

    Action action = Action::Window;
    DirectMessage direct;
    QString checkFile;
    // --cancel's value: a process id, or "all".
    QString cancel;
    QString error;
    // The usage follows the error: after an option the program does not
    // know, not after a bad value of one it knows.
    bool withUsage = false;
    // --all-sessions: the command line each session runs, program name
    // first.
    QStringList forwarded;
    // --all-sessions --list, --all-sessions --cancel: the runs of every
    // logged-in user, for root.
    bool everyUser = false;
    Output output = Output::Text;
};

// One option of the command line, as parsing, --help and the manual page
// know it.
struct Option
{
    // "-h", or empty.
    QLatin1StringView shortName;
    QLatin1StringView name;
    // "TEXT"; empty for an option that takes no value.
    QLatin1StringView value;
    // The text of --help, which wraps it to the terminal's width.
    QLatin1StringView help;
    // Takes the value into the request; the error when the value is bad.
    // None for --help and --version, which are answered wherever they stand.
    std::optional<QString> (*apply)(StartRequest &request, const QString &value,
                                    const text::TimeFormat &format);
};

// Every option of the program, in the order --help lists them.
std::span<const Option> options();

// The decision for a whole command line, program name first. Only the
// first parameter is an option or not: one that starts with "-" is, and
// anything else is left to the window (today's "/c" rules).
StartRequest startRequest(const QStringList &arguments, const text::TimeFormat &format);

// --type's words: error, warning, information, confirmation; any case.
std::optional<DialogType> typeFromWord(const QString &word);
QString typeWord(DialogType type);

// --buttons: the words of a .cfg file's Buttons key, run together or
// separated by blanks ("YESNO", "YES NO"), in any case; "ALL" alone for
// every button; empty or blank for none. Anything else is no value.
std::optional<ButtonSet> buttonsFromWords(const QString &words);

// --in: whole minutes, 0 to 1440, in decimal digits.
std::optional<int> minutesFromText(const QString &text);

// --at: a clock time as a .cfg file's Time key gives one.
std::optional<QTime> clockTimeFromText(const QString &text, const text::TimeFormat &format);

// --timeout: whole seconds, 1 to 86400, in decimal digits.
std::optional<std::chrono::seconds> timeoutFromText(const QString &text);

// The word printed for the button that closed the box: YES, NO, OK,
// CANCEL, ABORT, RETRY, IGNORE, ALL (also HELP, NOTOALL and YESTOALL,
// which no direct box closes with).
QString answerWord(MessageButton button);

// The usage text of `message --help`.
QString usage();

} // namespace lite
