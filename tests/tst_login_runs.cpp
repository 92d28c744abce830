// SPDX-License-Identifier: MIT
#include "file_bytes.h"
#include "launch_fixture.h"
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

// Launches .cfg files through the "/c" parameter and checks the box shown, the exit status and the
// journal entry. A test writes its file into m_dir, then run() or a LaunchFixture made by hand
// plays the launch on a fake clock that starts at 10:50 on 15 December 2026. Each launch replaces
// f, so its display, status and journal describe the latest launch only. What Once remembers lies
// in folders below m_dir and lasts longer, which is why initTestCase() sets those folders before
// any launch.
void write(const QString &file, const QByteArray &bytes)
{
    // Without its file a launch would test something else, so a failed write ends the whole test
    // program instead of one check.
    if (!writeBytes(file, bytes))
        qFatal("cannot write %s", qPrintable(file));
}

} // namespace

// A .cfg file run by "/c": the box its keys make, the keys for login
// scripts (Once, Until, MaxLate), one run at a time, and the journal entry
// of each run.
class TestLoginRuns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void boxOfTheFile_data();
    void boxOfTheFile();
    void launchBoxesComeUnasked_data();
    void launchBoxesComeUnasked();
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

    // Lives as long as the test object. The Once records below it outlast a single test, so a test
    // that uses Once needs a file name of its own.
    QTemporaryDir m_dir;
    std::unique_ptr<LaunchFixture> f;
};

void TestLoginRuns::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The records and locks go to folders of the test's own.
    qputenv("XDG_STATE_HOME", m_dir.filePath(u"state"_s).toUtf8());
    // Set before the first launch, so that neither locks nor records touch those of the user
    // running the tests.
    qputenv("XDG_RUNTIME_DIR", m_dir.filePath(u"runtime"_s).toUtf8());
    // The XDG rules ask for a runtime folder open to its owner alone, which these three
    // permissions give.
    QVERIFY(QDir().mkdir(m_dir.filePath(u"runtime"_s),
                         QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestLoginRuns::cleanup()
{
    f.reset();
    verifyNoWindowLeft();
}

// Writes a complete message that is due at once and adds the given keys to the end of its only
// section. The keys therefore need their own CR LF line ends, and empty keys leave a plain
// message.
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
    // A new fixture drops the records of the previous launch, so calling run() twice in a test
    // gives separate counts.
    f = std::make_unique<LaunchFixture>();
    // The box is answered with OK, and the journal then gives "OK" as the outcome.
    f->display.answer = core::MessageButton::OK;
    f->run(u"/c"_s + file);
    // A launch leaves exactly one entry, even when it stands down without a box.
    QCOMPARE(f->journal.entries.size(), 1);
}

// The box and the moment the file's keys make, without the composer's
// window: its first choices (an error box, no button) where the file names
// neither, the delay on the day of the start. The clock reads 10:50.
void TestLoginRuns::boxOfTheFile_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<core::DialogType>("type");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QTime>("due");

    using core::DialogType;
    const int ok = core::buttonBit(core::MessageButton::OK);
    // The caret in the file's text is a line break, so "a^b" arrives as "a", CR LF and "b".
    QTest::newRow("lines and buttons of the file")
        << QByteArray("Text=a^b\r\nType=2\r\nDelay=FALSE\r\nTime=0\r\nButtons=RETRY\r\n")
        << u"a\r\nb"_s << DialogType::Information
        << int(core::buttonBit(core::MessageButton::Retry)) << QTime(10, 50);
    // Type 7 falls back to an error box, and without a Buttons key the box has no button bits at
    // all.
    QTest::newRow("a type of no kind, no buttons")
        << QByteArray("Text=x\r\nType=7\r\nDelay=FALSE\r\nTime=0\r\n") << u"x"_s
        << DialogType::Error << 0 << QTime(10, 50);
    QTest::newRow("the text as written")
        << QByteArray("Text=50\xc2\xa0km\tto go\r\nType=0\r\nDelay=FALSE\r\nButtons=OK\r\n")
        << u"50\u00a0km\tto go"_s << DialogType::Error << ok << QTime(10, 50);
    QTest::newRow("minutes") << QByteArray(
                                    "Text=x\r\nType=1\r\nDelay=TRUE\r\nTime=5\r\nButtons=OK\r\n")
                             << u"x"_s << DialogType::Warning << ok << QTime(10, 55);
    // The delay is held at 60 minutes, so Time=90 gives 10:50 + 60 = 11:50 and not 12:20.
    QTest::newRow("minutes beyond the bar's")
        << QByteArray("Text=x\r\nType=1\r\nDelay=TRUE\r\nTime=90\r\nButtons=OK\r\n") << u"x"_s
        << DialogType::Warning << ok << QTime(11, 50);
    // Delay=FALSE outweighs Time=5, and the box is due at the start.
    QTest::newRow("no delay wanted")
        << QByteArray("Text=x\r\nType=1\r\nDelay=FALSE\r\nTime=5\r\nButtons=OK\r\n") << u"x"_s
        << DialogType::Warning << ok << QTime(10, 50);
    QTest::newRow("a clock time later today")
        << QByteArray("Text=x\r\nType=3\r\nDelay=TRUE\r\nTime=11:00:00\r\nButtons=OK\r\n") << u"x"_s
        << DialogType::Confirmation << ok << QTime(11, 0);
    // 09:00 is not moved to the next day; the box is due at the start, 10:50.
    QTest::newRow("a clock time already past")
        << QByteArray("Text=x\r\nType=3\r\nDelay=TRUE\r\nTime=09:00:00\r\nButtons=OK\r\n") << u"x"_s
        << DialogType::Confirmation << ok << QTime(10, 50);
}

void TestLoginRuns::boxOfTheFile()
{
    QFETCH(QByteArray, keys);
    QFETCH(QTime, due);
    const QString file = path(u"box.cfg"_s);
    write(file, "[Message1]\r\n" + keys);
    run(file);
    QCOMPARE(f->status, 0);
    QCOMPARE(f->display.shown.size(), 1);
    const core::Message &box = f->display.shown.constFirst();
    // QTEST compares with the named column of the current row, so these columns need no QFETCH.
    QTEST(box.text, "text");
    QTEST(box.type, "type");
    QTEST(int(box.buttons), "buttons");
    QCOMPARE(box.caption, QString());
    // The message does not carry its moment, so the due time is read from the journal, together
    // with the day of the fake clock.
    QCOMPARE(f->journal.entries.constFirst().due, QDateTime(QDate(2026, 12, 15), due));
}

void TestLoginRuns::launchBoxesComeUnasked_data()
{
    QTest::addColumn<QString>("parameter"); // %1: the file
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");

    const QByteArray shown = "[Message1]\r\nText=Due\r\nType=2\r\nDelay=FALSE\r\nButtons=OK\r\n";
    QTest::newRow("the message") << u"/c%1"_s << shown << u"Due"_s;
    // The file name comes without "/c" in front, so the launch is refused before the message in
    // the file matters.
    QTest::newRow("illegal format") << u"%1"_s << shown
                                    << u"Illegal command line format. Format MUST be in the "
                                       "format of <program name> /c<config file name>"_s;
    QTest::newRow("type rejected")
        << u"/c%1"_s << QByteArray("[Message1]\r\nType=x\r\n")
        << u"Type Of message is incorrect. Never modify the config file manually!"_s;
    QTest::newRow("time rejected")
        << u"/c%1"_s << QByteArray("[Message1]\r\nType=2\r\nDelay=TRUE\r\nTime=25:00:00\r\n")
        << u"'25:00:00' is not a valid time."_s;
}

// Every box of an unattended launch comes unasked, so keys typed for
// another window do not answer it.
void TestLoginRuns::launchBoxesComeUnasked()
{
    QFETCH(QString, parameter);
    QFETCH(QByteArray, file);

    const QString cfg = path(u"unasked.cfg"_s);
    write(cfg, file);
    f = std::make_unique<LaunchFixture>();
    f->run(parameter.arg(cfg));
    QCOMPARE(f->display.shown.size(), 1);
    // Equal lists mean that each box shown was also marked as unasked, error boxes included.
    QCOMPARE(f->display.unasked, f->display.shown);
    QTEST(f->display.shown.constFirst().text, "text");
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
    // At 10:50 the limit of 10:55 has not passed, but the delay of 10 minutes puts the box at
    // 11:00, so it is not shown.
    QTest::newRow("until passed while waiting")
        << QByteArray("Until=2026-12-15 10:55\r\nDelay=TRUE\r\nTime=10\r\n") << u"until"_s;
    // The value is compared with case, so "true" does not switch Once on.
    QTest::newRow("once is not TRUE") << QByteArray("Once=true\r\n") << u"OK"_s;
}

void TestLoginRuns::standDowns()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, outcome);
    // A later key of the same name is not the one read: set Delay and Time
    // in place of the file's first ones.
    QByteArray lines = "[Message1]\r\nText=Welcome\r\nType=2\r\nButtons=OK\r\n" + keys;
    // Rows that bring their own Delay also bring their Time; the others get a message that is due
    // at once.
    if (!keys.contains("Delay="))
        lines += "Delay=FALSE\r\nTime=0\r\n";
    const QString file = path(u"standdown.cfg"_s);
    write(file, lines);
    run(file);
    // Only the outcome "OK" goes with a box; the other outcome in the rows stands the run down.
    QCOMPARE(f->display.shown.size(), outcome == u"OK"_s ? 1 : 0);
    QCOMPARE(f->status, 0);
    const runs::JournalEntry &entry = f->journal.entries.constFirst();
    QCOMPARE(entry.outcome, outcome);
    QCOMPARE(entry.file, QFileInfo(file).absoluteFilePath());
    QCOMPARE(entry.text, u"Welcome"_s);
    QVERIFY(entry.due.isValid());
    // The due time is recorded either way, but the time of showing stays invalid when nothing was
    // shown.
    QCOMPARE(entry.shown.isValid(), outcome == u"OK"_s);
}

void TestLoginRuns::onceShowsOnce()
{
    const QString file = writeFile(u"once.cfg"_s, "Once=TRUE\r\n");
    run(file);
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->journal.entries.constFirst().outcome, u"OK"_s);
    // This launch has a new fixture, so it can know of the first one only from what was stored on
    // disk.
    run(file);
    QCOMPARE(f->display.shown.size(), 0);
    QCOMPARE(f->status, 0);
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
    // Same path, new text: the record of the first showing does not cover the edited message, so
    // Once lets it appear.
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
    // The box is due at 11:00 and the clock jumps to 12:30, so it is 90 minutes late. Without
    // MaxLate it still appears, a limit of 120 allows it, and a limit of 60 drops it.
    for (const auto &[maxLate, shown] :
         {std::pair{QByteArray(), true}, std::pair{QByteArray("MaxLate=120\r\n"), true},
          std::pair{QByteArray("MaxLate=60\r\n"), false}}) {
        const QString file = path(u"late.cfg"_s);
        write(file, waits + maxLate);
        f = std::make_unique<LaunchFixture>();
        f->clock.duringSleep = [](FakeClock &clock) {
            // The clock jumps only during the sleep that aims at 11:00; other sleeps pass
            // normally.
            if (clock.sleeps.last().toLocalTime().time() == QTime(11, 0))
                clock.set(QDateTime(QDate(2026, 12, 15), QTime(12, 30)));
        };
        QCOMPARE(f->run(u"/c"_s + file), 0);
        QCOMPARE(f->display.shown.size(), shown ? 1 : 0);
        // A box that comes late gets an extra line with the time it was due.
        if (shown)
            QCOMPARE(f->display.shown.constFirst().text, u"Welcome\r\nDue at 11:00:00"_s);
        // No answer is set here as run() does, so a shown box is journalled as "closed" and not
        // "OK".
        QCOMPARE(f->journal.entries.constFirst().outcome, shown ? u"closed"_s : u"late"_s);
        f.reset();
    }
}

// Another run of the file holds the lock: this one ends at once.
void TestLoginRuns::secondInstance()
{
    const QString file = writeFile(u"twice.cfg"_s, {});
    // Plays the part of another running process by holding the lock for the file.
    runs::RunLock first;
    // Folder and canonical path have to be the ones the launch works out for itself, or the two
    // locks would not meet.
    QCOMPARE(first.take(runs::RunFolders::forRun(/*ofFile=*/true, /*once=*/false).runs,
                        QFileInfo(file).canonicalFilePath()),
             runs::RunLock::Result::Taken);
    run(file);
    QCOMPARE(f->display.shown.size(), 0);
    QCOMPARE(f->status, 0);
    QCOMPARE(f->journal.entries.constFirst().outcome, u"second-instance"_s);
    // Assigning an empty lock gives up the held one, and the same file can then be shown.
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
    // A whole number is not enough: -5 lies below the range and gets the same error as a word.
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
    f = std::make_unique<LaunchFixture>();
    QCOMPARE(f->run(u"/c"_s + file), command::kRejectedTime);
    // The single box is the error, so the file's own "Welcome" was not shown.
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.shown.constFirst().text, error);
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
    LiteFixture window;
    // The answer is queued before the click, because the file dialog asks for it while the click
    // is being handled. Load and Save each use up one.
    window.fileDialogs.answers.append(file);
    QTest::mouseClick(window.find<QPushButton>("btnLoad"), Qt::LeftButton);
    window.fileDialogs.answers.append(file);
    QTest::mouseClick(window.find<QPushButton>("btnSave"), Qt::LeftButton);
    // Searching for the three lines as one block also checks their order, spelling and CR LF line
    // ends.
    QVERIFY(fileBytes(file).contains(keys));
}

QTEST_MAIN(TestLoginRuns)
#include "tst_login_runs.moc"
