// SPDX-License-Identifier: MIT
#pragma once

#include "profile_text.h"

#include <QString>

#include <optional>

namespace text {

// A profile file as it was read once: every key is answered from memory.
class ProfileSnapshot
{
public:
    explicit ProfileSnapshot(text::Content content) : m_content(std::move(content)) {}

    // The key's value, or nothing when the file, the section or the key is
    // missing.
    std::optional<QString> value(QStringView section, QStringView key) const
    {
        return m_content.value(section, key);
    }

    // The key's value, or defaultValue when the file, the section or the key
    // is missing. See text::Content::value for the reading rules.
    QString readString(QStringView section, QStringView key, const QString &defaultValue) const;

    // The value as an integer: more than two characters beginning with "0x"
    // are hexadecimal, the rest follows parseInteger; defaultValue stands
    // for a missing, empty or malformed value.
    qint32 readInteger(QStringView section, QStringView key, qint32 defaultValue) const;
    // The same, with nothing for a missing, empty or malformed value.
    std::optional<qint32> readInteger(QStringView section, QStringView key) const;

private:
    text::Content m_content;
};

// An INI file reached the way Windows' private-profile functions reach it.
// A generic INI class (QSettings included) rewrites the whole file in its
// own form, so this one is ours: a write changes its keys' lines and leaves
// every other byte of the file alone.
class PrivateProfile
{
public:
    explicit PrivateProfile(QString fileName) : m_fileName(std::move(fileName)) {}

    const QString &fileName() const { return m_fileName; }

    // Reads the file once; a missing file reads as one without any key.
    // Throws ReadError (see readRegularFile).
    ProfileSnapshot read() const;

    // Sets the keys of the section, creating the section and the file when
    // they are missing, in one replacement of the file (see
    // saveRegularFile): a failure leaves every key as it was. Fails with
    // "Unable to write to <file name>".
    void writeValues(QStringView section, const QList<text::Entry> &entries);

private:
    QString m_fileName;
};

} // namespace text
