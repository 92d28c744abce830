// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

// --cancel's end: the runs signalled, waited for, and the ones that were
// not ended said on standard error.
namespace runs {

class PrivateFolder;

// Ends the runs of `pids` that wait in `folder` (see cancelWaiting), and
// names on standard error each one that was not ended: not waiting, not
// vouched for, or still running after the limit. Status 0, or 1 when any
// was not ended.
int cancelRuns(const PrivateFolder &folder, const QList<qint64> &pids);

} // namespace runs
