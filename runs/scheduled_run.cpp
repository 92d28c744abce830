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

RunReport showUnderRules(Clock &clock, MessageDisplay &display, const Message &message,
                         const std::function<QDateTime()> &target, const RunRules &rules,
                         const OnceRecord &once, const std::function<bool()> &cancelled)
{
    const auto isCancelled = [&cancelled] { return cancelled && cancelled(); };
    RunReport report;
    const QDateTime start = clock.now();
    // A moment already past at the start shows the box at once: it is due
    // then, not late.
    const auto due = [&] { return dueAt(target, start); };
    // A cancelled wait is due at once.
    const auto waitFor = [&](qint64 aheadMilliseconds) {
        return isCancelled() ? start : target().addMSecs(-aheadMilliseconds);
    };
    report.due = due();
    report.stoodDown =
        standDownAtStart(rules, start, rules.once && once.records.contains(once.key));
    if (report.stoodDown)
        return report;
    if (target)
        core::waitUntil(clock, [&] { return waitFor(core::kPrepareAheadMilliseconds); });
    display.prepare(message);
    if (target)
        core::waitUntil(clock, [&] { return waitFor(0); });
    report.due = due();
    report.cancelled = isCancelled();
    if (report.cancelled)
        return report;
    const QDateTime now = clock.now();
    report.stoodDown = standDownAtDue(rules, report.due, now);
    if (report.stoodDown)
        return report;
    const Message shown = shownAt(message, report.due, now);
    if (rules.once) {
        const OnceClaim claim = once.records.claim(once.key);
        if (claim.result == OnceClaim::Result::Seen) {
            report.stoodDown = StandDown::Once;
            return report;
        }
        report.onceError = claim.error;
        // A folder that could not be used was named at the start already.
        if (!report.onceError.isEmpty() && once.records.isOpen())
            printError(report.onceError);
    }
    report.shown = now;
    report.answer = display.showUnasked(shown);
    report.cancelled = isCancelled();
    return report;
}

QDateTime dueAt(const std::function<QDateTime()> &target, const QDateTime &start)
{
    return target ? std::max(target(), start) : start;
}

void interruptRun(Clock &clock)
{
    clock.wake();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
            dialog->reject();
    }
}

} // namespace runs
