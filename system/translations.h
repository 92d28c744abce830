// SPDX-License-Identifier: MIT
#pragma once

class QCoreApplication;

namespace program {

// Gives `app` the translations of the first of the user's languages
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale reads them) that the
// program speaks: the program's own, built into it, and Qt's own for the
// same language, from Qt's translations folder. English, the language the
// texts are written in, needs none; a language the program does not speak
// is passed over, so that the windows never mix two languages.
void installTranslations(QCoreApplication &app);

} // namespace program
