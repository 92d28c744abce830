// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// `message --all-sessions --list` and `--all-sessions --cancel ID|all`: the
// waiting messages of every logged-in user, found through logind, in each
// user's own runtime folder. For root, who sent them and may have to take
// them back; each folder and each process is trusted only as its user's
// (see PrivateFolder and RunProcess).
namespace lite {

enum class Output;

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

} // namespace lite
