// SPDX-License-Identifier: MIT
#pragma once

#include "posix_file.h"

#include <QString>
#include <QStringList>

#include <sys/types.h>

// The folders where runs keep what lasts beyond one process: the lock of a
// file's run and the registration that --list reads (in the runtime
// folder), the Once records (in the state folder). They are trusted by one
// set of rules, enforced here and nowhere else:
//
// - The base folder ($XDG_RUNTIME_DIR; $XDG_STATE_HOME, else
//   ~/.local/state) is used only when its owner is the effective user and
//   no one else may write it; the runtime folder must moreover be closed to
//   everyone else (0700), as systemd makes it and Qt checks it. Root is no
//   exception: after `su` without `-` the variables still name the user's
//   folders, which root then leaves alone.
// - The tarvolet/ folders below it are made 0700 where missing, each
//   opened relative to the one above without following a link, and
//   checked by the same rule.
// - Every file in them is opened relative to that folder's descriptor,
//   never through a link (O_NOFOLLOW), and only when it is a regular file
//   of the folder's owner. A new file is made under a name of its own
//   (O_EXCL) and renamed into place.
// - Root reaching a user's runs (`--all-sessions --list`, `--cancel`) or
//   a session's sockets (`--all-sessions`) trusts the user's runtime
//   folder only as that user's: owned by the user and closed to everyone
//   else, and nothing in it owned by anyone else.
//
// When a folder fails these rules the run goes on without it (no lock, no
// registration, no Once record) and says so in one line on standard error.
namespace runs {

class PrivateFolder
{
public:
    enum class Base {
        Runtime,
        State,
    };

    // An unusable folder; error() says why.
    explicit PrivateFolder(QString error = {}) : m_error(std::move(error)) {}

    // The effective user's folder `below` (such as {"tarvolet", "runs"})
    // under the base folder; the state folder and the folders below either
    // base are made where missing.
    static PrivateFolder ofUser(Base base, const QStringList &below);

    // The folder `below` in the runtime folder `base` of the user `owner`,
    // for root; nothing is made.
    static PrivateFolder ofOwner(const QString &base, uid_t owner, const QStringList &below);

    // The folder `names` below this one, held to the same rules, and made
    // where missing when this one was.
    PrivateFolder below(const QStringList &names) const;

    bool isOpen() const { return m_fd.isOpen(); }
    // The folder's path, for messages.
    const QString &path() const { return m_path; }
    // Why the folder cannot be used, as one clause for a message.
    const QString &error() const { return m_error; }
    uid_t owner() const { return m_owner; }

    // Opens the regular file `name` of the folder's owner, never through a
    // link; `flags` as for open(), O_CREAT and O_EXCL among them. An
    // invalid descriptor otherwise, errno saying why (ELOOP for a link,
    // EPERM for another owner's file or one that is not a regular file).
    text::FileDescriptor openFile(const QString &name, int flags) const;
    bool rename(const QString &from, const QString &to) const;
    bool remove(const QString &name) const;
    // The names in the folder that end with `suffix`.
    QStringList fileNames(const QString &suffix) const;
    // Whether `name` is a socket of the folder's owner, itself and not
    // through a link.
    bool hasSocket(const QString &name) const;

private:
    struct BaseFolder
    {
        QString path;
        uid_t owner;
        // No one else may even look in, as in a runtime folder.
        bool closed;
    };
    static PrivateFolder open(const BaseFolder &base, const QStringList &below, bool create);
    static PrivateFolder descend(text::FileDescriptor fd, QString path, uid_t owner,
                                 const QStringList &below, bool create);

    text::FileDescriptor m_fd;
    QString m_path;
    QString m_error;
    uid_t m_owner = 0;
    // Folders below are made where missing.
    bool m_made = false;
};

} // namespace runs
