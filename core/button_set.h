// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace core {

// The buttons a message box can carry. The enumerators are bit numbers, and
// their order is also the fixed left-to-right order of the buttons in a box.
enum class MessageButton {
    Yes = 0,
    No,
    OK,
    Cancel,
    Abort,
    Retry,
    Ignore,
    All,
    NoToAll,
    YesToAll,
    Help,
};

using ButtonSet = quint16;

constexpr ButtonSet buttonBit(MessageButton button)
{
    return ButtonSet(1u << static_cast<int>(button));
}

// "Show ALL Buttons": every button but No to All and Yes to All.
inline constexpr ButtonSet kShowAllButtons = 0x4FF;

// The caption with its access key ("&Yes", "N&o to All", ...).
QString buttonCaption(MessageButton button);

// The buttons of a set, left to right.
QList<MessageButton> buttonsInOrder(ButtonSet set);

// The button Escape presses: Cancel, else No, else OK; none otherwise.
std::optional<MessageButton> escapeButton(ButtonSet set);

// Every button closes its box except Help.
bool buttonCloses(MessageButton button);

} // namespace core
