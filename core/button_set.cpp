// SPDX-License-Identifier: MIT
#include "button_set.h"

#include <QCoreApplication>

#include <array>

namespace core {

// Gives the buttons of a message box their captions, their order and their part in closing it. A
// set is a bit mask with the enumerators as bit numbers, so the caption table and the walk over a
// set both depend on the enumeration's order.
QString buttonCaption(MessageButton button)
{
    static constexpr std::array<const char *, 11> captions = {
        QT_TRANSLATE_NOOP("MessageBox", "&Yes"),
        QT_TRANSLATE_NOOP("MessageBox", "&No"),
        QT_TRANSLATE_NOOP("MessageBox", "OK"),
        QT_TRANSLATE_NOOP("MessageBox", "Cancel"),
        QT_TRANSLATE_NOOP("MessageBox", "&Abort"),
        QT_TRANSLATE_NOOP("MessageBox", "&Retry"),
        QT_TRANSLATE_NOOP("MessageBox", "&Ignore"),
        QT_TRANSLATE_NOOP("MessageBox", "&All"),
        QT_TRANSLATE_NOOP("MessageBox", "N&o to All"),
        QT_TRANSLATE_NOOP("MessageBox", "Y&es to All"),
        QT_TRANSLATE_NOOP("MessageBox", "&Help"),
    };
    return QCoreApplication::translate("MessageBox", captions.at(static_cast<size_t>(button)));
}

QList<MessageButton> buttonsInOrder(ButtonSet set)
{
    QList<MessageButton> buttons;
    // Help has the highest bit, 10, and ends the loop; an enumerator added after it would be left
    // out. 0x4FF has bits 0 to 7 and 10: nine buttons, Help last.
    for (int bit = 0; bit <= static_cast<int>(MessageButton::Help); ++bit) {
        const auto button = static_cast<MessageButton>(bit);
        if (set & buttonBit(button))
            buttons.append(button);
    }
    return buttons;
}

std::optional<MessageButton> escapeButton(ButtonSet set)
{
    // The first match wins: Yes, No and OK together give No.
    for (MessageButton candidate : {MessageButton::Cancel, MessageButton::No, MessageButton::OK}) {
        if (set & buttonBit(candidate))
            return candidate;
    }
    return std::nullopt;
}

bool buttonCloses(MessageButton button)
{
    return button != MessageButton::Help;
}

} // namespace core
