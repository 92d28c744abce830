// SPDX-License-Identifier: MIT
#include "window_rules.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// The rules hold where no window manager keeps them: Alt+F4 closes the
// window that has the keyboard, whatever control in it has the focus, and
// no other key does; no window stays minimised.
class TestWindowRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void closeKeyClosesTheWindowWithTheKeyboard_data();
    void closeKeyClosesTheWindowWithTheKeyboard();
    void minimisedWindowIsRestored_data();
    void minimisedWindowIsRestored();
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
    installWindowRules(*qApp);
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

QTEST_MAIN(TestWindowRules)
#include "tst_window_rules.moc"
