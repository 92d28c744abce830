// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "outcomes.h"

// `message --list` and `--cancel ID|all`: the user's own waiting messages;
// with --all-sessions, those of every logged-in user, found through
// logind, in each user's own runtime folder. For root, who sent them and
// may have to take them back; each folder and each process is trusted
// only as its user's (see PrivateFolder and RunProcess).
namespace runs {

// --cancel: no message of that process waits, or one did not end.
inline constexpr int kNotWaiting = 1;
// --list, --cancel: the runtime folder cannot be trusted or is not there,
// so that the waiting messages cannot be looked for.
inline constexpr int kCannotLook = 11;

// --list: one line for each of the user's waiting messages, as text or as
// JSON; status 0.
int listWaiting(Output output);
// --cancel ID|all: ends the run of that process, or all of them, and
// returns once they have ended; status 1 and one line on standard error
// when no message of that process waits.
int cancelWaiting(const QString &target);

// One line per waiting message: the user's name, then the fields of
// --list. Status 0; 2 when not run as root; 6 when logind does not answer;
// 11 when a user's runtime folder cannot be looked into (the others are
// listed).
// With Output::Json, one object per message: the user's name and the
// fields of --list --json.
int listEveryUser(Output output);

// Ends the run of that process, or every run of every user; status as
// --cancel's, and 2 when not run as root, 6 without logind.
int cancelEveryUser(const QString &target);

} // namespace runs
