// SPDX-License-Identifier: MIT
#pragma once

#include "dialog_type.h"

#include <QIcon>

// The image of a message kind: Qt's own picture for it, as the style draws
// it where the icon theme has none, rendered at build time at 32 pixels
// and at twice that for high-DPI screens (built_in_image.h). Asking the style would search the
// icon theme first, which costs a fifth of the start-up.
QIcon typeImage(DialogType type);
