// SPDX-License-Identifier: MIT
#include "error_box.h"

#include "message.h"
#include "message_display.h"

#include <QCoreApplication>

namespace platform {

// Shows an error box with just an OK button, captioned with the application's name; "Disk full" is
// shown as "Disk full."
void showErrorBox(MessageDisplay &display, const QString &message)
{
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    display.show(Message{text, DialogType::Error, buttonBit(MessageButton::OK),
                         QCoreApplication::applicationName()});
}

} // namespace platform
