// SPDX-License-Identifier: MIT
#include "button_set.h"

#include <array>

QString buttonCaption(MessageButton button)
{
    static constexpr std::array<const char *, 11> captions = {
        "&Yes",    "&No",  "OK",         "Cancel",      "&Abort", "&Retry",
        "&Ignore", "&All", "N&o to All", "Y&es to All", "&Help",
    };
    return QString::fromLatin1(captions.at(static_cast<size_t>(button)));
}

QList<MessageButton> buttonsInOrder(ButtonSet set)
{
    QList<MessageButton> buttons;
    for (int bit = 0; bit <= static_cast<int>(MessageButton::Help); ++bit) {
        const auto button = static_cast<MessageButton>(bit);
        if (set & buttonBit(button))
            buttons.append(button);
    }
    return buttons;
}

std::optional<MessageButton> escapeButton(ButtonSet set)
{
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
