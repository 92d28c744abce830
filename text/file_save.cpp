// SPDX-License-Identifier: MIT
#include "file_save.h"

#include "error.h"
#include "posix_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace text {

namespace {

enum class Outcome { Saved, Unsuitable, Failed };

QByteArray folderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArrayLiteral("/") : path.first(slash);
}

// The trust rule that saveRegularFile() states. A folder whose group or
// everyone may write holds what any of them put there; an access control
// list that lets others write shows in its group bits.
bool othersMayWrite(const struct stat &folder)
{
    return (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

bool mayFollow(const struct stat &link, const struct stat &folder)
{
    return !othersMayWrite(folder) || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid ||
           link.st_uid == 0;
}

bool mayWriteInto(const struct stat &file, const struct stat &folder)
{
    const bool sticky = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !sticky || file.st_uid == ::geteuid() || file.st_uid == folder.st_uid;
}

// The path with every symbolic link along it replaced by what it leads to,
// each one followed only by mayFollow(); the last name need not exist. Nothing
// when a link may not be followed or a folder on the way cannot be looked
// into.
std::optional<QByteArray> resolvedPath(const QByteArray &path)
{
    // The kernel's own limit on links followed in one lookup.
    constexpr int kMaxLinks = 40;
    int links = 0;
    // Holds no link at any time, so that ".." takes away its last name.
    QByteArray resolved;
    QByteArrayList pending = path.split('/');
    if (!path.startsWith('/'))
        pending = QFile::encodeName(QDir::currentPath()).split('/') + pending;
    while (!pending.isEmpty()) {
        const QByteArray name = pending.takeFirst();
        if (name.isEmpty() || name == ".")
            continue;
        if (name == "..") {
            resolved.truncate(std::max<qsizetype>(resolved.lastIndexOf('/'), 0));
            continue;
        }
        const QByteArray next = resolved + '/' + name;
        struct stat status = {};
        if (::lstat(next.constData(), &status) != 0) {
            if (errno == ENOENT && pending.isEmpty())
                return next;
            return std::nullopt;
        }
        if (!S_ISLNK(status.st_mode)) {
            resolved = next;
            continue;
        }
        struct stat folder = {};
        if (++links > kMaxLinks || ::stat(folderOf(next).constData(), &folder) != 0 ||
            !mayFollow(status, folder))
            return std::nullopt;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlink(next.constData(), target.data(), target.size());
        if (length <= 0 || length >= target.size())
            return std::nullopt;
        target.truncate(length);
        if (target.startsWith('/'))
            resolved.clear();
        pending = target.split('/') + pending;
    }
    return resolved.isEmpty() ? QByteArrayLiteral("/") : resolved;
}

// File systems without locks (some network shares) are saved to unlocked,
// as every other program saves to them.
bool lockExclusive(int fd)
{
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return errno == ENOLCK || errno == EOPNOTSUPP;
    }
    return true;
}

// Opens the regular file of the name for writing, without following a link,
// and locks it; a missing file is made, empty, which no one else can then
// put a link in place of. A file that mayWriteInto() refuses is not locked
// either, so that its owner cannot hold the save up. A save that replaced
// the file meanwhile leaves the lock on a file the name no longer holds:
// the name's new file is opened and locked in its place. `created` tells
// whether the file was made here.
bool openLocked(const QByteArray &path, FileDescriptor &file, struct stat &status, bool &created)
{
    constexpr int kAttempts = 100;
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    struct stat folder = {};
    if (::stat(folderOf(path).constData(), &folder) != 0)
        return false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat named = {};
        created = ::lstat(path.constData(), &named) != 0;
        if (created && errno != ENOENT)
            return false;
        // Only regular files are opened: opening a device may do something.
        if (!created && !S_ISREG(named.st_mode))
            return false;
        file = FileDescriptor(created ? ::open(path.constData(), kFlags | O_CREAT | O_EXCL, 0666)
                                      : ::open(path.constData(), kFlags));
        if (!file.isOpen()) {
            if (errno == ENOENT || errno == EEXIST)
                continue;
            return false;
        }
        const bool suitable = ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
                              mayWriteInto(status, folder);
        // Looked at again once locked: the lock may have been waited for.
        if (!suitable || !lockExclusive(file.get()) || ::fstat(file.get(), &status) != 0) {
            if (created)
                ::unlink(path.constData());
            return false;
        }
        if (::lstat(path.constData(), &named) == 0 && named.st_dev == status.st_dev &&
            named.st_ino == status.st_ino)
            return true;
    }
    return false;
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

// The names of the file's extended attributes, access control lists
// included; none where the file system has none.
std::optional<QByteArrayList> attributeNames(int fd)
{
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP ? std::optional<QByteArrayList>(QByteArrayList()) : std::nullopt;
    QByteArray names(size, Qt::Uninitialized);
    const ssize_t length = ::flistxattr(fd, names.data(), size_t(names.size()));
    if (length < 0)
        return std::nullopt;
    names.truncate(length);
    QByteArrayList list = names.split('\0');
    list.removeAll(QByteArray());
    return list;
}

std::optional<QByteArray> attribute(int fd, const QByteArray &name)
{
    const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
    if (size < 0)
        return std::nullopt;
    QByteArray value(size, Qt::Uninitialized);
    const ssize_t length = ::fgetxattr(fd, name.constData(), value.data(), size_t(value.size()));
    if (length < 0)
        return std::nullopt;
    value.truncate(length);
    return value;
}

// Gives the new file exactly the old one's extended attributes and access
// control lists; false where that cannot be done: a name the user may not
// set (trusted.*, a security label), or one the folder gave the new file
// (its default access control list) that cannot be taken off.
bool copyAttributes(int from, int to)
{
    const std::optional<QByteArrayList> names = attributeNames(from);
    const std::optional<QByteArrayList> present = attributeNames(to);
    if (!names || !present)
        return false;
    for (const QByteArray &name : *present) {
        if (!names->contains(name) && ::fremovexattr(to, name.constData()) != 0)
            return false;
    }
    for (const QByteArray &name : *names) {
        const std::optional<QByteArray> value = attribute(from, name);
        if (!value ||
            ::fsetxattr(to, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    return true;
}

void syncFolder(const QByteArray &path)
{
    const FileDescriptor folder(
        ::open(folderOf(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems refuse to sync a folder; the file itself is synced
    // already, and only the rename might then be lost in a crash.
    if (folder.isOpen())
        ::fsync(folder.get());
}

// The replacing route: readers see the old file or the new one, never a
// part. `old` is the open old file, `status` its status.
Outcome replace(const QByteArray &target, int old, const struct stat &status,
                QByteArrayView content)
{
    // QSaveFile follows a link by itself: the name must hold no other file
    // than the one resolved, which in a sticky folder only the file's owner
    // and the folder's owner could change.
    struct stat folder = {};
    if (::stat(folderOf(target).constData(), &folder) != 0 || !mayWriteInto(status, folder))
        return Outcome::Unsuitable;
    QSaveFile file(QFile::decodeName(target));
    // Unbuffered, so that a failing write shows at once: the buffer's flush
    // in commit() would rename a cut file into place. A folder the user may
    // not write leaves the way into the file itself.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome::Unsuitable;
    const int fd = file.handle();
    struct stat created = {};
    if (::fstat(fd, &created) != 0)
        return Outcome::Unsuitable;
    const bool sameOwner = created.st_uid == status.st_uid && created.st_gid == status.st_gid;
    if (!sameOwner && ::fchown(fd, status.st_uid, status.st_gid) != 0)
        return Outcome::Unsuitable;
    // The mode last, as it sets the group's bits of the access control list
    // that the attributes brought.
    if (!copyAttributes(old, fd) || ::fchmod(fd, status.st_mode & 07777) != 0)
        return Outcome::Unsuitable;
    if (file.write(content.data(), content.size()) != content.size())
        return Outcome::Failed;
    // A commit fails on a full disk, and for a rename the folder does not
    // allow; either way the old file stands untouched, and the way into it
    // is left.
    if (!file.commit())
        return Outcome::Unsuitable;
    syncFolder(target);
    return Outcome::Saved;
}

// Puts the old bytes back after a failure, as far as it goes.
void restore(int fd, const QByteArray &old)
{
    if (writeAt(fd, old, 0) && ::ftruncate(fd, off_t(old.size())) == 0)
        ::fsync(fd);
}

// The route into the file itself: it keeps its inode, and with it its owner,
// group, mode, links, access control lists and extended attributes. The file
// reads as the old message or as the new one at every step:
// - the room a longer content needs is reserved without changing the file,
//   so that running out of it leaves the file as it was;
// - the content goes over the old bytes in one write; a shorter one is
//   padded with blanks to the old length, as the old bytes behind it would
//   otherwise show as part of its last line: trailing blanks belong to no
//   value, and a line of blanks is no line;
// - only then is the file cut to its new length.
// Where the file system cannot reserve room (some network shares), a full
// disk found while writing is undone by writing the old bytes back.
Outcome writeInPlace(int fd, const QByteArray &old, const QByteArray &content)
{
    const qsizetype oldSize = old.size();
    if (content.size() > oldSize &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(content.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return Outcome::Failed;
    QByteArray padded = content;
    if (padded.size() < oldSize)
        padded.append(oldSize - padded.size(), ' ');
    if (!writeAt(fd, padded, 0) || ::fsync(fd) != 0) {
        restore(fd, old);
        return Outcome::Failed;
    }
    if (padded.size() != content.size() &&
        (::ftruncate(fd, off_t(content.size())) != 0 || ::fsync(fd) != 0)) {
        restore(fd, old);
        return Outcome::Failed;
    }
    return Outcome::Saved;
}

} // namespace

void saveRegularFile(const QString &fileName, const ContentChange &change)
{
    const Error failure(
        QCoreApplication::translate("ConfigFile", "Unable to write to %1").arg(fileName));
    const std::optional<QByteArray> target = resolvedPath(QFile::encodeName(fileName));
    FileDescriptor file;
    struct stat status = {};
    bool created = false;
    if (!target || !openLocked(*target, file, status, created))
        throw failure;
    // A file made here and not saved into is taken away again.
    const auto fail = [&](const Error &error) {
        if (created)
            ::unlink(target->constData());
        return error;
    };

    const std::optional<QByteArray> old = readToEnd(file.get(), kMaxProfileSize);
    if (!old)
        throw fail(failure);
    const QByteArray content = change(*old);
    if (content.size() > kMaxProfileSize)
        throw fail(
            Error(failure.message() +
                  QCoreApplication::translate(
                      "ConfigFile", ": a message config file may not be larger than 1 MiB")));

    // A new file is nobody's message yet: it is written into at once.
    Outcome outcome = Outcome::Unsuitable;
    if (!created && status.st_nlink == 1)
        outcome = replace(*target, file.get(), status, content);
    if (outcome == Outcome::Unsuitable)
        outcome = writeInPlace(file.get(), *old, content);
    if (outcome != Outcome::Saved)
        throw fail(failure);
}

} // namespace text
