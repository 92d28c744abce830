// SPDX-License-Identifier: MIT
#include "command/every_session.h"
#include "command/text_file.h"
#include "runs/all_sessions.h"
#include "time_text.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::Literals::StringLiterals;
using runs::LoginSession;
using runs::RunEnd;
using runs::SessionPlaces;

using Environment = QMap<QString, QString>;

// Feeds tables of sessions, environments, run ends and command lines to the functions behind
// --all-sessions and compares what they return with the expected cells. Qt Test calls a slot once
// for each row that its _data slot adds, and the slot fetches the cells by column name. session()
// and leaderOnly() fill in what a row does not vary, and deadline() writes its .cfg file into a
// temporary folder. The declarations here make the types known to Qt's meta-type system, by which
// addColumn() and QFETCH check a column's type.
Q_DECLARE_METATYPE(LoginSession)
Q_DECLARE_METATYPE(Environment)
Q_DECLARE_METATYPE(RunEnd)
Q_DECLARE_METATYPE(SessionPlaces)

// How --all-sessions picks the sessions and what each run gets.
class TestAllSessions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the table of a slot by its name plus _data, so the two must be renamed
    // together.
    void graphical_data();
    void graphical();
    void environment_data();
    void environment();
    void environmentFromBytes();
    void outcome_data();
    void outcome();
    void report_data();
    void report();
    void deadline_data();
    void deadline();
    void runArguments_data();
    void runArguments();
    void textForRun_data();
    void textForRun();
};

namespace {

// A session of one fixed user that varies in type, active state, display and runtime folder. The
// defaults stand for a session that names neither display nor folder.
LoginSession session(const char *type, bool active, const char *display = "",
                     const char *runtime = "")
{
    // The values go to LoginSession by position, so a member added or moved there must be followed
    // here.
    return {u"c1"_s,    1000,
            u"alice"_s, QString::fromLatin1(type),
            active,     QString::fromLatin1(display),
            4242,       QString::fromLatin1(runtime)};
}

// Fills in the leader's environment alone, so that a row shows what is found when the manager, the
// bus and the Wayland socket give nothing.
SessionPlaces leaderOnly(const Environment &leader)
{
    SessionPlaces places;
    places.leader = leader;
    return places;
}

} // namespace

void TestAllSessions::graphical_data()
{
    QTest::addColumn<LoginSession>("session");
    QTest::addColumn<bool>("graphical");

    QTest::newRow("x11") << session("x11", true) << true;
    QTest::newRow("wayland") << session("wayland", true) << true;
    // The type alone is not enough: the same x11 session that passes above is refused once it is
    // not active.
    QTest::newRow("x11, not active") << session("x11", false) << false;
    QTest::newRow("tty") << session("tty", true) << false;
    QTest::newRow("mir") << session("mir", true) << false;
    QTest::newRow("unspecified") << session("unspecified", true) << false;
}

void TestAllSessions::graphical()
{
    QFETCH(LoginSession, session);
    // QTEST compares with the cell of the column it names, so that column needs no QFETCH.
    QTEST(runs::isGraphical(session), "graphical");
}

void TestAllSessions::environment_data()
{
    QTest::addColumn<LoginSession>("session");
    QTest::addColumn<SessionPlaces>("places");
    QTest::addColumn<QString>("display");
    // The list is compared entry by entry, so the order of the variables counts too. It is empty
    // when the run can get no usable display.
    QTest::addColumn<QStringList>("environment");

    // These three open each list that is not empty; the home folder is the one environment()
    // passes in.
    const QStringList own{u"HOME=/home/alice"_s, u"USER=alice"_s, u"LOGNAME=alice"_s};
    // SECRET and LD_PRELOAD appear in no expected list: variables are carried over by name, not
    // copied wholesale, so that nothing of the leader's can steer the program started.
    const Environment x11{{u"DISPLAY"_s, u":1"_s},
                          {u"XAUTHORITY"_s, u"/run/user/1000/xauth"_s},
                          {u"XDG_RUNTIME_DIR"_s, u"/run/user/1000"_s},
                          {u"SECRET"_s, u"kept out"_s},
                          {u"LD_PRELOAD"_s, u"/tmp/evil.so"_s}};
    // The session's :0 wins over the leader's :1, while the authority and the runtime folder,
    // which this session lacks, still come from the leader.
    QTest::newRow("x11, the session's display")
        << session("x11", true, ":0") << leaderOnly(x11) << u":0"_s
        << own + QStringList{u"DISPLAY=:0"_s, u"XAUTHORITY=/run/user/1000/xauth"_s,
                             u"XDG_RUNTIME_DIR=/run/user/1000"_s};
    QTest::newRow("x11, the leader's display")
        << session("x11", true) << leaderOnly(x11) << u":1"_s
        << own + QStringList{u"DISPLAY=:1"_s, u"XAUTHORITY=/run/user/1000/xauth"_s,
                             u"XDG_RUNTIME_DIR=/run/user/1000"_s};
    // An authority without a display is of no use, so the whole environment is empty, HOME and
    // USER included.
    QTest::newRow("x11, no display anywhere")
        << session("x11", true) << leaderOnly({{u"XAUTHORITY"_s, u"/x"_s}}) << QString()
        << QStringList();

    // LightDM: logind names the display, the user's manager its
    // authority; the leader is the greeter's session worker.
    SessionPlaces lightdm;
    lightdm.manager = {{u"DISPLAY"_s, u":0"_s},
                       {u"XAUTHORITY"_s, u"/home/alice/.Xauthority"_s},
                       {u"LANG"_s, u"fr_FR.UTF-8"_s}};
    lightdm.bus = u"unix:path=/run/user/1000/bus"_s;
    lightdm.leader = {{u"PATH"_s, u"/usr/sbin:/usr/bin"_s}};
    // One list drawn from four places: the runtime folder from the session, the bus address from
    // places.bus, PATH from the leader, XAUTHORITY and LANG from the manager.
    QTest::newRow("x11 under LightDM")
        << session("x11", true, ":0", "/run/user/1000") << lightdm << u":0"_s
        << own + QStringList{u"DISPLAY=:0"_s,
                             u"XAUTHORITY=/home/alice/.Xauthority"_s,
                             u"XDG_RUNTIME_DIR=/run/user/1000"_s,
                             u"DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus"_s,
                             u"PATH=/usr/sbin:/usr/bin"_s,
                             u"LANG=fr_FR.UTF-8"_s};
    // The manager's :2 goes before the leader's :1, but the leader still supplies the authority
    // the manager does not have.
    SessionPlaces managerFirst = leaderOnly(x11);
    managerFirst.manager = {{u"DISPLAY"_s, u":2"_s}};
    QTest::newRow("x11, the manager's display before the leader's")
        << session("x11", true) << managerFirst << u":2"_s
        << own + QStringList{u"DISPLAY=:2"_s, u"XAUTHORITY=/run/user/1000/xauth"_s,
                             u"XDG_RUNTIME_DIR=/run/user/1000"_s};

    // What the user writes is taken only as a display's name, and never
    // with a control character, which would reach root's terminal.
    SessionPlaces forged = leaderOnly({{u"DISPLAY"_s, u":1"_s}});
    // An escape sequence ended by a bell, a line break that would pass for a second variable, and
    // a tab: one control character or more in each value.
    forged.manager = {{u"DISPLAY"_s, u":0\x1b]0;owned\a"_s},
                      {u"XAUTHORITY"_s, u"/home/alice/x\nDISPLAY=:9"_s},
                      {u"LANG"_s, u"C\tx"_s}};
    // The session's own display, with a space in it, is passed over as well, which leaves the
    // leader's :1. The authority and the language are dropped rather than cleaned, so DISPLAY is
    // the one variable added.
    QTest::newRow("x11, a control character in the manager's values")
        << session("x11", true, "host name:0") << forged << u":1"_s
        << own + QStringList{u"DISPLAY=:1"_s};

    // GNOME on Wayland under GDM: no Display in logind, a leader without a
    // display, and the display in the user's manager.
    const Environment gdmWorker{{u"PATH"_s, u"/usr/bin"_s}};
    SessionPlaces gnome = leaderOnly(gdmWorker);
    // The X display beside it is not handed on: the expected list holds WAYLAND_DISPLAY alone.
    gnome.manager = {{u"WAYLAND_DISPLAY"_s, u"wayland-1"_s}, {u"DISPLAY"_s, u":0"_s}};
    gnome.bus = u"unix:path=/run/user/1000/bus"_s;
    // The socket flag stands for wayland-0, yet the manager's wayland-1 must win over it.
    gnome.waylandSocket = true;
    QTest::newRow("wayland, the manager's display")
        << session("wayland", true, "", "/run/user/1000") << gnome << u"wayland-1"_s
        << own + QStringList{u"WAYLAND_DISPLAY=wayland-1"_s, u"XDG_RUNTIME_DIR=/run/user/1000"_s,
                             u"DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus"_s,
                             u"PATH=/usr/bin"_s};
    // No variable names a display here, so the flag alone leads to wayland-0.
    SessionPlaces socketOnly = leaderOnly(gdmWorker);
    socketOnly.waylandSocket = true;
    QTest::newRow("wayland, the wayland-0 socket")
        << session("wayland", true, "", "/run/user/1000") << socketOnly << u"wayland-0"_s
        << own + QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"XDG_RUNTIME_DIR=/run/user/1000"_s,
                             u"PATH=/usr/bin"_s};
    const Environment wayland{{u"WAYLAND_DISPLAY"_s, u"wayland-0"_s},
                              {u"DISPLAY"_s, u":0"_s},
                              {u"XDG_RUNTIME_DIR"_s, u"/run/user/1000"_s},
                              {u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/run/user/1000/bus"_s}};
    // The session's :0 is an X display and does not count for a Wayland session. With places.bus
    // unset, the bus address comes from the leader.
    QTest::newRow("wayland, the leader's display")
        << session("wayland", true, ":0") << leaderOnly(wayland) << u"wayland-0"_s
        << own + QStringList{u"WAYLAND_DISPLAY=wayland-0"_s, u"XDG_RUNTIME_DIR=/run/user/1000"_s,
                             u"DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus"_s};
    // An absolute path is taken as it stands; the manager's is found before the leader's relative
    // one matters.
    SessionPlaces outside = leaderOnly({{u"WAYLAND_DISPLAY"_s, u"../../tmp/socket"_s}});
    outside.manager = {{u"WAYLAND_DISPLAY"_s, u"/run/user/1000/wayland-2"_s}};
    QTest::newRow("wayland, a socket by its path")
        << session("wayland", true, "", "/run/user/1000") << outside
        << u"/run/user/1000/wayland-2"_s
        << own + QStringList{u"WAYLAND_DISPLAY=/run/user/1000/wayland-2"_s,
                             u"XDG_RUNTIME_DIR=/run/user/1000"_s};
    // The relative path of the row above, now without the manager: it could lead out of the
    // runtime folder, so no display is found.
    QTest::newRow("wayland, a relative path is no display")
        << session("wayland", true, "", "/run/user/1000")
        << leaderOnly({{u"WAYLAND_DISPLAY"_s, u"../../tmp/socket"_s}}) << QString()
        << QStringList();
    // The display is found, but a bare socket name is looked up in XDG_RUNTIME_DIR; without that
    // folder the name leads nowhere and the environment stays empty.
    QTest::newRow("wayland without its runtime folder")
        << session("wayland", true) << leaderOnly({{u"WAYLAND_DISPLAY"_s, u"wayland-0"_s}})
        << u"wayland-0"_s << QStringList();
}

void TestAllSessions::environment()
{
    QFETCH(LoginSession, session);
    QFETCH(SessionPlaces, places);
    // Both calls get the same session and places, so a row also shows that the display reported is
    // the one the run receives.
    QTEST(runs::sessionDisplay(session, places), "display");
    QTEST(runs::sessionEnvironment(session, u"/home/alice"_s, places), "environment");
}

void TestAllSessions::environmentFromBytes()
{
    // The bytes as in /proc/PID/environ: entries ended by a null. No digit may follow a \0 here,
    // or the compiler would read both as one octal escape.
    static constexpr char kProcEnviron[] = "DISPLAY=:0\0EMPTY=\0A=b=c\0=nameless\0junk\0";
    // The length is given because the array would otherwise end at its first null. The 1 taken off
    // is the null the compiler adds; the written one at the end stays.
    const QByteArray bytes(kProcEnviron, sizeof kProcEnviron - 1);
    // An empty value is kept, and A=b=c splits at its first equals sign. The entry without a name
    // and the one without an equals sign are left out.
    QCOMPARE(runs::environmentFromBytes(bytes),
             (Environment{{u"DISPLAY"_s, u":0"_s}, {u"EMPTY"_s, QString()}, {u"A"_s, u"b=c"_s}}));
}

void TestAllSessions::outcome_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("outcome");

    // What was printed goes before the status, less its line break: status 1 is NO with that text,
    // but closed without any.
    QTest::newRow("a button") << 0 << u"YES\n"_s << u"YES"_s;
    QTest::newRow("--question's no") << 1 << u"NO\n"_s << u"NO"_s;
    QTest::newRow("/c, closed") << 0 << QString() << u"done"_s;
    QTest::newRow("close box") << 1 << QString() << u"closed"_s;
    QTest::newRow("timeout") << 9 << QString() << u"timeout"_s;
    QTest::newRow("cancelled") << 10 << QString() << u"cancelled"_s;
    // A status without a word of its own is given as its number.
    QTest::newRow("no display") << 6 << QString() << u"exit 6"_s;
}

void TestAllSessions::outcome()
{
    QFETCH(int, status);
    QFETCH(QString, printed);
    QTEST(runs::sessionOutcome(status, printed), "outcome");
}

void TestAllSessions::report_data()
{
    QTest::addColumn<RunEnd>("end");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("status");

    using Way = RunEnd::Way;
    // The number is the exit status for Exited and the signal for Killed; the text is what was
    // printed or, for CannotStart, the reason.
    QTest::newRow("a button") << RunEnd{Way::Exited, 0, u"OK\n"_s} << u"OK"_s << 0;
    QTest::newRow("timeout") << RunEnd{Way::Exited, 9, {}} << u"timeout"_s << 9;
    // An exit with 127 is read as the failed change of user, not as "exit 127".
    QTest::newRow("could not become the user")
        << RunEnd{Way::Exited, 127, {}} << u"cannot start: cannot become the user"_s << 127;
    // The status follows the shell's habit of 128 plus the signal: 137 for SIGKILL, which is 9.
    QTest::newRow("SIGKILL") << RunEnd{Way::Killed, SIGKILL, {}} << u"killed SIGKILL"_s
                             << 128 + SIGKILL;
    QTest::newRow("SIGTERM") << RunEnd{Way::Killed, SIGTERM, {}} << u"killed SIGTERM"_s
                             << 128 + SIGTERM;
    // Text printed before the signal does not count: the run is reported as killed, not as
    // answered OK.
    QTest::newRow("SIGSEGV, something printed")
        << RunEnd{Way::Killed, SIGSEGV, u"OK\n"_s} << u"killed SIGSEGV"_s << 128 + SIGSEGV;
    QTest::newRow("a signal without a name")
        << RunEnd{Way::Killed, 64, {}} << u"killed signal 64"_s << 128 + 64;
    // The last four ends carry no status of their own, so their 0 must not come out as success.
    QTest::newRow("deadline") << RunEnd{Way::Deadline, 0, {}} << u"killed (deadline)"_s << 124;
    QTest::newRow("no display") << RunEnd{Way::NoDisplay, 0, {}} << u"no display"_s << 6;
    QTest::newRow("no home folder") << RunEnd{Way::NoHome, 0, {}} << u"no home folder"_s << 127;
    QTest::newRow("cannot start") << RunEnd{Way::CannotStart, 0, u"chdir: Permission denied"_s}
                                  << u"cannot start: chdir: Permission denied"_s << 127;
}

void TestAllSessions::report()
{
    QFETCH(RunEnd, end);
    const runs::SessionReport report = runs::sessionReport(end);
    QTEST(report.outcome, "outcome");
    QTEST(report.status, "status");
}

void TestAllSessions::deadline_data()
{
    QTest::addColumn<QStringList>("forwarded");
    // The .cfg file in the run's folder, when there is one.
    QTest::addColumn<QByteArray>("file");
    // From the start.
    QTest::addColumn<qint64>("seconds");

    // Both spans are read from the code under test, so changing a constant there does not break
    // the rows.
    const qint64 grace = runs::kDeadlineGrace.count();
    const qint64 noTimeout = runs::kDefaultBoxTime.count() + grace;
    QTest::newRow("at once, no timeout")
        << QStringList{u"--text"_s, u"x"_s} << QByteArray() << noTimeout;
    QTest::newRow("--timeout") << QStringList{u"--text"_s, u"x"_s, u"--timeout"_s, u"5"_s}
                               << QByteArray() << 5 + grace;
    // --in counts minutes and --timeout seconds: 2 * 60 + 5, then the grace.
    QTest::newRow("--in") << QStringList{u"--text"_s, u"x"_s, u"--in"_s, u"2"_s, u"--timeout=5"_s}
                          << QByteArray() << 120 + 5 + grace;
    QTest::newRow("--in 0") << QStringList{u"--in"_s, u"0"_s, u"--text"_s, u"x"_s} << QByteArray()
                            << noTimeout;
    // From noon, the start deadline() sets, to 14:30 is two and a half hours, or 9000 seconds.
    QTest::newRow("--at, later today")
        << QStringList{u"--text"_s, u"x"_s, u"--at"_s, u"14:30"_s, u"--timeout"_s, u"60"_s}
        << QByteArray() << 9000 + 60 + grace;
    // A time already past means at once, not tomorrow: no wait is added before the 60 seconds.
    QTest::newRow("--at, already past")
        << QStringList{u"--text"_s, u"x"_s, u"--at"_s, u"9:00"_s, u"--timeout"_s, u"60"_s}
        << QByteArray() << 60 + grace;
    // Time=5 is five minutes, so 300 seconds, and Timeout is in seconds.
    QTest::newRow("/c, delay and timeout")
        << QStringList{u"/cmsg.cfg"_s}
        << QByteArray("[Message1]\nText=Hi\nType=2\nDelay=TRUE\nTime=5\nTimeout=30\n")
        << 300 + 30 + grace;
    // With Delay=FALSE the Time line is ignored and only the timeout counts.
    QTest::newRow("/c, no delay")
        << QStringList{u"/cmsg.cfg"_s}
        << QByteArray("[Message1]\nText=Hi\nType=2\nDelay=FALSE\nTime=5\nTimeout=30\n")
        << 30 + grace;
    // A Time with colons is a time of day: 13:00:00 is 3600 seconds after noon.
    QTest::newRow("/c, a clock time, no timeout")
        << QStringList{u"/cmsg.cfg"_s}
        << QByteArray("[Message1]\nText=Hi\nType=2\nDelay=TRUE\nTime=13:00:00\n")
        << 3600 + noTimeout;
    QTest::newRow("/c, no such file")
        << QStringList{u"/cmissing.cfg"_s} << QByteArray() << noTimeout;
    // Its error box waits for the user.
    QTest::newRow("/c, a rejected Type")
        << QStringList{u"/cmsg.cfg"_s}
        << QByteArray("[Message1]\nText=Hi\nType=99\nDelay=TRUE\nTime=5\nTimeout=30\n")
        << noTimeout;
    // Hour 25 is no time, so neither a delay nor the file's own 30 seconds enters the deadline.
    QTest::newRow("/c, a rejected Time")
        << QStringList{u"/cmsg.cfg"_s}
        << QByteArray("[Message1]\nText=Hi\nType=2\nDelay=TRUE\nTime=25:61\nTimeout=30\n")
        << noTimeout;
}

void TestAllSessions::deadline()
{
    QFETCH(QStringList, forwarded);
    QFETCH(QByteArray, file);
    QTemporaryDir runFolder;
    QVERIFY(runFolder.isValid());
    // An empty cell means that no file is written, as for the rows without /c and the one whose
    // file is missing.
    if (!file.isEmpty()) {
        QFile cfg(runFolder.filePath(u"msg.cfg"_s));
        QVERIFY(cfg.open(QIODevice::WriteOnly));
        // The file is closed at the end of this block, which puts the bytes on disk before
        // runDeadline() reads them.
        cfg.write(file);
    }
    const QDateTime start(QDate(2026, 6, 10), QTime(12, 0));
    // The word in front takes the place of the program's name; the file is named relative to the
    // run's folder, passed next.
    const QDateTime deadline = command::runDeadline(QStringList{u"message"_s} + forwarded,
                                                    runFolder.path(), start, text::TimeFormat{});
    QTEST(start.secsTo(deadline), "seconds");
}

void TestAllSessions::runArguments_data()
{
    QTest::addColumn<QStringList>("forwarded");
    QTest::addColumn<QStringList>("arguments");

    const QStringList direct{u"--text"_s, u"x"_s, u"--title"_s, u"T"_s};
    QTest::newRow("--text") << direct << direct;
    QTest::newRow("/c") << QStringList{u"/c/srv/msg.cfg"_s} << QStringList{u"/c/srv/msg.cfg"_s};
    // The run reads standard input instead of the file, which its user may have no right to open.
    QTest::newRow("--text-file FILE")
        << QStringList{u"--text-file"_s, u"/root/notes"_s, u"--title"_s, u"T"_s}
        << QStringList{u"--text-file"_s, u"-"_s, u"--title"_s, u"T"_s};
    QTest::newRow("--text-file=FILE")
        << QStringList{u"--title=T"_s, u"--question"_s, u"--text-file=/root/notes"_s}
        << QStringList{u"--title=T"_s, u"--question"_s, u"--text-file=-"_s};
    // The first --text-file is the title's value and must stay. A plain search for the word would
    // replace the wrong argument.
    QTest::newRow("a value that names the option")
        << QStringList{u"--title"_s, u"--text-file"_s, u"--text-file"_s, u"/root/notes"_s}
        << QStringList{u"--title"_s, u"--text-file"_s, u"--text-file"_s, u"-"_s};
    QTest::newRow("--text-file -")
        << QStringList{u"--text-file"_s, u"-"_s} << QStringList{u"--text-file"_s, u"-"_s};
}

void TestAllSessions::runArguments()
{
    QFETCH(QStringList, forwarded);
    // mid(1) drops the program's name again, so the table holds the arguments alone.
    QTEST(command::runArguments(QStringList{u"message"_s} + forwarded).mid(1), "arguments");
}

void TestAllSessions::textForRun_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("one line") << u"Disk space"_s;
    QTest::newRow("lines") << u"Filesystem  Size\n/dev/sda1   20G ^ caret"_s;
    QTest::newRow("empty") << QString();
    // A reader that trims the final line break would lose it here.
    QTest::newRow("ends with a line break") << u"last\n"_s;
    QTest::newRow("ends with CR") << u"last\r"_s;
    // Decoders commonly drop a leading mark as a sign of the encoding; this one belongs to the
    // text.
    QTest::newRow("starts with a byte-order mark") << u"\uFEFFmark"_s;
    // This letter takes two bytes in UTF-8, so a limit applied to such bytes would refuse a text
    // that is just long enough.
    QTest::newRow("the longest") << QString(command::kMaxTextFileLength, u'\u00e9');
}

// The run reads the text the parent read, whatever its ends hold.
void TestAllSessions::textForRun()
{
    QFETCH(QString, text);
    QByteArray bytes = command::textForRun(text);
    // The buffer keeps a pointer to the bytes, so they need a variable that outlives it.
    QBuffer input(&bytes);
    QVERIFY(input.open(QIODevice::ReadOnly));
    const command::TextFileRead read = command::readTextFile(input, u"standard input"_s);
    // Compared before the text, so that a failed read shows its reason.
    QCOMPARE(read.error, QString());
    QCOMPARE(read.text, text);
}

// Runs with a QCoreApplication, so the suite needs no display.
QTEST_GUILESS_MAIN(TestAllSessions)
#include "tst_all_sessions.moc"
