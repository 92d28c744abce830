// SPDX-License-Identifier: MIT
#pragma once

class QAbstractButton;
class QIcon;
class QLabel;

// The pictures both editions' forms wear: the four kinds' images beside the
// type choices and the push buttons' glyphs. Each is loaded here and only
// here, from the pictures rendered at build time (built_in_image.h), but for
// the kinds' images, which the message box wears too (widgets::typeImage).
namespace compose {

enum class Glyph { OK, Cancel, About, Help, Preview, Load, Save };

QIcon glyphIcon(Glyph glyph);
void setGlyph(QAbstractButton *button, Glyph glyph);

void showTypeImages(QLabel *error, QLabel *warning, QLabel *information, QLabel *confirmation);

} // namespace compose
