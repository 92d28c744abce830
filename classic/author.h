// SPDX-License-Identifier: MIT
#pragma once

#include "version.h"

#include <QCoreApplication>
#include <QStringView>

// Everything the classic about window says about the author of this build:
// the copyright line, the name and addresses behind the two links, and the
// licence. The name, mail and home page come from CMakeLists.txt,
// which the package shares; a packager changes those and this file.
namespace classic {

inline constexpr QStringView kCopyright = product::kCopyright;
inline constexpr QStringView kName = product::kMaker;
inline constexpr QStringView kMail = product::kMail;
inline constexpr QStringView kHomePage = product::kHomePage;

// The about window's memo: the licence in plain words and where to write,
// then the disclaimer and the licence's English text (product::kLicence)
// between two lines of asterisks.
inline constexpr const char *kTerms = QT_TRANSLATE_NOOP(
    "Author",
    "Tarvolet is free software under the MIT licence. You may use, copy, change, merge, "
    "publish, distribute, sublicense and sell it, also bundled with other products, as long as "
    "the copyright notice and the licence below go with every copy.\n"
    "\n"
    "Please mail problems, suggestions and questions to the address shown above.\n"
    "\n"
    "****************************************\n"
    "\n"
    "DISCLAIMER\n"
    "Tarvolet comes without warranty of any kind, and its authors are not liable for any damage "
    "arising from its use. The English text of the licence below is the binding one.");

} // namespace classic
