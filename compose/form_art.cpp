// SPDX-License-Identifier: MIT
#include "form_art.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>
#include <QStyle>

namespace controls {

QIcon glyphIcon(Glyph glyph)
{
    switch (glyph) {
    case Glyph::OK:
        return QIcon(QStringLiteral(":/glyphs/ok.svg"));
    case Glyph::Cancel:
        return QIcon(QStringLiteral(":/glyphs/cancel.svg"));
    case Glyph::About:
        return QIcon(QStringLiteral(":/glyphs/about.svg"));
    case Glyph::Help:
        return QIcon(QStringLiteral(":/glyphs/help.svg"));
    case Glyph::Preview:
        return QIcon(QStringLiteral(":/glyphs/preview.svg"));
    case Glyph::Load:
        return QIcon(QStringLiteral(":/glyphs/load.svg"));
    case Glyph::Save:
        return QIcon(QStringLiteral(":/glyphs/save.svg"));
    }
    return {};
}

void setGlyph(QAbstractButton *button, Glyph glyph)
{
    button->setIcon(glyphIcon(glyph));
}

void showTypeImages(QLabel *error, QLabel *warning, QLabel *information, QLabel *confirmation)
{
    const struct
    {
        QLabel *image;
        QStyle::StandardPixmap icon;
    } images[] = {{error, QStyle::SP_MessageBoxCritical},
                  {warning, QStyle::SP_MessageBoxWarning},
                  {information, QStyle::SP_MessageBoxInformation},
                  {confirmation, QStyle::SP_MessageBoxQuestion}};
    for (const auto &[image, icon] : images)
        image->setPixmap(image->style()->standardIcon(icon).pixmap(32, 32));
}

} // namespace controls
