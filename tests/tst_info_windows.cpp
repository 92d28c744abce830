// SPDX-License-Identifier: MIT
#include "about.h"
#include "cfg_file.h"
#include "copyright.h"
#include "desktop_url_opener.h"
#include "find_widget.h"
#include "focus_walk.h"
#include "lite_fixture.h"
#include "maker.h"
#include "modal_window.h"
#include "no_window_left.h"
#include "version.h"

#include <QAccessible>
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// Drives the about, disclaimer and help windows, opened from the main window or built directly,
// and checks their captions, results, focus order and links. init() gives each test and each data
// row a fresh LiteFixture, and cleanup() destroys it. A modal window holds its caller until it
// closes, so tests first register a whenModal callback and then open the window; the callback
// inspects it and has to close it. Links go to the recording opener f->urls, except in the last
// two tests, which use the real DesktopUrlOpener.
QStringList visibleWindowTitles()
{
    QStringList titles;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        // Qt also lists hidden top-level widgets, such as a closed dialog that still awaits
        // deletion, so without this test closed windows would count as open.
        if (widget->isVisible())
            titles.append(widget->windowTitle());
    }
    return titles;
}

// Stands in for the desktop's link handlers, so that the real opener can be
// watched without starting a mail program or a browser.
class LinkHandler : public QObject
{
    Q_OBJECT

public:
    // Kept in order of arrival, so a test can match each entry to the click that caused it.
    QList<QUrl> opened;

public Q_SLOTS:
    // Has to be a slot: QDesktopServices is given only the name "open" and calls it through the
    // meta-object system.
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class TestInfoWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensFromMainWindow_data();
    void opensFromMainWindow();
    void helpAlwaysOpensOnFirstPage();
    void helpTellsTheLinuxWay();
    void disclaimerTwiceFromOneAbout();
    void closing_data();
    void closing();
    void links_data();
    void links();
    void tabReachesEveryLink();
    void clickNeedsReleaseOnLink();
    void failingOpenChangesNothing();
    void desktopOpenerHandsUrlToDesktop();

private:
    // Kept out of the slots, since Qt Test would take a private slot without parameters for a test
    // and this is a helper with one.
    void run(const QString &command);
    // Made in init() and dropped in cleanup(), so no window or recorded link passes from one data
    // row to the next.
    std::unique_ptr<LiteFixture> f;
};

void TestInfoWindows::init()
{
    f = std::make_unique<LiteFixture>();
    // Menu shortcuts only reach an active window.
    QVERIFY(QTest::qWaitForWindowActive(f->form.get()));
}

void TestInfoWindows::cleanup()
{
    // The main window belongs to the fixture, so it has to go before the search for leftover
    // windows.
    f.reset();
    verifyNoWindowLeft();
}

// Takes a key name or an object name. F1 and F10 are sent as key presses; other names are tried as
// a push button and then as a menu action. "btnAbout" finds a button, while "AboutTarvolet1" finds
// none and triggers the action, so the last branch expects the name to exist. When the command
// opens a modal window, the call returns after that window has closed.
void TestInfoWindows::run(const QString &command)
{
    if (command == u"F1")
        QTest::keyClick(f->form.get(), Qt::Key_F1);
    else if (command == u"F10")
        QTest::keyClick(f->form.get(), Qt::Key_F10);
    else if (auto *button = f->form->findChild<QPushButton *>(command))
        button->click();
    else
        f->form->findChild<QAction *>(command)->trigger();
}

void TestInfoWindows::opensFromMainWindow_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");

    const QString about = u"About Tarvolet Lite"_s;
    const QString help = u"How to use .CFG file?"_s;
    // Each window is reached in three ways, by button, key and menu item, and all three must lead
    // to the same caption.
    QTest::newRow("About button") << u"btnAbout"_s << about;
    QTest::newRow("F10") << u"F10"_s << about;
    QTest::newRow("Help > About Tarvolet...") << u"AboutTarvolet1"_s << about;
    QTest::newRow("Help button") << u"btnCFGHelp"_s << help;
    QTest::newRow("F1") << u"F1"_s << help;
    QTest::newRow("Help > How to use .CFG File...") << u"HowtouseCFGFile1"_s << help;
}

void TestInfoWindows::opensFromMainWindow()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);

    // A QPointer turns null when its window is deleted, which lets the checks below tell a closed
    // window from a released one.
    QPointer<QDialog> opened;
    whenModal([&](QDialog *window) {
        opened = window;
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->parentWidget(), f->form.get());
        // The rows do not name a class, so the cast decides which contents to check; what is not
        // the about window must be the help window.
        if (auto *about = qobject_cast<lite::TfrmAbout *>(window)) {
            QCOMPARE(findWidget<QLabel>(about, "lblVersion")->text(),
                     QLatin1StringView(version::kLiteText));
        } else {
            QVERIFY(qobject_cast<lite::TfrmCFGFile *>(window));
            auto *pages = findWidget<QTabWidget>(window, "PageControl1");
            QCOMPARE(pages->currentWidget()->objectName(), u"TabSheet1"_s);
            QCOMPARE(pages->tabText(pages->currentIndex()), u"Login Script"_s);
        }
        press(window, Qt::Key_Escape);
    });
    // The callback has to be in place by now, because this call does not return until Escape has
    // closed the window.
    run(command);

    // Closed but still allocated: the deletion has been posted and has not run yet.
    QVERIFY(opened);
    QVERIFY(!opened->isVisible());
    // Escape closed the window on top only.
    QCOMPARE(visibleWindowTitles(), QStringList{f->form->windowTitle()});
    // Deferred deletions wait for the event loop, to which this test does not return, so they are
    // carried out by hand. The null receiver means those of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(!opened, "the window was not released");
    QVERIFY(f->display.shown.isEmpty());
}

void TestInfoWindows::helpAlwaysOpensOnFirstPage()
{
    // The first pass leaves the window on page 2. The second pass would find index 2 instead of 0
    // if the page were remembered.
    for (int opening = 0; opening < 2; ++opening) {
        whenModal([](QDialog *window) {
            auto *pages = findWidget<QTabWidget>(window, "PageControl1");
            QCOMPARE(pages->currentIndex(), 0);
            pages->setCurrentIndex(2);
            QCOMPARE(pages->tabText(2), u"<Load> Button"_s);
            press(window, Qt::Key_Return);
        });
        run(u"btnCFGHelp"_s);
    }
}

// A fourth page after the three Windows ones: an autostart entry for all
// users, a login script line, a systemd user unit and the exit codes, each
// line whole in its place.
void TestInfoWindows::helpTellsTheLinuxWay()
{
    lite::TfrmCFGFile help;
    auto *pages = findWidget<QTabWidget>(&help, "PageControl1");
    QCOMPARE(pages->count(), 4);
    QCOMPARE(pages->tabText(0), u"Login Script"_s);
    QCOMPARE(pages->tabText(1), u"Windows Startup"_s);
    QCOMPARE(pages->tabText(2), u"<Load> Button"_s);
    QCOMPARE(pages->tabText(3), u"Linux"_s);
    QStringList texts;
    for (const QLabel *label : pages->widget(3)->findChildren<QLabel *>()) {
        texts << label->text();
        // A label that does not wrap cuts off text wider than itself, so its text is measured in
        // the label's own font. Wrapping labels are exempt, as their text may exceed one line.
        if (!label->wordWrap())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
    }
    // The line break between labels keeps a search from matching text that is split over two
    // labels, since no searched part contains one.
    const QString page = texts.join(u'\n');
    for (const QString &part : {u"/etc/xdg/autostart/"_s, u"Exec=message /c/srv/shared/msg.cfg"_s,
                                u"~/.xprofile"_s, u"message /c/srv/shared/msg.cfg &"_s,
                                u"systemd"_s, u"ExecStart=/usr/bin/message"_s, u"6 no display"_s})
        QVERIFY2(page.contains(part), qPrintable(part));
}

void TestInfoWindows::disclaimerTwiceFromOneAbout()
{
    // Collects the address seen at each opening, to show that both clicks bring up the same window
    // object.
    QList<QDialog *> disclaimers;
    whenModal([&](QDialog *about) {
        const Qt::Key closeKeys[] = {Qt::Key_Escape, Qt::Key_Return};
        for (Qt::Key key : closeKeys) {
            // Registered from inside the outer callback and before the click, because the click
            // blocks while the disclaimer is open.
            whenModal([&disclaimers, about, key](QDialog *disclaimer) {
                disclaimers.append(disclaimer);
                QCOMPARE(disclaimer->windowTitle(), u"Disclaimer"_s);
                QVERIFY(qobject_cast<lite::TfrmCopyright *>(disclaimer));
                press(disclaimer, key);
                QVERIFY(!disclaimer->isVisible());
                QVERIFY(about->isVisible());
            });
            QTest::mouseClick(findWidget<QPushButton>(about, "btnDisclaimer"), Qt::LeftButton);
            // Closing the inner window must hand modality back to the about window, or the next
            // click could not reach it.
            QCOMPARE(QApplication::activeModalWidget(), about);
        }
        press(about, Qt::Key_Escape);
    });
    run(u"btnAbout"_s);

    QCOMPARE(disclaimers.size(), 2);
    // Equal addresses mean that the disclaimer is reused, not built anew for each click.
    QCOMPARE(disclaimers[0], disclaimers[1]);
    QCOMPARE(visibleWindowTitles(), QStringList{f->form->windowTitle()});
    // The disclaimer window outlives the about window; the next one shows it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<QDialog> disclaimer = disclaimers[0];
    QVERIFY(disclaimer);
    whenModal([&](QDialog *about) {
        whenModal([&](QDialog *shown) {
            // A new about window still shows the earlier disclaimer object.
            QCOMPARE(shown, disclaimer.data());
            QTest::mouseClick(findWidget<QPushButton>(shown, "btnClose"), Qt::LeftButton);
        });
        // This click returns once the inner callback has closed the disclaimer, so the next click
        // finds the about window active again.
        QTest::mouseClick(findWidget<QPushButton>(about, "btnDisclaimer"), Qt::LeftButton);
        QTest::mouseClick(findWidget<QPushButton>(about, "btnOK"), Qt::LeftButton);
    });
    run(u"btnAbout"_s);
}

void TestInfoWindows::closing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");

    // The about window's Close has the Cancel result; the other two windows'
    // buttons the OK result, and Escape presses those buttons.
    const int cancel = QDialog::Rejected;
    const int ok = QDialog::Accepted;
    QTest::newRow("about Escape") << u"about"_s << u"Escape"_s << cancel;
    QTest::newRow("about Enter on Close") << u"about"_s << u"Enter"_s << cancel;
    QTest::newRow("about Close") << u"about"_s << u"btnOK"_s << cancel;
    QTest::newRow("about close box") << u"about"_s << u"close box"_s << cancel;
    QTest::newRow("disclaimer Escape") << u"disclaimer"_s << u"Escape"_s << ok;
    QTest::newRow("disclaimer Enter") << u"disclaimer"_s << u"Enter"_s << ok;
    QTest::newRow("disclaimer Close") << u"disclaimer"_s << u"btnClose"_s << ok;
    // The close box goes past the button, and QDialog treats closing as rejection. The same window
    // therefore gives Accepted for Escape and Rejected here.
    QTest::newRow("disclaimer close box") << u"disclaimer"_s << u"close box"_s << cancel;
    QTest::newRow("help Escape") << u"help"_s << u"Escape"_s << ok;
    QTest::newRow("help Enter") << u"help"_s << u"Enter"_s << ok;
    QTest::newRow("help OK") << u"help"_s << u"btnOK"_s << ok;
    QTest::newRow("help close box") << u"help"_s << u"close box"_s << cancel;
}

void TestInfoWindows::closing()
{
    QFETCH(QString, window);
    QFETCH(QString, how);
    QFETCH(int, result);

    // Declared before the form because the about window works with this object, and locals are
    // destroyed in reverse order.
    lite::TfrmCopyright disclaimer;
    std::unique_ptr<QDialog> form;
    if (window == u"about")
        form = std::make_unique<lite::TfrmAbout>(f->urls, disclaimer);
    else if (window == u"help")
        form = std::make_unique<lite::TfrmCFGFile>();
    // The "disclaimer" rows leave form empty, and the local disclaimer itself is shown.
    QDialog *shown = form ? form.get() : &disclaimer;

    whenModal([&](QDialog *top) {
        QCOMPARE(top, shown);
        // The button first in the tab order has the focus, so Enter presses it.
        QCOMPARE(QApplication::focusWidget()->objectName(),
                 window == u"disclaimer" ? u"btnClose"_s : u"btnOK"_s);
        // A value of how that matches none of these words is the object name of the button to
        // click, such as "btnOK".
        if (how == u"Escape")
            press(top, Qt::Key_Escape);
        else if (how == u"Enter")
            press(top, Qt::Key_Return);
        else if (how == u"close box")
            top->close();
        else
            QTest::mouseClick(findWidget<QPushButton>(top, qPrintable(how)), Qt::LeftButton);
    });
    // exec() blocks until the callback closes the window, then returns the dialog's result.
    QCOMPARE(shown->exec(), result);
}

void TestInfoWindows::links_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("url");

    const QString web = lite::kWebPage.toString();
    // The subject is percent-encoded, "a b" becoming "a%20b", to match the fully encoded form in
    // which links() compares the opened address.
    const QString support =
        u"mailto:"_s + lite::kSupportMail.toString() + u"?subject="_s +
        QString::fromLatin1(QUrl::toPercentEncoding(lite::kSupportSubject.toString()));
    QTest::newRow("support address") << u"Label3"_s << support;
    QTest::newRow("maker's name") << u"Label4"_s << web;
    QTest::newRow("logo") << u"Image2"_s << web;
    QTest::newRow("web address") << u"Label9"_s << web;
    QTest::newRow("suggestions address")
        << u"Label6"_s << u"mailto:"_s + lite::kSuggestionsMail.toString();
}

void TestInfoWindows::links()
{
    QFETCH(QString, link);
    QFETCH(QString, url);

    lite::TfrmCopyright disclaimer;
    lite::TfrmAbout about(f->urls, disclaimer);
    about.show();
    auto *label = findWidget<QLabel>(&about, qPrintable(link));
    QTest::mouseClick(label, Qt::LeftButton);
    // From the keyboard, and from a screen reader, which finds a named link.
    label->setFocus();
    QTest::keyClick(label, Qt::Key_Space);
    QTest::keyClick(label, Qt::Key_Return);
    // Goes through the interface that assistive tools use, so the label must report the link role,
    // a name and a press action.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(label);
    QCOMPARE(accessible->role(), QAccessible::Link);
    QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    // One opening each for the mouse click, Space, Return and the accessible press action.
    QCOMPARE(f->urls.opened.size(), 4);
    for (const QUrl &opened : std::as_const(f->urls.opened))
        QCOMPARE(opened.toString(QUrl::FullyEncoded), url);
    QVERIFY(about.isVisible());
}

// Tab goes from the buttons through every link and round again.
void TestInfoWindows::tabReachesEveryLink()
{
    lite::TfrmCopyright disclaimer;
    lite::TfrmAbout about(f->urls, disclaimer);
    about.show();
    // Focus moves by Tab only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    findWidget<QPushButton>(&about, "btnOK")->setFocus();
    // Six links and buttons follow btnOK, so the seventh Tab must land on btnOK again and close
    // the ring.
    QCOMPARE(focusWalk(Qt::Key_Tab, 7),
             (QStringList{u"btnDisclaimer"_s, u"Label3"_s, u"Label4"_s, u"Label6"_s, u"Image2"_s,
                          u"Label9"_s, u"btnOK"_s}));
}

void TestInfoWindows::clickNeedsReleaseOnLink()
{
    lite::TfrmCopyright disclaimer;
    lite::TfrmAbout about(f->urls, disclaimer);
    about.show();
    auto *link = findWidget<QLabel>(&about, "Label4");
    QTest::mousePress(link, Qt::LeftButton);
    // The release lies 5 pixels beyond the right edge: on a label 60 wide it comes at x = 65. A
    // press alone must not open the link.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(link->width() + 5, 2));
    QTest::mouseClick(link, Qt::RightButton);
    QVERIFY(f->urls.opened.isEmpty());
}

void TestInfoWindows::failingOpenChangesNothing()
{
    // The offscreen platform has no link handler at all, so every open fails.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"does not support"_s));
    // Each call accounts for one warning, and Qt Test fails if an announced one does not arrive,
    // so the three calls match the three clicks below.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"does not support"_s));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"does not support"_s));
    program::DesktopUrlOpener desktop;
    lite::TfrmCopyright disclaimer;
    lite::TfrmAbout about(desktop, disclaimer, f->form.get());
    about.setVersionText(QString::fromLatin1(version::kLiteText));

    whenModal([&](QDialog *top) {
        // All label texts are taken before and after the clicks, so an error written into any
        // label would show up.
        QStringList texts;
        for (const QLabel *label : top->findChildren<QLabel *>())
            texts.append(label->text());
        for (const char *link : {"Label3", "Label4", "Label6"})
            QTest::mouseClick(findWidget<QLabel>(top, link), Qt::LeftButton);
        QStringList textsAfter;
        for (const QLabel *label : top->findChildren<QLabel *>())
            textsAfter.append(label->text());
        QCOMPARE(textsAfter, texts);
        QCOMPARE(QApplication::activeModalWidget(), top);
        // The main window and the about window; a third would be an error box.
        QCOMPARE(visibleWindowTitles().size(), 2);
        press(top, Qt::Key_Escape);
    });
    QCOMPARE(about.exec(), int(QDialog::Rejected));
    QVERIFY(f->display.shown.isEmpty());
}

void TestInfoWindows::desktopOpenerHandsUrlToDesktop()
{
    LinkHandler handler;
    const QString schemes[] = {u"mailto"_s, u"https"_s};
    // The handler replaces the desktop for this scheme in the whole process, so no outside program
    // starts.
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &handler, "open");

    program::DesktopUrlOpener desktop;
    lite::TfrmCopyright disclaimer;
    lite::TfrmAbout about(desktop, disclaimer);
    about.show();
    for (const char *link : {"Label3", "Image2", "Label6"})
        QTest::mouseClick(findWidget<QLabel>(&about, link), Qt::LeftButton);

    // Unregistered before the checks, because a failing QCOMPARE leaves the function and the
    // process would keep a handler that no longer exists.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(handler.opened.size(), 3);
    // The path of a mailto address is the mail address alone, without the "?subject=" part.
    QCOMPARE(handler.opened[0].path(), lite::kSupportMail.toString());
    QCOMPARE(handler.opened[1], QUrl(lite::kWebPage.toString()));
    QCOMPARE(handler.opened[2].toString(), u"mailto:"_s + lite::kSuggestionsMail.toString());
}

QTEST_MAIN(TestInfoWindows)
#include "tst_info_windows.moc"
