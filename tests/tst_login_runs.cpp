// SPDX-License-Identifier: MIT
#include "file_bytes.h"
#include "lite_fixture.h"
#include "no_window_left.h"

#include "command/exit_codes.h"
#include "runs/run_folders.h"
#include "runs/run_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

void write(const QString &file, const QByteArray &bytes)
{
    if (!writeBytes(file, bytes))
        qFatal("cannot write %s", qPrintable(file));
}

} // namespace

// A .cfg file run by "/c" under the keys for login scripts: Once, Until,
// MaxLate, one run at a time, and the journal entry of each run.
class TestLoginRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void standDowns_data();
    void standDowns();
    void onceShowsOnce();
    void editedTextShowsAgain();
    void lateBoxSaysWhenItWasDue();
    void secondInstance();
    void refusedValues_data();
    void refusedValues();
    void saveKeepsTheKeys();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString writeFile(const QString &name, const QByteArray &keys) const;
    // Runs "/c<file>" to its end; the clock starts at 10:50.
    void run(const QString &file);

    QTemporaryDir m_dir;
    std::unique_ptr<LiteFixture> f;
};

void TestLoginRuns::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The records and locks go to folders of the test's own.
    qputenv("XDG_STATE_HOME", m_dir.filePath(u"state"_s).toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_dir.filePath(u"runtime"_s).toUtf8());
    QVERIFY(QDir().mkdir(m_dir.filePath(u"runtime"_s),
                         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestLoginRuns::cleanup()
{
    f.reset();
    verifyNoWindowLeft();
}

QString TestLoginRuns::writeFile(const QString &name, const QByteArray &keys) const
{
    const QString file = path(name);
    write(file, "[Message1]\r\nText=Welcome\r\nType=2\r\nDelay=FALSE\r\nTime=0\r\n"
                "Buttons=OK\r\n" +
                    keys);
    return file;
}

void TestLoginRuns::run(const QString &file)
{
    f = std::make_unique<LiteFixture>(QStringList{u"message"_s, u"/c"_s + file});
    f->display.answer = core::MessageButton::OK;
    QTRY_VERIFY(!f->form->isVisible());
    QTRY_COMPARE(f->journal.entries.size(), 1);
}

// Each key that stands a run down: nothing shown, status 0, and the
// journal's word. The clock reads 10:50 at the start.
void TestLoginRuns::standDowns_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("no keys") << QByteArray() << u"OK"_s;
    QTest::newRow("until later") << QByteArray("Until=2026-12-15 10:51\r\n") << u"OK"_s;
    QTest::newRow("until passed") << QByteArray("Until=2026-12-15 10:49\r\n") << u"until"_s;
    QTest::newRow("until passed while waiting")
        << QByteArray("Until=2026-12-15 10:55\r\nDelay=TRUE\r\nTime=10\r\n") << u"until"_s;
    QTest::newRow("once is not TRUE") << QByteArray("Once=true\r\n") << u"OK"_s;
}

void TestLoginRuns::standDowns()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, outcome);
    // A later key of the same name is not the one read: set Delay and Time
    // in place of the file's first ones.
    QByteArray lines = "[Message1]\r\nText=Welcome\r\nType=2\r\nButtons=OK\r\n" + keys;
    if (!keys.contains("Delay="))
        lines += "Delay=FALSE\r\nTime=0\r\n";
    const QString file = path(u"standdown.cfg"_s);
    write(file, lines);
    run(file);
    QCOMPARE(f->display.shown.size(), outcome == u"OK"_s ? 1 : 0);
    QCOMPARE(f->form->exitCode(), 0);
    const runs::JournalEntry &entry = f->journal.entries.constFirst();
    QCOMPARE(entry.outcome, outcome);
    QCOMPARE(entry.file, QFileInfo(file).absoluteFilePath());
    QCOMPARE(entry.text, u"Welcome"_s);
    QVERIFY(entry.due.isValid());
    QCOMPARE(entry.shown.isValid(), outcome == u"OK"_s);
}

void TestLoginRuns::onceShowsOnce()
{
    const QString file = writeFile(u"once.cfg"_s, "Once=TRUE\r\n");
    run(file);
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->journal.entries.constFirst().outcome, u"OK"_s);
    run(file);
    QCOMPARE(f->display.shown.size(), 0);
    QCOMPARE(f->form->exitCode(), 0);
    QCOMPARE(f->journal.entries.constFirst().outcome, u"once"_s);
    // The same message in another file is another message.
    const QString copy = writeFile(u"once-copy.cfg"_s, "Once=TRUE\r\n");
    run(copy);
    QCOMPARE(f->display.shown.size(), 1);
}

void TestLoginRuns::editedTextShowsAgain()
{
    const QString file = writeFile(u"edited.cfg"_s, "Once=TRUE\r\n");
    run(file);
    QCOMPARE(f->display.shown.size(), 1);
    write(file, "[Message1]\r\nText=Welcome back\r\nType=2\r\nDelay=FALSE\r\nTime=0\r\n"
                "Buttons=OK\r\nOnce=TRUE\r\n");
    run(file);
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.shown.constFirst().text, u"Welcome back"_s);
}

// The clock jumps past the moment while the run waits (the machine slept).
void TestLoginRuns::lateBoxSaysWhenItWasDue()
{
    const QByteArray waits =
        "[Message1]\r\nText=Welcome\r\nType=2\r\nDelay=TRUE\r\nTime=11:00:00\r\n"
        "Buttons=OK\r\n";
    for (const auto &[maxLate, shown] :
         {std::pair{QByteArray(), true}, std::pair{QByteArray("MaxLate=120\r\n"), true},
          std::pair{QByteArray("MaxLate=60\r\n"), false}}) {
        const QString file = path(u"late.cfg"_s);
        write(file, waits + maxLate);
        f = std::make_unique<LiteFixture>(QStringList{u"message"_s, u"/c"_s + file});
        f->clock.duringSleep = [](FakeClock &clock) {
            if (clock.sleeps.last().toLocalTime().time() == QTime(11, 0))
                clock.set(QDateTime(QDate(2026, 12, 15), QTime(12, 30)));
        };
        QTRY_VERIFY(!f->form->isVisible());
        QCOMPARE(f->form->exitCode(), 0);
        QCOMPARE(f->display.shown.size(), shown ? 1 : 0);
        if (shown)
            QCOMPARE(f->display.shown.constFirst().text, u"Welcome\r\nDue at 11:00:00"_s);
        QCOMPARE(f->journal.entries.constFirst().outcome, shown ? u"closed"_s : u"late"_s);
        f.reset();
    }
}

// Another run of the file holds the lock: this one ends at once.
void TestLoginRuns::secondInstance()
{
    const QString file = writeFile(u"twice.cfg"_s, {});
    runs::RunLock first;
    QCOMPARE(first.take(runs::RunFolders::forRun(/*ofFile=*/true, /*once=*/false).runs,
                        QFileInfo(file).canonicalFilePath()),
             runs::RunLock::Result::Taken);
    run(file);
    QCOMPARE(f->display.shown.size(), 0);
    QCOMPARE(f->form->exitCode(), 0);
    QCOMPARE(f->journal.entries.constFirst().outcome, u"second-instance"_s);
    first = runs::RunLock();
    run(file);
    QCOMPARE(f->display.shown.size(), 1);
}

void TestLoginRuns::refusedValues_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("error");

    QTest::newRow("until without a time")
        << QByteArray("Until=2027-01-31\r\n")
        << u"'2027-01-31' is not a valid date and time (YYYY-MM-DD HH:MM)."_s;
    QTest::newRow("until in words") << QByteArray("Until=tomorrow\r\n")
                                    << u"'tomorrow' is not a valid date and time (YYYY-MM-DD "
                                       "HH:MM)."_s;
    QTest::newRow("max-late in words")
        << QByteArray("MaxLate=soon\r\n")
        << u"'soon' is not a valid number of minutes (0 to 10080)."_s;
    QTest::newRow("max-late negative")
        << QByteArray("MaxLate=-5\r\n") << u"'-5' is not a valid number of minutes (0 to 10080)."_s;
}

// A bad Until or MaxLate ends the run as a bad Time does: its error, status
// 5, no box of the file's, and one journal entry that says so.
void TestLoginRuns::refusedValues()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, error);
    const QString file = writeFile(u"refused.cfg"_s, keys);
    f = std::make_unique<LiteFixture>(QStringList{u"message"_s, u"/c"_s + file});
    QTRY_VERIFY(!f->form->isVisible());
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.shown.constFirst().text, error);
    QCOMPARE(f->form->exitCode(), command::kRejectedTime);
    QCOMPARE(f->journal.entries.size(), 1);
    const runs::JournalEntry &entry = f->journal.entries.constFirst();
    QCOMPARE(entry.outcome, u"error"_s);
    QCOMPARE(entry.file, file);
    QCOMPARE(entry.status, command::kRejectedTime);
    QCOMPARE(entry.reason, error);
}

// The window has no controls for the keys: its Save keeps the file's own.
void TestLoginRuns::saveKeepsTheKeys()
{
    const QByteArray keys = "Once=TRUE\r\nUntil=2027-01-31 18:00\r\nMaxLate=30\r\n";
    const QString file = writeFile(u"kept.cfg"_s, keys);
    f = std::make_unique<LiteFixture>();
    f->fileDialogs.answers.append(file);
    QTest::mouseClick(f->find<QPushButton>("btnLoad"), Qt::LeftButton);
    f->fileDialogs.answers.append(file);
    QTest::mouseClick(f->find<QPushButton>("btnSave"), Qt::LeftButton);
    QVERIFY(fileBytes(file).contains(keys));
}

QTEST_MAIN(TestLoginRuns)
#include "tst_login_runs.moc"
