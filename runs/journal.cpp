// SPDX-License-Identifier: MIT
#include "journal.h"

#include "outcomes.h"
#include "scheduled_run.h"
#include "version.h"

#include <QFileInfo>

#ifdef TARVOLET_HAVE_JOURNAL
#include <systemd/sd-journal.h>
#endif
#ifdef Q_OS_UNIX
#include <sys/uio.h>
#include <syslog.h>
#endif

#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace runs {

namespace {

// The syslog priorities "informational" and "error".
constexpr int kInfoPriority = 6;
// These two match syslog's LOG_INFO and LOG_ERR; PRIORITY is sent to the journal as the plain
// number.
constexpr int kErrorPriority = 3;
// Taken from the outcome table, so the tests for an error below follow whatever word its row
// holds.
const QLatin1StringView kError = outcomeRow(Outcome::Error).journal;

// A local QDateTime prints in ISO form without its offset; converting it to a fixed offset first
// makes the string carry it, as in 2024-05-01T09:00:00+02:00, so the moment can be read in any
// zone.
QByteArray moment(const QDateTime &when)
{
    return when.toOffsetFromUtc(when.offsetFromUtc()).toString(Qt::ISODate).toUtf8();
}

QString summary(const JournalEntry &entry)
{
    // A text with CRLF line ends would leave a stray CR at the end of its first line.
    const QString what =
        entry.file.isEmpty() ? entry.text.section(u'\n', 0, 0).remove(u'\r') : entry.file;
    // Both arguments go in by one call, so a "%2" inside the text is kept as it stands and not
    // filled with the outcome.
    return u"%1: %2"_s.arg(what, entry.outcome);
}

#ifdef Q_OS_UNIX
void sendToSyslog(const JournalEntry &entry, const QByteArrayList &fields)
{
    // The fields after the summary, the MESSAGE itself left out.
    QByteArrayList rest;
    for (const QByteArray &field : fields) {
        // The priority and the identifier reach syslog through its own calls. The "=" in
        // "MESSAGE=" matters: MESSAGE_ID has to pass this filter and stay in the line.
        if (!field.startsWith("MESSAGE=") && !field.startsWith("PRIORITY=") &&
            !field.startsWith("SYSLOG_IDENTIFIER="))
            rest.append(field);
    }
    openlog(version::kLiteProgram, LOG_PID, LOG_USER);
    // The text is an argument and not the format, so a percent sign in it prints as itself. Line
    // feeds become spaces to keep the entry on one line.
    syslog(entry.outcome == kError ? LOG_ERR : LOG_INFO, "%s [%s]",
           summary(entry).toUtf8().constData(), rest.join(' ').replace('\n', ' ').constData());
    closelog();
}
#endif

} // namespace

QByteArrayList journalFields(const JournalEntry &entry)
{
    QByteArrayList fields{
        "MESSAGE=" + summary(entry).toUtf8(),
        "MESSAGE_ID=" + QByteArray(kJournalMessageId),
        "PRIORITY=" + QByteArray::number(entry.outcome == kError ? kErrorPriority : kInfoPriority),
        "SYSLOG_IDENTIFIER=" + QByteArray(version::kLiteProgram),
        "TARVOLET_OUTCOME=" + entry.outcome.toUtf8(),
    };
    if (!entry.file.isEmpty())
        fields.append("TARVOLET_FILE=" + entry.file.toUtf8());
    if (!entry.text.isEmpty())
        fields.append("TARVOLET_TEXT=" + entry.text.toUtf8().replace("\r\n", "\n"));
    if (entry.due.isValid())
        fields.append("TARVOLET_DUE=" + moment(entry.due));
    if (entry.shown.isValid())
        fields.append("TARVOLET_SHOWN=" + moment(entry.shown));
    if (!entry.onceError.isEmpty())
        fields.append("TARVOLET_ONCE_ERROR=" + entry.onceError.toUtf8());
    // Asks the outcome's word, not the status: a run that ended otherwise gets neither field,
    // whatever its entry holds.
    if (entry.outcome == kError) {
        fields.append("TARVOLET_STATUS=" + QByteArray::number(entry.status));
        fields.append("TARVOLET_REASON=" + entry.reason.toUtf8());
    }
    return fields;
}

// Text and moments stay unset, so journalFields leaves their fields out.
JournalEntry errorEntry(const QString &file, int status, const QString &reason)
{
    JournalEntry entry;
    entry.file = file;
    entry.outcome = kError;
    entry.status = status;
    entry.reason = reason;
    return entry;
}

JournalEntry runEntry(const QString &file, const QString &text, const RunReport &report)
{
    JournalEntry entry;
    entry.file = file;
    entry.outcome = outcomeWord(report);
    entry.text = text;
    entry.due = report.due;
    entry.shown = report.shown;
    entry.onceError = report.onceError;
    return entry;
}

void SystemJournal::record(const JournalEntry &entry)
{
    const QByteArrayList fields = journalFields(entry);
#ifdef TARVOLET_HAVE_JOURNAL
    // sd_journal_sendv reports success even when no journald is there to listen, so without this
    // test the entry would be lost and syslog never tried.
    if (QFileInfo::exists(u"/run/systemd/journal/socket"_s)) {
        std::vector<iovec> parts;
        // The parts point into `fields`, which therefore must stay alive and unchanged until the
        // call returns. The cast is there because iovec has no const form; the call only reads.
        for (const QByteArray &field : fields)
            parts.push_back({const_cast<char *>(field.constData()), size_t(field.size())});
        // A negative result is a failure, and the entry then goes on to syslog.
        if (sd_journal_sendv(parts.data(), int(parts.size())) >= 0)
            return;
    }
#endif
#ifdef Q_OS_UNIX
    sendToSyslog(entry, fields);
#else
    Q_UNUSED(fields);
#endif
}

} // namespace runs
