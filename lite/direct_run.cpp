// SPDX-License-Identifier: MIT
#include "direct_run.h"

#include "clock.h"
#include "console.h"
#include "delayed_display.h"
#include "direct_form.h"
#include "exit_codes.h"
#include "program_options.h"
#include "version.h"

namespace lite {

std::optional<int> answerOnConsole(const StartRequest &request)
{
    const platform::ProgramText text{QLatin1StringView(version::kLiteProgram),
                                     QLatin1StringView(version::kLiteText), usage()};
    switch (request.action) {
    case StartRequest::Action::Window:
    case StartRequest::Action::Direct:
        return std::nullopt;
    case StartRequest::Action::Help:
        return platform::printUsage(text);
    case StartRequest::Action::Version:
        return platform::printVersion(text);
    case StartRequest::Action::Refused:
        return platform::refuseCommandLine(text, request.error, request.withUsage);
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
        const QDateTime due = core::minutesTarget(start, *direct.minutes);
        target = [due] { return due; };
    } else if (direct.at) {
        const QDateTime due(start.date(), *direct.at);
        target = [due] { return due; };
    }
    return core::showWhenDue(clock, display, direct.message(), target);
}

int reportAnswer(std::optional<MessageButton> button)
{
    if (!button)
        return lite::kClosedWithoutButton;
    platform::printOut(answerWord(*button) + u'\n');
    return 0;
}

} // namespace lite
