// SPDX-License-Identifier: MIT
#include "private_profile.h"

#include "file_read.h"
#include "file_save.h"
#include "integer_text.h"

namespace text {

// Answers reads from a snapshot in memory and passes writes on to the file. A snapshot keeps its
// own Content, so a later writeValues does not show in it until read() is called again.
QString ProfileSnapshot::readString(QStringView section, QStringView key,
                                    const QString &defaultValue) const
{
    return m_content.value(section, key).value_or(defaultValue);
}

qint32 ProfileSnapshot::readInteger(QStringView section, QStringView key, qint32 defaultValue) const
{
    return readInteger(section, key).value_or(defaultValue);
}

std::optional<qint32> ProfileSnapshot::readInteger(QStringView section, QStringView key) const
{
    QString text = readString(section, key, QString());
    // parseInteger takes only "$" for hexadecimal, so "0x1F" becomes "$1F" and gives 31. A bare
    // "0x" stays unchanged and is refused at its "x".
    if (text.size() > 2 && text[0] == QLatin1Char('0') &&
        (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X')))
        text = QLatin1Char('$') + text.sliced(2);
    return parseInteger(text);
}

ProfileSnapshot PrivateProfile::read() const
{
    return ProfileSnapshot(text::Content(readRegularFile(m_fileName).value_or(QByteArray())));
}

void PrivateProfile::writeValues(QStringView section, const QList<text::Entry> &entries)
{
    // The edit starts from the bytes handed in here, not from an earlier snapshot.
    saveRegularFile(m_fileName, [&](const QByteArray &old) {
        return text::Content(old).withValues(section, entries);
    });
}

} // namespace text
