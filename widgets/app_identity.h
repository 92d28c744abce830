// SPDX-License-Identifier: MIT
#pragma once

class QString;

namespace widgets {

// Tells the desktop which menu entry the program's windows belong to, and
// gives them the program's icon.
void setAppIdentity(const QString &appId);

} // namespace widgets
