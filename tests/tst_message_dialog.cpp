// SPDX-License-Identifier: MIT
#include "countdown_label.h"
#include "dialog_message_display.h"
#include "input_guard.h"
#include "message.h"
#include "message_dialog.h"
#include "modal_window.h"
#include "no_window_left.h"
#include "screen_centre.h"
#include "window_rules.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// No button's bit can equal -1, so one int column can hold either a result or this marker.
// keyboard() tests for it before it looks at result().
constexpr int kStaysOpen = -1;

// ORs the bits together, so the order of the list and repeated buttons make no difference, and an
// empty list gives 0, the box without buttons.
core::ButtonSet setOf(std::initializer_list<core::MessageButton> buttons)
{
    core::ButtonSet set = 0;
    for (core::MessageButton button : buttons)
        set |= core::buttonBit(button);
    return set;
}

// Returns int because the data columns are declared as int and QDialog::result() is an int: QFETCH
// and QCOMPARE both insist on matching types.
int bit(core::MessageButton button)
{
    return core::buttonBit(button);
}

// The box's buttons, left to right as they stand.
QList<QPushButton *> buttonsOf(const QWidget &dialog)
{
    // findChildren() searches the whole tree and returns the buttons in the order of the object
    // tree, which need not be the order on screen, hence the sort.
    QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    // A button's own x() is relative to its direct parent, so each position is mapped to the
    // dialog first. The box must have been laid out, or the positions mean nothing.
    std::sort(buttons.begin(), buttons.end(), [&dialog](QPushButton *a, QPushButton *b) {
        return a->mapTo(&dialog, QPoint()).x() < b->mapTo(&dialog, QPoint()).x();
    });
    return buttons;
}

// Searches by object name through the whole tree, so it also finds the label inside the scroll
// area of a tall text. The result is null if there is no such label, and the callers use it
// unchecked.
QLabel *textOf(const QWidget &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("text"));
}

// Gives an empty string both when nothing has the focus and when the focus is on something other
// than a button. The rows for the empty button set rely on this.
QString focusedCaption()
{
    const auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
    return button ? button->text() : QString();
}

// Opens the box without blocking, as exec() would show it.
std::unique_ptr<widgets::MessageDialog> open(const core::Message &message)
{
    // The caller owns the box, so it is destroyed when the test function returns, also after a
    // failed check, and cleanup() then finds no box left.
    auto dialog = std::make_unique<widgets::MessageDialog>(message);
    dialog->show();
    // Focus and key presses depend on an active window. QVERIFY cannot be used in a function that
    // returns a value, so a failed wait yields null and the caller's own QVERIFY reports it.
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    return dialog;
}

// topLevelWidgets() also lists hidden windows, so a box that was prepared but not yet shown is
// counted as well.
QList<widgets::MessageDialog *> liveDialogs()
{
    QList<widgets::MessageDialog *> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<widgets::MessageDialog *>(widget))
            dialogs.append(dialog);
    }
    return dialogs;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. initTestCase() runs once before the tests, and cleanup() after each test and each
// data row. A new test needs its declaration here, or Qt Test does not find it.
class TestMessageDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void lineBreaks_data();
    void lineBreaks();
    void countdownTexts_data();
    void countdownTexts();
    void timeoutClosesTheBox();
    void timeoutAnswers();
    void keyboard_data();
    void keyboard();
    void tabCyclesWithTheDefault_data();
    void tabCyclesWithTheDefault();
    void closeBoxAlwaysCloses_data();
    void closeBoxAlwaysCloses();
    void buttonsStandInOneCentredRow();
    void emptySetKeepsTheRowSpace();
    void emptyTextShowsNoText();
    void textIsPlainWithUnifiedBreaks();
    void longTextWrapsAtHalfTheScreen();
    void longWordsStayOnScreen_data();
    void longWordsStayOnScreen();
    void tallTextScrolls();
    void captionStaysReadable();
    void altF4Closes_data();
    void altF4Closes();
    void heldInputIsIgnored_data();
    void heldInputIsIgnored();
    void heldInputComesBack();
    void unaskedBoxesHoldTheirInput();
    void captionAndIcon_data();
    void captionAndIcon();
    void windowIsFixedAndCentred();
    void accessibleAsAlert();
    void displayShowsThePreparedBox();
    void displayBuildsAnotherMessageAfresh();
};

// The programs install the close key at start.
void TestMessageDialog::initTestCase()
{
    // The filter sits on the application, so one call serves the whole run. The Alt+F4 rows
    // further down depend on it, since the key is sent straight to a widget and no window manager
    // sees it.
    desktop::installWindowRules(*qApp);
}

void TestMessageDialog::cleanup()
{
    // By now the test's local variables are gone, so a box found here has outlived its owner. A
    // failure here counts against the test that has just run.
    QVERIFY(liveDialogs().isEmpty());
    verifyNoWindowLeft();
}

void TestMessageDialog::lineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // The rule in these rows: a CR and an LF side by side, in either order, make one break, while
    // two equal characters make two.
    QTest::newRow("cr lf") << u"a\r\nb"_s << u"a\nb"_s;
    QTest::newRow("lf cr") << u"a\n\rb"_s << u"a\nb"_s;
    QTest::newRow("lone lf") << u"a\nb"_s << u"a\nb"_s;
    QTest::newRow("lone cr") << u"a\rb"_s << u"a\nb"_s;
    QTest::newRow("two cr lf: empty line") << u"a\r\n\r\nb"_s << u"a\n\nb"_s;
    // Read from the left as LF CR, LF CR: two pairs, so two breaks. Pairing the middle CR LF
    // instead would give three.
    QTest::newRow("two lf cr: empty line") << u"a\n\r\n\rb"_s << u"a\n\nb"_s;
    // The first CR has no LF next to it and stands alone, the second pairs with the first LF, and
    // the last LF stands alone: 1 + 1 + 1 = 3 breaks.
    QTest::newRow("cr cr lf lf") << u"\r\r\n\n"_s << u"\n\n\n"_s;
    QTest::newRow("at both ends") << u"\r\na\n\r"_s << u"\na\n"_s;
    QTest::newRow("no break") << u"a\tb"_s << u"a\tb"_s;
    QTest::newRow("empty") << u""_s << u""_s;
}

void TestMessageDialog::lineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(widgets::unifyLineBreaks(text), shown);
}

void TestMessageDialog::keyboard_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("focused"); // at open; empty: no button
    // Keys are pressed in this order, each on the widget that has the focus at that moment.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("result"); // the closing button's bit, or kStaysOpen

    const int all = core::kShowAllButtons;
    const int yesNo = bit(core::MessageButton::Yes) | bit(core::MessageButton::No);
    const int retryCancel = bit(core::MessageButton::Retry) | bit(core::MessageButton::Cancel);
    const int ok = bit(core::MessageButton::OK);
    const int abortIgnore = bit(core::MessageButton::Abort) | bit(core::MessageButton::Ignore);
    const int help = bit(core::MessageButton::Help);
    const int yes = bit(core::MessageButton::Yes);
    const int no = bit(core::MessageButton::No);
    const int cancel = bit(core::MessageButton::Cancel);

    // clang-format off
    QTest::newRow("all: Enter presses Yes") << all << u"&Yes"_s << QList<int>{Qt::Key_Return} << yes;
    // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so both need a row.
    QTest::newRow("all: keypad Enter presses Yes") << all << u"&Yes"_s << QList<int>{Qt::Key_Enter} << yes;
    QTest::newRow("all: Space presses Yes") << all << u"&Yes"_s << QList<int>{Qt::Key_Space} << yes;
    QTest::newRow("all: Escape presses Cancel") << all << u"&Yes"_s << QList<int>{Qt::Key_Escape} << cancel;
    QTest::newRow("all: Tab, Enter presses No") << all << u"&Yes"_s << QList<int>{Qt::Key_Tab, Qt::Key_Return} << no;
    // Going backwards from Yes wraps round to Help at the far end, and the second step reaches
    // All.
    QTest::newRow("all: Shift+Tab twice, Space presses All") << all << u"&Yes"_s << QList<int>{Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Space} << bit(core::MessageButton::All);
    QTest::newRow("all: Shift+Tab, Enter on Help stays open") << all << u"&Yes"_s << QList<int>{Qt::Key_Backtab, Qt::Key_Return} << kStaysOpen;
    // Four Tabs lead over No, OK and Cancel to Abort, so an Escape that pressed the focused button
    // would give Abort here.
    QTest::newRow("all: Escape presses Cancel wherever the focus") << all << u"&Yes"_s << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Escape} << cancel;
    QTest::newRow("yes no: Enter presses Yes") << yesNo << u"&Yes"_s << QList<int>{Qt::Key_Return} << yes;
    // With no Cancel in the set, Escape falls back to No.
    QTest::newRow("yes no: Escape presses No") << yesNo << u"&Yes"_s << QList<int>{Qt::Key_Escape} << no;
    // The row puts Cancel to the left of Retry whatever order the set is written in, so Cancel has
    // the focus at open.
    QTest::newRow("retry cancel: Enter presses the leftmost") << retryCancel << u"Cancel"_s << QList<int>{Qt::Key_Return} << cancel;
    QTest::newRow("retry cancel: Tab, Enter presses Retry") << retryCancel << u"Cancel"_s << QList<int>{Qt::Key_Tab, Qt::Key_Return} << bit(core::MessageButton::Retry);
    QTest::newRow("retry cancel: Escape presses Cancel") << retryCancel << u"Cancel"_s << QList<int>{Qt::Key_Tab, Qt::Key_Escape} << cancel;
    QTest::newRow("ok: Enter presses OK") << ok << u"OK"_s << QList<int>{Qt::Key_Return} << ok;
    // The third choice for Escape: a set with neither Cancel nor No, but with OK.
    QTest::newRow("ok: Escape presses OK") << ok << u"OK"_s << QList<int>{Qt::Key_Escape} << ok;
    QTest::newRow("abort ignore: Enter presses Abort") << abortIgnore << u"&Abort"_s << QList<int>{Qt::Key_Return} << bit(core::MessageButton::Abort);
    QTest::newRow("abort ignore: Tab, Space presses Ignore") << abortIgnore << u"&Abort"_s << QList<int>{Qt::Key_Tab, Qt::Key_Space} << bit(core::MessageButton::Ignore);
    // None of Cancel, No and OK is in the set, so Escape has no button to press and the box must
    // not vanish without an answer.
    QTest::newRow("abort ignore: Escape stays open") << abortIgnore << u"&Abort"_s << QList<int>{Qt::Key_Escape} << kStaysOpen;
    QTest::newRow("help: Enter stays open") << help << u"&Help"_s << QList<int>{Qt::Key_Return} << kStaysOpen;
    QTest::newRow("help: Space stays open") << help << u"&Help"_s << QList<int>{Qt::Key_Space} << kStaysOpen;
    QTest::newRow("help: Escape stays open") << help << u"&Help"_s << QList<int>{Qt::Key_Escape} << kStaysOpen;
    // Without buttons nothing has the focus, so keyboard() sends the key to the dialog itself.
    // QDialog's own handling of Escape would close the box, which the next row rules out.
    QTest::newRow("empty: Enter stays open") << 0 << QString() << QList<int>{Qt::Key_Return} << kStaysOpen;
    QTest::newRow("empty: Escape stays open") << 0 << QString() << QList<int>{Qt::Key_Escape} << kStaysOpen;
    // clang-format on
}

void TestMessageDialog::keyboard()
{
    QFETCH(int, set);
    QFETCH(QString, focused);
    QFETCH(QList<int>, keys);
    QFETCH(int, result);

    const auto dialog =
        open(core::Message{u"Text"_s, core::DialogType::Warning, core::ButtonSet(set), {}});
    QVERIFY(dialog);
    // Checked before any key is sent, so that a wrong starting focus is reported as such and not
    // as a wrong result.
    QCOMPARE(focusedCaption(), focused);
    for (int key : keys) {
        // Looked up anew for each key because Tab moves the focus. The dialog stands in when no
        // widget has it, as with the empty set, since keyClick() needs a widget.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get();
        // A real keypad Enter arrives with this modifier, and QDialog's own key handling takes
        // Key_Enter only with it.
        QTest::keyClick(target, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    if (result == kStaysOpen) {
        QVERIFY(dialog->isVisible());
    } else {
        QVERIFY(!dialog->isVisible());
        // The dialog's result is the bit of the button that was pressed, in the same form as in
        // the set.
        QCOMPARE(dialog->result(), result);
    }
}

void TestMessageDialog::tabCyclesWithTheDefault_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("order");

    // The box opens with the focus on Yes, so the first Tab lands on No. Yes comes last in the
    // list to prove that nine steps lead round the ring of nine buttons.
    QTest::newRow("Tab") << int(Qt::Key_Tab) << QStringList{u"&No"_s,    u"OK"_s,     u"Cancel"_s,
                                                            u"&Abort"_s, u"&Retry"_s, u"&Ignore"_s,
                                                            u"&All"_s,   u"&Help"_s,  u"&Yes"_s};
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab)
                               << QStringList{u"&Help"_s,  u"&All"_s,   u"&Ignore"_s,
                                              u"&Retry"_s, u"&Abort"_s, u"Cancel"_s,
                                              u"OK"_s,     u"&No"_s,    u"&Yes"_s};
}

void TestMessageDialog::tabCyclesWithTheDefault()
{
    QFETCH(int, key);
    QFETCH(QStringList, order);

    const auto dialog =
        open(core::Message{u"Text"_s, core::DialogType::Confirmation, core::kShowAllButtons, {}});
    QVERIFY(dialog);
    QStringList visited;
    // One key press for each expected stop, so a row's list also sets how far the walk goes.
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        visited << focusedCaption();
        // The focused button is drawn as the default, and it alone.
        for (const QPushButton *button : buttonsOf(*dialog))
            QCOMPARE(button->isDefault(), button == QApplication::focusWidget());
    }
    QCOMPARE(visited, order);
}

void TestMessageDialog::closeBoxAlwaysCloses_data()
{
    QTest::addColumn<int>("set");

    QTest::newRow("all") << int(core::kShowAllButtons);
    // A set that Escape leaves open, as a keyboard row shows; the close box must still work for
    // it.
    QTest::newRow("abort ignore") << (bit(core::MessageButton::Abort) |
                                      bit(core::MessageButton::Ignore));
    QTest::newRow("help only") << bit(core::MessageButton::Help);
    QTest::newRow("empty") << 0;
}

void TestMessageDialog::closeBoxAlwaysCloses()
{
    QFETCH(int, set);

    const auto dialog =
        open(core::Message{u"Text"_s, core::DialogType::Error, core::ButtonSet(set), {}});
    QVERIFY(dialog);
    // Help is clicked first to show that it leaves the box open and does not disturb the closing
    // that follows.
    if (set & bit(core::MessageButton::Help)) {
        const QList<QPushButton *> buttons = buttonsOf(*dialog);
        // Help stands at the right end of the row, so it is the last after sorting. click() runs
        // its handlers before it returns, and the check below needs no wait.
        buttons.last()->click();
        QVERIFY2(dialog->isVisible(), "Help closed the box");
    }
    // close() sends the same kind of close event as the title bar's button and returns false if
    // the box refuses it.
    QVERIFY(dialog->close());
    QVERIFY(!dialog->isVisible());
    // Closing this way is no answer: the result is kClosed even where the set has a Cancel that
    // Escape would have pressed.
    QCOMPARE(dialog->result(), widgets::MessageDialog::kClosed);
}

void TestMessageDialog::buttonsStandInOneCentredRow()
{
    const auto dialog =
        open(core::Message{u"Text"_s, core::DialogType::Warning, core::kShowAllButtons, {}});
    QVERIFY(dialog);
    const QList<QPushButton *> buttons = buttonsOf(*dialog);
    QStringList captions;
    for (const QPushButton *button : buttons) {
        captions << button->text();
        QCOMPARE(button->size(), buttons.first()->size());
        QCOMPARE(button->y(), buttons.first()->y());
        // The shared size has to be enough for the widest caption, so each button is measured
        // against its own hint.
        QVERIFY(button->width() >= button->sizeHint().width());
    }
    // This fixes the order of the row, on which the keyboard rows and the uses of first() and
    // last() in other tests depend.
    QCOMPARE(captions, (QStringList{u"&Yes"_s, u"&No"_s, u"OK"_s, u"Cancel"_s, u"&Abort"_s,
                                    u"&Retry"_s, u"&Ignore"_s, u"&All"_s, u"&Help"_s}));

    // Centred under a text wider than the row.
    const auto wide = open(core::Message{QString(200, u'w'),
                                         core::DialogType::Warning,
                                         setOf({core::MessageButton::Yes, core::MessageButton::No}),
                                         {}});
    QVERIFY(wide);
    const QList<QPushButton *> pair = buttonsOf(*wide);
    // The gap to the left of Yes, in the dialog's coordinates.
    const int left = pair.first()->mapTo(wide.get(), QPoint()).x();
    // The gap to the right of No: the dialog's width less the x of the button's right edge.
    const int right =
        wide->width() - pair.last()->mapTo(wide.get(), QPoint(pair.last()->width(), 0)).x();
    // In a box no wider than its buttons both gaps would be equal small margins and the next check
    // would prove nothing. A gap above 100 shows that the text did widen the box.
    QVERIFY2(left > 100, "the row is not centred");
    // An odd remainder cannot be halved evenly: 301 spare pixels give 150 and 151.
    QVERIFY(qAbs(left - right) <= 1);
}

void TestMessageDialog::emptySetKeepsTheRowSpace()
{
    const auto none = open(core::Message{u"Text"_s, core::DialogType::Information, 0, {}});
    const auto ok = open(core::Message{
        u"Text"_s, core::DialogType::Information, core::buttonBit(core::MessageButton::OK), {}});
    QVERIFY(none && ok);
    QVERIFY(none->findChildren<QPushButton *>().isEmpty());
    // Text and type are the same in both boxes, so a difference in height could come only from the
    // button row.
    QCOMPARE(none->height(), ok->height());
}

void TestMessageDialog::emptyTextShowsNoText()
{
    const auto dialog = open(core::Message{
        QString(), core::DialogType::Information, core::buttonBit(core::MessageButton::OK), {}});
    QVERIFY(dialog);
    // The label still exists, merely hidden, so textOf() can be used here.
    QVERIFY(!textOf(*dialog)->isVisible());
    QVERIFY(dialog->findChild<QLabel *>(QStringLiteral("icon"))->isVisible());
    QCOMPARE(buttonsOf(*dialog).size(), 1);
}

void TestMessageDialog::textIsPlainWithUnifiedBreaks()
{
    // A label left to detect the format by itself would take this for rich text, swallow the tags
    // and look for the picture. LF CR before the last word also checks that the breaks are unified
    // on the way to the label.
    const QString markup = u"<b>bold</b> & <img src=\"x.png\">\tnext\n\rline"_s;
    const auto dialog = open(core::Message{
        markup, core::DialogType::Warning, core::buttonBit(core::MessageButton::OK), {}});
    QVERIFY(dialog);
    const QLabel *label = textOf(*dialog);
    QVERIFY(label->isVisible());
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), u"<b>bold</b> & <img src=\"x.png\">\tnext\nline"_s);
}

void TestMessageDialog::longTextWrapsAtHalfTheScreen()
{
    const int half = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
    // 27 characters repeated 30 times make 810, enough for several lines at half the screen's
    // width.
    const QString words = u"lorem ipsum dolor sit amet "_s.repeated(30);

    const auto wrapped = open(core::Message{
        words, core::DialogType::Warning, core::buttonBit(core::MessageButton::OK), {}});
    QVERIFY(wrapped);
    const QLabel *label = textOf(*wrapped);
    QVERIFY(label->width() <= half);
    // The text must also use the width it is allowed. Wrapping at words leaves a ragged edge,
    // hence the slack of 100 pixels.
    QVERIFY(label->width() > half - 100);
    QVERIFY(label->height() > 3 * label->fontMetrics().height());

    const auto shortLine = open(core::Message{
        u"Short"_s, core::DialogType::Warning, core::buttonBit(core::MessageButton::OK), {}});
    QVERIFY(shortLine);
    const QLabel *shortLabel = textOf(*shortLine);
    // The limit is a maximum, not a fixed width: a short text gets a label as wide as its line,
    // give or take 2 pixels.
    QVERIFY(shortLabel->width() <= shortLabel->fontMetrics().horizontalAdvance(u"Short"_s) + 2);
    QCOMPARE(shortLabel->height(), shortLabel->fontMetrics().height());

    // A word wider than the limit is cut where the line is full, and the
    // lines before and after it wrap at words as before.
    const QString word(200, u'm');
    const auto longWord = open(core::Message{u"before "_s + word + u" after"_s,
                                             core::DialogType::Warning,
                                             core::buttonBit(core::MessageButton::OK),
                                             {}});
    QVERIFY(longWord);
    QLabel *cut = textOf(*longWord);
    // Exactly the limit, where the wrapped words above may fall short of it: a word that can be
    // cut between any two letters fills its lines.
    QCOMPARE(cut->width(), half);
    // U+200B is the zero width space, an invisible place where a line may break. With those taken
    // out the text must be unchanged.
    QCOMPARE(cut->text().remove(QChar(0x200B)), u"before "_s + word + u" after"_s);
    // The first break mark sits between the first two letters of the long word, and the short word
    // before it has none.
    QVERIFY(cut->text().startsWith(u"before m\u200Bm"_s));
    // Screen readers get the text as written.
    QCOMPARE(QAccessible::queryAccessibleInterface(cut)->text(QAccessible::Name),
             u"before "_s + word + u" after"_s);
}

void TestMessageDialog::longWordsStayOnScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("set");

    QTest::newRow("1023-character word, all buttons")
        << QString(1023, u'W') << int(core::kShowAllButtons);
    QTest::newRow("1023-character word, OK") << QString(1023, u'W') << bit(core::MessageButton::OK);
    // The path has no space in it: 1 + 70 * 7 + 7 = 498 characters that wrapping at spaces could
    // not divide.
    QTest::newRow("500-character missing path")
        << u"File /"_s + u"folder/"_s.repeated(70) + u"msg.cfg does not exist."_s
        << bit(core::MessageButton::OK);
    // The first word is 6 * 150 = 900 UTF-16 units with combining signs among them, and each emoji
    // takes two units, so a count of units says little about the width here.
    QTest::newRow("words of many scripts")
        << u"\u0928\u092E\u0938\u094D\u0924\u0947"_s.repeated(150) + u" \U0001F600"_s.repeated(3)
        << bit(core::MessageButton::OK);
}

void TestMessageDialog::longWordsStayOnScreen()
{
    QFETCH(QString, text);
    QFETCH(int, set);

    const auto dialog =
        open(core::Message{text, core::DialogType::Error, core::ButtonSet(set), {}});
    QVERIFY(dialog);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // frameGeometry() includes the title bar and borders, so the whole window has to fit the work
    // area, not just its contents.
    QVERIFY2(screen.contains(dialog->frameGeometry()),
             qPrintable(u"box %1 px wide"_s.arg(dialog->frameGeometry().width())));
    const QLabel *label = textOf(*dialog);
    QVERIFY(label->width() <= screen.width() / 2);
    // Every line fits the label: the text is cut into lines, not clipped.
    const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                           Qt::TextWordWrap, label->text());
    // For a word that cannot be broken, boundingRect() returns a rectangle wider than the one
    // passed in, so this fails if any word sticks out of the label.
    QVERIFY(needed.width() <= label->width());
    QVERIFY(label->height() >= needed.height());
    // The buttons are checked in global coordinates, since a long text could push the row out of
    // sight.
    for (const QPushButton *button : buttonsOf(*dialog))
        QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
}

// 150 short lines: the box stays within the work area with its buttons,
// and the text scrolls, also from the keyboard.
void TestMessageDialog::tallTextScrolls()
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << u"Line %1"_s.arg(i);
    const auto dialog =
        open(core::Message{lines.join(u'\n'),
                           core::DialogType::Information,
                           setOf({core::MessageButton::Yes, core::MessageButton::No}),
                           {}});
    QVERIFY(dialog);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(dialog->frameGeometry()),
             qPrintable(u"box %1 px tall"_s.arg(dialog->frameGeometry().height())));
    for (const QPushButton *button : buttonsOf(*dialog))
        QVERIFY(screen.contains(QRect(button->mapToGlobal(QPoint()), button->size())));
    // The scroll area can take the focus too, but it must not have it at open, or Enter would not
    // press Yes.
    QCOMPARE(focusedCaption(), u"&Yes"_s);

    auto *area = dialog->findChild<QScrollArea *>(u"textArea"_s);
    QVERIFY(area);
    QVERIFY(area->isAncestorOf(textOf(*dialog)));
    QScrollBar *bar = area->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // From Yes the first Tab goes to No and the second to the text, which comes after the buttons
    // in the tab order.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), area);
    QTest::keyClick(area, Qt::Key_Down);
    QVERIFY(bar->value() > 0);
    // The cap of 100 pages ends the loop if the bar gets stuck, and the comparison below then
    // fails instead of the test hanging.
    for (int page = 0; page < 100 && bar->value() < bar->maximum(); ++page)
        QTest::keyClick(area, Qt::Key_PageDown);
    QCOMPARE(bar->value(), bar->maximum());
    // The last line shows in full.
    const QLabel *text = textOf(*dialog);
    // Scrolled to the end, the label's bottom edge, in the viewport's coordinates, must not lie
    // below the viewport.
    QVERIFY(text->mapTo(area->viewport(), QPoint(0, text->height())).y() <=
            area->viewport()->height());

    const auto shortText = open(core::Message{
        u"Short"_s, core::DialogType::Information, core::buttonBit(core::MessageButton::OK), {}});
    QVERIFY(shortText);
    // A text that fits gets no scroll area at all, so Tab has no extra stop there.
    QVERIFY(!shortText->findChild<QScrollArea *>());
}

void TestMessageDialog::captionStaysReadable()
{
    // The box has neither text nor buttons, so nothing but the caption calls for width. With the
    // empty caption the title comes from the message type, which is why windowTitle() is measured
    // below.
    for (const QString &caption : {QString(), u"Tarvolet Lite"_s}) {
        const auto dialog =
            open(core::Message{QString(), core::DialogType::Information, 0, caption});
        QVERIFY(dialog);
        // Title bars may draw the caption in bold, usually the wider form, so the width is
        // measured with that. The 4 * 24 below adds 96 pixels for the icon and three buttons.
        QFont bold = dialog->font();
        bold.setBold(true);
        // Beside the caption, a title bar holds the window's icon and up to
        // three buttons.
        QVERIFY(dialog->width() >=
                QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) + 4 * 24);
    }
}

void TestMessageDialog::altF4Closes_data()
{
    QTest::addColumn<int>("set");

    // This set has a Cancel button, yet the expected result is kClosed: Alt+F4 is not treated like
    // Escape.
    QTest::newRow("all") << int(core::kShowAllButtons);
    QTest::newRow("empty") << 0;
}

// Without a window manager Alt+F4 reaches the box as a key, and the
// program's close key closes it like the close box.
void TestMessageDialog::altF4Closes()
{
    QFETCH(int, set);

    const auto dialog =
        open(core::Message{u"Text"_s, core::DialogType::Error, core::ButtonSet(set), {}});
    QVERIFY(dialog);
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get();
    QTest::keyClick(target, Qt::Key_F4, Qt::AltModifier);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), widgets::MessageDialog::kClosed);
}

void TestMessageDialog::heldInputIsIgnored_data()
{
    QTest::addColumn<int>("key"); // Qt::Key_unknown: a click on the focused button
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    // Alt+N is the access key of the No button, from the & in its caption.
    QTest::newRow("access key") << int(Qt::Key_N) << int(Qt::AltModifier);
    QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier);
    QTest::newRow("click") << int(Qt::Key_unknown) << int(Qt::NoModifier);
}

void TestMessageDialog::heldInputIsIgnored()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    // Built by hand and not with open(), because the hold has to be set before the box is shown.
    widgets::MessageDialog dialog(
        core::Message{u"Text"_s,
                      core::DialogType::Warning,
                      setOf({core::MessageButton::Yes, core::MessageButton::No}),
                      {}});
    dialog.holdInput(std::chrono::milliseconds(500));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QWidget *focus = QApplication::focusWidget();
    // The focus is on a button despite the hold, so Enter, Space and the click would close the box
    // if they got through.
    QVERIFY(qobject_cast<QPushButton *>(focus));
    if (key == Qt::Key_unknown)
        QTest::mouseClick(focus, Qt::LeftButton);
    else
        QTest::keyClick(focus, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(dialog.isVisible());
    // Shows that the input fell within the 500 ms. Had the hold run out before, the visible box
    // would not prove that the input was ignored.
    QVERIFY(dialog.findChild<desktop::InputGuard *>()->isHolding());
    // done() closes the box from the code, without going through the input that is being held.
    dialog.done(widgets::MessageDialog::kClosed);
}

void TestMessageDialog::heldInputComesBack()
{
    widgets::MessageDialog dialog(core::Message{
        u"Text"_s, core::DialogType::Warning, core::buttonBit(core::MessageButton::OK), {}});
    // Even a hold of zero starts at once and lasts until the box is shown, as the check before
    // show() proves.
    dialog.holdInput(std::chrono::milliseconds(0));
    const desktop::InputGuard *guard = dialog.findChild<desktop::InputGuard *>();
    QVERIFY(guard->isHolding());
    dialog.show();
    // The time counts from the box's coming on screen.
    QTRY_VERIFY(!guard->isHolding());
    // The same key that the held box ignores now presses OK.
    press(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), bit(core::MessageButton::OK));
}

// The wait's end and the launch show the box unasked; Preview and the
// error boxes answer the user's own action.
void TestMessageDialog::unaskedBoxesHoldTheirInput()
{
    // Fixes the length of the hold, so a change to the constant has to be made here as well.
    QCOMPARE(program::DialogMessageDisplay::kInputHold, std::chrono::milliseconds(500));
    const core::Message message{
        u"Due"_s, core::DialogType::Warning, core::buttonBit(core::MessageButton::OK), {}};
    // One display serves both rounds, unasked first, so a hold carried over into the asked box
    // would be noticed.
    program::DialogMessageDisplay display;
    for (const bool unasked : {true, false}) {
        bool held = false;
        // Set up before the call, because showing the box blocks until it is closed. The state is
        // copied into a local variable, as the box may be gone once the call returns.
        whenModal([&held](QDialog *modal) {
            const auto *guard = modal->findChild<desktop::InputGuard *>();
            // A box without a guard counts as not held.
            held = guard && guard->isHolding();
            press(modal, Qt::Key_Return);
            // While the input is held, Return does nothing and the box stays up. Without this
            // close() the call that shows it would not return.
            if (modal->isVisible())
                modal->close();
        });
        if (unasked)
            display.showUnasked(message);
        else
            display.show(message);
        QCOMPARE(held, unasked);
    }
}

void TestMessageDialog::captionAndIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("icon");

    QTest::newRow("warning") << int(core::DialogType::Warning) << QString() << u"Warning"_s
                             << int(QStyle::SP_MessageBoxWarning);
    QTest::newRow("error") << int(core::DialogType::Error) << QString() << u"Error"_s
                           << int(QStyle::SP_MessageBoxCritical);
    QTest::newRow("information") << int(core::DialogType::Information) << QString()
                                 << u"Information"_s << int(QStyle::SP_MessageBoxInformation);
    // The title for this type is Confirm, which differs from the name of the enumerator.
    QTest::newRow("confirmation") << int(core::DialogType::Confirmation) << QString()
                                  << u"Confirm"_s << int(QStyle::SP_MessageBoxQuestion);
    // An own caption replaces the title, while the icon still follows the type.
    QTest::newRow("own caption") << int(core::DialogType::Error) << u"Tarvolet Lite"_s
                                 << u"Tarvolet Lite"_s << int(QStyle::SP_MessageBoxCritical);
}

void TestMessageDialog::captionAndIcon()
{
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(QString, expected);
    QFETCH(int, icon);

    // The box is not shown here: title and icon must be in place once it has been constructed.
    const widgets::MessageDialog dialog(
        core::Message{u"Text"_s, core::DialogType(type), 0, caption});
    QCOMPARE(dialog.windowTitle(), expected);
    const QPixmap shown = dialog.findChild<QLabel *>(QStringLiteral("icon"))->pixmap();
    // Compared in device-independent units, since on a scaled screen the pixmap holds more than 32
    // by 32 pixels.
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(32, 32));
    const QPixmap standard =
        dialog.style()->standardIcon(QStyle::StandardPixmap(icon)).pixmap(32, 32);
    // The same pixels; images also compare their colour spaces, which the
    // style sets from Qt 6.7 on and the built-in pictures leave unset.
    const auto pixels = [](const QPixmap &pixmap) {
        // Converting both to one format with 4 bytes a pixel leaves no padding at the ends of the
        // rows, so the raw bytes can be compared.
        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        // The byte array makes its own copy, which is needed because the image is destroyed when
        // the lambda returns.
        return QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    };
    QCOMPARE(pixels(shown), pixels(standard));
}

void TestMessageDialog::windowIsFixedAndCentred()
{
    const auto dialog = open(core::Message{
        u"Text"_s, core::DialogType::Warning, core::buttonBit(core::MessageButton::OK), {}});
    QVERIFY(dialog);
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowStaysOnTopHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes are what keeps the window from being resized.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    // The Manhattan length adds both axes, so 2 allows for one pixel lost to rounding in each
    // direction.
    QVERIFY(offsetFromScreenCentre(*dialog).manhattanLength() <= 2);
}

void TestMessageDialog::accessibleAsAlert()
{
    const auto dialog =
        open(core::Message{u"Time to go"_s,
                           core::DialogType::Information,
                           setOf({core::MessageButton::Yes, core::MessageButton::No}),
                           {}});
    QVERIFY(dialog);
    // Qt keeps and frees this interface, so the test must not delete it.
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(dialog.get());
    QVERIFY(box);
    // With this role, screen readers can announce the box as an alert when it appears.
    QCOMPARE(box->role(), QAccessible::AlertMessage);
    QCOMPARE(box->text(QAccessible::Name), u"Information"_s);
    // The message text is the description and the title the name, so both can be read out without
    // moving to the label.
    QCOMPARE(box->text(QAccessible::Description), u"Time to go"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(textOf(*dialog))->text(QAccessible::Name),
             u"Time to go"_s);
    QStringList names;
    for (QPushButton *button : buttonsOf(*dialog))
        names << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    // The & that marks the access key belongs to the caption but not to the name that is read out.
    QCOMPARE(names, (QStringList{u"Yes"_s, u"No"_s}));
}

void TestMessageDialog::displayShowsThePreparedBox()
{
    const core::Message message{
        u"Prepared"_s, core::DialogType::Warning, core::buttonBit(core::MessageButton::OK), {}};
    program::DialogMessageDisplay display(/*skipTaskbar=*/true);
    // Builds the box ahead of time without showing it, so that show() with an equal message can
    // use it at once.
    display.prepare(message);
    const QList<widgets::MessageDialog *> prepared = liveDialogs();
    QCOMPARE(prepared.size(), 1);
    QVERIFY(!prepared.first()->isVisible());
    // internalWinId() only reports a native window that already exists. winId() would create one,
    // and the check could not fail.
    QVERIFY(prepared.first()->internalWinId());

    QWidget *shown = nullptr;
    whenModal([&shown](QDialog *modal) {
        shown = modal;
        press(modal, Qt::Key_Return);
    });
    display.show(message);
    // After show() the box may have been destroyed, so the two pointers are compared as addresses
    // and not followed. If no box came up, shown is still null and this fails.
    QCOMPARE(shown, prepared.first());
}

void TestMessageDialog::displayBuildsAnotherMessageAfresh()
{
    program::DialogMessageDisplay display(/*skipTaskbar=*/false);
    display.prepare(core::Message{
        u"Prepared"_s, core::DialogType::Warning, core::buttonBit(core::MessageButton::OK), {}});

    QString shownText;
    whenModal([&shownText](QDialog *modal) {
        // The text is copied while the box is open, since the label may not exist any more after
        // show().
        shownText = textOf(*modal)->text();
        modal->close();
    });
    // Text and button set both differ from the prepared message, so the prepared box cannot be
    // used for it.
    display.show(core::Message{u"Other"_s, core::DialogType::Warning, 0, {}});
    QCOMPARE(shownText, u"Other"_s);
    // The box prepared for the other message is gone too.
    QVERIFY(liveDialogs().isEmpty());
}

void TestMessageDialog::countdownTexts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    // The singular needs its own form. Below one minute the time is in words, from 60 seconds on
    // in digits.
    QTest::newRow("1") << 1 << u"Closes in 1 second"_s;
    QTest::newRow("2") << 2 << u"Closes in 2 seconds"_s;
    QTest::newRow("59") << 59 << u"Closes in 59 seconds"_s;
    QTest::newRow("60") << 60 << u"Closes in 1:00"_s;
    QTest::newRow("90") << 90 << u"Closes in 1:30"_s;
    // 3599 = 59 * 60 + 59, the last value without an hours field; one second more gives 1:00:00.
    QTest::newRow("3599") << 3599 << u"Closes in 59:59"_s;
    QTest::newRow("3600") << 3600 << u"Closes in 1:00:00"_s;
    // Hours are not turned into days: 86400 / 3600 = 24.
    QTest::newRow("86400") << 86400 << u"Closes in 24:00:00"_s;
}

void TestMessageDialog::countdownTexts()
{
    QFETCH(int, seconds);
    // QTEST fetches the expected value from the named column by itself, so there is no QFETCH for
    // it.
    QTEST(widgets::CountdownLabel::textFor(std::chrono::seconds(seconds)), "text");
}

// The box counts down under its buttons, which stay where they are; keys
// and buttons that do not close it leave the count running, and it ends
// the box with its own result.
void TestMessageDialog::timeoutClosesTheBox()
{
    core::Message message{u"Going soon"_s,
                          core::DialogType::Information,
                          setOf({core::MessageButton::OK, core::MessageButton::Help}),
                          {}};
    // A message whose timeout has not been set gets no countdown at all. The box is a temporary
    // and is gone by the end of this statement.
    QVERIFY(!open(message)->findChild<widgets::CountdownLabel *>());

    message.timeout = std::chrono::seconds(2);
    const std::unique_ptr<widgets::MessageDialog> dialog = open(message);
    QVERIFY(dialog);
    auto *countdown = dialog->findChild<widgets::CountdownLabel *>(u"countdown"_s);
    QVERIFY(countdown);
    QCOMPARE(countdown->text(), u"Closes in 2 seconds"_s);
    QVERIFY(countdown->mapTo(dialog.get(), QPoint()).y() >
            buttonsOf(*dialog).first()->mapTo(dialog.get(), QPoint()).y());
    // Size and button position are noted before the text changes. The shorter text for 1 second
    // must neither shrink the box nor move a button under the pointer.
    const QSize size = dialog->size();
    const QPoint ok = buttonsOf(*dialog).first()->mapTo(dialog.get(), QPoint());

    QTest::keyClick(dialog.get(), Qt::Key_X);
    buttonsOf(*dialog).last()->click(); // Help
    // Waits with the event loop running, so the countdown's timer can fire while the text is being
    // polled.
    QTRY_COMPARE(countdown->text(), u"Closes in 1 second"_s);
    QCOMPARE(dialog->size(), size);
    QCOMPARE(buttonsOf(*dialog).first()->mapTo(dialog.get(), QPoint()), ok);
    QTRY_VERIFY(!dialog->isVisible());
    // Running out has its own result, so a caller can tell it from the close box and from a
    // pressed button.
    QCOMPARE(dialog->result(), widgets::MessageDialog::kTimedOut);
}

void TestMessageDialog::timeoutAnswers()
{
    core::Message message{
        u"Due"_s, core::DialogType::Warning, core::buttonBit(core::MessageButton::OK), {}};
    message.timeout = std::chrono::seconds(1);
    program::DialogMessageDisplay display;
    // Nobody answers this box, so the call returns when the second is over. The answer has no
    // button and is marked as timed out.
    QCOMPARE(display.showUnasked(message), (core::Answer{std::nullopt, /*timedOut=*/true}));

    // Far longer than the key press takes, so the box cannot run out first.
    message.timeout = std::chrono::seconds(60);
    whenModal([](QDialog *modal) { press(modal, Qt::Key_Return); });
    // A button pressed before the end gives that button, and the answer is not marked as timed out
    // although the message had a timeout.
    QCOMPARE(display.show(message), core::Answer{core::MessageButton::OK});
}

// Creates the QApplication before the tests run, so qApp is valid in initTestCase(). The include
// below brings in moc's code, which a Q_OBJECT class defined in a .cpp file needs to link.
QTEST_MAIN(TestMessageDialog)
#include "tst_message_dialog.moc"
