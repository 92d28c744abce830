// SPDX-License-Identifier: MIT
#pragma once

#include "button_set.h"
#include "dialog_type.h"

#include <QString>

#include <chrono>

namespace core {

// What one message box shows.
struct Message
{
    QString text;
    DialogType type = DialogType::Error;
    ButtonSet buttons = 0;
    // Empty for a message box, whose caption follows its type; the
    // application's error box sets the application title here.
    QString caption;
    // The box closes by itself this long after it appears; zero: it waits
    // for the user.
    std::chrono::seconds timeout{0};

    friend bool operator==(const Message &, const Message &) = default;
};

} // namespace core
