// SPDX-License-Identifier: MIT
#include "run_console.h"

#include "console.h"
#include "version.h"

namespace runs {

// Passes the line on to text::printError under the name in version::kLiteProgram.
void printError(const QString &line)
{
    text::printError(QLatin1StringView(version::kLiteProgram), line);
}

} // namespace runs
