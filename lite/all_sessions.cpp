// SPDX-License-Identifier: MIT
#include "all_sessions.h"

#include "command_line.h"
#include "config_file.h"
#include "console.h"
#include "delayed_display.h"
#include "direct_form.h"
#include "exit_codes.h"
#include "program_start.h"
#include "session_places.h"
#include "text_file.h"
#include "time_text.h"
#include "version.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <array>
#include <csignal>
#include <memory>
#include <optional>
#include <vector>

#ifdef TARVOLET_HAVE_DBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace lite {

namespace {

using program::kNoDisplay;

// Runs the program once in each active graphical login session, as that session's user, and
// reports how every run ended. runInAllSessions() reads a text file once, asks logind for the
// sessions, starts one child process for each and leaves the waiting to awaitRuns(), which follows
// them all in a single event loop. Each run has a deadline that runDeadline() works out from the
// arguments the child gets. An ending travels as a RunEnd, which sessionReport() turns into the
// outcome and status that Report prints and sums up. Built without D-Bus, the command only prints
// an error.
void printError(const QString &message)
{
    text::printError(QLatin1StringView(version::kLiteProgram), message);
}

#ifdef TARVOLET_HAVE_DBUS
constexpr QLatin1StringView kLogin("org.freedesktop.login1");

// One entry of logind's ListSessions: id, uid, user, seat, object path.
struct ListedSession
{
    QString id;
    uint uid = 0;
    QString user;
    QString seat;
    QDBusObjectPath path;
};

// Lets loginSessions() read an entry with >>. D-Bus structures are read by position, so the order
// of the fields has to stay that of logind's reply.
const QDBusArgument &operator>>(const QDBusArgument &argument, ListedSession &session)
{
    argument.beginStructure();
    argument >> session.id >> session.uid >> session.user >> session.seat >> session.path;
    argument.endStructure();
    return argument;
}

// The runtime folder of the session's user, whom `user` names as logind's
// (uid, object path); empty when logind does not say.
QString runtimePath(QDBusConnection &bus, const QVariant &user)
{
    // A session without the User property gives an invalid variant, which ends here.
    if (!user.canConvert<QDBusArgument>())
        return {};
    const QDBusArgument argument = user.value<QDBusArgument>();
    uint uid = 0;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> uid >> path;
    argument.endStructure();
    QDBusMessage call = QDBusMessage::createMethodCall(
        kLogin, path.path(), u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    call << u"org.freedesktop.login1.User"_s << u"RuntimePath"_s;
    const QDBusMessage reply = bus.call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Get wraps the value in a D-Bus variant, so it is unpacked twice.
    return reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
}

// The sessions logind knows, with the properties that matter here; an
// error when logind does not answer.
QList<LoginSession> loginSessions(QString &error)
{
    // The calls on this bus block, one after the other, until logind replies or the call fails.
    QDBusConnection bus = QDBusConnection::systemBus();
    const QDBusMessage reply = bus.call(
        QDBusMessage::createMethodCall(kLogin, u"/org/freedesktop/login1"_s,
                                       u"org.freedesktop.login1.Manager"_s, u"ListSessions"_s));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error = reply.errorMessage();
        return {};
    }
    QList<ListedSession> listed;
    const QDBusArgument array = reply.arguments().constFirst().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        ListedSession session;
        array >> session;
        listed.append(session);
    }
    array.endArray();

    QList<LoginSession> sessions;
    for (const ListedSession &entry : listed) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            kLogin, entry.path.path(), u"org.freedesktop.DBus.Properties"_s, u"GetAll"_s);
        call << u"org.freedesktop.login1.Session"_s;
        const QDBusMessage properties = bus.call(call);
        // A session may end between the listing and this call; it is then left out without a line
        // in the report.
        if (properties.type() != QDBusMessage::ReplyMessage || properties.arguments().isEmpty())
            continue;
        const QVariantMap values =
            qdbus_cast<QVariantMap>(properties.arguments().constFirst().value<QDBusArgument>());
        LoginSession session;
        session.id = entry.id;
        session.uid = entry.uid;
        // The listing's user name stands in if Name is missing. The other properties fall back to
        // an empty text, false or 0.
        session.user = values.value(u"Name"_s, entry.user).toString();
        session.type = values.value(u"Type"_s).toString();
        session.active = values.value(u"Active"_s).toBool();
        session.display = values.value(u"Display"_s).toString();
        session.leader = values.value(u"Leader"_s).toUInt();
        // User is a structure, which stays a QDBusArgument within the map; runtimePath() takes it
        // apart.
        session.runtime = runtimePath(bus, values.value(u"User"_s));
        sessions.append(session);
    }
    return sessions;
}

// One session's run while the parent waits for it.
struct SessionRun
{
    LoginSession session;
    QString display;
    // In UTC, as the wall clock reads it.
    QDateTime deadline;
    // A QProcess can be neither copied nor moved, and the handlers keep references to the run, so
    // each SessionRun lives on the heap at a fixed address.
    QProcess process;
    QTimer deadlineTimer;
    QTimer killTimer;
    // Tells a run ended by endAtDeadline() from one that some other signal killed.
    bool endedAtDeadline = false;
};

// Starts the run as the session's user (see startAsUser). It reads
// `input` as its standard input, or nothing: the parent's own is not
// handed on.
void startAs(SessionRun &run, const QStringList &arguments, const passwd &user,
             const QStringList &environment, const std::optional<QByteArray> &input)
{
    QProcess &process = run.process;
    startAsUser(process, run.session.uid, user);
    process.setProgram(QCoreApplication::applicationFilePath());
    // The first argument is the program's own name, which setProgram() already gives.
    process.setArguments(arguments.mid(1));
    process.setEnvironment(environment);
    // The run's errors go straight to the parent's standard error; its standard output is kept for
    // awaitRuns() to read.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (input) {
        // The handler holds its own copy of the text, as it runs only once the process has
        // started. Closing the channel gives the run its end of file; without that it would go on
        // waiting for more.
        QObject::connect(&process, &QProcess::started, &process, [&process, input] {
            process.write(*input);
            process.closeWriteChannel();
        });
    } else {
        process.setStandardInputFile(QProcess::nullDevice());
    }
    // Returns without waiting for the run. A failure to start may show at once or later, and
    // awaitRuns() handles both.
    process.start();
}

// Ends a run at its deadline. A stopped run acts on SIGTERM only once it
// goes on; one that ignores it, or waits where a signal does not end the
// wait, gets SIGKILL kKillGrace later.
void endAtDeadline(SessionRun &run)
{
    // The id is 0 when no process runs, and kill() with 0 would signal the parent's own process
    // group.
    const qint64 pid = run.process.processId();
    if (pid <= 0)
        return;
    // Set before the signal goes out, so that the finished handler finds the reason.
    run.endedAtDeadline = true;
    run.process.terminate();
    ::kill(pid_t(pid), SIGCONT);
    run.killTimer.start(kKillGrace);
}

// Waits for the deadline as the wall clock reads it, as the run waits for
// its box's moment: a timer that comes early (the clock was set back)
// waits again for the rest.
void awaitDeadline(SessionRun &run)
{
    // If the clock goes back five minutes during the wait, the timer fires with 300,000 ms left
    // and is started again for those.
    const qint64 left = QDateTime::currentDateTimeUtc().msecsTo(run.deadline);
    if (left > 0)
        run.deadlineTimer.start(std::chrono::milliseconds(left));
    else
        endAtDeadline(run);
}

// The lines and the status of the whole run: each session's line as soon
// as its run has ended, and the status of the first line that does not
// say 0.
class Report
{
public:
    explicit Report(Output output) : m_output(output) {}

    void line(const LoginSession &session, const QString &display, const RunEnd &end)
    {
        const SessionReport report = sessionReport(end);
        if (m_output == Output::Json)
            text::printJsonLine(sessionJson(session, display, report));
        else
            text::printOut(sessionLine(session, display, report.outcome) + u'\n');
        // Lines count in the order they are printed: 0, 2 and then 1 give 2. Sessions that could
        // not be started at all are printed before any run is awaited.
        if (m_status == 0)
            m_status = report.status;
    }

    int status() const { return m_status; }

private:
    Output m_output;
    int m_status = 0;
};

// Reports each run as it ends, and returns once all have.
void awaitRuns(std::vector<std::unique_ptr<SessionRun>> &runs, Report &report)
{
    QEventLoop loop;
    // The runs that have not been reported yet. Each must call `ended` exactly once, or the loop
    // stops too early or never.
    qsizetype going = 0;
    for (const std::unique_ptr<SessionRun> &owned : runs) {
        SessionRun &run = *owned;
        const auto ended = [&run, &report, &going, &loop](const RunEnd &end) {
            // Neither timer may fire for a run that is over.
            run.deadlineTimer.stop();
            run.killTimer.stop();
            report.line(run.session, run.display, end);
            if (--going == 0)
                loop.quit();
        };
        ++going;
        // start() has failed already, before anything was connected to its signals, so no signal
        // will report it. A quit() from here does nothing, as the loop does not run yet.
        if (run.process.state() == QProcess::NotRunning) {
            ended({RunEnd::Way::CannotStart, 0, run.process.errorString()});
            continue;
        }
        // With the loop as context, the connections end when this function returns, and with them
        // the references to its local variables.
        QObject::connect(&run.process, &QProcess::finished, &loop,
                         [&run, ended](int code, QProcess::ExitStatus status) {
                             // The deadline is asked first: a run that SIGTERM or SIGKILL ended
                             // there also counts as a crash. For a crash, `code` is the signal's
                             // number.
                             if (run.endedAtDeadline)
                                 ended({RunEnd::Way::Deadline, 0, {}});
                             else if (status == QProcess::CrashExit)
                                 ended({RunEnd::Way::Killed, code, {}});
                             else
                                 ended(
                                     {RunEnd::Way::Exited, code,
                                      QString::fromLocal8Bit(run.process.readAllStandardOutput())});
                         });
        QObject::connect(&run.process, &QProcess::errorOccurred, &loop,
                         [&run, ended](QProcess::ProcessError error) {
                             // Other errors are passed over. A crash, for one, raises this signal
                             // and finished as well, and would be counted twice.
                             if (error == QProcess::FailedToStart)
                                 ended({RunEnd::Way::CannotStart, 0, run.process.errorString()});
                         });
        run.deadlineTimer.setSingleShot(true);
        // Qt's default coarse timer may be off by 5 percent, which is three minutes in an hour.
        run.deadlineTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&run.deadlineTimer, &QTimer::timeout, &loop,
                         [&run] { awaitDeadline(run); });
        run.killTimer.setSingleShot(true);
        QObject::connect(&run.killTimer, &QTimer::timeout, &loop, [&run] { run.process.kill(); });
        awaitDeadline(run);
    }
    // If every run has failed to start, nothing is left to quit the loop, so it must not be
    // entered.
    if (going > 0)
        loop.exec();
}
#endif

} // namespace

// Chooses the word for a run that ended by itself. What the run printed goes before its exit
// status, but only the first line of it, so that the report keeps one line for each session.
QString sessionOutcome(int exitStatus, const QString &printed)
{
    const QString word = printed.section(u'\n', 0, 0).trimmed();
    if (!word.isEmpty())
        return word;
    switch (exitStatus) {
    case 0:
        return u"done"_s;
    case kClosedWithoutButton:
        return u"closed"_s;
    case kTimedOut:
        return u"timeout"_s;
    case kCancelled:
        return u"cancelled"_s;
    default:
        return u"exit %1"_s.arg(exitStatus);
    }
}

QString sessionLine(const LoginSession &session, const QString &display, const QString &outcome)
{
    // One arg() call with all four texts fills the places in a single pass, so a "%1" within a
    // name or an outcome stays as it is.
    return u"%1\t%2\t%3\t%4"_s.arg(session.user, session.id, display, outcome);
}

// Adds up when the box is due, how long it may stay and kDeadlineGrace. Started at 14:00 with a
// set time of 14:30 and a timeout of 60 seconds, a run has until 14:31 plus the grace.
QDateTime runDeadline(const QStringList &forwarded, const QString &runFolder,
                      const QDateTime &start, const text::TimeFormat &format)
{
    QDateTime due = start;
    // Keeps the latest moment. One that lies before the start changes nothing, so a run started at
    // 14:00 for 13:30 is due at 14:00.
    const auto notBefore = [&due](const QDateTime &moment) { due = std::max(due, moment); };
    std::chrono::seconds timeout{0};
    // Read with the same parser and format as the command line in runInAllSessions(). A direct
    // message carries its times in the arguments; any other request takes them from the launch
    // file.
    const StartRequest request = startRequest(forwarded, format);
    if (request.action == StartRequest::Action::Direct) {
        const DirectMessage &direct = request.direct;
        if (direct.minutes)
            notBefore(core::minutesTarget(start, *direct.minutes));
        if (direct.at)
            notBefore(core::clockTimeOn(start.date(), *direct.at));
        timeout = direct.timeout;
    } else {
        // value(1) gives an empty text, not a failure, when there is no such argument.
        const config::LaunchRead launch = config::readLaunchFile(
            config::configPathCandidates(forwarded.value(1), QCoreApplication::applicationDirPath(),
                                         runFolder),
            format);
        const config::FileRead &read = launch.read;
        // A key that the read did not reach leaves the time or the timeout as it was.
        if (read.reached(config::Key::Time)) {
            const config::Moment &moment = read.message.moment;
            notBefore(moment.clockTime ? core::clockTimeOn(start.date(), *moment.clockTime)
                                       : core::minutesTarget(start, moment.minutes));
        }
        if (read.reached(config::Key::Timeout))
            timeout = std::chrono::seconds(read.message.timeout.value_or(0));
    }
    // No timeout, or one of zero, still needs a limit here: without one, a box that nobody answers
    // would keep awaitRuns() waiting for good.
    if (timeout <= std::chrono::seconds::zero())
        timeout = kDefaultBoxTime;
    // awaitDeadline() compares in UTC, where a change to or from summer time does not shift the
    // deadline.
    return due.toUTC().addSecs((timeout + kDeadlineGrace).count());
}

// Points --text-file at standard input, where startAs() delivers the text that the parent has
// read: "--text-file=a.txt" becomes "--text-file=-", and in "--text-file a.txt" the second
// argument becomes "-". The rest is handed on unchanged. The scan starts after the program name
// and stops at the first argument that is neither an option nor an option's value.
QStringList runArguments(const QStringList &forwarded)
{
    QStringList arguments = forwarded;
    // The options as the run reads them: each one's value follows it, after
    // "=" or as the next argument.
    for (qsizetype i = 1; i < arguments.size() && arguments.at(i).startsWith(u'-'); ++i) {
        const QString name = arguments.at(i).section(u'=', 0, 0);
        const auto option = std::find_if(options().begin(), options().end(),
                                         [&name](const Option &o) { return o.name == name; });
        // An unknown option, or one that takes no value, has nothing after it to change or skip.
        if (option == options().end() || option->value.isEmpty())
            continue;
        // The name is cut at the "=", so it is shorter than the argument only if there is one.
        const bool valueAfterEquals = name.size() < arguments.at(i).size();
        if (name == u"--text-file"_s && valueAfterEquals)
            arguments[i] = name + u"=-"_s;
        else if (name == u"--text-file"_s && i + 1 < arguments.size())
            arguments[i + 1] = u"-"_s;
        // Steps over the value, which could otherwise be taken for an option or end the scan.
        if (!valueAfterEquals)
            ++i;
    }
    return arguments;
}

// Encodes the text for the run's standard input: a UTF-8 byte order mark, the text and a closing
// line break. "Hi" becomes seven bytes, three for the mark, two for the letters and two for the
// break.
QByteArray textForRun(const QString &text)
{
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8() + QByteArray("\r\n");
}

namespace {

// The signals' abbreviations, as kill -l lists them; any other signal is
// given by its number.
struct SignalName
{
    int number;
    QLatin1StringView name;
};

#ifdef Q_OS_UNIX
// Built from the system's own constants, since some signals have different numbers on different
// platforms.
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
// With no entries, signalName() gives every signal by its number.
constexpr std::array<SignalName, 0> kSignalNames = {};
#endif

QString signalName(int number)
{
    const auto found = std::find_if(kSignalNames.begin(), kSignalNames.end(),
                                    [number](const SignalName &s) { return s.number == number; });
    return found == kSignalNames.end() ? u"signal %1"_s.arg(number) : QString(found->name);
}

} // namespace

// Turns each way a run can end into the words for its line and a status. Sessions that were never
// started come through here too, so all lines share one form.
SessionReport sessionReport(const RunEnd &end)
{
    switch (end.way) {
    case RunEnd::Way::Exited:
        // This status from the child itself is reported as a failure to become the session's user,
        // whatever the child printed.
        if (end.code == kCannotStart)
            return {u"cannot start: cannot become the user"_s, kCannotStart};
        return {sessionOutcome(end.code, end.printed), end.code};
    case RunEnd::Way::Killed:
        // The signal's number is added to a fixed base, so that the status still tells which
        // signal it was.
        return {u"killed "_s + signalName(end.code), kKilledBySignal + end.code};
    case RunEnd::Way::Deadline:
        return {u"killed (deadline)"_s, kEndedAtDeadline};
    case RunEnd::Way::NoDisplay:
        return {u"no display"_s, kNoDisplay};
    case RunEnd::Way::NoHome:
        return {u"no home folder"_s, kCannotStart};
    case RunEnd::Way::CannotStart:
        // `printed` holds QProcess's error text here, not output of the run.
        return {u"cannot start: "_s + end.printed, kCannotStart};
    }
    return {};
}

QJsonObject sessionJson(const LoginSession &session, const QString &display,
                        const SessionReport &report)
{
    // QJsonValue has no unsigned type; qint64 holds every 32-bit uid, up to 4294967295, without
    // turning it negative.
    return {{u"user"_s, session.user},      {u"uid"_s, qint64(session.uid)},
            {u"session"_s, session.id},     {u"display"_s, display},
            {u"outcome"_s, report.outcome}, {u"status"_s, report.status}};
}

int runInAllSessions(const QStringList &arguments, Output output)
{
#ifdef TARVOLET_HAVE_DBUS
    // Only root may start processes as other users.
    if (::geteuid() != 0) {
        printError(
            QCoreApplication::translate("CommandLine", "--all-sessions must be run as root"));
        return kIllegalCommandLine;
    }
    // Every run shows the same text: standard input can be read only once.
    std::optional<QByteArray> input;
    const text::TimeFormat format = config::timeFormat();
    const StartRequest request = startRequest(arguments, format);
    // Done before any session is looked up: a file that cannot be read ends the command with one
    // error and no box shown anywhere.
    if (request.action == StartRequest::Action::Direct && request.direct.textFile) {
        const TextFileRead read = readTextFile(*request.direct.textFile);
        if (!read.error.isEmpty()) {
            printError(read.error);
            return kIllegalCommandLine;
        }
        input = textForRun(read.text);
    }
    QString error;
    QList<LoginSession> sessions = loginSessions(error);
    // An error means that logind gave no list; a list with no graphical session in it is reported
    // separately below.
    if (!error.isEmpty()) {
        printError(
            QCoreApplication::translate("CommandLine", "logind does not answer: %1").arg(error));
        return kNoDisplay;
    }
    sessions.removeIf([](const LoginSession &session) { return !isGraphical(session); });
    if (sessions.isEmpty()) {
        printError(
            QCoreApplication::translate("CommandLine", "no active graphical session was found"));
        return kNoDisplay;
    }
    // Taken once, so that all deadlines count from the same moment however long the starts take.
    const QDateTime start = QDateTime::currentDateTime();
    Report report(output);
    std::vector<std::unique_ptr<SessionRun>> runs;
    for (LoginSession &session : sessions) {
        // The result is null for an unknown uid. Otherwise it points to storage that the next call
        // may overwrite, so it is used within this turn and not kept in the run.
        const passwd *user = ::getpwuid(session.uid);
        const QString home = user ? QFile::decodeName(user->pw_dir) : QString();
        const SessionPlaces places = sessionPlaces(session, user);
        const QString display = sessionDisplay(session, places);
        const QStringList environment = sessionEnvironment(session, home, places);
        // The run starts in the user's home folder: without one it cannot.
        if (!user || !QFileInfo(home).isDir()) {
            report.line(session, display, {RunEnd::Way::NoHome, 0, {}});
            continue;
        }
        // An empty environment means that no display was found for the session. The home folder is
        // checked first, so a session that lacks both is reported as having no home.
        if (environment.isEmpty()) {
            report.line(session, display, {RunEnd::Way::NoDisplay, 0, {}});
            continue;
        }
        auto run = std::make_unique<SessionRun>();
        run->session = session;
        run->display = display;
        // Uses the arguments as given, before runArguments() changes them, and the user's home as
        // the folder the run starts in.
        run->deadline = runDeadline(arguments, home, start, format);
        startAs(*run, runArguments(arguments), *user, environment, input);
        // Moves only the pointer; the run stays where its handlers expect it. All runs are started
        // before the first is awaited, so the boxes stand side by side in their sessions.
        runs.push_back(std::move(run));
    }
    // With no run started, this returns at once and the status comes from the lines already
    // printed.
    awaitRuns(runs, report);
    return report.status();
#else
    Q_UNUSED(arguments);
    printError(QCoreApplication::translate("CommandLine",
                                           "--all-sessions needs logind, which this system "
                                           "does not have"));
    return kIllegalCommandLine;
#endif
}

} // namespace lite
