// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace platform {

// An INI file reached the way Windows' private-profile functions reach it:
// the object holds only the file name, every read opens the file anew and
// every write reaches the file at once. A generic INI class (QSettings
// included) rewrites the whole file in its own form, so this one is ours:
// a write changes one line and leaves every other byte of the file alone.
class PrivateProfile
{
public:
    explicit PrivateProfile(QString fileName);

    const QString &fileName() const { return m_fileName; }

    // The key's value, or defaultValue when the file, the section or the key
    // is missing. See profile::findValue for the reading rules.
    QString readString(QStringView section, QStringView key, const QString &defaultValue) const;

    // The value as an integer: more than two characters beginning with "0x"
    // are hexadecimal, the rest follows parseInteger; defaultValue stands
    // for a missing, empty or malformed value.
    qint32 readInteger(QStringView section, QStringView key, qint32 defaultValue) const;
    // The same, with nothing for a missing, empty or malformed value.
    std::optional<qint32> readInteger(QStringView section, QStringView key) const;

    // Sets the key, creating the section and the file when they are missing.
    // The file is replaced in one step, so a failure leaves it as it was; it
    // fails with "Unable to write to <file name>".
    void writeString(QStringView section, QStringView key, QStringView value);

    void writeInteger(QStringView section, QStringView key, qint32 value);

private:
    QString m_fileName;
};

} // namespace platform
