// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The INI form that Windows' private-profile functions read and write, on a
// file's bytes. "[Section]" lines open sections, "key=value" lines hold the
// values, every other line is left alone. Section and key names match
// without regard to case; the first matching section and key count.
namespace profile {

// A value is read back at most this many characters long, as the Windows
// functions do with their 1024-character buffer.
inline constexpr qsizetype kMaxValueLength = 1023;

// The value of the key, or nothing when the section or the key is missing.
// The value is the text after the first "=", without blanks around it and
// without one pair of enclosing double or single quotes, cut to
// kMaxValueLength characters.
std::optional<QString> findValue(QByteArrayView content, QStringView section, QStringView key);

// The content with the key set to the value: its existing line rewritten,
// else a line added at the end of its section, else the section added at the
// end. Every other line keeps its bytes; the lines written end in CR LF.
QByteArray withValue(QByteArrayView content, QStringView section, QStringView key,
                     QStringView value);

} // namespace profile
