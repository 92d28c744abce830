// SPDX-License-Identifier: MIT
#include "display_check.h"
#include "display_setup.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using namespace Qt::Literals::StringLiterals;

using desktop::chooseDisplay;
using desktop::DisplayEnvironment;
using desktop::DisplayProbes;

namespace {

// A machine with the xcb, wayland and offscreen plugins, an X server at :0
// and a compositor at /run/user/1000/wayland-0 and /tmp/wl.
DisplayProbes fakeMachine(const QStringList &plugins)
{
    // The three probes are given by position, and each plain lambda stands in for one question to
    // the system. The list is captured by value, so the probes stay valid after the argument is
    // gone. The lookup is case-sensitive, so a row passes only if chooseDisplay asks for a name
    // spelled as in the list.
    return {[plugins](const QString &name) { return plugins.contains(name); },
            [](const QByteArray &display) { return display == ":0"; },
            [](const QString &socket) {
                // Only full paths match. A bare "wayland-0" gets no answer here, so the rows also
                // prove that the name was joined to the runtime folder first.
                return socket == u"/run/user/1000/wayland-0" || socket == u"/tmp/wl";
            }};
}

// A socket that takes connections, as a compositor's does, while it lives.
class Listener
{
public:
    // If socket() fails, m_fd is -1, bind() then fails too and m_listening stays false.
    explicit Listener(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        // The zeroed address also supplies the terminator of the path, because the memcpy below
        // copies the name's bytes without one.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        // Nothing calls accept(): the kernel completes a connect() while the queue has room, which
        // is enough for a probe that only wants to know whether someone listens.
        m_listening =
            ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
            ::listen(m_fd, 1) == 0;
    }
    // Closing ends the listening but leaves the socket file on disk, which compositorSocket()
    // relies on for its stale-socket step.
    ~Listener() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    Listener(const Listener &) = delete;
    Listener &operator=(const Listener &) = delete;

    // The constructor cannot return a result, so a test checks this before it draws conclusions
    // from a probe.
    bool listening() const { return m_listening; }

private:
    int m_fd;
    bool m_listening = false;
};

const QStringList kAllPlugins{QStringLiteral("xcb"), QStringLiteral("wayland"),
                              QStringLiteral("offscreen")};

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the one
// of the same name. The choice tests use made-up environments and probes, while the last four
// tests ask the real system.
class TestDisplayCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choice_data();
    void choice();
    void connectionProblem_data();
    void connectionProblem();
    void pluginsFound_data();
    void pluginsFound();
    void pluginFolderOfTheUserAddsToQts();
    void compositorSocket();
    void xServer();
};

void TestDisplayCheck::choice_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("runtimeDir");
    QTest::addColumn<QStringList>("plugins");
    // Empty both when nothing could be chosen and when the user named the platform, since then
    // there is nothing to override. It can be set along with a problem, as in "X server gone".
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QString>("problem");

    const QByteArray run = "/run/user/1000";
    const QString noWayland =
        QStringLiteral("no usable display: the Qt platform plugin 'wayland' is not installed");

    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << run
                                 << kAllPlugins << QByteArray()
                                 << "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    QTest::newRow("X11") << QByteArray() << QByteArray(":0") << QByteArray() << run << kAllPlugins
                         << QByteArray("xcb") << QString();
    QTest::newRow("X11 before Wayland, as XWayland")
        << QByteArray() << QByteArray(":0") << QByteArray("wayland-0") << run << kAllPlugins
        << QByteArray("xcb") << QString();
    // The fake X server answers only at :0, so :5 fails. The compositor at wayland-0 would answer,
    // yet a DISPLAY that is set decides the choice and there is no fallback.
    QTest::newRow("X server gone")
        << QByteArray() << QByteArray(":5") << QByteArray("wayland-0") << run << kAllPlugins
        << QByteArray("xcb") << "no usable display: cannot open X display :5";
    QTest::newRow("Wayland only") << QByteArray() << QByteArray() << QByteArray("wayland-0") << run
                                  << kAllPlugins << QByteArray("wayland") << QString();
    // An absolute path needs no runtime folder, hence the empty one here.
    QTest::newRow("Wayland by path")
        << QByteArray() << QByteArray() << QByteArray("/tmp/wl") << QByteArray() << kAllPlugins
        << QByteArray("wayland") << QString();
    // The name is joined to the folder, giving /run/user/1000/wayland-1, where the fake has no
    // compositor.
    QTest::newRow("no compositor")
        << QByteArray() << QByteArray() << QByteArray("wayland-1") << run << kAllPlugins
        << QByteArray("wayland")
        << "no usable display: cannot connect to Wayland display /run/user/1000/wayland-1";
    QTest::newRow("no runtime folder")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << QByteArray() << kAllPlugins
        << QByteArray("wayland")
        << "no usable display: XDG_RUNTIME_DIR is not set, which holds Wayland display wayland-0";
    // The compositor would answer here, so the missing plugin alone accounts for the problem.
    QTest::newRow("Wayland plugin missing")
        << QByteArray() << QByteArray() << QByteArray("wayland-0") << run
        << QStringList{QStringLiteral("xcb")} << QByteArray("wayland") << noWayland;
    QTest::newRow("X11 plugin missing")
        << QByteArray() << QByteArray(":0") << QByteArray() << run
        << QStringList{QStringLiteral("wayland")} << QByteArray("xcb")
        << "no usable display: the Qt platform plugin 'xcb' is not installed";

    // A platform the user named is kept and checked the same way.
    QTest::newRow("user: wayland, plugin missing")
        << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland-0") << run
        << QStringList{QStringLiteral("xcb")} << QByteArray() << noWayland;
    // With WAYLAND_DISPLAY unset the name falls back to wayland-0, and /run/user/1000/wayland-0
    // answers.
    QTest::newRow("user: wayland, libwayland's default socket")
        << QByteArray("wayland") << QByteArray() << QByteArray() << run << kAllPlugins
        << QByteArray() << QString();
    // The running compositor does not help, because the named platform is kept; the message
    // mentions only the variable that xcb needs.
    QTest::newRow("user: xcb without DISPLAY")
        << QByteArray("xcb") << QByteArray() << QByteArray("wayland-0") << run << kAllPlugins
        << QByteArray() << "no display (DISPLAY is not set)";
    // The part from the colon on is cut off before the lookup, as no plugin in the list is called
    // "xcb:nograb".
    QTest::newRow("user: xcb with options")
        << QByteArray("xcb:nograb") << QByteArray(":0") << QByteArray() << run << kAllPlugins
        << QByteArray() << QString();
    QTest::newRow("user: names in any case")
        << QByteArray("XCB") << QByteArray(":0") << QByteArray() << run << kAllPlugins
        << QByteArray() << QString();
    QTest::newRow("user: offscreen needs no display")
        << QByteArray("offscreen") << QByteArray() << QByteArray() << QByteArray() << kAllPlugins
        << QByteArray() << QString();
    QTest::newRow("user: unknown plugin")
        << QByteArray("nonexistentplugin") << QByteArray(":0") << QByteArray() << run << kAllPlugins
        << QByteArray()
        << "no usable display: the Qt platform plugin 'nonexistentplugin' is not installed";
    // The first entry fails for want of its plugin, the second has both plugin and server, and one
    // usable entry is enough.
    QTest::newRow("user: list falls back")
        << QByteArray("wayland;xcb") << QByteArray(":0") << QByteArray() << run
        << QStringList{QStringLiteral("xcb")} << QByteArray() << QString();
    // Both entries fail, wayland for its plugin and xcb for the empty DISPLAY, and the first
    // failure is reported.
    QTest::newRow("user: list, first problem told")
        << QByteArray("wayland;xcb") << QByteArray() << QByteArray() << run
        << QStringList{QStringLiteral("xcb")} << QByteArray() << noWayland;
    // Splitting at the semicolon gives an empty entry and ":x", which is options without a name,
    // so no platform remains.
    QTest::newRow("user: no name")
        << QByteArray(";:x") << QByteArray(":0") << QByteArray() << run << kAllPlugins
        << QByteArray() << "no usable display: QT_QPA_PLATFORM names no platform";
}

void TestDisplayCheck::choice()
{
    QFETCH(QByteArray, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, runtimeDir);
    QFETCH(QStringList, plugins);
    QFETCH(QByteArray, chosen);
    QFETCH(QString, problem);

    const auto choice =
        chooseDisplay({platform, display, waylandDisplay, runtimeDir}, fakeMachine(plugins));
    QCOMPARE(choice.problem, problem);
    QCOMPARE(choice.platform, chosen);
}

void TestDisplayCheck::connectionProblem_data()
{
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<QString>("problem");

    QTest::newRow("X11 chosen") << QByteArray("xcb")
                                << u"no usable display: cannot open X display :0"_s;
    // With no platform named and both displays set, X11 is reported, the same precedence as in
    // choice().
    QTest::newRow("nothing named")
        << QByteArray() << u"no usable display: cannot open X display :0"_s;
    // This message has the bare display name, unlike the full path that chooseDisplay reports.
    QTest::newRow("Wayland") << QByteArray("wayland")
                             << u"no usable display: cannot connect to Wayland display wayland-1"_s;
    // Only the first entry counts: ":foo" is dropped and "wayland-egl" is still treated as
    // Wayland.
    QTest::newRow("list with options")
        << QByteArray("wayland-egl:foo;xcb")
        << u"no usable display: cannot connect to Wayland display wayland-1"_s;
    QTest::newRow("another plugin")
        << QByteArray("eglfs")
        << u"no usable display: the Qt platform plugin 'eglfs' cannot show a window"_s;
}

// The line for a display that passed the check but then refused Qt.
void TestDisplayCheck::connectionProblem()
{
    QFETCH(QByteArray, platform);
    // QTEST compares with the "problem" column of the current row, so that column needs no QFETCH.
    QTEST(desktop::connectionProblem({platform, ":0", "wayland-1", "/run/user/1000"}), "problem");
}

void TestDisplayCheck::pluginsFound_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    // libqt6gui6 brings these three, which the tests themselves run on.
    QTest::newRow("xcb") << QStringLiteral("xcb") << true;
    QTest::newRow("offscreen") << QStringLiteral("offscreen") << true;
    QTest::newRow("minimal") << QStringLiteral("minimal") << true;
    // qt6-wayland's, whose file is libqwayland-generic.so.
    QTest::newRow("wayland") << QStringLiteral("wayland") << true;
    QTest::newRow("any case") << QStringLiteral("OffScreen") << true;
    // Plugins are found by the key they declare, not by the name of their library file.
    QTest::newRow("file name is no key") << QStringLiteral("qoffscreen") << false;
    QTest::newRow("unknown") << QStringLiteral("nonexistentplugin") << false;
}

void TestDisplayCheck::pluginsFound()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QCOMPARE(desktop::systemProbes().pluginInstalled(name), found);
}

void TestDisplayCheck::pluginFolderOfTheUserAddsToQts()
{
    // Qt looks in its own folder after the one the user names; an empty
    // folder hides nothing.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    qputenv("QT_QPA_PLATFORM_PLUGIN_PATH", QFile::encodeName(empty.path()));
    const bool found = desktop::systemProbes().pluginInstalled(QStringLiteral("offscreen"));
    // Unset before the check, because a failing QVERIFY returns at once and would leave the
    // variable set for the tests that follow.
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    QVERIFY(found);
}

void TestDisplayCheck::compositorSocket()
{
    const auto answers = desktop::systemProbes().compositorAnswers;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString socket = folder.filePath(QStringLiteral("wayland-test"));
    QVERIFY(!answers(socket));

    {
        // The inner block bounds the listener's life, so the same path is probed before, during
        // and after it.
        const Listener compositor(socket);
        QVERIFY(compositor.listening());
        QVERIFY(answers(socket));
    }
    // The socket file of a compositor that has ended.
    QVERIFY(!answers(socket));

    // Longer than a socket address holds.
    QVERIFY(!answers(u'/' + QString(200, u'w')));
}

void TestDisplayCheck::xServer()
{
    // Display numbers this high are never in use.
    QVERIFY(!desktop::systemProbes().xServerAnswers(":65000"));
}

// Runs on a QCoreApplication, so the tests load no platform plugin and need no display of their
// own.
QTEST_GUILESS_MAIN(TestDisplayCheck)
#include "tst_display_check.moc"
