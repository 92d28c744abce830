// SPDX-License-Identifier: MIT
#include "config_switch.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Checks how the path of a message file is taken from a command argument that contains the switch
// /c. What follows the switch is the path, and a bare name is completed with a folder handed in by
// the caller. One test asks for a single path, the other for the list of places to try in order.
// No file is opened, so the folders need not exist.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void configPath_data();
    void configPath();
    void candidates_data();
    void candidates();
};

void TestCommandLine::configPath_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("hasSwitch");
    QTest::addColumn<QString>("path");

    QTest::newRow("bare name: the program's folder")
        << u"/cmsg.cfg"_s << true << u"/opt/tarvolet/msg.cfg"_s;
    QTest::newRow("relative folder") << u"/csub/msg.cfg"_s << true << u"sub/msg.cfg"_s;
    QTest::newRow("absolute") << u"/c/tmp/msg.cfg"_s << true << u"/tmp/msg.cfg"_s;
    QTest::newRow("backslash") << u"/csub\\msg.cfg"_s << true << u"sub\\msg.cfg"_s;
    QTest::newRow("drive") << u"/cC:msg.cfg"_s << true << u"C:msg.cfg"_s;
    QTest::newRow("text before the switch")
        << u"x/cmsg.cfg"_s << true << u"/opt/tarvolet/msg.cfg"_s;
    // The search stops at the first /c, so a later one is an ordinary part of the path:
    // /ca.cfg/cb.cfg gives a.cfg/cb.cfg.
    QTest::newRow("the first switch counts") << u"/ca.cfg/cb.cfg"_s << true << u"a.cfg/cb.cfg"_s;
    // An empty name still counts as a bare one, which leaves the folder with its closing slash.
    QTest::newRow("switch alone") << u"/c"_s << true << u"/opt/tarvolet/"_s;
    QTest::newRow("capital C") << u"/Cmsg.cfg"_s << false << QString();
    QTest::newRow("other option") << u"-c"_s << false << QString();
    QTest::newRow("no switch") << u"msg.cfg"_s << false << QString();
}

void TestCommandLine::configPath()
{
    QFETCH(QString, argument);
    QFETCH(bool, hasSwitch);
    QCOMPARE(command::hasConfigSwitch(argument), hasSwitch);
    // Without the switch there is no path to take, so the second function is called only once the
    // first has found one.
    if (hasSwitch)
        QTEST(command::configPathFromArgument(argument, u"/opt/tarvolet"_s), "path");
}

void TestCommandLine::candidates_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("paths");

    // Order matters: the program's folder comes before the current one. A name with a folder or a
    // drive gives a single candidate, unchanged.
    QTest::newRow("bare name: the program's folder, then the current one")
        << u"/cmsg.cfg"_s << QStringList{u"/usr/bin/msg.cfg"_s, u"/home/ann/msg.cfg"_s};
    QTest::newRow("text before the switch")
        << u"x/cmsg.cfg"_s << QStringList{u"/usr/bin/msg.cfg"_s, u"/home/ann/msg.cfg"_s};
    QTest::newRow("relative folder: the current one only")
        << u"/csub/msg.cfg"_s << QStringList{u"sub/msg.cfg"_s};
    QTest::newRow("absolute") << u"/c/tmp/msg.cfg"_s << QStringList{u"/tmp/msg.cfg"_s};
    QTest::newRow("drive") << u"/cC:msg.cfg"_s << QStringList{u"C:msg.cfg"_s};
    QTest::newRow("switch alone: no name to look for elsewhere")
        << u"/c"_s << QStringList{u"/usr/bin/"_s};
}

void TestCommandLine::candidates()
{
    QFETCH(QString, argument);
    QTEST(command::configPathCandidates(argument, u"/usr/bin"_s, u"/home/ann"_s), "paths");
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_config_switch.moc"
