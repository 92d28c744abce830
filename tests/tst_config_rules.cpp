// SPDX-License-Identifier: MIT
#include "config_file.h"
#include "file_bytes.h"
#include "time_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

using text::TimeFormat;

// Checks how the values of a message file are converted, first one value at a time and then
// through whole files. The single conversions run in both directions, so that what is written is
// also shown to read back. The file tests put bytes on disk, call config::readFile or
// config::writeFile, and compare the resulting message, error or bytes. They share one temporary
// folder, so each test has to cope with what an earlier row left there. The types are registered
// here because Qt Test passes column values through QVariant, which needs them as metatypes.
Q_DECLARE_METATYPE(std::optional<qint32>)
Q_DECLARE_METATYPE(std::optional<core::DialogType>)
Q_DECLARE_METATYPE(TimeFormat)
Q_DECLARE_METATYPE(config::FileMessage)
Q_DECLARE_METATYPE(config::Key)
Q_DECLARE_METATYPE(config::Fault)

namespace {

// Differs from the default format in its separator alone, so a row that uses it shows the effect
// of the separator and nothing else.
TimeFormat dotted()
{
    TimeFormat format;
    format.separator = u"."_s;
    return format;
}

// Wraps a set of buttons as an explicit choice. The set may be empty: display(0) is what a Buttons
// value without any recognised word is expected to give.
config::ButtonsValue display(core::ButtonSet buttons)
{
    return {config::ButtonsChoice::Display, buttons};
}

// Button sets are bit masks, so the rows join single buttons with |, as in bit(OK) | bit(Cancel).
constexpr core::ButtonSet bit(core::MessageButton button)
{
    return core::buttonBit(button);
}

// Hours run from 1 to 12 without a leading zero, the form in which the row with 2:30 PM is
// written.
TimeFormat twelveHour()
{
    TimeFormat format;
    format.twelveHour = true;
    format.leadingZero = false;
    return format;
}

} // namespace

class TestConfigRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typeCodes_data();
    void typeCodes();
    void everyTypeReadsBack();
    void delay_data();
    void delay();
    void clockTime_data();
    void clockTime();
    void minutes_data();
    void minutes();
    void readFile_data();
    void readFile();
    void readRefusedFile();
    void writeFile_data();
    void writeFile();
    void writeRefused();

private:
    // Lives as long as the test object and is removed with it. Files stay between rows: read.cfg
    // is overwritten by each row, while the write test has to delete its file first.
    QTemporaryDir m_dir;
};

void TestConfigRules::typeCodes_data()
{
    QTest::addColumn<std::optional<qint32>>("code");
    QTest::addColumn<bool>("rejected");
    QTest::addColumn<std::optional<core::DialogType>>("type");

    // An empty kind together with rejected = false means that the code is accepted but names no
    // kind of dialog. That differs from a refused code, for which rejected is true.
    const std::optional<core::DialogType> keep;
    QTest::newRow("0 error") << std::optional<qint32>(0) << false
                             << std::optional(core::DialogType::Error);
    QTest::newRow("1 warning") << std::optional<qint32>(1) << false
                               << std::optional(core::DialogType::Warning);
    QTest::newRow("2 information")
        << std::optional<qint32>(2) << false << std::optional(core::DialogType::Information);
    QTest::newRow("3 confirmation")
        << std::optional<qint32>(3) << false << std::optional(core::DialogType::Confirmation);
    QTest::newRow("4 keeps") << std::optional<qint32>(4) << false << keep;
    QTest::newRow("7 keeps") << std::optional<qint32>(7) << false << keep;
    QTest::newRow("-1 keeps") << std::optional<qint32>(-1) << false << keep;
    QTest::newRow("98 keeps") << std::optional<qint32>(98) << false << keep;
    // 99 is refused as a value of its own, not as the start of a range: its neighbours 98 and 100
    // are accepted and merely name no kind.
    QTest::newRow("99 refused") << std::optional<qint32>(99) << true << keep;
    QTest::newRow("100 keeps") << std::optional<qint32>(100) << false << keep;
    // An empty code stands for a value that is absent or no number. There is nothing to convert
    // then, so the test checks the refusal alone.
    QTest::newRow("missing or malformed") << std::optional<qint32>() << true << keep;
}

void TestConfigRules::typeCodes()
{
    QFETCH(std::optional<qint32>, code);
    QFETCH(bool, rejected);
    QFETCH(std::optional<core::DialogType>, type);
    QCOMPARE(config::isRejectedType(code), rejected);
    // typeFromCode takes a plain number, so the optional must hold one before it is dereferenced.
    // For 99 both checks run: the code is refused, and it also names no kind.
    if (code)
        QCOMPARE(config::typeFromCode(*code), type);
}

void TestConfigRules::everyTypeReadsBack()
{
    const core::DialogType types[] = {core::DialogType::Error, core::DialogType::Warning,
                                      core::DialogType::Information,
                                      core::DialogType::Confirmation};
    // The index into the array is the code itself, so the order of the array is part of the test:
    // types[2] is Information and must be written as 2. A fifth kind would need both an entry and
    // a higher bound.
    for (qint32 code = 0; code < 4; ++code) {
        QCOMPARE(config::typeToCode(types[code]), code);
        QCOMPARE(config::typeFromCode(code), std::optional(types[code]));
    }
}

void TestConfigRules::delay_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("wanted");

    QTest::newRow("TRUE") << u"TRUE"_s << true;
    QTest::newRow("FALSE") << u"FALSE"_s << false;
    QTest::newRow("small true") << u"true"_s << false;
    QTest::newRow("YES") << u"YES"_s << false;
    QTest::newRow("empty") << QString() << false;
    // A missing key has its own marker value that counts as TRUE, whereas an empty value counts as
    // FALSE. A caller that passed an empty string for a missing key would turn a delayed message
    // into an immediate one.
    QTest::newRow("missing") << config::kMissingDelay.toString() << true;
}

void TestConfigRules::delay()
{
    QFETCH(QString, value);
    QTEST(config::delayFromText(value), "wanted");
    // These two do not depend on the row. They pin the written words to the capitals, because a
    // small "true" would read back as FALSE.
    QCOMPARE(config::delayToText(true), u"TRUE"_s);
    QCOMPARE(config::delayToText(false), u"FALSE"_s);
}

void TestConfigRules::clockTime_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<TimeFormat>("format");
    QTest::addColumn<bool>("clockTime");
    QTest::addColumn<QTime>("time"); // invalid: not a valid time

    const QTime invalid;
    QTest::newRow("colons") << u"14:30:05"_s << TimeFormat{} << true << QTime(14, 30, 5);
    // Clock times written under other locales.
    QTest::newRow("colon, dotted format") << u"14:30"_s << dotted() << true << QTime(14, 30);
    QTest::newRow("own separator") << u"14.30.05"_s << dotted() << true << QTime(14, 30, 5);
    // Dots are accepted although the format has a colon, because two digits follow the dot. In 1.5
    // below there is just one, so that value does not count as a clock time.
    QTest::newRow("dots, colon format") << u"14.30"_s << TimeFormat{} << true << QTime(14, 30);
    // Shape and validity are separate questions. 25.00 looks like a clock time, so it is
    // recognised as one, and then yields no time because there is no hour 25.
    QTest::newRow("dots, out of range") << u"25.00"_s << TimeFormat{} << true << invalid;
    QTest::newRow("decimal minutes") << u"1.5"_s << TimeFormat{} << false << invalid;
    QTest::newRow("12-hour") << u"2:30 PM"_s << twelveHour() << true << QTime(14, 30);
    QTest::newRow("out of range") << u"25:00:00"_s << TimeFormat{} << true << invalid;
    QTest::newRow("minutes") << u"5"_s << TimeFormat{} << false << invalid;
    QTest::newRow("empty") << QString() << TimeFormat{} << false << invalid;
}

void TestConfigRules::clockTime()
{
    QFETCH(QString, value);
    QFETCH(TimeFormat, format);
    QFETCH(bool, clockTime);
    QFETCH(QTime, time);
    QCOMPARE(config::isClockTime(value, format), clockTime);
    // A value without the shape of a clock time is meant for the minutes instead, so there is no
    // time to compare.
    if (!clockTime)
        return;
    // An invalid QTime in the table means that no time is expected. It has to become nullopt here,
    // since an optional holding an invalid time would not equal an empty one.
    if (!time.isValid()) {
        QCOMPARE(config::clockTimeFromText(value, format), std::nullopt);
        return;
    }
    QCOMPARE(config::clockTimeFromText(value, format), time);
    // What is written reads back as a clock time in the same format.
    const QString written = config::clockTimeToText(time, format);
    // The written text need not equal the text that was read: a value typed with colons may be
    // read under a dotted format. What must survive is the time, and the shape by which the reader
    // tells it from minutes.
    QVERIFY2(config::isClockTime(written, format), qPrintable(written));
    QCOMPARE(config::clockTimeFromText(written, format), time);
}

void TestConfigRules::minutes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<std::optional<int>>("minutes");

    QTest::newRow("5") << u"5"_s << std::optional<int>(5);
    // The conversion itself does not limit the number. The range of 0 to 60 is applied when a file
    // is read, where Time=75 gives 60.
    QTest::newRow("75, held by the bar") << u"75"_s << std::optional<int>(75);
    QTest::newRow("hexadecimal") << u"$A"_s << std::optional<int>(10);
    QTest::newRow("empty") << QString() << std::optional<int>();
    QTest::newRow("5m") << u"5m"_s << std::optional<int>();
}

void TestConfigRules::minutes()
{
    QFETCH(QString, value);
    QFETCH(std::optional<int>, minutes);
    QCOMPARE(config::minutesFromText(value), minutes);
    // The round trip compares numbers, not texts, so $A has to come back as 10 and not in its
    // hexadecimal spelling.
    if (minutes)
        QCOMPARE(config::minutesFromText(config::minutesToText(*minutes)), minutes);
}

// Every key of the section, read from a file: what the message holds, and
// where a read that fails stops.
void TestConfigRules::readFile_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<config::FileMessage>("message");
    QTest::addColumn<QString>("error"); // empty: none
    // The key at which reading stopped. Rows without an error put Key::Text here as a filler, and
    // the test does not look at it for them.
    QTest::addColumn<config::Key>("stop");

    using config::FileMessage;
    using config::Key;
    const QString none;
    // The lines that the rows below do not vary.
    const QByteArray type = "Type=2\r\n";
    // The message expected when nothing but the type has been set. Rows that fail at Time, and
    // rows whose Title or Timeout counts as not given, expect exactly this.
    FileMessage base;
    base.type = core::DialogType::Information;
    // Each call changes a fresh copy, so one row cannot leak a field into the next. The change
    // must take its argument by reference, or the edit would be lost.
    const auto with = [&base](auto change) {
        FileMessage message = base;
        change(message);
        return message;
    };

    // Sets every field, with values that differ from the defaults, so that a key the reader
    // skipped would show. The ^ in the file stands for a line break, which the message holds as CR
    // LF.
    FileMessage whole;
    whole.text = u"The server goes down.\r\nSave your work."_s;
    whole.type = core::DialogType::Warning;
    whole.moment.minutes = 15;
    whole.buttons = display(bit(core::MessageButton::OK) | bit(core::MessageButton::Cancel));
    whole.title = u"Server"_s;
    whole.timeout = 30;
    QTest::newRow("every key") << QByteArray("Text=The server goes down.^Save your work.\r\n"
                                             "Type=1\r\nDelay=TRUE\r\nTime=15\r\n"
                                             "Buttons=OKCANCEL\r\nTitle=Server\r\nTimeout=30\r\n")
                               << whole << none << Key::Text;

    // Text
    const QByteArray now = type + "Delay=FALSE\r\n";
    // Blanks around the value go first and then the pair of quotes, which leaves the bare letter
    // a.
    QTest::newRow("text, blanks and quotes")
        << "Text= \"a\" \r\n" + now << with([](FileMessage &m) { m.text = u"a"_s; }) << none
        << Key::Text;
    // An overlong text is cut without an error: of 1030 characters the first 1023 remain.
    QTest::newRow("text, cut at 1023")
        << "Text=" + QByteArray(1030, 'x') + "\r\n" + now
        << with([](FileMessage &m) { m.text = QString(1023, u'x'); }) << none << Key::Text;

    // Type
    const auto typed = [](std::optional<core::DialogType> kind) {
        // Starts from an empty message rather than from base, because base already carries the
        // Information type and would hide a Type that was not read.
        FileMessage message;
        message.type = kind;
        return message;
    };
    QTest::newRow("type 0") << QByteArray("Type=0\r\nDelay=FALSE\r\n")
                            << typed(core::DialogType::Error) << none << Key::Text;
    QTest::newRow("type 3") << QByteArray("Type=3\r\nDelay=FALSE\r\n")
                            << typed(core::DialogType::Confirmation) << none << Key::Text;
    QTest::newRow("type 7 names no kind")
        << QByteArray("Type=7\r\nDelay=FALSE\r\n") << typed({}) << none << Key::Text;
    QTest::newRow("type -1") << QByteArray("Type=-1\r\nDelay=FALSE\r\n") << typed({}) << none
                             << Key::Text;
    // Both 0x2 and $2 are read as 2 for this key. text::parseInteger takes the form with the
    // dollar sign but refuses 0x2, so Type must not simply be switched over to it.
    QTest::newRow("type 0x2") << QByteArray("Type=0x2\r\nDelay=FALSE\r\n")
                              << typed(core::DialogType::Information) << none << Key::Text;
    QTest::newRow("type $2") << QByteArray("Type=$2\r\nDelay=FALSE\r\n")
                             << typed(core::DialogType::Information) << none << Key::Text;
    // One line covers three liberties at once: a key in capitals, blanks around the equals sign,
    // and a value in single quotes.
    QTest::newRow("type in quotes") << QByteArray("TYPE = '1' \r\nDelay=FALSE\r\n")
                                    << typed(core::DialogType::Warning) << none << Key::Text;
    const QString rejectedType =
        u"Type Of message is incorrect. Never modify the config file manually!"_s;
    // What is left when Type is refused: Text was read before it and stays, while the Time=5 that
    // follows in these rows is never reached, so the minutes keep their default.
    FileMessage textOnly;
    textOnly.text = u"t"_s;
    const std::pair<const char *, QByteArray> rejected[] = {
        {"abc", "Type=abc\r\n"}, {"missing", ""}, {"99", "Type=99\r\n"}, {"empty", "Type=\r\n"}};
    for (const auto &[name, line] : rejected)
        QTest::addRow("type %s", name) << "Text=t\r\n" + line + "Time=5\r\n"
                                       << textOnly << rejectedType << Key::Type;

    // Delay and Time
    const auto moment = [&with](int minutes, std::optional<QTime> time = {}) {
        // The lambda copies minutes and time, and with() runs it at once. The optional time stays
        // empty when a row gives none, which is how a message states its moment in minutes.
        return with([=](FileMessage &m) { m.moment = config::Moment{minutes, time}; });
    };
    QTest::newRow("delay FALSE") << type + "Delay=FALSE\r\nTime=12\r\n"
                                 << moment(0) << none << Key::Text;
    // Time=abc would be an error if it were read. That the row expects none shows that Time is
    // left alone once Delay counts as FALSE.
    QTest::newRow("delay true, small") << type + "Delay=true\r\nTime=abc\r\n"
                                       << moment(0) << none << Key::Text;
    QTest::newRow("delay YES") << type + "Delay=YES\r\nTime=12:00\r\n"
                               << moment(0) << none << Key::Text;
    QTest::newRow("no Delay counts as TRUE") << type + "Time=5\r\n"
                                             << moment(5) << none << Key::Text;
    // Numbers outside 0 to 60 are moved to the nearer end instead of being refused: 75 becomes 60,
    // and -5 in the next row becomes 0.
    QTest::newRow("75 minutes") << type + "Time=75\r\n" << moment(60) << none << Key::Text;
    QTest::newRow("-5 minutes") << type + "Time=-5\r\n" << moment(0) << none << Key::Text;
    QTest::newRow("$A minutes") << type + "Time=$A\r\n" << moment(10) << none << Key::Text;
    QTest::newRow("clock time") << type + "Time=2:30 PM\r\n"
                                << moment(0, QTime(14, 30)) << none << Key::Text;
    QTest::newRow("clock time, dotted") << type + "Time=23.59.00\r\n"
                                        << moment(0, QTime(23, 59)) << none << Key::Text;
    // The moment holds a time that is present but invalid, which records that a clock time was
    // meant. Reading stops here, so the Buttons=OK that follows must not show in the message.
    QTest::newRow("no valid time")
        << type + "Time=25:00:00\r\nButtons=OK\r\n"
        << moment(0, QTime()) << u"'25:00:00' is not a valid time"_s << Key::Time;
    // An empty value has no clock shape and is therefore tried as a number, which explains why the
    // error speaks of an integer and not of a time.
    QTest::newRow("no Time") << type << base << u"'' is not a valid integer value"_s << Key::Time;
    QTest::newRow("no number") << type + "Time=5m\r\n"
                               << base << u"'5m' is not a valid integer value"_s << Key::Time;

    // Buttons
    const auto buttons = [&with](std::optional<config::ButtonsValue> value) {
        return with([=](FileMessage &m) { m.buttons = value; });
    };
    // A missing key and an empty one are kept apart: without Buttons the field is empty, while
    // Buttons= gives a value that is present and holds the defaults.
    QTest::newRow("no Buttons") << now << buttons({}) << none << Key::Text;
    QTest::newRow("Buttons empty") << now + "Buttons=\r\n"
                                   << buttons(config::ButtonsValue{}) << none << Key::Text;
    QTest::newRow("Buttons ALL") << now + "Buttons=ALL\r\n"
                                 << buttons(config::ButtonsValue{config::ButtonsChoice::ShowAll,
                                                                 core::kShowAllButtons})
                                 << none << Key::Text;
    QTest::newRow("Buttons all, small") << now + "Buttons=all\r\n"
                                        << buttons(display(0)) << none << Key::Text;
    // The words need no separator between them. IGNORENO is taken apart into IGNORE and NO.
    QTest::newRow("Buttons IGNORENO")
        << now + "Buttons=IGNORENO\r\n"
        << buttons(display(bit(core::MessageButton::Ignore) | bit(core::MessageButton::No))) << none
        << Key::Text;

    // Title and Timeout
    QTest::newRow("title") << now + "Title=Backup at noon\r\n"
                           << with([](FileMessage &m) { m.title = u"Backup at noon"_s; }) << none
                           << Key::Text;
    QTest::newRow("empty title") << now + "Title=\r\n" << base << none << Key::Text;
    QTest::newRow("timeout") << now + "Timeout=86400\r\n"
                             << with([](FileMessage &m) { m.timeout = 86400; }) << none
                             << Key::Text;
    // Zero seconds means no timeout, just as an empty value does, so the field stays empty and the
    // message equals base.
    QTest::newRow("timeout 0") << now + "Timeout=0\r\n" << base << none << Key::Text;
    QTest::newRow("empty timeout") << now + "Timeout=\r\n" << base << none << Key::Text;
    // 86400 is the last value accepted, as a row above shows. Title comes before Timeout in the
    // reading order, so it is already in the message when 86401 stops the read.
    QTest::newRow("timeout too long")
        << now + "Title=T\r\nTimeout=86401\r\n"
        << with([](FileMessage &m) { m.title = u"T"_s; })
        << u"'86401' is not a valid timeout (0 to 86400 seconds)"_s << Key::Timeout;
    QTest::newRow("timeout no number")
        << now + "Timeout=30s\r\n"
        << base << u"'30s' is not a valid timeout (0 to 86400 seconds)"_s << Key::Timeout;
    QTest::newRow("timeout negative")
        << now + "Timeout=-1\r\n"
        << base << u"'-1' is not a valid timeout (0 to 86400 seconds)"_s << Key::Timeout;
}

void TestConfigRules::readFile()
{
    QFETCH(QByteArray, lines);
    QFETCH(QString, error);
    QFETCH(config::Key, stop);
    const QString file = m_dir.filePath(u"read.cfg"_s);
    QVERIFY(writeBytes(file, "[Message1]\r\n" + lines));
    const config::FileRead read = config::readFile(file, TimeFormat{});
    QTEST(read.message, "message");
    // The error column does double duty: an empty text says that the read must succeed, and any
    // other text must match the message word for word.
    QCOMPARE(read.error.has_value(), !error.isEmpty());
    if (!read.error)
        return;
    QCOMPARE(read.error->message, error);
    QCOMPARE(read.error->key, stop);
    // An unusable Time and an unusable Timeout share one fault. The key in the error is what tells
    // them apart.
    QCOMPARE(read.error->fault,
             stop == config::Key::Type ? config::Fault::RejectedType : config::Fault::RejectedTime);
    // The key that failed does not count as reached, but the one just before it does: a stop at
    // Time requires that Delay was reached. The subtraction relies on Key values being consecutive
    // and in reading order, and the test for Text keeps it from going below the first key.
    QVERIFY(!read.reached(stop));
    QVERIFY(stop == config::Key::Text || read.reached(config::Key(int(stop) - 1)));
}

// A file that is there but no message file is refused before any key.
void TestConfigRules::readRefusedFile()
{
    // Opening a FIFO for reading normally blocks until somebody opens it for writing. Nobody does
    // so here, so a reader that did not recognise the file kind in time would hang the test
    // instead of failing it.
    const QString fifo = m_dir.filePath(u"fifo.cfg"_s);
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0666) == 0);
    config::FileRead read = config::readFile(fifo, TimeFormat{});
    QVERIFY(read.error);
    QCOMPARE(read.error->fault, config::Fault::NotAMessageFile);
    QVERIFY(!read.reached(config::Key::Text));

    // On Linux this file can be opened by its own process, but a read from its start fails,
    // because nothing is mapped at address zero. That gives a read error which, unlike one made
    // with permission bits, also occurs when the test runs as root.
    read = config::readFile(u"/proc/self/mem"_s, TimeFormat{});
    QVERIFY(read.error);
    QCOMPARE(read.error->fault, config::Fault::Unreadable);
    QCOMPARE(read.error->message, u"Unable to read /proc/self/mem"_s);

    // A missing file reads as one without keys.
    read = config::readFile(m_dir.filePath(u"missing.cfg"_s), TimeFormat{});
    QVERIFY(read.error);
    // The fault is the missing Type key, the first one that must be there, and not the missing
    // file. A caller who wants to tell the two apart has to look for the file itself.
    QCOMPARE(read.error->fault, config::Fault::RejectedType);
}

void TestConfigRules::writeFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<config::FileMessage>("message");
    QTest::addColumn<QByteArray>("after");

    config::FileMessage composed;
    composed.text = u"The server goes down.\r\nSave your work."_s;
    composed.type = core::DialogType::Warning;
    composed.moment.minutes = 15;
    composed.buttons = display(bit(core::MessageButton::OK) | bit(core::MessageButton::Cancel));
    const QByteArray composedLines = "Text=The server goes down.^Save your work.\r\n"
                                     "Type=1\r\nDelay=TRUE\r\nTime=15\r\nButtons=OKCANCEL\r\n";
    QTest::newRow("new file") << QByteArray() << composed << "[Message1]\r\n" + composedLines;
    // Existing keys are rewritten where they stand, and missing ones follow the section's last
    // key, before the blank line. The message has neither title nor timeout, so those lines stay
    // untouched. The header keeps its own spelling, and the comment and the other section are
    // preserved.
    QTest::newRow("keys it does not write stay")
        << QByteArray("; notes\r\n[MESSAGE1]\r\ntitle=Kept\r\nTimeout=30\r\nType=3\r\n"
                      "Extra=x\r\n\r\n[Tail]\r\nb=2\r\n")
        << composed
        << QByteArray("; notes\r\n[MESSAGE1]\r\ntitle=Kept\r\nTimeout=30\r\nType=1\r\n"
                      "Extra=x\r\nText=The server goes down.^Save your work.\r\nDelay=TRUE\r\n"
                      "Time=15\r\nButtons=OKCANCEL\r\n\r\n[Tail]\r\nb=2\r\n");

    // With both fields set they are written too. Title replaces the old line in place, while
    // Timeout has no line yet and goes to the end, after Buttons.
    config::FileMessage titled = composed;
    titled.title = u"Server"_s;
    titled.timeout = 45;
    QTest::newRow("title and timeout")
        << QByteArray("[Message1]\r\nTitle=Old\r\n") << titled
        << "[Message1]\r\nTitle=Server\r\n" + composedLines + "Timeout=45\r\n";

    // Zero minutes without a clock time are written as Delay=FALSE, with Time=0 beside it. Absent
    // buttons still produce an empty Buttons= line.
    config::FileMessage now;
    now.type = core::DialogType::Error;
    QTest::newRow("at once, no buttons")
        << QByteArray() << now
        << QByteArray("[Message1]\r\nText=\r\nType=0\r\nDelay=FALSE\r\nTime=0\r\nButtons=\r\n");

    // The clock time decides here, although the minutes are 0: Delay is written as TRUE and Time
    // holds the time with its seconds.
    config::FileMessage clock;
    clock.type = core::DialogType::Information;
    clock.moment.clockTime = QTime(14, 30, 5);
    clock.buttons = config::ButtonsValue{config::ButtonsChoice::ShowAll, core::kShowAllButtons};
    QTest::newRow("clock time, all buttons")
        << QByteArray() << clock
        << QByteArray("[Message1]\r\nText=\r\nType=2\r\nDelay=TRUE\r\nTime=14:30:05\r\n"
                      "Buttons=ALL\r\n");
}

// What is written, and that it reads back as the same message.
void TestConfigRules::writeFile()
{
    QFETCH(QByteArray, before);
    QFETCH(config::FileMessage, message);
    const QString file = m_dir.filePath(u"write.cfg"_s);
    // The rows share one file name, so a file from the row before would otherwise serve as the
    // starting point of a row that expects to create it.
    QFile::remove(file);
    if (!before.isEmpty())
        QVERIFY(writeBytes(file, before));
    // writeFile returns an error or nothing, so an empty result means success.
    QCOMPARE(config::writeFile(file, message, TimeFormat{}).has_value(), false);
    QTEST(fileBytes(file), "after");
    const config::FileRead read = config::readFile(file, TimeFormat{});
    QVERIFY(!read.error);
    config::FileMessage expected = message;
    // Absent buttons and an empty set are both written so that they read back as the default
    // value, present but without buttons. The expectation is adjusted for this one difference.
    if (!expected.buttons || expected.buttons->buttons == 0)
        expected.buttons = config::ButtonsValue{};
    // A message without a title leaves the line in the file alone, so the old title is read back.
    // The search text drops the first letter to match both Title= and title=. The bytes compared
    // above already prove that the line was kept, so taking the value from the read loses nothing.
    if (!message.title && before.contains("itle="))
        expected.title = read.message.title;
    if (!message.timeout && before.contains("Timeout="))
        expected.timeout = read.message.timeout;
    QCOMPARE(read.message, expected);
}

void TestConfigRules::writeRefused()
{
    // The parent folder does not exist. Writing must fail with an error and must not create the
    // folder on its own.
    const QString file = m_dir.filePath(u"missing/write.cfg"_s);
    config::FileMessage message;
    message.type = core::DialogType::Error;
    const std::optional<config::FileError> error = config::writeFile(file, message, TimeFormat{});
    QVERIFY(error);
    QCOMPARE(error->fault, config::Fault::Unwritable);
    QCOMPARE(error->message, u"Unable to write to "_s + file);
    QVERIFY(!QFile::exists(file));
}

QTEST_GUILESS_MAIN(TestConfigRules)
#include "tst_config_rules.moc"
