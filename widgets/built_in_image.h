// SPDX-License-Identifier: MIT
#pragma once

#include "dialog_type.h"

#include <QIcon>
#include <QPixmap>

// The pictures rendered at build time into the program's resources, as raw
// pixels: loading them decodes nothing and, unlike any image file, does not
// make Qt load every image format plugin it has (the SVG one among them) to
// ask whether it reads the file.

namespace widgets {

// The picture `name` (":/glyphs/ok" for :/glyphs/ok.argb); null where
// there is none.
QPixmap builtInPixmap(const QString &name);

// The picture `name` with, where there is one, its twice-as-dense twin
// `name`@2x for high-DPI screens, as an icon.
QIcon builtInIcon(const QString &name);

// The image of a message kind, beside the type choices of both editions'
// forms and in the message box: Qt's own picture for it, as the style draws
// it where the icon theme has none, 32 pixels square (on high-DPI screens
// too, enlarged, as Qt has it in no other size). Asking the style would search the icon theme
// first, which cost a fifth of the start-up.
QIcon typeImage(core::DialogType type);

} // namespace widgets
