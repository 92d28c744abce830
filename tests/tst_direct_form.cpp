// SPDX-License-Identifier: MIT
#include "direct_form.h"
#include "direct_run.h"

#include "fake_clock.h"
#include "recording_display.h"
#include "time_text.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

using lite::DirectMessage;
using lite::StartRequest;
using Action = StartRequest::Action;

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(DialogType)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QTime>)
Q_DECLARE_METATYPE(std::optional<ButtonSet>)
Q_DECLARE_METATYPE(std::optional<MessageButton>)

namespace {

constexpr ButtonSet bit(MessageButton button)
{
    return buttonBit(button);
}

const ButtonSet kOK = bit(MessageButton::OK);

QStringList line(std::initializer_list<const char *> parameters)
{
    QStringList arguments{QStringLiteral("message")};
    for (const char *parameter : parameters)
        arguments.append(QString::fromUtf8(parameter));
    return arguments;
}

const std::optional<int> kNoMinutes;
const std::optional<QTime> kNoTime;

} // namespace

class TestDirectForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startRequest_data();
    void startRequest();
    void directMessage_data();
    void directMessage();
    void buttonsFromWords_data();
    void buttonsFromWords();
    void minutesFromText_data();
    void minutesFromText();
    void clockTimeFromText_data();
    void clockTimeFromText();
    void typeFromWord_data();
    void typeFromWord();
    void textDecodedAsInAConfigFile();
    void showMessage_data();
    void showMessage();
};

// Which road each command line takes, and the line that refuses one.
void TestDirectForm::startRequest_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("withUsage");

    const auto row = [](const char *name, QStringList arguments, Action action,
                        const char *error = "", bool withUsage = false) {
        QTest::newRow(name) << arguments << action << QString::fromUtf8(error) << withUsage;
    };
    row("no parameter", line({}), Action::Window);
    row("empty parameter", line({""}), Action::Window);
    row("/c", line({"/cmsg.cfg"}), Action::Window);
    row("/C is left to the window's error", line({"/Cmsg.cfg"}), Action::Window);
    row("file name alone", line({"msg.cfg"}), Action::Window);
    row("options after /c are ignored", line({"/cmsg.cfg", "--bogus"}), Action::Window);
    row("--help", line({"--help"}), Action::Help);
    row("-h", line({"-h"}), Action::Help);
    row("--help with more", line({"--help", "--bogus"}), Action::Help);
    row("--version", line({"--version"}), Action::Version);
    row("-V", line({"-V"}), Action::Version);
    row("-v is no version", line({"-v"}), Action::Refused, "unknown option '-v'", true);
    row("--bogus", line({"--bogus"}), Action::Refused, "unknown option '--bogus'", true);
    row("Qt's -reverse", line({"-reverse"}), Action::Refused, "unknown option '-reverse'", true);
    row("Qt's -qwindowtitle", line({"-qwindowtitle", "X"}), Action::Refused,
        "unknown option '-qwindowtitle'", true);
    row("dash before /c", line({"-x/cmsg.cfg"}), Action::Refused, "unknown option '-x/cmsg.cfg'",
        true);
    row("a lone dash", line({"-"}), Action::Refused, "unknown option '-'", true);
    row("--text", line({"--text", "Hi"}), Action::Direct);
    row("--text=", line({"--text=Hi"}), Action::Direct);
    row("type first", line({"--type", "error", "--text", "Hi"}), Action::Direct);
    row("help inside", line({"--text", "Hi", "-h"}), Action::Help);
    row("version inside", line({"--text", "Hi", "--version"}), Action::Version);
    row("unknown inside", line({"--text", "Hi", "--bogus=1"}), Action::Refused,
        "unknown option '--bogus'", true);
    row("no --text", line({"--type", "error"}), Action::Refused, "option '--text' is missing");
    row("no value", line({"--text"}), Action::Refused, "option '--text' needs a value");
    row("stray argument", line({"--text", "Hi", "there"}), Action::Refused,
        "unexpected argument 'there'");
    row("bad type", line({"--text", "Hi", "--type", "note"}), Action::Refused,
        "invalid value 'note' for --type (error, warning, information or confirmation)");
    row("bad buttons", line({"--text", "Hi", "--buttons", "MAYBE"}), Action::Refused,
        "invalid value 'MAYBE' for --buttons (words of YES NO OK CANCEL HELP ABORT RETRY IGNORE "
        "ALLBTN, or ALL)");
    row("bad minutes", line({"--text", "Hi", "--in", "1441"}), Action::Refused,
        "invalid value '1441' for --in (whole minutes from 0 to 1440)");
    row("bad time", line({"--text", "Hi", "--at", "25:00"}), Action::Refused,
        "invalid value '25:00' for --at (a clock time such as 14:30)");
    row("--in and --at", line({"--text", "Hi", "--in", "5", "--at", "12:00"}), Action::Refused,
        "--in and --at cannot be used together");
    row("first bad value wins", line({"--type", "x", "--in", "y"}), Action::Refused,
        "invalid value 'x' for --type (error, warning, information or confirmation)");
}

void TestDirectForm::startRequest()
{
    QFETCH(QStringList, arguments);
    const StartRequest request = lite::startRequest(arguments, platform::TimeFormat{});
    QTEST(request.action, "action");
    QTEST(request.error, "error");
    QTEST(request.withUsage, "withUsage");
}

// What a direct form that is understood shows, and when.
void TestDirectForm::directMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    QTest::addColumn<DialogType>("type");
    QTest::addColumn<ButtonSet>("buttons");
    QTest::addColumn<std::optional<int>>("minutes");
    QTest::addColumn<std::optional<QTime>>("at");

    QTest::newRow("defaults") << line({"--text", "Hi"}) << u"Hi"_s << DialogType::Information << kOK
                              << kNoMinutes << kNoTime;
    QTest::newRow("every option") << line({"--text", "Reboot?", "--type", "confirmation",
                                           "--buttons", "YES NO", "--in", "20"})
                                  << u"Reboot?"_s << DialogType::Confirmation
                                  << ButtonSet(bit(MessageButton::Yes) | bit(MessageButton::No))
                                  << std::optional<int>(20) << kNoTime;
    QTest::newRow("with =") << line({"--text=a=b", "--type=error", "--buttons=", "--at=14:30"})
                            << u"a=b"_s << DialogType::Error << ButtonSet(0) << kNoMinutes
                            << std::optional<QTime>(QTime(14, 30));
    QTest::newRow("the last one counts")
        << line({"--text", "one", "--text", "two", "--type", "error", "--type", "warning"})
        << u"two"_s << DialogType::Warning << kOK << kNoMinutes << kNoTime;
    QTest::newRow("empty text, a value that looks like an option")
        << line({"--text", "", "--buttons", "ALL", "--in", "0", "--text", "--in"}) << u"--in"_s
        << DialogType::Information << kShowAllButtons << std::optional<int>(0) << kNoTime;
}

void TestDirectForm::directMessage()
{
    QFETCH(QStringList, arguments);
    const StartRequest request = lite::startRequest(arguments, platform::TimeFormat{});
    QCOMPARE(request.action, Action::Direct);
    QTEST(request.direct.text, "text");
    QTEST(request.direct.type, "type");
    QTEST(request.direct.buttons, "buttons");
    QTEST(request.direct.minutes, "minutes");
    QTEST(request.direct.at, "at");
}

void TestDirectForm::buttonsFromWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<std::optional<ButtonSet>>("buttons");

    const auto set = [](std::initializer_list<MessageButton> buttons) {
        ButtonSet result = 0;
        for (MessageButton button : buttons)
            result |= buttonBit(button);
        return std::optional<ButtonSet>(result);
    };
    using B = MessageButton;
    QTest::newRow("empty: none") << u""_s << set({});
    QTest::newRow("blank: none") << u"  "_s << set({});
    QTest::newRow("ALL") << u"ALL"_s << std::optional<ButtonSet>(kShowAllButtons);
    QTest::newRow("ALL among blanks") << u" ALL "_s << std::optional<ButtonSet>(kShowAllButtons);
    QTest::newRow("run together") << u"YESNO"_s << set({B::Yes, B::No});
    QTest::newRow("with blanks") << u"YES NO"_s << set({B::Yes, B::No});
    QTest::newRow("any order") << u"CANCEL RETRY"_s << set({B::Retry, B::Cancel});
    QTest::newRow("lower case") << u"ok cancel"_s << set({B::OK, B::Cancel});
    QTest::newRow("IGNORE is not NO") << u"IGNORE"_s << set({B::Ignore});
    QTest::newRow("IGNORENO") << u"IGNORENO"_s << set({B::Ignore, B::No});
    QTest::newRow("the All button") << u"ALLBTN OK"_s << set({B::All, B::OK});
    QTest::newRow("every word") << u"YESNOOKCANCELHELPABORTRETRYIGNOREALLBTN"_s
                                << std::optional<ButtonSet>(kShowAllButtons);
    QTest::newRow("twice") << u"OK OK"_s << set({B::OK});
    QTest::newRow("ALL with others") << u"ALL OK"_s << std::optional<ButtonSet>();
    QTest::newRow("unknown word") << u"MAYBE"_s << std::optional<ButtonSet>();
    QTest::newRow("word and rest") << u"OKAY"_s << std::optional<ButtonSet>();
    QTest::newRow("comma") << u"YES,NO"_s << std::optional<ButtonSet>();
}

void TestDirectForm::buttonsFromWords()
{
    QFETCH(QString, words);
    QTEST(lite::buttonsFromWords(words), "buttons");
}

void TestDirectForm::minutesFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("minutes");

    QTest::newRow("0") << u"0"_s << std::optional<int>(0);
    QTest::newRow("20") << u"20"_s << std::optional<int>(20);
    QTest::newRow("1440") << u"1440"_s << std::optional<int>(1440);
    QTest::newRow("leading zero") << u"0020"_s << std::optional<int>(20);
    QTest::newRow("1441") << u"1441"_s << kNoMinutes;
    QTest::newRow("empty") << u""_s << kNoMinutes;
    QTest::newRow("negative") << u"-1"_s << kNoMinutes;
    QTest::newRow("plus") << u"+5"_s << kNoMinutes;
    QTest::newRow("fraction") << u"1.5"_s << kNoMinutes;
    QTest::newRow("blank") << u" 5"_s << kNoMinutes;
    QTest::newRow("huge") << u"99999999999999999999"_s << kNoMinutes;
}

void TestDirectForm::minutesFromText()
{
    QFETCH(QString, text);
    QTEST(lite::minutesFromText(text), "minutes");
}

void TestDirectForm::clockTimeFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QTime>>("time");

    QTest::newRow("hh:mm:ss") << u"14:30:05"_s << std::optional<QTime>(QTime(14, 30, 5));
    QTest::newRow("hh:mm") << u"14:30"_s << std::optional<QTime>(QTime(14, 30));
    QTest::newRow("afternoon") << u"2:30 PM"_s << std::optional<QTime>(QTime(14, 30));
    QTest::newRow("minutes are no time") << u"14"_s << kNoTime;
    QTest::newRow("hour 25") << u"25:00"_s << kNoTime;
    QTest::newRow("empty") << u""_s << kNoTime;
}

void TestDirectForm::clockTimeFromText()
{
    QFETCH(QString, text);
    QTEST(lite::clockTimeFromText(text, platform::TimeFormat{}), "time");
}

void TestDirectForm::typeFromWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<std::optional<int>>("type");

    QTest::newRow("error") << u"error"_s << std::optional<int>(int(DialogType::Error));
    QTest::newRow("warning") << u"warning"_s << std::optional<int>(int(DialogType::Warning));
    QTest::newRow("information") << u"information"_s
                                 << std::optional<int>(int(DialogType::Information));
    QTest::newRow("confirmation") << u"Confirmation"_s
                                  << std::optional<int>(int(DialogType::Confirmation));
    QTest::newRow("the caption is no word") << u"confirm"_s << kNoMinutes;
    QTest::newRow("empty") << u""_s << kNoMinutes;
}

void TestDirectForm::typeFromWord()
{
    QFETCH(QString, word);
    QFETCH(std::optional<int>, type);
    const std::optional<DialogType> got = lite::typeFromWord(word);
    QCOMPARE(got.has_value(), type.has_value());
    if (got)
        QCOMPARE(int(*got), *type);
}

void TestDirectForm::textDecodedAsInAConfigFile()
{
    DirectMessage message;
    message.text = u"one^two <b>three</b>"_s;
    message.type = DialogType::Warning;
    message.buttons = bit(MessageButton::Retry);
    QCOMPARE(message.message(),
             (Message{u"one\r\ntwo <b>three</b>"_s, DialogType::Warning, message.buttons, {}}));
}

// The box waits as after OK, is built a moment before it shows, and tells
// which button closed it.
void TestDirectForm::showMessage_data()
{
    QTest::addColumn<std::optional<int>>("minutes");
    QTest::addColumn<std::optional<QTime>>("at");
    QTest::addColumn<QDateTime>("shownAt");
    QTest::addColumn<std::optional<MessageButton>>("answer");

    const QDate day(2026, 12, 15);
    const QDateTime start(day, QTime(10, 50));
    QTest::newRow("at once") << kNoMinutes << kNoTime << start
                             << std::optional<MessageButton>(MessageButton::Yes);
    QTest::newRow("in 0") << std::optional<int>(0) << kNoTime << start
                          << std::optional<MessageButton>();
    QTest::newRow("in 20") << std::optional<int>(20) << kNoTime << QDateTime(day, QTime(11, 10))
                           << std::optional<MessageButton>(MessageButton::All);
    QTest::newRow("in 70") << std::optional<int>(70) << kNoTime << QDateTime(day, QTime(12, 0))
                           << std::optional<MessageButton>(MessageButton::OK);
    QTest::newRow("at later today")
        << kNoMinutes << std::optional<QTime>(QTime(11, 0, 5)) << QDateTime(day, QTime(11, 0, 5))
        << std::optional<MessageButton>(MessageButton::No);
    QTest::newRow("at already past") << kNoMinutes << std::optional<QTime>(QTime(9, 0)) << start
                                     << std::optional<MessageButton>(MessageButton::Cancel);
}

void TestDirectForm::showMessage()
{
    QFETCH(std::optional<int>, minutes);
    QFETCH(std::optional<QTime>, at);
    QFETCH(QDateTime, shownAt);
    QFETCH(std::optional<MessageButton>, answer);

    FakeClock clock;
    RecordingDisplay display;
    display.answer = answer;
    QDateTime preparedTime;
    QDateTime shownTime;
    display.onPrepare = [&](const Message &) { preparedTime = clock.now(); };
    display.onShow = [&](const Message &) { shownTime = clock.now(); };

    DirectMessage direct;
    direct.text = u"Tea^is ready"_s;
    direct.minutes = minutes;
    direct.at = at;
    QCOMPARE(lite::showMessage(clock, display, direct), answer);
    QCOMPARE(display.shown, QList<Message>{direct.message()});
    QCOMPARE(display.prepared, QList<Message>{direct.message()});
    QCOMPARE(shownTime, shownAt);
    QVERIFY(preparedTime <= shownTime && preparedTime.msecsTo(shownTime) <= 1000);
}

QTEST_GUILESS_MAIN(TestDirectForm)
#include "tst_direct_form.moc"
