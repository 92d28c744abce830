// SPDX-License-Identifier: MIT
// The classic edition, `message-classic`. Its command line is ignored.
#include "main.h"

#include "app_font.h"
#include "app_identity.h"
#include "display_setup.h"
#include "system_services.h"
#include "version.h"

#include <QApplication>

#include <cstdio>

namespace {

// The status of the lite edition too, so that scripts read both alike.
constexpr int kNoDisplay = 6;

} // namespace

int main(int argc, char *argv[])
{
    const platform::DisplayChoice display = platform::prepareDisplay();
    if (!display.problem.isEmpty()) {
        std::fprintf(stderr, "message-classic: %s\n", qPrintable(display.problem));
        return kNoDisplay;
    }
    QApplication app(argc, argv);
    platform::restoreEnvironment(display);
    QApplication::setApplicationName(QStringLiteral("Message"));
    installAppFont();
    setAppIdentity(QString::fromLatin1(version::kClassicAppId));

    SystemServices system;
    TfrmMain frmMain(system.services());
    frmMain.show();
    return QApplication::exec();
}
