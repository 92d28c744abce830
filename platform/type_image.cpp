// SPDX-License-Identifier: MIT
#include "type_image.h"

QIcon typeImage(DialogType type)
{
    switch (type) {
    case DialogType::Error:
        return QIcon(QStringLiteral(":/types/critical.png"));
    case DialogType::Information:
        return QIcon(QStringLiteral(":/types/information.png"));
    case DialogType::Confirmation:
        return QIcon(QStringLiteral(":/types/question.png"));
    case DialogType::Warning:
        break;
    }
    return QIcon(QStringLiteral(":/types/warning.png"));
}
