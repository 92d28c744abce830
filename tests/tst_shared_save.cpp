// SPDX-License-Identifier: MIT
// Saves into shared folders by two users at once, each a process of its own
// under a user id of its own (setpriv), as on a multi-user machine: the
// shared group folder where both save the same file, and the folders where
// one may plant links or files for the other: the group folder, and the
// world-writable ones with and without the sticky bit.
#include "file_bytes.h"
#include "profile_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two users and the group they share; no accounts are needed for ids.
constexpr uid_t kSaver = 61001;
constexpr uid_t kOther = 61002;
constexpr uid_t kThird = 61003;
constexpr gid_t kShared = 61000;

constexpr int kPairs = 100;

QList<text::Entry> message(const QString &text)
{
    return {{u"Text"_s, text},
            {u"Type"_s, u"2"_s},
            {u"Delay"_s, u"TRUE"_s},
            {u"Time"_s, u"23:59"_s},
            {u"Buttons"_s, u"OK"_s}};
}

const QByteArray kSharedFile = "; shared notices\r\n[Other]\r\nName=keep\r\n\r\n[Message1]\r\n"
                               "Text=The server goes down at noon today.\r\nType=1\r\n"
                               "Delay=TRUE\r\nTime=15\r\nButtons=OKCANCEL\r\n\r\n[Tail]\r\n"
                               "Key=value\r\n";

bool own(const QString &path, uid_t user, gid_t group, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return ::lchown(name.constData(), user, group) == 0 && ::chmod(name.constData(), mode) == 0;
}

// Whether someone waits for an exclusive flock on the file of that inode.
bool lockAwaited(ino_t inode)
{
    const QByteArray waiting = "-> FLOCK  ADVISORY  WRITE ";
    const QByteArray node = ':' + QByteArray::number(quint64(inode)) + ' ';
    const QByteArrayList locks = fileBytes(u"/proc/locks"_s).split('\n');
    return std::any_of(locks.cbegin(), locks.cend(), [&](const QByteArray &line) {
        return line.contains(waiting) && line.contains(node);
    });
}

// A save of `text` into `file` by `user`, started and waiting for its go.
class Saver
{
public:
    Saver(uid_t user, const QString &file, const QString &text)
    {
        m_process.setProgram(u"setpriv"_s);
        m_process.setArguments({u"--reuid=%1"_s.arg(user), u"--regid=%1"_s.arg(kShared),
                                u"--groups=%1"_s.arg(kShared), QStringLiteral(PROFILE_SAVER), file,
                                text});
        m_process.start();
    }

    bool started() { return m_process.waitForStarted(); }
    void go() { m_process.closeWriteChannel(); }
    // The exit status, or -1 when the save did not end by itself.
    int finish()
    {
        if (!m_process.waitForFinished(30000) || m_process.exitStatus() != QProcess::NormalExit)
            return -1;
        return m_process.exitCode();
    }
    QString error() { return QString::fromLocal8Bit(m_process.readAllStandardError()).trimmed(); }

private:
    QProcess m_process;
};

} // namespace

class TestSharedSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void simultaneousSavesLeaveOneVersion_data();
    void simultaneousSavesLeaveOneVersion();
    void linkInSharedFolder_data();
    void linkInSharedFolder();
    void fileInSharedFolder_data();
    void fileInSharedFolder();
    void folderSwappedDuringSave_data();
    void folderSwappedDuringSave();

private:
    QTemporaryDir m_dir;
};

void TestSharedSave::init()
{
    if (geteuid() != 0)
        QSKIP("acting as two other users needs root");
    QVERIFY(m_dir.isValid());
    QVERIFY(QFile::setPermissions(
        m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
}

void TestSharedSave::simultaneousSavesLeaveOneVersion_data()
{
    QTest::addColumn<uid_t>("fileOwner");
    QTest::addColumn<uid_t>("first");
    QTest::addColumn<uid_t>("second");

    // A member may replace the file only where the new file can keep its
    // owner: the owner and root can, the other members write into it.
    QTest::newRow("both write into the file") << kThird << kSaver << kOther;
    QTest::newRow("one replaces, one writes into it") << kSaver << kSaver << kOther;
    QTest::newRow("both replace") << kSaver << kSaver << uid_t(0);
}

// Two members of a group save the group's file in its setgid folder at the
// same moment, a hundred times: every time one whole version is left.
void TestSharedSave::simultaneousSavesLeaveOneVersion()
{
    QFETCH(uid_t, fileOwner);
    QFETCH(uid_t, first);
    QFETCH(uid_t, second);
    const QString folder =
        m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(own(folder, 0, kShared, 02775));
    const QString file = folder + u"/msg.cfg"_s;
    // One makes the file longer, the other shorter.
    const QString longText = u"First: "_s + QString(400, u'f');
    const QString shortText = u"Second"_s;
    const QByteArray byFirst =
        text::Content(kSharedFile).withValues(u"Message1", message(longText));
    const QByteArray bySecond =
        text::Content(kSharedFile).withValues(u"Message1", message(shortText));

    int firstWhole = 0, secondWhole = 0, mixed = 0, withNul = 0, withoutType = 0, failed = 0;
    for (int pair = 0; pair < kPairs; ++pair) {
        QFile::remove(file);
        QVERIFY(writeBytes(file, kSharedFile));
        QVERIFY(own(file, fileOwner, kShared, 0664));
        Saver firstSaver(first, file, longText);
        Saver secondSaver(second, file, shortText);
        QVERIFY(firstSaver.started() && secondSaver.started());
        firstSaver.go();
        secondSaver.go();
        if (firstSaver.finish() != 0 || secondSaver.finish() != 0)
            ++failed;
        const QByteArray result = fileBytes(file);
        if (result == byFirst)
            ++firstWhole;
        else if (result == bySecond)
            ++secondWhole;
        else
            ++mixed;
        if (result.contains('\0'))
            ++withNul;
        if (!text::Content(result).value(u"Message1", u"Type"))
            ++withoutType;
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"msg.cfg"_s});
    }
    qInfo("%d pairs: %d first's version, %d second's, %d mixed (%d with NUL bytes, %d without a "
          "Type line), %d saves failed",
          kPairs, firstWhole, secondWhole, mixed, withNul, withoutType, failed);
    QCOMPARE(failed, 0);
    QCOMPARE(firstWhole + secondWhole, kPairs);
}

void TestSharedSave::linkInSharedFolder_data()
{
    QTest::addColumn<uid_t>("folderOwner");
    QTest::addColumn<gid_t>("folderGroup");
    QTest::addColumn<mode_t>("folderMode");
    QTest::addColumn<uid_t>("linkOwner");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("linkToFolder");
    QTest::addColumn<bool>("followed");

    // In a folder that others may write, a link is followed only when the
    // one who follows it, the folder's owner or root owns it: the kernel's
    // rule for sticky folders (fs.protected_symlinks), and in a folder
    // without the sticky bit as well, where the group's other members may
    // put links too.
    const mode_t sticky = 01777;
    QTest::newRow("sticky: other user's link to a file")
        << uid_t(0) << gid_t(0) << sticky << kOther << true << false << false;
    QTest::newRow("sticky: other user's link to a new file")
        << uid_t(0) << gid_t(0) << sticky << kOther << false << false << false;
    QTest::newRow("sticky: other user's link to a folder")
        << uid_t(0) << gid_t(0) << sticky << kOther << true << true << false;
    QTest::newRow("sticky: saver's own link")
        << uid_t(0) << gid_t(0) << sticky << kSaver << true << false << true;
    QTest::newRow("sticky: folder owner's link")
        << uid_t(0) << gid_t(0) << sticky << uid_t(0) << true << false << true;
    QTest::newRow("sticky: folder owner's link to a new file")
        << uid_t(0) << gid_t(0) << sticky << uid_t(0) << false << false << true;

    const mode_t group = 02775;
    QTest::newRow("group: other member's link to a file")
        << uid_t(0) << kShared << group << kOther << true << false << false;
    QTest::newRow("group: other member's link to a new file")
        << uid_t(0) << kShared << group << kOther << false << false << false;
    QTest::newRow("group: other member's link to a folder")
        << uid_t(0) << kShared << group << kOther << true << true << false;
    QTest::newRow("group: saver's own link")
        << uid_t(0) << kShared << group << kSaver << true << false << true;
    QTest::newRow("group: root's link")
        << uid_t(0) << kShared << group << uid_t(0) << true << false << true;
    QTest::newRow("member's group folder: its owner's link")
        << kThird << kShared << group << kThird << true << false << true;
    QTest::newRow("member's group folder: other member's link")
        << kThird << kShared << group << kOther << true << false << false;

    QTest::newRow("world-writable: other user's link")
        << uid_t(0) << gid_t(0) << mode_t(0777) << kOther << true << false << false;
    // Nobody but the saver may change what stands in the saver's own folder.
    QTest::newRow("saver's own folder: other user's link")
        << kSaver << kSaver << mode_t(0755) << kOther << true << false << true;
}

// The saver's own file in the saver's own folder is the target of a link
// that someone put in a folder others may write, such as /tmp or the
// group's shared folder.
void TestSharedSave::linkInSharedFolder()
{
    QFETCH(uid_t, folderOwner);
    QFETCH(gid_t, folderGroup);
    QFETCH(mode_t, folderMode);
    QFETCH(uid_t, linkOwner);
    QFETCH(bool, targetExists);
    QFETCH(bool, linkToFolder);
    QFETCH(bool, followed);

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    const QString shared = m_dir.filePath(tag + u"-shared"_s);
    const QString home = m_dir.filePath(tag + u"-home"_s);
    QVERIFY(QDir().mkpath(shared) && QDir().mkpath(home));
    QVERIFY(own(shared, folderOwner, folderGroup, folderMode));
    QVERIFY(own(home, kSaver, kSaver, 0755));
    const QString target = home + u"/.profile"_s;
    const QByteArray profile = "PATH=$HOME/bin:$PATH\n";
    if (targetExists) {
        QVERIFY(writeBytes(target, profile));
        QVERIFY(own(target, kSaver, kSaver, 0644));
    }

    // Saved through the link itself, or through a link to the folder.
    const QString link = shared + (linkToFolder ? u"/shared"_s : u"/msg.cfg"_s);
    const QString saved = linkToFolder ? link + u"/.profile"_s : link;
    QVERIFY(QFile::link(linkToFolder ? home : target, link));
    QVERIFY(::lchown(QFile::encodeName(link).constData(), linkOwner, linkOwner) == 0);

    Saver saver(kSaver, saved, u"Planted"_s);
    QVERIFY(saver.started());
    saver.go();
    const int status = saver.finish();
    if (!followed) {
        QCOMPARE(status, 1);
        QCOMPARE(saver.error(), u"Unable to write to "_s + saved);
        QCOMPARE(QFileInfo::exists(target), targetExists);
        if (targetExists)
            QCOMPARE(fileBytes(target), profile);
        QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 targetExists ? QStringList{u".profile"_s} : QStringList());
        QCOMPARE(QFileInfo(link).symLinkTarget(), linkToFolder ? home : target);
    } else {
        QCOMPARE(status, 0);
        QCOMPARE(fileBytes(target), text::Content(targetExists ? profile : QByteArray())
                                        .withValues(u"Message1", message(u"Planted"_s)));
        QVERIFY(QFileInfo(link).isSymLink());
    }
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                    QDir::NoDotAndDotDot),
             QStringList{QFileInfo(link).fileName()});
}

void TestSharedSave::fileInSharedFolder_data()
{
    QTest::addColumn<uid_t>("folderOwner");
    QTest::addColumn<gid_t>("folderGroup");
    QTest::addColumn<mode_t>("folderMode");
    QTest::addColumn<uid_t>("fileOwner");
    QTest::addColumn<gid_t>("fileGroup");
    QTest::addColumn<mode_t>("fileMode");
    QTest::addColumn<bool>("saved");
    // Whether a new file took the old one's place, which the saver may do
    // only where the new file can keep the old one's owner.
    QTest::addColumn<bool>("replaced");

    // The group's file in its setgid folder, whoever of the group owns it.
    QTest::newRow("group: colleague's file") << uid_t(0) << kShared << mode_t(02775) << kThird
                                             << kShared << mode_t(0664) << true << false;
    QTest::newRow("group: saver's file") << uid_t(0) << kShared << mode_t(02775) << kSaver
                                         << kShared << mode_t(0664) << true << true;
    QTest::newRow("sticky group: colleague's file")
        << uid_t(0) << kShared << mode_t(03775) << kThird << kShared << mode_t(0664) << true
        << false;
    // In a sticky folder that everyone may write, a file that a stranger put
    // there under the name would let the stranger read and change the
    // message: written only when the saver or the folder's owner owns it
    // (the kernel's fs.protected_regular rule).
    QTest::newRow("sticky: stranger's file") << uid_t(0) << gid_t(0) << mode_t(01777) << kOther
                                             << kOther << mode_t(0666) << false << false;
    QTest::newRow("sticky: saver's file") << uid_t(0) << gid_t(0) << mode_t(01777) << kSaver
                                          << kSaver << mode_t(0644) << true << false;
    QTest::newRow("sticky: folder owner's file")
        << kThird << kThird << mode_t(01777) << kThird << kThird << mode_t(0666) << true << false;
}

// The saver saves a message into a file that stands in a folder others may
// write: saved keeping its owner, group and mode, or left as it was.
void TestSharedSave::fileInSharedFolder()
{
    QFETCH(uid_t, folderOwner);
    QFETCH(gid_t, folderGroup);
    QFETCH(mode_t, folderMode);
    QFETCH(uid_t, fileOwner);
    QFETCH(gid_t, fileGroup);
    QFETCH(mode_t, fileMode);
    QFETCH(bool, saved);
    QFETCH(bool, replaced);

    const QString folder =
        m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(own(folder, folderOwner, folderGroup, folderMode));
    const QString file = folder + u"/msg.cfg"_s;
    QVERIFY(writeBytes(file, kSharedFile));
    QVERIFY(own(file, fileOwner, fileGroup, fileMode));
    struct stat before = {};
    QCOMPARE(::lstat(QFile::encodeName(file).constData(), &before), 0);

    Saver saver(kSaver, file, u"Shared"_s);
    QVERIFY(saver.started());
    saver.go();
    const int status = saver.finish();
    if (saved) {
        QCOMPARE(status, 0);
        QCOMPARE(fileBytes(file),
                 text::Content(kSharedFile).withValues(u"Message1", message(u"Shared"_s)));
    } else {
        QCOMPARE(status, 1);
        QCOMPARE(saver.error(), u"Unable to write to "_s + file);
        QCOMPARE(fileBytes(file), kSharedFile);
    }
    struct stat after = {};
    QCOMPARE(::lstat(QFile::encodeName(file).constData(), &after), 0);
    QCOMPARE(after.st_ino != before.st_ino, replaced);
    QCOMPARE(after.st_uid, fileOwner);
    QCOMPARE(after.st_gid, fileGroup);
    QCOMPARE(after.st_mode & 07777, fileMode);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                    QDir::NoDotAndDotDot),
             QStringList{u"msg.cfg"_s});
}

void TestSharedSave::folderSwappedDuringSave_data()
{
    QTest::addColumn<uid_t>("fileOwner");

    QTest::newRow("written into") << kThird;
    QTest::newRow("replaced") << kSaver;
}

// While the saver waits for the group's file, another member renames the
// folder that holds it and puts a link to the saver's home in its place:
// the save goes on in the folder it found, and the saver's own file of
// the same name stays as it was.
void TestSharedSave::folderSwappedDuringSave()
{
    QFETCH(uid_t, fileOwner);

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    const QString shared = m_dir.filePath(tag + u"-shared"_s);
    const QString team = shared + u"/team"_s;
    const QString moved = shared + u"/moved"_s;
    const QString home = m_dir.filePath(tag + u"-home"_s);
    QVERIFY(QDir().mkpath(team) && QDir().mkpath(home));
    QVERIFY(own(shared, 0, kShared, 02775) && own(team, 0, kShared, 02775));
    QVERIFY(own(home, kSaver, kSaver, 0755));
    const QByteArray privateFile = "[Message1]\nText=My own\n";
    QVERIFY(writeBytes(home + u"/msg.cfg"_s, privateFile));
    QVERIFY(own(home + u"/msg.cfg"_s, kSaver, kSaver, 0644));
    const QString file = team + u"/msg.cfg"_s;
    QVERIFY(writeBytes(file, kSharedFile));
    QVERIFY(own(file, fileOwner, kShared, 0664));

    QFile held(file);
    QVERIFY(held.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(held.handle(), LOCK_EX), 0);
    Saver saver(kSaver, file, u"Shared"_s);
    QVERIFY(saver.started());
    saver.go();
    struct stat status = {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
    QVERIFY(QTest::qWaitFor([&] { return lockAwaited(status.st_ino); }, 30000));
    QVERIFY(QDir(shared).rename(u"team"_s, u"moved"_s));
    QVERIFY(QFile::link(home, team));
    QVERIFY(::lchown(QFile::encodeName(team).constData(), kOther, kOther) == 0);
    held.close();

    QCOMPARE(saver.finish(), 0);
    QCOMPARE(fileBytes(home + u"/msg.cfg"_s), privateFile);
    QCOMPARE(fileBytes(moved + u"/msg.cfg"_s),
             text::Content(kSharedFile).withValues(u"Message1", message(u"Shared"_s)));
    QCOMPARE(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{u"msg.cfg"_s});
}

QTEST_GUILESS_MAIN(TestSharedSave)
#include "tst_shared_save.moc"
