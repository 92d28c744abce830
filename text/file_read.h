// SPDX-License-Identifier: MIT
#pragma once

#include "error.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace text {

// A file that exists but cannot be read as a profile.
class ReadError : public Error
{
public:
    enum class Reason {
        // Permissions, an I/O error: "Unable to read <file name>".
        Unreadable,
        // A folder, FIFO, socket or device, or a file larger than
        // kMaxProfileSize.
        NotAProfile,
    };

    ReadError(Reason reason, const QString &fileName);

    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

// The bytes of the regular file, or nothing when no file of that name
// exists. Whatever else stands under the name is never read and never
// waited for: opening a FIFO does not block, and a device or a file larger
// than kMaxProfileSize is refused before a byte of it is read. Throws
// ReadError.
std::optional<QByteArray> readRegularFile(const QString &fileName);

} // namespace text
