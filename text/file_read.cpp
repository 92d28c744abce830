// SPDX-License-Identifier: MIT
#include "file_read.h"

#include "posix_file.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace text {

namespace {

QString readErrorText(ReadError::Reason reason, const QString &fileName)
{
    if (reason == ReadError::Reason::Unreadable)
        return QCoreApplication::translate("ConfigFile", "Unable to read %1").arg(fileName);
    return QCoreApplication::translate(
               "ConfigFile", "%1 is not a message config file (not a regular file, or larger than "
                             "1 MiB)")
        .arg(fileName);
}

bool isProfileSized(const struct stat &status)
{
    return S_ISREG(status.st_mode) && status.st_size <= kMaxProfileSize;
}

bool isMissing(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

} // namespace

ReadError::ReadError(Reason reason, const QString &fileName)
    : Error(readErrorText(reason, fileName)), m_reason(reason)
{
}

std::optional<QByteArray> readRegularFile(const QString &fileName)
{
    const QByteArray path = QFile::encodeName(fileName);
    const ReadError unreadable(ReadError::Reason::Unreadable, fileName);
    const ReadError notAProfile(ReadError::Reason::NotAProfile, fileName);

    // Looked at before it is opened, as opening some devices does something.
    struct stat status = {};
    if (::stat(path.constData(), &status) != 0) {
        if (isMissing(errno))
            return std::nullopt;
        throw unreadable;
    }
    if (!isProfileSized(status))
        throw notAProfile;

    // What was looked at may have been swapped for something else meanwhile:
    // the descriptor is looked at again, and it never waits for a writer.
    const FileDescriptor file(
        ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen()) {
        if (isMissing(errno))
            return std::nullopt;
        throw unreadable;
    }
    if (::fstat(file.get(), &status) != 0)
        throw unreadable;
    if (!isProfileSized(status))
        throw notAProfile;

    std::optional<QByteArray> bytes = readToEnd(file.get(), kMaxProfileSize);
    if (!bytes)
        throw errno == EFBIG ? notAProfile : unreadable;
    return bytes;
}

} // namespace text
