// SPDX-License-Identifier: MIT
#pragma once

#include "message.h"
#include "outcomes.h"
#include "private_folder.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace text {
struct TimeFormat;
}

// The rules a message for login scripts runs under: shown once for the
// user, not after a moment, not when too late; and what a run that shows
// nothing says about it.
namespace runs {

struct RunRules
{
    bool once = false;
    std::optional<QDateTime> until;
    std::optional<int> maxLateMinutes;

    friend bool operator==(const RunRules &, const RunRules &) = default;
};

// At the start, before any wait: Until already past, or Once already seen.
std::optional<StandDown> standDownAtStart(const RunRules &rules, const QDateTime &now,
                                          bool seenBefore);

// At the moment the box would show: Until passed meanwhile, or the box is
// later than MaxLate allows.
std::optional<StandDown> standDownAtDue(const RunRules &rules, const QDateTime &due,
                                        const QDateTime &now);

// A box that shows more than a minute after its moment says when it was due.
inline constexpr qint64 kLateSeconds = 60;
bool isLate(const QDateTime &due, const QDateTime &now);

// The text with "Due at <time>" in a line of its own under it, the time of
// day of `due` in the local clock's `format`.
QString withDueLine(const QString &text, const QDateTime &due, const text::TimeFormat &format);

// The one "Due at" rule: the box as it shows at `now`, with the line of
// withDueLine in the local clock's format when it is late for `due`.
core::Message shownAt(const core::Message &message, const QDateTime &due, const QDateTime &now);

// What makes two runs the same message for Once: the file (empty for the
// direct form) and the box's text, type, caption and buttons. A hash, so
// that the record holds no text of the message.
QByteArray onceKey(const QString &file, const core::Message &message);

// What a claim of a Once record found.
struct OnceClaim
{
    enum class Result {
        // The record is made: this run shows the message.
        First,
        // The record was there: the user has seen the message.
        Seen,
        // No record can be made; the box shows nonetheless, and `error`
        // says why.
        Unrecorded,
    };
    Result result;
    QString error;
};

// The messages the user has seen, one empty file per key in the state
// folder's tarvolet/once.
class OnceRecords
{
public:
    explicit OnceRecords(PrivateFolder folder) : m_folder(std::move(folder)) {}

    bool isOpen() const { return m_folder.isOpen(); }
    bool contains(const QByteArray &key) const;
    // Makes the key's record unless it is there: of two runs that claim one
    // key at once, exactly one is First.
    OnceClaim claim(const QByteArray &key) const;

private:
    PrivateFolder m_folder;
};

} // namespace runs
