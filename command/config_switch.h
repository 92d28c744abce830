// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The lite program's command line: one argument, "/c" followed by the name
// of the .cfg file to run unattended.
namespace command {

// Whether the argument holds the "/c" switch anywhere.
bool hasConfigSwitch(QStringView argument);

// The text after the first "/c"; a bare file name is looked for in
// `programFolder`, any name with a folder part ("/", "\" or ":") is taken
// as it is.
QString configPathFromArgument(QStringView argument, const QString &programFolder);

// Where the file is looked for, in this order: configPathFromArgument, and
// for a bare name also that name in `currentFolder`, since the folder of an
// installed program (/usr/bin) holds no .cfg file.
QStringList configPathCandidates(QStringView argument, const QString &programFolder,
                                 const QString &currentFolder);

} // namespace command
