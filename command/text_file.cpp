// SPDX-License-Identifier: MIT
#include "text_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace command {

namespace {

// A character takes at most four bytes in UTF-8; a byte-order mark and a
// last CR LF come on top.
qsizetype maxBytes()
{
    // With the limit of 65536 characters this comes to 262149 bytes: 262144 for the characters, 3
    // for the mark and 2 for the line end.
    return kMaxTextFileLength * 4 + 3 + 2;
}

// Counts code points, not UTF-16 units: a surrogate pair counts once, so a text of one emoji has
// size 2 but count 1. A surrogate without its partner also counts as one.
qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return count;
}

QString tooLong(const QString &name)
{
    return QCoreApplication::translate("CommandLine", "the text of %1 is longer than %2 characters")
        .arg(name)
        .arg(kMaxTextFileLength);
}

} // namespace

TextFileRead readTextFile(QIODevice &device, const QString &name)
{
    // A pipe hands its bytes over in pieces.
    QByteArray bytes;
    while (bytes.size() <= maxBytes()) {
        // Asks for at most one byte beyond the limit, which is enough to tell that the input is
        // too long, so an endless pipe is not read on. The loop condition keeps the requested size
        // at 1 or more.
        const QByteArray piece = device.read(maxBytes() + 1 - bytes.size());
        // Both the end of the input and a failed read arrive here as an empty piece; the overload
        // for file names tells them apart afterwards.
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    // Comes before the decoding, because the cut may fall inside a multi-byte character and would
    // then be reported as bad UTF-8.
    if (bytes.size() > maxBytes())
        return {{}, tooLong(name)};

    // Stateless makes a sequence cut off at the end of the bytes an error, instead of keeping it
    // for a next call that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return {{}, QCoreApplication::translate("CommandLine", "%1 is not UTF-8 text").arg(name)};
    // Only one break goes: "a\n\n" becomes "a\n". The count below comes after this, so a text of
    // exactly the limit may still end in a break.
    if (text.endsWith(u"\r\n"_s))
        text.chop(2);
    else if (text.endsWith(u'\n'))
        text.chop(1);
    if (characterCount(text) > kMaxTextFileLength)
        return {{}, tooLong(name)};
    return {text, {}};
}

TextFileRead readTextFile(const QString &fileName)
{
    QFile file;
    const bool standardInput = fileName == u"-";
    // Opened by descriptor, standard input stays open when the QFile goes. In the other branch the
    // comma operator sets the name before opening.
    const bool open = standardInput ? file.open(STDIN_FILENO, QIODevice::ReadOnly)
                                    : (file.setFileName(fileName), file.open(QIODevice::ReadOnly));
    const QString name =
        standardInput ? QCoreApplication::translate("CommandLine", "standard input") : fileName;
    if (!open)
        return {{},
                QCoreApplication::translate("CommandLine", "cannot read %1: %2")
                    .arg(name, file.errorString())};
    TextFileRead read = readTextFile(file, name);
    // A read that fails midway looks like the end of the file, so without this test the part read
    // so far would pass as the whole text. An error already found in the text is kept.
    if (read.error.isEmpty() && file.error() != QFileDevice::NoError)
        return {{},
                QCoreApplication::translate("CommandLine", "cannot read %1: %2")
                    .arg(name, file.errorString())};
    return read;
}

} // namespace command
