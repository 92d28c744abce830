// SPDX-License-Identifier: MIT
#include "waiting_list.h"

#include "control_escapes.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace lite {

namespace {

#ifdef Q_OS_UNIX
// Keeps one small file per waiting run, named after its pid, and lets the lock on it, not its
// presence, tell whether the run lives. WaitingRegistration makes the file and holds the lock; the
// readers try that lock, and getting it means the run is over. cancelWaiting uses the same lock to
// wait for the end of the run it signals. registrationText and registrationFromText have to agree
// on the four-line form.
constexpr QLatin1StringView kSuffix(".run");

QString registrationPath(const QString &folder, qint64 pid)
{
    return folder + u'/' + QString::number(pid) + kSuffix;
}

// The registration, if its process still holds it; a file whose process
// has ended is removed.
std::optional<WaitingMessage> liveRegistration(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // A shared lock is enough to clash with the owner's exclusive one, and two listings at the
    // same time do not take each other's attempt for a live run.
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        // Nobody holds it: its run has ended, however it ended.
        ::unlink(QFile::encodeName(path).constData());
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    std::optional<WaitingMessage> message;
    if (file.open(fd, QIODevice::ReadOnly))
        message = registrationFromText(file.read(4096));
    // QFile does not own a descriptor it was handed, so its close() leaves fd open and the call
    // after it is needed.
    file.close();
    ::close(fd);
    return message;
}
#endif

} // namespace

QByteArray registrationText(const WaitingMessage &message)
{
    // A line break in here would add a fifth line, and the reader would refuse the whole
    // registration.
    QString what = message.what;
    what.replace(u'\n', u' ').replace(u'\r', u' ');
    return QByteArray::number(message.pid) + '\n' +
           message.due.toUTC().toString(Qt::ISODate).toUtf8() + '\n' + message.kind.toUtf8() +
           '\n' + what.toUtf8() + '\n';
}

std::optional<WaitingMessage> registrationFromText(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    // Four lines and the empty rest after the last line break.
    if (lines.size() != 5 || !lines.last().isEmpty())
        return std::nullopt;
    bool ok = false;
    WaitingMessage message;
    message.pid = lines[0].toLongLong(&ok);
    message.due = QDateTime::fromString(QString::fromUtf8(lines[1]), Qt::ISODate);
    if (!ok || message.pid <= 0 || !message.due.isValid())
        return std::nullopt;
    // Stored in UTC, so a change of time zone between writing and reading does not move the
    // moment. The ISO form has whole seconds only; milliseconds are lost on the way.
    message.due = message.due.toLocalTime();
    message.kind = QString::fromUtf8(lines[2]);
    message.what = QString::fromUtf8(lines[3]);
    return message;
}

QString listLine(const WaitingMessage &message)
{
    // The texts go in through a single arg() call, so a "%3" inside one of them is not taken for a
    // placeholder.
    return u"%1\t%2\t%3\t%4"_s.arg(message.pid)
        .arg(message.due.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s),
             text::escapeControls(message.kind), text::escapeControls(message.what));
}

WaitingRegistration::~WaitingRegistration()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0) {
        // Gone before the lock is let go, so that no reader takes the file
        // for one of an ended run's.
        ::unlink(QFile::encodeName(m_path).constData());
        ::close(m_fd);
    }
#endif
}

bool WaitingRegistration::create(const QString &folder, const WaitingMessage &message)
{
#ifdef Q_OS_UNIX
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    // Written and locked under another name first: a reader never sees the
    // file unlocked, which would make it the file of an ended run.
    const QString path = registrationPath(folder, message.pid);
    const QByteArray draft = QFile::encodeName(path + u".new"_s);
    // O_TRUNC empties a draft that an ended process with the same pid may have left. The draft's
    // name ends in ".new", so the "*.run" filter of waitingMessages passes it by.
    const int fd = ::open(draft.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray text = registrationText(message);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        ::write(fd, text.constData(), size_t(text.size())) != text.size() ||
        ::rename(draft.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(draft.constData());
        ::close(fd);
        return false;
    }
    // Set only on success, so after a failure the destructor has nothing to remove. The lock
    // belongs to the open file, not to its name, and so outlasts the rename.
    m_path = path;
    m_fd = fd;
    return true;
#else
    Q_UNUSED(folder);
    Q_UNUSED(message);
    return false;
#endif
}

QList<WaitingMessage> waitingMessages(const QString &folder)
{
    QList<WaitingMessage> messages;
#ifdef Q_OS_UNIX
    if (folder.isEmpty())
        return messages;
    const QStringList names = QDir(folder).entryList({u"*"_s + kSuffix}, QDir::Files);
    for (const QString &name : names) {
        if (const std::optional<WaitingMessage> message = liveRegistration(folder + u'/' + name))
            messages.append(*message);
    }
    // The folder lists by name, which would put 1000.run before 999.run.
    std::sort(messages.begin(), messages.end(),
              [](const WaitingMessage &a, const WaitingMessage &b) { return a.pid < b.pid; });
#else
    Q_UNUSED(folder);
#endif
    return messages;
}

bool cancelWaiting(const QString &folder, qint64 pid)
{
#ifdef Q_OS_UNIX
    const QString path = registrationPath(folder, pid);
    const std::optional<WaitingMessage> message = liveRegistration(path);
    if (!message || message->pid != pid)
        return false;
    // Opened before the signal, because the ending run may remove the name; the open descriptor
    // still reaches its lock.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (::kill(pid_t(pid), SIGTERM) != 0) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // The run has ended when its lock is free.
    if (fd >= 0) {
        ::flock(fd, LOCK_SH);
        ::close(fd);
    }
    return true;
#else
    Q_UNUSED(folder);
    Q_UNUSED(pid);
    return false;
#endif
}

QString waitingFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative path would depend on the current folder, and runs started in different places
    // would not find each other.
    if (runtime.isEmpty() || QDir::isRelativePath(runtime))
        return {};
    return runtime + u"/tarvolet/waiting"_s;
}

} // namespace lite
