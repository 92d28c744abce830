// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace core {

// The kind of a message box. The numbers are the dialog's own type codes;
// the .cfg file numbers the kinds differently and converts at its edge.
enum class DialogType : quint8 {
    Warning = 0,
    Error = 1,
    Information = 2,
    Confirmation = 3,
};

// The caption of a box of this kind: "Warning", "Error", "Information" or "Confirm".
QString dialogCaption(DialogType type);

// The kind's word, as --type takes it and --check, --list and the journal
// give it: error, warning, information, confirmation.
QString typeWord(DialogType type);
// The kind a word names, in any case.
std::optional<DialogType> typeFromWord(const QString &word);

} // namespace core
