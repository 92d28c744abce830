// SPDX-License-Identifier: MIT
// The classic edition, `message-classic`. Its command line is ignored.
#include "main.h"

#include "app_font.h"
#include "app_identity.h"
#include "display_check.h"
#include "focus_return.h"
#include "system_services.h"
#include "version.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (const QString problem = platform::displayProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "message-classic: %s\n", qPrintable(problem));
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Message"));
    installAppFont();
    setAppIdentity(QString::fromLatin1(version::kClassicAppId));

    SystemServices system;
    TfrmMain frmMain(system.services());
    returnFocusTo(frmMain);
    frmMain.show();
    return QApplication::exec();
}
