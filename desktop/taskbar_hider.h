// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

// Keeps every window of the program off the taskbar: each top-level window
// is marked just before it is first mapped.
void installTaskbarHider(QCoreApplication &application);
