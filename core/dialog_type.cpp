// SPDX-License-Identifier: MIT
#include "dialog_type.h"

QString dialogCaption(DialogType type)
{
    switch (type) {
    case DialogType::Warning:
        return QStringLiteral("Warning");
    case DialogType::Error:
        return QStringLiteral("Error");
    case DialogType::Information:
        return QStringLiteral("Information");
    case DialogType::Confirmation:
        return QStringLiteral("Confirm");
    }
    return {};
}
