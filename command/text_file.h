// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

class QIODevice;

namespace command {

// The most characters of a --text-file text: 64 KiB, for the output of a
// command (`df -h`, a log's tail), which the box shows scrolling. The
// 1023 characters of a .cfg file's Text value belong to that format.
inline constexpr qsizetype kMaxTextFileLength = 64 * 1024;

struct TextFileRead
{
    QString text;
    // The line for standard error; empty when the text was read.
    QString error;
};

// Reads the text of --text-file from an open device: UTF-8, a byte-order
// mark left out, the line breaks kept but one at the very end, which ends
// the last line rather than adding an empty one. Refused when the bytes
// are no UTF-8 text or hold more than kMaxTextFileLength characters;
// `name` names the file in the error.
TextFileRead readTextFile(QIODevice &device, const QString &name);

// The same for a file name, "-" for standard input.
TextFileRead readTextFile(const QString &fileName);

} // namespace command
