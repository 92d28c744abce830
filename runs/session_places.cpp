// SPDX-License-Identifier: MIT
#include "session_places.h"

#include "private_folder.h"
#include "user_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>

#ifdef TARVOLET_HAVE_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#endif

#include <cstdio>

#include <pwd.h>

using namespace Qt::Literals::StringLiterals;

namespace runs {

namespace {

// The names a box's environment may take from the manager's.
const QStringList &managerNames()
{
    // printManagerEnvironment filters by this list, so a variable that is missing here never gets
    // from the manager into a box's environment.
    static const QStringList names{u"DISPLAY"_s,    u"WAYLAND_DISPLAY"_s,
                                   u"XAUTHORITY"_s, u"DBUS_SESSION_BUS_ADDRESS"_s,
                                   u"PATH"_s,       u"LANG"_s,
                                   u"LC_ALL"_s,     u"XDG_STATE_HOME"_s};
    return names;
}

// The manager answers at once or not at all; a user's stopped or busy
// manager holds up the whole run this long, and its answer is cut here.
constexpr int kAnswerMilliseconds = 5000;
// In bytes, 65536. It is tested while reading, to stop early, and once more after the last read.
constexpr qsizetype kAnswerLimit = 64 * 1024;

QMap<QString, QString> leaderEnvironment(uint leader)
{
    // For leader 4242 this is /proc/4242/environ. A process that has ended or cannot be read gives
    // an empty map, which later counts as naming no display.
    QFile file(u"/proc/%1/environ"_s.arg(leader));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return environmentFromBytes(file.readAll());
}

// The manager's environment, from the program run as the user with the
// user's bus; nothing when the run fails, says nothing within
// kAnswerMilliseconds, or says too much.
QMap<QString, QString> managerEnvironment(const LoginSession &session, const passwd &user,
                                          const QString &bus)
{
    QProcess process;
    // Must come before start(), since it sets what the child does before it runs the program.
    startAsUser(process, session.uid, user);
    process.setProgram(QCoreApplication::applicationFilePath());
    process.setArguments({kManagerEnvironmentOption});
    // This replaces the whole environment, so the child inherits none of root's variables.
    process.setEnvironment({u"HOME="_s + QFile::decodeName(user.pw_dir), u"USER="_s + session.user,
                            u"LOGNAME="_s + session.user, u"XDG_RUNTIME_DIR="_s + session.runtime,
                            u"DBUS_SESSION_BUS_ADDRESS="_s + bus, u"PATH=/usr/bin:/bin"_s});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    QByteArray answer;
    // One deadline covers all the reads: each wait gets only the time that is left, so output that
    // trickles in cannot stretch the five seconds.
    const QDeadlineTimer deadline(kAnswerMilliseconds);
    while (process.state() != QProcess::NotRunning && answer.size() <= kAnswerLimit &&
           process.waitForReadyRead(int(deadline.remainingTime())))
        answer += process.readAllStandardOutput();
    // Still running means that the time ran out, the answer grew too long or the wait failed. The
    // child is killed and waited for, and what it said so far is dropped.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // Output may still be buffered when the process ends. It can push the answer past the limit,
    // so the size is tested again below.
    answer += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        answer.size() > kAnswerLimit)
        return {};
    return environmentFromBytes(answer);
}

} // namespace

int printManagerEnvironment()
{
#ifdef TARVOLET_HAVE_DBUS
    QDBusMessage call = QDBusMessage::createMethodCall(
        u"org.freedesktop.systemd1"_s, u"/org/freedesktop/systemd1"_s,
        u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    call << u"org.freedesktop.systemd1.Manager"_s << u"Environment"_s;
    const QDBusMessage reply =
        QDBusConnection::sessionBus().call(call, QDBus::Block, kAnswerMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 1;
    // Get wraps the property in a variant, which has to be unwrapped before the string list inside
    // can be read.
    const QStringList entries =
        reply.arguments().constFirst().value<QDBusVariant>().variant().toStringList();
    QByteArray out;
    for (const QString &entry : entries) {
        // The part before the first equals sign is the name: PATH=/usr/bin is looked up as PATH.
        if (managerNames().contains(entry.section(u'=', 0, 0)))
            out += entry.toLocal8Bit() + '\0';
    }
    // A short write or a failed flush gives status 1, so that managerEnvironment discards a
    // partial answer.
    return std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size()) &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
#else
    return 1;
#endif
}

SessionPlaces sessionPlaces(LoginSession &session, const passwd *user)
{
    SessionPlaces places;
    places.leader = leaderEnvironment(session.leader);
    const PrivateFolder runtime = session.runtime.isEmpty()
                                      ? PrivateFolder()
                                      : PrivateFolder::ofOwner(session.runtime, session.uid, {});
    if (!runtime.isOpen()) {
        // This clears the caller's session as well. The early return leaves the manager's values,
        // the bus and waylandSocket at their empty defaults, with only the leader's values filled
        // in.
        session.runtime.clear();
        return places;
    }
    places.waylandSocket = runtime.hasSocket(u"wayland-0"_s);
    if (runtime.hasSocket(u"bus"_s)) {
        places.bus = u"unix:path="_s + session.runtime + u"/bus"_s;
        // Without a passwd entry there is no home or group to run the child with, so the manager
        // is not asked.
        if (user)
            places.manager = managerEnvironment(session, *user, places.bus);
    }
    return places;
}

} // namespace runs
