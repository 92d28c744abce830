// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QJsonObject;

// Text for the terminal, the journal or the script that started the
// program, in the user's locale encoding.
namespace text {

// Writes the text to standard output as it is.
void printOut(const QString &text);

// One line on standard error, prefixed with the program's name, as
// "message: File /x/msg.cfg does not exist."; line breaks in the text
// become blanks, so that a log keeps it on one line.
void printError(QLatin1String program, const QString &line);

// One JSON object, compact, as one line of standard output: a script reads
// the output of --json line by line.
void printJsonLine(const QJsonObject &object);

// Writes the text to standard error as it is.
void printErrorText(const QString &text);

} // namespace text
