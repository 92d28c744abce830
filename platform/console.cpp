// SPDX-License-Identifier: MIT
#include "console.h"

#include <cstdio>

namespace console {

namespace {

// Writes text to the standard streams in the local 8-bit encoding, flushing each time; printError
// alone adds a program prefix and a line end.
void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void printOut(const QString &text)
{
    write(stdout, text);
}

void printError(QLatin1String program, const QString &line)
{
    QString oneLine = line;
    // CR LF goes first, so that it becomes one blank, not two.
    oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\r', u' ')
        .replace(u'\n', u' ');
    write(stderr, program + QStringLiteral(": ") + oneLine + u'\n');
}

void printErrorText(const QString &text)
{
    write(stderr, text);
}

} // namespace console
