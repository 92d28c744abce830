// SPDX-License-Identifier: MIT
#include "scheduled_run.h"

#include "clock.h"
#include "config_file.h"
#include "delayed_display.h"
#include "direct_form.h"
#include "message.h"
#include "time_text.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lite {

// Takes one message from its start to its answer: the rules are asked at the start and again at
// the due moment, and either time they can end the run before a box is shown. The target is a
// function, asked anew at each step, so the due time can still move during the wait. outcomeWord
// then puts the finished report into one word.
RunReport showUnderRules(Clock &clock, MessageDisplay &display, const Message &message,
                         const std::function<QDateTime()> &target, const RunRules &rules,
                         const OnceRecord &once)
{
    RunReport report;
    const QDateTime start = clock.now();
    // A moment already past at the start shows the box at once: it is due
    // then, not late.
    const auto due = [&] { return target ? std::max(target(), start) : start; };
    report.due = due();
    report.stoodDown =
        standDownAtStart(rules, start, rules.once && once.records.contains(once.key));
    if (report.stoodDown)
        return report;
    if (target)
        core::waitUntil(clock,
                        [&target] { return target().addMSecs(-core::kPrepareAheadMilliseconds); });
    display.prepare(message);
    if (target)
        core::waitUntil(clock, target);
    // Asked again after the wait, and still never before the start: started at 09:00, a target of
    // 08:00 counts as 09:00.
    report.due = due();
    const QDateTime now = clock.now();
    report.stoodDown = standDownAtDue(rules, report.due, now);
    if (report.stoodDown)
        return report;
    Message shown = message;
    if (isLate(report.due, now))
        shown.text = withDueLine(message.text, report.due, config::timeFormat());
    // Recorded before the box opens, so a run that is killed while showing it still counts, while
    // one that stood down leaves no record.
    if (rules.once)
        once.records.add(once.key);
    report.shown = now;
    report.answer = display.showUnasked(shown);
    return report;
}

QString outcomeWord(const RunReport &report)
{
    // Comes first because a run that stood down never had its answer filled in.
    if (report.stoodDown)
        return standDownWord(*report.stoodDown);
    if (report.answer.timedOut)
        return u"timeout"_s;
    if (!report.answer.button)
        return u"closed"_s;
    return answerWord(*report.answer.button);
}

} // namespace lite
