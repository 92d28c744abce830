// SPDX-License-Identifier: MIT
#include "waiting_list.h"

#include "control_escapes.h"
#include "private_folder.h"
#include "run_process.h"
#include "time_text.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace runs {

namespace {

constexpr QLatin1StringView kSuffix(".run");

QString registrationName(qint64 pid)
{
    return QString::number(pid) + kSuffix;
}

// The registration `name`, if its process still holds it, with the open
// file; a file whose process has ended is removed from the user's own
// folder.
std::optional<WaitingMessage> liveRegistration(const PrivateFolder &folder, const QString &name,
                                               text::FileDescriptor *held = nullptr)
{
    text::FileDescriptor file = folder.openFile(name, O_RDONLY);
    if (!file.isOpen())
        return std::nullopt;
    if (::flock(file.get(), LOCK_SH | LOCK_NB) == 0) {
        // Nobody holds it: its run has ended, however it ended.
        if (folder.owner() == ::geteuid())
            folder.remove(name);
        return std::nullopt;
    }
    const std::optional<QByteArray> text = text::readToEnd(file.get(), 4096);
    std::optional<WaitingMessage> message = text ? registrationFromText(*text) : std::nullopt;
    // A file whose name and pid disagree is no run's registration.
    if (!message || registrationName(message->pid) != name)
        return std::nullopt;
    if (held)
        *held = std::move(file);
    return message;
}

} // namespace

QByteArray registrationText(const WaitingMessage &message)
{
    QString what = message.what;
    what.replace(u'\n', u' ').replace(u'\r', u' ');
    return QByteArray::number(message.pid) + '\n' +
           message.due.toUTC().toString(Qt::ISODate).toUtf8() + '\n' + message.kind.toUtf8() +
           '\n' + what.toUtf8() + '\n';
}

std::optional<WaitingMessage> registrationFromText(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    // Four lines and the empty rest after the last line break.
    if (lines.size() != 5 || !lines.last().isEmpty())
        return std::nullopt;
    bool ok = false;
    WaitingMessage message;
    message.pid = lines[0].toLongLong(&ok);
    message.due = QDateTime::fromString(QString::fromUtf8(lines[1]), Qt::ISODate);
    if (!ok || message.pid <= 0 || !message.due.isValid())
        return std::nullopt;
    message.due = message.due.toLocalTime();
    message.kind = QString::fromUtf8(lines[2]);
    message.what = QString::fromUtf8(lines[3]);
    return message;
}

QString listLine(const WaitingMessage &message)
{
    return u"%1\t%2\t%3\t%4"_s.arg(message.pid)
        .arg(message.due.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s),
             text::escapeControls(message.kind), text::escapeControls(message.what));
}

QJsonObject listJson(const WaitingMessage &message)
{
    return {{u"pid"_s, message.pid},
            {u"due"_s, text::isoDateTime(message.due)},
            {u"kind"_s, message.kind},
            {u"what"_s, message.what}};
}

WaitingRegistration::~WaitingRegistration()
{
    // Gone before the lock is let go, so that no reader takes the file for
    // one of an ended run's.
    if (m_file.isOpen())
        m_folder->remove(m_name);
}

bool WaitingRegistration::create(const PrivateFolder &folder, const WaitingMessage &message)
{
    if (!folder.isOpen())
        return false;
    // Written and locked under another name first: a reader never sees the
    // file unlocked, which would make it the file of an ended run. A draft
    // left by an ended process of the same pid is taken away first.
    const QString name = registrationName(message.pid);
    const QString draft = name + u".new"_s;
    folder.remove(draft);
    text::FileDescriptor file = folder.openFile(draft, O_RDWR | O_CREAT | O_EXCL);
    if (!file.isOpen())
        return false;
    const QByteArray text = registrationText(message);
    if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0 ||
        ::write(file.get(), text.constData(), size_t(text.size())) != text.size() ||
        !folder.rename(draft, name)) {
        folder.remove(draft);
        return false;
    }
    m_folder = &folder;
    m_name = name;
    m_file = std::move(file);
    return true;
}

QList<WaitingMessage> waitingMessages(const PrivateFolder &folder)
{
    QList<WaitingMessage> messages;
    for (const QString &name : folder.fileNames(kSuffix)) {
        if (const std::optional<WaitingMessage> message = liveRegistration(folder, name))
            messages.append(*message);
    }
    std::sort(messages.begin(), messages.end(),
              [](const WaitingMessage &a, const WaitingMessage &b) { return a.pid < b.pid; });
    return messages;
}

QList<Cancelled> cancelWaiting(const PrivateFolder &folder, const QList<qint64> &pids,
                               std::chrono::milliseconds limit)
{
    // Each pid's run, signalled or not, and how its cancel went.
    struct Target
    {
        std::optional<RunProcess> process;
        Cancelled result = Cancelled::NotWaiting;
    };
    // Reserved, since `signalled` points into it.
    std::vector<Target> targets;
    targets.reserve(size_t(pids.size()));
    QList<const RunProcess *> signalled;
    for (const qint64 pid : pids) {
        Target &target = targets.emplace_back();
        text::FileDescriptor file;
        if (liveRegistration(folder, registrationName(pid), &file))
            target.process = RunProcess::vouch(pid, folder.owner(), file.get());
        if (!file.isOpen())
            continue;
        target.result = Cancelled::NotVouched;
        if (target.process && target.process->terminate()) {
            target.result = Cancelled::StillRunning;
            signalled.append(&*target.process);
        }
    }
    // The ends come in the order of `signalled`, which is that of the
    // targets still running.
    const QList<bool> ended = waitForEnds(signalled, QDeadlineTimer(limit));
    auto end = ended.begin();
    QList<Cancelled> results;
    for (const Target &target : targets) {
        const bool hasEnded = target.result == Cancelled::StillRunning && *end++;
        results.append(hasEnded ? Cancelled::Ended : target.result);
    }
    return results;
}

} // namespace runs
