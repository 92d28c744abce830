// SPDX-License-Identifier: MIT
#include "dialog_type.h"

#include <QCoreApplication>

QString dialogCaption(DialogType type)
{
    switch (type) {
    case DialogType::Warning:
        return QCoreApplication::translate("MessageBox", "Warning");
    case DialogType::Error:
        return QCoreApplication::translate("MessageBox", "Error");
    case DialogType::Information:
        return QCoreApplication::translate("MessageBox", "Information");
    case DialogType::Confirmation:
        return QCoreApplication::translate("MessageBox", "Confirm");
    }
    return {};
}
