// SPDX-License-Identifier: MIT
#include "app_font.h"

#include "compact_style.h"
#include "contrast_style.h"

#include <QApplication>
#include <QFont>

namespace widgets {

void installAppFont()
{
    const QString family = QStringLiteral("MS Sans Serif");
    QFont::insertSubstitutions(family,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    QFont font(family);
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setStyle(new CompactStyle(new ContrastStyle));
}

} // namespace widgets
