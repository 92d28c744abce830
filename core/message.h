// SPDX-License-Identifier: MIT
#pragma once

#include "button_set.h"
#include "dialog_type.h"

#include <QString>

// What one message box shows.
struct Message
{
    QString text;
    DialogType type = DialogType::Error;
    ButtonSet buttons = 0;
    // Empty for a message box, whose caption follows its type; the
    // application's error box sets the application title here.
    QString caption;

    friend bool operator==(const Message &, const Message &) = default;
};
