// SPDX-License-Identifier: MIT
#include "delayed_display.h"

#include "fake_clock.h"
#include "message.h"
#include "recording_display.h"
#include "time_zone.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

namespace {

// In December both Berlin and London, the zones the delay test switches between, keep winter time,
// so they lie exactly one hour apart.
const QDate kDay(2026, 12, 15);

// Gives local time, read in whatever zone is in force, because no zone is passed. dayOffset moves
// the calendar day: at(0, 5, 0, 0, 1) is 00:05 on 16 December.
QDateTime at(int hour, int minute, int second = 0, int ms = 0, int dayOffset = 0)
{
    return QDateTime(kDay.addDays(dayOffset), QTime(hour, minute, second, ms));
}

} // namespace

// Each test builds its own FakeClock, whose sleep moves the clock to the moment asked for, so a
// wait can be checked to the millisecond. Its list of sleeps shows how often the wait woke, and
// duringSleep plays the part of someone changing the clock, the target or the zone while the wait
// is asleep.
class TestDelayedDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void minutesTarget_data();
    void minutesTarget();
    void endsAtTargetNotBefore();
    void pastTargetEndsAtOnce();
    void clockSetForwardEndsAtOnce();
    void clockSetBackWaitsForTheNewDistance();
    void clockSetAcrossMidnight();
    void targetReadAnewOnEachCheck();
    void boxPreparedBeforeTheWait();
    void boxToldWhenItWasDue_data();
    void boxToldWhenItWasDue();
    void minutesKeepTheirLengthWhenTheZoneChanges();
    void clockTimeOn_data();
    void clockTimeOn();
};

void TestDelayedDisplay::minutesTarget_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QDateTime>("target");
    // The delay counts from the exact start, so the 30.250 seconds carry over into the target
    // instead of being rounded away.
    QTest::newRow("20 at 10:50:30.250") << at(10, 50, 30, 250) << 20 << at(11, 10, 30, 250);
    QTest::newRow("60 at 10:20") << at(10, 20) << 60 << at(11, 20);
    QTest::newRow("9 at 10:50") << at(10, 50) << 9 << at(10, 59);
    QTest::newRow("10 at 10:50") << at(10, 50) << 10 << at(11, 0);
    // Ten minutes from 23:55 end on the next day, hence the day offset of 1 in the expected value.
    QTest::newRow("10 at 23:55") << at(23, 55) << 10 << at(0, 5, 0, 0, 1);
    QTest::newRow("60 at 23:30") << at(23, 30) << 60 << at(0, 30, 0, 0, 1);
}

void TestDelayedDisplay::minutesTarget()
{
    QFETCH(QDateTime, start);
    QFETCH(int, minutes);
    QTEST(core::minutesTarget(start, minutes), "target");
}

void TestDelayedDisplay::endsAtTargetNotBefore()
{
    FakeClock clock(at(10, 0));
    // The 100 ms matter: a wait that dropped them would end at 10:00:01.000, before the target,
    // and fail the comparison.
    const QDateTime target = at(10, 0, 1, 100);
    core::waitUntil(clock, [&] { return target; });
    QCOMPARE(clock.now(), target);
    // One sleep, straight to the moment: no wake-ups on the way.
    QCOMPARE(clock.sleeps, QList<QDateTime>{target});
}

void TestDelayedDisplay::pastTargetEndsAtOnce()
{
    FakeClock clock(at(10, 0));
    core::waitUntil(clock, [] { return at(9, 0); });
    // A target equal to the present counts as reached. One clock serves both calls because neither
    // may sleep.
    core::waitUntil(clock, [] { return at(10, 0); });
    QVERIFY(clock.sleeps.isEmpty());
}

void TestDelayedDisplay::clockSetForwardEndsAtOnce()
{
    FakeClock clock(at(10, 0));
    // The clock jumps to 11:00, past the 10:30 target, so the wait has to look at the clock again
    // on waking and end without a second sleep.
    clock.duringSleep = [](FakeClock &c) { c.set(at(11, 0)); };
    core::waitUntil(clock, [] { return at(10, 30); });
    QCOMPARE(clock.sleeps.size(), 1);
    QCOMPARE(clock.now(), at(11, 0));
}

void TestDelayedDisplay::clockSetBackWaitsForTheNewDistance()
{
    FakeClock clock(at(10, 0));
    clock.duringSleep = [](FakeClock &c) {
        // A sleep is already in the list when the hook runs, so the size is 1 during the first.
        // Without this condition every sleep would be set back to 09:59:55 and the wait would
        // never end.
        if (c.sleeps.size() == 1)
            c.set(at(9, 59, 55));
    };
    core::waitUntil(clock, [] { return at(10, 0, 10); });
    // Woken by the set, it slept again to the same moment, now fifteen
    // seconds away, and ended there.
    QCOMPARE(clock.sleeps, (QList<QDateTime>{at(10, 0, 10), at(10, 0, 10)}));
    QCOMPARE(clock.now(), at(10, 0, 10));
}

void TestDelayedDisplay::clockSetAcrossMidnight()
{
    // A minutes delay that ends after midnight, with the clock set back
    // across midnight meanwhile: the target is a moment, not a time of day.
    FakeClock clock(at(23, 55));
    const QDateTime target = core::minutesTarget(clock.now(), 10);
    clock.duringSleep = [](FakeClock &c) {
        if (c.sleeps.size() == 1)
            c.set(at(23, 50));
    };
    core::waitUntil(clock, [&] { return target; });
    // Compared as times of day, 23:55 would already be past 00:05 and the wait would end at once.
    // With the date included it lasts until 00:05 on the 16th.
    QCOMPARE(clock.now(), at(0, 5, 0, 0, 1));
    QCOMPARE(clock.sleeps.size(), 2);
}

void TestDelayedDisplay::targetReadAnewOnEachCheck()
{
    FakeClock clock(at(10, 0));
    QDateTime picker = at(10, 0, 10);
    clock.duringSleep = [&](FakeClock &c) {
        if (c.sleeps.size() == 1) {
            // The target moves from 10:00:10 to 10:00:02 while the wait sleeps, and the clock
            // wakes it at 10:00:01. A target read only once would end the wait eight seconds late.
            picker = at(10, 0, 2);
            c.set(at(10, 0, 1));
        }
    };
    core::waitUntil(clock, [&] { return picker; });
    QCOMPARE(clock.now(), at(10, 0, 2));
}

void TestDelayedDisplay::boxPreparedBeforeTheWait()
{
    FakeClock clock(at(10, 0));
    RecordingDisplay display;
    QDateTime preparedAt;
    QDateTime shownAt;
    display.onPrepare = [&](const core::Message &) { preparedAt = clock.now(); };
    display.onShow = [&](const core::Message &) { shownAt = clock.now(); };
    const core::Message message{u"Hello"_s, core::DialogType::Warning, 0, {}};

    core::showWhenDue(clock, display, message, [] { return at(10, 1); });
    QCOMPARE(display.prepared, QList<core::Message>{message});
    QCOMPARE(display.shown, QList<core::Message>{message});
    QCOMPARE(shownAt, at(10, 1));
    QCOMPARE(preparedAt, at(10, 0));

    // A null target means no wait: the box comes at the clock's present time, still 10:01 from the
    // call before.
    core::showWhenDue(clock, display, message, nullptr);
    QCOMPARE(display.shown.size(), 2);
    QCOMPARE(shownAt, at(10, 1));
}

// The box learns the moment it was due and the moment it comes: apart when
// the machine slept through the wait, and a target already past when the
// wait began is due at the start, not late.
void TestDelayedDisplay::boxToldWhenItWasDue_data()
{
    QTest::addColumn<QDateTime>("target");
    QTest::addColumn<QDateTime>("wokeAt");
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QDateTime>("shown");
    QTest::newRow("on time") << at(10, 5) << QDateTime() << at(10, 5) << at(10, 5);
    QTest::newRow("slept past it") << at(10, 5) << at(12, 30) << at(10, 5) << at(12, 30);
    // The wait begins at 10:00, so that is the due moment reported, not the 9:00 asked for.
    QTest::newRow("past at the start") << at(9, 0) << QDateTime() << at(10, 0) << at(10, 0);
}

void TestDelayedDisplay::boxToldWhenItWasDue()
{
    QFETCH(QDateTime, target);
    QFETCH(QDateTime, wokeAt);
    FakeClock clock(at(10, 0));
    // An invalid wokeAt marks the rows in which nothing disturbs the sleep.
    if (wokeAt.isValid())
        clock.duringSleep = [&wokeAt](FakeClock &c) { c.set(wokeAt); };
    RecordingDisplay display;
    QDateTime toldDue;
    QDateTime toldNow;
    const core::Message message{u"Hello"_s, core::DialogType::Warning, 0, {}};
    const core::Message late{u"Hello, late"_s, core::DialogType::Warning, 0, {}};

    core::showWhenDue(
        clock, display, message, [&target] { return target; },
        [&](const core::Message &, const QDateTime &due, const QDateTime &now) {
            toldDue = due;
            toldNow = now;
            // What this function returns is shown in place of the message passed in, which is why
            // the display ends up with the late one alone.
            return late;
        });
    QTEST(toldDue, "due");
    QTEST(toldNow, "shown");
    QCOMPARE(display.shown, QList<core::Message>{late});
}

// The zone changes twenty seconds into a two-minute delay, to one an hour
// behind (a laptop carried across a border, a zone set by hand): the box
// still comes two minutes after the start.
void TestDelayedDisplay::minutesKeepTheirLengthWhenTheZoneChanges()
{
    // Has to come before the clock is built, so that 10:50 is read as Berlin time, 09:50 UTC.
    const TimeZoneForTest zone("Europe/Berlin");
    FakeClock clock(QDateTime(kDay, QTime(10, 50)));
    // Kept in UTC so that the reference does not depend on the local zone, which changes during
    // the sleep.
    const QDateTime start = clock.now().toUTC();
    clock.duringSleep = [&](FakeClock &c) {
        if (c.sleeps.size() == 1) {
            TimeZoneForTest::set("Europe/London");
            c.set(start.addSecs(20));
        }
    };
    RecordingDisplay display;
    QDateTime shownAt;
    display.onShow = [&](const core::Message &) { shownAt = clock.now(); };
    const QDateTime due = core::minutesTarget(clock.now(), 2);
    core::showWhenDue(clock, display, core::Message{u"Tea"_s, core::DialogType::Information, 0, {}},
                      [&due] { return due; });
    qInfo("started 10:50:00 in Berlin, shown %s in London, %lld s later",
          qPrintable(shownAt.toString(u"HH:mm:ss"_s)), start.secsTo(shownAt));
    // Due at 10:52 in Berlin is 09:52 in London. A target kept as a clock reading would wait for
    // 10:52 in London, 3720 seconds after the start.
    QCOMPARE(start.secsTo(shownAt), 120);
}

void TestDelayedDisplay::clockTimeOn_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDateTime>("due");

    // Expected moments are given in UTC, so they mean the same whichever zone a row puts in force.
    const auto utc = [](int month, int day, int hour, int minute) {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute), QTimeZone::utc());
    };
    const QDate spring(2026, 3, 29);
    const QDate autumn(2026, 10, 25);
    QTest::newRow("winter") << QByteArray("Europe/Berlin") << kDay << QTime(14, 30)
                            << utc(12, 15, 13, 30);
    QTest::newRow("summer") << QByteArray("Europe/Berlin") << QDate(2026, 7, 1) << QTime(14, 30)
                            << utc(7, 1, 12, 30);
    // 02:00 to 03:00 is skipped: the first moment after it is 03:00.
    QTest::newRow("skipped") << QByteArray("Europe/Berlin") << spring << QTime(2, 30)
                             << utc(3, 29, 1, 0);
    QTest::newRow("first skipped")
        << QByteArray("Europe/Berlin") << spring << QTime(2, 0) << utc(3, 29, 1, 0);
    // 03:00 exists and is the same moment that the skipped times fall to, so three rows share
    // 01:00 UTC.
    QTest::newRow("after the gap")
        << QByteArray("Europe/Berlin") << spring << QTime(3, 0) << utc(3, 29, 1, 0);
    QTest::newRow("before the gap")
        << QByteArray("Europe/Berlin") << spring << QTime(1, 59) << utc(3, 29, 0, 59);
    // 02:00 to 03:00 comes twice: the first time, still in summer time.
    QTest::newRow("repeated") << QByteArray("Europe/Berlin") << autumn << QTime(2, 30)
                              << utc(10, 25, 0, 30);
    // By now winter time is back, one hour ahead of UTC, so this is ninety minutes after the first
    // 02:30, not thirty.
    QTest::newRow("after the repeat")
        << QByteArray("Europe/Berlin") << autumn << QTime(3, 0) << utc(10, 25, 2, 0);
    QTest::newRow("New York skipped")
        << QByteArray("America/New_York") << QDate(2026, 3, 8) << QTime(2, 30) << utc(3, 8, 7, 0);
    // The first 01:30 is still summer time, four hours behind UTC; the second would be 06:30 UTC.
    QTest::newRow("New York repeated") << QByteArray("America/New_York") << QDate(2026, 11, 1)
                                       << QTime(1, 30) << utc(11, 1, 5, 30);
    // A change of half an hour: 02:00 to 02:30 is skipped.
    QTest::newRow("Lord Howe skipped") << QByteArray("Australia/Lord_Howe") << QDate(2026, 10, 4)
                                       << QTime(2, 15) << utc(10, 3, 15, 30);
}

void TestDelayedDisplay::clockTimeOn()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QTime, time);
    // Must be in place before the call below, which reads day and time in the local zone.
    const TimeZoneForTest inZone(zone);
    QTEST(core::clockTimeOn(day, time), "due");
}

QTEST_GUILESS_MAIN(TestDelayedDisplay)
#include "tst_delayed_display.moc"
