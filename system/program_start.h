// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1StringView>
#include <QString>

#include <functional>

class QApplication;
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

// The start every program shares once its command line is answered: a
// display is chosen (without one, a line on standard error and kNoDisplay),
// the application object is made with the program name alone, so that none
// of Qt's options (-reverse, -stylesheet, -platform...) is taken from the
// command line, and it is given the program's name, font, desktop identity
// and window rules. `run` then runs the program and returns its status.
int runWithDisplay(char *argv0, const ProgramIdentity &identity,
                   const std::function<int(QApplication &)> &run);

// Shows the main window, gives it the keyboard back whenever another window
// of the program closes, and runs the event loop until the program ends.
int runMainWindow(QWidget &window);

} // namespace program
