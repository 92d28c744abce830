// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <QDir>

namespace config {

namespace {

// Finds the "/c" switch anywhere in an argument and takes all that follows its first occurrence as
// a file name, put in the program folder unless it carries a folder or drive.
constexpr QStringView kConfigSwitch = u"/c";

} // namespace

bool hasConfigSwitch(QStringView argument)
{
    return argument.contains(kConfigSwitch);
}

QString configPathFromArgument(QStringView argument, const QString &programFolder)
{
    // "/ca.cfg" leaves "a.cfg"; without the switch a character would be lost, so ask
    // hasConfigSwitch first.
    const QStringView name = argument.mid(argument.indexOf(kConfigSwitch) + kConfigSwitch.size());
    const bool hasFolder = name.contains(u'/') || name.contains(u'\\') || name.contains(u':');
    if (hasFolder)
        return name.toString();
    return programFolder + QDir::separator() + name.toString();
}

} // namespace config
