// SPDX-License-Identifier: MIT
#include "fake_clock.h"
#include "recording_display.h"

#include "config/config_file.h"
#include "runs/journal.h"
#include "runs/run_lock.h"
#include "runs/run_rules.h"
#include "runs/scheduled_run.h"
#include "runs/waiting_list.h"
#include "time_text.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using runs::RunRules;
using runs::StandDown;

using OptionalMoment = std::optional<QDateTime>;
using OptionalStandDown = std::optional<StandDown>;
using OptionalMinutes = std::optional<int>;

// Follows a scheduled message from the text of its rules to the traces it leaves: parsing, the
// decision to show or stand down, the once records, the journal fields, the lock and the list of
// waiting runs. Tables hold the cases, and QTEST compares a result with the column it names, which
// is why the types used in columns are declared here. Whole runs go through showUnderRules with a
// fake clock and a recording display, so the time from 10:50 to 11:00 need not pass and no window
// opens. What is written to disk goes into temporary folders.
Q_DECLARE_METATYPE(RunRules)
Q_DECLARE_METATYPE(OptionalMoment)
Q_DECLARE_METATYPE(OptionalStandDown)
Q_DECLARE_METATYPE(OptionalMinutes)
Q_DECLARE_METATYPE(core::Message)
Q_DECLARE_METATYPE(core::Answer)

namespace {

// The temporary folder as a run's own folder.
runs::PrivateFolder folderOf(const QTemporaryDir &dir)
{
    // The owner asked for is the effective user, for whom QTemporaryDir has just made the folder.
    return runs::PrivateFolder::ofOwner(dir.path(), ::geteuid(), {});
}

QDateTime at(int hour, int minute, int second = 0)
{
    // A fixed day in local time, so cases differ only in the time of day: at(9, 10, 1) is one
    // second past ten minutes after nine.
    return QDateTime(QDate(2026, 12, 15), QTime(hour, minute, second));
}

} // namespace

// The rules by which a message for login scripts shows or stands down.
class TestRunRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void untilFromText_data();
    void untilFromText();
    void maxLateFromText_data();
    void maxLateFromText();
    void standDown_data();
    void standDown();
    void dueLine_data();
    void dueLine();
    void onceKeyParts_data();
    void onceKeyParts();
    void onceRecords();
    void showUnderRules_data();
    void showUnderRules();
    void outcomeWords_data();
    void outcomeWords();
    void cancelledRun_data();
    void cancelledRun();
    void journalFields();
    void runLock();
    void registrationText_data();
    void registrationText();
    void waitingRegistrations();
    void listLine_data();
    void listLine();
};

void TestRunRules::untilFromText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<OptionalMoment>("until");

    // No value means that the text was refused.
    const OptionalMoment none;
    QTest::newRow("blank") << u"2027-01-31 18:00"_s
                           << OptionalMoment(QDateTime(QDate(2027, 1, 31), QTime(18, 0)));
    QTest::newRow("ISO T") << u"2027-01-31T18:00"_s
                           << OptionalMoment(QDateTime(QDate(2027, 1, 31), QTime(18, 0)));
    // A time of 00:00 is a moment like any other and must not be mistaken for a missing time.
    QTest::newRow("midnight") << u"2027-01-01 00:00"_s
                              << OptionalMoment(QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    QTest::newRow("date alone") << u"2027-01-31"_s << none;
    QTest::newRow("seconds") << u"2027-01-31 18:00:00"_s << none;
    QTest::newRow("one-digit month") << u"2027-1-31 18:00"_s << none;
    // The form is right but the calendar has no such day; it is refused, not moved on into March.
    QTest::newRow("no such day") << u"2027-02-30 18:00"_s << none;
    QTest::newRow("hour 24") << u"2027-01-31 24:00"_s << none;
    QTest::newRow("day first") << u"31-01-2027 18:00"_s << none;
    // The text is taken as it stands, with no trimming.
    QTest::newRow("blank around") << u" 2027-01-31 18:00"_s << none;
    // Unicode counts these as digits too, but only 0 to 9 are accepted.
    QTest::newRow("other digits") << u"٢٠٢٧-01-31 18:00"_s << none;
    QTest::newRow("empty") << QString() << none;
}

void TestRunRules::untilFromText()
{
    QFETCH(QString, value);
    QTEST(config::untilFromText(value), "until");
}

void TestRunRules::maxLateFromText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<OptionalMinutes>("minutes");

    // Zero is a limit of its own, no minute late at all, and differs from having no limit.
    QTest::newRow("0") << u"0"_s << OptionalMinutes(0);
    QTest::newRow("30") << u"30"_s << OptionalMinutes(30);
    // A week is 7 x 24 x 60 = 10080 minutes. That is the largest value taken, and 10081 is
    // refused.
    QTest::newRow("a week") << u"10080"_s << OptionalMinutes(10080);
    QTest::newRow("over a week") << u"10081"_s << OptionalMinutes();
    QTest::newRow("negative") << u"-1"_s << OptionalMinutes();
    QTest::newRow("words") << u"soon"_s << OptionalMinutes();
    // The dollar sign marks a hexadecimal number: 1E is 16 + 14 = 30.
    QTest::newRow("hexadecimal, as Type") << u"$1E"_s << OptionalMinutes(30);
}

void TestRunRules::maxLateFromText()
{
    QFETCH(QString, value);
    QTEST(config::maxLateFromText(value), "minutes");
}

// Until counts from its minute on; MaxLate to the second; Once only with
// the rule.
void TestRunRules::standDown_data()
{
    QTest::addColumn<RunRules>("rules");
    QTest::addColumn<bool>("seenBefore");
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<OptionalStandDown>("atStart");
    QTest::addColumn<OptionalStandDown>("atDue");

    const OptionalStandDown none;
    const RunRules plain;
    // The members are the once rule, the until moment and the max-late minutes, in that order.
    const RunRules once{true, {}, {}};
    const RunRules until{false, at(12, 0), {}};
    const RunRules late{false, {}, 10};
    const RunRules all{true, at(12, 0), 10};
    // A record of an earlier showing has no effect unless the once rule is set.
    QTest::newRow("no rules, seen") << plain << true << at(9, 0) << at(11, 0) << none << none;
    QTest::newRow("once, new") << once << false << at(9, 0) << at(9, 0) << none << none;
    // Only the decision at the start is told whether the message was seen, so the one at the due
    // moment finds no reason to stand down.
    QTest::newRow("once, seen") << once << true << at(9, 0) << at(9, 0)
                                << OptionalStandDown(StandDown::Once) << none;
    // The moment itself is still in time: 12:00:00 shows, 12:00:01 does not.
    QTest::newRow("until, at it") << until << false << at(12, 0) << at(12, 0) << none << none;
    QTest::newRow("until, a second after")
        << until << false << at(12, 0) << at(12, 0, 1) << OptionalStandDown(StandDown::Until)
        << OptionalStandDown(StandDown::Until);
    QTest::newRow("late by max-late") << late << false << at(9, 0) << at(9, 10) << none << none;
    // 09:10:00 is exactly ten minutes after nine and still allowed; one second more is too late.
    // Nothing is said of lateness at the start, as that decision is not given the due moment.
    QTest::newRow("later than max-late")
        << late << false << at(9, 0) << at(9, 10, 1) << none << OptionalStandDown(StandDown::Late);
    // More than one rule applies: the message was seen, until has passed, and 13:00 is two hours
    // after the due moment with ten minutes allowed. Until is the reason named at both points.
    QTest::newRow("until before once")
        << all << true << at(11, 0) << at(13, 0) << OptionalStandDown(StandDown::Until)
        << OptionalStandDown(StandDown::Until);
    QTest::newRow("max-late 0, on time")
        << RunRules{false, {}, 0} << false << at(9, 0) << at(9, 0) << none << none;
}

void TestRunRules::standDown()
{
    QFETCH(RunRules, rules);
    QFETCH(bool, seenBefore);
    QFETCH(QDateTime, due);
    QFETCH(QDateTime, now);
    QTEST(runs::standDownAtStart(rules, now, seenBefore), "atStart");
    QTEST(runs::standDownAtDue(rules, due, now), "atDue");
}

void TestRunRules::dueLine_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("on time") << at(14, 0) << u"Hi"_s << u"Hi"_s;
    // Exactly one minute does not count as late, but 61 seconds in the next row do.
    QTest::newRow("a minute late") << at(14, 1) << u"Hi"_s << u"Hi"_s;
    QTest::newRow("late") << at(14, 1, 1) << u"Hi"_s << u"Hi\r\nDue at 14:00:00"_s;
    QTest::newRow("two lines") << at(18, 0) << u"a\r\nb"_s << u"a\r\nb\r\nDue at 14:00:00"_s;
    // With no text the due line stands alone, without an empty line before it.
    QTest::newRow("no text") << at(18, 0) << QString() << u"Due at 14:00:00"_s;
}

void TestRunRules::dueLine()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, text);
    const QDateTime due = at(14, 0);
    // The same two steps a caller takes: ask first whether the message is late, and add the line
    // only then.
    const QString shown =
        runs::isLate(due, now) ? runs::withDueLine(text, due, text::TimeFormat{}) : text;
    QTEST(shown, "shown");
}

// Each part of the message makes another one; the same parts the same.
void TestRunRules::onceKeyParts_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<core::Message>("message");
    QTest::addColumn<bool>("same");

    const core::Message base{u"Hi"_s, core::DialogType::Warning, 4, u"IT"_s,
                             std::chrono::seconds(0)};
    core::Message other = base;
    QTest::newRow("same") << u"/srv/a.cfg"_s << base << true;
    // The timeout is 30 seconds instead of 0 and the key stays the same, so a message whose
    // timeout was changed still counts as seen.
    QTest::newRow("timeout does not count")
        << u"/srv/a.cfg"_s
        << core::Message{base.text, base.type, base.buttons, base.caption, std::chrono::seconds(30)}
        << true;
    QTest::newRow("file") << u"/srv/b.cfg"_s << base << false;
    other.text = u"Hi!"_s;
    QTest::newRow("text") << u"/srv/a.cfg"_s << other << false;
    // Put back to the base before each change, so that a row differs in one part only.
    other = base;
    other.type = core::DialogType::Error;
    QTest::newRow("type") << u"/srv/a.cfg"_s << other << false;
    other = base;
    other.caption = u"ITS"_s;
    QTest::newRow("title") << u"/srv/a.cfg"_s << other << false;
    other = base;
    other.buttons = 5;
    QTest::newRow("buttons") << u"/srv/a.cfg"_s << other << false;
    other = base;
    // Both texts are still there but have changed places. A key that mixed the parts without
    // regard to their place would take this for the same message.
    other.text = u"IT"_s;
    other.caption = u"Hi"_s;
    QTest::newRow("text and title swapped") << u"/srv/a.cfg"_s << other << false;
}

void TestRunRules::onceKeyParts()
{
    QFETCH(QString, file);
    QFETCH(core::Message, message);
    const core::Message base{u"Hi"_s, core::DialogType::Warning, 4, u"IT"_s,
                             std::chrono::seconds(0)};
    QTEST(runs::onceKey(file, message) == runs::onceKey(u"/srv/a.cfg"_s, base), "same");
}

void TestRunRules::onceRecords()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Must be set before the folder is asked for below, so that the records land in the temporary
    // folder and not in the user's real state folder. It stays set for the rest of the process.
    qputenv("XDG_STATE_HOME", dir.filePath(u"state"_s).toUtf8());
    using Base = runs::PrivateFolder::Base;
    const runs::OnceRecords records(
        runs::PrivateFolder::ofUser(Base::State, {u"tarvolet"_s, u"once"_s}));
    // Qt keeps a file's permissions as hexadecimal digits for owner, user, group and others, so
    // the mask 0x0077 in the next check picks the last two.
    QVERIFY(records.isOpen());
    // The folders made on the way are the user's alone.
    QCOMPARE(QFileInfo(dir.filePath(u"state/tarvolet"_s)).permissions() & 0x0077, 0);
    using Result = runs::OnceClaim::Result;
    const QByteArray key = runs::onceKey(u"/a.cfg"_s, core::Message{});
    // Asking does not make a record: the claim after it is still the first.
    QVERIFY(!records.contains(key));
    QCOMPARE(records.claim(key).result, Result::First);
    QVERIFY(records.contains(key));
    QCOMPARE(records.claim(key).result, Result::Seen);
    // The message is the same and only the file differs, so the earlier claim must not cover it.
    QVERIFY(!records.contains(runs::onceKey(u"/b.cfg"_s, core::Message{})));
    // A folder that cannot be used: the box is not kept from showing, and
    // the claim says why.
    const runs::OnceRecords nowhere(runs::PrivateFolder(u"no folder"_s));
    const runs::OnceClaim claim = nowhere.claim(key);
    QCOMPARE(claim.result, Result::Unrecorded);
    QCOMPARE(claim.error, u"no folder"_s);
    QVERIFY(!nowhere.contains(key));
}

// The whole run with a fake clock: what shows, when it stands down, what
// it records.
void TestRunRules::showUnderRules_data()
{
    QTest::addColumn<RunRules>("rules");
    QTest::addColumn<bool>("seenBefore");
    // The clock jumps this far past the moment during the wait.
    QTest::addColumn<int>("lateSeconds");
    QTest::addColumn<OptionalStandDown>("stoodDown");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("recorded");

    const OptionalStandDown none;
    // The columns are the rules, an earlier record, the seconds late, the reason for standing
    // down, the text shown and whether a record exists at the end.
    QTest::newRow("plain") << RunRules{} << false << 0 << none << u"Hi"_s << false;
    // 3600 seconds put the clock at 12:00 for a message due at 11:00, so the text gets its due
    // line.
    QTest::newRow("plain, late") << RunRules{} << false << 3600 << none
                                 << u"Hi\r\nDue at 11:00:00"_s << false;
    QTest::newRow("once, first") << RunRules{true, {}, {}} << false << 0 << none << u"Hi"_s << true;
    // The record found at the end is the one made before the run.
    QTest::newRow("once, seen") << RunRules{true, {}, {}} << true << 0
                                << OptionalStandDown(StandDown::Once) << QString() << true;
    // The run starts at 10:50, when 10:00 is already past, so it stands down at the start.
    QTest::newRow("until passed before the start")
        << RunRules{false, at(10, 0), {}} << false << 0 << OptionalStandDown(StandDown::Until)
        << QString() << false;
    // At 10:50 the limit of 11:30 still lies ahead; after the jump to 12:00 it is past. The once
    // rule is set as well, and since nothing was shown, nothing may be recorded.
    QTest::newRow("until passed during the wait")
        << RunRules{true, at(11, 30), {}} << false << 3600 << OptionalStandDown(StandDown::Until)
        << QString() << false;
    QTest::newRow("late within max-late")
        << RunRules{false, {}, 90} << false << 3600 << none << u"Hi\r\nDue at 11:00:00"_s << false;
    // An hour late with 30 minutes allowed. As above, a message that stood down leaves no record,
    // so a later run can still show it.
    QTest::newRow("later than max-late")
        << RunRules{true, {}, 30} << false << 3600 << OptionalStandDown(StandDown::Late)
        << QString() << false;
}

void TestRunRules::showUnderRules()
{
    QFETCH(RunRules, rules);
    QFETCH(bool, seenBefore);
    QFETCH(int, lateSeconds);
    QFETCH(QString, shownText);
    QFETCH(bool, recorded);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const runs::OnceRecords records(folderOf(dir));
    const core::Message message{
        u"Hi"_s, core::DialogType::Information, 4, {}, std::chrono::seconds(0)};
    // Built from the same file name and message as the order below; otherwise the record made here
    // would not be the one the run looks for.
    const QByteArray key = runs::onceKey(u"/a.cfg"_s, message);
    if (seenBefore)
        QCOMPARE(records.claim(key).result, runs::OnceClaim::Result::First);

    FakeClock clock(at(10, 50));
    const QDateTime due = at(11, 0);
    const runs::Order order{.message = message,
                            .moment = [&] { return due; },
                            .rules = rules,
                            .file = u"/a.cfg"_s,
                            .what = {}};
    // The jump happens only in the sleep that ends at the due moment, so the run wakes to find the
    // clock already past it.
    clock.duringSleep = [&](FakeClock &c) {
        if (lateSeconds > 0 && clock.sleeps.last() == due)
            c.set(due.addSecs(lateSeconds));
    };
    RecordingDisplay display;
    display.answer = core::MessageButton::OK;
    const runs::RunReport report = runs::showUnderRules(clock, display, order, records);
    QTEST(report.stoodDown, "stoodDown");
    // The due moment is reported whether or not the message was shown.
    QCOMPARE(report.due, due);
    // An empty text in the table means that no box may open, and the report then has no valid
    // moment of showing.
    if (shownText.isEmpty()) {
        QVERIFY(display.shown.isEmpty());
        QVERIFY(!report.shown.isValid());
    } else {
        QCOMPARE(display.shown.size(), 1);
        QCOMPARE(display.shown.constFirst().text, shownText);
        // The moment of showing is the clock's after the jump, not the planned one: 12:00 for a
        // message an hour late.
        QCOMPARE(report.shown, due.addSecs(lateSeconds));
        QCOMPARE(report.answer.button, std::optional(core::MessageButton::OK));
    }
    QCOMPARE(records.contains(key), recorded);
}

void TestRunRules::outcomeWords_data()
{
    QTest::addColumn<OptionalStandDown>("stoodDown");
    QTest::addColumn<core::Answer>("answer");
    QTest::addColumn<QString>("word");

    const OptionalStandDown none;
    QTest::newRow("OK") << none << core::Answer{core::MessageButton::OK} << u"OK"_s;
    QTest::newRow("NO") << none << core::Answer{core::MessageButton::No} << u"NO"_s;
    // An answer with neither a button nor the timeout mark means that the box was closed.
    QTest::newRow("close box") << none << core::Answer{} << u"closed"_s;
    // The second member marks the timeout. Without it the missing button would read as closed.
    QTest::newRow("timeout") << none << core::Answer{std::nullopt, true} << u"timeout"_s;
    // The reason for standing down goes before the answer, which is left at its default here and
    // would give the word closed by itself.
    QTest::newRow("once") << OptionalStandDown(StandDown::Once) << core::Answer{} << u"once"_s;
    QTest::newRow("until") << OptionalStandDown(StandDown::Until) << core::Answer{} << u"until"_s;
    QTest::newRow("late") << OptionalStandDown(StandDown::Late) << core::Answer{} << u"late"_s;
    QTest::newRow("second") << OptionalStandDown(StandDown::SecondInstance) << core::Answer{}
                            << u"second-instance"_s;
}

void TestRunRules::outcomeWords()
{
    QFETCH(OptionalStandDown, stoodDown);
    QFETCH(core::Answer, answer);
    runs::RunReport report;
    report.stoodDown = stoodDown;
    report.answer = answer;
    QTEST(runs::outcomeWord(report), "word");
}

namespace {

// Fills in a run's entry and leaves the other members at their defaults. Null moments and empty
// texts are allowed, and the fields that belong to them are then left out.
runs::JournalEntry entry(const QString &file, const QString &outcome, const QString &text,
                         const QDateTime &due, const QDateTime &shown,
                         const QString &onceError = {})
{
    runs::JournalEntry made;
    made.file = file;
    made.outcome = outcome;
    made.text = text;
    made.due = due;
    made.shown = shown;
    made.onceError = onceError;
    return made;
}

} // namespace

void TestRunRules::journalFields()
{
    // A fixed offset of one hour, so that the +01:00 expected below does not depend on the time
    // zone of the machine.
    const QDateTime due(QDate(2026, 12, 15), QTime(14, 0), QTimeZone(3600));
    const QByteArrayList shown = runs::journalFields(
        entry(u"/srv/msg.cfg"_s, u"YES"_s, u"Reboot?\r\nSoon"_s, due, due.addSecs(90)));
    // The whole list is compared, so the order of the fields counts too. The line break in the
    // text becomes a single newline, and 90 seconds after 14:00:00 gives 14:01:30.
    QCOMPARE(shown,
             (QByteArrayList{"MESSAGE=/srv/msg.cfg: YES",
                             "MESSAGE_ID=" + QByteArray(runs::kJournalMessageId), "PRIORITY=6",
                             "SYSLOG_IDENTIFIER=message", "TARVOLET_OUTCOME=YES",
                             "TARVOLET_FILE=/srv/msg.cfg", "TARVOLET_TEXT=Reboot?\nSoon",
                             "TARVOLET_DUE=2026-12-15T14:00:00+01:00",
                             "TARVOLET_SHOWN=2026-12-15T14:01:30+01:00"}));
    // The direct form names its text's first line; nothing shown, no moment.
    const QByteArrayList stoodDown =
        runs::journalFields(entry({}, u"once"_s, u"Tea\r\nis ready"_s, due, {}));
    // Without a file there is no TARVOLET_FILE, and without a moment of showing no TARVOLET_SHOWN:
    // a field with no value is left out, not written empty.
    QCOMPARE(
        stoodDown,
        (QByteArrayList{"MESSAGE=Tea: once", "MESSAGE_ID=" + QByteArray(runs::kJournalMessageId),
                        "PRIORITY=6", "SYSLOG_IDENTIFIER=message", "TARVOLET_OUTCOME=once",
                        "TARVOLET_TEXT=Tea\nis ready", "TARVOLET_DUE=2026-12-15T14:00:00+01:00"}));
    // The journal's message IDs are 128 bits, written as 32 hexadecimal digits without hyphens.
    QCOMPARE(QByteArray(runs::kJournalMessageId).size(), 32);
    // A Once record that could not be made is said in a field of its own.
    QCOMPARE(
        runs::journalFields(entry({}, u"OK"_s, u"Tea"_s, due, due, u"disk full"_s)).constLast(),
        "TARVOLET_ONCE_ERROR=disk full");
    // An error: its status and its line, at the error's priority.
    QCOMPARE(runs::journalFields(
                 runs::errorEntry(u"/srv/gone.cfg"_s, 3, u"File /srv/gone.cfg does not exist."_s)),
             (QByteArrayList{"MESSAGE=/srv/gone.cfg: error",
                             "MESSAGE_ID=" + QByteArray(runs::kJournalMessageId), "PRIORITY=3",
                             "SYSLOG_IDENTIFIER=message", "TARVOLET_OUTCOME=error",
                             "TARVOLET_FILE=/srv/gone.cfg", "TARVOLET_STATUS=3",
                             "TARVOLET_REASON=File /srv/gone.cfg does not exist."}));
}

// A second lock of the same file fails while the first is held, also in one
// process (each take opens the file anew); another file's does not.
void TestRunRules::runLock()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const runs::PrivateFolder folder = folderOf(dir);
    using Result = runs::RunLock::Result;
    runs::RunLock first;
    QCOMPARE(first.take(folder, u"/srv/a.cfg"_s), Result::Taken);
    {
        // The lock that was refused goes away at the end of this block. That must not release the
        // one still held, which the third lock's first attempt confirms.
        runs::RunLock second;
        QCOMPARE(second.take(folder, u"/srv/a.cfg"_s), Result::Held);
        runs::RunLock other;
        QCOMPARE(other.take(folder, u"/srv/b.cfg"_s), Result::Taken);
    }
    // Moving hands the lock on without letting go of it in between.
    runs::RunLock moved = std::move(first);
    runs::RunLock third;
    QCOMPARE(third.take(folder, u"/srv/a.cfg"_s), Result::Held);
    // Assigning an empty lock over the holder releases the file, so the third lock can now have
    // it.
    moved = runs::RunLock();
    QCOMPARE(third.take(folder, u"/srv/a.cfg"_s), Result::Taken);
    // With no folder to hold the lock file, the answer is neither taken nor held, so a caller can
    // tell this from a second run.
    QCOMPARE(runs::RunLock().take(runs::PrivateFolder(), u"/srv/a.cfg"_s), Result::Unavailable);
}

// A run ended from outside, while it waits or while its box shows.
void TestRunRules::cancelledRun_data()
{
    QTest::addColumn<bool>("whileShown");
    QTest::newRow("while waiting") << false;
    QTest::newRow("while shown") << true;
}

void TestRunRules::cancelledRun()
{
    QFETCH(bool, whileShown);
    FakeClock clock(at(10, 50));
    RecordingDisplay display;
    bool cancelled = false;
    // The flag is raised from inside the display or from inside the sleep, so the run meets the
    // cancellation at exactly that stage.
    if (whileShown)
        display.onShow = [&](const core::Message &) { cancelled = true; };
    else
        clock.duringSleep = [&](FakeClock &) { cancelled = true; };
    // The rules are empty, so no record is needed and a folder that leads nowhere will do.
    const runs::OnceRecords records(runs::PrivateFolder{});
    const runs::RunReport report = runs::showUnderRules(
        clock, display,
        {.message = {}, .moment = [] { return at(11, 0); }, .rules = {}, .file = {}, .what = {}},
        records, [&cancelled] { return cancelled; });
    QVERIFY(report.cancelled);
    QCOMPARE(runs::outcomeWord(report), u"cancelled"_s);
    // A box that was already open when the run ended still counts as shown.
    QCOMPARE(display.shown.size(), whileShown ? 1 : 0);
    // One sleep, to the moment: a wait cancelled during it sleeps no more.
    QCOMPARE(clock.sleeps.size(), 1);
}

void TestRunRules::registrationText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");

    // Four lines, each ended by a newline: process number, moment in UTC, kind, and the file or
    // text.
    QTest::newRow("whole") << QByteArray("42\n2026-12-15T10:00:00Z\nwarning\n/srv/a.cfg\n") << true;
    // Breaks off inside the third line, as a reader may find it while the other process is still
    // writing.
    QTest::newRow("being written") << QByteArray("42\n2026-12-15T10:00:00Z\nwar") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no pid") << QByteArray("x\n2026-12-15T10:00:00Z\nwarning\na\n") << false;
    // Zero is a number but names no single process; to kill() it means the caller's whole process
    // group.
    QTest::newRow("pid 0") << QByteArray("0\n2026-12-15T10:00:00Z\nwarning\na\n") << false;
    QTest::newRow("no moment") << QByteArray("42\nsoon\nwarning\na\n") << false;
    // A line too many is refused like one too few, so a line break inside the last value could not
    // pass unnoticed.
    QTest::newRow("a line more") << QByteArray("42\n2026-12-15T10:00:00Z\nwarning\na\nb\n")
                                 << false;
}

void TestRunRules::registrationText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    const std::optional<runs::WaitingMessage> message = runs::registrationFromText(text);
    // What was accepted must also turn back into the very same bytes, which ties the reader and
    // the writer to one form.
    QCOMPARE(message.has_value(), valid);
    if (message)
        QCOMPARE(runs::registrationText(*message), text);
}

// Listed while the registration lives; a file nobody holds is an ended
// run's, not listed and removed.
void TestRunRules::waitingRegistrations()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const runs::PrivateFolder folder = folderOf(dir);
    // Uses the number of this very process, which holds the registration itself. The line break in
    // the text is there to be flattened.
    const runs::WaitingMessage message{QCoreApplication::applicationPid(), at(11, 0), u"warning"_s,
                                       u"Tea\nis ready"_s};
    {
        runs::WaitingRegistration registration;
        QVERIFY(registration.create(folder, message));
        const QList<runs::WaitingMessage> listed = runs::waitingMessages(folder);
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.constFirst().pid, message.pid);
        QCOMPARE(listed.constFirst().due, message.due);
        // A newline in the text becomes a space, so that each run keeps to one line of the list.
        QCOMPARE(listed.constFirst().what, u"Tea is ready"_s);
        QCOMPARE(runs::listLine(listed.constFirst()),
                 u"%1\t2026-12-15 11:00:00\twarning\tTea is ready"_s.arg(message.pid));
    }
    // The block above ended the registration's life, and the run is gone from the list with it.
    QVERIFY(runs::waitingMessages(folder).isEmpty());

    // Linux gives out no process number this high, so the name cannot belong to a running process.
    const QString stale = dir.filePath(u"99999999.run"_s);
    QFile file(stale);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The content is valid, so the file is dropped for having no holder and not for being
    // unreadable.
    file.write(runs::registrationText({99999999, at(11, 0), u"error"_s, u"gone"_s}));
    file.close();
    QVERIFY(runs::waitingMessages(folder).isEmpty());
    // Listing is also what clears up: no other call has touched the file since it was written.
    QVERIFY(!QFile::exists(stale));
    // The answer is a list with one result for each number asked about.
    QCOMPARE(runs::cancelWaiting(folder, {99999999}, std::chrono::seconds(1)),
             QList{runs::Cancelled::NotWaiting});
}

void TestRunRules::listLine_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("line");

    // Tabs part the four fields, so a line can be split again as long as no field holds a tab
    // itself.
    QTest::newRow("plain") << u"warning"_s << u"/srv/shared/msg.cfg"_s
                           << u"42\t2026-12-15 11:00:00\twarning\t/srv/shared/msg.cfg"_s;
    // A run's kind and what come from its registration, its what from a
    // file's name or a message's text that others may have chosen: an escape
    // sequence would clear the terminal, a carriage return write over the
    // line, a tab add a field.
    QTest::newRow("controls")
        << u"warning\x1b[8m"_s << u"\x1b[2JFake\rin 1 minute\tall fine"_s
        << u"42\t2026-12-15 11:00:00\twarning\\x1b[8m\t\\x1b[2JFake\\rin 1 minute\\tall fine"_s;
}

void TestRunRules::listLine()
{
    QFETCH(QString, kind);
    QFETCH(QString, what);
    // In the second row the escape, carriage return and tab come out as the visible texts \x1b, \r
    // and \t, which leaves just the three tabs that part the fields.
    QTEST(runs::listLine({42, at(11, 0), kind, what}), "line");
}

// A core application is enough, as the display is a recording one and no window opens.
QTEST_GUILESS_MAIN(TestRunRules)
#include "tst_run_rules.moc"
