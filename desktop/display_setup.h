// SPDX-License-Identifier: MIT
#pragma once

#include "display_check.h"

#include <QLatin1String>

#include <memory>

namespace desktop {

struct HeldMessages;

// Stands between Qt and standard error while the application object
// connects to the display chosen, from its construction to its end: what
// Qt and the libraries under it write there is held back, and passed on by
// release(). Should the connection
// fail after all (the display stopped answering since the check, or the X
// server took its last client meanwhile), where Qt would abort with several
// lines, the program ends with `status` and one line, as when the check
// fails.
class DisplayConnection
{
public:
    DisplayConnection(QLatin1String program, int status);
    ~DisplayConnection();
    // Once the application object stands.
    void release();
    DisplayConnection(const DisplayConnection &) = delete;
    DisplayConnection &operator=(const DisplayConnection &) = delete;

private:
    std::unique_ptr<HeldMessages> m_held;
};

// Chooses the window system of this process from its environment, asking
// the installed plugins and the displays themselves, and hands the platform
// chosen to Qt through QT_QPA_PLATFORM; where the session has no bus, keeps
// one from being started for the program. Runs before the application
// object.
DisplayChoice prepareDisplay();

// Takes the platform that prepareDisplay() set out of the environment again
// once the application object has read it, so that programs started from
// this one, such as a browser for a link, choose their own.
void restoreEnvironment(const DisplayChoice &choice);

// The probes prepareDisplay() uses, which ask this machine.
DisplayProbes systemProbes();

} // namespace desktop
