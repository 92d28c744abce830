// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <functional>
#include <memory>

class QApplication;
class QCoreApplication;
class QWidget;

namespace program {

// What the start of one program needs to know of it.
struct ProgramIdentity
{
    // The name on the console, as "message".
    QLatin1StringView program;
    // The application's name, which the boxes' captions show.
    QString applicationName;
    // The reverse-DNS id of its desktop entry.
    QString appId;
};

// No window can be shown; the same status in every program, so that
// scripts read them alike.
inline constexpr int kNoDisplay = 6;

// The application object of a program before it has a display, made with
// the program name alone, so that none of Qt's options (-reverse,
// -stylesheet, -platform...) is taken from the command line: it holds the
// translations, so that the answers on the console (--help, a command line
// refused, a display missing) are in the user's language, and tells the
// program's folder.
class ConsoleApplication
{
public:
    explicit ConsoleApplication(char *argv0);
    ~ConsoleApplication();
    ConsoleApplication(const ConsoleApplication &) = delete;
    ConsoleApplication &operator=(const ConsoleApplication &) = delete;

private:
    friend int runWithDisplay(ConsoleApplication &console, const ProgramIdentity &identity,
                              const std::function<int(QApplication &)> &run,
                              const std::function<void(const QString &problem)> &noDisplay);
    int m_argc = 1;
    char *m_argv[2];
    std::unique_ptr<QCoreApplication> m_app;
};

// The start every program shares once its command line is answered: a
// display is chosen (without one, a line on standard error, `noDisplay` told
// the same, and kNoDisplay),
// the console's application object makes way for one with a display, again
// with the program name alone, and that is given the translations, the
// program's name, font, desktop identity and window rules. `run` then runs
// the program and returns its status.
int runWithDisplay(ConsoleApplication &console, const ProgramIdentity &identity,
                   const std::function<int(QApplication &)> &run,
                   const std::function<void(const QString &problem)> &noDisplay = {});

// Shows the main window, gives it the keyboard back whenever another window
// of the program closes, and runs the event loop until the program ends.
int runMainWindow(QWidget &window);

} // namespace program
