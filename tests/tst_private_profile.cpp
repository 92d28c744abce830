// SPDX-License-Identifier: MIT
#include "error.h"
#include "file_bytes.h"
#include "private_profile.h"
#include "profile_text.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

using text::PrivateProfile;

namespace {

// A lookup in bytes held in memory, with no file involved. An empty optional means that the key is
// missing, which callers must tell apart from a key with an empty value.
std::optional<QString> valueOf(const QByteArray &content, QStringView section, QStringView key)
{
    return text::Content(content).value(section, key);
}

// WriteBom puts the byte-order mark in front of the text, so each result is a whole file. Joining
// two results would leave a second mark in the middle.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    return QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(text);
}

// A file as people keep them: a comment before the first section, other
// sections, blank lines, and one line that ends in LF alone.
const QByteArray kMixedFile = "; saved by hand\r\n"
                              "[Other]\r\n"
                              "Text=keep me\r\n"
                              "\r\n"
                              "[message1]\r\n"
                              "; the message\r\n"
                              "TEXT = old \r\n"
                              "Type=1\n"
                              "\r\n"
                              "[Last]\r\n"
                              "x=y\r\n";

} // namespace

// Checks the INI reader and writer in two layers: text::Content on bytes in memory, and
// PrivateProfile on files in a temporary folder. Qt Test pairs each slot with the _data slot of
// its name and runs it once per row. The writer's tests compare whole files byte for byte, so a
// change to any untouched line, line ending or encoding shows up.
class TestPrivateProfile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void findValue_data();
    void findValue();
    void valueCutAt1023();
    void windows1252File();
    void utf16File_data();
    void utf16File();

    void readFromFile();
    void readInteger_data();
    void readInteger();

    void withValue_data();
    void withValue();
    void withValues_data();
    void withValues();
    void writeCreatesFile();
    void writeKeepsOtherLinesOfFile();
    void writeThenRead_data();
    void writeThenRead();

    void unwritable_data();
    void unwritable();

private:
    // Shared by all the slots and removed with the test object. Tests must not reuse each other's
    // file names: writeKeepsOtherLinesOfFile() counts the entries that match mixed*, so another
    // file with that prefix would fail it.
    QTemporaryDir m_dir;
};

void TestPrivateProfile::initTestCase()
{
    // A failure here stops the run before the other slots, which build their paths from this
    // folder.
    QVERIFY(m_dir.isValid());
}

void TestPrivateProfile::findValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value"); // null: missing

    // A default-constructed QString is null, and findValue() takes null as "no such key". The row
    // for an empty value therefore needs a string that is empty but not null.
    const QString missing;
    QTest::newRow("plain") << QByteArray("[Message1]\r\nText=hello\r\n") << u"Message1"_s
                           << u"Text"_s << u"hello"_s;
    QTest::newRow("names in any case")
        << QByteArray("[MESSAGE1]\r\ntext=a\r\n") << u"message1"_s << u"TeXt"_s << u"a"_s;
    // Blanks go from around the brackets, the section name, the key and the value, while the one
    // inside "a b" stays.
    QTest::newRow("blanks around") << QByteArray(" [ Message1 ] \r\n  Text  =  a b  \r\n")
                                   << u"Message1"_s << u"Text"_s << u"a b"_s;
    // Trimming comes before the quotes are taken off, so the blanks outside them go and those
    // inside stay: the value keeps one blank on each side of the a.
    QTest::newRow("double quotes")
        << QByteArray("[S]\r\nk= \" a \" \r\n") << u"S"_s << u"k"_s << u" a "_s;
    QTest::newRow("single quotes") << QByteArray("[S]\r\nk='a'\r\n") << u"S"_s << u"k"_s << u"a"_s;
    QTest::newRow("one pair only")
        << QByteArray("[S]\r\nk=\"\"a\"\"\r\n") << u"S"_s << u"k"_s << u"\"a\""_s;
    QTest::newRow("mixed quotes stay")
        << QByteArray("[S]\r\nk=\"a'\r\n") << u"S"_s << u"k"_s << u"\"a'"_s;
    // A single quote character is both the first and the last one of the value. It must not count
    // as a pair, or the value would come out empty.
    QTest::newRow("lone quote stays")
        << QByteArray("[S]\r\nk=\"\r\n") << u"S"_s << u"k"_s << u"\""_s;
    // The line is split at its first equals sign, and later ones belong to the value.
    QTest::newRow("equals in value")
        << QByteArray("[S]\r\nk=a=b\r\n") << u"S"_s << u"k"_s << u"a=b"_s;
    QTest::newRow("empty value") << QByteArray("[S]\r\nk=\r\n") << u"S"_s << u"k"_s << u""_s;
    QTest::newRow("LF lines") << QByteArray("[S]\nk=v\n") << u"S"_s << u"k"_s << u"v"_s;
    QTest::newRow("last line unended") << QByteArray("[S]\r\nk=v") << u"S"_s << u"k"_s << u"v"_s;
    QTest::newRow("first key wins")
        << QByteArray("[S]\r\nk=1\r\nk=2\r\n") << u"S"_s << u"k"_s << u"1"_s;
    // Both headers name the same section, as case is ignored. The search ends with the first,
    // which is empty, so k=2 under the second is not found.
    QTest::newRow("first section wins")
        << QByteArray("[S]\r\n[s]\r\nk=2\r\n") << u"S"_s << u"k"_s << missing;
    QTest::newRow("other section")
        << QByteArray("[A]\r\nk=1\r\n[B]\r\nk=2\r\n") << u"B"_s << u"k"_s << u"2"_s;
    QTest::newRow("comment line") << QByteArray("[S]\r\n;k=1\r\nk=2\r\n") << u"S"_s << u"k"_s
                                  << u"2"_s;
    QTest::newRow("line without equals")
        << QByteArray("[S]\r\nk\r\n") << u"S"_s << u"k"_s << missing;
    QTest::newRow("before any section")
        << QByteArray("k=1\r\n[S]\r\n") << u"S"_s << u"k"_s << missing;
    QTest::newRow("missing section") << QByteArray("[T]\r\nk=1\r\n") << u"S"_s << u"k"_s << missing;
    QTest::newRow("missing key") << QByteArray("[S]\r\nj=1\r\n") << u"S"_s << u"k"_s << missing;
    QTest::newRow("empty file") << QByteArray() << u"S"_s << u"k"_s << missing;
    // The length of 9 is given because the bytes include NULs, at the first of which the array
    // would otherwise end. The literal is split after \x7f since the E that follows would be read
    // as another hex digit. The data ends in a section header with no closing bracket.
    QTest::newRow("not an INI file") << QByteArray("\x7f"
                                                   "ELF\x01\x00\x00[S",
                                                   9)
                                     << u"S"_s << u"k"_s << missing;
    // The three mark bytes must be dropped before lines are parsed, or the first line would not
    // start with its bracket and the section would be missed.
    QTest::newRow("UTF-8 with BOM")
        << QByteArray("\xef\xbb\xbf[S]\r\nk=\xc3\xa9\r\n") << u"S"_s << u"k"_s << u"é"_s;
}

void TestPrivateProfile::findValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const std::optional<QString> found = valueOf(content, section, key);
    // Presence is compared on its own because QString treats null and empty as equal, so comparing
    // the values alone could not tell a missing key from an empty one.
    QCOMPARE(found.has_value(), !value.isNull());
    if (found)
        QCOMPARE(*found, value);
}

void TestPrivateProfile::valueCutAt1023()
{
    // The value has 1023 + 2 = 1025 characters, and the cut drops exactly "bc".
    const QByteArray ascii = "[S]\r\nk=" + QByteArray(1023, 'a') + "bc\r\n";
    QCOMPARE(*valueOf(ascii, u"S", u"k"), QString(1023, u'a'));

    // Characters are counted, not bytes or UTF-16 units, and none is split.
    const QString wide = QString(1022, u'é') + u"😀😀"_s;
    // 1022 + 2 = 1024 characters, but 1026 UTF-16 units, as each emoji takes two. A cut after 1023
    // units would fall inside the first emoji; a cut after 1023 characters keeps it whole and
    // drops the second.
    const QByteArray utf8 = "[S]\r\nk=" + wide.toUtf8() + "\r\n";
    QCOMPARE(*valueOf(utf8, u"S", u"k"), QString(1022, u'é') + u"😀"_s);

    // The quotes go before the cut.
    const QByteArray quoted = "[S]\r\nk=\"" + QByteArray(1030, 'q') + "\"\r\n";
    // With the quotes the value is 1032 characters long. Cutting first would lose the closing
    // quote, and the opening one would then stay as part of the value.
    QCOMPARE(*valueOf(quoted, u"S", u"k"), QString(1023, u'q'));
}

// The euro sign tells Windows-1252 from Latin-1, which has no such character, so decoding the file
// as Latin-1 would fail here.
void TestPrivateProfile::windows1252File()
{
    const text::ProfileSnapshot profile =
        PrivateProfile(QFINDTESTDATA("data/windows_1252.cfg")).read();
    QCOMPARE(profile.readString(u"Message1", u"Text", {}), u"Café crème € 5"_s);
    QCOMPARE(profile.readInteger(u"Message1", u"Type", 99), 2);
}

void TestPrivateProfile::utf16File_data()
{
    // The encoding travels through the table as an int and is cast back to the enum in
    // utf16File().
    QTest::addColumn<int>("encoding");
    QTest::newRow("little endian") << int(QStringConverter::Utf16LE);
    QTest::newRow("big endian") << int(QStringConverter::Utf16BE);
}

// Notepad's "Unicode": UTF-16 behind a byte-order mark. Lines the writer
// adds are in the file's own encoding, and the others keep their bytes.
void TestPrivateProfile::utf16File()
{
    QFETCH(int, encoding);
    const auto inFile = [encoding](const QString &text) {
        return utf16(text, QStringConverter::Encoding(encoding));
    };
    // The last line has no line ending, so the writer has to end it before it can add another.
    const QByteArray before = inFile(u"[Other]\r\nText=x\r\n[Message1]\r\nText=Grüße €\r\n"
                                     u"Type=2\r\nDelay=TRUE"_s);
    const text::Content content(before);
    QCOMPARE(content.value(u"Message1", u"Text"), u"Grüße €"_s);
    QCOMPARE(content.value(u"Message1", u"Delay"), u"TRUE"_s);
    QCOMPARE(content.value(u"Other", u"Text"), u"x"_s);

    const QByteArray after =
        content.withValues(u"Message1", {{u"Type"_s, u"0"_s}, {u"Time"_s, u"14.30.00"_s}});
    // Type is replaced where it stands, and Time goes to the end of the section, after Delay has
    // got its CR LF. The expected bytes are encoded in one go, so a second byte-order mark in
    // front of the added text would fail the comparison.
    QCOMPARE(after, inFile(u"[Other]\r\nText=x\r\n[Message1]\r\nText=Grüße €\r\nType=0\r\n"
                           u"Delay=TRUE\r\nTime=14.30.00\r\n"_s));

    // An odd byte at the end is no part of the text, and stays.
    const QByteArray odd = before + '\n';
    QCOMPARE(text::Content(odd).value(u"Message1", u"Delay"), u"TRUE"_s);
    // In little endian a line ending is stored with a zero byte last, so a final byte of '\n'
    // there is the odd one, still behind the added section.
    QVERIFY(text::Content(odd).withValues(u"New", {{u"k"_s, u"v"_s}}).endsWith('\n'));
}

void TestPrivateProfile::readFromFile()
{
    const QString path = m_dir.filePath(u"read.cfg"_s);
    QVERIFY(writeBytes(path, kMixedFile));
    const text::ProfileSnapshot profile = PrivateProfile(path).read();
    // The file spells these names [message1] and TEXT and has blanks around the value, so this
    // covers matching in any case and trimming through a real file.
    QCOMPARE(profile.readString(u"Message1", u"Text", u"d"_s), u"old"_s);
    QCOMPARE(profile.readString(u"Other", u"Text", u"d"_s), u"keep me"_s);
    QCOMPARE(profile.readString(u"Message1", u"Delay", u"TRUE"_s), u"TRUE"_s);
    QCOMPARE(profile.readString(u"Nowhere", u"Text", u"d"_s), u"d"_s);

    // A missing file, or one in a missing folder, holds no key.
    for (const QString &name : {u"missing.cfg"_s, u"nowhere/missing.cfg"_s}) {
        // read() must not throw for a path that cannot be opened. It gives a snapshot that answers
        // each request with the caller's default.
        const text::ProfileSnapshot missing = PrivateProfile(m_dir.filePath(name)).read();
        QCOMPARE(missing.readString(u"Message1", u"Text", u"d"_s), u"d"_s);
        QCOMPARE(missing.readInteger(u"Message1", u"Type", 99), 99);
    }
}

// 99 is the default that readInteger() passes, and no row holds that number in its text. A 99 in
// the table thus means that the value was refused or the key is missing.
void TestPrivateProfile::readInteger_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("value");

    QTest::newRow("decimal") << QByteArray("Type=3") << 3;
    QTest::newRow("blanks") << QByteArray("Type=  -7 ") << -7;
    QTest::newRow("quoted") << QByteArray("Type=\"2\"") << 2;
    QTest::newRow("0x") << QByteArray("Type=0x2") << 2;
    // The prefix and the digits are accepted in either case: 1f is 1 * 16 + 15 = 31.
    QTest::newRow("0X") << QByteArray("Type=0X1f") << 31;
    QTest::newRow("dollar") << QByteArray("Type=$2") << 2;
    QTest::newRow("0x alone") << QByteArray("Type=0x") << 99;
    // A sign is accepted in front of a decimal number, as in the -7 above, but not between the
    // prefix and the digits.
    QTest::newRow("0x signed") << QByteArray("Type=0x-2") << 99;
    QTest::newRow("letters") << QByteArray("Type=abc") << 99;
    QTest::newRow("empty") << QByteArray("Type=") << 99;
    QTest::newRow("missing") << QByteArray("Other=1") << 99;
    // This is 2 to the power of 32, which would wrap to 0 in 32 bits. The default must come back,
    // not the wrapped number.
    QTest::newRow("too large") << QByteArray("Type=4294967296") << 99;
}

void TestPrivateProfile::readInteger()
{
    QFETCH(QByteArray, line);
    const QString path = m_dir.filePath(u"integer.cfg"_s);
    // The same file is overwritten for each row, so a row sees nothing of the one before.
    QVERIFY(writeBytes(path, "[Message1]\r\n" + line + "\r\n"));
    QTEST(PrivateProfile(path).read().readInteger(u"Message1", u"Type", 99), "value");
}

// Each row sets one key in section Message1 and gives the complete file before and after.
void TestPrivateProfile::withValue_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // The line is kept up to and including its equals sign, and all that follows is replaced,
    // blanks too: "TEXT = old " becomes "TEXT =new".
    QTest::newRow("replace keeps the key's spelling")
        << kMixedFile << u"Text"_s << u"new"_s
        << QByteArray("; saved by hand\r\n[Other]\r\nText=keep me\r\n\r\n[message1]\r\n"
                      "; the message\r\nTEXT =new\r\nType=1\n\r\n[Last]\r\nx=y\r\n");
    // A rewritten line ends in CR LF whatever it ended in before, whereas in the other rows the
    // untouched Type=1 keeps its LF.
    QTest::newRow("replace a line ended by LF")
        << kMixedFile << u"type"_s << u"0"_s
        << QByteArray("; saved by hand\r\n[Other]\r\nText=keep me\r\n\r\n[message1]\r\n"
                      "; the message\r\nTEXT = old \r\nType=0\r\n\r\n[Last]\r\nx=y\r\n");
    // The new line goes after the section's last line with content, in front of the blank line
    // that sets off the next section.
    QTest::newRow("add at the end of the section")
        << kMixedFile << u"Delay"_s << u"TRUE"_s
        << QByteArray("; saved by hand\r\n[Other]\r\nText=keep me\r\n\r\n[message1]\r\n"
                      "; the message\r\nTEXT = old \r\nType=1\nDelay=TRUE\r\n\r\n[Last]\r\n"
                      "x=y\r\n");
    QTest::newRow("add to the last section, unended")
        << QByteArray("[Message1]\r\nText=a") << u"Type"_s << u"1"_s
        << QByteArray("[Message1]\r\nText=a\r\nType=1\r\n");
    QTest::newRow("add to an empty section")
        << QByteArray("[Message1]\r\n[B]\r\n") << u"Type"_s << u"1"_s
        << QByteArray("[Message1]\r\nType=1\r\n[B]\r\n");
    QTest::newRow("add the section") << QByteArray("[A]\r\nk=v\r\n") << u"Text"_s << u"x"_s
                                     << QByteArray("[A]\r\nk=v\r\n\r\n[Message1]\r\nText=x\r\n");
    // The file already ends in a blank line, so no second one is put before the new section,
    // unlike in the row above.
    QTest::newRow("add the section after a blank line")
        << QByteArray("[A]\r\n\r\n") << u"Text"_s << u"x"_s
        << QByteArray("[A]\r\n\r\n[Message1]\r\nText=x\r\n");
    // The lone CR is completed to CR LF by the LF it lacks. Adding a full CR LF behind it would
    // leave a stray CR.
    QTest::newRow("add the section, file ends in CR")
        << QByteArray("[A]\r") << u"Text"_s << u"x"_s
        << QByteArray("[A]\r\n\r\n[Message1]\r\nText=x\r\n");
    QTest::newRow("empty file") << QByteArray() << u"Text"_s << u"x"_s
                                << QByteArray("[Message1]\r\nText=x\r\n");
    // The old line keeps its single byte E9 while the new one is written as UTF-8, C3 BC. One file
    // can thus hold lines in both encodings, and each has to be decoded by itself.
    QTest::newRow("Windows-1252 lines keep their bytes")
        << QByteArray("[Message1]\r\nText=caf\xe9\r\n") << u"Type"_s << u"ü"_s
        << QByteArray("[Message1]\r\nText=caf\xe9\r\nType=\xc3\xbc\r\n");
    // A0 is a no-break space in Windows-1252. It counts as a blank, so the key still matches, and
    // as part of the kept start of the line it is converted as well, to C2 A0. Left as it was, it
    // would make the line invalid as UTF-8.
    QTest::newRow("a Windows-1252 line rewritten is all UTF-8")
        << QByteArray("[Message1]\r\n\xa0Type=\xe9\r\n") << u"Type"_s << u"é"_s
        << QByteArray("[Message1]\r\n\xc2\xa0Type=\xc3\xa9\r\n");
    // Each CR and each LF becomes one blank, so CR LF gives two. Written as they are, the breaks
    // would turn the value's "Type=0" into a key of its own.
    QTest::newRow("line breaks in a value become blanks")
        << QByteArray("[Message1]\r\n") << u"Text"_s << u"a\r\nType=0\nb\rc"_s
        << QByteArray("[Message1]\r\nText=a  Type=0 b c\r\n");
}

void TestPrivateProfile::withValue()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QTEST(text::Content(before).withValues(u"Message1", {{key, value}}), "after");
}

// Several keys at once come out as if each were set in turn.
void TestPrivateProfile::withValues_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // Text and Type are replaced in place. Delay and Buttons are added in the order of the
    // entries, before the blank line.
    QTest::newRow("replaced and added")
        << kMixedFile
        << QByteArray("; saved by hand\r\n[Other]\r\nText=keep me\r\n\r\n[message1]\r\n"
                      "; the message\r\nTEXT =a\r\nType=2\r\nDelay=FALSE\r\nButtons=\r\n\r\n"
                      "[Last]\r\nx=y\r\n");
    // Lines that exist keep their order in the file, whatever the order of the entries; Type alone
    // is missing and goes to the end.
    QTest::newRow("keys in another order")
        << QByteArray("[Message1]\r\nButtons=OK\r\nDelay=TRUE\r\nText=b\r\n")
        << QByteArray("[Message1]\r\nButtons=\r\nDelay=FALSE\r\nText=a\r\nType=2\r\n");
    QTest::newRow("last line unended")
        << QByteArray("[Message1]\r\nType=1")
        << QByteArray("[Message1]\r\nType=2\r\nText=a\r\nDelay=FALSE\r\nButtons=\r\n");
    QTest::newRow("new section")
        << QByteArray("[A]\r\nk=v")
        << QByteArray("[A]\r\nk=v\r\n\r\n[Message1]\r\nText=a\r\nType=2\r\nDelay=FALSE\r\n"
                      "Buttons=\r\n");
    // Type stands in the second section alone. It is added to the first all the same, because that
    // is the one a lookup reads, and the later line stays at 1.
    QTest::newRow("a later section of the name stays")
        << QByteArray("[Message1]\r\nText=b\r\n[MESSAGE1]\r\nType=1\r\n")
        << QByteArray("[Message1]\r\nText=a\r\nType=2\r\nDelay=FALSE\r\nButtons=\r\n"
                      "[MESSAGE1]\r\nType=1\r\n");
}

void TestPrivateProfile::withValues()
{
    QFETCH(QByteArray, before);
    const QList<text::Entry> entries = {
        {u"Text"_s, u"a"_s}, {u"Type"_s, u"2"_s}, {u"Delay"_s, u"FALSE"_s}, {u"Buttons"_s, u""_s}};
    const QByteArray after = text::Content(before).withValues(u"Message1", entries);
    QTEST(after, "after");
    // Each result is the input of the next step. For a new section, the first step adds the header
    // and the later ones must find it, so the header and its blank line appear once in both
    // results.
    QByteArray oneByOne = before;
    for (const text::Entry &entry : entries)
        oneByOne = text::Content(oneByOne).withValues(u"Message1", {entry});
    QCOMPARE(after, oneByOne);
}

void TestPrivateProfile::writeCreatesFile()
{
    const QString path = m_dir.filePath(u"new.cfg"_s);
    // The file does not exist yet, and the writer starts from empty content. The null value for
    // Buttons is written as a key with nothing after the equals sign.
    PrivateProfile(path).writeValues(
        u"Message1", {{u"Text"_s, u"a^b"_s}, {u"Type"_s, u"1"_s}, {u"Buttons"_s, {}}});
    QCOMPARE(fileBytes(path), QByteArray("[Message1]\r\nText=a^b\r\nType=1\r\nButtons=\r\n"));
    QVERIFY(QDir(m_dir.path()).entryList(QDir::Files).contains(u"new.cfg"_s));
}

void TestPrivateProfile::writeKeepsOtherLinesOfFile()
{
    const QString path = m_dir.filePath(u"mixed.cfg"_s);
    QVERIFY(writeBytes(path, kMixedFile));
    // One key that exists and one that does not, so a single write both replaces a line and adds
    // one.
    PrivateProfile(path).writeValues(u"Message1",
                                     {{u"Text"_s, u"new"_s}, {u"Delay"_s, u"FALSE"_s}});
    QCOMPARE(fileBytes(path),
             QByteArray("; saved by hand\r\n[Other]\r\nText=keep me\r\n\r\n[message1]\r\n"
                        "; the message\r\nTEXT =new\r\nType=1\nDelay=FALSE\r\n\r\n[Last]\r\n"
                        "x=y\r\n"));
    // No temporary file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({u"mixed*"_s}, QDir::Files | QDir::Hidden).size(), 1);
}

// The second column is what comes back. It differs from the first where reading trims blanks,
// takes off a pair of quotes or cuts at 1023 characters.
void TestPrivateProfile::writeThenRead_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("read");

    QTest::newRow("plain") << u"hello"_s << u"hello"_s;
    QTest::newRow("equals") << u"a=b=c"_s << u"a=b=c"_s;
    QTest::newRow("accents") << u"Grüße, café"_s << u"Grüße, café"_s;
    QTest::newRow("outer blanks are lost") << u"  a  "_s << u"a"_s;
    QTest::newRow("outer quotes are lost") << u"\"a\""_s << u"a"_s;
    QTest::newRow("long") << QString(2000, u'x') << QString(1023, u'x');
}

void TestPrivateProfile::writeThenRead()
{
    QFETCH(QString, value);
    const QString path = m_dir.filePath(u"roundtrip.cfg"_s);
    PrivateProfile profile(path);
    profile.writeValues(u"Message1", {{u"Text"_s, value}});
    // The object that wrote the file reads it again, so read() has to see the new content. From
    // the second row on, the write replaces the line left by the row before.
    QTEST(profile.read().readString(u"Message1", u"Text", {}), "read");
}

// Each way a file can be out of reach, for root too (who may write any
// file the permission bits forbid).
void TestPrivateProfile::unwritable_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("restorePermissions");

    // The writer does not create folders: a missing one is an error here, while reading from such
    // a path just gives the defaults.
    QTest::newRow("missing folder") << m_dir.filePath(u"nowhere/msg.cfg"_s) << false;
    const QString folder = m_dir.filePath(u"folder.cfg"_s);
    // A folder under the very name of the file, so the path exists but cannot be written as a
    // file.
    QDir().mkpath(folder);
    QTest::newRow("a folder") << folder << false;
    const QString file = m_dir.filePath(u"plain.cfg"_s);
    QVERIFY(writeBytes(file, "[A]\r\n"));
    QTest::newRow("under a file") << file + u"/msg.cfg"_s << false;
    if (QFile::exists(u"/proc/version"_s))
        QTest::newRow("read-only file system") << u"/proc/version"_s << false;
    // Root may write in spite of the permission bits, so for root this row's write would succeed
    // and the row is left out.
    if (geteuid() != 0) {
        const QString readOnly = m_dir.filePath(u"readonly.cfg"_s);
        QVERIFY(writeBytes(readOnly, kMixedFile));
        // The folder itself stays writable, so renaming a new file over this one would be allowed
        // by the system. The row demands that the file's own bits are respected.
        QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadUser);
        QTest::newRow("read-only file") << readOnly << true;
    }
}

void TestPrivateProfile::unwritable()
{
    QFETCH(QString, path);
    QFETCH(bool, restorePermissions);
    // The state before the attempt, against which the end of the test checks that a failed write
    // has neither created, removed nor changed anything.
    const QByteArray before = fileBytes(path);
    const bool existed = QFileInfo::exists(path);
    PrivateProfile profile(path);
    try {
        profile.writeValues(u"Message1", {{u"Text"_s, u"x"_s}});
        // Reached when writeValues() returns without throwing; failure is reported by the
        // exception alone.
        QFAIL("the write succeeded");
    } catch (const text::Error &error) {
        QCOMPARE(error.message(), u"Unable to write to "_s + path);
    }
    QCOMPARE(QFileInfo::exists(path), existed);
    QCOMPARE(fileBytes(path), before);
    if (restorePermissions)
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestPrivateProfile)
#include "tst_private_profile.moc"
