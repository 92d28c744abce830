// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayList>
#include <QDateTime>
#include <QString>

// Who answered what, and when: one structured entry per run that ended, in
// the systemd journal, so that a site collects them with the journal's own
// tools. The field names and the outcome words are for programs and stay
// as they are in every language.
namespace runs {

struct RunReport;

// Every entry carries this MESSAGE_ID: journalctl MESSAGE_ID=... finds them.
inline constexpr char kJournalMessageId[] = "d3ff193f77dd4e438736c3ab221c334a";

struct JournalEntry
{
    // The .cfg file's full path; empty for the direct form.
    QString file;
    // A button's word (OK, YES...), "closed", "timeout", "cancelled", or a
    // stand-down's word ("once", "until", "late", "second-instance").
    QString outcome;
    // The message's text as the box shows it.
    QString text;
    // The box's moment, and when it showed (invalid when it did not).
    QDateTime due;
    QDateTime shown;
    // Why a run under Once could not record that it showed; empty when it
    // did, or had no Once.
    QString onceError;
    // A run that ended in an error (outcome "error"): its exit status and
    // the line it wrote on standard error.
    int status = 0;
    QString reason;

    friend bool operator==(const JournalEntry &, const JournalEntry &) = default;
};

// The entry's fields as "NAME=value": MESSAGE, MESSAGE_ID, PRIORITY,
// SYSLOG_IDENTIFIER, TARVOLET_FILE, TARVOLET_OUTCOME, TARVOLET_TEXT,
// TARVOLET_DUE, TARVOLET_SHOWN (moments in ISO 8601 with the offset),
// TARVOLET_ONCE_ERROR, and for an error TARVOLET_STATUS and TARVOLET_REASON;
// the empty ones left out. An error's PRIORITY is "err", any other's
// "info". The text's lines end in LF, as the journal's do.
QByteArrayList journalFields(const JournalEntry &entry);

// The entry of a run that ended in an error before or instead of its box:
// the file (empty for the direct form), the exit status and the line on
// standard error.
JournalEntry errorEntry(const QString &file, int status, const QString &reason);

// The entry of a run that ended as `report` says: the file (empty for the
// direct form), the text its box shows, the outcome's word, the moments and
// Once's error.
JournalEntry runEntry(const QString &file, const QString &text, const RunReport &report);

class Journal
{
public:
    virtual ~Journal() = default;
    virtual void record(const JournalEntry &entry) = 0;
};

// The systemd journal where there is one, else syslog with the fields in
// its line; nothing on systems that have neither.
class SystemJournal : public Journal
{
public:
    void record(const JournalEntry &entry) override;
};

} // namespace runs
