// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The options every edition answers on the console, without a window: the
// conventions of zenity, kdialog and the GNU tools.
namespace platform {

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

} // namespace platform
