// SPDX-License-Identifier: MIT
#include "direct_run.h"

#include "clock.h"
#include "console.h"
#include "delayed_display.h"
#include "direct_form.h"
#include "exit_codes.h"
#include "version.h"

namespace direct {

std::optional<int> answerOnConsole(const StartRequest &request)
{
    const QLatin1String program(version::kLiteProgram);
    switch (request.action) {
    case StartRequest::Action::Window:
    case StartRequest::Action::Direct:
        return std::nullopt;
    case StartRequest::Action::Help:
        console::printOut(usage());
        return 0;
    case StartRequest::Action::Version:
        console::printOut(program + u' ' + QLatin1String(version::kLiteText) + u'\n');
        return 0;
    case StartRequest::Action::Refused:
        console::printError(program, request.error);
        if (request.withUsage)
            console::printErrorText(usage());
        return exit_code::kIllegalCommandLine;
    }
    return std::nullopt;
}

std::optional<MessageButton> showMessage(Clock &clock, MessageDisplay &display,
                                         const DirectMessage &direct)
{
    // The moment is fixed at the start, as the OK path fixes it at OK; a
    // clock time already past today shows the box at once.
    std::function<QDateTime()> target;
    const QDateTime start = clock.now();
    if (direct.minutes && *direct.minutes > 0) {
        const QDateTime due = delayed::minutesTarget(start, *direct.minutes);
        target = [due] { return due; };
    } else if (direct.at) {
        const QDateTime due(start.date(), *direct.at);
        target = [due] { return due; };
    }
    return delayed::showWhenDue(clock, display, direct.message(), target);
}

int reportAnswer(std::optional<MessageButton> button)
{
    if (!button)
        return exit_code::kClosedWithoutButton;
    console::printOut(answerWord(*button) + u'\n');
    return 0;
}

} // namespace direct
