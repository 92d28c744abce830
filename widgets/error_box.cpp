// SPDX-License-Identifier: MIT
#include "error_box.h"

#include "message.h"
#include "message_display.h"

#include <QCoreApplication>

namespace widgets {

// Builds error messages as plain values: showErrorBox() passes its text through errorBox(), which
// extends plainErrorBox(), and hands the result to the display.
core::Message plainErrorBox(const QString &message)
{
    return core::Message{
        message, core::DialogType::Error, core::buttonBit(core::MessageButton::OK), {}};
}

core::Message errorBox(const QString &message)
{
    // Only the last character is tested: "Disk full" becomes "Disk full.", while "Disk full."
    // stays as it is.
    core::Message box =
        plainErrorBox(message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.'));
    // Set because MessageDialog replaces an empty caption with the one for the dialog type.
    box.caption = QCoreApplication::applicationName();
    return box;
}

void showErrorBox(core::MessageDisplay &display, const QString &message)
{
    display.show(errorBox(message));
}

} // namespace widgets
