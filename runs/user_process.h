// SPDX-License-Identifier: MIT
#pragma once

#include "outcomes.h"

#include <sys/types.h>

class QProcess;
struct passwd;

namespace runs {

// Makes `process` start as `user` (whose uid is `uid`), in the user's home
// folder: the groups, then the group, then the user, in the child before
// it runs the program. A child that cannot drop root ends with
// kCannotStart before it runs anything.
void startAsUser(QProcess &process, uid_t uid, const passwd &user);

} // namespace runs
