// SPDX-License-Identifier: MIT
// A save cut short after any of its steps, as by a crash or a power cut
// between two writes, leaves a file that reads as the old message or as the
// new one, whichever way the save goes. The save runs under strace, which
// kills it before the n-th call of each system call that changes a file.
#include "file_bytes.h"
#include "profile_text.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kKeys = {u"Text"_s, u"Type"_s, u"Delay"_s, u"Time"_s, u"Buttons"_s};

// The calls by which a save changes a file or its name.
const QStringList kSteps = {u"write"_s,     u"pwrite64"_s,  u"fallocate"_s, u"ftruncate"_s,
                            u"fsync"_s,     u"fdatasync"_s, u"fchown"_s,    u"fchmod"_s,
                            u"fsetxattr"_s, u"linkat"_s,    u"rename"_s,    u"renameat"_s,
                            u"renameat2"_s, u"unlink"_s,    u"openat"_s,    u"fremovexattr"_s};

// Writes into the file itself, so that its links stay.
bool rewrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QStringList message(const QByteArray &bytes)
{
    const text::Content content(bytes);
    QStringList values;
    for (const QString &key : kKeys)
        values.append(content.value(u"Message1", key).value_or(u"(missing)"_s));
    values.append(content.value(u"Other", u"Name").value_or(u"(missing)"_s));
    return values;
}

} // namespace

class TestSaveSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyStepReadsWhole_data();
    void everyStepReadsWhole();

private:
    QTemporaryDir m_dir;
    QString m_strace;
};

void TestSaveSteps::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_strace = QStandardPaths::findExecutable(u"strace"_s);
    if (m_strace.isEmpty())
        QSKIP("strace is not installed");
}

void TestSaveSteps::everyStepReadsWhole_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("text");

    // The old file ends without a line break, as Notepad leaves it.
    QTest::newRow("replaced, longer") << false << QString(300, u'L');
    QTest::newRow("replaced, shorter") << false << u"S"_s;
    QTest::newRow("in place, longer") << true << QString(300, u'L');
    QTest::newRow("in place, shorter") << true << u"S"_s;
}

void TestSaveSteps::everyStepReadsWhole()
{
    QFETCH(bool, inPlace);
    QFETCH(QString, text);

    const QByteArray old = "[Other]\r\nName=keep\r\n[Message1]\r\nText=The server goes down at "
                           "noon.\r\nType=1\r\nDelay=TRUE\r\nButtons=OKCANCEL\r\nTime=23:59";
    const QString folder =
        m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + u"/msg.cfg"_s;
    QVERIFY(rewrite(file, old));
    // A second link keeps the save in the file itself.
    if (inPlace)
        QVERIFY(::link(QFile::encodeName(file).constData(),
                       QFile::encodeName(folder + u"/link.cfg"_s).constData()) == 0);
    const QByteArray saved = text::Content(old).withValues(u"Message1", {{u"Text"_s, text},
                                                                         {u"Type"_s, u"2"_s},
                                                                         {u"Delay"_s, u"TRUE"_s},
                                                                         {u"Time"_s, u"23:59"_s},
                                                                         {u"Buttons"_s, u"OK"_s}});
    const QStringList before = message(old);
    const QStringList after = message(saved);

    int cut = 0;
    for (const QString &step : kSteps) {
        for (int call = 1;; ++call) {
            QVERIFY(rewrite(file, old));
            QProcess save;
            save.start(m_strace, {u"-f"_s, u"-qq"_s, u"-o"_s, u"/dev/null"_s,
                                  u"--inject=%1:signal=KILL:when=%2"_s.arg(step).arg(call),
                                  QStringLiteral(PROFILE_SAVER), file, text});
            save.closeWriteChannel();
            QVERIFY(save.waitForFinished(30000));
            const QStringList found = message(fileBytes(file));
            if (found != before && found != after)
                QFAIL(qPrintable(
                    u"cut before call %1 of %2: %3"_s.arg(call).arg(step, found.join(u" | "_s))));
            // Fewer calls than `call`: the save ran to its end.
            if (save.exitStatus() == QProcess::NormalExit && save.exitCode() == 0)
                break;
            ++cut;
        }
        QCOMPARE(message(fileBytes(file)), after);
    }
    QVERIFY(cut > 0);
}

QTEST_GUILESS_MAIN(TestSaveSteps)
#include "tst_save_steps.moc"
