// SPDX-License-Identifier: MIT
#include "delayed_display.h"
#include "system_clock.h"

#include <QTest>
#include <QTimer>

namespace {

// Counts the sleeps of the real clock it passes on to.
class CountingClock : public core::Clock
{
public:
    explicit CountingClock(core::Clock &clock) : m_clock(clock) {}

    QDateTime now() const override { return m_clock.now(); }
    void sleepUntil(const QDateTime &due) override
    {
        ++sleeps;
        m_clock.sleepUntil(due);
    }

    int sleeps = 0;

private:
    // Held by reference, so the wrapped clock must outlive this one; the test declares it first,
    // so it is destroyed last.
    core::Clock &m_clock;
};

} // namespace

class TestSystemClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void waitEndsAtItsMomentNotBefore_data();
    void waitEndsAtItsMomentNotBefore();
};

void TestSystemClock::waitEndsAtItsMomentNotBefore_data()
{
    QTest::addColumn<program::SystemClock::Timing>("timing");
    QTest::newRow("wall-clock timer") << program::SystemClock::Timing::WallClockTimer;
    QTest::newRow("re-reading") << program::SystemClock::Timing::Rereading;
}

void TestSystemClock::waitEndsAtItsMomentNotBefore()
{
    QFETCH(program::SystemClock::Timing, timing);
    program::SystemClock system(timing);
    CountingClock clock(system);
    bool messageHandled = false;
    // A zero timer fires only when an event loop runs, so the flag shows that the wait let events
    // through instead of blocking the thread.
    QTimer::singleShot(0, [&] { messageHandled = true; });

    const QDateTime target = QDateTime::currentDateTime().addSecs(1);
    // The callback names the same moment each time it is asked, so the count of sleeps depends
    // only on how the wait is timed.
    core::waitUntil(clock, [&] { return target; });

    // Reads the time straight from Qt, not through the clock being tested.
    QVERIFY(QDateTime::currentDateTime() >= target);
    QVERIFY(messageHandled);
#ifdef Q_OS_LINUX
    // Nothing sets the clock meanwhile, so the timer slept the whole second
    // in one go.
    if (timing == program::SystemClock::Timing::WallClockTimer)
        QCOMPARE(clock.sleeps, 1);
#endif
}

QTEST_GUILESS_MAIN(TestSystemClock)
#include "tst_system_clock.moc"
