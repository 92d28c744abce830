// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace platform {

// Why no window could be shown (no display set, or one that does not
// answer), or an empty text when windows can be shown. Checked before the
// application object exists, which would otherwise abort the process.
QString displayProblem();

} // namespace platform
