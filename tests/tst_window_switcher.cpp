// SPDX-License-Identifier: MIT
#include "window_switcher.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// The window managers whose Alt+Tab reaches only windows on the taskbar,
// by the names they give themselves on the root window's check window.
class TestWindowSwitcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listsTaskbarWindowsOnly_data();
    void listsTaskbarWindowsOnly();
};

void TestWindowSwitcher::listsTaskbarWindowsOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taskbarOnly");
    // The GNOME family: GNOME on X11, Cinnamon, GNOME Flashback, MATE.
    QTest::newRow("mutter") << u"Mutter"_s << true;
    QTest::newRow("gnome shell") << u"GNOME Shell"_s << true;
    QTest::newRow("muffin") << u"Mutter (Muffin)"_s << true;
    QTest::newRow("metacity") << u"Metacity"_s << true;
    QTest::newRow("marco") << u"Metacity (Marco)"_s << true;
    QTest::newRow("marco alone") << u"Marco"_s << true;
    // Those that list a window kept off the taskbar, and no window manager.
    QTest::newRow("openbox") << u"Openbox"_s << false;
    QTest::newRow("xfwm4") << u"Xfwm4"_s << false;
    QTest::newRow("icewm") << u"IceWM 3.3.1 (Linux 6.1.0-28-amd64/x86_64)"_s << false;
    QTest::newRow("kwin") << u"KWin"_s << false;
    QTest::newRow("none") << QString() << false;
}

void TestWindowSwitcher::listsTaskbarWindowsOnly()
{
    QFETCH(QString, name);
    QFETCH(bool, taskbarOnly);
    QCOMPARE(desktop::switcherListsTaskbarWindowsOnly(name), taskbarOnly);
}

QTEST_APPLESS_MAIN(TestWindowSwitcher)
#include "tst_window_switcher.moc"
