// SPDX-License-Identifier: MIT
#include "classic_fixture.h"
#include "focus_walk.h"
#include "modal_window.h"
#include "screen_centre.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const char *const kButtonChecks[] = {"chkYes",   "chkNo",    "chkOK",     "chkCancel", "chkHelp",
                                     "chkAbort", "chkRetry", "chkIgnore", "chkAll"};

// Whether `action`, run from the application's event loop, tells the
// application to end. A program that does not end is stopped after a while
// with another code, so the test fails instead of hanging.
bool endsProgram(const std::function<void()> &action)
{
    QTimer::singleShot(0, qApp, action);
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    return QCoreApplication::exec() == 0;
}

} // namespace

class TestClassicMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only an explicit request ends the event loop, not a window closing.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void init() { f = std::make_unique<ClassicFixture>(); }
    void cleanup() { f.reset(); }

    void initialState();
    void shownInTheMiddleOfTheScreen();
    void controlRules();
    void trackBarTexts_data();
    void trackBarTexts();
    void caretCodec_data();
    void caretCodec();
    void previewKeepsCarets();
    void collectSettings_data();
    void collectSettings();
    void okWithoutDelay();
    void okWaitsForItsMoment_data();
    void okWaitsForItsMoment();
    void enterInTextCommits();
    void endKeys_data();
    void endKeys();
    void aboutShowsVersionInFreshWindow();
    void pickerStartsOnAWholeSecond();
    void tabThroughDisplayButtons_data();
    void tabThroughDisplayButtons();

private:
    void moveTrackBar(int rightPresses, int leftPresses);
    std::unique_ptr<ClassicFixture> f;
};

// Also where no window manager places it.
void TestClassicMain::shownInTheMiddleOfTheScreen()
{
    QVERIFY(isCentredOnScreen(*f->form));
}

void TestClassicMain::initialState()
{
    QCOMPARE(f->form->windowTitle(), u"Tarvolet v1.00"_s);
    QVERIFY(f->find<QRadioButton>("rbtnError")->isChecked());
    QVERIFY(f->find<QRadioButton>("rbtnDisplayButtons")->isChecked());
    QVERIFY(f->find<QRadioButton>("rbtnMinutes")->isChecked());
    for (const char *name : kButtonChecks) {
        QVERIFY2(!f->find<QCheckBox>(name)->isChecked(), name);
        QVERIFY2(f->find<QCheckBox>(name)->isEnabled(), name);
    }
    QVERIFY(f->find<QCheckBox>("chkMessage")->isChecked());
    QVERIFY(f->find<QLineEdit>("txtMessage")->isEnabled());
    QCOMPARE(f->find<QLabel>("lblminutes")->text(), u"0 minutes"_s);
    QCOMPARE(f->find<QSlider>("TrackBar1")->value(), 0);
    QCOMPARE(f->find<QSlider>("TrackBar1")->toolTip(), u"0 minutes"_s);
    auto *picker = f->find<QDateTimeEdit>("txtTime");
    QVERIFY(!picker->isEnabled());
    QCOMPARE(QDateTime(picker->date(), picker->time()), f->clock.now());
    QVERIFY(f->find<QPushButton>("btnOK")->isDefault());
    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
    QCOMPARE(QApplication::focusWidget(), f->find<QLineEdit>("txtMessage"));
}

// The rules are shared with the lite edition; this checks that each of the
// classic window's controls is wired to its own.
void TestClassicMain::controlRules()
{
    f->find<QRadioButton>("rbtnShowAll")->click();
    for (const char *name : kButtonChecks)
        QVERIFY2(f->find<QCheckBox>(name)->isChecked(), name);
    f->find<QCheckBox>("chkRetry")->click();
    QVERIFY(f->find<QRadioButton>("rbtnDisplayButtons")->isChecked());

    f->find<QRadioButton>("rbtnNoButtons")->click();
    for (const char *name : kButtonChecks)
        QVERIFY2(!f->find<QCheckBox>(name)->isEnabled(), name);
    f->find<QRadioButton>("rbtnDisplayButtons")->click();
    for (const char *name : kButtonChecks)
        QVERIFY2(f->find<QCheckBox>(name)->isEnabled(), name);
    QVERIFY(!f->find<QCheckBox>("chkRetry")->isChecked());
    QVERIFY(f->find<QCheckBox>("chkYes")->isChecked());

    auto *text = f->find<QLineEdit>("txtMessage");
    text->setText(u"kept"_s);
    f->find<QCheckBox>("chkMessage")->click();
    QVERIFY(!text->isEnabled());
    QCOMPARE(text->text(), u"kept"_s);
    f->find<QCheckBox>("chkMessage")->click();
    QVERIFY(text->isEnabled());

    f->find<QRadioButton>("rbtnTime")->click();
    QVERIFY(f->find<QDateTimeEdit>("txtTime")->isEnabled());
    QVERIFY(!f->find<QSlider>("TrackBar1")->isEnabled());
    f->find<QRadioButton>("rbtnMinutes")->click();
    QVERIFY(!f->find<QDateTimeEdit>("txtTime")->isEnabled());
    QVERIFY(f->find<QSlider>("TrackBar1")->isEnabled());
}

void TestClassicMain::moveTrackBar(int rightPresses, int leftPresses)
{
    auto *bar = f->find<QSlider>("TrackBar1");
    for (int i = 0; i < rightPresses; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    for (int i = 0; i < leftPresses; ++i)
        QTest::keyClick(bar, Qt::Key_Left);
}

void TestClassicMain::trackBarTexts_data()
{
    QTest::addColumn<int>("rightPresses");
    QTest::addColumn<int>("leftPresses");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("hint");
    QTest::newRow("0") << 1 << 1 << u"0 minutes"_s << u"Display message right away"_s;
    QTest::newRow("1") << 1 << 0 << u"1 minute"_s << u"1 minute"_s;
    QTest::newRow("2") << 2 << 0 << u"2 minutes"_s << u"2 minutes"_s;
    QTest::newRow("60") << 70 << 0 << u"60 minutes"_s << u"60 minutes"_s;
    // A move that leaves the position as it was still runs the rule.
    QTest::newRow("left at 0") << 0 << 1 << u"0 minutes"_s << u"Display message right away"_s;
}

void TestClassicMain::trackBarTexts()
{
    QFETCH(int, rightPresses);
    QFETCH(int, leftPresses);
    moveTrackBar(rightPresses, leftPresses);
    QTEST(f->find<QLabel>("lblminutes")->text(), "label");
    QTEST(f->find<QSlider>("TrackBar1")->toolTip(), "hint");
}

void TestClassicMain::caretCodec_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a^b") << u"a^b"_s << u"a\n\rb"_s;
    QTest::newRow("^") << u"^"_s << u"\n\r"_s;
    QTest::newRow("^^") << u"x^^y"_s << u"x\n\r\n\ry"_s;
    QTest::newRow("ends") << u"^a^"_s << u"\n\ra\n\r"_s;
    QTest::newRow("none") << u"no breaks"_s << u"no breaks"_s;
    QTest::newRow("empty") << QString() << QString();
}

// Each display converts the typed carets, Preview and OK alike.
void TestClassicMain::caretCodec()
{
    QFETCH(QString, typed);
    QTest::keyClicks(f->find<QLineEdit>("txtMessage"), typed);
    f->find<QPushButton>("btnPreview")->click();
    f->find<QPushButton>("btnOK")->click();
    QCOMPARE(f->display.shown.size(), 2);
    QTEST(f->display.shown.at(0).text, "shown");
    QTEST(f->display.shown.at(1).text, "shown");
}

void TestClassicMain::previewKeepsCarets()
{
    f->find<QLineEdit>("txtMessage")->setText(u"a^b"_s);
    f->find<QPushButton>("btnPreview")->click();
    f->find<QPushButton>("btnPreview")->click();
    QCOMPARE(f->display.shown.size(), 2);
    QCOMPARE(f->display.shown.at(0), f->display.shown.at(1));
    QCOMPARE(f->find<QLineEdit>("txtMessage")->text(), u"a^b"_s);
    QVERIFY(f->form->isVisible());
}

void TestClassicMain::collectSettings_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttons");

    const auto bit = [](MessageButton b) { return int(buttonBit(b)); };
    QTest::newRow("defaults") << QStringList{} << u"Hi"_s << int(DialogType::Error) << 0;
    QTest::newRow("unticked text")
        << QStringList{u"chkMessage"_s} << QString() << int(DialogType::Error) << 0;
    QTest::newRow("warning yes no")
        << QStringList{u"rbtnWarning"_s, u"chkYes"_s, u"chkNo"_s} << u"Hi"_s
        << int(DialogType::Warning) << (bit(MessageButton::Yes) | bit(MessageButton::No));
    QTest::newRow("information, help all ignore")
        << QStringList{u"rbtnInformational"_s, u"chkHelp"_s, u"chkAll"_s, u"chkIgnore"_s} << u"Hi"_s
        << int(DialogType::Information)
        << (bit(MessageButton::Help) | bit(MessageButton::All) | bit(MessageButton::Ignore));
    QTest::newRow("show all") << QStringList{u"rbtnShowAll"_s} << u"Hi"_s << int(DialogType::Error)
                              << int(kShowAllButtons);
    QTest::newRow("confirmation hidden")
        << QStringList{u"rbtnConfirmation"_s, u"chkOK"_s, u"rbtnNoButtons"_s} << u"Hi"_s
        << int(DialogType::Confirmation) << 0;
}

void TestClassicMain::collectSettings()
{
    QFETCH(QStringList, clicks);
    f->find<QLineEdit>("txtMessage")->setText(u"Hi"_s);
    for (const QString &name : clicks)
        f->form->findChild<QAbstractButton *>(name)->click();
    f->find<QPushButton>("btnPreview")->click();
    QCOMPARE(f->display.shown.size(), 1);
    const Message &box = f->display.shown.constFirst();
    QTEST(box.text, "text");
    QTEST(int(box.type), "type");
    QTEST(int(box.buttons), "buttons");
    QVERIFY(box.caption.isEmpty());
    QVERIFY(f->display.unasked.isEmpty());
}

void TestClassicMain::okWithoutDelay()
{
    f->display.onShow = [this](const Message &) { QVERIFY(!f->form->isVisible()); };
    const QDateTime clicked = f->clock.now();
    QVERIFY(endsProgram([this] { f->find<QPushButton>("btnOK")->click(); }));
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.prepared, f->display.shown);
    QCOMPARE(f->display.unasked, f->display.shown);
    QVERIFY(f->clock.sleeps.isEmpty());
    QCOMPARE(f->clock.now(), clicked);
}

void TestClassicMain::okWaitsForItsMoment_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QTime>("picked");
    QTest::addColumn<QDateTime>("shownAt");
    const QDate day(2026, 12, 15);
    QTest::newRow("20 minutes") << QDateTime(day, QTime(10, 50, 30, 250)) << 20 << QTime()
                                << QDateTime(day, QTime(11, 10, 30, 250));
    QTest::newRow("60 minutes") << QDateTime(day, QTime(10, 20)) << 60 << QTime()
                                << QDateTime(day, QTime(11, 20));
    QTest::newRow("clock time later")
        << QDateTime(day, QTime(10, 50)) << 0 << QTime(11, 5, 7) << QDateTime(day, QTime(11, 5, 7));
    QTest::newRow("clock time past")
        << QDateTime(day, QTime(10, 50)) << 0 << QTime(9, 0) << QDateTime(day, QTime(10, 50));
}

void TestClassicMain::okWaitsForItsMoment()
{
    QFETCH(QDateTime, start);
    QFETCH(int, minutes);
    QFETCH(QTime, picked);
    f->clock.set(start);
    if (picked.isValid()) {
        f->find<QRadioButton>("rbtnTime")->click();
        f->find<QDateTimeEdit>("txtTime")->setTime(picked);
    } else {
        f->find<QSlider>("TrackBar1")->setValue(minutes);
    }
    QDateTime shownAt;
    f->display.onShow = [this, &shownAt](const Message &) { shownAt = f->clock.now(); };
    f->find<QPushButton>("btnOK")->click();
    QTEST(shownAt, "shownAt");
    QVERIFY(!f->form->isVisible());
}

void TestClassicMain::enterInTextCommits()
{
    auto *text = f->find<QLineEdit>("txtMessage");
    text->setFocus();
    QTest::keyClicks(text, u"a^b"_s);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.shown.constFirst().text, u"a\n\rb"_s);
    QVERIFY(!f->form->isVisible());
}

void TestClassicMain::endKeys_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape in the text") << u"escape text"_s;
    QTest::newRow("Escape on a radio button") << u"escape radio"_s;
    QTest::newRow("Cancel") << u"cancel"_s;
    QTest::newRow("close box") << u"close"_s;
}

void TestClassicMain::endKeys()
{
    QFETCH(QString, how);
    std::function<void()> end = [this] { f->form->close(); };
    if (how == u"escape text")
        end = [this] { QTest::keyClick(f->find<QLineEdit>("txtMessage"), Qt::Key_Escape); };
    else if (how == u"escape radio")
        end = [this] { QTest::keyClick(f->find<QRadioButton>("rbtnWarning"), Qt::Key_Escape); };
    else if (how == u"cancel")
        end = [this] { f->find<QPushButton>("btnCancel")->click(); };
    QVERIFY(endsProgram(end));
    QVERIFY(f->display.shown.isEmpty());
}

void TestClassicMain::aboutShowsVersionInFreshWindow()
{
    QList<QPointer<QDialog>> openings;
    for (int i = 0; i < 2; ++i) {
        whenModal([&openings](QDialog *about) {
            openings.append(about);
            QCOMPARE(about->windowTitle(), u"About Tarvolet"_s);
            QCOMPARE(about->findChild<QLabel *>(u"lblVersion"_s)->text(), u"1.00"_s);
            press(about, Qt::Key_Return);
        });
        f->find<QPushButton>("btnAbout")->click();
        QCOMPARE(openings.size(), i + 1);
        // Released when its opening ends, so the next one is a new window.
        QVERIFY(openings.last().isNull());
    }
    QVERIFY(f->form->isVisible());
}

// The box of a clock time comes at the second the picker shows, not up to a
// second later for milliseconds it kept from the start.
void TestClassicMain::pickerStartsOnAWholeSecond()
{
    const QDateTime start(QDate(2026, 12, 15), QTime(10, 50, 30, 999));
    const ClassicFixture started(start);
    const auto *picker = started.find<QDateTimeEdit>("txtTime");
    QCOMPARE(QDateTime(picker->date(), picker->time()), QDateTime(start.date(), QTime(10, 50, 30)));
}

void TestClassicMain::tabThroughDisplayButtons_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("visited"); // Tab from the track bar on

    const QStringList checks{u"chkYes"_s,    u"chkNo"_s,    u"chkOK"_s,
                             u"chkCancel"_s, u"chkHelp"_s,  u"chkAll"_s,
                             u"chkAbort"_s,  u"chkRetry"_s, u"chkIgnore"_s};
    QTest::newRow("Hide Buttons") << u"rbtnNoButtons"_s
                                  << QStringList{u"rbtnNoButtons"_s, u"btnOK"_s};
    QTest::newRow("Display Buttons:")
        << u"rbtnDisplayButtons"_s
        << QStringList{u"rbtnDisplayButtons"_s} + checks + QStringList{u"btnOK"_s};
    QTest::newRow("Show ALL Buttons")
        << u"rbtnShowAll"_s << checks + QStringList{u"rbtnShowAll"_s, u"btnOK"_s};
}

// Tab into the group lands on the selected radio button and passes the
// others; Shift+Tab walks back the same way.
void TestClassicMain::tabThroughDisplayButtons()
{
    QFETCH(QString, selected);
    QFETCH(QStringList, visited);

    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
    f->find<QRadioButton>(qPrintable(selected))->setChecked(true);
    f->find<QSlider>("TrackBar1")->setFocus();
    QCOMPARE(focusWalk(Qt::Key_Tab, visited.size()), visited);
    QStringList back(visited.rbegin() + 1, visited.rend());
    back << u"TrackBar1"_s;
    QCOMPARE(focusWalk(Qt::Key_Backtab, back.size()), back);
}

QTEST_MAIN(TestClassicMain)
#include "tst_classic_main.moc"
