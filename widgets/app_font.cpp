// SPDX-License-Identifier: MIT
#include "app_font.h"

#include "compact_style.h"
#include "contrast_style.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

using namespace Qt::Literals::StringLiterals;

namespace widgets {

void installAppFont()
{
    const QString family = u"MS Sans Serif"_s;
    const QStringList substitutes{u"Liberation Sans"_s, u"Arial"_s};
    QFont::insertSubstitutions(family, substitutes);
    QFont font;
    // Where the family is missing, as on nearly every Linux desktop, its
    // substitutes are asked for by name: a font asked for by a missing name
    // costs a search of every installed font when the first window starts.
    if (QFontDatabase::hasFamily(family))
        font.setFamily(family);
    else
        font.setFamilies(substitutes);
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setStyle(new CompactStyle(new ContrastStyle));
}

} // namespace widgets
