// SPDX-License-Identifier: MIT
#include "program_start.h"

#include "app_font.h"
#include "app_identity.h"
#include "console.h"
#include "display_setup.h"
#include "focus_return.h"
#include "taskbar.h"
#include "window_rules.h"

#include <QApplication>
#include <QWidget>

namespace program {

int runWithDisplay(char *argv0, const ProgramIdentity &identity,
                   const std::function<int(QApplication &)> &run)
{
    // Comes before QApplication, whose constructor connects to the display; the environment is
    // restored only once that has happened.
    const desktop::DisplayChoice display = desktop::prepareDisplay();
    if (!display.problem.isEmpty()) {
        text::printError(identity.program, display.problem);
        return kNoDisplay;
    }
    // Both must outlive `app`: QApplication keeps referring to the count and the array it was
    // given, not to copies.
    int qtArgc = 1;
    char *qtArgv[] = {argv0, nullptr};
    desktop::DisplayConnection connection(identity.program, kNoDisplay);
    QApplication app(qtArgc, qtArgv);
    connection.release();
    desktop::restoreEnvironment(display);
    QApplication::setApplicationName(identity.applicationName);
    installAppFont();
    setAppIdentity(identity.appId);
    installWindowRules(app);
    // `app` is destroyed on return, so the widgets that `run` makes must be gone by then.
    return run(app);
}

int runMainWindow(QWidget &window)
{
    returnFocusTo(window);
    // Off the taskbar, and still reached with Alt+Tab from another window.
    keepInWindowSwitcher(&window);
    window.show();
    return QApplication::exec();
}

} // namespace program
