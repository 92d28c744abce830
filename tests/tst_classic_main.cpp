// SPDX-License-Identifier: MIT
#include "classic_fixture.h"
#include "ends_program.h"
#include "modal_window.h"
#include "no_window_left.h"
#include "version.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using namespace Qt::Literals::StringLiterals;

// Drives the classic edition's main window with simulated keys and clicks and checks what its
// fixture recorded: the messages that reached the display, whether the form is still visible and
// whether the program was asked to end. Every test and every data row starts on a new fixture from
// init, so no typed text or shown message carries over. Controls are looked up by object name, and
// a _data function supplies the rows for the test that shares its name.
class TestClassicMain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only an explicit request ends the event loop, not a window closing.
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void init() { f = std::make_unique<ClassicFixture>(); }
    void cleanup()
    {
        // The fixture goes first because its form is itself a window, which the check after it
        // would otherwise find.
        f.reset();
        verifyNoWindowLeft();
    }

    void opensWithFocusOnText();
    void caretCodec_data();
    void caretCodec();
    void previewKeepsCarets();
    void enterInTextCommits();
    void endKeys_data();
    void endKeys();
    void aboutShowsVersionInFreshWindow();

private:
    std::unique_ptr<ClassicFixture> f;
};

void TestClassicMain::opensWithFocusOnText()
{
    // A widget gets the application's focus only once its window is active; without the wait
    // focusWidget() could still be null.
    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
    QCOMPARE(QApplication::focusWidget(), f->find<QLineEdit>("txtMessage"));
}

void TestClassicMain::caretCodec_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // One caret turns into two characters, line feed and then carriage return, so the three typed
    // characters are displayed as four.
    QTest::newRow("a^b") << u"a^b"_s << u"a\n\rb"_s;
    QTest::newRow("^") << u"^"_s << u"\n\r"_s;
    // Neighbouring carets are not merged: each gives its own pair, and the four characters x^^y
    // become six.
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
    // This click relies on Preview having left the window open; the list then holds Preview's
    // message at 0 and OK's at 1.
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
    // The conversion must not write back into the field: the carets typed are still there after
    // two previews.
    QCOMPARE(f->find<QLineEdit>("txtMessage")->text(), u"a^b"_s);
    QVERIFY(f->form->isVisible());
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
    // The "close" row matches none of the comparisons below and so keeps this initial action.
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
    // A QPointer turns null when its dialog is destroyed, which tells a destroyed dialog from one
    // that is merely hidden.
    QList<QPointer<QDialog>> openings;
    for (int i = 0; i < 2; ++i) {
        // Set up before the click, since the handler has to answer the dialog that the click
        // opens.
        whenModal([&openings](QDialog *about) {
            openings.append(about);
            QCOMPARE(about->windowTitle(), u"About Tarvolet"_s);
            QCOMPARE(about->findChild<QLabel *>(u"lblVersion"_s)->text(),
                     QLatin1StringView(version::kClassicText));
            press(about, Qt::Key_Return);
        });
        f->find<QPushButton>("btnAbout")->click();
        // The count shows that the handler ran in this pass, and last() below needs a list that is
        // not empty.
        QCOMPARE(openings.size(), i + 1);
        // Released when its opening ends, so the next one is a new window.
        QVERIFY(openings.last().isNull());
    }
    QVERIFY(f->form->isVisible());
}

QTEST_MAIN(TestClassicMain)
#include "tst_classic_main.moc"
