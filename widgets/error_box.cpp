// SPDX-License-Identifier: MIT
#include "error_box.h"

#include "message.h"
#include "message_display.h"

#include <QCoreApplication>

namespace widgets {

Message errorBox(const QString &message)
{
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return Message{text, DialogType::Error, buttonBit(MessageButton::OK),
                   QCoreApplication::applicationName()};
}

void showErrorBox(MessageDisplay &display, const QString &message)
{
    display.show(errorBox(message));
}

} // namespace widgets
