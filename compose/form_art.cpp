// SPDX-License-Identifier: MIT
#include "form_art.h"

#include "built_in_image.h"

#include <QAbstractButton>
#include <QIcon>
#include <QLabel>

namespace compose {

// Maps each glyph to its built-in picture and puts pictures on buttons and labels. Buttons get
// theirs through glyphIcon, while the kinds' images come from widgets::typeImage and so have no
// Glyph value.
QIcon glyphIcon(Glyph glyph)
{
    switch (glyph) {
    case Glyph::OK:
        return widgets::builtInIcon(QStringLiteral(":/glyphs/ok"));
    case Glyph::Cancel:
        return widgets::builtInIcon(QStringLiteral(":/glyphs/cancel"));
    case Glyph::About:
        return widgets::builtInIcon(QStringLiteral(":/glyphs/about"));
    case Glyph::Help:
        return widgets::builtInIcon(QStringLiteral(":/glyphs/help"));
    case Glyph::Preview:
        return widgets::builtInIcon(QStringLiteral(":/glyphs/preview"));
    case Glyph::Load:
        return widgets::builtInIcon(QStringLiteral(":/glyphs/load"));
    case Glyph::Save:
        return widgets::builtInIcon(QStringLiteral(":/glyphs/save"));
    }
    // Reached only by a value outside the enumeration, which gets a null icon. The switch has no
    // default label, so compilers can warn when a new Glyph is left out.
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
        core::DialogType type;
    } images[] = {{error, core::DialogType::Error},
                  {warning, core::DialogType::Warning},
                  {information, core::DialogType::Information},
                  {confirmation, core::DialogType::Confirmation}};
    // A QLabel shows a pixmap, not an icon, hence the conversion at a requested 32 by 32.
    for (const auto &[image, type] : images)
        image->setPixmap(widgets::typeImage(type).pixmap(32, 32));
}

} // namespace compose
