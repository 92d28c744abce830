// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;
class QLocale;

namespace program {

// Gives `app` the translations of the first of the user's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale reads them) that the
// program speaks: the program's own, built into it, and Qt's own for the
// same language, from Qt's translations folder. English, the language the
// texts are written in, needs none; a language the program does not speak
// is passed over, so that the windows never mix two languages.
void installTranslations(QCoreApplication &app);

// Gives `app` the program's translations for one language, and Qt's own;
// false when the program does not speak it.
bool installLanguage(QCoreApplication &app, const QLocale &locale);

} // namespace program
