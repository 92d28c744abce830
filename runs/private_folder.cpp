// SPDX-License-Identifier: MIT
#include "private_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace runs {

namespace {

// An absolute base folder from the variable; XDG base folders must be
// absolute, and a relative one counts as unset.
QString absoluteVariable(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : QString();
}

// Makes the missing folders of an absolute path, each closed to others.
void makePath(const QByteArray &path)
{
    // The search starts at 1 to skip the root's slash: for /a/b/c the loop makes /a and /a/b, and
    // the call after it makes /a/b/c. Results are ignored, since a folder that is already there
    // fails with EEXIST, and a real failure shows when open() opens the base.
    for (qsizetype slash = path.indexOf('/', 1); slash != -1; slash = path.indexOf('/', slash + 1))
        ::mkdir(path.first(slash).constData(), 0700);
    ::mkdir(path.constData(), 0700);
}

// The rule every folder is held to; empty when it keeps it. `closed`: no
// one else may even look in.
QString breach(const struct stat &status, uid_t owner, bool closed, const QString &path)
{
    if (!S_ISDIR(status.st_mode))
        return QCoreApplication::translate("RunFolders", "%1 is not a folder").arg(path);
    if (status.st_uid != owner)
        return QCoreApplication::translate("RunFolders", "%1 belongs to another user").arg(path);
    // With `closed` all six group and other bits count, else just the two write bits: mode 0755
    // passes for a state folder but fails for a runtime folder.
    if (status.st_mode & (closed ? S_IRWXG | S_IRWXO : S_IWGRP | S_IWOTH))
        return QCoreApplication::translate("RunFolders", "%1 is open to other users").arg(path);
    return {};
}

// Takes the reason from errno, so it must be called right after the call that failed.
QString cannotOpen(const QString &path)
{
    return QCoreApplication::translate("RunFolders", "%1 cannot be opened: %2")
        .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

PrivateFolder PrivateFolder::ofUser(Base base, const QStringList &below)
{
    if (base == Base::Runtime) {
        const QString runtime = absoluteVariable("XDG_RUNTIME_DIR");
        // The runtime base has no fallback and is not made here, unlike the state base below.
        if (runtime.isEmpty())
            return PrivateFolder(
                QCoreApplication::translate("RunFolders", "XDG_RUNTIME_DIR is not set"));
        return open({runtime, ::geteuid(), /*closed=*/true}, below, /*create=*/true);
    }
    QString state = absoluteVariable("XDG_STATE_HOME");
    if (state.isEmpty())
        state = QDir::homePath() + u"/.local/state"_s;
    // Must come before open(), which makes folders below the base but not the base itself.
    makePath(QFile::encodeName(state));
    return open({state, ::geteuid(), /*closed=*/false}, below, /*create=*/true);
}

// Passing create as false also leaves m_made false, so a later below() on this folder makes
// nothing either.
PrivateFolder PrivateFolder::ofOwner(const QString &base, uid_t owner, const QStringList &below)
{
    return open({base, owner, /*closed=*/true}, below, /*create=*/false);
}

PrivateFolder PrivateFolder::open(const BaseFolder &base, const QStringList &below, bool create)
{
    // The base folder may be reached through links: what counts is the
    // folder the descriptor holds, which is checked.
    text::FileDescriptor fd(
        ::open(QFile::encodeName(base.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen())
        return PrivateFolder(cannotOpen(base.path));
    struct stat status = {};
    if (::fstat(fd.get(), &status) != 0)
        return PrivateFolder(cannotOpen(base.path));
    if (QString error = breach(status, base.owner, base.closed, base.path); !error.isEmpty())
        return PrivateFolder(error);
    return descend(std::move(fd), base.path, base.owner, below, create);
}

PrivateFolder PrivateFolder::below(const QStringList &names) const
{
    // The error is handed down, so a caller can report the parent's fault from the folder below.
    if (!isOpen())
        return PrivateFolder(m_error);
    // descend() takes over the descriptor it is given, so it gets a duplicate and this folder
    // keeps its own open.
    text::FileDescriptor fd(::fcntl(m_fd.get(), F_DUPFD_CLOEXEC, 0));
    if (!fd.isOpen())
        return PrivateFolder(cannotOpen(m_path));
    return descend(std::move(fd), m_path, m_owner, names, m_made);
}

// Goes down one name at a time, each opened relative to the one before, and gives up at the first
// that fails. Each name must be a single path component, since O_NOFOLLOW refuses a link just in
// the last one. With no names the folder passed in is itself the result.
PrivateFolder PrivateFolder::descend(text::FileDescriptor fd, QString path, uid_t owner,
                                     const QStringList &below, bool create)
{
    struct stat status = {};
    for (const QString &name : below) {
        path += u'/' + name;
        const QByteArray encoded = QFile::encodeName(name);
        // The result is ignored: an existing folder is fine, and whatever else stands under the
        // name is met by the open and the checks that follow.
        if (create)
            ::mkdirat(fd.get(), encoded.constData(), 0700);
        text::FileDescriptor next(::openat(fd.get(), encoded.constData(),
                                           O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.isOpen())
            return PrivateFolder(cannotOpen(path));
        if (::fstat(next.get(), &status) != 0)
            return PrivateFolder(cannotOpen(path));
        if (QString error = breach(status, owner, /*closed=*/false, path); !error.isEmpty())
            return PrivateFolder(error);
        // This folder becomes the parent for the next name.
        fd = std::move(next);
    }
    PrivateFolder folder;
    folder.m_fd = std::move(fd);
    folder.m_path = path;
    folder.m_owner = owner;
    // Remembered so that below() makes missing folders just where this walk was allowed to.
    folder.m_made = create;
    return folder;
}

// The mode 0600 matters only with O_CREAT. O_NONBLOCK keeps the open from hanging on a FIFO before
// fstat can refuse it, and O_NOCTTY keeps a terminal from becoming the controlling one.
text::FileDescriptor PrivateFolder::openFile(const QString &name, int flags) const
{
    text::FileDescriptor file(::openat(m_fd.get(), QFile::encodeName(name).constData(),
                                       flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                                       0600));
    // errno is left as openat set it; OnceRecords::claim tells an existing record by it.
    if (!file.isOpen())
        return file;
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != m_owner) {
        errno = EPERM;
        return text::FileDescriptor();
    }
    return file;
}

// Both names are relative to the same descriptor, and an existing `to` is replaced in one step, so
// a reader finds either the old file or the new one.
bool PrivateFolder::rename(const QString &from, const QString &to) const
{
    return ::renameat(m_fd.get(), QFile::encodeName(from).constData(), m_fd.get(),
                      QFile::encodeName(to).constData()) == 0;
}

bool PrivateFolder::remove(const QString &name) const
{
    return ::unlinkat(m_fd.get(), QFile::encodeName(name).constData(), 0) == 0;
}

QStringList PrivateFolder::fileNames(const QString &suffix) const
{
    QStringList names;
    // Opened afresh rather than duplicated: a duplicate shares its read position with m_fd, so a
    // second listing would start where the first ended.
    const int fd = ::openat(m_fd.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *folder = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!folder) {
        // fdopendir takes over the descriptor only when it succeeds, and closedir then closes it;
        // after a failure it must be closed here.
        if (fd >= 0)
            ::close(fd);
        return names;
    }
    while (const dirent *entry = ::readdir(folder)) {
        const QString name = QFile::decodeName(entry->d_name);
        // A name that is nothing but the suffix is left out: for ".lock", "a.lock" is kept and
        // ".lock" is not.
        if (name.endsWith(suffix) && name != suffix)
            names.append(name);
    }
    ::closedir(folder);
    return names;
}

bool PrivateFolder::hasSocket(const QString &name) const
{
    struct stat status = {};
    return isOpen() &&
           ::fstatat(m_fd.get(), QFile::encodeName(name).constData(), &status,
                     AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISSOCK(status.st_mode) && status.st_uid == m_owner;
}

} // namespace runs
