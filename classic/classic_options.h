// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace classic {

// The usage text of `message-classic --help`.
QString usage();

// Answers a first parameter of --help, --version or another option on the
// console and returns the exit status; none for any other parameter, which
// the program ignores.
std::optional<int> answerOnConsole(const QString &firstParameter);

} // namespace classic
