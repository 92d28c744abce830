// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

// Makes a file's new content out of its present one (empty for a new file).
using ContentChange = std::function<QByteArray(const QByteArray &)>;

// Gives the regular file the content that `change` makes of it, in one
// step, synced to the disk before it returns; a symbolic link is written
// through to its target. Fails with "Unable to write to <file name>", the
// file then being as it was: on a full disk, for a folder, FIFO, socket or
// device (never waited for), and for a file larger than kMaxProfileSize.
//
// The new content is written beside the file and renamed over it, where
// that keeps what others rely on: a folder the user may write, a file with
// no other hard link and no access control list, whose owner and group the
// new file can take. Otherwise it is written into the file itself, keeping
// its owner, group, mode and links: the room it needs is reserved first, so
// a full disk leaves the file as it was. A file system without fallocate
// (some network shares) reserves nothing; there the added bytes are written
// and synced before the old ones are touched, and cut off again when that
// fails.
void saveRegularFile(const QString &fileName, const ContentChange &change);

} // namespace platform
