// SPDX-License-Identifier: MIT
#include "config_switch.h"

#include <QDir>

namespace command {

namespace {

// Cuts the argument after its first "/c" and turns the rest into the paths to try. The match is
// case-sensitive, and both path functions use the same cut and folder test, so they agree on what
// a bare name is.
constexpr QStringView kConfigSwitch = u"/c";

QStringView nameAfterSwitch(QStringView argument)
{
    // The argument must hold the switch: without it indexOf gives -1, and the cut would start at
    // -1 + 2 = 1.
    return argument.mid(argument.indexOf(kConfigSwitch) + kConfigSwitch.size());
}

bool hasFolderPart(QStringView name)
{
    return name.contains(u'/') || name.contains(u'\\') || name.contains(u':');
}

} // namespace

bool hasConfigSwitch(QStringView argument)
{
    return argument.contains(kConfigSwitch);
}

QString configPathFromArgument(QStringView argument, const QString &programFolder)
{
    const QStringView name = nameAfterSwitch(argument);
    if (hasFolderPart(name))
        return name.toString();
    return programFolder + QDir::separator() + name.toString();
}

QStringList configPathCandidates(QStringView argument, const QString &programFolder,
                                 const QString &currentFolder)
{
    QStringList paths{configPathFromArgument(argument, programFolder)};
    const QStringView name = nameAfterSwitch(argument);
    // An empty name adds no second path, so the list then holds just the program folder and a
    // separator.
    if (!name.isEmpty() && !hasFolderPart(name))
        paths.append(currentFolder + QDir::separator() + name.toString());
    return paths;
}

} // namespace command
