// SPDX-License-Identifier: MIT
#include "console.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace text {

namespace {

void write(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    // Through the fortified printf family, which the hardening checks of
    // the Debian package look for in the program.
    std::fprintf(stream, "%.*s", int(bytes.size()), bytes.constData());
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
    oneLine.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\r', u' ')
        .replace(u'\n', u' ');
    write(stderr, program + QStringLiteral(": ") + oneLine + u'\n');
}

void printJsonLine(const QJsonObject &object)
{
    printOut(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n');
}

void printErrorText(const QString &text)
{
    write(stderr, text);
}

} // namespace text
