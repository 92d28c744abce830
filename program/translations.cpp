// SPDX-License-Identifier: MIT
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace program {

namespace {

// Loads the catalogue `name`_<language>.qm from `folder` and hands it to the
// application, which owns it from then on.
bool install(QCoreApplication &app, const QLocale &locale, const QString &name,
             const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, name, u"_"_s, folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void installTranslations(QCoreApplication &app)
{
    for (const QString &language : QLocale::system().uiLanguages()) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return;
        if (installLanguage(app, locale))
            return;
    }
}

bool installLanguage(QCoreApplication &app, const QLocale &locale)
{
    if (!install(app, locale, u"tarvolet"_s, u":/i18n"_s))
        return false;
    // Qt's own words: the buttons of its file dialogs, the text fields'
    // context menus.
    install(app, locale, u"qtbase"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

} // namespace program
