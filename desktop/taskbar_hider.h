// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

namespace desktop {

// Keeps every window of the program off the taskbar: each top-level window
// is marked just before it is first mapped.
void installTaskbarHider(QCoreApplication &application);

} // namespace desktop
