// SPDX-License-Identifier: MIT
#include "run_lock.h"

#include "private_folder.h"

#include <QCryptographicHash>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

using namespace Qt::Literals::StringLiterals;

namespace runs {

// Takes a lock on a file named by the SHA-256 of the path, without waiting, so the answer comes at
// once. The descriptor moves into m_lock only on success, which keeps the lock beyond this call.
RunLock::Result RunLock::take(const PrivateFolder &folder, const QString &file)
{
    if (!folder.isOpen())
        return Result::Unavailable;
    // The hash turns a path of whatever length, slashes included, into one file name of 64 hex
    // digits.
    const QByteArray name =
        QCryptographicHash::hash(file.toUtf8(), QCryptographicHash::Sha256).toHex();
    text::FileDescriptor lock =
        folder.openFile(QString::fromLatin1(name) + u".lock"_s, O_RDWR | O_CREAT);
    if (!lock.isOpen())
        return Result::Unavailable;
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? Result::Held : Result::Unavailable;
    m_lock = std::move(lock);
    return Result::Taken;
}

} // namespace runs
