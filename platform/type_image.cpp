// SPDX-License-Identifier: MIT
#include "type_image.h"

#include "built_in_image.h"

// Picks the built-in icon for a message kind. Warning breaks out to the last return, which also
// catches a value outside the enumeration.
QIcon typeImage(DialogType type)
{
    switch (type) {
    case DialogType::Error:
        return builtInIcon(QStringLiteral(":/types/critical"));
    case DialogType::Information:
        return builtInIcon(QStringLiteral(":/types/information"));
    case DialogType::Confirmation:
        return builtInIcon(QStringLiteral(":/types/question"));
    case DialogType::Warning:
        break;
    }
    return builtInIcon(QStringLiteral(":/types/warning"));
}
