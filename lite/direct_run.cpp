// SPDX-License-Identifier: MIT
#include "direct_run.h"

#include "cancel_runs.h"
#include "clock.h"
#include "command_line.h"
#include "console.h"
#include "delayed_display.h"
#include "direct_form.h"
#include "exit_codes.h"
#include "journal.h"
#include "listed_run.h"
#include "program_options.h"
#include "run_folders.h"
#include "text_file.h"
#include "user_runs.h"
#include "version.h"
#include "waiting_list.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace lite {

// Carries a parsed command line through to an exit status. A text file is read in first, because a
// failed read turns the request into a refusal, which the console step then reports. That step
// returns a status for what the console can answer and no value for the rest. A message given as
// options goes through showMessage, whose RunReport feeds both the journal entry and the exit
// status.
void loadTextFile(StartRequest &request)
{
    if (request.action != StartRequest::Action::Direct || !request.direct.textFile)
        return;
    const TextFileRead read = readTextFile(*request.direct.textFile);
    if (!read.error.isEmpty()) {
        request.action = StartRequest::Action::Refused;
        request.error = read.error;
        return;
    }
    request.direct.text = read.text;
}

std::optional<int> answerOnConsole(const StartRequest &request)
{
    const program::ProgramText text{QLatin1StringView(version::kLiteProgram),
                                    QLatin1StringView(version::kLiteText), usage()};
    switch (request.action) {
    case StartRequest::Action::Window:
    case StartRequest::Action::Direct:
    case StartRequest::Action::Check:
    case StartRequest::Action::AllSessions:
        return std::nullopt;
    case StartRequest::Action::Help:
        return program::printUsage(text);
    case StartRequest::Action::Version:
        return program::printVersion(text);
    case StartRequest::Action::Refused:
        return program::refuseCommandLine(text, request.error, request.withUsage);
    case StartRequest::Action::List:
        return request.everyUser ? listEveryUser(request.output) : listWaiting(request.output);
    case StartRequest::Action::Cancel:
        return request.everyUser ? cancelEveryUser(request.cancel) : cancelWaiting(request.cancel);
    }
    // The switch names every action and has no default, so a compiler can warn when a new one is
    // added. Only a value outside the enum gets here.
    return std::nullopt;
}

namespace {

void printError(const QString &line)
{
    text::printError(QLatin1StringView(version::kLiteProgram), line);
}

int cannotLook(const PrivateFolder &folder)
{
    printError(QCoreApplication::translate("CommandLine", "cannot look for waiting messages: %1")
                   .arg(folder.error()));
    return kCannotLook;
}

QString firstLine(const QString &text)
{
    // Stopping at either character keeps a stray "\r" out of the result: "a\r\nb" gives "a". Text
    // without a line break comes back whole.
    const auto end =
        std::find_if(text.begin(), text.end(), [](QChar c) { return c == u'\r' || c == u'\n'; });
    return text.left(end - text.begin());
}

} // namespace

int listWaiting(Output output)
{
    const PrivateFolder folder = waitingFolder();
    if (!folder.isOpen())
        return cannotLook(folder);
    // Stays empty for JSON, where each object is printed as soon as it is made; text lines are
    // gathered and printed together.
    QString lines;
    for (const WaitingMessage &message : waitingMessages(folder)) {
        if (output == Output::Json)
            text::printJsonLine(listJson(message));
        else
            lines += listLine(message) + u'\n';
    }
    text::printOut(lines);
    return 0;
}

int cancelWaiting(const QString &target)
{
    const PrivateFolder folder = waitingFolder();
    if (!folder.isOpen())
        return cannotLook(folder);
    QList<qint64> pids;
    if (target == u"all"_s) {
        for (const WaitingMessage &message : waitingMessages(folder))
            pids.append(message.pid);
    } else {
        // toLongLong gives 0 for text that is not a number, so the value must have been checked
        // before it gets here.
        pids.append(target.toLongLong());
    }
    return cancelRuns(folder, pids);
}

RunReport showMessage(Clock &clock, MessageDisplay &display, const DirectMessage &direct)
{
    // The moment is fixed at the start, as the OK path fixes it at OK; a
    // clock time already past today shows the box at once.
    std::function<QDateTime()> target;
    const QDateTime start = clock.now();
    // Zero minutes leaves the target unset, just as giving no time does.
    if (direct.minutes && *direct.minutes > 0) {
        const QDateTime due = core::minutesTarget(start, *direct.minutes);
        target = [due] { return due; };
    } else if (direct.at) {
        // The date is that of the start: at 23:50, a time of 00:10 means the 00:10 already past,
        // not the one twenty minutes ahead.
        const QDateTime due = core::clockTimeOn(start.date(), *direct.at);
        target = [due] { return due; };
    }
    const Message message = direct.message();
    RunFolders folders = RunFolders::forRun(/*ofFile=*/false, direct.once);
    // folders.once is moved from here and must not be read again; folders.waiting is untouched and
    // still used below.
    const OnceRecords records(std::move(folders.once));
    // The list line is cut from the decoded text, so "Lunch^Room 2" is listed as "Lunch".
    return showListed(clock, display, message, target,
                      RunRules{direct.once, direct.until, direct.maxLate},
                      {records, onceKey({}, message)}, folders.waiting, firstLine(message.text));
}

bool asksForBox(const StartRequest &request, const QStringList &arguments)
{
    switch (request.action) {
    case StartRequest::Action::Direct:
        return true;
    case StartRequest::Action::Window:
        return config::hasConfigSwitch(arguments.value(1));
    case StartRequest::Action::Refused:
        // A refused request may not hold what was typed, so the raw arguments are searched, past
        // the program name. The "=" in the prefixes keeps longer option names from matching. A
        // --text-file that could not be read counts as well.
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
    // Drops the two characters of "/c": "/c/tmp/a.cfg" gives "/tmp/a.cfg". A bare "/c" gives an
    // empty string, the same as no switch.
    return config::hasConfigSwitch(parameter) ? parameter.mid(2) : QString();
}

void recordRun(Journal &journal, const DirectMessage &direct, const RunReport &report)
{
    JournalEntry entry;
    entry.outcome = outcomeWord(report);
    // Decoded again from the options, so the journal holds the text as the box has it, not as
    // typed.
    entry.text = direct.message().text;
    entry.due = report.due;
    entry.shown = report.shown;
    entry.onceError = report.onceError;
    journal.record(entry);
}

bool saysYes(MessageButton button)
{
    switch (button) {
    case MessageButton::Yes:
    case MessageButton::OK:
    case MessageButton::Retry:
    case MessageButton::All:
    case MessageButton::YesToAll:
        return true;
    case MessageButton::No:
    case MessageButton::Cancel:
    case MessageButton::Abort:
    case MessageButton::Ignore:
    case MessageButton::NoToAll:
    case MessageButton::Help:
        break;
    }
    return false;
}

int reportRun(const RunReport &report, bool question)
{
    // The answer counts only when the run was neither cancelled nor stood down. Standing down
    // gives 0 and prints no word, even for a question.
    if (report.cancelled)
        return kCancelled;
    return report.stoodDown ? 0 : reportAnswer(report.answer, question);
}

int reportAnswer(const Answer &answer, bool question)
{
    // Tested before the button, so a timeout decides the status whatever the button holds, and no
    // word is printed.
    if (answer.timedOut)
        return lite::kTimedOut;
    if (!answer.button)
        return lite::kClosedWithoutButton;
    text::printOut(answerWord(*answer.button) + u'\n');
    // The word is already out by now: NO is printed either way, but changes the status only for a
    // question.
    if (question && !saysYes(*answer.button))
        return lite::kAnsweredNo;
    return 0;
}

} // namespace lite
