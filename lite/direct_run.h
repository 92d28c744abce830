// SPDX-License-Identifier: MIT
#pragma once

#include "message_display.h"
#include "scheduled_run.h"

#include <optional>

class Clock;

namespace lite {

struct DirectMessage;
struct StartRequest;
enum class Output;
class Journal;

// Reads --text-file's text into the request's message; a file that cannot
// be read refuses the request. Nothing to do for other requests.
void loadTextFile(StartRequest &request);

// Answers a request that needs no window on the console: the usage, the
// version, why the command line is refused, --list and --cancel. Returns the exit status,
// or none when the request needs more (a display, or the check's files).
std::optional<int> answerOnConsole(const StartRequest &request);

// The OK path for a message given on the command line: waits for its
// moment, the box built shortly before it, then shows the box and says how
// it was closed; or stands down as --once, --until and --max-late say.
RunReport showMessage(Clock &clock, MessageDisplay &display, const DirectMessage &direct);

// --list: one line for each of the user's waiting messages, as text or as
// JSON; status 0.
int listWaiting(Output output);
// --cancel ID|all: ends the run of that process, or all of them, and
// returns once they have ended; status 1 and one line on standard error
// when no message of that process waits.
int cancelWaiting(const QString &target);

// Whether the command line asks for a box, as /c<file> or the direct form
// does, also when it is refused for a bad value: such a run leaves a
// journal entry however it ends.
bool asksForBox(const StartRequest &request, const QStringList &arguments);
// The file a /c<file> command line names, as written; empty for others.
QString launchFile(const QStringList &arguments);

// Tells the journal how a direct run ended.
void recordRun(Journal &journal, const DirectMessage &direct, const RunReport &report);

// Tells the script how the box was closed: the button's word on standard
// output and status 0, or nothing and status 1; with `question`, a button
// that says no gives status 1 as well; its timeout, status 9 and nothing.
int reportAnswer(const Answer &answer, bool question);
// The same for a whole run: one that stood down prints nothing, status 0;
// one that was cancelled nothing, status 10.
int reportRun(const RunReport &report, bool question);

// Whether a button says yes to a question: YES, OK, RETRY and ALL do.
bool saysYes(MessageButton button);

} // namespace lite
