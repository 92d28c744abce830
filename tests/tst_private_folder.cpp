// SPDX-License-Identifier: MIT
// The folders the runs keep their files in, as another user may have
// prepared them: owned by someone else, open to others, a link where a
// folder or a file should be. Run as root, the folders are handed to user
// ids of their own, as on a machine with several users.
#include "runs/private_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Another user of the machine; no account is needed for an id.
constexpr uid_t kOther = 61011;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

class TestPrivateFolder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trust_data();
    void trust();
    void files();
    void ownerOfAnother();
};

void TestPrivateFolder::trust_data()
{
    QTest::addColumn<bool>("runtime");
    // The base folder: mode, and whether another user owns it.
    QTest::addColumn<int>("baseMode");
    QTest::addColumn<bool>("baseOthers");
    // What stands at tarvolet/: nothing, a folder of another user's, a
    // link to a folder of the user's own, a folder open to others.
    QTest::addColumn<QString>("below");
    // The error, after the temporary folder, up to the system's own words;
    // empty: the folder is used.
    QTest::addColumn<QString>("error");

    QTest::newRow("runtime, the user's own") << true << 0700 << false << u"none"_s << QString();
    QTest::newRow("runtime, another user's (su without -)")
        << true << 0700 << true << u"none"_s << u"base belongs to another user"_s;
    QTest::newRow("runtime, shared like /tmp")
        << true << 01777 << false << u"none"_s << u"base is open to other users"_s;
    QTest::newRow("runtime, readable by others")
        << true << 0755 << false << u"none"_s << u"base is open to other users"_s;
    QTest::newRow("state, readable by others") << false << 0755 << false << u"none"_s << QString();
    QTest::newRow("state, group-writable")
        << false << 0775 << false << u"none"_s << u"base is open to other users"_s;
    QTest::newRow("state, another user's")
        << false << 0700 << true << u"none"_s << u"base belongs to another user"_s;
    QTest::newRow("tarvolet/ of another user")
        << true << 0700 << false << u"others"_s << u"base/tarvolet belongs to another user"_s;
    QTest::newRow("tarvolet/ a link")
        << true << 0700 << false << u"link"_s << u"base/tarvolet cannot be opened: "_s;
    QTest::newRow("tarvolet/ open to others")
        << false << 0700 << false << u"open"_s << u"base/tarvolet is open to other users"_s;
}

void TestPrivateFolder::trust()
{
    QFETCH(bool, runtime);
    QFETCH(int, baseMode);
    QFETCH(bool, baseOthers);
    QFETCH(QString, below);
    QFETCH(QString, error);
    if (::geteuid() != 0 && (baseOthers || below == u"others"_s))
        QSKIP("needs root to hand folders to another user");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString base = dir.filePath(u"base"_s);
    QVERIFY(QDir().mkdir(base));
    QCOMPARE(::chmod(encoded(base).constData(), mode_t(baseMode)), 0);
    if (baseOthers)
        QCOMPARE(::chown(encoded(base).constData(), kOther, kOther), 0);
    const QString tarvolet = base + u"/tarvolet"_s;
    if (below == u"others"_s || below == u"open"_s) {
        QVERIFY(QDir().mkdir(tarvolet));
        if (below == u"others"_s)
            QCOMPARE(::chown(encoded(tarvolet).constData(), kOther, kOther), 0);
        else
            QCOMPARE(::chmod(encoded(tarvolet).constData(), 0777), 0);
    } else if (below == u"link"_s) {
        QVERIFY(QDir().mkdir(dir.filePath(u"elsewhere"_s)));
        QVERIFY(QFile::link(dir.filePath(u"elsewhere"_s), tarvolet));
    }
    qputenv(runtime ? "XDG_RUNTIME_DIR" : "XDG_STATE_HOME", encoded(base));
    using Base = runs::PrivateFolder::Base;
    const runs::PrivateFolder folder = runs::PrivateFolder::ofUser(
        runtime ? Base::Runtime : Base::State, {u"tarvolet"_s, u"runs"_s});
    QCOMPARE(folder.isOpen(), error.isEmpty());
    QVERIFY2(error.isEmpty() ? folder.error().isEmpty()
                             : folder.error().startsWith(dir.path() + u'/' + error),
             qPrintable(folder.error()));
    if (folder.isOpen()) {
        QCOMPARE(folder.path(), base + u"/tarvolet/runs"_s);
        QCOMPARE(QFileInfo(folder.path()).permissions() & 0x0077, 0);
    }
    // Nothing was made in a folder that is not trusted.
    if (!folder.isOpen() && below == u"none"_s)
        QVERIFY(!QFile::exists(tarvolet));
}

// A file in the folder is opened only when it is a regular file of the
// folder's owner, never through a link.
void TestPrivateFolder::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const runs::PrivateFolder folder = runs::PrivateFolder::ofOwner(dir.path(), ::geteuid(), {});
    QVERIFY(folder.isOpen());
    QFile target(dir.filePath(u"target"_s));
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("kept\n");
    target.close();
    QVERIFY(QFile::link(target.fileName(), dir.filePath(u"link"_s)));
    QVERIFY(!folder.openFile(u"link"_s, O_RDWR | O_CREAT).isOpen());
    QCOMPARE(errno, ELOOP);
    QCOMPARE(::mkfifo(encoded(dir.filePath(u"fifo"_s)).constData(), 0600), 0);
    QVERIFY(!folder.openFile(u"fifo"_s, O_RDONLY).isOpen());
    QCOMPARE(errno, EPERM);
    QVERIFY(folder.openFile(u"target"_s, O_RDONLY).isOpen());
    QVERIFY(!folder.openFile(u"target"_s, O_RDWR | O_CREAT | O_EXCL).isOpen());
    QCOMPARE(errno, EEXIST);
    QVERIFY(folder.openFile(u"new"_s, O_RDWR | O_CREAT | O_EXCL).isOpen());
    QVERIFY(folder.rename(u"new"_s, u"renamed"_s));
    QCOMPARE(folder.fileNames(u"ed"_s), QStringList{u"renamed"_s});
    QVERIFY(folder.remove(u"renamed"_s));
    if (::geteuid() == 0) {
        QCOMPARE(::chown(encoded(target.fileName()).constData(), kOther, kOther), 0);
        QVERIFY(!folder.openFile(u"target"_s, O_RDONLY).isOpen());
    }
    QFile kept(target.fileName());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("kept\n"));
}

// Root reaches a user's runs in the user's folder only as that user's.
void TestPrivateFolder::ownerOfAnother()
{
    if (::geteuid() != 0)
        QSKIP("needs root to hand folders to another user");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray base = encoded(dir.path());
    QCOMPARE(::chown(base.constData(), kOther, kOther), 0);
    QVERIFY(runs::PrivateFolder::ofOwner(dir.path(), kOther, {}).isOpen());
    QVERIFY(!runs::PrivateFolder::ofOwner(dir.path(), ::geteuid(), {}).isOpen());
    // Nothing is made for root in the user's folder.
    QVERIFY(!runs::PrivateFolder::ofOwner(dir.path(), kOther, {u"tarvolet"_s}).isOpen());
    QCOMPARE(errno, ENOENT);
    QVERIFY(!QFile::exists(dir.filePath(u"tarvolet"_s)));
    QCOMPARE(::chown(base.constData(), 0, 0), 0);
}

QTEST_GUILESS_MAIN(TestPrivateFolder)
#include "tst_private_folder.moc"
