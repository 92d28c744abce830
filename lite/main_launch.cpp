// SPDX-License-Identifier: MIT
#include "main.h"
#include "ui_main.h"

#include "error_box.h"
#include "exit_codes.h"
#include "message_display.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString kConfigSwitch = QStringLiteral("/c");

} // namespace

// Runs the saved message named by `parameter` ("/c" followed by the file)
// without a user: load it, then take the OK path from Timer2.
void TfrmMain::RunCommandLine(const QString &parameter)
{
    if (!HasConfigSwitch(parameter)) {
        Reject(u"Illegal command line format. Format MUST be in the format of "
               "<program name> /c<config file name>"_qs,
               exit_code::kIllegalCommandLine);
        return;
    }
    ConfigFileName = ConfigPathFromParam(parameter);
    if (!QFileInfo(ConfigFileName).isFile()) {
        Reject(u"File "_qs + ConfigFileName + u" does not exist."_qs, exit_code::kMissingFile);
        return;
    }
    SetPickerToNow();
    Unattended = true;
    try {
        LoadConfigFile(/*StartTimer=*/true);
    } catch (const platform::Error &error) {
        // A time the file cannot give: nothing is left to wait for, so the
        // program must not linger unseen.
        platform::showErrorBox(m_services.display, error.message());
        m_exitCode = exit_code::kRejectedTime;
        close();
    }
}

bool TfrmMain::HasConfigSwitch(const QString &parameter)
{
    return parameter.contains(kConfigSwitch);
}

// The text after the first "/c"; a bare file name is looked for beside the
// program, any name with a folder part is taken as it is.
QString TfrmMain::ConfigPathFromParam(const QString &parameter)
{
    const QString name = parameter.mid(parameter.indexOf(kConfigSwitch) + kConfigSwitch.size());
    const bool hasFolder = name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
                           name.contains(QLatin1Char(':'));
    if (hasFolder)
        return name;
    return QCoreApplication::applicationDirPath() + QDir::separator() + name;
}

void TfrmMain::Reject(const QString &message, int exitCode)
{
    m_services.display.show(Message{message, DialogType::Error, buttonBit(MessageButton::OK), {}});
    m_exitCode = exitCode;
    close();
}
