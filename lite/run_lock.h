// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// One run of a file at a time for the user: a lock on a file in the user's
// runtime folder, which the kernel releases when the process ends, however
// it ends. Where the system has no such locks, every run goes ahead.
namespace lite {

class RunLock
{
public:
    RunLock() = default;
    ~RunLock();
    RunLock(RunLock &&other) noexcept;
    RunLock &operator=(RunLock &&other) noexcept;
    RunLock(const RunLock &) = delete;
    RunLock &operator=(const RunLock &) = delete;

    enum class Result {
        Taken,
        // Another process holds the lock.
        Held,
        // The lock file cannot be made: the run goes ahead unguarded.
        Unavailable,
    };

    // Takes the lock of `file` (the .cfg file's full path) in `folder`.
    Result take(const QString &folder, const QString &file);

    // $XDG_RUNTIME_DIR, then the program's folder; empty without one.
    static QString defaultFolder();

private:
    int m_fd = -1;
};

} // namespace lite
