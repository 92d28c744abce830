// SPDX-License-Identifier: MIT
#include "close_key.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// Without a window manager the keys reach the program itself: Alt+F4 must
// close the window that has the keyboard, whatever control in it has the
// focus, and no other key may.
class TestCloseKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void closesTheWindowWithTheKeyboard_data();
    void closesTheWindowWithTheKeyboard();
};

void TestCloseKey::initTestCase()
{
    installCloseKey(*qApp);
}

void TestCloseKey::closesTheWindowWithTheKeyboard_data()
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

void TestCloseKey::closesTheWindowWithTheKeyboard()
{
    QFETCH(bool, dialog);
    QFETCH(int, modifiers);
    QFETCH(bool, closes);

    QWidget main;
    auto *field = new QLineEdit(&main);
    new QVBoxLayout(&main);
    main.layout()->addWidget(field);
    main.show();
    QDialog modal(&main);
    auto *dialogField = new QLineEdit(&modal);
    if (dialog) {
        modal.setModal(true);
        modal.show();
        dialogField->setFocus();
    }
    QLineEdit *focused = dialog ? dialogField : field;
    QTest::keyClick(focused, Qt::Key_F4, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(focused->window()->isVisible(), !closes);
    // The window under a dialog stays open.
    if (dialog)
        QVERIFY(main.isVisible());
}

QTEST_MAIN(TestCloseKey)
#include "tst_close_key.moc"
