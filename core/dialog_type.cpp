// SPDX-License-Identifier: MIT
#include "dialog_type.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace core {

// Turns a dialog type into its translated caption or its untranslated word, and a word back into a
// type. Reading a word compares it with what typeWord returns, so both directions share one
// spelling.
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
    // Reached only by a value that is none of the four enumerators.
    return {};
}

std::optional<DialogType> typeFromWord(const QString &word)
{
    // The words are lower case, so "WARNING" matches after lowering, while "warn" gives nothing. A
    // new type must also join the list below to be found.
    const QString lower = word.toLower();
    for (DialogType type : {DialogType::Error, DialogType::Warning, DialogType::Information,
                            DialogType::Confirmation}) {
        if (lower == typeWord(type))
            return type;
    }
    return std::nullopt;
}

QString typeWord(DialogType type)
{
    switch (type) {
    case DialogType::Error:
        return u"error"_s;
    case DialogType::Warning:
        return u"warning"_s;
    case DialogType::Information:
        return u"information"_s;
    case DialogType::Confirmation:
        return u"confirmation"_s;
    }
    return {};
}

} // namespace core
