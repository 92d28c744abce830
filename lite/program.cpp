// SPDX-License-Identifier: MIT
// The lite edition, `message`.
#include "main.h"

#include "app_font.h"
#include "app_identity.h"
#include "dialog_message_display.h"
#include "display_check.h"
#include "exit_codes.h"
#include "focus_return.h"
#include "qt_file_dialogs.h"
#include "system_services.h"
#include "taskbar_hider.h"
#include "version.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const QString problem = platform::displayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "message: %s\n", qPrintable(problem));
        return exit_code::kNoDisplay;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvolet Lite"));
    installAppFont();
    setAppIdentity(QString::fromLatin1(version::kLiteAppId));
    // The lite program never has a taskbar button: not while composing, not
    // while waiting unseen, not for its boxes.
    installTaskbarHider(app);

    SystemServices system;
    QtFileDialogs fileDialogs;
    TfrmMain frmMain(system.services(), fileDialogs, QApplication::arguments());
    returnFocusTo(frmMain);
    frmMain.show();
    QApplication::exec();
    return frmMain.exitCode();
}
