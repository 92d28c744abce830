// SPDX-License-Identifier: MIT
#include "lite/all_sessions.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using lite::LoginSession;

using Environment = QMap<QString, QString>;

Q_DECLARE_METATYPE(LoginSession)
Q_DECLARE_METATYPE(Environment)

// How --all-sessions picks the sessions and what each run gets.
class TestAllSessions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void graphical_data();
    void graphical();
    void environment_data();
    void environment();
    void environmentFromBytes();
    void outcome_data();
    void outcome();
};

namespace {

LoginSession session(const char *type, bool active, const char *display = "")
{
    return {
        u"c1"_s, 1000, u"alice"_s, QString::fromLatin1(type), active, QString::fromLatin1(display),
        4242};
}

} // namespace

void TestAllSessions::graphical_data()
{
    QTest::addColumn<LoginSession>("session");
    QTest::addColumn<bool>("graphical");

    QTest::newRow("x11") << session("x11", true) << true;
    QTest::newRow("wayland") << session("wayland", true) << true;
    QTest::newRow("x11, not active") << session("x11", false) << false;
    QTest::newRow("tty") << session("tty", true) << false;
    QTest::newRow("mir") << session("mir", true) << false;
    QTest::newRow("unspecified") << session("unspecified", true) << false;
}

void TestAllSessions::graphical()
{
    QFETCH(LoginSession, session);
    QTEST(lite::isGraphical(session), "graphical");
}

void TestAllSessions::environment_data()
{
    QTest::addColumn<LoginSession>("session");
    QTest::addColumn<Environment>("leader");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("environment");

    const QStringList own{u"HOME=/home/alice"_s, u"USER=alice"_s, u"LOGNAME=alice"_s};
    const Environment x11{{u"DISPLAY"_s, u":1"_s},
                          {u"XAUTHORITY"_s, u"/run/user/1000/xauth"_s},
                          {u"XDG_RUNTIME_DIR"_s, u"/run/user/1000"_s},
                          {u"SECRET"_s, u"kept out"_s},
                          {u"LD_PRELOAD"_s, u"/tmp/evil.so"_s}};
    QTest::newRow("x11, the session's display")
        << session("x11", true, ":0") << x11 << u":0"_s
        << own + QStringList{u"DISPLAY=:0"_s, u"XAUTHORITY=/run/user/1000/xauth"_s,
                             u"XDG_RUNTIME_DIR=/run/user/1000"_s};
    QTest::newRow("x11, the leader's display")
        << session("x11", true) << x11 << u":1"_s
        << own + QStringList{u"DISPLAY=:1"_s, u"XAUTHORITY=/run/user/1000/xauth"_s,
                             u"XDG_RUNTIME_DIR=/run/user/1000"_s};
    QTest::newRow("x11, no display anywhere")
        << session("x11", true) << Environment{{u"XAUTHORITY"_s, u"/x"_s}} << QString()
        << QStringList();
    const Environment wayland{{u"WAYLAND_DISPLAY"_s, u"wayland-0"_s},
                              {u"DISPLAY"_s, u":0"_s},
                              {u"XDG_RUNTIME_DIR"_s, u"/run/user/1000"_s},
                              {u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/run/user/1000/bus"_s}};
    QTest::newRow("wayland") << session("wayland", true, ":0") << wayland << u"wayland-0"_s
                             << own + QStringList{u"WAYLAND_DISPLAY=wayland-0"_s,
                                                  u"XDG_RUNTIME_DIR=/run/user/1000"_s,
                                                  u"DBUS_SESSION_BUS_ADDRESS=unix:path=/run/"
                                                  "user/1000/bus"_s};
    QTest::newRow("wayland without its runtime folder")
        << session("wayland", true) << Environment{{u"WAYLAND_DISPLAY"_s, u"wayland-0"_s}}
        << u"wayland-0"_s << QStringList();
}

void TestAllSessions::environment()
{
    QFETCH(LoginSession, session);
    QFETCH(Environment, leader);
    QTEST(lite::sessionDisplay(session, leader), "display");
    QTEST(lite::sessionEnvironment(session, u"/home/alice"_s, leader), "environment");
}

void TestAllSessions::environmentFromBytes()
{
    static constexpr char kProcEnviron[] = "DISPLAY=:0\0EMPTY=\0A=b=c\0=nameless\0junk\0";
    const QByteArray bytes(kProcEnviron, sizeof kProcEnviron - 1);
    QCOMPARE(lite::environmentFromBytes(bytes),
             (Environment{{u"DISPLAY"_s, u":0"_s}, {u"EMPTY"_s, QString()}, {u"A"_s, u"b=c"_s}}));
}

void TestAllSessions::outcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("a button") << 0 << u"YES\n"_s << u"YES"_s;
    QTest::newRow("--question's no") << 1 << u"NO\n"_s << u"NO"_s;
    QTest::newRow("/c, closed") << 0 << QString() << u"done"_s;
    QTest::newRow("close box") << 1 << QString() << u"closed"_s;
    QTest::newRow("timeout") << 9 << QString() << u"timeout"_s;
    QTest::newRow("cancelled") << 10 << QString() << u"cancelled"_s;
    QTest::newRow("no display") << 6 << QString() << u"exit 6"_s;
}

void TestAllSessions::outcome()
{
    QFETCH(int, status);
    QFETCH(QString, printed);
    QTEST(lite::sessionOutcome(status, printed), "outcome");
}

QTEST_GUILESS_MAIN(TestAllSessions)
#include "tst_all_sessions.moc"
