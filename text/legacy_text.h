// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The 8-bit text of files shared with Windows machines.
namespace text {

// Whether every byte is ASCII, which all the encodings of these files
// share.
bool isAscii(QByteArrayView bytes);

// UTF-8 when the bytes are valid UTF-8, else Windows-1252: files saved on
// Windows in its Western code page keep their accented letters.
QString decode(QByteArrayView bytes);

// The text in the user's locale encoding (UTF-8 wherever Qt runs on Unix).
QByteArray encode(QStringView text);

} // namespace text
