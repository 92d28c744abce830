// SPDX-License-Identifier: MIT
// The lite edition, `message`.
#include "main.h"

#include "app_font.h"
#include "app_identity.h"
#include "dialog_message_display.h"
#include "display_setup.h"
#include "exit_codes.h"
#include "qt_file_dialogs.h"
#include "system_services.h"
#include "taskbar_hider.h"
#include "version.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const platform::DisplayChoice display = platform::prepareDisplay();
    if (!display.problem.isEmpty()) {
        std::fprintf(stderr, "message: %s\n", qPrintable(display.problem));
        return exit_code::kNoDisplay;
    }
    QApplication app(argc, argv);
    platform::restoreEnvironment(display);
    QApplication::setApplicationName(QStringLiteral("Tarvolet Lite"));
    installAppFont();
    setAppIdentity(QString::fromLatin1(version::kLiteAppId));
    // The lite program never has a taskbar button: not while composing, not
    // while waiting unseen, not for its boxes.
    installTaskbarHider(app);

    SystemServices system;
    QtFileDialogs fileDialogs;
    TfrmMain frmMain(system.services(), fileDialogs, QApplication::arguments());
    frmMain.show();
    QApplication::exec();
    return frmMain.exitCode();
}
