// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

#include <optional>

// The options every edition answers on the console, without a window: the
// conventions of zenity, kdialog and the GNU tools.
namespace program {

enum class FirstParameter {
    // Not an option: the edition's own rules apply to it.
    NotAnOption,
    Help,
    Version,
    // Starts with "-" but is none of the options above; the edition may
    // still know it as one of its own.
    OtherOption,
};

// What the first parameter after the program name asks for.
FirstParameter classify(const QString &parameter);

// The command line as the system handed it, program name first, decoded
// as Qt decodes it, but without a Qt application object: the parameters are
// the program's own, and none of them is passed on to Qt.
QStringList fromArgv(int argc, const char *const argv[]);

// "unknown option '--bogus'"
QString unknownOption(const QString &option);

// A command line that is not understood; the same status in every program.
inline constexpr int kCommandLineRefused = 2;

// A program's own words in its console answers.
struct ProgramText
{
    // As "message".
    QLatin1StringView program;
    // As "1.05".
    QLatin1StringView version;
    QString usage;
};

// --help: the usage on standard output; status 0.
int printUsage(const ProgramText &text);

// --version: "message 1.05" on standard output; status 0.
int printVersion(const ProgramText &text);

// A command line that is not understood: `error` as one line on standard
// error, the usage after it where asked; kCommandLineRefused.
int refuseCommandLine(const ProgramText &text, const QString &error, bool withUsage);

// For a program whose only options are --help and --version: answers a
// first parameter that is an option on the console and returns the status;
// none for a parameter that is no option.
std::optional<int> answerOnConsole(const ProgramText &text, const QString &firstParameter);

} // namespace program
