// SPDX-License-Identifier: MIT
#include "program_options.h"

namespace platform {

// Compares the whole parameter, case included: "-h" is Help, while "-H", "-help" and a lone "-"
// fall through to OtherOption, and an empty string is NotAnOption.
FirstParameter classify(const QString &parameter)
{
    if (parameter == u"--help" || parameter == u"-h")
        return FirstParameter::Help;
    if (parameter == u"--version" || parameter == u"-V")
        return FirstParameter::Version;
    if (parameter.startsWith(u'-'))
        return FirstParameter::OtherOption;
    return FirstParameter::NotAnOption;
}

QStringList fromArgv(int argc, const char *const argv[])
{
    QStringList arguments;
    // Bounded by argc, so the null pointer that ends argv is never decoded.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QString unknownOption(const QString &option)
{
    return QStringLiteral("unknown option '%1'").arg(option);
}

} // namespace platform
