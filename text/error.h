// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

namespace text {

// A failure of a file operation (a file that cannot be read or written).
// The callers turn it into their own result where it is raised.
class Error : public std::exception
{
public:
    explicit Error(QString message) : m_message(std::move(message)) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return "text::Error"; }

private:
    QString m_message;
};

} // namespace text
