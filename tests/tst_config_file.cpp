// SPDX-License-Identifier: MIT
#include "exit_codes.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "launch_fixture.h"
#include "lite_fixture.h"
#include "no_window_left.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// In the fixed order of the .cfg file's button words.
const char *const kButtonChecks[] = {"chkYes",   "chkNo",    "chkOK",     "chkCancel", "chkHelp",
                                     "chkAbort", "chkRetry", "chkIgnore", "chkAll"};
const char *const kTypeButtons[] = {"rbtnError", "rbtnWarning", "rbtnInformational",
                                    "rbtnConfirmation"};
// Exactly three names, the array size that checkedOf accepts.
const char *const kButtonChoices[] = {"rbtnNoButtons", "rbtnDisplayButtons", "rbtnShowAll"};

// Each save replaces the file synced to the disk; in a folder in memory the
// hundreds of saves below take no time.
QString scratchTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    // Where the memory folder is missing or not writable, the ordinary temporary folder serves;
    // the tests are then slower but otherwise the same.
    const QString base = QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    // QTemporaryDir replaces the six X with characters that make the name unique, so runs at the
    // same time do not meet.
    return base + QStringLiteral("/tst_config_file-XXXXXX");
}

} // namespace

// Checks how messages are saved to and loaded from config files, in two ways. Most tests click
// Save and Load in the lite window, with the file dialogs answered from a queue, and compare file
// bytes, controls and recorded boxes. The unattended tests start the program on a file through a
// LaunchFixture and check its exit code and box instead. The window is new for each test and data
// row, but the scratch folder lasts for the whole run, so files of earlier tests are still in it.
class TestConfigFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void dialogs();
    void cancelledDialogsDoNothing();
    void savedLayout();
    void saveKeepsOtherLines();
    void saveFailure();
    void saveLeavesFileAsItWas();

    void everyButtonCombination();
    void buttonChoices_data();
    void buttonChoices();
    void types_data();
    void types();
    void minutes_data();
    void minutes();
    void clockTime_data();
    void clockTime();
    void texts_data();
    void texts();
    void messageTextCheck();

    void readType_data();
    void readType();
    void readDelay_data();
    void readDelay();
    void readButtons_data();
    void readButtons();
    void windows1252File();
    void utf16File_data();
    void utf16File();
    void clockTimeFromAnotherLocale_data();
    void clockTimeFromAnotherLocale();
    void fileOfAnotherKind();
    void loadRefused_data();
    void loadRefused();
    void saveRefused();
    void unattendedRefused_data();
    void unattendedRefused();
    void unattendedButtonsFromReader_data();
    void unattendedButtonsFromReader();
    void unattendedTitleAndTimeout();
    void unattendedTimeoutRefused();
    void titleAndTimeoutOnlyUnattended();

private:
    template <typename T> T *find(const char *name) const { return f->find<T>(name); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void save(const QString &file);
    void load(const QString &file);
    // Loads a file holding the given lines of section Message1.
    void loadLines(const QByteArray &lines);
    // Taking the array by reference fixes its size at three; the longer list of check boxes would
    // not compile here.
    QString checkedOf(const char *const (&names)[3]) const;
    QStringList tickedBoxes() const;
    void setTicked(const QStringList &boxes) const;

    // Made together with the test object and deleted with it, including the FIFOs and the 2 MiB
    // files put there by the tests.
    QTemporaryDir m_dir{scratchTemplate()};
    // The default locale as it was before any test ran; cleanup puts it back.
    QLocale m_locale;
    std::unique_ptr<LiteFixture> f;
};

void TestConfigFile::initTestCase()
{
    // A failure here makes QTest skip the tests, none of which could write its files.
    QVERIFY(m_dir.isValid());
}

void TestConfigFile::init()
{
    f = std::make_unique<LiteFixture>();
}

void TestConfigFile::cleanup()
{
    f.reset();
    // cleanup also runs after a failed test, so a locale set by clockTime cannot reach the next
    // one.
    QLocale::setDefault(m_locale);
    verifyNoWindowLeft();
}

// Queues the dialog's answer and then clicks, since the dialog asks for it during the click. One
// answer is queued per click; a click without one counts as cancelled, which
// cancelledDialogsDoNothing uses.
void TestConfigFile::save(const QString &file)
{
    f->fileDialogs.answers.append(file);
    QTest::mouseClick(find<QPushButton>("btnSave"), Qt::LeftButton);
}

void TestConfigFile::load(const QString &file)
{
    f->fileDialogs.answers.append(file);
    QTest::mouseClick(find<QPushButton>("btnLoad"), Qt::LeftButton);
}

// The lines must bring their own line ends, because only the section header is added. Every call
// overwrites the same read.cfg.
void TestConfigFile::loadLines(const QByteArray &lines)
{
    const QString file = path(u"read.cfg"_s);
    QVERIFY(writeBytes(file, "[Message1]\r\n" + lines));
    load(file);
}

QString TestConfigFile::checkedOf(const char *const (&names)[3]) const
{
    for (const char *name : names) {
        if (find<QRadioButton>(name)->isChecked())
            return QLatin1String(name);
    }
    // With none of the three checked the result is empty, which matches no expected name and so
    // fails the comparison.
    return {};
}

// Lists the names in the order of kButtonChecks, whatever the order of ticking, so expected lists
// have to follow that order too. Disabled boxes count as long as they are ticked.
QStringList TestConfigFile::tickedBoxes() const
{
    QStringList ticked;
    for (const char *name : kButtonChecks) {
        if (find<QCheckBox>(name)->isChecked())
            ticked.append(QLatin1String(name));
    }
    return ticked;
}

// Sets the complete state: a box that is not listed is unticked.
void TestConfigFile::setTicked(const QStringList &boxes) const
{
    for (const char *name : kButtonChecks)
        find<QCheckBox>(name)->setChecked(boxes.contains(QLatin1String(name)));
}

void TestConfigFile::dialogs()
{
    // The files have to exist before the loads below, which would otherwise bring error boxes and
    // break the last check.
    save(path(u"first.cfg"_s));
    save(path(u"second.cfg"_s));
    load(path(u"first.cfg"_s));
    load(path(u"first.cfg"_s));

    const QList<core::FileDialogSetup> &saved = f->fileDialogs.saved;
    QCOMPARE(saved.size(), 2);
    QCOMPARE(saved[0].title, u"Save Tarvolet Config File"_s);
    QCOMPARE(saved[0].defaultSuffix, u"cfg"_s);
    // The first dialog proposes msg.cfg; the second one proposes the full path chosen in the
    // first.
    QCOMPARE(saved[0].fileName, u"msg.cfg"_s);
    QCOMPARE(saved[1].fileName, path(u"first.cfg"_s));

    // The open dialog keeps its own proposal.
    const QList<core::FileDialogSetup> &opened = f->fileDialogs.opened;
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0].title, u"Load Tarvolet Config File"_s);
    QCOMPARE(opened[0].defaultSuffix, u"cfg"_s);
    QCOMPARE(opened[0].fileName, u"msg.cfg"_s);
    QCOMPARE(opened[1].fileName, path(u"first.cfg"_s));
    QVERIFY(opened[0].filter.contains(u"*.cfg"_s));
    QVERIFY(saved[0].filter.contains(u"*.cfg"_s));
    QVERIFY(f->display.shown.isEmpty());
}

void TestConfigFile::cancelledDialogsDoNothing()
{
    const QString file = path(u"cancel.cfg"_s);
    save(file);
    find<QRadioButton>("rbtnWarning")->setChecked(true);
    // No answer is queued for these two clicks, so both dialogs end as cancelled.
    QTest::mouseClick(find<QPushButton>("btnSave"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("btnLoad"), Qt::LeftButton);
    // Had Load read the file after all, its Type=0 would have moved the selection back to Error.
    QVERIFY(find<QRadioButton>("rbtnWarning")->isChecked());
    // Still the type of the first save: the cancelled Save did not write the Warning chosen since.
    QVERIFY(fileBytes(file).contains("Type=0"));
    // The next dialogs still propose the name last chosen.
    QCOMPARE(f->fileDialogs.saved.last().fileName, file);
    QCOMPARE(f->fileDialogs.opened.last().fileName, u"msg.cfg"_s);
}

void TestConfigFile::savedLayout()
{
    find<QPlainTextEdit>("Memo1")->setPlainText(
        u"The server goes down at noon.\nPlease save your work now."_s);
    find<QRadioButton>("rbtnWarning")->setChecked(true);
    // Named with Cancel first, yet the file says OKCANCEL, because the words are written in their
    // fixed order.
    setTicked({u"chkCancel"_s, u"chkOK"_s});
    // Typing into the minutes box is enough: the file gets Time=15, and Delay=TRUE because the
    // minutes are not 0.
    find<QLineEdit>("txtMinutes")->setText(u"15"_s);
    const QString file = path(u"layout.cfg"_s);
    save(file);
    // The whole file is compared, so the order of the keys, the CR LF line ends and the absence of
    // a byte order mark are all part of the check.
    QCOMPARE(fileBytes(file), QByteArray("[Message1]\r\n"
                                         "Text=The server goes down at noon.^Please save your "
                                         "work now.\r\n"
                                         "Type=1\r\n"
                                         "Delay=TRUE\r\n"
                                         "Time=15\r\n"
                                         "Buttons=OKCANCEL\r\n"));
}

void TestConfigFile::saveKeepsOtherLines()
{
    const QString file = path(u"kept.cfg"_s);
    // The section and one key are spelled in another case than the program writes, and the other
    // keys it writes are missing.
    QVERIFY(writeBytes(file, "; notes\r\n[Other]\r\na=1\r\n\r\n[MESSAGE1]\r\ntype=3\r\n"
                             "Extra=x\r\n\r\n[Tail]\r\nb=2\r\n"));
    save(file);
    // The section and "type" are matched without regard to case and keep their spelling; only the
    // value changes, in its old place. The missing keys go to the end of their section, after
    // Extra and before the blank line, so they do not slip into [Tail].
    QCOMPARE(fileBytes(file), QByteArray("; notes\r\n[Other]\r\na=1\r\n\r\n[MESSAGE1]\r\ntype=0\r\n"
                                         "Extra=x\r\nText=\r\nDelay=FALSE\r\nTime=0\r\n"
                                         "Buttons=\r\n\r\n[Tail]\r\nb=2\r\n"));
}

// Works for root as well: no permission bit keeps root from a file, but a
// missing folder does.
void TestConfigFile::saveFailure()
{
    const QString file = path(u"missing/msg.cfg"_s);
    find<QRadioButton>("rbtnWarning")->setChecked(true);
    save(file);
    QCOMPARE(f->display.shown.size(), 1);
    const core::Message &box = f->display.shown.constFirst();
    QCOMPARE(box.text, u"Unable to write to "_s + file + u"."_s);
    QCOMPARE(box.type, core::DialogType::Error);
    QCOMPARE(box.buttons, core::buttonBit(core::MessageButton::OK));
    // The failed save must not leave an empty file or a new folder behind.
    QVERIFY(!QFile::exists(file));
    QVERIFY(f->form->isVisible());
    QVERIFY(find<QRadioButton>("rbtnWarning")->isChecked());
}

// The disk fills up during the save: the whole message goes in or none of
// it, so the file keeps the old message, whole.
void TestConfigFile::saveLeavesFileAsItWas()
{
    const QString file = path(u"full.cfg"_s);
    const QByteArray old = "[Message1]\r\nText=hello\r\nType=2\r\nDelay=FALSE\r\n";
    QVERIFY(writeBytes(file, old));
    find<QPlainTextEdit>("Memo1")->setPlainText(u"a longer message than the one before"_s);
    find<QRadioButton>("rbtnWarning")->setChecked(true);
    {
        // The old file has 45 bytes, so the limit is 49. The new header and Text line alone take
        // 12 + 43 = 55 bytes, so the save must fail partway. The block ends the limit before the
        // checks run.
        const FileSizeLimit limit(old.size() + 4);
        save(file);
    }
    QCOMPARE(fileBytes(file), old);
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.shown.constFirst().text, u"Unable to write to "_s + file + u"."_s);
    QVERIFY(find<QRadioButton>("rbtnWarning")->isChecked());
    QVERIFY(f->form->isVisible());
}

void TestConfigFile::everyButtonCombination()
{
    const QString file = path(u"combination.cfg"_s);
    // Nine boxes give 2 to the 9th, or 512 sets. Bit i of the mask ticks box i, so mask 3 ticks
    // Yes and No.
    for (unsigned mask = 0; mask < 512; ++mask) {
        QStringList boxes;
        for (int i = 0; i < 9; ++i) {
            if (mask & (1u << i))
                boxes.append(QLatin1String(kButtonChecks[i]));
        }
        // The pass with nothing ticked leaves the window on "Hide Buttons", which is saved as
        // empty whatever is ticked, so "Display Buttons" has to be chosen again first.
        find<QRadioButton>("rbtnDisplayButtons")->setChecked(true);
        setTicked(boxes);
        save(file);
        // This ticks all nine boxes, so the load has to clear the ones that the file does not
        // name.
        find<QRadioButton>("rbtnShowAll")->setChecked(true);
        load(file);
        QCOMPARE(tickedBoxes(), boxes);
        // Nothing ticked is written empty and comes back as "Hide Buttons".
        QCOMPARE(checkedOf(kButtonChoices), mask ? u"rbtnDisplayButtons"_s : u"rbtnNoButtons"_s);
    }
    QVERIFY(f->display.shown.isEmpty());
}

void TestConfigFile::buttonChoices_data()
{
    QTest::addColumn<QString>("choice");
    // The choice the window shows when the file is loaded. Rows where it equals the saved choice
    // check that loading the same choice still settles the boxes.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("show all") << u"rbtnShowAll"_s << u"rbtnNoButtons"_s
                              << QByteArray("Buttons=ALL\r\n");
    QTest::newRow("show all over show all")
        << u"rbtnShowAll"_s << u"rbtnShowAll"_s << QByteArray("Buttons=ALL\r\n");
    QTest::newRow("hide") << u"rbtnNoButtons"_s << u"rbtnShowAll"_s << QByteArray("Buttons=\r\n");
    QTest::newRow("hide over display")
        << u"rbtnNoButtons"_s << u"rbtnDisplayButtons"_s << QByteArray("Buttons=\r\n");
}

void TestConfigFile::buttonChoices()
{
    QFETCH(QString, choice);
    QFETCH(QString, before);
    QFETCH(QByteArray, line);
    const QString file = path(u"choice.cfg"_s);
    find<QRadioButton>(qPrintable(choice))->setChecked(true);
    save(file);
    QVERIFY(fileBytes(file).contains(line));

    find<QRadioButton>(qPrintable(before))->setChecked(true);
    // A tick that the load has to overwrite: hiding must end with no tick at all and "Show ALL"
    // with nine.
    setTicked({u"chkOK"_s});
    load(file);
    QCOMPARE(checkedOf(kButtonChoices), choice);
    const bool all = choice == u"rbtnShowAll"_s;
    QCOMPARE(tickedBoxes().size(), all ? 9 : 0);
    // The boxes are enabled under "Show ALL" and disabled under "Hide Buttons", the two choices
    // tested here.
    for (const char *name : kButtonChecks)
        QCOMPARE(find<QCheckBox>(name)->isEnabled(), all);
}

void TestConfigFile::types_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("error") << u"rbtnError"_s << QByteArray("Type=0\r\n");
    QTest::newRow("warning") << u"rbtnWarning"_s << QByteArray("Type=1\r\n");
    QTest::newRow("information") << u"rbtnInformational"_s << QByteArray("Type=2\r\n");
    QTest::newRow("confirmation") << u"rbtnConfirmation"_s << QByteArray("Type=3\r\n");
}

void TestConfigFile::types()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, line);
    const QString file = path(u"type.cfg"_s);
    find<QRadioButton>(qPrintable(type))->setChecked(true);
    save(file);
    QVERIFY(fileBytes(file).contains(line));
    // Any type but the saved one will do, so that the load has to change the selection for the
    // test to pass.
    const QString other = type == u"rbtnError"_s ? u"rbtnWarning"_s : u"rbtnError"_s;
    find<QRadioButton>(qPrintable(other))->setChecked(true);
    load(file);
    QVERIFY(find<QRadioButton>(qPrintable(type))->isChecked());
}

void TestConfigFile::minutes_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hint");

    // Zero minutes is written as Delay=FALSE with Time=0; any other number in these rows gives
    // TRUE. Loading 0 also brings the hint for an immediate box.
    QTest::newRow("0") << 0 << QByteArray("Delay=FALSE\r\nTime=0\r\n") << u"minutes"_s
                       << u"Display message right away"_s;
    QTest::newRow("1") << 1 << QByteArray("Delay=TRUE\r\nTime=1\r\n") << u"minute"_s
                       << u"1 minute"_s;
    QTest::newRow("60") << 60 << QByteArray("Delay=TRUE\r\nTime=60\r\n") << u"minutes"_s
                        << u"60 minutes"_s;
}

void TestConfigFile::minutes()
{
    QFETCH(int, minutes);
    QFETCH(QByteArray, lines);
    const QString file = path(u"minutes.cfg"_s);
    find<QSlider>("TrackBar1")->setValue(minutes);
    save(file);
    QVERIFY(fileBytes(file).contains(lines));

    // The window is set to the other delay mode and to 33 minutes, so every value checked below
    // must come from the file.
    find<QRadioButton>("rbtnTime")->setChecked(true);
    find<QLineEdit>("txtMinutes")->setText(u"33"_s);
    load(file);
    QVERIFY(find<QRadioButton>("rbtnMinutes")->isChecked());
    QVERIFY(find<QSlider>("TrackBar1")->isEnabled());
    QCOMPARE(find<QSlider>("TrackBar1")->value(), minutes);
    QCOMPARE(find<QLineEdit>("txtMinutes")->text(), QString::number(minutes));
    QTEST(find<QLabel>("lblminutes")->text(), "label");
    QTEST(find<QSlider>("TrackBar1")->toolTip(), "hint");
}

void TestConfigFile::clockTime_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("24-hour") << u"de_DE"_s << QByteArray("Time=14:30:05\r\n");
    QTest::newRow("12-hour") << u"en_US"_s << QByteArray("Time=2:30:05 PM\r\n");
    QTest::newRow("other separator") << u"fi_FI"_s << QByteArray("Time=14.30.05\r\n");
}

// The picker's time of day goes into the file in the user's time format and
// comes back; the picker keeps its date.
void TestConfigFile::clockTime()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, line);
    // Set before the save, which formats the time by the default locale, and kept for the load,
    // which reads it back.
    QLocale::setDefault(QLocale(locale));
    const QString file = path(u"time.cfg"_s);
    auto *picker = find<QDateTimeEdit>("txtTime");
    const QDate date = picker->date();
    find<QRadioButton>("rbtnTime")->setChecked(true);
    picker->setTime(QTime(14, 30, 5));
    save(file);
    // Passing the bytes as the message shows what was really written when a locale formats the
    // time differently.
    QVERIFY2(fileBytes(file).contains("Delay=TRUE\r\n" + line), fileBytes(file).constData());

    find<QRadioButton>("rbtnMinutes")->setChecked(true);
    // Moved away from the saved time, so 14:30:05 can only come back through the load.
    picker->setTime(QTime(8, 0));
    load(file);
    QVERIFY(f->display.shown.isEmpty());
    QVERIFY(find<QRadioButton>("rbtnTime")->isChecked());
    QVERIFY(picker->isEnabled());
    QVERIFY(!find<QSlider>("TrackBar1")->isEnabled());
    // Both sides are built from a date and a time, which leaves any difference in time zone
    // settings out of the comparison.
    QCOMPARE(QDateTime(picker->date(), picker->time()), QDateTime(date, QTime(14, 30, 5)));
}

void TestConfigFile::texts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("loaded");

    QTest::newRow("lines") << u"one\ntwo\n\nfour"_s << QByteArray("Text=one^two^^four\r\n")
                           << u"one\ntwo\n\nfour"_s;
    // The file uses the caret for a line break, so a typed caret cannot be told apart from one and
    // comes back as two lines.
    QTest::newRow("caret becomes a line break")
        << u"a^b"_s << QByteArray("Text=a^b\r\n") << u"a\nb"_s;
    // The blanks do reach the file; they are dropped on reading, as are the quotes in the next
    // row.
    QTest::newRow("outer blanks are lost") << u"  a  "_s << QByteArray("Text=  a  \r\n") << u"a"_s;
    QTest::newRow("outer quotes are lost") << u"\"a\""_s << QByteArray("Text=\"a\"\r\n") << u"a"_s;
    // The file is UTF-8: ü is C3 BC and ß is C3 9F. The final e is written as \x65 because a plain
    // e would be read as another hex digit of \x9f.
    QTest::newRow("accents") << u"Grüße"_s << QByteArray("Text=Gr\xc3\xbc\xc3\x9f\x65\r\n")
                             << u"Grüße"_s;
    // The file gets the whole text, 1020 + 1 + 4 = 1025 characters. Reading stops after 1023,
    // which leaves the 1020 x, the line break and "ab".
    QTest::newRow("cut at 1023") << QString(1020, u'x') + u"\nabcd"_s
                                 << QByteArray(QByteArray("Text=") + QByteArray(1020, 'x') +
                                               "^abcd\r\n")
                                 << QString(1020, u'x') + u"\nab"_s;
}

void TestConfigFile::texts()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, line);
    const QString file = path(u"text.cfg"_s);
    auto *memo = find<QPlainTextEdit>("Memo1");
    memo->setPlainText(typed);
    save(file);
    QVERIFY(fileBytes(file).startsWith("[Message1]\r\n" + line));
    // Replaced before the load, so the text compared afterwards cannot be the one that was typed.
    memo->setPlainText(u"something else"_s);
    load(file);
    QTEST(memo->toPlainText(), "loaded");
}

void TestConfigFile::messageTextCheck()
{
    const QString file = path(u"check.cfg"_s);
    auto *check = find<QCheckBox>("chkMessage");
    auto *memo = find<QPlainTextEdit>("Memo1");

    // The text is saved whatever the check box shows, and the check box is not.
    memo->setPlainText(u"kept"_s);
    check->setChecked(false);
    save(file);
    QVERIFY(fileBytes(file).contains("Text=kept\r\n"));
    load(file);
    // A text that is not empty leaves the check box alone: it stays unticked here and ticked after
    // the next load.
    QVERIFY(!check->isChecked());
    QCOMPARE(memo->toPlainText(), u"kept"_s);

    check->setChecked(true);
    load(file);
    QVERIFY(check->isChecked());
    QVERIFY(memo->isEnabled());

    // An empty text clears the check box, which disables the memo.
    loadLines("Text=\r\nType=0\r\nDelay=FALSE\r\n");
    QVERIFY(!check->isChecked());
    QVERIFY(!memo->isEnabled());
}

// The window's side of the keys; config::readFile's own tests hold every
// value of each.
void TestConfigFile::readType_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("type"); // empty: rejected

    // 7 is a number but none of the four types. It is accepted without an error and the selection
    // stays where the test put it.
    QTest::newRow("7 leaves the type") << QByteArray("Type=7\r\n") << u"rbtnConfirmation"_s;
    // The value may be hexadecimal: 0x2 is 2, the information type.
    QTest::newRow("0x2") << QByteArray("Type=0x2\r\n") << u"rbtnInformational"_s;
    QTest::newRow("abc") << QByteArray("Type=abc\r\n") << QString();
    QTest::newRow("missing") << QByteArray() << QString();
}

void TestConfigFile::readType()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, type);
    // Type 3 appears in none of the rows, so a selection that is still Confirmation was not set by
    // the file.
    find<QRadioButton>("rbtnConfirmation")->setChecked(true);
    // The lines after the type are valid, so whether they took effect shows how far the load went.
    loadLines("Text=t\r\n" + line + "Delay=TRUE\r\nTime=5\r\nButtons=ALL\r\n");
    if (!type.isEmpty()) {
        QVERIFY(f->display.shown.isEmpty());
        QVERIFY(find<QRadioButton>(qPrintable(type))->isChecked());
        QCOMPARE(find<QSlider>("TrackBar1")->value(), 5);
        return;
    }
    QCOMPARE(f->display.shown.size(), 1);
    const core::Message &box = f->display.shown.constFirst();
    QCOMPARE(box.text, u"Type Of message is incorrect. Never modify the config file manually!"_s);
    QCOMPARE(box.type, core::DialogType::Error);
    QCOMPARE(box.buttons, core::buttonBit(core::MessageButton::OK));
    QVERIFY(box.caption.isEmpty());
    QVERIFY(f->display.unasked.isEmpty()); // the answer to the user's Load
    // A type that cannot be read closes the window and sets the exit code, unlike a bad delay,
    // after which readDelay expects the window to stay open.
    QVERIFY(!f->form->isVisible());
    QCOMPARE(f->form->exitCode(), command::kRejectedType);
    // The load stopped at the type.
    QCOMPARE(find<QPlainTextEdit>("Memo1")->toPlainText(), u"t"_s);
    // The file asks for 5 minutes and all buttons; neither was applied.
    QCOMPARE(find<QSlider>("TrackBar1")->value(), 0);
    QVERIFY(find<QRadioButton>("rbtnDisplayButtons")->isChecked());
}

void TestConfigFile::readDelay_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("timeMode");
    QTest::addColumn<int>("position");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("error");

    // An invalid time marks the rows in which the picker must keep what it had.
    const QTime none;
    // A small "true" does not switch the delay on: the bar goes to 0, and Time=abc brings no
    // error.
    QTest::newRow("small true") << QByteArray("Delay=true\r\nTime=abc\r\n") << false << 0 << none
                                << QString();
    // A missing Delay line is not the same as one that is off: Time is still read, and the bar
    // goes to 5.
    QTest::newRow("no Delay line") << QByteArray("Time=5\r\n") << false << 5 << none << QString();
    // 75 is accepted and held at the bar's end, 60.
    QTest::newRow("75") << QByteArray("Delay=TRUE\r\nTime=75\r\n") << false << 60 << none
                        << QString();
    // A clock time switches the mode and sets the picker; the bar keeps its 7.
    QTest::newRow("2:30 PM") << QByteArray("Delay=TRUE\r\nTime=2:30 PM\r\n") << true << 7
                             << QTime(14, 30) << QString();
    // The text has the form of a clock time, so the mode has already changed when the value turns
    // out to be invalid. The picker keeps its old time.
    QTest::newRow("25:00:00") << QByteArray("Delay=TRUE\r\nTime=25:00:00\r\n") << true << 7 << none
                              << u"'25:00:00' is not a valid time."_s;
    // An empty value is treated as a number of minutes, hence the integer error and the unchanged
    // bar.
    QTest::newRow("empty") << QByteArray("Delay=TRUE\r\nTime=\r\n") << false << 7 << none
                           << u"'' is not a valid integer value."_s;
    QTest::newRow("not a number") << QByteArray("Time=5m\r\n") << false << 7 << none
                                  << u"'5m' is not a valid integer value."_s;
}

// The window starts at 7 minutes with "Show ALL Buttons"; the file asks for
// OK alone, which is applied only when the delay loaded.
void TestConfigFile::readDelay()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, timeMode);
    QFETCH(int, position);
    QFETCH(QTime, time);
    QFETCH(QString, error);
    find<QSlider>("TrackBar1")->setValue(7);
    find<QRadioButton>("rbtnShowAll")->setChecked(true);
    auto *picker = find<QDateTimeEdit>("txtTime");
    // Taken before the load: the date must survive it, and where no valid time is read the time of
    // day must as well.
    const QDateTime before = QDateTime(picker->date(), picker->time());

    loadLines("Text=t\r\nType=2\r\n" + lines + "Buttons=OK\r\n");

    QVERIFY(f->form->isVisible());
    QVERIFY(find<QRadioButton>("rbtnInformational")->isChecked());
    QCOMPARE(find<QRadioButton>("rbtnTime")->isChecked(), timeMode);
    QCOMPARE(find<QSlider>("TrackBar1")->value(), position);
    QCOMPARE(QDateTime(picker->date(), picker->time()),
             time.isValid() ? QDateTime(before.date(), time) : before);
    if (error.isEmpty()) {
        QVERIFY(f->display.shown.isEmpty());
        // With a clock time the minutes box shows 0 although the bar still stands at 7.
        QCOMPARE(find<QLineEdit>("txtMinutes")->text(),
                 timeMode ? u"0"_s : QString::number(position));
        QCOMPARE(tickedBoxes(), QStringList{u"chkOK"_s});
        return;
    }
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.shown.constFirst().text, error);
    QCOMPARE(f->display.shown.constFirst().type, core::DialogType::Error);
    // Neither the minutes display nor the buttons were reached.
    QCOMPARE(find<QLineEdit>("txtMinutes")->text(), u"0"_s);
    // The buttons come after the delay in the load, so an error there leaves "Show ALL" as it was.
    QVERIFY(find<QRadioButton>("rbtnShowAll")->isChecked());
}

void TestConfigFile::readButtons_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("windowChoice");
    QTest::addColumn<QStringList>("windowTicks");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("ticked");

    const QStringList none;
    const QString display = u"rbtnDisplayButtons"_s;
    QTest::newRow("IGNORE") << QByteArray("Buttons=IGNORE\r\n") << display << none << display
                            << QStringList{u"chkIgnore"_s};
    QTest::newRow("IGNORENO") << QByteArray("Buttons=IGNORENO\r\n") << display << none << display
                              << QStringList{u"chkNo"_s, u"chkIgnore"_s};
    // A small "all" is neither the choice ALL nor a button word. The result is "Display Buttons"
    // with nothing ticked, although the window had all nine ticked before.
    QTest::newRow("all") << QByteArray("Buttons=all\r\n") << u"rbtnShowAll"_s << none << display
                         << none;
    // Without a Buttons line the window's own state decides. With nothing ticked the outcome is
    // "Hide Buttons", the same as for an empty value.
    QTest::newRow("missing, nothing ticked")
        << QByteArray() << display << none << u"rbtnNoButtons"_s << none;
    QTest::newRow("missing, Yes ticked") << QByteArray() << display << QStringList{u"chkYes"_s}
                                         << display << QStringList{u"chkYes"_s};
    // The window stays on "Hide Buttons", but the mark that was kept under it is lost.
    QTest::newRow("missing, hidden with marks")
        << QByteArray() << u"rbtnNoButtons"_s << QStringList{u"chkYes"_s} << u"rbtnNoButtons"_s
        << none;
}

void TestConfigFile::readButtons()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, windowChoice);
    QFETCH(QStringList, windowTicks);
    // The boxes are ticked under "Display Buttons" and the row's choice comes last, since "Show
    // ALL" ticks every box itself and hiding must find the marks already there.
    find<QRadioButton>("rbtnDisplayButtons")->setChecked(true);
    setTicked(windowTicks);
    find<QRadioButton>(qPrintable(windowChoice))->setChecked(true);
    loadLines("Text=t\r\nType=0\r\nDelay=FALSE\r\n" + line);
    QVERIFY(f->display.shown.isEmpty());
    QTEST(checkedOf(kButtonChoices), "choice");
    QTEST(tickedBoxes(), "ticked");
}

void TestConfigFile::windows1252File()
{
    load(QFINDTESTDATA("data/windows_1252.cfg"));
    // The euro sign exists in Windows-1252 but not in Latin-1, so this text also tells these two
    // encodings apart.
    QCOMPARE(find<QPlainTextEdit>("Memo1")->toPlainText(), u"Café crème € 5"_s);
    QVERIFY(find<QRadioButton>("rbtnInformational")->isChecked());
}

void TestConfigFile::utf16File_data()
{
    QTest::addColumn<int>("encoding");
    QTest::newRow("little endian") << int(QStringConverter::Utf16LE);
    QTest::newRow("big endian") << int(QStringConverter::Utf16BE);
}

// Notepad's "Unicode" loads, rather than ending with the Type error.
void TestConfigFile::utf16File()
{
    QFETCH(int, encoding);
    const QString file = path(u"unicode.cfg"_s);
    // The byte order mark is asked for explicitly; it comes out as FF FE for little endian and FE
    // FF for big endian.
    QStringEncoder encoder(QStringConverter::Encoding(encoding), QStringEncoder::Flag::WriteBom);
    QVERIFY(writeBytes(file, encoder(u"[Message1]\r\nText=Grüße €\r\nType=2\r\nDelay=TRUE\r\n"
                                     u"Time=12\r\nButtons=YESNO\r\n"_s)));
    load(file);
    QVERIFY(f->display.shown.isEmpty());
    QCOMPARE(find<QPlainTextEdit>("Memo1")->toPlainText(), u"Grüße €"_s);
    QVERIFY(find<QRadioButton>("rbtnInformational")->isChecked());
    QCOMPARE(find<QSlider>("TrackBar1")->value(), 12);
    // The outer parentheses keep the comma in the list from splitting the macro's arguments.
    QCOMPARE(tickedBoxes(), (QStringList{u"chkYes"_s, u"chkNo"_s}));
}

void TestConfigFile::clockTimeFromAnotherLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("error");

    const QString none;
    QTest::newRow("fi_FI's on en_US")
        << u"en_US"_s << QByteArray("23.59.00") << QTime(23, 59) << none;
    QTest::newRow("en_US's on de_DE")
        << u"de_DE"_s << QByteArray("2:30:00 PM") << QTime(14, 30) << none;
    QTest::newRow("de_DE's on fi_FI")
        << u"fi_FI"_s << QByteArray("14:30:00") << QTime(14, 30) << none;
    QTest::newRow("small pm on fi_FI")
        << u"fi_FI"_s << QByteArray("2:30 pm") << QTime(14, 30) << none;
    // Three groups separated by dots have the form of a clock time, so 25.00.00 fails as a time.
    // The single dot of 1.5 in the next row does not, and that value fails as a number.
    QTest::newRow("dotted, no time")
        << u"en_US"_s << QByteArray("25.00.00") << QTime() << u"'25.00.00' is not a valid time."_s;
    QTest::newRow("no shape") << u"de_DE"_s << QByteArray("1.5") << QTime()
                              << u"'1.5' is not a valid integer value."_s;
}

// A clock time saved on a desktop of another locale loads on this one;
// a value that is neither a clock time nor minutes fails as before.
void TestConfigFile::clockTimeFromAnotherLocale()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, value);
    QFETCH(QTime, time);
    QFETCH(QString, error);
    QLocale::setDefault(QLocale(locale));
    auto *picker = find<QDateTimeEdit>("txtTime");
    // A config file holds a time of day without a date, so the picker's date must be the same
    // after the load.
    const QDate date = picker->date();
    loadLines("Text=t\r\nType=2\r\nDelay=TRUE\r\nTime=" + value + "\r\n");
    if (error.isEmpty()) {
        QVERIFY(f->display.shown.isEmpty());
        QVERIFY(find<QRadioButton>("rbtnTime")->isChecked());
        QCOMPARE(QDateTime(picker->date(), picker->time()), QDateTime(date, time));
        return;
    }
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.shown.constFirst().text, error);
}

void TestConfigFile::fileOfAnotherKind()
{
    const QString file = path(u"other.png"_s);
    // The length is given because the data contains zero bytes, at the first of which a plain
    // literal would end: 8 bytes of signature, 4 of length and 4 of chunk name make 16.
    QVERIFY(writeBytes(file, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
    find<QPlainTextEdit>("Memo1")->setPlainText(u"before"_s);
    load(file);
    // The file has no Message1 section, so its text reads as empty, which clears the memo and the
    // check box. The missing type then ends the load as in readType.
    QCOMPARE(find<QPlainTextEdit>("Memo1")->toPlainText(), QString());
    QVERIFY(!find<QCheckBox>("chkMessage")->isChecked());
    QCOMPARE(f->display.shown.size(), 1);
    QVERIFY(f->display.shown.constFirst().text.startsWith(u"Type Of message is incorrect."_s));
    QVERIFY(!f->form->isVisible());
}

void TestConfigFile::loadRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");

    const QString notAMessageFile =
        u" is not a message config file (not a regular file, or larger than 1 MiB)."_s;
    // Opening a FIFO for reading normally waits until something opens it for writing, so a load
    // that simply opened it could hang the window.
    const QString fifo = path(u"fifo.cfg"_s);
    ::mkfifo(QFile::encodeName(fifo).constData(), 0666);
    QTest::newRow("FIFO") << fifo << fifo + notAMessageFile;
    QTest::newRow("folder") << m_dir.path() << m_dir.path() + notAMessageFile;
    // This device never reaches an end, so reading until the end of the file would not finish.
    QTest::newRow("/dev/zero") << u"/dev/zero"_s << u"/dev/zero"_s + notAMessageFile;
    const QString large = path(u"large.cfg"_s);
    // The file begins as a valid message and is a regular file, so its size is the one reason to
    // refuse it.
    writeBytes(large, "[Message1]\r\nType=2\r\n" + QByteArray(2 * 1024 * 1024, '\n'));
    QTest::newRow("2 MiB") << large << large + notAMessageFile;
    // A file that fails to read, for root too.
    QTest::newRow("I/O error") << u"/proc/self/mem"_s << u"Unable to read /proc/self/mem."_s;
}

// An error box at once; the window stays as it was, and usable.
void TestConfigFile::loadRefused()
{
    QFETCH(QString, file);
    find<QPlainTextEdit>("Memo1")->setPlainText(u"before"_s);
    load(file);
    QCOMPARE(f->display.shown.size(), 1);
    const core::Message &box = f->display.shown.constFirst();
    QTEST(box.text, "error");
    QCOMPARE(box.type, core::DialogType::Error);
    QVERIFY(f->form->isVisible());
    QCOMPARE(f->form->exitCode(), 0);
    QCOMPARE(find<QPlainTextEdit>("Memo1")->toPlainText(), u"before"_s);

    // A normal save afterwards proves that the window still works. The number of boxes stays at
    // one, and the file holds the text from before the refused load.
    const QString good = path(u"good.cfg"_s);
    save(good);
    QCOMPARE(f->display.shown.size(), 1);
    QVERIFY(fileBytes(good).contains("Text=before\r\n"));
}

void TestConfigFile::saveRefused()
{
    const QString fifo = path(u"save-fifo.cfg"_s);
    // The result is checked because without the FIFO the save would simply create a regular file
    // and succeed.
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0);
    save(fifo);
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.shown.constFirst().text, u"Unable to write to "_s + fifo + u"."_s);
    QVERIFY(f->form->isVisible());
}

void TestConfigFile::unattendedRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("exitCode");

    const QString notAMessageFile =
        u" is not a message config file (not a regular file, or larger than 1 MiB)."_s;
    // Not the name used by loadRefused_data: the folder is shared, and mkfifo fails where the name
    // already exists.
    const QString fifo = path(u"unattended-fifo.cfg"_s);
    ::mkfifo(QFile::encodeName(fifo).constData(), 0666);
    QTest::newRow("FIFO") << fifo << fifo + notAMessageFile << command::kNotAMessageFile;
    QTest::newRow("/dev/zero") << u"/dev/zero"_s << u"/dev/zero"_s + notAMessageFile
                               << command::kNotAMessageFile;
    const QString large = path(u"unattended-large.cfg"_s);
    writeBytes(large, "[Message1]\r\nType=2\r\n" + QByteArray(2 * 1024 * 1024, '\n'));
    QTest::newRow("2 MiB") << large << large + notAMessageFile << command::kNotAMessageFile;
    // A file that cannot be read has an exit code of its own, apart from one that is no message
    // file.
    QTest::newRow("I/O error") << u"/proc/self/mem"_s << u"Unable to read /proc/self/mem."_s
                               << command::kUnreadableFile;
    // A folder of the name is no file of it.
    QTest::newRow("folder") << m_dir.path() << u"File "_s + m_dir.path() + u" does not exist."_s
                            << command::kMissingFile;
}

// Started from such a file, the program shows why and ends with the code
// that says so.
void TestConfigFile::unattendedRefused()
{
    QFETCH(QString, file);
    LaunchFixture launch;
    // The path follows /c directly, without a blank. What run returns is compared with the row's
    // exit code.
    QTEST(launch.run(u"/c"_s + file), "exitCode");
    // The error box is the only one: no message is shown from a refused file.
    QCOMPARE(launch.display.shown.size(), 1);
    QTEST(launch.display.shown.constFirst().text, "error");
    QCOMPARE(launch.display.shown.constFirst().type, core::DialogType::Error);
}

void TestConfigFile::unattendedButtonsFromReader_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("buttons");

    QTest::newRow("IGNORENO") << QByteArray("Buttons=IGNORENO\r\n")
                              << int(core::buttonBit(core::MessageButton::Ignore) |
                                     core::buttonBit(core::MessageButton::No));
    QTest::newRow("ALL") << QByteArray("Buttons=ALL\r\n") << int(core::kShowAllButtons);
    // An empty and a missing Buttons line both give no buttons here. In the window a missing line
    // can keep ticked boxes, as readButtons shows.
    QTest::newRow("hidden") << QByteArray("Buttons=\r\n") << 0;
    QTest::newRow("missing") << QByteArray() << 0;
}

// Started from a file, the box carries the buttons the reader found.
void TestConfigFile::unattendedButtonsFromReader()
{
    QFETCH(QByteArray, line);
    const QString file = path(u"unattended.cfg"_s);
    QVERIFY(writeBytes(file, "[Message1]\r\nText=x\r\nType=1\r\nDelay=FALSE\r\nTime=0\r\n" + line));
    LaunchFixture launch;
    launch.run(u"/c"_s + file);
    QCOMPARE(launch.display.shown.size(), 1);
    QTEST(int(launch.display.shown.constFirst().buttons), "buttons");
    QCOMPARE(launch.display.shown.constFirst().type, core::DialogType::Warning);
}

// Started from a file, the box takes the file's caption and timeout, and a
// box that closes by itself ends the program with its own code.
void TestConfigFile::unattendedTitleAndTimeout()
{
    const QString file = path(u"titled.cfg"_s);
    QVERIFY(writeBytes(file, "[Message1]\r\nText=x\r\nType=1\r\nDelay=FALSE\r\nTime=0\r\n"
                             "Title=Server\r\nTimeout=30\r\n"));
    LaunchFixture launch;
    // Makes the display report that the box closed by itself, so the test does not have to wait
    // for the 30 seconds.
    launch.display.timesOut = true;
    // The expected status is taken from the table of outcomes, so this test follows the table if
    // the code in it changes.
    QCOMPARE(launch.run(u"/c"_s + file), runs::outcomeRow(runs::Outcome::TimedOut).status);
    QCOMPARE(launch.display.shown.size(), 1);
    QCOMPARE(launch.display.shown.constFirst().caption, u"Server"_s);
    QCOMPARE(launch.display.shown.constFirst().timeout, std::chrono::seconds(30));
}

void TestConfigFile::unattendedTimeoutRefused()
{
    const QString file = path(u"badtimeout.cfg"_s);
    // The other lines are valid, so the refusal can only come from the timeout.
    QVERIFY(writeBytes(file, "[Message1]\r\nText=x\r\nType=1\r\nDelay=FALSE\r\nTimeout=soon\r\n"));
    LaunchFixture launch;
    // A bad timeout ends the program with the code for a rejected time, and the error box appears
    // in place of the message.
    QCOMPARE(launch.run(u"/c"_s + file), command::kRejectedTime);
    QCOMPARE(launch.display.shown.size(), 1);
    QCOMPARE(launch.display.shown.constFirst().text,
             u"'soon' is not a valid timeout (0 to 86400 seconds)."_s);
}

// The window has no controls for the caption and the timeout: a Load does
// not put them on its boxes, and its Save keeps the file's own.
void TestConfigFile::titleAndTimeoutOnlyUnattended()
{
    const QString file = path(u"kept-title.cfg"_s);
    QVERIFY(writeBytes(file, "[Message1]\r\nText=x\r\nType=1\r\nDelay=FALSE\r\n"
                             "Title=Server\r\nTimeout=30\r\n"));
    load(file);
    QTest::mouseClick(find<QPushButton>("btnPreview"), Qt::LeftButton);
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.shown.constFirst().caption, QString());
    QCOMPARE(f->display.shown.constFirst().timeout, std::chrono::seconds(0));
    // A change made on purpose: the Type=0 found below proves that the save really rewrote the
    // file that still has its title and timeout.
    find<QRadioButton>("rbtnError")->setChecked(true);
    save(file);
    const QByteArray saved = fileBytes(file);
    QVERIFY(saved.contains("Type=0\r\n"));
    // Both lines are still next to each other and unchanged, although the window never displayed
    // them.
    QVERIFY(saved.contains("Title=Server\r\nTimeout=30\r\n"));
}

QTEST_MAIN(TestConfigFile)
#include "tst_config_file.moc"
