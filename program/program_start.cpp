// SPDX-License-Identifier: MIT
#include "program_start.h"

#include "app_font.h"
#include "app_identity.h"
#include "console.h"
#include "display_setup.h"
#include "focus_return.h"
#include "taskbar.h"
#include "translations.h"
#include "window_rules.h"

#include <QApplication>
#include <QWidget>

namespace program {

ConsoleApplication::ConsoleApplication(char *argv0)
    : m_argv{argv0, nullptr}, m_app(std::make_unique<QCoreApplication>(m_argc, m_argv))
{
    installTranslations(*m_app);
}

ConsoleApplication::~ConsoleApplication() = default;

int runWithDisplay(ConsoleApplication &console, const ProgramIdentity &identity,
                   const std::function<int(QApplication &)> &run,
                   const std::function<void(const QString &problem)> &noDisplay)
{
    const desktop::DisplayChoice display = desktop::prepareDisplay();
    if (!display.problem.isEmpty()) {
        text::printError(identity.program, display.problem);
        if (noDisplay)
            noDisplay(display.problem);
        return kNoDisplay;
    }
    // Made while the console's translations still stand: the line it
    // writes should the connection fail after all.
    desktop::DisplayConnection connection(identity.program, kNoDisplay);
    // One application object at a time.
    console.m_app.reset();
    QApplication app(console.m_argc, console.m_argv);
    connection.release();
    installTranslations(app);
    desktop::restoreEnvironment(display);
    QApplication::setApplicationName(identity.applicationName);
    widgets::installAppFont();
    widgets::setAppIdentity(identity.appId);
    desktop::installWindowRules(app);
    return run(app);
}

int runMainWindow(QWidget &window)
{
    desktop::returnFocusTo(window);
    // Off the taskbar, and still reached with Alt+Tab from another window.
    desktop::keepInWindowSwitcher(&window);
    window.show();
    return QApplication::exec();
}

} // namespace program
