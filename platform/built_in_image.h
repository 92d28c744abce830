// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures rendered at build time into the program's resources, as raw
// pixels: loading them decodes nothing and, unlike any image file, does not
// make Qt load every image format plugin it has (the SVG one among them) to
// ask whether it reads the file.

// The picture `name` (":/glyphs/ok" for :/glyphs/ok.argb); null where
// there is none.
QPixmap builtInPixmap(const QString &name);

// The picture `name` with its twice-as-dense twin `name`@2x for high-DPI
// screens, as an icon.
QIcon builtInIcon(const QString &name);
