// SPDX-License-Identifier: MIT
// The classic edition, `message-classic`. Its command line is ignored but
// for the options answered on the console.
#include "main.h"

#include "app_font.h"
#include "app_identity.h"
#include "classic_options.h"
#include "console.h"
#include "display_setup.h"
#include "focus_return.h"
#include "program_options.h"
#include "standard_streams.h"
#include "system_services.h"
#include "taskbar.h"
#include "version.h"
#include "window_rules.h"

#include <QApplication>

namespace {

// The status of the lite edition too, so that scripts read both alike.
constexpr int kNoDisplay = 6;

} // namespace

int main(int argc, char *argv[])
{
    platform::openMissingStandardStreams();
    // Decided before there is a display; Qt sees only the program name, so
    // that none of Qt's options (-stylesheet, -reverse...) is taken.
    if (const std::optional<int> status =
            classic::answerOnConsole(platform::fromArgv(argc, argv).value(1)))
        return *status;

    const platform::DisplayChoice display = platform::prepareDisplay();
    if (!display.problem.isEmpty()) {
        platform::printError(QLatin1String(version::kClassicProgram), display.problem);
        return kNoDisplay;
    }
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    platform::DisplayConnection connection(QLatin1String(version::kClassicProgram), kNoDisplay);
    QApplication app(qtArgc, qtArgv);
    connection.release();
    platform::restoreEnvironment(display);
    QApplication::setApplicationName(QStringLiteral("Message"));
    installAppFont();
    setAppIdentity(QString::fromLatin1(version::kClassicAppId));
    installWindowRules(app);

    SystemServices system;
    TfrmMain frmMain(system.services());
    returnFocusTo(frmMain);
    // Off the taskbar, and still reached with Alt+Tab from another window.
    keepInWindowSwitcher(&frmMain);
    frmMain.show();
    return QApplication::exec();
}
