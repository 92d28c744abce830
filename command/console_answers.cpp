// SPDX-License-Identifier: MIT
#include "console_answers.h"

#include "console.h"
#include "options.h"
#include "outcomes.h"
#include "program_options.h"
#include "scheduled_run.h"
#include "start_request.h"
#include "user_runs.h"
#include "version.h"

namespace command {

// Answers on the console the requests that need no window, and turns the end of a run into a
// printed word and an exit status. The caller gets nullopt for a request it has to carry further
// itself. A bare answer is wrapped in a run report first, so both kinds of ending go through the
// same table of outcomes.
std::optional<int> answerOnConsole(const StartRequest &request)
{
    // The usage text is long to build and seldom needed: a window's start
    // does without it.
    const auto text = [] {
        return program::ProgramText{QLatin1StringView(version::kLiteProgram),
                                    QLatin1StringView(version::kLiteText), usage()};
    };
    switch (request.action) {
    case StartRequest::Action::Window:
    case StartRequest::Action::Direct:
    case StartRequest::Action::Check:
    case StartRequest::Action::AllSessions:
        return std::nullopt;
    case StartRequest::Action::Help:
        return program::printUsage(text());
    case StartRequest::Action::Version:
        return program::printVersion(text());
    case StartRequest::Action::Refused:
        return program::refuseCommandLine(text(), request.error, request.withUsage);
    case StartRequest::Action::List:
        return request.everyUser ? runs::listEveryUser(request.output)
                                 : runs::listWaiting(request.output);
    case StartRequest::Action::Cancel:
        return request.everyUser ? runs::cancelEveryUser(request.cancel)
                                 : runs::cancelWaiting(request.cancel);
    }
    // Each case above returns, so only an action without a case gets here; it too is left to the
    // caller.
    return std::nullopt;
}

int reportRun(const runs::RunReport &report, bool question)
{
    const runs::Outcome outcome = runs::outcomeOf(report, question);
    // The dereference relies on outcomeOf giving these two outcomes only when the answer holds a
    // button.
    if (outcome == runs::Outcome::Answered || outcome == runs::Outcome::AnsweredNo)
        text::printOut(runs::answerWord(*report.answer.button) + u'\n');
    return runs::outcomeRow(outcome).status;
}

int reportAnswer(const core::Answer &answer, bool question)
{
    // Apart from the answer, the report keeps its defaults.
    runs::RunReport report;
    report.answer = answer;
    return reportRun(report, question);
}

} // namespace command
