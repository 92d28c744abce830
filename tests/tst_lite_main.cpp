// SPDX-License-Identifier: MIT
#include "focus_walk.h"
#include "lite_fixture.h"
#include "message_controls.h"
#include "screen_centre.h"

#include "no_window_left.h"
#include <QAccessible>
#include <QCheckBox>
#include <QDateTimeEdit>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

using namespace Qt::Literals::StringLiterals;

// Works the controls of the main window and checks what they display and what they pass on to the
// message box. init() builds a new LiteFixture for each test and data row, so the minutes box
// starts at "0" and no box has been recorded yet. The minutes tests send keys through
// typeMinutes() and then compare the box with the track bar. Tests that preview or provoke an
// error read the recorded boxes from f->display.shown, and several others require that list to
// stay empty.
class TestLiteMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { f = std::make_unique<LiteFixture>(); }
    void cleanup()
    {
        // The fixture owns the main window, which would otherwise be found as a leftover.
        f.reset();
        verifyNoWindowLeft();
    }

    void minutesBoxStartsAtZero();
    void minutesBoxMovesDisabledThumb();
    void minutesKeyFilter_data();
    void minutesKeyFilter();
    void typedMinutes_data();
    void typedMinutes();
    void emptiedMinutesKeepThumb();
    void pastedTextThatIsNoNumber();
    void memoLinesJoinedByCrLf();
    void caretTypedStaysCaret();
    void closeKeys_data();
    void closeKeys();
    void enterInMemoStartsNewLine();
    void typingAtLaunchGoesIntoMemo();
    void arrowsReachEveryRadioButton();

private:
    void typeMinutes(const QString &keys);
    std::unique_ptr<LiteFixture> f;
};

void TestLiteMain::minutesBoxStartsAtZero()
{
    QCOMPARE(f->find<QLineEdit>("txtMinutes")->text(), u"0"_s);
}

// In the time mode the minutes box stays usable and still moves the
// disabled thumb.
void TestLiteMain::minutesBoxMovesDisabledThumb()
{
    f->find<QRadioButton>("rbtnTime")->click();
    QVERIFY(!f->find<QSlider>("TrackBar1")->isEnabled());
    // The backspace removes the initial "0", so the box reads "5" and not "05".
    typeMinutes(u"\b5"_s);
    QCOMPARE(f->find<QSlider>("TrackBar1")->value(), 5);
}

// Sends each character as a key press, with '\b' standing for Backspace, so the text passes the
// box's key handling as a user's typing would. setText() would go around it.
void TestLiteMain::typeMinutes(const QString &keys)
{
    auto *box = f->find<QLineEdit>("txtMinutes");
    box->setFocus();
    // Puts the cursor at the end without selecting, so that typing appends: "0" and the key 7 give
    // "07" instead of replacing the zero.
    box->end(false);
    for (QChar key : keys) {
        if (key == u'\b')
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, QString(key));
    }
}

void TestLiteMain::minutesKeyFilter_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // A refused key leaves the initial "0" as it was; an accepted digit is added behind it.
    QTest::newRow("letter") << u"a"_s << u"0"_s;
    QTest::newRow("sign") << u"-"_s << u"0"_s;
    QTest::newRow("space") << u" "_s << u"0"_s;
    QTest::newRow("backspace") << u"\b"_s << u""_s;
    QTest::newRow("digit") << u"7"_s << u"07"_s;
}

void TestLiteMain::minutesKeyFilter()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    typeMinutes(keys);
    QCOMPARE(f->find<QLineEdit>("txtMinutes")->text(), text);
}

void TestLiteMain::typedMinutes_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // Typing moves the thumb but leaves the box, label and hint as typed.
    QTest::newRow("07") << u"7"_s << u"07"_s << 7;
    QTest::newRow("9") << u"\b9"_s << u"9"_s << 9;
    // The first 9 is within range; the second makes 99, which moves the thumb to 60 and, unlike
    // the rows above, rewrites the box as well.
    QTest::newRow("99 is held at 60") << u"\b99"_s << u"60"_s << 60;
}

void TestLiteMain::typedMinutes()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, position);
    typeMinutes(keys);
    QCOMPARE(f->find<QLineEdit>("txtMinutes")->text(), text);
    QCOMPARE(f->find<QSlider>("TrackBar1")->value(), position);
    QCOMPARE(f->find<QLabel>("lblminutes")->text(), u"minutes"_s);
    QCOMPARE(f->find<QSlider>("TrackBar1")->toolTip(), u"0 minutes"_s);
    // Screen readers hear the delay the track bar stands at, not its hint.
    QCOMPARE(QAccessible::queryAccessibleInterface(f->find<QSlider>("TrackBar1"))
                 ->text(QAccessible::Description),
             compose::minutesHint(position));
    QVERIFY(f->display.shown.isEmpty());
}

void TestLiteMain::emptiedMinutesKeepThumb()
{
    // The box goes through "", "1", "12", "1" and "". An empty box does not move the thumb, which
    // stays at 1, the last number read.
    typeMinutes(u"\b12\b\b"_s);
    QCOMPARE(f->find<QLineEdit>("txtMinutes")->text(), QString());
    QCOMPARE(f->find<QSlider>("TrackBar1")->value(), 1);
}

void TestLiteMain::pastedTextThatIsNoNumber()
{
    // A starting value other than 0 shows that the refused text leaves the thumb alone and does
    // not reset it.
    f->find<QSlider>("TrackBar1")->setValue(4);
    // Set directly, since typed letters are filtered out and would never get this far.
    f->find<QLineEdit>("txtMinutes")->setText(u"ab"_s);
    QCOMPARE(f->display.shown.size(), 1);
    const core::Message &box = f->display.shown.constFirst();
    QCOMPARE(box.text, u"'ab' is not a valid integer value."_s);
    QCOMPARE(box.type, core::DialogType::Error);
    QCOMPARE(box.buttons, core::buttonBit(core::MessageButton::OK));
    QCOMPARE(box.caption, QCoreApplication::applicationName());
    QCOMPARE(f->find<QSlider>("TrackBar1")->value(), 4);
    QCOMPARE(f->find<QLineEdit>("txtMinutes")->text(), u"ab"_s);

    // "-5" is a valid integer, so the thumb goes to its lower end, 0. The text stays as it is,
    // unlike 99, which becomes 60.
    f->find<QLineEdit>("txtMinutes")->setText(u"-5"_s);
    QCOMPARE(f->find<QSlider>("TrackBar1")->value(), 0);
    QCOMPARE(f->find<QLineEdit>("txtMinutes")->text(), u"-5"_s);
}

// The memo's lines reach the box separated by CR LF.
void TestLiteMain::memoLinesJoinedByCrLf()
{
    f->find<QPlainTextEdit>("Memo1")->setPlainText(u"Line 1\nLine 2"_s);
    f->find<QPushButton>("btnPreview")->click();
    QCOMPARE(f->display.shown.size(), 1);
    QCOMPARE(f->display.shown.constFirst().text, u"Line 1\r\nLine 2"_s);
}

void TestLiteMain::caretTypedStaysCaret()
{
    // In a .cfg file "a^b" means two lines, but a caret typed into the memo must reach the box
    // unchanged.
    QTest::keyClicks(f->find<QPlainTextEdit>("Memo1"), u"a^b"_s);
    f->find<QPushButton>("btnPreview")->click();
    QCOMPARE(f->display.shown.constFirst().text, u"a^b"_s);
}

void TestLiteMain::closeKeys_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << u"escape"_s;
    QTest::newRow("Cancel") << u"cancel"_s;
    QTest::newRow("File > Exit") << u"exit"_s;
}

void TestLiteMain::closeKeys()
{
    QFETCH(QString, how);
    // The key goes to a radio button, not to the window, to show that Escape closes it from a
    // control that has the focus.
    if (how == u"escape")
        QTest::keyClick(f->find<QRadioButton>("rbtnError"), Qt::Key_Escape);
    else if (how == u"cancel")
        f->find<QPushButton>("btnCancel")->click();
    else
        f->form->findChild<QAction *>(u"eXit1"_s)->trigger();
    QVERIFY(!f->form->isVisible());
    QCOMPARE(f->form->exitCode(), 0);
    QVERIFY(f->display.shown.isEmpty());
}

void TestLiteMain::enterInMemoStartsNewLine()
{
    auto *memo = f->find<QPlainTextEdit>("Memo1");
    QTest::keyClicks(memo, u"a"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    // In the memo Escape neither closes the window nor changes the text: the "b" typed next still
    // lands on the second line.
    QTest::keyClick(memo, Qt::Key_Escape);
    QTest::keyClicks(memo, u"b"_s);
    QCOMPARE(memo->toPlainText(), u"a\nb"_s);
    QVERIFY(f->form->isVisible());
    QVERIFY(f->display.shown.isEmpty());
}

// Keys typed before any click are the message: spaces do not tick the
// check box before the memo, and Enter starts a new line instead of OK.
void TestLiteMain::typingAtLaunchGoesIntoMemo()
{
    f->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
    // No click or setFocus() comes before this, so the memo must have the focus from the start.
    QCOMPARE(QApplication::focusWidget(), f->find<QPlainTextEdit>("Memo1"));
    QTest::keyClicks(QApplication::focusWidget(), u"a b c"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(f->find<QPlainTextEdit>("Memo1")->toPlainText(), u"a b c\n"_s);
    QVERIFY(f->find<QCheckBox>("chkMessage")->isChecked());
    QVERIFY(f->display.shown.isEmpty());
}

// From the selected radio button the arrow keys select the others.
void TestLiteMain::arrowsReachEveryRadioButton()
{
    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
    // Tab enters a group of radio buttons at its checked button, so this choice fixes where the
    // walk below arrives.
    f->find<QRadioButton>("rbtnNoButtons")->setChecked(true);
    f->find<QRadioButton>("rbtnError")->setFocus();
    QCOMPARE(focusWalk(Qt::Key_Tab, 1), QStringList{u"rbtnNoButtons"_s});
    // Each Down both moves the focus and checks the button it reaches, so two steps end on a
    // checked rbtnShowAll.
    QCOMPARE(focusWalk(Qt::Key_Down, 2), (QStringList{u"rbtnDisplayButtons"_s, u"rbtnShowAll"_s}));
    QVERIFY(f->find<QRadioButton>("rbtnShowAll")->isChecked());
    QCOMPARE(focusWalk(Qt::Key_Up, 1), QStringList{u"rbtnDisplayButtons"_s});
    QVERIFY(f->find<QRadioButton>("rbtnDisplayButtons")->isChecked());
}

QTEST_MAIN(TestLiteMain)
#include "tst_lite_main.moc"
