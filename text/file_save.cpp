// SPDX-License-Identifier: MIT
#include "file_save.h"

#include "error.h"
#include "posix_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace platform {

namespace {

enum class Outcome { Saved, Unsuitable, Failed };

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.first(slash);
}

// The file a symbolic link leads to, through a chain of links; the name
// itself for anything else (a missing file included).
QByteArray resolvedPath(QByteArray path)
{
    // The kernel's own limit on links followed in one lookup.
    constexpr int kMaxLinks = 40;
    for (int hop = 0; hop < kMaxLinks; ++hop) {
        struct stat status = {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(path.constData(), target.data(), target.size());
        if (length < 0)
            return path;
        target.truncate(length);
        path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
    }
    return path;
}

bool writeAt(int fd, QByteArrayView bytes, off_t offset)
{
    while (!bytes.isEmpty()) {
        const ssize_t count = ::pwrite(fd, bytes.data(), size_t(bytes.size()), offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        bytes = bytes.sliced(count);
        offset += count;
    }
    return true;
}

// A file of a name of its own beside the target, removed again unless it
// is renamed over the target.
class SideFile
{
public:
    SideFile(const QByteArray &target, mode_t mode)
    {
        const qsizetype slash = target.lastIndexOf('/');
        const QByteArray prefix =
            target.first(slash + 1) + '.' + target.sliced(slash + 1) + ".save-";
        for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
            m_name = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
            m_fd = ::open(m_name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (m_fd < 0 && errno != EEXIST)
                break;
        }
    }
    ~SideFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_fd >= 0 && !m_renamed)
            ::unlink(m_name.constData());
    }
    SideFile(const SideFile &) = delete;
    SideFile &operator=(const SideFile &) = delete;

    int fd() const { return m_fd; }
    bool renameTo(const QByteArray &target)
    {
        m_renamed = ::rename(m_name.constData(), target.constData()) == 0;
        return m_renamed;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
    bool m_renamed = false;
};

void syncFolder(const QByteArray &path)
{
    const FileDescriptor folder(
        ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems refuse to sync a folder; the file itself is synced
    // already, and only the rename might then be lost in a crash.
    if (folder.isOpen())
        ::fsync(folder.get());
}

// The atomic route: readers see the old file or the new one, never a part.
// `existing` is the file's status, or null for a new file.
Outcome replaceAtomically(const QByteArray &target, const struct stat *existing,
                          QByteArrayView content)
{
    // A new file gets the mode every new file of the user gets; a copy of an
    // existing one stays private until it has that file's mode.
    SideFile side(target, existing ? 0600 : 0666);
    if (side.fd() < 0)
        return Outcome::Unsuitable;
    if (existing) {
        struct stat created = {};
        if (::fstat(side.fd(), &created) != 0)
            return Outcome::Unsuitable;
        const bool sameOwner =
            created.st_uid == existing->st_uid && created.st_gid == existing->st_gid;
        if (!sameOwner && ::fchown(side.fd(), existing->st_uid, existing->st_gid) != 0)
            return Outcome::Unsuitable;
        if (::fchmod(side.fd(), existing->st_mode & 07777) != 0)
            return Outcome::Unsuitable;
    }
    if (!writeAt(side.fd(), content, 0) || ::fsync(side.fd()) != 0)
        return Outcome::Failed;
    // A rename the folder does not allow (a sticky folder, say) leaves the
    // way into the file itself.
    if (!side.renameTo(target))
        return Outcome::Unsuitable;
    syncFolder(target);
    return Outcome::Saved;
}

// Cuts the file back to its old bytes after a failure, as far as it goes.
void restore(int fd, const QByteArray &old, bool oldBytesTouched)
{
    if (oldBytesTouched)
        writeAt(fd, old, 0);
    if (::ftruncate(fd, off_t(old.size())) == 0)
        ::fsync(fd);
}

// The in-place route: the file keeps its inode, and with it its owner,
// group, mode, links and access control lists.
Outcome writeInPlace(int fd, const QByteArray &old, QByteArrayView content)
{
    const qsizetype oldSize = old.size();
    if (content.size() > oldSize) {
        // Reserve the room first; running out of it changes nothing.
        if (::fallocate(fd, 0, off_t(oldSize), off_t(content.size() - oldSize)) != 0 &&
            errno != EOPNOTSUPP && errno != ENOSYS) {
            restore(fd, old, false);
            return Outcome::Failed;
        }
        // The added bytes go in before any old one is touched: where nothing
        // could be reserved, a full disk shows here, and the cut restores
        // the file.
        if (!writeAt(fd, content.sliced(oldSize), off_t(oldSize)) || ::fsync(fd) != 0) {
            restore(fd, old, false);
            return Outcome::Failed;
        }
    }
    const QByteArrayView head = content.first(std::min(oldSize, content.size()));
    if (!writeAt(fd, head, 0) || ::ftruncate(fd, off_t(content.size())) != 0 || ::fsync(fd) != 0) {
        restore(fd, old, true);
        return Outcome::Failed;
    }
    return Outcome::Saved;
}

// Replacing the file would lose what it shares or carries beyond its bytes.
bool mustKeepItsInode(int fd, const struct stat &status)
{
    return status.st_nlink > 1 || ::fgetxattr(fd, "system.posix_acl_access", nullptr, 0) >= 0;
}

} // namespace

void saveRegularFile(const QString &fileName, const ContentChange &change)
{
    const Error failure(QStringLiteral("Unable to write to %1").arg(fileName));
    const QByteArray target = resolvedPath(QFile::encodeName(fileName));

    struct stat status = {};
    if (::stat(target.constData(), &status) != 0) {
        if (errno != ENOENT || replaceAtomically(target, nullptr, change({})) != Outcome::Saved)
            throw failure;
        return;
    }
    // Only regular files are opened: opening a device may do something.
    if (!S_ISREG(status.st_mode))
        throw failure;
    const FileDescriptor file(
        ::open(target.constData(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw failure;
    const std::optional<QByteArray> old = readToEnd(file.get(), kMaxProfileSize);
    if (!old)
        throw failure;

    const QByteArray content = change(*old);
    Outcome outcome = Outcome::Unsuitable;
    if (!mustKeepItsInode(file.get(), status))
        outcome = replaceAtomically(target, &status, content);
    if (outcome == Outcome::Unsuitable)
        outcome = writeInPlace(file.get(), *old, content);
    if (outcome != Outcome::Saved)
        throw failure;
}

} // namespace platform
