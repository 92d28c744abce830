// SPDX-License-Identifier: MIT
#include "private_profile.h"

#include "error.h"
#include "integer_text.h"
#include "profile_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>

namespace platform {

namespace {

// The file's bytes; nothing when it is missing or cannot be read.
std::optional<QByteArray> readContent(const QString &fileName)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

PrivateProfile::PrivateProfile(QString fileName) : m_fileName(std::move(fileName)) {}

QString PrivateProfile::readString(QStringView section, QStringView key,
                                   const QString &defaultValue) const
{
    const std::optional<QByteArray> content = readContent(m_fileName);
    if (!content)
        return defaultValue;
    return profile::findValue(*content, section, key).value_or(defaultValue);
}

qint32 PrivateProfile::readInteger(QStringView section, QStringView key, qint32 defaultValue) const
{
    return readInteger(section, key).value_or(defaultValue);
}

std::optional<qint32> PrivateProfile::readInteger(QStringView section, QStringView key) const
{
    QString text = readString(section, key, QString());
    if (text.size() > 2 && text[0] == QLatin1Char('0') &&
        (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X')))
        text = QLatin1Char('$') + text.sliced(2);
    return parseInteger(text);
}

void PrivateProfile::writeString(QStringView section, QStringView key, QStringView value)
{
    const Error failure(QStringLiteral("Unable to write to %1").arg(m_fileName));
    QByteArray content;
    if (QFileInfo::exists(m_fileName)) {
        // An existing file that cannot be read must not be replaced by one
        // that holds nothing but this key.
        const std::optional<QByteArray> existing = readContent(m_fileName);
        if (!existing)
            throw failure;
        content = *existing;
    }
    // QSaveFile writes a temporary file beside the target and renames it over
    // the target only on commit, so a crash never leaves half a file. A full
    // disk cuts the buffered data short when it is flushed, and commit()
    // does not notice, so the flush is checked first: a file not committed
    // is thrown away and the target stays as it was.
    const QByteArray replacement = profile::withValue(content, section, key, value);
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(replacement) != replacement.size() ||
        !file.flush() || !file.commit())
        throw failure;
}

void PrivateProfile::writeInteger(QStringView section, QStringView key, qint32 value)
{
    writeString(section, key, QString::number(value));
}

} // namespace platform
