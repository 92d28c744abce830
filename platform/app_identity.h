// SPDX-License-Identifier: MIT
#pragma once

class QString;

// Tells the desktop which menu entry the program's windows belong to, and
// gives them its icon: the theme's, else the one built into the program.
void setAppIdentity(const QString &appId);
