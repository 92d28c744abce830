// SPDX-License-Identifier: MIT
#include "error_box.h"

#include "message.h"
#include "message_display.h"

#include <QCoreApplication>

namespace widgets {

core::Message errorBox(const QString &message)
{
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return core::Message{text, core::DialogType::Error, core::buttonBit(core::MessageButton::OK),
                         QCoreApplication::applicationName()};
}

void showErrorBox(core::MessageDisplay &display, const QString &message)
{
    display.show(errorBox(message));
}

} // namespace widgets
