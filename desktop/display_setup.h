// SPDX-License-Identifier: MIT
#pragma once

#include "display_check.h"

namespace platform {

// Chooses the window system of this process from its environment, asking
// the installed plugins and the displays themselves, and hands the platform
// chosen to Qt through QT_QPA_PLATFORM. Runs before the application object.
DisplayChoice prepareDisplay();

// Takes the platform that prepareDisplay() set out of the environment again
// once the application object has read it, so that programs started from
// this one, such as a browser for a link, choose their own.
void restoreEnvironment(const DisplayChoice &choice);

// The probes prepareDisplay() uses, which ask this machine.
DisplayProbes systemProbes();

} // namespace platform
