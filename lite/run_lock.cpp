// SPDX-License-Identifier: MIT
#include "run_lock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace lite {

// Guards a file against being run twice at once, with a flock on a lock file that belongs to it.
// The lock lives as long as m_fd stays open: take() sets it, a move hands it on, and this
// destructor closes it, which frees the lock.
RunLock::~RunLock()
{
#ifdef Q_OS_UNIX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

RunLock::RunLock(RunLock &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

RunLock &RunLock::operator=(RunLock &&other) noexcept
{
    std::swap(m_fd, other.m_fd);
    return *this;
}

RunLock::Result RunLock::take(const QString &folder, const QString &file)
{
#ifdef Q_OS_UNIX
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return Result::Unavailable;
    // The hash turns a path of whatever length, slashes included, into one file name of 64 hex
    // digits.
    const QByteArray name =
        QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha256).toHex();
    const QByteArray path =
        QFile::encodeName(folder + u'/' + QString::fromLatin1(name) + u".lock"_s);
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return Result::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before close(), which may overwrite errno.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held ? Result::Held : Result::Unavailable;
    }
    // The former lock goes only once the new one is held, so a failed take() leaves it in place.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = fd;
    return Result::Taken;
#else
    Q_UNUSED(folder);
    Q_UNUSED(file);
    return Result::Unavailable;
#endif
}

QString RunLock::defaultFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || QDir::isRelativePath(runtime))
        return {};
    return runtime + u"/tarvolet/runs"_s;
}

} // namespace lite
