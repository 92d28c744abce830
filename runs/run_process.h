// SPDX-License-Identifier: MIT
#pragma once

#include "posix_file.h"

#include <QDeadlineTimer>
#include <QList>

#include <optional>

#include <sys/types.h>

// A waiting run that --cancel may signal. A pid alone vouches for nothing:
// a registration may be forged, and a pid may have been given to another
// process since. A process is signalled only when
// - it runs this very program (its executable's path is ours),
// - every one of its user ids is the registration's owner's,
// - it holds the registration file open, which no other process can make
//   it do,
// and it is addressed through a pidfd taken before those checks, so that a
// signal never reaches a process that took the pid over meanwhile.
namespace runs {

class RunProcess
{
public:
    // The run `pid`, when it is one by the rules above; `registration` is
    // the registration file, opened by the caller; `owner` the user the
    // run must belong to.
    static std::optional<RunProcess> vouch(qint64 pid, uid_t owner, int registration);

    // SIGTERM, then SIGCONT, so that a stopped run wakes to end.
    bool terminate() const;

    qint64 pid() const { return m_pid; }
    int pidfd() const { return m_pidfd.get(); }

private:
    RunProcess(qint64 pid, text::FileDescriptor pidfd) : m_pid(pid), m_pidfd(std::move(pidfd)) {}

    qint64 m_pid;
    text::FileDescriptor m_pidfd;
};

// Waits until each of the runs has ended or the deadline passes; whether
// each has ended, in order.
QList<bool> waitForEnds(const QList<const RunProcess *> &runs, QDeadlineTimer deadline);

} // namespace runs
