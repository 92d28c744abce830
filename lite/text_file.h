// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

class QIODevice;

namespace lite {

// The most characters of a --text-file text: those a .cfg file's Text
// value holds (text::kMaxValueLength).
qsizetype maxTextFileLength();

struct TextFileRead
{
    QString text;
    // The line for standard error; empty when the text was read.
    QString error;
};

// Reads the text of --text-file from an open device: UTF-8, a byte-order
// mark left out, the line breaks kept but one at the very end, which ends
// the last line rather than adding an empty one. Refused when the bytes
// are no UTF-8 text or hold more than maxTextFileLength() characters;
// `name` names the file in the error.
TextFileRead readTextFile(QIODevice &device, const QString &name);

// The same for a file name, "-" for standard input.
TextFileRead readTextFile(const QString &fileName);

} // namespace lite
