// SPDX-License-Identifier: MIT
#include "config_buttons.h"

namespace config {

bool containsWord(QStringView value, QStringView word)
{
    if (word.isEmpty())
        return false;
    // Blot out the longer words that hold this one, so that what is left
    // can only be this word on its own. A blank can be no part of a word.
    QString rest = value.toString();
    for (const ButtonWord &other : kButtonWords) {
        if (other.word.size() <= word.size() || !other.word.contains(word))
            continue;
        for (qsizetype at = rest.indexOf(other.word); at >= 0;
             at = rest.indexOf(other.word, at + other.word.size()))
            rest.replace(at, other.word.size(), QString(other.word.size(), QLatin1Char(' ')));
    }
    return rest.contains(word);
}

ButtonsValue buttonsFromText(QStringView value)
{
    if (value.isEmpty())
        return {ButtonsChoice::Hide, 0};
    if (value == kAllButtons)
        return {ButtonsChoice::ShowAll, core::kShowAllButtons};
    ButtonsValue result{ButtonsChoice::Display, 0};
    for (const ButtonWord &word : kButtonWords) {
        if (containsWord(value, word.word))
            result.buttons |= core::buttonBit(word.button);
    }
    return result;
}

QString buttonsToText(ButtonsChoice choice, core::ButtonSet ticked)
{
    switch (choice) {
    case ButtonsChoice::Hide:
        return {};
    case ButtonsChoice::ShowAll:
        return kAllButtons.toString();
    case ButtonsChoice::Display:
        break;
    }
    QString text;
    for (const ButtonWord &word : kButtonWords) {
        if (ticked & core::buttonBit(word.button))
            text += word.word;
    }
    return text;
}

} // namespace config
