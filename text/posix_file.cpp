// SPDX-License-Identifier: MIT
#include "posix_file.h"

#include <cerrno>

#include <unistd.h>

namespace text {

// Closes a descriptor with its owner and reads one to its end within a limit. A negative number
// means nothing is owned, so a moved-from object closes nothing.
FileDescriptor::~FileDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FileDescriptor &FileDescriptor::operator=(FileDescriptor &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

std::optional<QByteArray> readToEnd(int fd, qint64 limit)
{
    constexpr qsizetype kChunk = 64 * 1024;
    QByteArray bytes;
    // Room for a file of the largest size at once, without copying as it grows.
    bytes.reserve(qsizetype(limit) + kChunk);
    for (;;) {
        const qsizetype size = bytes.size();
        bytes.resize(size + kChunk);
        const ssize_t count = ::read(fd, bytes.data() + size, kChunk);
        if (count < 0 && errno == EINTR) {
            // Drops the chunk just added; otherwise the retry would append after 64 KiB that were
            // never read.
            bytes.resize(size);
            continue;
        }
        if (count < 0)
            return std::nullopt;
        bytes.resize(size + count);
        // Tested after each read, so the excess held is at most one chunk; exactly limit bytes
        // still pass.
        if (bytes.size() > limit) {
            errno = EFBIG;
            return std::nullopt;
        }
        if (count == 0)
            return bytes;
    }
}

} // namespace text
