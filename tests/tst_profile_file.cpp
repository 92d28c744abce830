// SPDX-License-Identifier: MIT
// The files under a profile: what is read and what is refused, and how a
// save keeps what other users rely on, down to a full disk.
#include "child_process.h"
#include "file_bytes.h"
#include "file_read.h"
#include "file_size_limit.h"
#include "posix_file.h"
#include "private_profile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>

using namespace Qt::Literals::StringLiterals;

using text::PrivateProfile;
using text::ReadError;

// Tests the reading and saving of a profile on real files in a temporary folder: refused file
// kinds, permissions, links, access control lists and a file system without room. The save tests
// share one message and one old file, and expect the bytes that text::Content makes of them in
// memory, so they judge how the file is handled, not how its text is edited. Steps that need
// another user or their own mount run in a child process, whose exit status is 0 when it found
// what it expected. Where a FIFO could block a test, an alarm ends it.
Q_DECLARE_METATYPE(ReadError::Reason)

namespace {

// Text and Type stand in the old file's section with other values, while Delay, Time and Buttons
// do not, so a save has values to replace and keys to add.
const QList<text::Entry> kMessage = {{u"Text"_s, u"The server goes down at noon."_s},
                                     {u"Type"_s, u"2"_s},
                                     {u"Delay"_s, u"FALSE"_s},
                                     {u"Time"_s, u"0"_s},
                                     {u"Buttons"_s, u"OK"_s}};

// Other sections, comments and the message's old keys, in 4080 bytes: a
// save makes the file cross a 4 KiB page, so it needs a block more.
QByteArray oldFile()
{
    QByteArray bytes = "; kept by hand\r\n[Other]\r\nText=keep me\r\n\r\n[Message1]\r\nText=x\r\n"
                       "Type=1\r\n";
    // The 4 taken off are this line's own "; " and CR LF. The lines above come to 69 bytes, so
    // 4007 dashes follow and the total is 4080, which is 16 short of a page. The new Text value
    // alone is 28 characters longer than the old one.
    bytes += "; " + QByteArray(4080 - bytes.size() - 4, '-') + "\r\n";
    return bytes;
}

QByteArray saved(const QByteArray &old)
{
    // An empty array stands for a file that did not exist before the save.
    return text::Content(old).withValues(u"Message1", kMessage);
}

struct stat statusOf(const QString &path)
{
    // The result of stat is not looked at, so the zeros are what a caller gets for a missing file.
    // A symbolic link is followed to its target.
    struct stat status = {};
    ::stat(QFile::encodeName(path).constData(), &status);
    return status;
}

// The names in a folder, hidden ones included: a save leaves no file behind.
QStringList namesIn(const QString &folder)
{
    // QDir sorts by name unless told otherwise, so two of these lists can be compared as they are.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Turns the outcome into a bool, which a child process can pass on as its exit status. An
// exception that is not a text::Error goes through to the caller.
bool save(const QString &path)
{
    try {
        PrivateProfile(path).writeValues(u"Message1", kMessage);
        return true;
    } catch (const text::Error &) {
        return false;
    }
}

// Writes filler into the folder until the file system is full.
void fill(const QString &folder)
{
    QFile filler(folder + u"/filler"_s);
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    // A tmpfs of 64 KiB has room for at most 128 of these blocks, so the loop is short.
    const QByteArray block(512, 'f');
    // Unbuffered, each write reaches the file system at once, and the first short or failed one
    // ends the loop. The filler stays in the folder, so a list of names to compare with must be
    // taken after this call.
    while (filler.write(block) == block.size()) {
    }
}

void makeFifo(const QString &path)
{
    // A failed check leaves only this helper: the failure is recorded, but the calling function
    // goes on.
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
}

void makeSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The name must be shorter than the field, not just as long: the address was zeroed, so at
    // least one zero byte is left to end the path. A temporary folder with a very long path fails
    // here instead of writing past the array.
    QVERIFY(fd >= 0 && size_t(name.size()) < sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    // Binding is what makes the socket's file. Closing the descriptor does not remove it, so the
    // path stays behind as a socket that nobody listens on.
    QVERIFY(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
    ::close(fd);
}

// Every extended attribute of the file, access control lists included.
QMap<QByteArray, QByteArray> attributesOf(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    QByteArray names(4096, '\0');
    const ssize_t length = ::listxattr(name.constData(), names.data(), size_t(names.size()));
    QMap<QByteArray, QByteArray> attributes;
    // The list holds names that each end in a zero byte, so "user.origin" splits into the name and
    // an empty part, which is skipped below. A failed call returns -1, which counts as length 0
    // and gives an empty map.
    for (const QByteArray &key : names.first(std::max<ssize_t>(length, 0)).split('\0')) {
        if (key.isEmpty())
            continue;
        QByteArray value(4096, '\0');
        const ssize_t size =
            ::getxattr(name.constData(), key.constData(), value.data(), size_t(value.size()));
        attributes.insert(key, value.first(std::max<ssize_t>(size, 0)));
    }
    return attributes;
}

bool setfacl(const QStringList &arguments)
{
    // QProcess::execute waits for the program and gives a negative number if it cannot start or
    // crashes, so only a normal exit with 0 counts as done.
    return QProcess::execute(u"setfacl"_s, arguments) == 0;
}

// Fails the test process rather than leave it hanging on a FIFO.
class Watchdog
{
public:
    // Opening a FIFO to read waits until somebody opens it to write, and no test does. SIGALRM,
    // not handled here, ends the process after 20 seconds. A process has one alarm, so two of
    // these must not overlap.
    Watchdog() { ::alarm(20); }
    ~Watchdog() { ::alarm(0); }
    // The destructor of a copy would switch off the alarm while the first object still counts on
    // it.
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;
};

} // namespace

// Qt Test runs initTestCase first, then the slots in the order of their declaration, with each
// _data function just before its test. The _data functions here also make the files that their
// rows name.
class TestProfileFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void readRefused_data();
    void readRefused();
    void readUpTo1MiB();
    void unreadableByPermissions();

    void saveRoutes_data();
    void saveRoutes();
    void symlinkWrittenThrough();
    void saveRefused_data();
    void saveRefused();
    void saveTooLarge_data();
    void saveTooLarge();
    void attributesKept_data();
    void attributesKept();
    void fullDisk_data();
    void fullDisk();

private:
    // Only joins the names; nothing is made on disk.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    TestUser m_user = TestUser::pick();
};

void TestProfileFile::initTestCase()
{
    // When a check fails here, Qt Test does not go on to the test functions. The permissions set
    // below come to 0755: another user can enter the folder but not add to it, so cases that need
    // more set up a folder of their own.
    QVERIFY(m_dir.isValid());
    // The user the permission cases act as must reach the scratch folder.
    QVERIFY(QFile::setPermissions(
        m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                          QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
}

void TestProfileFile::readRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<ReadError::Reason>("reason");

    const auto notAProfile = ReadError::Reason::NotAProfile;
    QTest::newRow("folder") << m_dir.path() << notAProfile;
    makeFifo(path(u"fifo.cfg"_s));
    QTest::newRow("FIFO") << path(u"fifo.cfg"_s) << notAProfile;
    makeSocket(path(u"socket.cfg"_s));
    QTest::newRow("socket") << path(u"socket.cfg"_s) << notAProfile;
    QTest::newRow("/dev/zero") << u"/dev/zero"_s << notAProfile;
    // The kind that counts is that of the link's target, so a link must not hide an endless
    // device.
    QFile::link(u"/dev/zero"_s, path(u"zero.cfg"_s));
    QTest::newRow("link to /dev/zero") << path(u"zero.cfg"_s) << notAProfile;
    // Begins as a proper profile does, so that its size of 12 + 2097152 bytes is the only ground
    // for refusing it.
    writeBytes(path(u"large.cfg"_s), "[Message1]\r\n" + QByteArray(2 * 1024 * 1024, '\n'));
    QTest::newRow("2 MiB") << path(u"large.cfg"_s) << notAProfile;
    // Claims no size, and fails to read at its start: an I/O error, for root too.
    if (QFile::exists(u"/proc/self/mem"_s))
        QTest::newRow("I/O error") << u"/proc/self/mem"_s << ReadError::Reason::Unreadable;
}

void TestProfileFile::readRefused()
{
    QFETCH(QString, file);
    QFETCH(ReadError::Reason, reason);
    const Watchdog watchdog;
    try {
        PrivateProfile(file).read();
        // Reached when nothing was thrown. An exception of another type is not caught below and
        // fails the test as well.
        QFAIL("the file was read");
    } catch (const ReadError &error) {
        QCOMPARE(error.reason(), reason);
        QCOMPARE(error.message(),
                 reason == ReadError::Reason::Unreadable
                     ? u"Unable to read "_s + file
                     : file + u" is not a message config file (not a regular file, or larger "
                              "than 1 MiB)"_s);
    }
}

void TestProfileFile::readUpTo1MiB()
{
    const QString file = path(u"limit.cfg"_s);
    QByteArray bytes = "[Message1]\r\nType=2\r\n";
    // The two lines above take 20 bytes and the newlines fill up the rest, so the file is exactly
    // as large as allowed.
    bytes += QByteArray(text::kMaxProfileSize - bytes.size(), '\n');
    QVERIFY(writeBytes(file, bytes));
    // The fallback of 99 differs from the value in the file, so a key that was not found cannot
    // pass for one that was.
    QCOMPARE(PrivateProfile(file).read().readInteger(u"Message1", u"Type", 99), 2);
    // One byte over: the limit itself is still allowed, the next size is not.
    QVERIFY(writeBytes(file, bytes + '\n'));
    QVERIFY_THROWS_EXCEPTION(ReadError, PrivateProfile(file).read());
}

// A file the user may not read is not taken for one without keys.
void TestProfileFile::unreadableByPermissions()
{
    const QString file = path(u"private.cfg"_s);
    QVERIFY(writeBytes(file, "[Message1]\r\nType=2\r\n"));
    // Mode 0200 takes reading from the owner too, so the case also holds when the child runs as
    // the user who made the file.
    QVERIFY(QFile::setPermissions(file, QFile::WriteOwner));
    // Root reads a file whatever its mode, hence the change of user, made in a child because the
    // test process needs its own rights later. The child answers 0 for the right refusal, 1 if the
    // file was read, 2 if it could not change user and 3 for a wrong reason or message.
    const int status = runInChild([this, &file] {
        if (!m_user.become())
            return 2;
        try {
            PrivateProfile(file).read();
        } catch (const ReadError &error) {
            return error.reason() == ReadError::Reason::Unreadable &&
                           error.message() == u"Unable to read "_s + file
                       ? 0
                       : 3;
        }
        return 1;
    });
    QCOMPARE(status, 0);
}

// Each set-up is one that a shared folder gives; the save runs as a user who
// may write the file (nobody when the tests run as root).
void TestProfileFile::saveRoutes_data()
{
    QTest::addColumn<bool>("userOwnsFile");
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("links");
    QTest::addColumn<bool>("inPlace");

    QTest::newRow("own file, own folder") << true << 0755 << 0640 << 1 << false;
    // Nobody but root can add a name to a 0555 folder, so no new file can be prepared beside the
    // old one.
    QTest::newRow("writable file, read-only folder") << true << 0555 << 0640 << 1 << true;
    // A new file moved over one name would leave the other name with the old bytes.
    QTest::newRow("two hard links") << true << 0755 << 0644 << 2 << true;
    // Root's file, written by the members of its group, in a folder they
    // may write too: a new file would be theirs, no longer root's.
    QTest::newRow("group-owned file") << false << 0775 << 0664 << 1 << true;
}

void TestProfileFile::saveRoutes()
{
    QFETCH(bool, userOwnsFile);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QFETCH(int, links);
    QFETCH(bool, inPlace);
    if (!userOwnsFile && !m_user.other)
        QSKIP("giving a file to another user needs root");

    // Each row gets a folder named after it, such as two_hard_links, so no row sees the files of
    // another.
    const QString folder = path(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    const QString file = folder + u"/msg.cfg"_s;
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeBytes(file, oldFile()));
    if (links > 1)
        QVERIFY(::link(QFile::encodeName(file).constData(),
                       QFile::encodeName(folder + u"/link.cfg"_s).constData()) == 0);
    const uid_t owner = userOwnsFile ? m_user.uid : getuid();
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray fileName = QFile::encodeName(file);
    QVERIFY(::chown(folderName.constData(), owner, m_user.gid) == 0);
    QVERIFY(::chown(fileName.constData(), owner, m_user.gid) == 0);
    QVERIFY(::chmod(fileName.constData(), mode_t(fileMode)) == 0);
    // Comes after the file and its link are made, as 0555 would keep an ordinary user from making
    // them.
    QVERIFY(::chmod(folderName.constData(), mode_t(folderMode)) == 0);
    const QStringList names = namesIn(folder);
    const struct stat before = statusOf(file);

    const int status = runInChild([this, &file] {
        if (!m_user.become())
            return 2;
        return save(file) ? 0 : 1;
    });
    ::chmod(folderName.constData(), 0755);
    // The folder's mode is put back before this check, because a failed check leaves the function
    // and a read-only folder could not be emptied afterwards.
    QCOMPARE(status, 0);

    QCOMPARE(fileBytes(file), saved(oldFile()));
    const struct stat after = statusOf(file);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_nlink, before.st_nlink);
    // The inode tells the two routes apart. A file written in place keeps its number; a new one
    // has another, since it is made while the old one still exists.
    QCOMPARE(after.st_ino == before.st_ino, inPlace);
    if (links > 1)
        QCOMPARE(fileBytes(folder + u"/link.cfg"_s), saved(oldFile()));
    QCOMPARE(namesIn(folder), names);
}

void TestProfileFile::symlinkWrittenThrough()
{
    const QString target = path(u"target.cfg"_s);
    const QString link = path(u"link.cfg"_s);
    const QString chain = path(u"chain.cfg"_s);
    QVERIFY(writeBytes(target, oldFile()));
    // The link holds a bare name, which is resolved from the link's own folder, while the chain
    // below holds a full path. Both forms must lead to the target.
    QVERIFY(QFile::link(u"target.cfg"_s, link));
    QVERIFY(QFile::link(link, chain));
    QVERIFY(save(chain));
    QCOMPARE(fileBytes(target), saved(oldFile()));
    // symLinkTarget gives an absolute path even for a relative link, so it can be compared with
    // the target's full name.
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QVERIFY(QFileInfo(chain).isSymLink());

    // A link to a file that is not there yet makes that file.
    const QString dangling = path(u"dangling.cfg"_s);
    QVERIFY(QFile::link(u"made.cfg"_s, dangling));
    QVERIFY(save(dangling));
    QCOMPARE(fileBytes(path(u"made.cfg"_s)), saved({}));
    QVERIFY(QFileInfo(dangling).isSymLink());
}

void TestProfileFile::saveRefused_data()
{
    QTest::addColumn<QString>("file");

    makeFifo(path(u"save-fifo.cfg"_s));
    QTest::newRow("FIFO") << path(u"save-fifo.cfg"_s);
    makeSocket(path(u"save-socket.cfg"_s));
    QTest::newRow("socket") << path(u"save-socket.cfg"_s);
    // The device takes every write and keeps nothing, so a save into it would seem to succeed.
    QFile::link(u"/dev/null"_s, path(u"null.cfg"_s));
    QTest::newRow("link to /dev/null") << path(u"null.cfg"_s);
    QDir().mkpath(path(u"folder.cfg"_s));
    QTest::newRow("folder") << path(u"folder.cfg"_s);
    writeBytes(path(u"save-large.cfg"_s), QByteArray(2 * 1024 * 1024, '\n'));
    QTest::newRow("2 MiB") << path(u"save-large.cfg"_s);
}

// Refused at once, and left as it was.
void TestProfileFile::saveRefused()
{
    QFETCH(QString, file);
    // Only a regular file is read for the comparison, as reading the FIFO here would block before
    // the alarm is set.
    const QByteArray before = QFileInfo(file).isFile() ? fileBytes(file) : QByteArray();
    const Watchdog watchdog;
    try {
        PrivateProfile(file).writeValues(u"Message1", kMessage);
        QFAIL("the save succeeded");
    } catch (const text::Error &error) {
        QCOMPARE(error.message(), u"Unable to write to "_s + file);
    }
    if (QFileInfo(file).isFile())
        QCOMPARE(fileBytes(file), before);
}

void TestProfileFile::saveTooLarge_data()
{
    QTest::addColumn<bool>("exists");
    QTest::newRow("existing file") << true;
    QTest::newRow("new file") << false;
}

// What the reader would refuse is not written: the file stays as it was,
// and a new one is not made.
void TestProfileFile::saveTooLarge()
{
    QFETCH(bool, exists);
    const QString file = path(exists ? u"large-text.cfg"_s : u"new-large-text.cfg"_s);
    if (exists)
        QVERIFY(writeBytes(file, oldFile()));
    try {
        // The value alone is as long as the whole file may be, so the section and key names take
        // it over the limit.
        PrivateProfile(file).writeValues(u"Message1",
                                         {{u"Text"_s, QString(int(text::kMaxProfileSize), u'x')}});
        QFAIL("the save succeeded");
    } catch (const text::Error &error) {
        QCOMPARE(error.message(), u"Unable to write to "_s + file +
                                      u": a message config file may not be larger than 1 MiB"_s);
    }
    QCOMPARE(QFileInfo::exists(file), exists);
    if (exists)
        QCOMPARE(fileBytes(file), oldFile());
}

void TestProfileFile::attributesKept_data()
{
    QTest::addColumn<QStringList>("folderAcl");
    QTest::addColumn<QStringList>("fileAcl");
    QTest::addColumn<QByteArray>("userAttribute");

    // A folder whose default list would let another user read a new file.
    QTest::newRow("folder's default ACL")
        << QStringList{u"-d"_s, u"-m"_s, u"u:nobody:rw"_s} << QStringList() << QByteArray();
    QTest::newRow("file's own ACL")
        << QStringList() << QStringList{u"-m"_s, u"u:nobody:r"_s} << QByteArray();
    // The folder's list names a group and the file's a user, so entries taken from the wrong list
    // would show.
    QTest::newRow("both ACLs") << QStringList{u"-d"_s, u"-m"_s, u"g:nogroup:rw"_s}
                               << QStringList{u"-m"_s, u"u:nobody:r"_s} << QByteArray();
    QTest::newRow("user attribute") << QStringList() << QStringList() << QByteArray("user.origin");
}

// The saved file has exactly the access control list and the extended
// attributes the old one had, whichever way it was saved.
void TestProfileFile::attributesKept()
{
    QFETCH(QStringList, folderAcl);
    QFETCH(QStringList, fileAcl);
    QFETCH(QByteArray, userAttribute);
    if (QStandardPaths::findExecutable(u"setfacl"_s).isEmpty())
        QSKIP("setfacl (package acl) is not installed");

    const QString folder = path(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + u"/msg.cfg"_s;
    QVERIFY(writeBytes(file, oldFile()));
    if (!fileAcl.isEmpty())
        QVERIFY(setfacl(fileAcl + QStringList{file}));
    if (!userAttribute.isEmpty())
        QVERIFY(::setxattr(QFile::encodeName(file).constData(), userAttribute.constData(), "kept",
                           4, 0) == 0);
    // Set once the file exists, because a default list is inherited only by files made later. The
    // old file is without it, and a new file made by the save would pick it up.
    if (!folderAcl.isEmpty())
        QVERIFY(setfacl(folderAcl + QStringList{folder}));
    const QMap<QByteArray, QByteArray> before = attributesOf(file);
    const mode_t mode = statusOf(file).st_mode;

    QVERIFY(save(file));
    QCOMPARE(fileBytes(file), saved(oldFile()));
    QCOMPARE(attributesOf(file), before);
    // With an access control list, the group bits of the mode show the list's mask, so a changed
    // mask shows here too.
    QCOMPARE(statusOf(file).st_mode, mode);
    QCOMPARE(namesIn(folder), QStringList{u"msg.cfg"_s});
}

void TestProfileFile::fullDisk_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<bool>("tmpfs");

    // The size limit needs no special rights, while the tmpfs rows are skipped where no mount is
    // allowed.
    QTest::newRow("atomic route, file size limit") << false << false;
    QTest::newRow("in-place route, file size limit") << true << false;
    QTest::newRow("atomic route, full tmpfs") << false << true;
    QTest::newRow("in-place route, full tmpfs") << true << true;
}

// Out of room, either route leaves the file byte for byte as it was, and
// nothing beside it.
void TestProfileFile::fullDisk()
{
    QFETCH(bool, inPlace);
    QFETCH(bool, tmpfs);
    const QString folder = path(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + u"/msg.cfg"_s;
    // Called in the child for tmpfs, after the mount, which hides whatever the folder held before.
    // A second hard link is what sends the save down the in-place route.
    const auto prepare = [&] {
        if (!writeBytes(file, oldFile()))
            return false;
        return !inPlace || ::link(QFile::encodeName(file).constData(),
                                  QFile::encodeName(folder + u"/link.cfg"_s).constData()) == 0;
    };

    if (!tmpfs) {
        QVERIFY(prepare());
        const QStringList names = namesIn(folder);
        {
            // Leaves room up to 4090 bytes, less than the new content needs. The inner block ends
            // the limit before the checks below.
            const FileSizeLimit limit(oldFile().size() + 10);
            QVERIFY(!save(file));
        }
        QCOMPARE(fileBytes(file), oldFile());
        QCOMPARE(namesIn(folder), names);
        return;
    }

    // A tmpfs of a few pages, in a mount namespace of the child's own, so
    // that it goes with the child whatever happens.
    constexpr int kNoMount = 77;
    const int status = runInChild([&] {
        const QByteArray where = QFile::encodeName(folder);
        // Making the mounts private keeps the tmpfs from spreading back to the namespace the child
        // came from.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
            return kNoMount;
        if (!prepare())
            return 2;
        fill(folder);
        // Taken after the filling, so that the filler itself does not count as something left by
        // the save.
        const QStringList names = namesIn(folder);
        if (save(file))
            return 3;
        if (fileBytes(file) != oldFile())
            return 4;
        return namesIn(folder) == names ? 0 : 5;
    });
    if (status == kNoMount)
        QSKIP("no tmpfs can be mounted here");
    QCOMPARE(status, 0);
}

QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profile_file.moc"
