// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace text {

// Makes a file's new content out of its present one (empty for a new file).
using ContentChange = std::function<QByteArray(const QByteArray &)>;

// Gives the regular file the content that `change` makes of it, in one
// step, synced to the disk before it returns. Fails with "Unable to write
// to <file name>", the file then being as it was: on a full disk, for a
// folder, FIFO, socket or device (never waited for), and for a file larger
// than kMaxProfileSize. A content larger than that, which no reader would
// take, is refused before anything is written, with "Unable to write to
// <file name>: a message config file may not be larger than 1 MiB".
//
// A symbolic link is written through to its target, but not one in a folder
// that everyone may write and that has the sticky bit (/tmp, a shared drop
// folder) unless the user or the folder's owner owns the link: the kernel's
// rule for following links there (fs.protected_symlinks), kept whatever the
// system sets, as another user's link would make the save write where that
// user chose.
//
// The whole save, from reading the file to writing it, holds an exclusive
// flock on the file, so that two saves at once leave one of them whole;
// readers need none, as they read the file once.
//
// The new content is written to a new file beside the old one that then
// replaces it (QSaveFile), where that keeps what others rely on: a folder
// the user may write, a file with no other hard link, whose owner, group,
// mode, access control lists and extended attributes the new file can
// take exactly. Otherwise it is written into the file itself, which keeps
// them all. See writeInPlace() for how that file stays valid at every step.
void saveRegularFile(const QString &fileName, const ContentChange &change);

} // namespace text
