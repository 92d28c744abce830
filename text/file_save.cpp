// SPDX-License-Identifier: MIT
#include "file_save.h"

#include "error.h"
#include "posix_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace text {

namespace {

enum class Outcome { Saved, Unsuitable, Failed };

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

// Where the file is: the folder that holds it, open, and its name there.
// Every later step goes through the open folder, so that a folder on the
// way that is renamed, or replaced by a link, meanwhile cannot lead the
// save elsewhere.
struct Place
{
    FileDescriptor folder;
    QByteArray name;
};

// What stands under the name in the folder, open without following a link
// (O_PATH). A folder is opened as one first: that mounts an automounted
// folder, as a path through it would.
FileDescriptor openEntry(int folder, const QByteArray &name)
{
    constexpr int kFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;
    FileDescriptor entry(::openat(folder, name.constData(), kFlags | O_DIRECTORY));
    if (entry.isOpen() || (errno != ENOTDIR && errno != ELOOP))
        return entry;
    return FileDescriptor(::openat(folder, name.constData(), kFlags));
}

// The place of the path, each symbolic link along it followed only by
// mayFollow(); the last name need not exist. Nothing when a link may not be
// followed, a folder on the way cannot be looked into, or the path names
// no file in a folder.
std::optional<Place> resolvedPlace(const QByteArray &path)
{
    // The kernel's own limit on links followed in one lookup.
    constexpr int kMaxLinks = 40;
    int links = 0;
    // The open folders from the root to the one reached, none a link, so
    // that ".." goes back to the one before.
    std::vector<FileDescriptor> folders;
    folders.emplace_back(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folders.back().isOpen())
        return std::nullopt;
    QByteArrayList pending = path.split('/');
    if (!path.startsWith('/'))
        pending = QFile::encodeName(QDir::currentPath()).split('/') + pending;
    const auto isName = [](const QByteArray &name) { return !name.isEmpty() && name != "."; };
    while (!pending.isEmpty()) {
        const QByteArray name = pending.takeFirst();
        if (!isName(name))
            continue;
        if (name == "..") {
            if (folders.size() > 1)
                folders.pop_back();
            continue;
        }
        const int folder = folders.back().get();
        const bool last = std::none_of(pending.cbegin(), pending.cend(), isName);
        FileDescriptor entry = openEntry(folder, name);
        if (!entry.isOpen()) {
            if (errno == ENOENT && last)
                return Place{std::move(folders.back()), name};
            return std::nullopt;
        }
        struct stat status = {};
        if (::fstat(entry.get(), &status) != 0)
            return std::nullopt;
        if (!S_ISLNK(status.st_mode)) {
            if (last)
                return Place{std::move(folders.back()), name};
            if (!S_ISDIR(status.st_mode))
                return std::nullopt;
            folders.push_back(std::move(entry));
            continue;
        }
        struct stat folderStatus = {};
        if (++links > kMaxLinks || ::fstat(folder, &folderStatus) != 0 ||
            !mayFollow(status, folderStatus))
            return std::nullopt;
        // Read from the link that was judged, not from whatever the name
        // holds by now.
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t length = ::readlinkat(entry.get(), "", target.data(), target.size());
        if (length <= 0 || length >= target.size())
            return std::nullopt;
        target.truncate(length);
        if (target.startsWith('/'))
            folders.erase(folders.begin() + 1, folders.end());
        pending = target.split('/') + pending;
    }
    return std::nullopt;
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

// Opens the regular file of the place for writing, without following a
// link, and locks it; a missing file is made, empty, which no one else can
// then put a link in place of. A file that mayWriteInto() refuses is not
// locked either, so that its owner cannot hold the save up. A save that
// replaced the file meanwhile leaves the lock on a file the name no longer
// holds: the name's new file is opened and locked in its place. `created`
// tells whether the file was made here.
bool openLocked(const Place &place, FileDescriptor &file, struct stat &status, bool &created)
{
    constexpr int kAttempts = 100;
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int folder = place.folder.get();
    const char *const name = place.name.constData();
    struct stat folderStatus = {};
    if (::fstat(folder, &folderStatus) != 0)
        return false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat named = {};
        created = ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0;
        if (created && errno != ENOENT)
            return false;
        // Only regular files are opened: opening a device may do something.
        if (!created && !S_ISREG(named.st_mode))
            return false;
        file = FileDescriptor(created ? ::openat(folder, name, kFlags | O_CREAT | O_EXCL, 0666)
                                      : ::openat(folder, name, kFlags));
        if (!file.isOpen()) {
            if (errno == ENOENT || errno == EEXIST)
                continue;
            return false;
        }
        const bool suitable = ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) &&
                              mayWriteInto(status, folderStatus);
        // Looked at again once locked: the lock may have been waited for.
        if (!suitable || !lockExclusive(file.get()) || ::fstat(file.get(), &status) != 0) {
            if (created)
                ::unlinkat(folder, name, 0);
            return false;
        }
        if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == status.st_dev && named.st_ino == status.st_ino)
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

void syncFolder(int folder)
{
    const FileDescriptor open(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems refuse to sync a folder, and a folder the user may
    // not read cannot be opened to sync it; the file itself is synced
    // already, and only the rename might then be lost in a crash.
    if (open.isOpen())
        ::fsync(open.get());
}

// A name for the new file beside the old one until it takes the old one's
// name; hidden, as it is no message of anyone's.
QByteArray draftName(const QByteArray &name)
{
    return '.' + name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
}

// Gives the new file `fd` the old one's owner, group, mode, access control
// lists and extended attributes, and the content, synced: Saved once it
// holds all of them.
Outcome fill(int fd, int old, const struct stat &status, QByteArrayView content)
{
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
    if (!writeAt(fd, content, 0) || ::fsync(fd) != 0)
        return Outcome::Failed;
    return Outcome::Saved;
}

// Renames the whole new file `fd` onto the name in the folder, in place of
// whatever the name holds, following no link; an unnamed file is given its
// draft name first. `draft` is the name it has (empty while it has none).
bool takeName(int fd, int folder, QByteArray &draft, const QByteArray &name)
{
    if (draft.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        const QByteArray linked = draftName(name);
        if (::linkat(AT_FDCWD, self.constData(), folder, linked.constData(), AT_SYMLINK_FOLLOW) !=
            0)
            return false;
        draft = linked;
    }
    return ::renameat(folder, draft.constData(), folder, name.constData()) == 0;
}

// The replacing route: readers see the old file or the new one, never a
// part. `old` is the open old file, `status` its status. The new file is
// made in the place's folder, without a name until it is whole
// (O_TMPFILE), so that a crash leaves nothing behind; where the file
// system cannot make a file without a name, it has a draft name from the
// start.
Outcome replace(const Place &place, int old, const struct stat &status, QByteArrayView content)
{
    const int folder = place.folder.get();
    QByteArray draft;
    FileDescriptor file(::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (!file.isOpen() && (errno == EOPNOTSUPP || errno == EISDIR)) {
        draft = draftName(place.name);
        file = FileDescriptor(::openat(folder, draft.constData(),
                                       O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!file.isOpen())
            draft.clear();
    }
    // A folder the user may not write leaves the way into the file itself.
    if (!file.isOpen())
        return Outcome::Unsuitable;
    Outcome outcome = fill(file.get(), old, status, content);
    // A rename the folder does not allow (another user's file in a sticky
    // folder) leaves the old file untouched, and the way into it.
    if (outcome == Outcome::Saved && !takeName(file.get(), folder, draft, place.name))
        outcome = Outcome::Unsuitable;
    if (outcome != Outcome::Saved) {
        if (!draft.isEmpty())
            ::unlinkat(folder, draft.constData(), 0);
        return outcome;
    }
    syncFolder(folder);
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
    const std::optional<Place> place = resolvedPlace(QFile::encodeName(fileName));
    FileDescriptor file;
    struct stat status = {};
    bool created = false;
    if (!place || !openLocked(*place, file, status, created))
        throw failure;
    // A file made here and not saved into is taken away again.
    const auto fail = [&](const Error &error) {
        if (created)
            ::unlinkat(place->folder.get(), place->name.constData(), 0);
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
        outcome = replace(*place, file.get(), status, content);
    if (outcome == Outcome::Unsuitable)
        outcome = writeInPlace(file.get(), *old, content);
    if (outcome != Outcome::Saved)
        throw fail(failure);
}

} // namespace text
