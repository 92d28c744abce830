// SPDX-License-Identifier: MIT
#include "about.h"
#include "author.h"
#include "find_widget.h"
#include "no_window_left.h"
#include "recording_url_opener.h"

#include "find_widget.h"
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// The pointer the whole program shows: the hand while the screen-wide
// cursor is set, else each control's own.
bool handShown()
{
    // Null when no override is set, hence the check before its shape is read.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::PointingHandCursor;
}

} // namespace

// Drives the about window by mouse and keys and checks its links, its closing and the pointer. Qt
// Test runs init() and cleanup() around each test or table row, so each starts with a new window,
// an empty list of opened URLs and no override cursor.
class TestClassicAbout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        about = std::make_unique<classic::TfrmAbout>(urls);
        about->show();
        // Key clicks and focusWidget() depend on the active window, so the tests must not start
        // earlier.
        QVERIFY(QTest::qWaitForWindowActive(about.get()));
    }
    void cleanup()
    {
        // The window goes first: verifyNoWindowLeft() deletes what it finds, and about would then
        // delete it a second time.
        about.reset();
        urls.opened.clear();
        QVERIFY(!QGuiApplication::overrideCursor());
        verifyNoWindowLeft();
    }

    void linksOpenAndWindowStays();
    void keys();
    void pointer_data();
    void pointer();
    void closingRestoresPointer();

private:
    void moveOnto(const char *name);
    void moveOntoBareSurface();

    // Declared before about and so destroyed after it, since the window is given this opener.
    RecordingUrlOpener urls;
    std::unique_ptr<classic::TfrmAbout> about;
};

void TestClassicAbout::linksOpenAndWindowStays()
{
    QTest::mouseClick(findWidget<QLabel>(about.get(), "Label3"), Qt::LeftButton);
    QTest::mouseClick(findWidget<QLabel>(about.get(), "Label4"), Qt::LeftButton);
    // In the order of the clicks; the mail address gets its scheme here, the home page is used as
    // it stands.
    const QList<QUrl> expected{QUrl(u"mailto:"_s + classic::kMail.toString()),
                               QUrl(classic::kHomePage.toString())};
    QCOMPARE(urls.opened, expected);
    QVERIFY(about->isVisible());
}

void TestClassicAbout::keys()
{
    QCOMPARE(QApplication::focusWidget(), findWidget<QPushButton>(about.get(), "btnOK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(about->isVisible());
    // Enter on the terms still presses OK.
    findWidget<QPlainTextEdit>(about.get(), "Memo1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!about->isVisible());
    QCOMPARE(about->result(), int(QDialog::Accepted));
}

void TestClassicAbout::moveOnto(const char *name)
{
    auto *widget = findWidget<QWidget>(about.get(), name);
    QTest::mouseMove(widget, widget->rect().center());
}

void TestClassicAbout::moveOntoBareSurface()
{
    // Between the credit line and the separator nothing else stands.
    const QWidget *credit = findWidget<QLabel>(about.get(), "Label2");
    const QPoint bare(credit->geometry().right() + 20, credit->geometry().center().y());
    // Guards the position: a control placed there later would fail here, not in the pointer check.
    // A failure leaves this helper only, and the test goes on.
    QVERIFY(!about->childAt(bare));
    QTest::mouseMove(about.get(), bare);
}

void TestClassicAbout::pointer_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<bool>("hand");
    QTest::newRow("mail link") << QStringList{u"Label3"_s} << true;
    QTest::newRow("home page link") << QStringList{u"Label4"_s} << true;
    // The hand outlasts the link: moving on to another control keeps it, and bare surface takes it
    // away.
    QTest::newRow("on to the terms") << QStringList{u"Label3"_s, u"Memo1"_s} << true;
    QTest::newRow("on to OK") << QStringList{u"Label4"_s, u"btnOK"_s} << true;
    QTest::newRow("on to the heading and separator")
        << QStringList{u"Label3"_s, u"Label1"_s, u"lblVersion"_s, u"Bevel1"_s} << true;
    // An empty name stands for the bare surface.
    QTest::newRow("on to bare surface") << QStringList{u"Label3"_s, QString()} << false;
    QTest::newRow("terms alone") << QStringList{u"Memo1"_s} << false;
    QTest::newRow("back to a link") << QStringList{u"Label3"_s, QString(), u"Label4"_s} << true;
}

void TestClassicAbout::pointer()
{
    QFETCH(QStringList, path);
    for (const QString &step : path) {
        // The steps share one window, since the result depends on where the pointer came from.
        if (step.isEmpty())
            moveOntoBareSurface();
        else
            moveOnto(step.toLatin1().constData());
    }
    QTEST(handShown(), "hand");
    about->hide();
}

void TestClassicAbout::closingRestoresPointer()
{
    moveOnto("Label3");
    QVERIFY(handShown());
    QTest::mouseClick(findWidget<QPushButton>(about.get(), "btnOK"), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    // The window is hidden but not yet destroyed, so it is the closing that must give the pointer
    // back.
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TestClassicAbout)
#include "tst_classic_about.moc"
