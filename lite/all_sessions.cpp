// SPDX-License-Identifier: MIT
#include "all_sessions.h"

#include "console.h"
#include "exit_codes.h"
#include "program_start.h"
#include "version.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

#ifdef TARVOLET_HAVE_DBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace lite {

namespace {

using program::kNoDisplay;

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

const QDBusArgument &operator>>(const QDBusArgument &argument, ListedSession &session)
{
    argument.beginStructure();
    argument >> session.id >> session.uid >> session.user >> session.seat >> session.path;
    argument.endStructure();
    return argument;
}

// The sessions logind knows, with the properties that matter here; an
// error when logind does not answer.
QList<LoginSession> loginSessions(QString &error)
{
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
        if (properties.type() != QDBusMessage::ReplyMessage || properties.arguments().isEmpty())
            continue;
        const QVariantMap values =
            qdbus_cast<QVariantMap>(properties.arguments().constFirst().value<QDBusArgument>());
        LoginSession session;
        session.id = entry.id;
        session.uid = entry.uid;
        session.user = values.value(u"Name"_s, entry.user).toString();
        session.type = values.value(u"Type"_s).toString();
        session.active = values.value(u"Active"_s).toBool();
        session.display = values.value(u"Display"_s).toString();
        session.leader = values.value(u"Leader"_s).toUInt();
        sessions.append(session);
    }
    return sessions;
}

// Starts the run as the session's user: the groups, then the group, then
// the user, in the child before it runs the program; a child that cannot
// drop root ends before it runs anything.
std::unique_ptr<QProcess> startAs(const LoginSession &session, const QStringList &arguments,
                                  const QString &home, gid_t gid, const std::vector<gid_t> &groups,
                                  const QStringList &environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(QCoreApplication::applicationFilePath());
    process->setArguments(arguments.mid(1));
    process->setEnvironment(environment);
    process->setWorkingDirectory(home);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    const uid_t uid = session.uid;
    process->setChildProcessModifier([uid, gid, groups] {
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(gid) != 0 ||
            ::setuid(uid) != 0 || ::setuid(0) == 0)
            ::_exit(127);
    });
    process->start();
    return process;
}
#endif

} // namespace

bool isGraphical(const LoginSession &session)
{
    return session.active && (session.type == u"x11"_s || session.type == u"wayland"_s);
}

QMap<QString, QString> environmentFromBytes(const QByteArray &bytes)
{
    QMap<QString, QString> variables;
    for (const QByteArray &entry : bytes.split('\0')) {
        const qsizetype equals = entry.indexOf('=');
        if (equals > 0)
            variables.insert(QString::fromLocal8Bit(entry.left(equals)),
                             QString::fromLocal8Bit(entry.mid(equals + 1)));
    }
    return variables;
}

QString sessionDisplay(const LoginSession &session, const QMap<QString, QString> &leader)
{
    if (session.type == u"wayland"_s)
        return leader.value(u"WAYLAND_DISPLAY"_s);
    return session.display.isEmpty() ? leader.value(u"DISPLAY"_s) : session.display;
}

QStringList sessionEnvironment(const LoginSession &session, const QString &home,
                               const QMap<QString, QString> &leader)
{
    const QString display = sessionDisplay(session, leader);
    if (display.isEmpty())
        return {};
    QStringList environment{u"HOME="_s + home, u"USER="_s + session.user,
                            u"LOGNAME="_s + session.user};
    const auto take = [&](const QString &name) {
        if (leader.contains(name))
            environment.append(name + u'=' + leader.value(name));
    };
    if (session.type == u"wayland"_s) {
        // A Wayland display is a socket in the runtime folder.
        if (!leader.contains(u"XDG_RUNTIME_DIR"_s))
            return {};
        environment.append(u"WAYLAND_DISPLAY="_s + display);
    } else {
        environment.append(u"DISPLAY="_s + display);
        take(u"XAUTHORITY"_s);
    }
    for (const QString &name : {u"XDG_RUNTIME_DIR"_s, u"DBUS_SESSION_BUS_ADDRESS"_s, u"PATH"_s,
                                u"LANG"_s, u"LC_ALL"_s, u"XDG_STATE_HOME"_s})
        take(name);
    return environment;
}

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
    return u"%1\t%2\t%3\t%4"_s.arg(session.user, session.id, display, outcome);
}

int runInAllSessions(const QStringList &arguments)
{
#ifdef TARVOLET_HAVE_DBUS
    if (::geteuid() != 0) {
        printError(
            QCoreApplication::translate("CommandLine", "--all-sessions must be run as root"));
        return kIllegalCommandLine;
    }
    QString error;
    const QList<LoginSession> sessions = loginSessions(error);
    if (!error.isEmpty()) {
        printError(
            QCoreApplication::translate("CommandLine", "logind does not answer: %1").arg(error));
        return kNoDisplay;
    }
    struct Run
    {
        LoginSession session;
        QString display;
        std::unique_ptr<QProcess> process;
        QString outcome;
    };
    std::vector<Run> runs;
    for (const LoginSession &session : sessions) {
        if (!isGraphical(session))
            continue;
        Run run{session, {}, nullptr, {}};
        const passwd *user = ::getpwuid(session.uid);
        QFile leaderFile(u"/proc/%1/environ"_s.arg(session.leader));
        const QMap<QString, QString> leader = leaderFile.open(QIODevice::ReadOnly)
                                                  ? environmentFromBytes(leaderFile.readAll())
                                                  : QMap<QString, QString>();
        run.display = sessionDisplay(session, leader);
        const QStringList environment =
            user ? sessionEnvironment(session, QFile::decodeName(user->pw_dir), leader)
                 : QStringList();
        if (environment.isEmpty()) {
            run.outcome = u"no display"_s;
        } else {
            int count = 64;
            std::vector<gid_t> groups(static_cast<size_t>(count));
            if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
                groups.resize(size_t(count));
                ::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count);
            }
            groups.resize(size_t(count));
            run.process = startAs(session, arguments, QFile::decodeName(user->pw_dir), user->pw_gid,
                                  groups, environment);
        }
        runs.push_back(std::move(run));
    }
    if (runs.empty()) {
        printError(
            QCoreApplication::translate("CommandLine", "no active graphical session was found"));
        return kNoDisplay;
    }
    int status = 0;
    for (Run &run : runs) {
        int exitStatus = kNoDisplay;
        if (run.process) {
            run.process->waitForFinished(-1);
            exitStatus = run.process->exitStatus() == QProcess::NormalExit ? run.process->exitCode()
                                                                           : kIllegalCommandLine;
            run.outcome = sessionOutcome(
                exitStatus, QString::fromLocal8Bit(run.process->readAllStandardOutput()));
        }
        if (status == 0)
            status = exitStatus;
        text::printOut(sessionLine(run.session, run.display, run.outcome) + u'\n');
    }
    return status;
#else
    Q_UNUSED(arguments);
    printError(QCoreApplication::translate("CommandLine",
                                           "--all-sessions needs logind, which this system "
                                           "does not have"));
    return kIllegalCommandLine;
#endif
}

} // namespace lite
