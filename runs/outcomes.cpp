// SPDX-License-Identifier: MIT
#include "outcomes.h"

#include "all_sessions.h"
#include "program_start.h"
#include "scheduled_run.h"

#include <algorithm>
#include <array>
#include <csignal>

using namespace Qt::Literals::StringLiterals;

namespace runs {

namespace {

// The statuses of a run's own end are for scripts: 0 for a button or a
// stand-down. Those of a session's run as its parent ends it are a shell's:
// 124 at its deadline, as timeout(1) gives; 127 when it cannot start, as
// for a command that cannot run; 128 plus the signal's number.
constexpr std::array kOutcomes = {
    // outcome, stand-down, journal, line under --all-sessions, status
    OutcomeRow{Outcome::Answered, {}, "%1"_L1, "%1"_L1, 0},
    OutcomeRow{Outcome::AnsweredNo, {}, "%1"_L1, "%1"_L1, 1},
    OutcomeRow{Outcome::Closed, {}, "closed"_L1, "closed"_L1, 1},
    OutcomeRow{Outcome::TimedOut, {}, "timeout"_L1, "timeout"_L1, 9},
    OutcomeRow{Outcome::Cancelled, {}, "cancelled"_L1, "cancelled"_L1, 10},
    OutcomeRow{Outcome::StoodDown, StandDown::Once, "once"_L1, "done"_L1, 0},
    OutcomeRow{Outcome::StoodDown, StandDown::Until, "until"_L1, "done"_L1, 0},
    OutcomeRow{Outcome::StoodDown, StandDown::Late, "late"_L1, "done"_L1, 0},
    OutcomeRow{Outcome::StoodDown, StandDown::SecondInstance, "second-instance"_L1, "done"_L1, 0},
    OutcomeRow{Outcome::Error, {}, "error"_L1, "exit %1"_L1, 0},
    OutcomeRow{Outcome::Killed, {}, {}, "killed %1"_L1, 128},
    OutcomeRow{Outcome::Deadline, {}, {}, "killed (deadline)"_L1, 124},
    OutcomeRow{Outcome::NoDisplay, {}, {}, "no display"_L1, program::kNoDisplay},
    OutcomeRow{Outcome::NoHome, {}, {}, "no home folder"_L1, kCannotStart},
    OutcomeRow{Outcome::CannotStart, {}, {}, "cannot start: %1"_L1, kCannotStart},
};

// The words printed for the buttons, and journalled.
struct AnswerWord
{
    core::MessageButton button;
    QLatin1StringView word;
};
// Looked up by button, so the order is free; a button without a row gets an empty word from
// answerWord.
constexpr std::array kAnswerWords = {
    AnswerWord{core::MessageButton::Yes, "YES"_L1},
    AnswerWord{core::MessageButton::No, "NO"_L1},
    AnswerWord{core::MessageButton::OK, "OK"_L1},
    AnswerWord{core::MessageButton::Cancel, "CANCEL"_L1},
    AnswerWord{core::MessageButton::Abort, "ABORT"_L1},
    AnswerWord{core::MessageButton::Retry, "RETRY"_L1},
    AnswerWord{core::MessageButton::Ignore, "IGNORE"_L1},
    AnswerWord{core::MessageButton::All, "ALL"_L1},
    AnswerWord{core::MessageButton::NoToAll, "NOTOALL"_L1},
    AnswerWord{core::MessageButton::YesToAll, "YESTOALL"_L1},
    AnswerWord{core::MessageButton::Help, "HELP"_L1},
};

// The rows a run's own exit status may stand for on its session's line,
// which says no more than the status does.
constexpr std::array kRunOwnEnds = {Outcome::StoodDown, Outcome::Closed, Outcome::TimedOut,
                                    Outcome::Cancelled};

// The signals' abbreviations, as kill -l lists them; any other signal is
// given by its number.
struct SignalName
{
    int number;
    QLatin1StringView name;
};

#ifdef Q_OS_UNIX
// The numbers come from the platform's own macros, since some, SIGUSR1 and SIGBUS among them,
// differ between systems.
constexpr std::array kSignalNames = {
    SignalName{SIGHUP, "SIGHUP"_L1},   SignalName{SIGINT, "SIGINT"_L1},
    SignalName{SIGQUIT, "SIGQUIT"_L1}, SignalName{SIGILL, "SIGILL"_L1},
    SignalName{SIGTRAP, "SIGTRAP"_L1}, SignalName{SIGABRT, "SIGABRT"_L1},
    SignalName{SIGBUS, "SIGBUS"_L1},   SignalName{SIGFPE, "SIGFPE"_L1},
    SignalName{SIGKILL, "SIGKILL"_L1}, SignalName{SIGUSR1, "SIGUSR1"_L1},
    SignalName{SIGSEGV, "SIGSEGV"_L1}, SignalName{SIGUSR2, "SIGUSR2"_L1},
    SignalName{SIGPIPE, "SIGPIPE"_L1}, SignalName{SIGALRM, "SIGALRM"_L1},
    SignalName{SIGTERM, "SIGTERM"_L1}, SignalName{SIGXCPU, "SIGXCPU"_L1},
    SignalName{SIGXFSZ, "SIGXFSZ"_L1}, SignalName{SIGVTALRM, "SIGVTALRM"_L1},
    SignalName{SIGPROF, "SIGPROF"_L1}, SignalName{SIGSYS, "SIGSYS"_L1},
};
#else
// With no names here, signalName gives every signal by its number.
constexpr std::array<SignalName, 0> kSignalNames = {};
#endif

// 9 gives "SIGKILL"; a number without a row, such as 64, gives "signal 64".
QString signalName(int number)
{
    const auto found = std::find_if(kSignalNames.begin(), kSignalNames.end(),
                                    [number](const SignalName &s) { return s.number == number; });
    return found == kSignalNames.end() ? u"signal %1"_s.arg(number) : QString(found->name);
}

// Fills the detail into the row's line: Error with "3" gives "exit 3". Lines without a place for
// it, such as "closed", skip arg(), which would warn about the missing marker.
QString line(Outcome outcome, const QString &detail = {})
{
    const QString text = outcomeRow(outcome).line;
    return text.contains(u"%1"_s) ? text.arg(detail) : text;
}

} // namespace

// Gives the first row that matches. StoodDown has four, so this finds the one of Once: its line
// and status hold for all four, its journal word does not, and standDownWord is there for that.
// The result is dereferenced unchecked, so an outcome must have its row in kOutcomes before it is
// asked for here.
const OutcomeRow &outcomeRow(Outcome outcome)
{
    return *std::find_if(kOutcomes.begin(), kOutcomes.end(),
                         [outcome](const OutcomeRow &row) { return row.outcome == outcome; });
}

// Searches by the reason alone, as the four stand-downs share one Outcome and differ only in this
// column.
QString standDownWord(StandDown reason)
{
    return std::find_if(kOutcomes.begin(), kOutcomes.end(),
                        [reason](const OutcomeRow &row) { return row.standDown == reason; })
        ->journal;
}

QString answerWord(core::MessageButton button)
{
    const auto found = std::find_if(kAnswerWords.begin(), kAnswerWords.end(),
                                    [button](const AnswerWord &a) { return a.button == button; });
    return found == kAnswerWords.end() ? QString() : QString(found->word);
}

// Decides between Answered and AnsweredNo for a question, and through their rows between status 0
// and 1. There is no default case, so a compiler that checks switches over enums can point out a
// button added later; until it is listed it counts as a no.
bool saysYes(core::MessageButton button)
{
    switch (button) {
    case core::MessageButton::Yes:
    case core::MessageButton::OK:
    case core::MessageButton::Retry:
    case core::MessageButton::All:
    case core::MessageButton::YesToAll:
        return true;
    case core::MessageButton::No:
    case core::MessageButton::Cancel:
    case core::MessageButton::Abort:
    case core::MessageButton::Ignore:
    case core::MessageButton::NoToAll:
    case core::MessageButton::Help:
        break;
    }
    return false;
}

// The order of the tests sets which end wins when a report holds several: a stand-down, then a
// cancel, then the timeout, and the button last. The button is read only after the test that there
// is one. With `question`, No gives AnsweredNo and status 1; without it, the same button gives
// Answered and status 0.
Outcome outcomeOf(const RunReport &report, bool question)
{
    if (report.stoodDown)
        return Outcome::StoodDown;
    if (report.cancelled)
        return Outcome::Cancelled;
    if (report.answer.timedOut)
        return Outcome::TimedOut;
    if (!report.answer.button)
        return Outcome::Closed;
    return question && !saysYes(*report.answer.button) ? Outcome::AnsweredNo : Outcome::Answered;
}

QString outcomeWord(const RunReport &report)
{
    const Outcome outcome = outcomeOf(report);
    // Must come before the table lookup below, which would give "once" for every stand-down, one
    // under Until included.
    if (outcome == Outcome::StoodDown)
        return standDownWord(*report.stoodDown);
    const QString word = outcomeRow(outcome).journal;
    // Only Answered has its "%1" replaced by the button's word. The row of AnsweredNo holds the
    // same marker, so outcomeOf has to be asked here as for a message that is no question.
    return outcome == Outcome::Answered ? word.arg(answerWord(*report.answer.button)) : word;
}

// The first printed line wins over the status: "YES" gives "YES" whatever the code. With nothing
// printed the status is looked up among the run's own ends: 0 gives "done", 1 "closed", 9
// "timeout", 10 "cancelled", and another, say 3, "exit 3".
QString sessionOutcome(int exitStatus, const QString &printed)
{
    const QString word = printed.section(u'\n', 0, 0).trimmed();
    if (!word.isEmpty())
        return word;
    // The statuses in kRunOwnEnds have to differ from one another, or the earlier entry would hide
    // the later.
    const auto own = std::find_if(kRunOwnEnds.begin(), kRunOwnEnds.end(), [exitStatus](Outcome o) {
        return outcomeRow(o).status == exitStatus;
    });
    return own == kRunOwnEnds.end() ? line(Outcome::Error, QString::number(exitStatus))
                                    : line(*own);
}

SessionReport sessionReport(const RunEnd &end)
{
    switch (end.way) {
    case RunEnd::Way::Exited:
        // Tested before the general case, which would take this status for an ordinary "exit"
        // line, or show what was printed. The number is the one of CannotStart's row, so both ways
        // of not starting report alike.
        if (end.code == kCannotStart)
            return {line(Outcome::CannotStart, u"cannot become the user"_s), kCannotStart};
        return {sessionOutcome(end.code, end.printed), end.code};
    // The row's status is only the base here: signal 15 gives "killed SIGTERM" and 128 + 15 = 143.
    case RunEnd::Way::Killed:
        return {line(Outcome::Killed, signalName(end.code)),
                outcomeRow(Outcome::Killed).status + end.code};
    // A run the parent ended also dies by a signal, but is kept apart from Killed: it reports 124
    // and not 143 or 137.
    case RunEnd::Way::Deadline:
        return {line(Outcome::Deadline), outcomeRow(Outcome::Deadline).status};
    case RunEnd::Way::NoDisplay:
        return {line(Outcome::NoDisplay), outcomeRow(Outcome::NoDisplay).status};
    case RunEnd::Way::NoHome:
        return {line(Outcome::NoHome), outcomeRow(Outcome::NoHome).status};
    case RunEnd::Way::CannotStart:
        // `printed` holds the reason the program did not start, not output of the run.
        return {line(Outcome::CannotStart, end.printed), outcomeRow(Outcome::CannotStart).status};
    }
    // Reached only by a value outside the enum, as each way above returns.
    return {};
}

} // namespace runs
