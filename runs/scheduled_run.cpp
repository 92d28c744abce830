// SPDX-License-Identifier: MIT
#include "scheduled_run.h"

#include "clock.h"
#include "delayed_display.h"
#include "message.h"
#include "run_console.h"

#include <QApplication>
#include <QDialog>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace runs {

// Takes one order from its start checks to its report. showUnderRules reads the start time once,
// may stand down before any wait, then gives showWhenDue a target to wait for and a callback that
// decides, as the box is about to show, whether it still may. Both lambdas hold the locals by
// reference and the callback fills the same report, so they are valid only during that call.
// interruptRun is the other half of a cancel: it wakes the clock and rejects the open dialogs.
RunReport showUnderRules(core::Clock &clock, core::MessageDisplay &display, const Order &order,
                         const OnceRecords &once, const std::function<bool()> &cancelled)
{
    const auto isCancelled = [&cancelled] { return cancelled && cancelled(); };
    const RunRules &rules = order.rules;
    const QByteArray key = rules.once ? onceKey(order.file, order.message) : QByteArray();
    RunReport report;
    const QDateTime start = clock.now();
    // A moment already past at the start shows the box at once: it is due
    // then, not late.
    report.due = dueAt(order.moment, start);
    // This only looks for a record; the claim in atShowing decides, since another run may record
    // the same key during the wait.
    report.stoodDown = standDownAtStart(rules, start, rules.once && once.contains(key));
    if (report.stoodDown)
        return report;
    // A cancelled wait is due at once.
    std::function<QDateTime()> target;
    if (order.moment)
        target = [&] { return isCancelled() ? start : order.moment(); };
    const auto atShowing = [&](const core::Message &message, const QDateTime &,
                               const QDateTime &now) -> std::optional<core::Message> {
        // The moment is asked for again because it is a function whose answer may have changed
        // since the start. With a start of 10:00 and a moment of 09:30, due is 10:00, so lateness
        // counts from 10:00.
        report.due = dueAt(order.moment, start);
        report.cancelled = isCancelled();
        if (report.cancelled)
            return std::nullopt;
        report.stoodDown = standDownAtDue(rules, report.due, now);
        if (report.stoodDown)
            return std::nullopt;
        // The claim comes after the cancel and Until checks, so that a run they stop leaves no
        // record that would silence a later one.
        if (rules.once) {
            const OnceClaim claim = once.claim(key);
            if (claim.result == OnceClaim::Result::Seen) {
                report.stoodDown = StandDown::Once;
                return std::nullopt;
            }
            report.onceError = claim.error;
            // A folder that could not be used was named at the start already.
            if (!report.onceError.isEmpty() && once.isOpen())
                printError(report.onceError);
        }
        report.shown = now;
        return shownAt(message, report.due, now);
    };
    const core::Answer answer = core::showWhenDue(clock, display, order.message, target, atShowing);
    // shown is set only where the callback lets the box through. The cancel is read again because
    // it may have come while the box was open.
    if (report.shown.isValid()) {
        report.answer = answer;
        report.cancelled = isCancelled();
    }
    return report;
}

QDateTime dueAt(const std::function<QDateTime()> &target, const QDateTime &start)
{
    return target ? std::max(target(), start) : start;
}

void interruptRun(core::Clock &clock)
{
    clock.wake();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        // The list holds hidden windows and other widgets too; only a visible dialog is rejected.
        if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
            dialog->reject();
    }
}

} // namespace runs
