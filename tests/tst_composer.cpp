// SPDX-License-Identifier: MIT
// The composing rules and the OK path both editions' main windows share,
// run over each edition's window.
#include "edition_fixture.h"
#include "ends_program.h"
#include "focus_walk.h"
#include "no_window_left.h"
#include "screen_centre.h"
#include "version.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using namespace Qt::Literals::StringLiterals;

// Runs one set of window tests once for each edition, so that the rules both main windows share
// are held by the same code. The global rows of initTestCase_data carry the edition and the points
// where the windows differ: title, message field, minutes label and tab order. For every test and
// data row init builds a fixture of the current edition, and cleanup destroys it before looking
// for windows left behind. The tests work the controls by object name and then read the fixture's
// display, which records the boxes, and its clock, which they can set and which records the
// sleeps.
Q_DECLARE_METATYPE(Edition)

namespace {

// Used here as a plain set of object names; the order in which Tab visits the boxes differs by
// edition and comes from checkTabOrder.
const char *const kButtonChecks[] = {"chkYes",   "chkNo",    "chkOK",     "chkCancel", "chkHelp",
                                     "chkAbort", "chkRetry", "chkIgnore", "chkAll"};

// The message field is a memo in one edition and a one-line edit in the
// other.
void setFieldText(QWidget *field, const QString &text)
{
    // The cast gives null for a field that is no memo. The other branch does not check its own
    // cast, so the field has to be one of these two types.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        memo->setPlainText(text);
    else
        qobject_cast<QLineEdit *>(field)->setText(text);
}

// The counterpart of setFieldText, with the same condition on the field's type.
QString fieldText(const QWidget *field)
{
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->toPlainText();
    return qobject_cast<const QLineEdit *>(field)->text();
}

} // namespace

class TestComposer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Global data: QTest runs every test function once per row here, multiplied by the function's
    // own rows. The six rows of trackBarMoves therefore make twelve runs.
    void initTestCase_data();
    // Only an explicit request ends the event loop, not a window closing.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void initialState();
    void shownInTheMiddleOfTheScreen();
    void showAllThenUntickLeavesShowAll();
    void hideKeepsMarks();
    void messageTextRule();
    void delayModeRule();
    void trackBarMoves_data();
    void trackBarMoves();
    void collectSettings_data();
    void collectSettings();
    void previewShowsBoxAndStays();
    void okWithoutDelay();
    void okWaitsForItsMoment_data();
    void okWaitsForItsMoment();
    void lateBoxSaysWhenItWasDue();
    void pickerStartsOnAWholeSecond();
    void tabThroughDisplayButtons_data();
    void tabThroughDisplayButtons();

private:
    QWidget *messageField() const;
    // Replaced by init before each run and emptied by cleanup, so a test may change the clock, the
    // display's hooks or the controls without undoing it.
    std::unique_ptr<EditionFixture> f;
};

void TestComposer::initTestCase_data()
{
    QTest::addColumn<Edition>("edition");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("messageField");
    // The minutes label at 0.
    QTest::addColumn<QString>("noMinutes");
    // The nine button boxes in the order Tab visits them, and the controls
    // Tab comes from and goes on to around the buttons' group.
    QTest::addColumn<QStringList>("checkTabOrder");
    QTest::addColumn<QString>("beforeButtons");
    QTest::addColumn<QString>("afterButtons");

    // Tab leaves the group for the minutes radio button here and for OK in the classic row. The
    // nine boxes also come in another order, so neither list can serve for both editions.
    QTest::newRow("lite") << Edition::Lite
                          << u"Tarvolet Lite v"_s + QLatin1StringView(version::kLiteText)
                          << u"Memo1"_s << u"minutes"_s
                          << QStringList{u"chkYes"_s, u"chkCancel"_s, u"chkRetry"_s,
                                         u"chkNo"_s,  u"chkHelp"_s,   u"chkAbort"_s,
                                         u"chkOK"_s,  u"chkAll"_s,    u"chkIgnore"_s}
                          << u"rbtnError"_s << u"rbtnMinutes"_s;
    QTest::newRow("classic") << Edition::Classic
                             << u"Tarvolet v"_s + QLatin1StringView(version::kClassicText)
                             << u"txtMessage"_s << u"0 minutes"_s
                             << QStringList{u"chkYes"_s,    u"chkNo"_s,    u"chkOK"_s,
                                            u"chkCancel"_s, u"chkHelp"_s,  u"chkAll"_s,
                                            u"chkAbort"_s,  u"chkRetry"_s, u"chkIgnore"_s}
                             << u"TrackBar1"_s << u"btnOK"_s;
}

void TestComposer::init()
{
    QFETCH_GLOBAL(Edition, edition);
    f = std::make_unique<EditionFixture>(edition);
}

void TestComposer::cleanup()
{
    f.reset();
    verifyNoWindowLeft();
}

// Resolves the name from the global row, Memo1 or txtMessage, to the widget. It returns the common
// base class, so callers go through setFieldText and fieldText for the contents.
QWidget *TestComposer::messageField() const
{
    QFETCH_GLOBAL(QString, messageField);
    // The buffer behind qPrintable lives until the end of the full expression, which covers the
    // call to find; a pointer kept in a variable would dangle.
    return f->find<QWidget>(qPrintable(messageField));
}

// Also where no window manager places it.
void TestComposer::shownInTheMiddleOfTheScreen()
{
    QVERIFY(isCentredOnScreen(*f->form));
}

void TestComposer::initialState()
{
    QFETCH_GLOBAL(QString, title);
    QFETCH_GLOBAL(QString, noMinutes);
    QCOMPARE(f->form->windowTitle(), title);
    QVERIFY(f->find<QRadioButton>("rbtnError")->isChecked());
    QVERIFY(f->find<QRadioButton>("rbtnDisplayButtons")->isChecked());
    QVERIFY(f->find<QRadioButton>("rbtnMinutes")->isChecked());
    // The name is passed as the message, so a failure says which of the nine boxes was wrong.
    for (const char *name : kButtonChecks) {
        QVERIFY2(!f->find<QCheckBox>(name)->isChecked(), name);
        QVERIFY2(f->find<QCheckBox>(name)->isEnabled(), name);
    }
    QVERIFY(f->find<QCheckBox>("chkMessage")->isChecked());
    QVERIFY(messageField()->isEnabled());
    QCOMPARE(f->find<QLabel>("lblminutes")->text(), noMinutes);
    QCOMPARE(f->find<QSlider>("TrackBar1")->value(), 0);
    // The hint reads "0 minutes" only until the bar is first moved; trackBarMoves expects "Display
    // message right away" once it has been moved back to 0.
    QCOMPARE(f->find<QSlider>("TrackBar1")->toolTip(), u"0 minutes"_s);
    auto *picker = f->find<QDateTimeEdit>("txtTime");
    QVERIFY(!picker->isEnabled());
    // Holds because the fixture's usual start is a whole second: the picker drops milliseconds, as
    // pickerStartsOnAWholeSecond shows.
    QCOMPARE(picker->dateTime(), f->clock.now());
    QVERIFY(f->find<QPushButton>("btnOK")->isDefault());
}

void TestComposer::showAllThenUntickLeavesShowAll()
{
    QTest::mouseClick(f->find<QRadioButton>("rbtnShowAll"), Qt::LeftButton);
    for (const char *name : kButtonChecks)
        QVERIFY2(f->find<QCheckBox>(name)->isChecked(), name);

    // Unticking one box gives up "Show ALL" for "Display Buttons" without touching the other eight
    // ticks.
    QTest::mouseClick(f->find<QCheckBox>("chkAbort"), Qt::LeftButton);
    QVERIFY(f->find<QRadioButton>("rbtnDisplayButtons")->isChecked());
    for (const char *name : kButtonChecks) {
        // qstrcmp gives 0 for equal names, so the expected state is unticked for chkAbort and
        // ticked for the others.
        QCOMPARE(f->find<QCheckBox>(name)->isChecked(), qstrcmp(name, "chkAbort") != 0);
        QVERIFY(f->find<QCheckBox>(name)->isEnabled());
    }
}

// Hiding disables the boxes but leaves their ticks in place, so going back to "Display Buttons"
// brings the earlier selection back.
void TestComposer::hideKeepsMarks()
{
    f->find<QCheckBox>("chkYes")->click();
    f->find<QCheckBox>("chkIgnore")->click();
    f->find<QRadioButton>("rbtnNoButtons")->click();
    for (const char *name : kButtonChecks)
        QVERIFY2(!f->find<QCheckBox>(name)->isEnabled(), name);
    QVERIFY(f->find<QCheckBox>("chkYes")->isChecked());

    f->find<QRadioButton>("rbtnDisplayButtons")->click();
    for (const char *name : kButtonChecks)
        QVERIFY2(f->find<QCheckBox>(name)->isEnabled(), name);
    QVERIFY(f->find<QCheckBox>("chkYes")->isChecked());
    QVERIFY(f->find<QCheckBox>("chkIgnore")->isChecked());
    QVERIFY(!f->find<QCheckBox>("chkNo")->isChecked());
}

// Unticking the check box disables the field and keeps its text. What the message then carries is
// a separate matter: the "unticked text" row of collectSettings expects it to be empty.
void TestComposer::messageTextRule()
{
    QWidget *field = messageField();
    setFieldText(field, u"kept"_s);
    f->find<QCheckBox>("chkMessage")->click();
    QVERIFY(!field->isEnabled());
    QCOMPARE(fieldText(field), u"kept"_s);
    f->find<QCheckBox>("chkMessage")->click();
    QVERIFY(field->isEnabled());
}

// The picker and the track bar are never enabled together: choosing one way to delay disables the
// control of the other.
void TestComposer::delayModeRule()
{
    f->find<QRadioButton>("rbtnTime")->click();
    QVERIFY(f->find<QDateTimeEdit>("txtTime")->isEnabled());
    QVERIFY(!f->find<QSlider>("TrackBar1")->isEnabled());

    f->find<QRadioButton>("rbtnMinutes")->click();
    QVERIFY(!f->find<QDateTimeEdit>("txtTime")->isEnabled());
    QVERIFY(f->find<QSlider>("TrackBar1")->isEnabled());
}

void TestComposer::trackBarMoves_data()
{
    QTest::addColumn<int>("rightPresses");
    QTest::addColumn<int>("leftPresses");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("liteLabel");
    QTest::addColumn<QString>("classicLabel");
    // The lite edition also writes the position into its minutes box.
    QTest::addColumn<QString>("minutesBox");
    // Every Right press adds one minute. At 1 the unit is singular; the lite label holds the unit
    // alone, while the classic label also holds the number.
    QTest::newRow("1") << 1 << 0 << u"1 minute"_s << u"minute"_s << u"1 minute"_s << u"1"_s;
    QTest::newRow("2") << 2 << 0 << u"2 minutes"_s << u"minutes"_s << u"2 minutes"_s << u"2"_s;
    QTest::newRow("25") << 25 << 0 << u"25 minutes"_s << u"minutes"_s << u"25 minutes"_s << u"25"_s;
    // One press right and one left, 0 to 1 to 0. The hint then names the effect rather than the
    // number, while the labels still use the plural.
    QTest::newRow("back to 0") << 1 << 1 << u"Display message right away"_s << u"minutes"_s
                               << u"0 minutes"_s << u"0"_s;
    // The bar ends at 60, so the last ten of the 70 presses change nothing.
    QTest::newRow("held at 60") << 70 << 0 << u"60 minutes"_s << u"minutes"_s << u"60 minutes"_s
                                << u"60"_s;
    // A move that leaves the position as it was still runs the rule.
    QTest::newRow("left at 0") << 0 << 1 << u"Display message right away"_s << u"minutes"_s
                               << u"0 minutes"_s << u"0"_s;
}

void TestComposer::trackBarMoves()
{
    QFETCH_GLOBAL(Edition, edition);
    QFETCH(int, rightPresses);
    QFETCH(int, leftPresses);
    auto *bar = f->find<QSlider>("TrackBar1");
    for (int i = 0; i < rightPresses; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    for (int i = 0; i < leftPresses; ++i)
        QTest::keyClick(bar, Qt::Key_Left);
    QTEST(bar->toolTip(), "hint");
    if (edition == Edition::Lite) {
        QTEST(f->find<QLabel>("lblminutes")->text(), "liteLabel");
        QTEST(f->find<QLineEdit>("txtMinutes")->text(), "minutesBox");
    } else {
        QTEST(f->find<QLabel>("lblminutes")->text(), "classicLabel");
    }
}

void TestComposer::collectSettings_data()
{
    // Object names, clicked in the order listed; the order matters where a later click overrides
    // an earlier one, as in the "confirmation hidden" row.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("buttons");

    // The column is an int, so the bits are converted here and the test converts the message's own
    // set in the same way.
    const auto bit = [](core::MessageButton b) { return int(core::buttonBit(b)); };
    QTest::newRow("defaults") << QStringList{} << u"Hi"_s << int(core::DialogType::Error) << 0;
    // The test always enters "Hi" first; with the box unticked that text must not reach the
    // message.
    QTest::newRow("unticked text")
        << QStringList{u"chkMessage"_s} << QString() << int(core::DialogType::Error) << 0;
    QTest::newRow("warning yes no")
        << QStringList{u"rbtnWarning"_s, u"chkYes"_s, u"chkNo"_s} << u"Hi"_s
        << int(core::DialogType::Warning)
        << (bit(core::MessageButton::Yes) | bit(core::MessageButton::No));
    QTest::newRow("information, help all ignore")
        << QStringList{u"rbtnInformational"_s, u"chkHelp"_s, u"chkAll"_s, u"chkIgnore"_s} << u"Hi"_s
        << int(core::DialogType::Information)
        << (bit(core::MessageButton::Help) | bit(core::MessageButton::All) |
            bit(core::MessageButton::Ignore));
    QTest::newRow("information, show all")
        << QStringList{u"rbtnInformational"_s, u"rbtnShowAll"_s} << u"Hi"_s
        << int(core::DialogType::Information) << int(core::kShowAllButtons);
    QTest::newRow("show all") << QStringList{u"rbtnShowAll"_s} << u"Hi"_s
                              << int(core::DialogType::Error) << int(core::kShowAllButtons);
    // OK and Help are ticked before the buttons are hidden. Their marks stay on the boxes, yet the
    // message must carry no button at all.
    QTest::newRow("confirmation hidden")
        << QStringList{u"rbtnConfirmation"_s, u"chkOK"_s, u"chkHelp"_s, u"rbtnNoButtons"_s}
        << u"Hi"_s << int(core::DialogType::Confirmation) << 0;
}

void TestComposer::collectSettings()
{
    QFETCH(QStringList, clicks);
    setFieldText(messageField(), u"Hi"_s);
    // QAbstractButton is the common base of radio buttons and check boxes, so one list of names
    // can hold both.
    for (const QString &name : clicks)
        f->form->findChild<QAbstractButton *>(name)->click();
    f->find<QPushButton>("btnPreview")->click();
    QCOMPARE(f->display.shown.size(), 1);
    const core::Message &box = f->display.shown.constFirst();
    QTEST(box.text, "text");
    QTEST(int(box.type), "type");
    QTEST(int(box.buttons), "buttons");
    QVERIFY(box.caption.isEmpty());
    // A preview answers the user's own click and is not counted as unasked; okWithoutDelay expects
    // the opposite for the box that OK brings.
    QVERIFY(f->display.unasked.isEmpty());
}

void TestComposer::previewShowsBoxAndStays()
{
    f->find<QPushButton>("btnPreview")->click();
    f->find<QPushButton>("btnPreview")->click();
    QCOMPARE(f->display.shown.size(), 2);
    QVERIFY(f->display.unasked.isEmpty());
    QVERIFY(f->form->isVisible());
}

void TestComposer::okWithoutDelay()
{
    // The hook runs while the box is being shown, which proves that the window was hidden before
    // the box came and not after it.
    f->display.onShow = [this](const core::Message &) { QVERIFY(!f->form->isVisible()); };
    const QDateTime clicked = f->clock.now();
    QVERIFY(endsProgram([this] { f->find<QPushButton>("btnOK")->click(); }));
    QCOMPARE(f->display.shown.size(), 1);
    // The message OK prepares is the very one it shows, and it is also counted as unasked.
    QCOMPARE(f->display.prepared, f->display.shown);
    QCOMPARE(f->display.unasked, f->display.shown);
    // No sleep at all is expected, not merely a short one; the unchanged clock below confirms it.
    QVERIFY(f->clock.sleeps.isEmpty());
    QCOMPARE(f->clock.now(), clicked);
}

void TestComposer::okWaitsForItsMoment_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QTime>("picked");
    QTest::addColumn<QDateTime>("shownAt");
    const QDate day(2026, 12, 15);
    // 10:50:30.250 plus 20 minutes is 11:10:30.250: a delay in minutes keeps the seconds and
    // milliseconds of the start. The invalid QTime marks a row that uses the track bar.
    QTest::newRow("20 minutes") << QDateTime(day, QTime(10, 50, 30, 250)) << 20 << QTime()
                                << QDateTime(day, QTime(11, 10, 30, 250));
    QTest::newRow("60 minutes") << QDateTime(day, QTime(10, 20)) << 60 << QTime()
                                << QDateTime(day, QTime(11, 20));
    // From 10:50:00 to 11:05:07, a wait of 15 minutes and 7 seconds. The 0 minutes are ignored, as
    // the row has a picked time.
    QTest::newRow("clock time later")
        << QDateTime(day, QTime(10, 50)) << 0 << QTime(11, 5, 7) << QDateTime(day, QTime(11, 5, 7));
    // 9:00 has gone by at 10:50, so the box comes at once instead of waiting for the next day.
    QTest::newRow("clock time past")
        << QDateTime(day, QTime(10, 50)) << 0 << QTime(9, 0) << QDateTime(day, QTime(10, 50));
}

void TestComposer::okWaitsForItsMoment()
{
    QFETCH(QDateTime, start);
    QFETCH(int, minutes);
    QFETCH(QTime, picked);
    // The form already exists by now, so the delay has to count from the click on OK and not from
    // the time the window was made.
    f->clock.set(start);
    if (picked.isValid()) {
        f->find<QRadioButton>("rbtnTime")->click();
        f->find<QDateTimeEdit>("txtTime")->setTime(picked);
    } else {
        f->find<QSlider>("TrackBar1")->setValue(minutes);
    }
    // Stays invalid if no box is shown, and the comparison below then fails.
    QDateTime shownAt;
    f->display.onShow = [this, &shownAt](const core::Message &) { shownAt = f->clock.now(); };
    f->find<QPushButton>("btnOK")->click();
    QTEST(shownAt, "shownAt");
    QVERIFY(!f->form->isVisible());
}

// The machine sleeps through the wait and wakes two hours later: the lite
// box says when it was due, as a launched one does.
void TestComposer::lateBoxSaysWhenItWasDue()
{
    QFETCH_GLOBAL(Edition, edition);
    const QDate day(2026, 12, 15);
    f->clock.set(QDateTime(day, QTime(10, 50)));
    // The box is due at 10:50 plus 5 minutes, 10:55, but the sleep ends at 12:50, almost two hours
    // too late.
    f->clock.duringSleep = [day](FakeClock &clock) { clock.set(QDateTime(day, QTime(12, 50))); };
    f->find<QSlider>("TrackBar1")->setValue(5);
    f->find<QPushButton>("btnOK")->click();
    QCOMPARE(f->display.shown.size(), 1);
    // One comparison covers both editions: the ending must be there in lite and must be missing in
    // classic.
    QCOMPARE(f->display.shown.constFirst().text.endsWith(u"Due at 10:55:00"_s),
             edition == Edition::Lite);
}

// The box of a clock time comes at the second the picker shows, not up to a
// second later for milliseconds it kept from the start.
void TestComposer::pickerStartsOnAWholeSecond()
{
    QFETCH_GLOBAL(Edition, edition);
    const QDateTime start(QDate(2026, 12, 15), QTime(10, 50, 30, 999));
    // A second fixture beside the one from init, because the starting time is given on
    // construction. Being local, it is gone before cleanup looks for windows.
    const EditionFixture started(edition, start);
    QCOMPARE(started.find<QDateTimeEdit>("txtTime")->dateTime(),
             QDateTime(start.date(), QTime(10, 50, 30)));
}

void TestComposer::tabThroughDisplayButtons_data()
{
    QTest::addColumn<QString>("selected");
    // Tab visits the boxes only where they are enabled, and after the
    // selected radio button only where it stands before them.
    QTest::addColumn<bool>("checksVisited");
    QTest::addColumn<bool>("checksFirst");
    // Hiding the buttons disables the nine boxes, and Tab passes over disabled controls.
    QTest::newRow("Hide Buttons") << u"rbtnNoButtons"_s << false << false;
    QTest::newRow("Display Buttons:") << u"rbtnDisplayButtons"_s << true << false;
    // This radio button stands after the boxes, so they are visited before it.
    QTest::newRow("Show ALL Buttons") << u"rbtnShowAll"_s << true << true;
}

// Tab into the group lands on the selected radio button and passes the
// others; Shift+Tab walks back the same way.
void TestComposer::tabThroughDisplayButtons()
{
    QFETCH_GLOBAL(QStringList, checkTabOrder);
    QFETCH_GLOBAL(QString, beforeButtons);
    QFETCH_GLOBAL(QString, afterButtons);
    QFETCH(QString, selected);
    QFETCH(bool, checksVisited);
    QFETCH(bool, checksFirst);

    const QStringList checks = checksVisited ? checkTabOrder : QStringList();
    // Every stop after beforeButtons. With classic and "Hide Buttons" that is rbtnNoButtons,
    // btnOK; with "Display Buttons" the nine boxes come between them, eleven stops in all.
    const QStringList visited =
        (checksFirst ? checks + QStringList{selected} : QStringList{selected} + checks) +
        QStringList{afterButtons};

    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
    f->find<QRadioButton>(qPrintable(selected))->setChecked(true);
    // Starts on the control just before the group, so the first Tab is the one that enters it.
    f->find<QWidget>(qPrintable(beforeButtons))->setFocus();
    QCOMPARE(focusWalk(Qt::Key_Tab, visited.size()), visited);
    // The walk back starts on the last stop, which is therefore left out, and ends on
    // beforeButtons. For rbtnNoButtons, btnOK in classic it is rbtnNoButtons, TrackBar1.
    QStringList back(visited.rbegin() + 1, visited.rend());
    back << beforeButtons;
    QCOMPARE(focusWalk(Qt::Key_Backtab, back.size()), back);
}

QTEST_MAIN(TestComposer)
#include "tst_composer.moc"
