// SPDX-License-Identifier: MIT
#pragma once

#include "version.h"

#include <QCoreApplication>
#include <QStringView>

// Everything the information windows say about the maker of this build: its
// name, addresses, logo and texts. The name, support mail and web page come
// from CMakeLists.txt, which the package shares; a packager who ships
// Tarvolet under another name changes those and this file.
namespace lite {

inline constexpr QStringView kName = product::kMaker;
inline constexpr QStringView kCopyright = product::kCopyright;
// The about window's copyright line, which names the licence that the
// disclaimer gives in full; %1 is kCopyright.
inline constexpr const char *kCopyrightLine = QT_TRANSLATE_NOOP("Maker", "%1, MIT licence");

inline constexpr QStringView kSupportMail = product::kMail;
inline constexpr QStringView kSupportSubject = u"Tarvolet Lite support";
inline constexpr QStringView kSuggestionsMail = u"suggestions@example.org";
inline constexpr QStringView kWebPage = product::kHomePage;
// The web page as the about window prints it under the logo.
inline constexpr QStringView kWebAddress = u"tarvolet.example.org";

inline constexpr QStringView kLogo = u":/logo.svg";

// The about window's paragraphs, from top to bottom. The first one leads to
// the suggestions address printed below it, the second refers back to it.
inline constexpr const char *kAboutThanks = QT_TRANSLATE_NOOP(
    "Maker", "Thank you for using Tarvolet Lite, the free edition of Tarvolet. Our other edition, "
             "Tarvolet Classic, composes one-line messages in its window only, without .cfg files. "
             "Visit our web site to learn more, or send your ideas to:");
inline constexpr const char *kAboutCustom = QT_TRANSLATE_NOOP(
    "Maker", "We also make custom versions of Tarvolet for organisations with needs of their own. "
             "Write to the address above and tell us what you have in mind.");
inline constexpr const char *kAboutMore = QT_TRANSLATE_NOOP(
    "Maker", "Visit our web site for news about Tarvolet and for our other free programs.");

// The closing paragraph of the help window's "Login Script" page.
inline constexpr const char *kHelpNetwork = QT_TRANSLATE_NOOP(
    "Maker",
    "Network administrators: our other edition, Tarvolet Classic, reads no .cfg file, so "
    "login scripts use Tarvolet Lite. Both are on our web site; see Help | About Tarvolet.");

// The disclaimer window's text, above the licence's English text
// (product::kLicence): the terms in plain words, the warranty there is none
// of, and which of the two texts binds.
inline constexpr const char *kDisclaimer = QT_TRANSLATE_NOOP(
    "Maker",
    "Tarvolet Lite is free software under the MIT licence. You may use, copy, change, merge, "
    "publish, distribute, sublicense and sell it, also bundled with other products, as long as "
    "the copyright notice and the licence below go with every copy.\n"
    "\n"
    "Tarvolet Lite comes without warranty of any kind, and its authors are not liable for any "
    "damage arising from its use.\n"
    "\n"
    "The English text of the licence below is the binding one.");

} // namespace lite
