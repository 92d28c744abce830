// SPDX-License-Identifier: MIT
#include "direct_run.h"

#include "clock.h"
#include "config_switch.h"
#include "delayed_display.h"
#include "journal.h"
#include "listed_run.h"
#include "run_folders.h"
#include "start_request.h"
#include "text_file.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace command {

namespace {

// Carries a message given on the command line from its parsed options to a finished run. A text
// file has to be read into the request before the order is built, because the order takes both its
// message and its short description from there. The order then goes, with the once records and the
// waiting folder, to the listed run. The remaining functions serve the journal.
QString firstLine(const QString &text)
{
    const auto end =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return text.left(end - text.begin());
}

} // namespace

void loadTextFile(StartRequest &request)
{
    if (request.action != StartRequest::Action::Direct || !request.direct.textFile)
        return;
    const TextFileRead read = readTextFile(*request.direct.textFile);
    if (!read.error.isEmpty()) {
        // Changing the action is what stops the run: the request no longer counts as Direct and
        // carries the reader's error.
        request.action = StartRequest::Action::Refused;
        request.error = read.error;
        return;
    }
    request.direct.text = read.text;
}

runs::Order order(const DirectMessage &direct, const QDateTime &start)
{
    // The moment stays empty unless delayEnd gives a due time; missing minutes count as 0. The
    // closure returns the same time on each call.
    runs::Order order{
        .message = direct.message(), .moment = {}, .rules = direct.rules, .file = {}, .what = {}};
    order.what = firstLine(order.message.text);
    // The moment is fixed at the start, as the OK path fixes it at OK; a
    // clock time already past today shows the box at once.
    if (const std::optional<QDateTime> due =
            core::delayEnd(start, direct.minutes.value_or(0), direct.at))
        order.moment = [due = *due] { return due; };
    return order;
}

runs::RunReport showMessage(core::Clock &clock, core::MessageDisplay &display,
                            const DirectMessage &direct)
{
    runs::RunFolders folders = runs::RunFolders::forRun(/*ofFile=*/false, direct.rules.once);
    // The once folder is moved out here, so only folders.waiting may be read from folders
    // afterwards.
    const runs::OnceRecords records(std::move(folders.once));
    return runs::showListed(clock, display, order(direct, clock.now()), records, folders.waiting);
}

bool asksForBox(const StartRequest &request, const QStringList &arguments)
{
    switch (request.action) {
    case StartRequest::Action::Direct:
        return true;
    case StartRequest::Action::Window:
        return hasConfigSwitch(arguments.value(1));
    case StartRequest::Action::Refused:
        // The raw arguments decide for a refused line. Skipping the program name needs a list that
        // is not empty.
        return std::any_of(arguments.begin() + 1, arguments.end(), [](const QString &argument) {
            return argument == u"--text"_s || argument.startsWith(u"--text="_s) ||
                   argument == u"--text-file"_s || argument.startsWith(u"--text-file="_s);
        });
    case StartRequest::Action::Help:
    case StartRequest::Action::Version:
    case StartRequest::Action::Check:
    case StartRequest::Action::List:
    case StartRequest::Action::Cancel:
    case StartRequest::Action::AllSessions:
        break;
    }
    return false;
}

QString launchFile(const QStringList &arguments)
{
    const QString parameter = arguments.value(1);
    // Two characters are dropped for the switch: "/cnote.cfg" gives "note.cfg".
    return hasConfigSwitch(parameter) ? parameter.mid(2) : QString();
}

void recordRun(runs::Journal &journal, const DirectMessage &direct, const runs::RunReport &report)
{
    journal.record(runs::runEntry({}, direct.message().text, report));
}

} // namespace command
