// SPDX-License-Identifier: MIT
#include "delayed_display.h"

#include "fake_clock.h"
#include "message.h"
#include "recording_display.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

const QDate kDay(2026, 12, 15);

QDateTime at(int hour, int minute, int second = 0, int ms = 0, int dayOffset = 0)
{
    return QDateTime(kDay.addDays(dayOffset), QTime(hour, minute, second, ms));
}

} // namespace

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
    void boxPreparedShortlyBeforeItsMoment();
};

void TestDelayedDisplay::minutesTarget_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QDateTime>("target");
    QTest::newRow("20 at 10:50:30.250") << at(10, 50, 30, 250) << 20 << at(11, 10, 30, 250);
    QTest::newRow("60 at 10:20") << at(10, 20) << 60 << at(11, 20);
    QTest::newRow("9 at 10:50") << at(10, 50) << 9 << at(10, 59);
    QTest::newRow("10 at 10:50") << at(10, 50) << 10 << at(11, 0);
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
    core::waitUntil(clock, [] { return at(10, 0); });
    QVERIFY(clock.sleeps.isEmpty());
}

void TestDelayedDisplay::clockSetForwardEndsAtOnce()
{
    FakeClock clock(at(10, 0));
    clock.duringSleep = [](FakeClock &c) { c.set(at(11, 0)); };
    core::waitUntil(clock, [] { return at(10, 30); });
    QCOMPARE(clock.sleeps.size(), 1);
    QCOMPARE(clock.now(), at(11, 0));
}

void TestDelayedDisplay::clockSetBackWaitsForTheNewDistance()
{
    FakeClock clock(at(10, 0));
    clock.duringSleep = [](FakeClock &c) {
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
    QCOMPARE(clock.now(), at(0, 5, 0, 0, 1));
    QCOMPARE(clock.sleeps.size(), 2);
}

void TestDelayedDisplay::targetReadAnewOnEachCheck()
{
    FakeClock clock(at(10, 0));
    QDateTime picker = at(10, 0, 10);
    clock.duringSleep = [&](FakeClock &c) {
        if (c.sleeps.size() == 1) {
            picker = at(10, 0, 2);
            c.set(at(10, 0, 1));
        }
    };
    core::waitUntil(clock, [&] { return picker; });
    QCOMPARE(clock.now(), at(10, 0, 2));
}

void TestDelayedDisplay::boxPreparedShortlyBeforeItsMoment()
{
    FakeClock clock(at(10, 0));
    RecordingDisplay display;
    QDateTime preparedAt;
    QDateTime shownAt;
    display.onPrepare = [&](const Message &) { preparedAt = clock.now(); };
    display.onShow = [&](const Message &) { shownAt = clock.now(); };
    const Message message{u"Hello"_s, DialogType::Warning, 0, {}};

    core::showWhenDue(clock, display, message, [] { return at(10, 1); });
    QCOMPARE(display.prepared, QList<Message>{message});
    QCOMPARE(display.shown, QList<Message>{message});
    QCOMPARE(shownAt, at(10, 1));
    QVERIFY(preparedAt < shownAt);
    QVERIFY(preparedAt.msecsTo(shownAt) <= core::kPrepareAheadMilliseconds);

    core::showWhenDue(clock, display, message, nullptr);
    QCOMPARE(display.shown.size(), 2);
    QCOMPARE(shownAt, at(10, 1));
}

QTEST_GUILESS_MAIN(TestDelayedDisplay)
#include "tst_delayed_display.moc"
