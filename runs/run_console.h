// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The runs' lines on standard error, after the lite program's name, as
// every console line of the program starts.
namespace runs {

void printError(const QString &line);

} // namespace runs
