// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <exception>

namespace platform {

// A failure inside a platform operation (a text that is no number, a file
// that cannot be written). It abandons the rest of the event handler and is
// shown to the user in the application's error box; see guarded().
class Error : public std::exception
{
public:
    explicit Error(QString message) : m_message(std::move(message)) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return "platform::Error"; }

private:
    QString m_message;
};

} // namespace platform
