// SPDX-License-Identifier: MIT
#pragma once

#include "posix_file.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// The user's messages that wait or show: each such run keeps a small file
// in the user's runtime folder, locked for as long as the process lives,
// so that `message --list` names exactly the runs that have not ended,
// however they ended, and `message --cancel` reaches them.
namespace runs {

class PrivateFolder;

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
// The same fields for --list --json: "pid", "due" (ISO 8601 with the offset
// from UTC), "kind" and "what", unescaped.
QJsonObject listJson(const WaitingMessage &message);

// The registration of this process, from create() until it is destroyed or
// the process ends.
class WaitingRegistration
{
public:
    WaitingRegistration() = default;
    ~WaitingRegistration();
    WaitingRegistration(const WaitingRegistration &) = delete;
    WaitingRegistration &operator=(const WaitingRegistration &) = delete;

    // False when the file cannot be made: the run goes on unlisted.
    // `folder` must outlive the registration.
    bool create(const PrivateFolder &folder, const WaitingMessage &message);

private:
    const PrivateFolder *m_folder = nullptr;
    QString m_name;
    // Held open, and so locked, for as long as the run lives.
    text::FileDescriptor m_file;
};

// The live registrations in `folder`, by pid; the files of processes that
// have ended are removed on the way from the user's own folder.
QList<WaitingMessage> waitingMessages(const PrivateFolder &folder);

// How one run's cancel went.
enum class Cancelled {
    // The run has ended.
    Ended,
    // No run of that process waits in the folder.
    NotWaiting,
    // A process holds the pid's registration, but it cannot be vouched for
    // as a run of this program of the folder's owner: it is left alone.
    NotVouched,
    // Signalled, but it has not ended within the limit.
    StillRunning,
};

// Ends the runs of `pids` that wait in `folder`, each only when it is
// vouched for (see RunProcess), with SIGTERM, and SIGCONT for a stopped
// one; then waits up to `limit` for them to end.
QList<Cancelled> cancelWaiting(const PrivateFolder &folder, const QList<qint64> &pids,
                               std::chrono::milliseconds limit);

} // namespace runs
