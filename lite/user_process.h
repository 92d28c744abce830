// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

class QProcess;
struct passwd;

namespace lite {

// How a process root starts as a session's user ends when it cannot become
// that user: as a shell ends for a command it cannot run.
inline constexpr int kCannotStart = 127;

// Makes `process` start as `user` (whose uid is `uid`), in the user's home
// folder: the groups, then the group, then the user, in the child before
// it runs the program. A child that cannot drop root ends with
// kCannotStart before it runs anything.
void startAsUser(QProcess &process, uid_t uid, const passwd &user);

} // namespace lite
