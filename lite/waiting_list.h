// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The user's messages that wait or show: each such run keeps a small file
// in the user's runtime folder, locked for as long as the process lives,
// so that `message --list` names exactly the runs that have not ended,
// however they ended, and `message --cancel` reaches them.
namespace lite {

struct WaitingMessage
{
    qint64 pid = 0;
    // When the box is due.
    QDateTime due;
    // The message's kind: error, warning, information or confirmation.
    QString kind;
    // The .cfg file's full path, or the first line of the direct form's text.
    QString what;

    friend bool operator==(const WaitingMessage &, const WaitingMessage &) = default;
};

// The registration file's contents and back; nothing for a file that is
// being written or is no registration.
QByteArray registrationText(const WaitingMessage &message);
std::optional<WaitingMessage> registrationFromText(const QByteArray &text);

// One line of --list: pid, due (YYYY-MM-DD HH:MM:SS, local), kind and what,
// separated by tabs.
QString listLine(const WaitingMessage &message);

// The registration of this process, from create() until it is destroyed or
// the process ends.
class WaitingRegistration
{
public:
    WaitingRegistration() = default;
    ~WaitingRegistration();
    WaitingRegistration(const WaitingRegistration &) = delete;
    WaitingRegistration &operator=(const WaitingRegistration &) = delete;

    // False when the folder or the file cannot be made: the run goes on
    // unlisted.
    bool create(const QString &folder, const WaitingMessage &message);

private:
    QString m_path;
    int m_fd = -1;
};

// The live registrations in `folder`, by pid; the files of processes that
// have ended are removed on the way.
QList<WaitingMessage> waitingMessages(const QString &folder);

// Ends the run of `pid` if it is listed in `folder`: SIGTERM, then waits
// until the process has let go of its registration. False when no such run
// waits.
bool cancelWaiting(const QString &folder, qint64 pid);

// $XDG_RUNTIME_DIR/tarvolet/waiting; empty without the variable.
QString waitingFolder();

} // namespace lite
