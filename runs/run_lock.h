// SPDX-License-Identifier: MIT
#pragma once

#include "posix_file.h"

#include <QString>

// One run of a file at a time for the user: a lock on a file in the user's
// runtime folder, which the kernel releases when the process ends, however
// it ends. Where the system has no such locks, every run goes ahead.
namespace runs {

class PrivateFolder;

class RunLock
{
public:
    enum class Result {
        Taken,
        // Another process holds the lock.
        Held,
        // The lock file cannot be made: the run goes ahead unguarded.
        Unavailable,
    };

    // Takes the lock of `file` (the .cfg file's resolved path) in `folder`.
    Result take(const PrivateFolder &folder, const QString &file);

private:
    text::FileDescriptor m_lock;
};

} // namespace runs
