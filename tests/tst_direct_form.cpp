// SPDX-License-Identifier: MIT
#include "config_check.h"
#include "config_file.h"
#include "console_answers.h"
#include "direct_run.h"
#include "options.h"
#include "start_request.h"
#include "text_file.h"
#include "translations.h"

#include "fake_clock.h"
#include "recording_display.h"
#include "time_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

#include <wchar.h>

using namespace Qt::Literals::StringLiterals;

using command::DirectMessage;
using command::StartRequest;
using Action = StartRequest::Action;

// Checks the command line of a message program from the raw arguments to the exit status, with Qt
// Test. Most tests are table-driven: a function ending in _data streams rows into named columns,
// and its partner fetches the inputs and compares results against the expected columns by name.
// Arguments go through command::startRequest, whose result names an action and carries the message
// to show; other tests take such a message further, through its text file, its wait on a fake
// clock, and the status its answer gives. The remaining tests hold the help text, the manual page
// and the --check descriptions to the same option and message types. The declarations here let the
// project's own types and the optionals serve as table columns.
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(core::DialogType)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<QTime>)
Q_DECLARE_METATYPE(std::optional<core::ButtonSet>)
Q_DECLARE_METATYPE(std::optional<core::MessageButton>)
Q_DECLARE_METATYPE(DirectMessage)
Q_DECLARE_METATYPE(core::Answer)
Q_DECLARE_METATYPE(config::FileMessage)

namespace {

// The tables take the type of whatever is streamed into them, and a value of another type than its
// column stops the test. That is why unions of these bits are wrapped in core::ButtonSet(...)
// before they go into a row.
constexpr core::ButtonSet bit(core::MessageButton button)
{
    return core::buttonBit(button);
}

// The set a direct form has when no --buttons is given, as the "defaults" row expects.
const core::ButtonSet kOK = bit(core::MessageButton::OK);

// Builds an argument list the way QCoreApplication::arguments() delivers it, with the program name
// at index 0. So line({}) is a start without parameters, while line({""}) has one parameter that
// is empty, and the two are separate cases in the tables.
QStringList line(std::initializer_list<const char *> parameters)
{
    QStringList arguments{QStringLiteral("message")};
    for (const char *parameter : parameters)
        arguments.append(QString::fromUtf8(parameter));
    return arguments;
}

// Typed empty optionals, because a bare std::nullopt streamed into a row would have its own type
// and not match the column. kNoMinutes also stands for "no value" in the other table whose column
// is an optional int, that of typeFromWord.
const std::optional<int> kNoMinutes;
const std::optional<QTime> kNoTime;

} // namespace

// Qt Test runs the private slots in the order they are declared and calls the slot with the _data
// suffix first to fill the table, so a pair must keep matching names. The class has no fields: a
// test builds what it needs itself, and nothing is handed from one test to the next.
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
    void scriptOptions_data();
    void scriptOptions();
    void reportAnswer_data();
    void reportAnswer();
    void textFile_data();
    void textFile();
    void textFileRequest();
    void describeCheck_data();
    void describeCheck();
    void describeCheckJson();
    void helpListsEveryOption();
    void helpFitsTheTerminal_data();
    void helpFitsTheTerminal();
    void manualListsEveryOption();
    void allSessionsJson();
};

// Which road each command line takes, and the line that refuses one.
void TestDirectForm::startRequest_data()
{
    // withUsage tells whether the usage text goes with the error. In this table it is true for
    // exactly the rows that refuse an unknown option; bad values, missing values and wrong
    // combinations expect the error line alone.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("withUsage");

    // The defaults say that a row which is not refused expects an empty error and no usage text,
    // so those rows name just the action.
    const auto row = [](const char *name, QStringList arguments, Action action,
                        const char *error = "", bool withUsage = false) {
        QTest::newRow(name) << arguments << action << QString::fromUtf8(error) << withUsage;
    };
    // A first parameter that does not start with a dash leads to the window here, even if it is
    // empty or no /c form. What follows /c is not examined as an option either: "/cmsg.cfg
    // --bogus" still gives Window, where "--bogus" alone is refused.
    row("no parameter", line({}), Action::Window);
    row("empty parameter", line({""}), Action::Window);
    row("/c", line({"/cmsg.cfg"}), Action::Window);
    row("/C is left to the window's error", line({"/Cmsg.cfg"}), Action::Window);
    row("file name alone", line({"msg.cfg"}), Action::Window);
    row("options after /c are ignored", line({"/cmsg.cfg", "--bogus"}), Action::Window);
    // Help wins over an unknown option that follows it, and further down "--text Hi -h" shows that
    // it also wins after options that are valid.
    row("--help", line({"--help"}), Action::Help);
    row("-h", line({"-h"}), Action::Help);
    row("--help with more", line({"--help", "--bogus"}), Action::Help);
    row("--version", line({"--version"}), Action::Version);
    row("-V", line({"-V"}), Action::Version);
    // Short options are told apart by case: -V is the version, -v is unknown.
    row("-v is no version", line({"-v"}), Action::Refused, "unknown option '-v'", true);
    row("--bogus", line({"--bogus"}), Action::Refused, "unknown option '--bogus'", true);
    // A QApplication takes -reverse and -qwindowtitle for itself. The parser is given the
    // unfiltered list and has to refuse them, and for "-qwindowtitle X" the error names the option
    // and not its argument.
    row("Qt's -reverse", line({"-reverse"}), Action::Refused, "unknown option '-reverse'", true);
    row("Qt's -qwindowtitle", line({"-qwindowtitle", "X"}), Action::Refused,
        "unknown option '-qwindowtitle'", true);
    // The leading dash decides: although "/c" occurs in the parameter, it is read as an option and
    // quoted whole in the error.
    row("dash before /c", line({"-x/cmsg.cfg"}), Action::Refused, "unknown option '-x/cmsg.cfg'",
        true);
    row("a lone dash", line({"-"}), Action::Refused, "unknown option '-'", true);
    row("--text", line({"--text", "Hi"}), Action::Direct);
    row("--text=", line({"--text=Hi"}), Action::Direct);
    row("type first", line({"--type", "error", "--text", "Hi"}), Action::Direct);
    // Standing after --text Hi, -h is read as an option of its own. Directly after --text it would
    // be in the place of a value, as the "--in" at the end of a directMessage row is.
    row("help inside", line({"--text", "Hi", "-h"}), Action::Help);
    row("version inside", line({"--text", "Hi", "--version"}), Action::Version);
    // The error names the option up to the equals sign, so "--bogus=1" is reported as '--bogus'.
    // The "--help=x" row further down relies on the same cut.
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
    // One above the upper limit of 1440 minutes, which is 24 times 60, a whole day. The limit
    // itself is accepted in the table of minutesFromText.
    row("bad minutes", line({"--text", "Hi", "--in", "1441"}), Action::Refused,
        "invalid value '1441' for --in (whole minutes from 0 to 1440)");
    row("bad time", line({"--text", "Hi", "--at", "25:00"}), Action::Refused,
        "invalid value '25:00' for --at (a clock time such as 14:30)");
    row("--in and --at", line({"--text", "Hi", "--in", "5", "--at", "12:00"}), Action::Refused,
        "--in and --at cannot be used together");
    // Two rules in one row: of two bad values the first on the line is reported, and a bad value
    // is reported before the missing --text, which this line lacks as well.
    row("first bad value wins", line({"--type", "x", "--in", "y"}), Action::Refused,
        "invalid value 'x' for --type (error, warning, information or confirmation)");
    // --text-file satisfies the need for a text in place of --text. The request is Direct although
    // no file has been read at this point; loading is a later step, tested in textFileRequest.
    row("--text-file alone", line({"--text-file", "-"}), Action::Direct);
    row("--text and --text-file", line({"--text", "Hi", "--text-file", "-"}), Action::Refused,
        "--text and --text-file cannot be used together");
    row("no --text-file value", line({"--text-file"}), Action::Refused,
        "option '--text-file' needs a value");
    // The refused values lie just outside the range, 0 and 86401. The accepted upper end, 86400,
    // is a row of scriptOptions.
    row("--timeout 0", line({"--text", "Hi", "--timeout", "0"}), Action::Refused,
        "invalid value '0' for --timeout (whole seconds from 1 to 86400)");
    row("--timeout 86401", line({"--text", "Hi", "--timeout=86401"}), Action::Refused,
        "invalid value '86401' for --timeout (whole seconds from 1 to 86400)");
    // An option that needs a value takes the next argument even if it starts with a dash. So "-5"
    // is reported as an invalid value for --timeout and not as an unknown option.
    row("--timeout -5", line({"--text", "Hi", "--timeout", "-5"}), Action::Refused,
        "invalid value '-5' for --timeout (whole seconds from 1 to 86400)");
    row("--timeout 1e3", line({"--text", "Hi", "--timeout", "1e3"}), Action::Refused,
        "invalid value '1e3' for --timeout (whole seconds from 1 to 86400)");
    row("--timeout first, bad", line({"--timeout", "x"}), Action::Refused,
        "invalid value 'x' for --timeout (whole seconds from 1 to 86400)");
    row("--question with a value", line({"--text", "Hi", "--question=yes"}), Action::Refused,
        "option '--question' takes no value");
    // --question takes no value, so the argument after it must be read as the next option. If it
    // swallowed "--text", "Hi" would be left as a stray argument.
    row("--question first", line({"--question", "--text", "Hi"}), Action::Direct);
    row("--title alone", line({"--title", "T"}), Action::Refused, "option '--text' is missing");
    row("--check", line({"--check", "msg.cfg"}), Action::Check);
    row("--check=", line({"--check=/srv/msg.cfg"}), Action::Check);
    // --check stands for itself: the message options are refused with it whether they come before
    // or after. A second --check is accepted, and --json may stand on either side of it.
    row("--check with more", line({"--check", "msg.cfg", "--text", "Hi"}), Action::Refused,
        "--check cannot be used with other options");
    row("--check after others", line({"--text", "Hi", "--check", "msg.cfg"}), Action::Refused,
        "--check cannot be used with other options");
    row("--check twice", line({"--check", "a.cfg", "--check", "b.cfg"}), Action::Check);
    row("--check --json", line({"--check", "msg.cfg", "--json"}), Action::Check);
    row("--json --check", line({"--json", "--check=msg.cfg"}), Action::Check);
    row("--check --json and more", line({"--check", "msg.cfg", "--json", "--once"}),
        Action::Refused, "--check cannot be used with other options");
    row("--list --json", line({"--list", "--json"}), Action::List);
    row("--json --list", line({"--json", "--list"}), Action::List);
    // --json needs a form that has JSON to give. The same sentence answers it alone, with the
    // direct form and with --cancel, so a change to its wording touches four rows here.
    row("--json alone", line({"--json"}), Action::Refused,
        "--json works only with --check FILE, --list, --all-sessions --list, "
        "--all-sessions /c<file>|--text");
    row("--json with the direct form", line({"--text", "Hi", "--json"}), Action::Refused,
        "--json works only with --check FILE, --list, --all-sessions --list, "
        "--all-sessions /c<file>|--text");
    row("--json with --cancel", line({"--cancel", "all", "--json"}), Action::Refused,
        "--json works only with --check FILE, --list, --all-sessions --list, "
        "--all-sessions /c<file>|--text");
    row("--json for every user", line({"--all-sessions", "--list", "--json"}), Action::List);
    row("--json for every session", line({"--all-sessions", "--json", "--text", "Hi"}),
        Action::AllSessions);
    // Here --json is the value of --text, so the line is valid and still has its text.
    // allSessionsJson checks that it is then not treated as the output switch.
    row("--json as the text for every session", line({"--all-sessions", "--text", "--json"}),
        Action::AllSessions);
    row("--json with --cancel for every user", line({"--all-sessions", "--cancel", "1", "--json"}),
        Action::Refused,
        "--json works only with --check FILE, --list, --all-sessions --list, "
        "--all-sessions /c<file>|--text");
    row("--json with a value", line({"--list", "--json=yes"}), Action::Refused,
        "option '--json' takes no value");
    row("no --check value", line({"--check"}), Action::Refused, "option '--check' needs a value");
    row("--help=x is no --help", line({"--text", "Hi", "--help=x"}), Action::Refused,
        "unknown option '--help'", true);
    row("login-script options",
        line({"--text", "Hi", "--once", "--until", "2027-01-31 18:00", "--max-late=30"}),
        Action::Direct);
    row("--once with a value", line({"--text", "Hi", "--once=TRUE"}), Action::Refused,
        "option '--once' takes no value");
    // Date and time must arrive as one argument. Left unquoted in a shell they are split at the
    // blank and --until gets the date alone, which is why the error shows the quoted form.
    row("--until without the time", line({"--text", "Hi", "--until", "2027-01-31"}),
        Action::Refused,
        "invalid value '2027-01-31' for --until (a local date and time in one argument, such as "
        "--until '2027-01-31 18:00')");
    // The shape is right but February has no 30th, so the value must be refused and not moved on
    // to a day in March.
    row("--until on no day", line({"--text", "Hi", "--until", "2027-02-30 10:00"}), Action::Refused,
        "invalid value '2027-02-30 10:00' for --until (a local date and time in one argument, "
        "such as --until '2027-01-31 18:00')");
    // One above the limit of 10080 minutes, which is 7 times 1440, a week.
    row("--max-late over a week", line({"--text", "Hi", "--max-late", "10081"}), Action::Refused,
        "invalid value '10081' for --max-late (whole minutes from 0 to 10080)");
    row("--list", line({"--list"}), Action::List);
    row("--list with more", line({"--list", "--text", "Hi"}), Action::Refused,
        "--list cannot be used with other options");
    row("--cancel all", line({"--cancel", "all"}), Action::Cancel);
    row("--cancel a pid", line({"--cancel=1234"}), Action::Cancel);
    // --cancel takes a process id or the word all. A name is refused, and so is 0, although 0 is
    // made of digits.
    row("--cancel a name", line({"--cancel", "tea"}), Action::Refused,
        "invalid value 'tea' for --cancel (a process id from --list, or all)");
    row("--cancel 0", line({"--cancel", "0"}), Action::Refused,
        "invalid value '0' for --cancel (a process id from --list, or all)");
    // The error is about --list, although --cancel comes first on the line.
    row("--cancel and --list", line({"--cancel", "all", "--list"}), Action::Refused,
        "--list cannot be used with other options");
    row("--all-sessions /c", line({"--all-sessions", "/c/srv/msg.cfg"}), Action::AllSessions);
    row("--all-sessions --text", line({"--all-sessions", "--text", "Hi", "--timeout", "60"}),
        Action::AllSessions);
    row("--all-sessions --list", line({"--all-sessions", "--list"}), Action::List);
    row("--all-sessions --cancel", line({"--all-sessions", "--cancel", "all"}), Action::Cancel);
    // --all-sessions is a prefix and needs a form to pass on, so it is refused alone and also
    // before --check, with the same sentence.
    row("--all-sessions alone", line({"--all-sessions"}), Action::Refused,
        "--all-sessions needs a direct form, /c<config file>, --list or --cancel after it");
    row("--all-sessions --check", line({"--all-sessions", "--check", "a.cfg"}), Action::Refused,
        "--all-sessions needs a direct form, /c<config file>, --list or --cancel after it");
    // The form after --all-sessions is checked at once, so the user gets the plain error for --in
    // here and not one from a session later.
    row("--all-sessions, bad value after", line({"--all-sessions", "--text", "Hi", "--in", "x"}),
        Action::Refused, "invalid value 'x' for --in (whole minutes from 0 to 1440)");
    row("--all-sessions later", line({"--text", "Hi", "--all-sessions"}), Action::Refused,
        "--all-sessions must be the first option");
    row("--max-late negative", line({"--text", "Hi", "--max-late", "-1"}), Action::Refused,
        "invalid value '-1' for --max-late (whole minutes from 0 to 10080)");
}

void TestDirectForm::startRequest()
{
    QFETCH(QStringList, arguments);
    // A default TimeFormat is passed in, so the clock times in the table are read alike whatever
    // the locale of the machine. The contents of the parsed message are not compared here;
    // directMessage and scriptOptions do that.
    const StartRequest request = command::startRequest(arguments, text::TimeFormat{});
    QTEST(request.action, "action");
    QTEST(request.error, "error");
    QTEST(request.withUsage, "withUsage");
}

// What a direct form that is understood shows, and when.
void TestDirectForm::directMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    QTest::addColumn<core::DialogType>("type");
    QTest::addColumn<core::ButtonSet>("buttons");
    QTest::addColumn<std::optional<int>>("minutes");
    QTest::addColumn<std::optional<QTime>>("at");

    // Only the text is given, so this row pins the defaults: an information box with an OK button,
    // shown without a wait.
    QTest::newRow("defaults") << line({"--text", "Hi"}) << u"Hi"_s << core::DialogType::Information
                              << kOK << kNoMinutes << kNoTime;
    QTest::newRow("every option") << line({"--text", "Reboot?", "--type", "confirmation",
                                           "--buttons", "YES NO", "--in", "20"})
                                  << u"Reboot?"_s << core::DialogType::Confirmation
                                  << core::ButtonSet(bit(core::MessageButton::Yes) |
                                                     bit(core::MessageButton::No))
                                  << std::optional<int>(20) << kNoTime;
    // The argument is split at the first equals sign, so "--text=a=b" yields the text "a=b".
    // "--buttons=" is an empty value and means no buttons, a set of 0, which differs from leaving
    // the option out and getting OK.
    QTest::newRow("with =") << line({"--text=a=b", "--type=error", "--buttons=", "--at=14:30"})
                            << u"a=b"_s << core::DialogType::Error << core::ButtonSet(0)
                            << kNoMinutes << std::optional<QTime>(QTime(14, 30));
    QTest::newRow("the last one counts")
        << line({"--text", "one", "--text", "two", "--type", "error", "--type", "warning"})
        << u"two"_s << core::DialogType::Warning << kOK << kNoMinutes << kNoTime;
    // The second --text replaces the empty one and takes "--in" as its value, though that is an
    // option name. "--in 0" must stay an optional holding 0 and not turn into "no minutes given".
    QTest::newRow("empty text, a value that looks like an option")
        << line({"--text", "", "--buttons", "ALL", "--in", "0", "--text", "--in"}) << u"--in"_s
        << core::DialogType::Information << core::kShowAllButtons << std::optional<int>(0)
        << kNoTime;
}

void TestDirectForm::directMessage()
{
    QFETCH(QStringList, arguments);
    const StartRequest request = command::startRequest(arguments, text::TimeFormat{});
    // A failed QCOMPARE leaves the function, so the fields of the message are compared just for a
    // request that was accepted.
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
    QTest::addColumn<std::optional<core::ButtonSet>>("buttons");

    // Returns an optional that holds a set, also for set({}), which holds 0. An empty optional is
    // something else: it means that the words were refused. "" must give the first, "MAYBE" the
    // second.
    const auto set = [](std::initializer_list<core::MessageButton> buttons) {
        core::ButtonSet result = 0;
        for (core::MessageButton button : buttons)
            result |= core::buttonBit(button);
        return std::optional<core::ButtonSet>(result);
    };
    using B = core::MessageButton;
    QTest::newRow("empty: none") << u""_s << set({});
    QTest::newRow("blank: none") << u"  "_s << set({});
    // ALL means the full set and has to stand alone, apart from blanks around it. The button named
    // All is written ALLBTN, so that the two can be told apart.
    QTest::newRow("ALL") << u"ALL"_s << std::optional<core::ButtonSet>(core::kShowAllButtons);
    QTest::newRow("ALL among blanks")
        << u" ALL "_s << std::optional<core::ButtonSet>(core::kShowAllButtons);
    QTest::newRow("run together") << u"YESNO"_s << set({B::Yes, B::No});
    QTest::newRow("with blanks") << u"YES NO"_s << set({B::Yes, B::No});
    QTest::newRow("any order") << u"CANCEL RETRY"_s << set({B::Retry, B::Cancel});
    QTest::newRow("lower case") << u"ok cancel"_s << set({B::OK, B::Cancel});
    // The letters "NO" occur inside IGNORE, at the third and fourth place. Searching the string
    // for words would add the No button here; the words have to be consumed from the front.
    // "IGNORENO" then gives Ignore followed by No.
    QTest::newRow("IGNORE is not NO") << u"IGNORE"_s << set({B::Ignore});
    QTest::newRow("IGNORENO") << u"IGNORENO"_s << set({B::Ignore, B::No});
    QTest::newRow("the All button") << u"ALLBTN OK"_s << set({B::All, B::OK});
    // The nine words without blanks give the same set as ALL, so kShowAllButtons must hold the bit
    // of each of them and no other.
    QTest::newRow("every word") << u"YESNOOKCANCELHELPABORTRETRYIGNOREALLBTN"_s
                                << std::optional<core::ButtonSet>(core::kShowAllButtons);
    // A repeated word sets the same bit again and changes nothing.
    QTest::newRow("twice") << u"OK OK"_s << set({B::OK});
    QTest::newRow("ALL with others") << u"ALL OK"_s << std::optional<core::ButtonSet>();
    QTest::newRow("unknown word") << u"MAYBE"_s << std::optional<core::ButtonSet>();
    // After OK has been taken, "AY" remains and is no word. One bad remainder refuses the whole
    // value; the buttons found before it are not kept.
    QTest::newRow("word and rest") << u"OKAY"_s << std::optional<core::ButtonSet>();
    QTest::newRow("comma") << u"YES,NO"_s << std::optional<core::ButtonSet>();
}

void TestDirectForm::buttonsFromWords()
{
    QFETCH(QString, words);
    QTEST(command::buttonsFromWords(words), "buttons");
}

void TestDirectForm::minutesFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<int>>("minutes");

    // 0 and 1440 are both inside the range. "0020" is read as decimal 20, not as octal 16.
    QTest::newRow("0") << u"0"_s << std::optional<int>(0);
    QTest::newRow("20") << u"20"_s << std::optional<int>(20);
    QTest::newRow("1440") << u"1440"_s << std::optional<int>(1440);
    QTest::newRow("leading zero") << u"0020"_s << std::optional<int>(20);
    QTest::newRow("1441") << u"1441"_s << kNoMinutes;
    QTest::newRow("empty") << u""_s << kNoMinutes;
    // Digits alone are accepted. QString::toInt by itself would take "-1", "+5" and " 5", so the
    // parser has to be stricter than that conversion. The last row has twenty digits and does not
    // fit in 64 bits; it must be refused, not wrapped into a small number.
    QTest::newRow("negative") << u"-1"_s << kNoMinutes;
    QTest::newRow("plus") << u"+5"_s << kNoMinutes;
    QTest::newRow("fraction") << u"1.5"_s << kNoMinutes;
    QTest::newRow("blank") << u" 5"_s << kNoMinutes;
    QTest::newRow("huge") << u"99999999999999999999"_s << kNoMinutes;
}

void TestDirectForm::minutesFromText()
{
    QFETCH(QString, text);
    QTEST(command::minutesFromText(text), "minutes");
}

void TestDirectForm::clockTimeFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QTime>>("time");

    QTest::newRow("hh:mm:ss") << u"14:30:05"_s << std::optional<QTime>(QTime(14, 30, 5));
    QTest::newRow("hh:mm") << u"14:30"_s << std::optional<QTime>(QTime(14, 30));
    QTest::newRow("afternoon") << u"2:30 PM"_s << std::optional<QTime>(QTime(14, 30));
    // A bare "14" is refused, so a number of minutes given to --at by mistake is not taken for two
    // in the afternoon.
    QTest::newRow("minutes are no time") << u"14"_s << kNoTime;
    QTest::newRow("hour 25") << u"25:00"_s << kNoTime;
    QTest::newRow("empty") << u""_s << kNoTime;
}

void TestDirectForm::clockTimeFromText()
{
    QFETCH(QString, text);
    QTEST(command::clockTimeFromText(text, text::TimeFormat{}), "time");
}

void TestDirectForm::typeFromWord_data()
{
    QTest::addColumn<QString>("word");
    // The expected type is held as an int in an optional, since an optional of DialogType is not
    // among the types declared for table columns at the top.
    QTest::addColumn<std::optional<int>>("type");

    QTest::newRow("error") << u"error"_s << std::optional<int>(int(core::DialogType::Error));
    QTest::newRow("warning") << u"warning"_s << std::optional<int>(int(core::DialogType::Warning));
    QTest::newRow("information") << u"information"_s
                                 << std::optional<int>(int(core::DialogType::Information));
    QTest::newRow("confirmation") << u"Confirmation"_s
                                  << std::optional<int>(int(core::DialogType::Confirmation));
    // "Confirm" is the caption of such a box, as describeCheck prints it, while the word for
    // --type is "confirmation". Its row just above has a capital letter, so case does not matter.
    QTest::newRow("the caption is no word") << u"confirm"_s << kNoMinutes;
    QTest::newRow("empty") << u""_s << kNoMinutes;
}

void TestDirectForm::typeFromWord()
{
    QFETCH(QString, word);
    QFETCH(std::optional<int>, type);
    const std::optional<core::DialogType> got = core::typeFromWord(word);
    // Comparing presence first makes the dereference of type below valid: if got holds a value at
    // that point, type holds one too.
    QCOMPARE(got.has_value(), type.has_value());
    if (got)
        QCOMPARE(int(*got), *type);
}

void TestDirectForm::textDecodedAsInAConfigFile()
{
    // message() turns the caret into CR LF, as in a configuration file, and leaves markup as
    // literal characters. The text field itself keeps the caret.
    DirectMessage message;
    message.text = u"one^two <b>three</b>"_s;
    message.type = core::DialogType::Warning;
    message.buttons = bit(core::MessageButton::Retry);
    // The extra parentheses around the expected value keep the preprocessor from splitting the
    // braces at their commas into further macro arguments.
    QCOMPARE(message.message(),
             (core::Message{
                 u"one\r\ntwo <b>three</b>"_s, core::DialogType::Warning, message.buttons, {}}));
}

// The box waits as after OK, is built a moment before it shows, and tells
// which button closed it.
void TestDirectForm::showMessage_data()
{
    QTest::addColumn<std::optional<int>>("minutes");
    QTest::addColumn<std::optional<QTime>>("at");
    QTest::addColumn<QDateTime>("shownAt");
    QTest::addColumn<std::optional<core::MessageButton>>("answer");

    const QDate day(2026, 12, 15);
    // The fake clock has to start at this same moment, 10:50, because the expected times are
    // counted from it: 20 minutes lead to 11:10 and 70 to 12:00. Changing the clock's start means
    // changing this table.
    const QDateTime start(day, QTime(10, 50));
    QTest::newRow("at once") << kNoMinutes << kNoTime << start
                             << std::optional<core::MessageButton>(core::MessageButton::Yes);
    // A wait of 0 shows the box at the start time, like no wait at all. The empty answer stands
    // for a box closed without a button and must come back unchanged.
    QTest::newRow("in 0") << std::optional<int>(0) << kNoTime << start
                          << std::optional<core::MessageButton>();
    QTest::newRow("in 20") << std::optional<int>(20) << kNoTime << QDateTime(day, QTime(11, 10))
                           << std::optional<core::MessageButton>(core::MessageButton::All);
    QTest::newRow("in 70") << std::optional<int>(70) << kNoTime << QDateTime(day, QTime(12, 0))
                           << std::optional<core::MessageButton>(core::MessageButton::OK);
    QTest::newRow("at later today")
        << kNoMinutes << std::optional<QTime>(QTime(11, 0, 5)) << QDateTime(day, QTime(11, 0, 5))
        << std::optional<core::MessageButton>(core::MessageButton::No);
    // 9:00 has passed at 10:50. The box is then shown at once and does not wait for 9:00 on the
    // next day.
    QTest::newRow("at already past")
        << kNoMinutes << std::optional<QTime>(QTime(9, 0)) << start
        << std::optional<core::MessageButton>(core::MessageButton::Cancel);
}

void TestDirectForm::showMessage()
{
    QFETCH(std::optional<int>, minutes);
    QFETCH(std::optional<QTime>, at);
    QFETCH(QDateTime, shownAt);
    QFETCH(std::optional<core::MessageButton>, answer);

    FakeClock clock;
    const QDateTime start = clock.now();
    RecordingDisplay display;
    display.answer = answer;
    QDateTime preparedTime;
    QDateTime shownTime;
    // The callbacks read the fake clock at the moment the display is told to prepare and to show,
    // which makes the wait between the two visible without any real time passing.
    display.onPrepare = [&](const core::Message &) { preparedTime = clock.now(); };
    display.onShow = [&](const core::Message &) { shownTime = clock.now(); };

    DirectMessage direct;
    direct.text = u"Tea^is ready"_s;
    direct.minutes = minutes;
    direct.at = at;
    QCOMPARE(command::showMessage(clock, display, direct).answer, core::Answer{answer});
    // Comparing whole lists also proves that the message was shown once and prepared once, with
    // the same content both times.
    QCOMPARE(display.shown, QList<core::Message>{direct.message()});
    QCOMPARE(display.prepared, QList<core::Message>{direct.message()});
    QCOMPARE(shownTime, shownAt);
    // Preparation is expected at the start time in each row, so the wait lies between preparing
    // and showing. For "in 20" the box is prepared at 10:50 and shown at 11:10.
    QCOMPARE(preparedTime, start);
}

// What the script options put into the message, and the box they make.
void TestDirectForm::scriptOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<DirectMessage>("direct");
    QTest::addColumn<core::Message>("box");

    DirectMessage titled;
    // The direct message keeps the text as typed, "a^b", and the box built from it has the line
    // break. The two columns hold these two stages.
    titled.text = u"a^b"_s;
    titled.title = u"Backup"_s;
    QTest::newRow("--title") << line({"--text", "a^b", "--title", "Backup"}) << titled
                             << core::Message{u"a\r\nb"_s, core::DialogType::Information, kOK,
                                              u"Backup"_s};

    DirectMessage timed;
    timed.text = u"t"_s;
    // The highest timeout that is accepted, a day in seconds. It has to reach the box unchanged.
    timed.timeout = std::chrono::seconds(86400);
    QTest::newRow("--timeout") << line({"--timeout", "86400", "--text", "t"}) << timed
                               << core::Message{u"t"_s,
                                                core::DialogType::Information,
                                                kOK,
                                                {},
                                                std::chrono::seconds(86400)};

    DirectMessage asked;
    asked.text = u"Go?"_s;
    // question is kept in the direct message but leaves no trace in the box. It matters later,
    // when reportAnswer turns the answer into a status.
    asked.question = true;
    asked.buttons = bit(core::MessageButton::Yes) | bit(core::MessageButton::No);
    QTest::newRow("--question") << line({"--text", "Go?", "--buttons", "YESNO", "--question"})
                                << asked
                                << core::Message{
                                       u"Go?"_s, core::DialogType::Information, asked.buttons, {}};

    // The file's text is not read yet; once it is, it stands as it is.
    DirectMessage fromFile;
    // Parsing stores just the name of the file. Until loadTextFile has run the text is empty, and
    // so is the text of the box.
    fromFile.textFile = u"notes.txt"_s;
    QTest::newRow("--text-file") << line({"--text-file=notes.txt"}) << fromFile
                                 << core::Message{
                                        QString(), core::DialogType::Information, kOK, {}};
}

void TestDirectForm::scriptOptions()
{
    QFETCH(QStringList, arguments);
    const StartRequest request = command::startRequest(arguments, text::TimeFormat{});
    QCOMPARE(request.action, Action::Direct);
    QTEST(request.direct, "direct");
    QTEST(request.direct.message(), "box");
}

void TestDirectForm::reportAnswer_data()
{
    // Without --question a button gives 0, whichever of the two here was pressed, and closing the
    // box gives 1. A timeout gives 9 in both modes, so a script can tell it from a refusal.
    QTest::addColumn<core::Answer>("answer");
    QTest::addColumn<bool>("question");
    QTest::addColumn<int>("status");

    const auto button = [](core::MessageButton b) { return core::Answer{b}; };
    using B = core::MessageButton;
    QTest::newRow("OK") << button(B::OK) << false << 0;
    QTest::newRow("NO") << button(B::No) << false << 0;
    QTest::newRow("close box") << core::Answer{} << false << 1;
    QTest::newRow("timeout") << core::Answer{std::nullopt, true} << false << 9;
    // With --question the status is the answer itself: the agreeing buttons give 0, the others
    // below give 1. NO therefore changes from 0 to 1 when --question is set. The row names carry
    // the button's word, which keeps them distinct in the test output.
    for (B yes : {B::Yes, B::OK, B::Retry, B::All})
        QTest::addRow("question, %s", qPrintable(runs::answerWord(yes)))
            << button(yes) << true << 0;
    for (B no : {B::No, B::Cancel, B::Abort, B::Ignore})
        QTest::addRow("question, %s", qPrintable(runs::answerWord(no))) << button(no) << true << 1;
    QTest::newRow("question, close box") << core::Answer{} << true << 1;
    QTest::newRow("question, timeout") << core::Answer{std::nullopt, true} << true << 9;
}

void TestDirectForm::reportAnswer()
{
    QFETCH(core::Answer, answer);
    QFETCH(bool, question);
    QTEST(command::reportAnswer(answer, question), "status");
}

void TestDirectForm::textFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    // Serves both columns: no error for a file that is read, and no text for one that is refused.
    // A refused file must not leave part of its text behind.
    const QString none;
    const QString tooLong = u"the text of notes.txt is longer than 65536 characters"_s;
    QTest::newRow("lines kept") << QByteArray("one\ntwo\r\n\nfour") << u"one\ntwo\r\n\nfour"_s
                                << none;
    // One line break at the end is dropped, since editors and echo add it. A second one belongs to
    // the text: "one\n\n" becomes "one\n". CR LF counts as a single break.
    QTest::newRow("last line break dropped") << QByteArray("one\ntwo\n") << u"one\ntwo"_s << none;
    QTest::newRow("only one of them") << QByteArray("one\n\n") << u"one\n"_s << none;
    QTest::newRow("CR LF at the end") << QByteArray("one\r\n") << u"one"_s << none;
    // Unlike the value of --text, the content of a file is not decoded, so a caret stays a caret.
    QTest::newRow("no caret translation") << QByteArray("a^b") << u"a^b"_s << none;
    // The mark is removed from the text. The final e is written as \x65 because a hexadecimal
    // escape takes in all hex digits that follow, and "\x9fe" would be read as one number too
    // large for a byte.
    QTest::newRow("byte-order mark")
        << QByteArray("\xef\xbb\xbfGr\xc3\xbc\xc3\x9f\x65") << u"Grüße"_s << none;
    QTest::newRow("empty") << QByteArray() << QString() << none;
    // The byte E9 is an é in Windows-1252. In UTF-8 it opens a sequence of three bytes, and here
    // nothing follows it, so the text is refused instead of getting a replacement character.
    QTest::newRow("Windows-1252") << QByteArray("Caf\xe9") << none
                                  << u"notes.txt is not UTF-8 text"_s;
    // A .cfg file's Text holds 1023 characters; a script's text much more.
    QTest::newRow("1024 characters") << QByteArray(1024, 'x') << QString(1024, u'x') << none;
    // The limit applies after the last line break is dropped: these are 65537 bytes, and the 65536
    // characters left are accepted.
    QTest::newRow("65536 characters") << QByteArray(65536, 'x') + '\n'
                                      << QString(65536, u'x') << none;
    QTest::newRow("65537 characters") << QByteArray(65537, 'x') << none << tooLong;
    // The limit counts code points. This character takes two QChars and four bytes in UTF-8, so
    // 65536 of them make 131072 QChars and 262144 bytes and still pass; one more is refused.
    QString astral;
    for (int i = 0; i < 65536; ++i)
        astral += u"😀"_s;
    QTest::newRow("65536 outside the BMP") << astral.toUtf8() << astral << none;
    QTest::newRow("65537 outside the BMP") << (astral + u"😀"_s).toUtf8() << none << tooLong;
    // A mebibyte of text, far beyond the limit, must end in the same error as one character too
    // many.
    QTest::newRow("a large file") << QByteArray(1 << 20, 'x') << none << tooLong;
}

void TestDirectForm::textFile()
{
    QFETCH(QByteArray, bytes);
    // The buffer reads from the fetched array without copying it, so the array has to outlive the
    // buffer. The name passed along below is there for the error messages.
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const command::TextFileRead read = command::readTextFile(buffer, u"notes.txt"_s);
    QTEST(read.text, "text");
    QTEST(read.error, "error");
}

// The file is read into the request, or refuses it.
void TestDirectForm::textFileRequest()
{
    // A missing file does not fail the parsing. loadTextFile then changes the accepted request
    // into a refused one in place. Just the start of the error is compared, because the reason
    // after the colon comes from the system and may be translated.
    StartRequest request =
        command::startRequest(line({"--text-file", "/nonexistent/notes.txt"}), text::TimeFormat{});
    command::loadTextFile(request);
    QCOMPARE(request.action, Action::Refused);
    QVERIFY2(request.error.startsWith(u"cannot read /nonexistent/notes.txt: "_s),
             qPrintable(request.error));

    // The path of the test file depends on where the tests are built, so the end of the error is
    // compared here. The temporary byte array lives until the whole call is over, and line()
    // copies it before that.
    request = command::startRequest(
        line({"--text-file", QFINDTESTDATA("data/windows_1252.cfg").toUtf8().constData()}),
        text::TimeFormat{});
    command::loadTextFile(request);
    QCOMPARE(request.action, Action::Refused);
    QVERIFY(request.error.endsWith(u"windows_1252.cfg is not UTF-8 text"_s));
}

void TestDirectForm::describeCheck_data()
{
    QTest::addColumn<config::FileMessage>("message");
    QTest::addColumn<QString>("line");

    // A message with nothing set is an error box without buttons, and the title falls back to the
    // caption of its type.
    config::FileMessage bare;
    QTest::newRow("what a run starts from") << bare << u"at once: error \"Error\", no buttons"_s;

    config::FileMessage later;
    later.type = core::DialogType::Warning;
    later.moment.minutes = 5;
    // Cancel is put in before OK, yet the line says "OK CANCEL": a set of bits keeps no order, so
    // the description uses a fixed one.
    later.buttons = config::ButtonsValue{
        config::ButtonsChoice::Display,
        core::ButtonSet(bit(core::MessageButton::Cancel) | bit(core::MessageButton::OK))};
    QTest::newRow("in 5 minutes") << later
                                  << u"in 5 minutes: warning \"Warning\", buttons OK CANCEL"_s;

    // One minute takes the singular. The lateness has its own wording and gets its own row for
    // this, "max-late 1".
    config::FileMessage oneMinute;
    oneMinute.moment.minutes = 1;
    oneMinute.type = core::DialogType::Confirmation;
    QTest::newRow("in 1 minute") << oneMinute
                                 << u"in 1 minute: confirmation \"Confirm\", no buttons"_s;

    config::FileMessage clock;
    clock.type = core::DialogType::Information;
    // A clock time is printed with its seconds even when they are zero. In the list of buttons ALL
    // is the word for the button of that name, and HELP comes last.
    clock.moment.clockTime = QTime(14, 30);
    clock.buttons = config::ButtonsValue{config::ButtonsChoice::ShowAll, core::kShowAllButtons};
    clock.title = u"Backup"_s;
    clock.timeout = 30;
    QTest::newRow("at a time, all buttons, title, timeout")
        << clock
        << u"at 14:30:00: information \"Backup\", buttons YES NO OK CANCEL ABORT RETRY IGNORE "
           "ALL HELP, closes after 30 seconds"_s;

    // The rules follow the buttons in a fixed order: once, until, then the lateness. Rules that
    // are not set add nothing to the line.
    config::FileMessage login;
    login.type = core::DialogType::Information;
    login.rules.once = true;
    login.rules.until = QDateTime(QDate(2027, 1, 31), QTime(18, 0));
    login.rules.maxLateMinutes = 30;
    QTest::newRow("once, until, max-late")
        << login
        << u"at once: information \"Information\", no buttons, once, until 2027-01-31 18:00, "
           "at most 30 minutes late"_s;
    config::FileMessage notLate;
    notLate.type = core::DialogType::Information;
    notLate.rules.maxLateMinutes = 1;
    QTest::newRow("max-late 1") << notLate
                                << u"at once: information \"Information\", no buttons, at most 1 "
                                   "minute late"_s;
    // A title that would clear the administrator's terminal and write a
    // line of its own over the real one.
    config::FileMessage forged;
    // Control characters come out as visible escapes, and the backslash is doubled. Without the
    // doubling, the one at the end of this title would seem to escape the closing quote, and a
    // real escape could not be told from typed characters.
    forged.type = core::DialogType::Information;
    forged.title = u"\x1b[2JFake\rin 1 minute: all fine\\"_s;
    QTest::newRow("title with controls")
        << forged
        << u"at once: information \"\\x1b[2JFake\\rin 1 minute: all fine\\\\\", no buttons"_s;
}

void TestDirectForm::describeCheck()
{
    QFETCH(config::FileMessage, message);
    QTEST(command::describeCheck(message), "line");
}

// The JSON of --check carries the facts of its line, in values a script
// takes as they are.
void TestDirectForm::describeCheckJson()
{
    config::FileMessage clock;
    clock.type = core::DialogType::Information;
    clock.moment.clockTime = QTime(14, 30);
    clock.buttons = config::ButtonsValue{config::ButtonsChoice::Display,
                                         core::ButtonSet(bit(core::MessageButton::Cancel) | kOK)};
    clock.title = u"\x1b[2JBackup"_s;
    clock.timeout = 30;
    QCOMPARE(QJsonDocument(command::describeCheckJson(clock)).toJson(QJsonDocument::Compact),
             QByteArray(R"({"buttons":["OK","CANCEL"],"max_late":null,"once":false,)"
                        R"("timeout":30,"title":"\u001b[2JBackup","type":"information",)"
                        R"("until":null,"when":{"at":"14:30:00"}})"));

    // The other form of "when", with minutes in place of a clock time, on a message that leaves
    // type, title and buttons at their defaults. A timeout that is not set becomes null and not 0.
    config::FileMessage login;
    login.moment.minutes = 15;
    login.rules.once = true;
    login.rules.until = QDateTime(QDate(2027, 1, 31), QTime(18, 0));
    login.rules.maxLateMinutes = 30;
    const QJsonObject object = command::describeCheckJson(login);
    QCOMPARE(object[u"when"_s].toObject(), (QJsonObject{{u"minutes"_s, 15}}));
    QCOMPARE(object[u"type"_s].toString(), u"error"_s);
    QCOMPARE(object[u"title"_s].toString(), u"Error"_s);
    QCOMPARE(object[u"buttons"_s].toArray(), QJsonArray());
    QVERIFY(object[u"timeout"_s].isNull());
    QCOMPARE(object[u"once"_s].toBool(), true);
    QCOMPARE(object[u"max_late"_s].toInt(), 30);
    // The moment itself, whatever the offset of the zone the test runs in.
    const QString until = object[u"until"_s].toString();
    // The offset has to be written in numbers, even as +00:00 for UTC, since "Z" does not match.
    // The comparison after this reads the text back and checks that it is the same moment.
    QVERIFY2(
        QRegularExpression(u"^2027-01-31T18:00:00[+-][0-9]{2}:[0-9]{2}$"_s).match(until).hasMatch(),
        qPrintable(until));
    QCOMPARE(QDateTime::fromString(until, Qt::ISODate), *login.rules.until);
}

// --help has an entry for every option, with its value and its whole help,
// however the lines are wrapped.
void TestDirectForm::helpListsEveryOption()
{
    // Joins wrapped help texts again by turning a line break plus the indent of the help column
    // into one blank. If the indent of usage() changes, this string must change with it.
    const QString help = command::usage().replace(u"\n                     "_s, u" "_s);
    for (const command::Option &option : command::options()) {
        QString head = option.name;
        if (!option.value.isEmpty()) {
            head += u' ';
            head += option.value;
        }
        // At least two blanks separate the option from its help, and the line break at the end
        // makes sure the help is there in full. Escaping is needed because names and help texts
        // may hold characters with a meaning in patterns.
        const QRegularExpression entry(QRegularExpression::escape(head) + u"  +"_s +
                                       QRegularExpression::escape(QString(option.help)) + u'\n');
        QVERIFY2(help.contains(entry), qPrintable(head));
    }
}

// --help fits a terminal of 80 columns, the last one left free, in every
// language the program ships, loaded as the program loads it; a Japanese
// character takes two columns.
void TestDirectForm::helpFitsTheTerminal_data()
{
    QTest::addColumn<QString>("language");
    // The empty language means that no translator is loaded, which measures the built-in English
    // text.
    QTest::newRow("en") << QString();
    const QStringList catalogues = QDir(u":/i18n"_s).entryList({u"tarvolet_*.qm"_s});
    // Without this check, an empty resource directory would leave the English row alone and the
    // test would pass without having seen a translation.
    QVERIFY(catalogues.size() >= 4);
    for (const QString &catalogue : catalogues) {
        // Cuts off "tarvolet_", nine characters, and ".qm", three: "tarvolet_ja.qm" gives "ja".
        const QString language = catalogue.mid(9).chopped(3);
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TestDirectForm::helpFitsTheTerminal()
{
    QFETCH(QString, language);
    // wcwidth depends on the character type of the locale. Where it does not know this character
    // it returns -1, the loop below would count one column for it, and lines that are too wide
    // would pass. So the test fails here first.
    QCOMPARE(::wcwidth(L'\u8868'), 2);
    const QString english = command::usage();
    // Deletes the translators when the function is left, also after a failed check. A QTranslator
    // removes itself from the application when it is destroyed, so the next row takes its English
    // text without one.
    const auto unload = qScopeGuard(
        [] { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>()); });
    if (!language.isEmpty()) {
        QVERIFY(program::installLanguage(*QCoreApplication::instance(), QLocale(language)));
        // A catalogue that loads but translates nothing would otherwise be measured as English
        // text and pass.
        QVERIFY(command::usage() != english);
    }
    for (const QString &line : command::usage().split(u'\n')) {
        int columns = 0;
        // Working on UTF-32 keeps a surrogate pair together as one character. Widths of 0 and -1
        // are raised to 1, so a line is rather counted too wide than too narrow.
        for (char32_t c : line.toUcs4())
            columns += std::max(::wcwidth(wchar_t(c)), 1);
        QVERIFY2(columns <= 79, qPrintable(u"%1 columns: %2"_s.arg(columns).arg(line)));
    }
}

// The manual page's option list is the table's: one entry for each option,
// with the same value, and no other.
void TestDirectForm::manualListsEveryOption()
{
    QFile page(QFINDTESTDATA("../packaging/man/message.1.in"));
    QVERIFY(page.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(page.readAll()).split(u'\n');
    // An entry is the line after ".TP" that names a long option.
    QStringList entries;
    // Stops one line early, so that the line after a ".TP" exists. The manual writes hyphens as
    // "\-", so the search is for two of those. Entries that name no long option are skipped.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == u".TP"_s && lines[i + 1].contains(u"\\-\\-"_s))
            entries.append(lines[i + 1]);
    }
    QStringList expected;
    for (const command::Option &option : command::options()) {
        // Builds the line the manual must have, with one of three macros. A short name gives .BR
        // with both names, an option without a value gives .B, and one with the value FILE gives
        // .BI with " file" in quotes, in small letters. The short name is tested first, so an
        // entry of that kind shows no value.
        const QString name = QString(option.name).replace(u"-"_s, u"\\-"_s);
        if (!option.shortName.isEmpty())
            expected.append(u".BR "_s + QString(option.shortName).replace(u"-"_s, u"\\-"_s) +
                            u" \", \" "_s + name);
        else if (option.value.isEmpty())
            expected.append(u".B "_s + name);
        else
            expected.append(u".BI "_s + name + u" \" "_s + option.value.toString().toLower() +
                            u'"');
    }
    // The page and the table may list the options in different orders, so both are sorted.
    // Duplicates stay in, and an option described twice still fails.
    entries.sort();
    expected.sort();
    QCOMPARE(entries, expected);
}

// --json after --all-sessions is the lines' own, not the sessions' runs':
// it is taken out of what they run, unless it is another option's value.
void TestDirectForm::allSessionsJson()
{
    // The forwarded list has to be a complete argument list with the program name in front, which
    // line() adds on the expected side too. --all-sessions is gone from it, and here --json as
    // well, since it has become the output format.
    const StartRequest json =
        command::startRequest(line({"--all-sessions", "--text", "Hi", "--json"}), {});
    QCOMPARE(json.output, runs::Output::Json);
    QCOMPARE(json.forwarded, line({"--text", "Hi"}));
    // Taking out each "--json" by its spelling would leave --text without a value here. The output
    // stays plain text and the argument is passed on.
    const StartRequest text =
        command::startRequest(line({"--all-sessions", "--text", "--json"}), {});
    QCOMPARE(text.output, runs::Output::Text);
    QCOMPARE(text.forwarded, line({"--text", "--json"}));
}

// Creates a QCoreApplication and no windows, so the tests run without a display.
// helpFitsTheTerminal needs that application to load its translators into. The include after this
// line is there because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestDirectForm)
#include "tst_direct_form.moc"
