// SPDX-License-Identifier: MIT
#pragma once

#include "message.h"

#include <QLatin1StringView>
#include <QString>

#include <optional>

// Every way a run of the program can end, and what each says where: the
// word the journal gives it, the outcome on its session's line under
// --all-sessions, and the exit status that scripts read. A new outcome is
// one row of the table in outcomes.cpp.
namespace runs {

struct RunReport;
struct RunEnd;

// How --check, --list and --all-sessions print their answers: lines for a
// reader, or with --json one JSON object per line for a script.
enum class Output { Text, Json };

// Why a run ended without showing its box.
enum class StandDown {
    // The user has seen this message already.
    Once,
    // The message's Until has passed.
    Until,
    // The box would have shown more than MaxLate minutes after its moment.
    Late,
    // Another run of the same file waits or shows for the user.
    SecondInstance,
};

enum class Outcome {
    // Closed by a button; its word is printed and journalled.
    Answered,
    // With --question, closed by a button that says no.
    AnsweredNo,
    // Closed without a button (the window's close box, Escape).
    Closed,
    // Closed by itself at the end of its timeout.
    TimedOut,
    // Ended by `message --cancel` (SIGTERM) while it waited or showed.
    Cancelled,
    // Showed nothing, as its rules say: `StandDown`.
    StoodDown,
    // Ended in an error before or instead of its box: its own status.
    Error,
    // A session's run under --all-sessions, as the parent saw it end: a
    // signal killed it; the parent ended it at its deadline; it never ran,
    // for want of a display or a home folder, or could not start.
    Killed,
    Deadline,
    NoDisplay,
    NoHome,
    CannotStart,
};

// One row of the table.
struct OutcomeRow
{
    Outcome outcome;
    // Set on the rows of the runs that showed nothing.
    std::optional<StandDown> standDown;
    // TARVOLET_OUTCOME in the journal; "%1" stands for the button's word.
    // Empty where the run itself leaves no entry.
    QLatin1StringView journal;
    // The outcome on the session's line under --all-sessions: "%1" stands
    // for the button's word, the exit status ("exit %1"), the signal's
    // name or why the run could not start.
    QLatin1StringView line;
    // The exit status: the run's own, or for its parent under
    // --all-sessions; for an error, or a signal, the status is the run's or
    // this plus the signal's number.
    int status;
};

// The status of a session's run that could not become the session's
// user, as a shell gives for a command it cannot run; the child ends with
// it before it runs anything.
inline constexpr int kCannotStart = 127;

const OutcomeRow &outcomeRow(Outcome outcome);

// The outcome words that scripts and the journal read: "once", "until",
// "late", "second-instance".
QString standDownWord(StandDown reason);

// The word printed for the button that closed the box: YES, NO, OK,
// CANCEL, ABORT, RETRY, IGNORE, ALL (also HELP, NOTOALL and YESTOALL,
// which no direct box closes with).
QString answerWord(core::MessageButton button);

// Whether a button says yes to a question: YES, OK, RETRY and ALL do.
bool saysYes(core::MessageButton button);

// How a run ended, with `question` when its status says yes or no.
Outcome outcomeOf(const RunReport &report, bool question = false);

// The word the journal gives a run's end: a stand-down's word,
// "cancelled", "timeout", "closed" or the button's word.
QString outcomeWord(const RunReport &report);

// The word of the line for one session: the word the run printed (a
// button's), else what its exit status says: "done", "closed", "timeout",
// "cancelled", "exit N".
QString sessionOutcome(int exitStatus, const QString &printed);

// The outcome on a session's line and the status it gives the parent:
// as sessionOutcome and the exit status for a run that exited (but 127,
// a run that could not become the session's user, "cannot start: ...");
// "killed SIGKILL" and 128 + 9 for one a signal killed; "killed
// (deadline)" and 124; "no display" and 6; "no home folder"
// and "cannot start: REASON", and kCannotStart.
struct SessionReport
{
    QString outcome;
    int status = 0;
};
SessionReport sessionReport(const RunEnd &end);

} // namespace runs
