// SPDX-License-Identifier: MIT
#include "cancel_runs.h"

#include "run_console.h"
#include "user_runs.h"
#include "waiting_list.h"

#include <QCoreApplication>

#include <chrono>

namespace runs {

namespace {

// A run signalled by --cancel closes its box and ends at once; one that
// does not within this time is stuck, and said to be.
constexpr std::chrono::seconds kCancelLimit(10);

} // namespace

int cancelRuns(const PrivateFolder &folder, const QList<qint64> &pids)
{
    const QList<Cancelled> results = cancelWaiting(folder, pids, kCancelLimit);
    int status = 0;
    for (qsizetype i = 0; i < pids.size(); ++i) {
        const QString pid = QString::number(pids[i]);
        switch (results[i]) {
        case Cancelled::Ended:
            continue;
        case Cancelled::NotWaiting:
            printError(
                QCoreApplication::translate("CommandLine", "no waiting message of process %1")
                    .arg(pid));
            break;
        case Cancelled::NotVouched:
            printError(
                QCoreApplication::translate(
                    "CommandLine", "process %1 is not a waiting message of this user: left alone")
                    .arg(pid));
            break;
        case Cancelled::StillRunning:
            printError(QCoreApplication::translate("CommandLine",
                                                   "process %1 did not end within %2 seconds")
                           .arg(pid)
                           .arg(kCancelLimit.count()));
            break;
        }
        status = kNotWaiting;
    }
    return status;
}

} // namespace runs
