// SPDX-License-Identifier: MIT
#include "no_window_left.h"
#include "window_rules.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// The rules hold where no window manager or Qt keeps them: Alt+F4 closes
// the window that has the keyboard, whatever control in it has the focus,
// and no other key does; no window stays minimised; an access key presses
// its button before the next key comes.
class TestWindowRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup() { verifyNoWindowLeft(); }
    void closeKeyClosesTheWindowWithTheKeyboard_data();
    void closeKeyClosesTheWindowWithTheKeyboard();
    void minimisedWindowIsRestored_data();
    void minimisedWindowIsRestored();
    void accessKeyPressesAtOnce_data();
    void accessKeyPressesAtOnce();
    void sharedAccessKeyOnlyMovesTheFocus();
};

namespace {

// A main window and a modal dialog over it, each with a field.
struct Windows
{
    explicit Windows(bool withDialog)
    {
        new QVBoxLayout(&main);
        main.layout()->addWidget(mainField);
        main.show();
        if (withDialog) {
            dialog.setModal(true);
            dialog.show();
            dialogField->setFocus();
        }
    }

    QWidget main;
    QLineEdit *mainField = new QLineEdit(&main);
    QDialog dialog{&main};
    QLineEdit *dialogField = new QLineEdit(&dialog);
};

} // namespace

void TestWindowRules::initTestCase()
{
    desktop::installWindowRules(*qApp);
}

void TestWindowRules::closeKeyClosesTheWindowWithTheKeyboard_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("closes");

    QTest::newRow("main window, Alt+F4") << false << int(Qt::AltModifier) << true;
    QTest::newRow("modal dialog, Alt+F4") << true << int(Qt::AltModifier) << true;
    QTest::newRow("F4 alone") << false << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+F4") << false << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Shift+F4") << true << int(Qt::AltModifier | Qt::ShiftModifier) << false;
}

void TestWindowRules::closeKeyClosesTheWindowWithTheKeyboard()
{
    QFETCH(bool, dialog);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);

    Windows windows(dialog);
    QLineEdit *focused = dialog ? windows.dialogField : windows.mainField;
    QTest::keyClick(focused, Qt::Key_F4, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(focused->window()->isVisible(), !closes);
    // The window under a dialog stays open.
    if (dialog)
        QVERIFY(windows.main.isVisible());
}

void TestWindowRules::minimisedWindowIsRestored_data()
{
    QTest::addColumn<bool>("dialog");

    QTest::newRow("main window") << false;
    QTest::newRow("modal dialog") << true;
}

void TestWindowRules::minimisedWindowIsRestored()
{
    QFETCH(bool, dialog);

    Windows windows(dialog);
    QWidget &window = dialog ? static_cast<QWidget &>(windows.dialog) : windows.main;
    window.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!(window.windowState() & Qt::WindowMinimized));
    QVERIFY(window.isVisible());
}

namespace {

// A window with a field, a check box and a push button, each with its own
// access key, and the field focused.
struct Controls
{
    Controls()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(check);
        layout->addWidget(push);
        window.show();
        window.activateWindow();
        field->setFocus();
    }

    QWidget window;
    QLineEdit *field = new QLineEdit;
    QCheckBox *check = new QCheckBox(u"&Keep"_s);
    QPushButton *push = new QPushButton(u"&Go"_s);
};

} // namespace

void TestWindowRules::accessKeyPressesAtOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("checkBox");

    QTest::newRow("check box") << int(Qt::Key_K) << true;
    QTest::newRow("push button") << int(Qt::Key_G) << false;
}

// No waiting: the next key typed finds the button pressed already.
void TestWindowRules::accessKeyPressesAtOnce()
{
    QFETCH(int, key);
    QFETCH(bool, checkBox);

    Controls controls;
    QVERIFY(QTest::qWaitForWindowActive(&controls.window));
    QSignalSpy pushed(controls.push, &QPushButton::clicked);
    QTest::keyClick(controls.field, Qt::Key(key), Qt::AltModifier);

    QCOMPARE(controls.check->isChecked(), checkBox);
    QCOMPARE(pushed.count(), checkBox ? 0 : 1);
    // A check box takes the focus, as a click does; a push button leaves it.
    QCOMPARE(QApplication::focusWidget(),
             checkBox ? static_cast<QWidget *>(controls.check) : controls.field);
}

void TestWindowRules::sharedAccessKeyOnlyMovesTheFocus()
{
    Controls controls;
    auto *twin = new QCheckBox(u"&Keep too"_s);
    controls.window.layout()->addWidget(twin);
    QVERIFY(QTest::qWaitForWindowActive(&controls.window));
    QTest::keyClick(controls.field, Qt::Key_K, Qt::AltModifier);

    QVERIFY(!controls.check->isChecked());
    QVERIFY(!twin->isChecked());
    QCOMPARE(QApplication::focusWidget(), controls.check);
}

QTEST_MAIN(TestWindowRules)
#include "tst_window_rules.moc"
