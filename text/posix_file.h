// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <optional>
#include <utility>

namespace text {

// The largest file that is read or rewritten as a profile. A profile holds
// a few short lines; a larger file is of another kind, and is refused
// before it is read into memory.
inline constexpr qint64 kMaxProfileSize = 1024 * 1024;

// An open file descriptor, closed with its owner.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    FileDescriptor(FileDescriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

// What the descriptor reads from its position to the end of the file; nothing
// when a read fails (errno tells why) or when there are more than `limit`
// bytes (errno is then EFBIG). The size the file claims is not trusted:
// files under /proc claim none.
std::optional<QByteArray> readToEnd(int fd, qint64 limit);

} // namespace text
