// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Text for the terminal, the journal or the script that started the
// program, in the user's locale encoding.
namespace text {

// Writes the text to standard output as it is.
void printOut(const QString &text);

// One line on standard error, prefixed with the program's name, as
// "message: File /x/msg.cfg does not exist."; line breaks in the text
// become blanks, so that a log keeps it on one line.
void printError(QLatin1String program, const QString &line);

// Writes the text to standard error as it is.
void printErrorText(const QString &text);

} // namespace text
