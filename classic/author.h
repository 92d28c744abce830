// SPDX-License-Identifier: MIT
#pragma once

#include "version.h"

#include <QCoreApplication>
#include <QStringView>

// Everything the classic about window says about the author of this build:
// the credit line, the name and addresses behind the two links, and the
// distribution terms. The name, mail and home page come from CMakeLists.txt,
// which the package shares; a packager changes those and this file.
namespace classic {

inline constexpr const char *kCredit =
    QT_TRANSLATE_NOOP("Author", "Freeware by the Tarvolet Project");
inline constexpr QStringView kName = product::kMaker;
inline constexpr QStringView kMail = product::kMail;
inline constexpr QStringView kHomePage = product::kHomePage;

// The about window's memo: a freeware note and where to write, then the
// disclaimer, distribution and commercial-use terms between two lines of
// asterisks.
inline constexpr const char *kTerms = QT_TRANSLATE_NOOP(
    "Author",
    "Tarvolet is freeware. You may pass it on freely, through shareware sites and on "
    "magazine cover discs alike.\n"
    "\n"
    "Please mail problems, suggestions and questions to the address shown above.\n"
    "\n"
    "****************************************\n"
    "\n"
    "DISCLAIMER\n"
    "This software is provided \"as is\", without warranty of any kind, express or implied, "
    "including the warranties of merchantability and fitness for a particular purpose. In "
    "no event shall the author be liable for any damage or loss arising from the use of "
    "this software. By using it you accept these terms.\n"
    "\n"
    "DISTRIBUTION\n"
    "Tarvolet may be copied and given to end users free of charge, as long as it is "
    "passed on complete and unchanged and no fee is asked for it.\n"
    "\n"
    "COMMERCIAL USE\n"
    "Bundling Tarvolet with other products, or distributing it for profit, needs the "
    "written consent of the author.\n"
    "\n"
    "****************************************");

} // namespace classic
