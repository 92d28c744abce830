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
// Whom the save trusts. A folder that others may write (its group or
// everyone, with the sticky bit or without) holds what any of them put
// there, and another user's link would make the save write where that user
// chose, another user's file let that user read and change the message:
// - a symbolic link in such a folder is followed only when the user (the
//   effective user id), the folder's owner or root owns it; a link in any
//   other folder is followed to its target. This is the kernel's rule for
//   sticky folders (fs.protected_symlinks), kept whatever the system sets,
//   and widened to folders without the sticky bit, such as a group's
//   setgid folder, where any member may put a link;
// - in a folder that everyone may write and that has the sticky bit (/tmp,
//   a drop folder), a file that is there already is written only when the
//   user or the folder's owner owns it: the kernel's fs.protected_regular
//   rule, kept whatever the system sets. In a group's folder, a file of
//   another member is the group's file, and is written.
// The folder that holds the file is held open once the path has been
// looked up, link by link, so that renaming a folder on the way, or
// putting a link in its place, meanwhile leads the save nowhere else.
//
// The whole save, from reading the file to writing it, holds an exclusive
// flock on the file, so that two saves at once leave one of them whole;
// readers need none, as they read the file once.
//
// The new content is written to a new file beside the old one that then
// replaces it, where that keeps what others rely on: a folder
// the user may write, a file with no other hard link, whose owner, group,
// mode, access control lists and extended attributes the new file can
// take exactly. Otherwise it is written into the file itself, which keeps
// them all. See writeInPlace() for how that file stays valid at every step.
void saveRegularFile(const QString &fileName, const ContentChange &change);

} // namespace text
