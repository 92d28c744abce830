// SPDX-License-Identifier: MIT
// The lite edition, `message`.
#include "main.h"

#include "app_font.h"
#include "app_identity.h"
#include "config_check.h"
#include "config_file.h"
#include "console.h"
#include "dialog_message_display.h"
#include "direct_form.h"
#include "direct_run.h"
#include "display_setup.h"
#include "exit_codes.h"
#include "focus_return.h"
#include "program_options.h"
#include "qt_file_dialogs.h"
#include "standard_streams.h"
#include "system_services.h"
#include "taskbar.h"
#include "taskbar_hider.h"
#include "time_text.h"
#include "version.h"
#include "window_rules.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    platform::openMissingStandardStreams();
    // The command line is the program's own: it is decided before there is
    // a display, and Qt sees only the program name, so that none of Qt's
    // options (-reverse, -stylesheet, -platform...) is taken from it.
    const QStringList arguments = platform::fromArgv(argc, argv);
    lite::StartRequest request = lite::startRequest(arguments, config::timeFormat());
    lite::loadTextFile(request);
    if (const std::optional<int> status = lite::answerOnConsole(request))
        return *status;
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    if (request.action == lite::StartRequest::Action::Check) {
        // No display: the application object only tells the program's folder.
        const QCoreApplication app(qtArgc, qtArgv);
        return lite::checkConfigFile(request.checkFile, QCoreApplication::applicationDirPath(),
                                     QDir::currentPath(), config::timeFormat());
    }

    const platform::DisplayChoice display = platform::prepareDisplay();
    if (!display.problem.isEmpty()) {
        platform::printError(QLatin1String(version::kLiteProgram), display.problem);
        return lite::kNoDisplay;
    }
    platform::DisplayConnection connection(QLatin1String(version::kLiteProgram), lite::kNoDisplay);
    QApplication app(qtArgc, qtArgv);
    connection.release();
    platform::restoreEnvironment(display);
    QApplication::setApplicationName(QStringLiteral("Tarvolet Lite"));
    installAppFont();
    setAppIdentity(QString::fromLatin1(version::kLiteAppId));
    // The lite program never has a taskbar button: not while composing, not
    // while waiting unseen, not for its boxes.
    installTaskbarHider(app);
    installWindowRules(app);

    SystemServices system;
    if (request.action == lite::StartRequest::Action::Direct) {
        // The box alone, as after OK: no window of the composer.
        const Services services = system.services();
        return lite::reportAnswer(
            lite::showMessage(services.clock, services.display, request.direct),
            request.direct.question);
    }
    QtFileDialogs fileDialogs;
    TfrmMain frmMain(system.services(), fileDialogs, arguments);
    returnFocusTo(frmMain);
    // Off the taskbar, and still reached with Alt+Tab from another window.
    keepInWindowSwitcher(&frmMain);
    frmMain.show();
    QApplication::exec();
    return frmMain.exitCode();
}
