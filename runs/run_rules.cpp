// SPDX-License-Identifier: MIT
#include "run_rules.h"

#include "time_text.h"

#include <QLocale>

#include <QCoreApplication>
#include <QCryptographicHash>

#include <cerrno>
#include <cstring>

#include <fcntl.h>

using namespace Qt::Literals::StringLiterals;

namespace runs {

// Decides whether a message is still to be shown, adds a due line to one that comes late, and
// keeps the Once records. The decisions depend only on their arguments, the current time among
// them, and an empty result means that the run may go on. onceKey() turns a message into a file
// name, which OnceRecords looks up with contains() and creates with claim().
std::optional<StandDown> standDownAtStart(const RunRules &rules, const QDateTime &now,
                                          bool seenBefore)
{
    if (rules.until && now > *rules.until)
        return StandDown::Until;
    if (rules.once && seenBefore)
        return StandDown::Once;
    return std::nullopt;
}

std::optional<StandDown> standDownAtDue(const RunRules &rules, const QDateTime &due,
                                        const QDateTime &now)
{
    // Tested first, so a run that is past both limits reports Until, not Late.
    if (rules.until && now > *rules.until)
        return StandDown::Until;
    // With a limit of 5, a run 300 seconds late still shows and one 301 seconds late stands down.
    // The cast keeps the product from overflowing an int.
    if (rules.maxLateMinutes && due.secsTo(now) > qint64(*rules.maxLateMinutes) * 60)
        return StandDown::Late;
    return std::nullopt;
}

bool isLate(const QDateTime &due, const QDateTime &now)
{
    return due.secsTo(now) > kLateSeconds;
}

QString withDueLine(const QString &text, const QDateTime &due, const text::TimeFormat &format)
{
    const QString line = QCoreApplication::translate("MessageBox", "Due at %1")
                             .arg(text::timeToText(due.toLocalTime().time(), format));
    return text.isEmpty() ? line : text + u"\r\n"_s + line;
}

core::Message shownAt(const core::Message &message, const QDateTime &due, const QDateTime &now)
{
    if (!isLate(due, now))
        return message;
    // The line goes into a copy. onceKey() hashes the text, so a key made from the changed message
    // would not match its record.
    core::Message shown = message;
    shown.text = withDueLine(message.text, due, text::TimeFormat::fromLocale(QLocale()));
    return shown;
}

QByteArray onceKey(const QString &file, const core::Message &message)
{
    // Each part with its length, so that no two messages run together alike.
    QByteArray data;
    // The choice and order of these parts are the record's identity: changing either makes
    // existing records unfindable.
    for (const QString &part : {file, message.text, QString::number(int(message.type)),
                                message.caption, QString::number(message.buttons)}) {
        const QByteArray bytes = part.toUtf8();
        // "ab" and "c" give "2:ab1:c", while "a" and "bc" give "1:a2:bc".
        data += QByteArray::number(bytes.size()) + ':' + bytes;
    }
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

bool OnceRecords::contains(const QByteArray &key) const
{
    return m_folder.isOpen() && m_folder.openFile(QString::fromLatin1(key), O_RDONLY).isOpen();
}

OnceClaim OnceRecords::claim(const QByteArray &key) const
{
    if (!m_folder.isOpen())
        return {OnceClaim::Result::Unrecorded, m_folder.error()};
    // The file stays empty, as its being there is the record. O_EXCL lets just one of two runs
    // that claim at the same moment succeed, which a contains() beforehand could not ensure.
    if (m_folder.openFile(QString::fromLatin1(key), O_WRONLY | O_CREAT | O_EXCL).isOpen())
        return {OnceClaim::Result::First, {}};
    // Reads errno as openFile() left it, so no other call may come in between.
    if (errno == EEXIST)
        return {OnceClaim::Result::Seen, {}};
    return {OnceClaim::Result::Unrecorded,
            QCoreApplication::translate("RunFolders", "the Once record cannot be made in %1: %2")
                .arg(m_folder.path(), QString::fromLocal8Bit(std::strerror(errno)))};
}

} // namespace runs
