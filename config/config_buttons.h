// SPDX-License-Identifier: MIT
#pragma once

#include "button_set.h"

#include <QString>

#include <array>

// The "Buttons" value of a .cfg file: empty for "Hide Buttons", "ALL" for
// "Show ALL Buttons", else the words of the ticked buttons run together.
namespace config {

enum class ButtonsChoice { Hide, Display, ShowAll };

struct ButtonWord
{
    QStringView word;
    core::MessageButton button;
};

// In their fixed order, which is the order of writing and of testing on reading.
inline constexpr std::array<ButtonWord, 9> kButtonWords = {{
    {u"YES", core::MessageButton::Yes},
    {u"NO", core::MessageButton::No},
    {u"OK", core::MessageButton::OK},
    {u"CANCEL", core::MessageButton::Cancel},
    {u"HELP", core::MessageButton::Help},
    {u"ABORT", core::MessageButton::Abort},
    {u"RETRY", core::MessageButton::Retry},
    {u"IGNORE", core::MessageButton::Ignore},
    {u"ALLBTN", core::MessageButton::All},
}};

inline constexpr QStringView kAllButtons = u"ALL";

// What a Buttons value selects, and the set of buttons it stands for.
struct ButtonsValue
{
    ButtonsChoice choice = ButtonsChoice::Hide;
    core::ButtonSet buttons = 0;

    friend bool operator==(const ButtonsValue &, const ButtonsValue &) = default;
};

// True when the word occurs in the value outside every occurrence of a
// longer button word that holds it: "NO" is found in "IGNORENO" but not in
// "IGNORE". Letter case counts.
bool containsWord(QStringView value, QStringView word);

// Reads a Buttons value: empty hides the buttons, exactly "ALL" shows them
// all, anything else displays the buttons whose words it contains, in any
// order and among any other text.
ButtonsValue buttonsFromText(QStringView value);

// The Buttons value for a choice; with Display, the words of the ticked
// buttons in the fixed order.
QString buttonsToText(ButtonsChoice choice, core::ButtonSet ticked);

} // namespace config
