// SPDX-License-Identifier: MIT
#include "focus_return.h"
#include "modal_window.h"
#include "no_window_left.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// How the window that closes was opened.
enum class Opening { Unowned, Owned, TwoInARow, Nested };

// A main window with two fields, the focus in the second.
struct MainWindow
{
    MainWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        desktop::returnFocusTo(window);
        window.show();
        second->setFocus();
    }

    QWidget window;
    QLineEdit *first = new QLineEdit;
    QLineEdit *second = new QLineEdit;
};

// A dialog with a button that has the focus, as the boxes and windows have.
std::unique_ptr<QDialog> dialogOf(QWidget *owner)
{
    auto dialog = std::make_unique<QDialog>(owner);
    auto *layout = new QVBoxLayout(dialog.get());
    auto *button = new QPushButton(u"OK"_s);
    layout->addWidget(new QLineEdit);
    layout->addWidget(button);
    button->setFocus();
    return dialog;
}

// Waits until `window` is the active window with `focus` focused.
bool focusBack(QWidget *window, QWidget *focus)
{
    return QTest::qWaitFor([window, focus] {
        return QApplication::activeWindow() == window && QApplication::focusWidget() == focus;
    });
}

} // namespace

Q_DECLARE_METATYPE(Opening)

class TestFocusReturn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void backToTheMainWindow_data();
    void backToTheMainWindow();
    void notToAHiddenMainWindow();
};

void TestFocusReturn::cleanup()
{
    verifyNoWindowLeft();
}

void TestFocusReturn::backToTheMainWindow_data()
{
    QTest::addColumn<Opening>("opening");

    QTest::newRow("a box without an owner (Preview)") << Opening::Unowned;
    QTest::newRow("a window the main window owns (about, file dialog)") << Opening::Owned;
    QTest::newRow("an error box right after a file dialog") << Opening::TwoInARow;
    QTest::newRow("a window opened from another (disclaimer)") << Opening::Nested;
}

// Whichever way the window was opened, once it is gone the main window is
// active and the field that had the focus has it again; a window left open
// under a nested one gets the focus back first.
void TestFocusReturn::backToTheMainWindow()
{
    QFETCH(Opening, opening);

    MainWindow main;
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
    QCOMPARE(QApplication::focusWidget(), main.second);

    const auto outer = dialogOf(opening == Opening::Unowned ? nullptr : &main.window);
    whenModal([&](QDialog *modal) {
        if (opening == Opening::Nested) {
            // The field, not the button a dialog focuses by itself.
            QWidget *outerFocus = modal->findChild<QLineEdit *>();
            outerFocus->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), outerFocus);
            const auto inner = dialogOf(modal);
            whenModal([](QDialog *innerModal) { innerModal->accept(); });
            inner->exec();
            QVERIFY(focusBack(modal, outerFocus));
        }
        modal->accept();
    });
    outer->exec();
    if (opening == Opening::TwoInARow) {
        const auto next = dialogOf(nullptr);
        whenModal([](QDialog *modal) { modal->accept(); });
        next->exec();
    }
    QVERIFY(focusBack(&main.window, main.second));
}

// After OK the main window is hidden while the box is up; closing the box
// must not bring it back.
void TestFocusReturn::notToAHiddenMainWindow()
{
    MainWindow main;
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
    main.window.hide();
    const auto box = dialogOf(nullptr);
    whenModal([](QDialog *modal) { modal->accept(); });
    box->exec();
    QCoreApplication::processEvents();
    QVERIFY(!main.window.isVisible());
}

QTEST_MAIN(TestFocusReturn)
#include "tst_focus_return.moc"
