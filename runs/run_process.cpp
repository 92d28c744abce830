// SPDX-License-Identifier: MIT
#include "run_process.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace runs {

namespace {

// The executable's path, without the mark the kernel adds once the file
// was replaced (an upgrade while the run waits).
QByteArray executable(const QByteArray &process)
{
    const QByteArray path =
        QFile::encodeName(QFile::symLinkTarget(QFile::decodeName("/proc/" + process + "/exe")));
    // For example "/usr/bin/x (deleted)" becomes "/usr/bin/x", so a run started before an upgrade
    // still matches the program that replaced it.
    constexpr QByteArrayView kDeleted(" (deleted)");
    return path.endsWith(kDeleted) ? path.chopped(kDeleted.size()) : path;
}

// Real, effective, saved and file-system user ids, all the owner's.
bool ownedBy(const QByteArray &process, uid_t owner)
{
    QFile status(QFile::decodeName("/proc/" + process + "/status"));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        // From "Uid:", tab, "1000" and so on, mid(4) drops the label and simplified() turns the
        // tabs into single spaces, which leaves four ids to split.
        const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
        return ids.size() == 4 &&
               std::all_of(ids.begin(), ids.end(), [owner](const QByteArray &id) {
                   bool ok = false;
                   // `ok` is needed because toUInt gives 0 for text it cannot read, which would
                   // otherwise match root.
                   return id.toUInt(&ok) == owner && ok;
               });
    }
    return false;
}

// Compares device and inode rather than names, since stat on an entry of /proc/PID/fd reaches the
// open file itself. When the folder cannot be read the list is empty and the answer is false.
bool holdsOpen(const QByteArray &process, const struct stat &file)
{
    const QByteArray folder = "/proc/" + process + "/fd";
    const QStringList fds = QDir(QFile::decodeName(folder)).entryList(QDir::System | QDir::Files);
    return std::any_of(fds.begin(), fds.end(), [&](const QString &fd) {
        struct stat target = {};
        return ::stat((folder + '/' + QFile::encodeName(fd)).constData(), &target) == 0 &&
               target.st_dev == file.st_dev && target.st_ino == file.st_ino;
    });
}

// Signal 0 delivers nothing and just tells whether the process can still be signalled.
bool sendSignal(int pidfd, int signal)
{
    return ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0) == 0;
}

} // namespace

std::optional<RunProcess> RunProcess::vouch(qint64 pid, uid_t owner, int registration)
{
    struct stat file = {};
    if (pid <= 0 || ::fstat(registration, &file) != 0)
        return std::nullopt;
    text::FileDescriptor pidfd(int(::syscall(SYS_pidfd_open, pid_t(pid), 0)));
    if (!pidfd.isOpen())
        return std::nullopt;
    const QByteArray process = QByteArray::number(pid);
    const QByteArray ours = executable("self");
    // Without the isEmpty() test two links that cannot be read would compare as equal.
    if (ours.isEmpty() || executable(process) != ours || !ownedBy(process, owner) ||
        !holdsOpen(process, file))
        return std::nullopt;
    // The checks above read the pid's process; it is still the pidfd's
    // only if that one has not ended meanwhile.
    if (!sendSignal(pidfd.get(), 0))
        return std::nullopt;
    return RunProcess(pid, std::move(pidfd));
}

bool RunProcess::terminate() const
{
    if (!sendSignal(m_pidfd.get(), SIGTERM))
        return false;
    // The result is ignored: SIGTERM has been sent, and the process may be gone already.
    sendSignal(m_pidfd.get(), SIGCONT);
    return true;
}

// Polls the runs that have not ended together, and again after each wake, until none is left or
// the deadline passes. The pointers must stay valid throughout.
QList<bool> waitForEnds(const QList<const RunProcess *> &runs, QDeadlineTimer deadline)
{
    QList<bool> ended(runs.size(), false);
    for (;;) {
        // A pidfd turns readable when its process has ended.
        std::vector<pollfd> polled;
        // Maps a place in `polled` back to its run: when run 1 of 0, 1, 2 has ended, `index` holds
        // 0 and 2.
        std::vector<qsizetype> index;
        for (qsizetype i = 0; i < runs.size(); ++i) {
            if (!ended[i]) {
                polled.push_back({runs[i]->pidfd(), POLLIN, 0});
                index.push_back(i);
            }
        }
        if (polled.empty())
            return ended;
        // A deadline that never expires gives -1, which poll takes as no limit; one already past
        // gives 0, so the runs are still looked at once.
        const int ready = ::poll(polled.data(), polled.size(), int(deadline.remainingTime()));
        if (ready < 0 && errno != EINTR)
            return ended;
        // After an interrupted poll revents is still the 0 set above, so those runs are polled
        // again.
        for (size_t i = 0; i < polled.size(); ++i)
            ended[index[i]] = polled[i].revents & POLLIN;
        if (deadline.hasExpired())
            return ended;
    }
}

} // namespace runs
