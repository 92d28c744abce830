// SPDX-License-Identifier: MIT
#include "options.h"

#include "caret_codec.h"
#include "config_buttons.h"
#include "config_file.h"
#include "config_switch.h"
#include "program_options.h"
#include "wrap_text.h"

#include <QCoreApplication>
#include <QStringView>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace command {

namespace {

// Turns command line options into a StartRequest and builds the help from the same table. Each
// entry names an option, its value and a function that checks the value and stores it in the
// request; that function returns nothing on success, or a translated error. Number, time and
// button values go through small readers that give no value for bad input, which the take
// functions turn into the error with a hint. Entries without such a function appear in the help
// but are not found by findOption.
constexpr int kMaxMinutes = 1440;
// The limit is the .cfg reader's own, so both ways of giving a timeout agree. The hints and help
// texts spell the limits out in words, so a changed limit has to be changed there too.
constexpr int kMaxTimeoutSeconds = config::kMaxTimeoutSeconds;
// Where --help starts the help lines, and the columns they may fill: a
// terminal's 80 but the last, which would wrap on some terminals.
constexpr qsizetype kHelpColumn = 21;
// The help texts are left 79 - 21 = 58 columns.
constexpr qsizetype kHelpWidth = 79;

// Only whole numbers in decimal digits: no sign, no blank, and nothing
// that overflows.
std::optional<int> decimal(const QString &text, int maximum)
{
    // Five digits reach 99999 at most, so toInt cannot overflow, and there is still room for
    // 86400. Leading zeros count towards the length: "00030" is 30, but "000030" is refused. The
    // comparison with '0' and '9' keeps out the digits of other scripts, which QChar::isDigit
    // would accept.
    if (text.isEmpty() || text.size() > 5 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int value = text.toInt();
    if (value > maximum)
        return std::nullopt;
    return value;
}

// A process id: decimal digits, no sign.
bool decimalId(const QString &text)
{
    // Ten digits are enough for any 32-bit id and fit into a long long without overflow. The last
    // test refuses "0" and "000", which pass the digit test.
    return !text.isEmpty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
           text.toLongLong() > 0;
}

// `hint` is marked for translation in the context "CommandLine".
QString invalid(const QString &value, QLatin1StringView option, const char *hint)
{
    // All three arguments go into one call of arg, which replaces the places in a single pass.
    // With chained calls, a value the user typed as "%2" would itself be filled in. The hint
    // arrives untranslated and is looked up here.
    return QCoreApplication::translate("CommandLine", "invalid value '%1' for %2 (%3)")
        .arg(value, option, QCoreApplication::translate("CommandLine", hint));
}

std::optional<QString> takeText(StartRequest &request, const QString &value,
                                const text::TimeFormat &)
{
    // No text is bad, not even the empty one, and it is stored as typed. When the option is given
    // twice, the later text replaces the earlier.
    request.direct.text = value;
    return std::nullopt;
}

std::optional<QString> takeTextFile(StartRequest &request, const QString &value,
                                    const text::TimeFormat &)
{
    // Only the name is kept. The file is opened later by loadTextFile, so a file that cannot be
    // read is reported there and not during parsing.
    request.direct.textFile = value;
    return std::nullopt;
}

std::optional<QString> takeType(StartRequest &request, const QString &value,
                                const text::TimeFormat &)
{
    const std::optional<core::DialogType> type = core::typeFromWord(value);
    if (!type)
        return invalid(
            value, "--type"_L1,
            QT_TRANSLATE_NOOP("CommandLine", "error, warning, information or confirmation"));
    // The request changes only after the word was understood; a bad one leaves the type that was
    // there before.
    request.direct.type = *type;
    return std::nullopt;
}

std::optional<QString> takeButtons(StartRequest &request, const QString &value,
                                   const text::TimeFormat &)
{
    const std::optional<core::ButtonSet> buttons = buttonsFromWords(value);
    // The test is for a missing value, not for an empty set: "" gives the set 0, a box without
    // buttons, and is accepted.
    if (!buttons)
        return invalid(
            value, "--buttons"_L1,
            QT_TRANSLATE_NOOP("CommandLine",
                              "words of YES NO OK CANCEL HELP ABORT RETRY IGNORE ALLBTN, or ALL"));
    request.direct.buttons = *buttons;
    return std::nullopt;
}

std::optional<QString> takeMinutes(StartRequest &request, const QString &value,
                                   const text::TimeFormat &)
{
    request.direct.minutes = minutesFromText(value);
    // The result was stored before this test, so a bad value leaves the minutes empty. Testing the
    // optional and not the number lets 0 through as a valid delay.
    if (!request.direct.minutes)
        return invalid(value, "--in"_L1,
                       QT_TRANSLATE_NOOP("CommandLine", "whole minutes from 0 to 1440"));
    return std::nullopt;
}

std::optional<QString> takeClockTime(StartRequest &request, const QString &value,
                                     const text::TimeFormat &format)
{
    // The time format decides what counts as a clock time, which is why this function uses the
    // parameter that the other take functions ignore.
    request.direct.at = clockTimeFromText(value, format);
    if (!request.direct.at)
        return invalid(value, "--at"_L1,
                       QT_TRANSLATE_NOOP("CommandLine", "a clock time such as 14:30"));
    return std::nullopt;
}

std::optional<QString> takeTitle(StartRequest &request, const QString &value,
                                 const text::TimeFormat &)
{
    request.direct.title = value;
    return std::nullopt;
}

std::optional<QString> takeTimeout(StartRequest &request, const QString &value,
                                   const text::TimeFormat &)
{
    const std::optional<std::chrono::seconds> timeout = timeoutFromText(value);
    if (!timeout)
        return invalid(value, "--timeout"_L1,
                       QT_TRANSLATE_NOOP("CommandLine", "whole seconds from 1 to 86400"));
    request.direct.timeout = *timeout;
    return std::nullopt;
}

std::optional<QString> takeQuestion(StartRequest &request, const QString &,
                                    const text::TimeFormat &)
{
    // An option without a value only sets its flag. The value parameter is there because all
    // entries share one function type, and it is ignored.
    request.direct.question = true;
    return std::nullopt;
}

std::optional<QString> takeOnce(StartRequest &request, const QString &, const text::TimeFormat &)
{
    request.direct.rules.once = true;
    return std::nullopt;
}

std::optional<QString> takeUntil(StartRequest &request, const QString &value,
                                 const text::TimeFormat &)
{
    request.direct.rules.until = config::untilFromText(value);
    if (!request.direct.rules.until)
        return invalid(value, "--until"_L1,
                       QT_TRANSLATE_NOOP("CommandLine",
                                         "a local date and time in one argument, such as "
                                         "--until '2027-01-31 18:00'"));
    return std::nullopt;
}

std::optional<QString> takeMaxLate(StartRequest &request, const QString &value,
                                   const text::TimeFormat &)
{
    request.direct.rules.maxLateMinutes = decimal(value, config::kMaxLateMinutes);
    // 0 is a rule of its own and differs from an empty optional, which means that no limit was
    // given.
    if (!request.direct.rules.maxLateMinutes)
        return invalid(value, "--max-late"_L1,
                       QT_TRANSLATE_NOOP("CommandLine", "whole minutes from 0 to 10080"));
    return std::nullopt;
}

std::optional<QString> takeList(StartRequest &, const QString &, const text::TimeFormat &)
{
    // There is nothing to store, yet the function has to exist: findOption passes over entries
    // whose apply is null, so without it --list would not be found.
    return std::nullopt;
}

std::optional<QString> takeJson(StartRequest &request, const QString &, const text::TimeFormat &)
{
    request.output = Output::Json;
    return std::nullopt;
}

std::optional<QString> takeCancel(StartRequest &request, const QString &value,
                                  const text::TimeFormat &)
{
    // The word "all" is compared exactly, so "ALL" is refused. Anything else must be a positive
    // decimal number; whether such a process exists is not checked here.
    if (value != u"all"_s && !decimalId(value))
        return invalid(value, "--cancel"_L1,
                       QT_TRANSLATE_NOOP("CommandLine", "a process id from --list, or all"));
    // The value stays text, because it may be the word "all" as well as a number.
    request.cancel = value;
    return std::nullopt;
}

std::optional<QString> takeAllSessions(StartRequest &, const QString &, const text::TimeFormat &)
{
    // Calling this is always an error. A leading --all-sessions therefore has to be taken off the
    // command line before its arguments are looked up one by one.
    return QCoreApplication::translate("CommandLine", "--all-sessions must be the first option");
}

std::optional<QString> takeCheck(StartRequest &request, const QString &value,
                                 const text::TimeFormat &)
{
    request.checkFile = value;
    return std::nullopt;
}

// An empty value field marks an option that takes none, and runArguments relies on it to know
// which arguments are values: a wrong entry would make it misread the rest of the line. The texts
// are only marked for translation, since the table is a compile-time constant; usage() translates
// them when it runs.
constexpr std::array kOptions = {
    Option{{},
           "--text"_L1,
           "TEXT"_L1,
           QLatin1StringView(
               QT_TRANSLATE_NOOP("CommandLine", "show TEXT in a message box; ^ starts a new line")),
           takeText},
    Option{{},
           "--text-file"_L1,
           "FILE"_L1,
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "show the text of FILE (UTF-8; - for standard input) as it "
                              "stands, ^ included; at most 65536 characters")),
           takeTextFile},
    Option{{},
           "--type"_L1,
           "TYPE"_L1,
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "error, warning, information (default) or confirmation")),
           takeType},
    Option{{},
           "--buttons"_L1,
           "WORDS"_L1,
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "buttons of the box, as in a .cfg file: YES NO OK CANCEL HELP "
                              "ABORT RETRY IGNORE ALLBTN; ALL for all, \"\" for none; "
                              "default OK")),
           takeButtons},
    Option{
        {},
        "--in"_L1,
        "MINUTES"_L1,
        QLatin1StringView(QT_TRANSLATE_NOOP("CommandLine", "show the box after 0 to 1440 minutes")),
        takeMinutes},
    Option{{},
           "--at"_L1,
           "TIME"_L1,
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "show the box at a clock time of today, such as 14:30")),
           takeClockTime},
    Option{{},
           "--title"_L1,
           "TEXT"_L1,
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "the caption of the box instead of its kind's word")),
           takeTitle},
    Option{{},
           "--timeout"_L1,
           "SECONDS"_L1,
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "close the box by itself after 1 to 86400 seconds, printing "
                              "nothing; exit status 9")),
           takeTimeout},
    Option{{},
           "--question"_L1,
           {},
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "exit status 0 for YES, OK, RETRY and ALL, 1 for NO, CANCEL, "
                              "ABORT, IGNORE and the close box")),
           takeQuestion},
    Option{{},
           "--once"_L1,
           {},
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "show the box at most once for this user: a run of the same "
                              "message after it shows nothing, exit status 0")),
           takeOnce},
    Option{{},
           "--until"_L1,
           "DATE TIME"_L1,
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine",
               "show nothing after this local time, in one argument, such as '2027-01-31 18:00'")),
           takeUntil},
    Option{{},
           "--max-late"_L1,
           "MINS"_L1,
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "show nothing when the box would appear more than MINS "
                              "minutes (0 to 10080) after its moment (the machine "
                              "slept, the clock jumped)")),
           takeMaxLate},
    Option{{},
           "--check"_L1,
           "FILE"_L1,
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "read a .cfg file as /c would, show nothing, and print when "
                              "its box would show, and a warning for each value read "
                              "otherwise than probably meant; exit status as /c would "
                              "end, or 12 for warnings alone")),
           takeCheck},
    Option{{},
           "--list"_L1,
           {},
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "list your messages that wait or show: process id, when "
                              "due, kind, and the file or the text's first line")),
           takeList},
    Option{{},
           "--cancel"_L1,
           "ID"_L1,
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "end the waiting message of process ID from --list, or all "
                              "of them; a cancelled run ends with exit status 10")),
           takeCancel},
    Option{{},
           "--json"_L1,
           {},
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "with --check or --list: print one JSON object per line "
                              "instead, for scripts; the same exit status")),
           takeJson},
    Option{{},
           "--all-sessions"_L1,
           {},
           QLatin1StringView(QT_TRANSLATE_NOOP(
               "CommandLine", "first, before a /c or direct form: show the box in every "
                              "active graphical session as its user (root only); one "
                              "line per session: user, session, display, outcome; "
                              "before --list or --cancel: every logged-in user's messages")),
           takeAllSessions},
    Option{"-h"_L1,
           "--help"_L1,
           {},
           QLatin1StringView(QT_TRANSLATE_NOOP("CommandLine", "show this help and exit")),
           nullptr},
    Option{"-V"_L1,
           "--version"_L1,
           {},
           QLatin1StringView(QT_TRANSLATE_NOOP("CommandLine", "show the version and exit")),
           nullptr},
};

} // namespace

// "--type=error" names the option before the "=".
QString optionName(const QString &parameter)
{
    // Only names with two dashes are cut. "/ca=b.cfg" comes back whole, so an equals sign in a
    // file name does no harm.
    return parameter.startsWith(u"--") ? parameter.section(u'=', 0, 0) : parameter;
}

const Option *findOption(const QString &name)
{
    // The name must match in full and in case; shortened names are not found. Testing apply first
    // leaves out --help and --version.
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&name](const Option &o) { return o.apply && name == o.name; });
    // The pointer leads into the constant table, so it stays valid for the whole program; null
    // means the name is unknown or takes no part in parsing.
    return found == kOptions.end() ? nullptr : &*found;
}

std::span<const Option> options()
{
    return kOptions;
}

// No button word begins another, so each run of words reads one way only.
std::optional<core::ButtonSet> buttonsFromWords(const QString &words)
{
    // Raising the case first lets "yes no" match the upper-case words. Empty parts are skipped, so
    // blanks at the ends or in a row do not matter.
    const QString upper = words.toUpper();
    const QStringList runs = upper.split(u' ', Qt::SkipEmptyParts);
    // ALL counts only as the sole run. In "ALL YES" it goes through the loop below like any other
    // run, matches no button word and makes the whole value bad.
    if (runs == QStringList{config::kAllButtons.toString()})
        return core::kShowAllButtons;
    // With no runs at all the loop is skipped and the empty set is returned, which is a value and
    // not an error.
    core::ButtonSet set = 0;
    for (const QString &run : runs) {
        QStringView rest(run);
        while (!rest.isEmpty()) {
            // Each round takes one word off the front: "YESNO" matches YES, leaves "NO", matches
            // NO and ends with nothing left. "YESX" stops at "X", and the YES already found is
            // dropped with the rest. The loop ends because a match always shortens the rest, so no
            // entry of kButtonWords may be an empty word.
            const auto word = std::find_if(config::kButtonWords.begin(), config::kButtonWords.end(),
                                           [rest](const config::ButtonWord &candidate) {
                                               return rest.startsWith(candidate.word);
                                           });
            if (word == config::kButtonWords.end())
                return std::nullopt;
            // Setting a bit twice changes nothing, so "YES YES" equals "YES", and the order of the
            // words is not kept.
            set |= core::buttonBit(word->button);
            rest = rest.mid(word->word.size());
        }
    }
    return set;
}

std::optional<int> minutesFromText(const QString &text)
{
    return decimal(text, kMaxMinutes);
}

std::optional<QTime> clockTimeFromText(const QString &text, const text::TimeFormat &format)
{
    // What the .cfg reader takes as a clock time; anything else would be
    // minutes there.
    if (!config::isClockTime(text, format))
        return std::nullopt;
    return config::clockTimeFromText(text, format);
}

std::optional<std::chrono::seconds> timeoutFromText(const QString &text)
{
    const std::optional<int> seconds = decimal(text, kMaxTimeoutSeconds);
    // decimal lets 0 through, but runDeadline reads a timeout of 0 as none given, so 0 is refused
    // here rather than silently losing its meaning.
    if (!seconds || *seconds == 0)
        return std::nullopt;
    return std::chrono::seconds(*seconds);
}

QString usage()
{
    // This synopsis is written by hand, while the list after it comes from the table. A new option
    // shows up in the list by itself but has to be added here.
    QString text = QCoreApplication::translate(
        "CommandLine",
        "Usage: message [/c<config file>]\n"
        "       message --text TEXT | --text-file FILE [--type TYPE] [--buttons WORDS]\n"
        "               [--in MINUTES | --at TIME] [--title TEXT] [--timeout SECONDS]\n"
        "               [--question] [--once] [--until 'DATE TIME'] [--max-late MINS]\n"
        "       message --check FILE [--json]\n"
        "       message --list [--json] | --cancel ID|all\n"
        "       message --all-sessions /c<config file> | --text TEXT ...\n"
        "\n"
        "Without arguments, opens the window to compose a message.\n"
        "\n"
        "  /c<config file>    show the message saved in a .cfg file, without the window\n");
    const QString indent(kHelpColumn, u' ');
    for (const Option &option : kOptions) {
        QString names = option.name;
        if (!option.shortName.isEmpty())
            names = QString(option.shortName) + u", "_s + names;
        if (!option.value.isEmpty())
            names += u' ' + QString(option.value);
        // The translated text is wrapped, not the English one, so the lines fit in each language.
        // translate needs a C string, which holds because the help views cover whole string
        // literals.
        const QStringList help =
            text::wrapLines(QCoreApplication::translate("CommandLine", option.help.data()),
                            kHelpWidth - kHelpColumn);
        // The names are padded to 20 characters and one blank follows, so the help starts after
        // 21, where the indent puts the wrapped lines too. "  --in MINUTES" has 14 characters and
        // gets 6 of padding. Longer names are not cut; the extra blank still parts them from the
        // help, which then starts further right.
        text += (u"  "_s + names).leftJustified(kHelpColumn - 1) + u' ' +
                help.join(u'\n' + indent) + u'\n';
    }
    return text;
}

} // namespace command
