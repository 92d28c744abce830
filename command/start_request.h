// SPDX-License-Identifier: MIT
#pragma once

#include "dialog_type.h"
#include "message.h"
#include "outcomes.h"
#include "run_rules.h"

#include <QDateTime>
#include <QStringList>
#include <QTime>

#include <chrono>
#include <optional>

namespace text {
struct TimeFormat;
}

// What a command line asks of the program, once its options are read: the
// rules between options.
namespace command {

using runs::Output;

// A message given on the command line.
struct DirectMessage
{
    // As typed: "^" starts a new line. From --text-file, the file's text.
    QString text;
    // --text-file's file, "-" for standard input: the text is read from it
    // before the box is wanted, and is shown as it stands.
    std::optional<QString> textFile;
    core::DialogType type = core::DialogType::Information;
    core::ButtonSet buttons = core::buttonBit(core::MessageButton::OK);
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
    runs::RunRules rules;

    // The box, its --text decoded as a .cfg file's Text is.
    core::Message message() const;

    friend bool operator==(const DirectMessage &, const DirectMessage &) = default;
};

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

// The decision for a whole command line, program name first. Only the
// first parameter is an option or not: one that starts with "-" is, and
// anything else is left to the window (today's "/c" rules).
StartRequest startRequest(const QStringList &arguments, const text::TimeFormat &format);

} // namespace command
