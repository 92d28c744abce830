// SPDX-License-Identifier: MIT
#pragma once

#include "version.h"

#include <QStringView>

// Everything the classic about window says about the author of this build:
// the credit line, the name and addresses behind the two links, and the
// distribution terms. The name, mail and home page come from CMakeLists.txt,
// which the package shares; a packager changes those and this file.
namespace classic {

inline constexpr QStringView kCredit = u"Freeware by the Tarvolet Project";
inline constexpr QStringView kName = product::kMaker;
inline constexpr QStringView kMail = product::kMail;
inline constexpr QStringView kHomePage = product::kHomePage;

// The about window's memo: a freeware note and where to write, then the
// disclaimer, distribution and commercial-use terms between two lines of
// asterisks.
inline constexpr QStringView kTerms =
    u"Tarvolet is freeware. You may pass it on freely, through shareware sites and on "
    u"magazine cover discs alike.\n"
    u"\n"
    u"Please mail problems, suggestions and questions to the address shown above.\n"
    u"\n"
    u"****************************************\n"
    u"\n"
    u"DISCLAIMER\n"
    u"This software is provided \"as is\", without warranty of any kind, express or implied, "
    u"including the warranties of merchantability and fitness for a particular purpose. In "
    u"no event shall the author be liable for any damage or loss arising from the use of "
    u"this software. By using it you accept these terms.\n"
    u"\n"
    u"DISTRIBUTION\n"
    u"Tarvolet may be copied and given to end users free of charge, as long as it is "
    u"passed on complete and unchanged and no fee is asked for it.\n"
    u"\n"
    u"COMMERCIAL USE\n"
    u"Bundling Tarvolet with other products, or distributing it for profit, needs the "
    u"written consent of the author.\n"
    u"\n"
    u"****************************************";

} // namespace classic
