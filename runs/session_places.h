// SPDX-License-Identifier: MIT
#pragma once

#include "session_display.h"

#include <QLatin1StringView>

struct passwd;

// Where root finds what names a session's display. Root reads logind and
// the leader's environment itself, but never talks to a bus the user runs:
// the user's service manager is asked by this program run as the user,
// whose answer root takes as text to check.
namespace runs {

// The option with which the program, run as a session's user with that
// user's bus, prints the user's service manager's environment: the names
// a box's environment takes from it, as NAME=value entries each ended by
// a NUL byte. Not for people: --help does not name it.
inline constexpr QLatin1StringView kManagerEnvironmentOption("--print-manager-environment");

// What kManagerEnvironmentOption does; its exit status, 0 when the
// manager answered.
int printManagerEnvironment();

// The places that name the session's display, as root reads them. A
// runtime folder that fails the rules of a user's folder (PrivateFolder)
// is forgotten.
SessionPlaces sessionPlaces(LoginSession &session, const passwd *user);

} // namespace runs
