// SPDX-License-Identifier: MIT
#include "all_sessions.h"

#include "console.h"
#include "logind.h"
#include "program_options.h"
#include "program_start.h"
#include "run_console.h"
#include "session_places.h"
#include "user_process.h"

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
#include <QEventLoop>
#include <QTimer>

#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace runs {

namespace {

using program::kNoDisplay;

#ifdef TARVOLET_HAVE_DBUS
// One entry of logind's ListSessions: id, uid, user, seat, object path.
struct ListedSession
{
    QString id;
    uint uid = 0;
    QString user;
    QString seat;
    QDBusObjectPath path;
};

const QDBusArgument &operator>>(const QDBusArgument &argument, ListedSession &session)
{
    argument.beginStructure();
    argument >> session.id >> session.uid >> session.user >> session.seat >> session.path;
    argument.endStructure();
    return argument;
}

// The runtime folder of the session's user, whom `user` names as logind
// does, (uid, object path); empty when logind does not say.
QString runtimePath(const QVariant &user)
{
    if (!user.canConvert<QDBusArgument>())
        return {};
    const QDBusArgument argument = user.value<QDBusArgument>();
    uint uid = 0;
    QDBusObjectPath path;
    argument.beginStructure();
    argument >> uid >> path;
    argument.endStructure();
    return userRuntimePath(path);
}

// The sessions logind knows, with the properties that matter here; an
// error when logind does not answer.
QList<LoginSession> loginSessions(QString &error)
{
    const std::optional<QList<ListedSession>> listed =
        managerList<ListedSession>(u"ListSessions"_s, error);
    if (!listed)
        return {};
    QList<LoginSession> sessions;
    for (const ListedSession &entry : *listed) {
        const std::optional<QVariantMap> values =
            objectProperties(entry.path, u"org.freedesktop.login1.Session"_s);
        if (!values)
            continue;
        LoginSession session;
        session.id = entry.id;
        session.uid = entry.uid;
        session.user = values->value(u"Name"_s, entry.user).toString();
        session.type = values->value(u"Type"_s).toString();
        session.active = values->value(u"Active"_s).toBool();
        session.display = values->value(u"Display"_s).toString();
        session.leader = values->value(u"Leader"_s).toUInt();
        session.runtime = runtimePath(values->value(u"User"_s));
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
    QProcess process;
    QTimer deadlineTimer;
    QTimer killTimer;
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
    process.setArguments(arguments.mid(1));
    process.setEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (input) {
        QObject::connect(&process, &QProcess::started, &process, [&process, input] {
            process.write(*input);
            process.closeWriteChannel();
        });
    } else {
        process.setStandardInputFile(QProcess::nullDevice());
    }
    process.start();
}

// Ends a run at its deadline. A stopped run acts on SIGTERM only once it
// goes on; one that ignores it, or waits where a signal does not end the
// wait, gets SIGKILL kKillGrace later.
void endAtDeadline(SessionRun &run)
{
    const qint64 pid = run.process.processId();
    if (pid <= 0)
        return;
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
    qsizetype going = 0;
    for (const std::unique_ptr<SessionRun> &owned : runs) {
        SessionRun &run = *owned;
        const auto ended = [&run, &report, &going, &loop](const RunEnd &end) {
            run.deadlineTimer.stop();
            run.killTimer.stop();
            report.line(run.session, run.display, end);
            if (--going == 0)
                loop.quit();
        };
        ++going;
        if (run.process.state() == QProcess::NotRunning) {
            ended({RunEnd::Way::CannotStart, 0, run.process.errorString()});
            continue;
        }
        QObject::connect(&run.process, &QProcess::finished, &loop,
                         [&run, ended](int code, QProcess::ExitStatus status) {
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
                             if (error == QProcess::FailedToStart)
                                 ended({RunEnd::Way::CannotStart, 0, run.process.errorString()});
                         });
        run.deadlineTimer.setSingleShot(true);
        run.deadlineTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&run.deadlineTimer, &QTimer::timeout, &loop,
                         [&run] { awaitDeadline(run); });
        run.killTimer.setSingleShot(true);
        QObject::connect(&run.killTimer, &QTimer::timeout, &loop, [&run] { run.process.kill(); });
        awaitDeadline(run);
    }
    if (going > 0)
        loop.exec();
}
#endif

} // namespace

QString sessionLine(const LoginSession &session, const QString &display, const QString &outcome)
{
    return u"%1\t%2\t%3\t%4"_s.arg(session.user, session.id, display, outcome);
}

QJsonObject sessionJson(const LoginSession &session, const QString &display,
                        const SessionReport &report)
{
    return {{u"user"_s, session.user},      {u"uid"_s, qint64(session.uid)},
            {u"session"_s, session.id},     {u"display"_s, display},
            {u"outcome"_s, report.outcome}, {u"status"_s, report.status}};
}

int runInAllSessions(const SessionsOrder &order, Output output)
{
#ifdef TARVOLET_HAVE_DBUS
    if (!runByRoot())
        return program::kCommandLineRefused;
    // Every run shows the same text: standard input can be read only once.
    std::optional<QByteArray> input;
    if (order.input) {
        QString inputError;
        input = order.input(inputError);
        if (!input) {
            printError(inputError);
            return program::kCommandLineRefused;
        }
    }
    QString error;
    QList<LoginSession> sessions = loginSessions(error);
    if (!error.isEmpty()) {
        printError(logindSilent(error));
        return kNoDisplay;
    }
    sessions.removeIf([](const LoginSession &session) { return !isGraphical(session); });
    if (sessions.isEmpty()) {
        printError(
            QCoreApplication::translate("CommandLine", "no active graphical session was found"));
        return kNoDisplay;
    }
    const QDateTime start = QDateTime::currentDateTime();
    Report report(output);
    std::vector<std::unique_ptr<SessionRun>> runs;
    for (LoginSession &session : sessions) {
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
        if (environment.isEmpty()) {
            report.line(session, display, {RunEnd::Way::NoDisplay, 0, {}});
            continue;
        }
        auto run = std::make_unique<SessionRun>();
        run->session = session;
        run->display = display;
        run->deadline = order.deadline(home, start);
        startAs(*run, order.arguments, *user, environment, input);
        runs.push_back(std::move(run));
    }
    awaitRuns(runs, report);
    return report.status();
#else
    Q_UNUSED(order);
    Q_UNUSED(output);
    printError(noLogind());
    return program::kCommandLineRefused;
#endif
}

} // namespace runs
