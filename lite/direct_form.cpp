// SPDX-License-Identifier: MIT
#include "direct_form.h"

#include "caret_codec.h"
#include "command_line.h"
#include "config_buttons.h"
#include "config_file.h"
#include "program_options.h"
#include "wrap_text.h"

#include <QCoreApplication>
#include <QStringView>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace lite {

namespace {

// Turns the program's arguments into one StartRequest, and holds the words and the help text that
// go with them. startRequest judges the first parameter, then hands over to parseOptions, or to
// allSessions, which calls startRequest again on the command line behind --all-sessions.
// parseOptions looks each option up in kOptions, lets its take function check and store the value,
// and leaves the rules between options to combined. A rejected value or combination comes back as
// a Refused request carrying its message, so the caller does the printing. usage builds the help
// from the same kOptions table.
constexpr int kMaxMinutes = 1440;
// Shared with the .cfg side, so both forms have one limit. The help and the refusal texts spell
// the limits out as numbers and must change along with them.
constexpr int kMaxTimeoutSeconds = config::kMaxTimeoutSeconds;
// Where --help starts the help lines, and the columns they may fill: a
// terminal's 80 but the last, which would wrap on some terminals.
constexpr qsizetype kHelpColumn = 21;
// With the help starting at column 21, this leaves 79 - 21 = 58 characters for each line of it.
constexpr qsizetype kHelpWidth = 79;

// Only whole numbers in decimal digits: no sign, no blank, and nothing
// that overflows.
std::optional<int> decimal(const QString &text, int maximum)
{
    // The empty test is needed because all_of is true for an empty text. Five digits reach 99999
    // at most, so toInt cannot overflow; a maximum above that would need a longer limit here.
    // Leading zeros count as digits: "00005" is 5, "000005" is refused.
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
    // Ten digits always fit the 64-bit number, so the last test sees the true value; it refuses
    // "0" and "000".
    return !text.isEmpty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) &&
           text.toLongLong() > 0;
}

// `hint` is marked for translation in the context "CommandLine".
QString invalid(const QString &value, QLatin1StringView option, const char *hint)
{
    // One arg call with three values fills the places in a single pass, so a "%2" typed by the
    // user inside the value stays as it is. Chained calls would replace it.
    return QCoreApplication::translate("CommandLine", "invalid value '%1' for %2 (%3)")
        .arg(value, option, QCoreApplication::translate("CommandLine", hint));
}

// The take functions share this signature so that kOptions can point at them. Each returns nothing
// when it took the value, or the finished error text, which parseOptions wraps in a refused
// request. The text is kept as typed here; DirectMessage::message turns its carets into line
// breaks later.
std::optional<QString> takeText(StartRequest &request, const QString &value,
                                const text::TimeFormat &)
{
    request.direct.text = value;
    return std::nullopt;
}

std::optional<QString> takeTextFile(StartRequest &request, const QString &value,
                                    const text::TimeFormat &)
{
    // Only the name is kept; the file is not opened while the command line is read.
    request.direct.textFile = value;
    return std::nullopt;
}

std::optional<QString> takeType(StartRequest &request, const QString &value,
                                const text::TimeFormat &)
{
    const std::optional<DialogType> type = typeFromWord(value);
    if (!type)
        return invalid(
            value, "--type"_L1,
            QT_TRANSLATE_NOOP("CommandLine", "error, warning, information or confirmation"));
    request.direct.type = *type;
    return std::nullopt;
}

std::optional<QString> takeButtons(StartRequest &request, const QString &value,
                                   const text::TimeFormat &)
{
    const std::optional<ButtonSet> buttons = buttonsFromWords(value);
    // The test is on the optional, not on the set: --buttons "" gives an empty set, which is a
    // valid choice of no buttons.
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
    // "--in 0" passes, because the optional holds a 0; only a missing value is an error.
    if (!request.direct.minutes)
        return invalid(value, "--in"_L1,
                       QT_TRANSLATE_NOOP("CommandLine", "whole minutes from 0 to 1440"));
    return std::nullopt;
}

std::optional<QString> takeClockTime(StartRequest &request, const QString &value,
                                     const text::TimeFormat &format)
{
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
    request.direct.question = true;
    return std::nullopt;
}

std::optional<QString> takeOnce(StartRequest &request, const QString &, const text::TimeFormat &)
{
    request.direct.once = true;
    return std::nullopt;
}

std::optional<QString> takeUntil(StartRequest &request, const QString &value,
                                 const text::TimeFormat &)
{
    request.direct.until = config::untilFromText(value);
    if (!request.direct.until)
        return invalid(value, "--until"_L1,
                       QT_TRANSLATE_NOOP("CommandLine",
                                         "a local date and time in one argument, such as "
                                         "--until '2027-01-31 18:00'"));
    return std::nullopt;
}

std::optional<QString> takeMaxLate(StartRequest &request, const QString &value,
                                   const text::TimeFormat &)
{
    request.direct.maxLate = decimal(value, config::kMaxLateMinutes);
    // 0 is a real limit here, no lateness at all, and differs from an absent option, which leaves
    // maxLate unset.
    if (!request.direct.maxLate)
        return invalid(value, "--max-late"_L1,
                       QT_TRANSLATE_NOOP("CommandLine", "whole minutes from 0 to 10080"));
    return std::nullopt;
}

// Nothing to store: parseOptions notes the option's name, and combined turns that name into the
// List action.
std::optional<QString> takeList(StartRequest &, const QString &, const text::TimeFormat &)
{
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
    // "all" must be in small letters. The value stays text in the request, so whoever carries out
    // the cancelling tells "all" from an id again.
    if (value != u"all"_s && !decimalId(value))
        return invalid(value, "--cancel"_L1,
                       QT_TRANSLATE_NOOP("CommandLine", "a process id from --list, or all"));
    request.cancel = value;
    return std::nullopt;
}

// Reached only when the option stands later on the line, as in "--text Hi --all-sessions":
// startRequest sends a leading --all-sessions to allSessions instead, and parseOptions refuses
// "--all-sessions=x" before calling this.
std::optional<QString> takeAllSessions(StartRequest &, const QString &, const text::TimeFormat &)
{
    return QCoreApplication::translate("CommandLine", "--all-sessions must be the first option");
}

std::optional<QString> takeCheck(StartRequest &request, const QString &value,
                                 const text::TimeFormat &)
{
    request.checkFile = value;
    return std::nullopt;
}

// One row per option, in the order the help lists them: short name, name, value word, help, take
// function. An empty value word makes the option a flag, and a null function keeps it out of
// findOption. Names and value word together should stay within 18 characters, or the first help
// line starts past its column. The help strings are only marked for translation here; usage
// translates them.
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

// "--type=error" names the option before the "=".
QString optionName(const QString &parameter)
{
    // A parameter with a single dash is returned whole, "=" included. parseOptions compares the
    // lengths of name and parameter to learn whether a value was attached.
    return parameter.startsWith(u"--") ? parameter.section(u'=', 0, 0) : parameter;
}

// An option that takes part in the parsing; --help and --version are
// answered before, wherever they stand.
const Option *findOption(const QString &name)
{
    // Asking for a function here is what lets parseOptions call option->apply without a test for
    // null.
    const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                    [&name](const Option &o) { return o.apply && name == o.name; });
    return found == kOptions.end() ? nullptr : &*found;
}

StartRequest refused(const QString &error, bool withUsage = false)
{
    // The values go by position, the error fifth and withUsage sixth. The lists for Help, Version
    // and Direct further down rely on the same order, so a change to StartRequest's members has to
    // be followed in all of them.
    return {StartRequest::Action::Refused, {}, {}, {}, error, withUsage, {}};
}

// The answers that --json prints as JSON, one row each: the options that
// ask for them, and whether for every user (after --all-sessions).
struct JsonAnswer
{
    // Shown as it stands in the text of jsonRefused, so a new row also updates that message.
    QLatin1StringView options;
    StartRequest::Action action;
    bool everyUser;
};
constexpr std::array kJsonAnswers = {
    JsonAnswer{"--check FILE"_L1, StartRequest::Action::Check, false},
    JsonAnswer{"--list"_L1, StartRequest::Action::List, false},
    JsonAnswer{"--all-sessions --list"_L1, StartRequest::Action::List, true},
    JsonAnswer{"--all-sessions /c<file>|--text"_L1, StartRequest::Action::AllSessions, false},
};

bool printsJson(const StartRequest &request)
{
    // Both fields must match one row. Cancel has no row, so "--cancel 12 --json" is refused, with
    // or without --all-sessions.
    return std::any_of(kJsonAnswers.begin(), kJsonAnswers.end(), [&request](const JsonAnswer &a) {
        return a.action == request.action && a.everyUser == request.everyUser;
    });
}

StartRequest jsonRefused()
{
    QStringList names;
    for (const JsonAnswer &answer : kJsonAnswers)
        names.append(answer.options);
    return refused(QCoreApplication::translate("CommandLine", "--json works only with %1")
                       .arg(names.join(u", "_s)));
}

// The rules between options, once each has its value. --json goes with
// the answers that can print it, and counts as no other option there.
StartRequest combined(StartRequest request, QStringList given)
{
    // Taken out before the sizes are tested, so that "--check a.cfg --json" leaves one name in the
    // list and passes.
    const bool json = given.removeAll("--json"_L1) > 0;
    const auto has = [&given](QLatin1StringView name) { return given.contains(name); };
    if (has("--check"_L1)) {
        // The list holds --check itself, so any second name means another option was given. Being
        // a list of distinct names, it still has size 1 after "--check a --check b".
        if (given.size() > 1)
            return refused(QCoreApplication::translate(
                "CommandLine", "--check cannot be used with other options"));
        request.action = StartRequest::Action::Check;
        return request;
    }
    // --list is looked for first, so "--cancel 12 --list" is refused with a message that names
    // --list.
    for (const auto &[name, action] : {std::pair{"--list"_L1, StartRequest::Action::List},
                                       std::pair{"--cancel"_L1, StartRequest::Action::Cancel}}) {
        if (has(name)) {
            if (given.size() > 1)
                return refused(QCoreApplication::translate("CommandLine",
                                                           "%1 cannot be used with other options")
                                   .arg(name));
            request.action = action;
            return request;
        }
    }
    // Past this point the request can only be a direct form, whose run prints no JSON. This comes
    // before the test for a text, so "--json" alone is told where it works, not that --text is
    // missing.
    if (json)
        return jsonRefused();
    if (!has("--text"_L1) && !has("--text-file"_L1))
        return refused(QCoreApplication::translate("CommandLine", "option '--text' is missing"));
    if (has("--text"_L1) && has("--text-file"_L1))
        return refused(QCoreApplication::translate(
            "CommandLine", "--text and --text-file cannot be used together"));
    // These test whether a value is present, so "--in 0 --at 14:30" is refused too.
    if (request.direct.minutes && request.direct.at)
        return refused(
            QCoreApplication::translate("CommandLine", "--in and --at cannot be used together"));
    return request;
}

// Every parameter after the program name is an option, its value in the
// next parameter or after "="; the first one that is not understood ends
// the reading. QCommandLineParser is not used: it reports unknown options
// before bad values wherever they stand, and takes "-" and "--" for
// arguments and "-abc" for three options, which would change the refusals
// scripts already see.
StartRequest parseOptions(const QStringList &parameters, const text::TimeFormat &format)
{
    StartRequest request{StartRequest::Action::Direct, {}, {}, {}, {}, false, {}};
    // The distinct option names seen, as kOptions spells them; combined judges the combination
    // from these names.
    QStringList given;
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QString &parameter = parameters.at(i);
        // Each option position is classified, so --help or --version further on still wins over
        // the options before it, unless one of those was refused first. A value taken from the
        // next parameter never gets here: "--title --help" sets the caption "--help".
        switch (program::classify(parameter)) {
        case program::FirstParameter::Help:
            return {StartRequest::Action::Help, {}, {}, {}, {}, false, {}};
        case program::FirstParameter::Version:
            return {StartRequest::Action::Version, {}, {}, {}, {}, false, {}};
        case program::FirstParameter::NotAnOption:
            return refused(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                               .arg(parameter));
        case program::FirstParameter::OtherOption:
            break;
        }
        const QString name = optionName(parameter);
        const Option *option = findOption(name);
        if (!option)
            return refused(program::unknownOption(name), /*withUsage=*/true);
        QString value;
        if (option->value.isEmpty()) {
            // A name shorter than the parameter means there was an "=", even with nothing after
            // it: "--once=" is refused as well.
            if (name.size() < parameter.size())
                return refused(
                    QCoreApplication::translate("CommandLine", "option '%1' takes no value")
                        .arg(name));
        } else if (name.size() < parameter.size()) {
            // For "--type=error" the name has 6 characters, so the value starts at 7. Further "="
            // signs belong to the value, and "--title=" gives an empty one.
            value = parameter.mid(name.size() + 1);
        } else if (i + 1 < parameters.size()) {
            // The next parameter is the value whatever it begins with, and moving i on keeps the
            // loop from reading it as an option.
            value = parameters.at(++i);
        } else {
            return refused(
                QCoreApplication::translate("CommandLine", "option '%1' needs a value").arg(name));
        }
        if (const std::optional<QString> error = option->apply(request, value, format))
            return refused(*error);
        // A repeated option is applied again but listed once, so for options with a value the last
        // one counts: "--in 5 --in 10" waits 10 minutes.
        if (!given.contains(option->name))
            given.append(option->name);
    }
    return combined(request, given);
}

// "--all-sessions" followed by a command line of its own, which must show a
// box: the direct form or "/c".
// Takes --json out of an option list, where it stands as an option rather
// than as another option's value (--text --json); whether it was there.
bool takeJsonOption(QStringList &parameters)
{
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QString &parameter = parameters.at(i);
        if (parameter == u"--json"_s) {
            // Removes the first one only and stops; the rest of the list is left for the normal
            // parsing, errors included.
            parameters.removeAt(i);
            return true;
        }
        const Option *option = findOption(optionName(parameter));
        // Steps over the value of an option that takes one, by the same rule parseOptions uses. In
        // "--text --json" the second word is therefore kept as the text; "--text=--json" holds its
        // value already, so nothing is skipped.
        if (option && !option->value.isEmpty() && !parameter.contains(u'='))
            ++i;
    }
    return false;
}

StartRequest allSessions(const QStringList &arguments, const text::TimeFormat &format)
{
    // Drops the program name and --all-sessions. The name is put back below, because startRequest
    // expects the first parameter at index 1: "message --all-sessions --list" is read as "message
    // --list".
    QStringList forwarded = arguments.mid(2);
    // The runs in the sessions print their words; the lines about them are
    // this run's, in JSON when asked.
    const bool json = takeJsonOption(forwarded);
    forwarded.prepend(arguments.value(0));
    // The inner line is read in full before any session is touched, so a mistake in it is refused
    // once, here, rather than by every run. --json had to come out first, since a direct form
    // would be refused with it.
    StartRequest inner = startRequest(forwarded, format);
    if (inner.action == StartRequest::Action::Refused)
        return inner;
    if (json)
        inner.output = Output::Json;
    // These two are answered by this run itself, so the inner request goes back as it is, widened
    // to every user. JSON set on a Cancel is refused afterwards by startRequest.
    if (inner.action == StartRequest::Action::List ||
        inner.action == StartRequest::Action::Cancel) {
        inner.everyUser = true;
        return inner;
    }
    // startRequest hands back a "/c" line unparsed as Window, the same action as for opening the
    // window, so the switch has to be looked for to tell the two apart.
    const bool showsBox = inner.action == StartRequest::Action::Direct ||
                          (inner.action == StartRequest::Action::Window &&
                           config::hasConfigSwitch(forwarded.value(1)));
    if (!showsBox)
        return refused(QCoreApplication::translate(
            "CommandLine",
            "--all-sessions needs a direct form, /c<config file>, --list or --cancel after it"));
    StartRequest request;
    request.action = StartRequest::Action::AllSessions;
    // The line is passed on as words, without the --json taken out above. The values parsed into
    // inner are dropped; parsing them served to check them.
    request.forwarded = forwarded;
    request.output = inner.output;
    return request;
}

} // namespace

std::span<const Option> options()
{
    // The view stays valid for the whole run, since kOptions is a constant at namespace scope. It
    // includes the --help and --version rows, whose function is null.
    return kOptions;
}

Message DirectMessage::message() const
{
    // With --text-file the text goes out unchanged, so the file's content must have been put into
    // text before this call; takeTextFile stores only the name. Text from --text gets its carets
    // turned into line breaks: "a^b" becomes two lines.
    return Message{textFile ? text : core::toLineBreaks(text), type, buttons, title, timeout};
}

StartRequest startRequest(const QStringList &arguments, const text::TimeFormat &format)
{
    // value gives an empty string when there is no first parameter, where at would fail.
    const QString first = arguments.value(1);
    switch (program::classify(first)) {
    case program::FirstParameter::NotAnOption:
        // A default request leaves "/c" arguments and plain starts to the caller. Options after
        // such a first parameter are not read here.
        return {};
    case program::FirstParameter::Help:
        return {StartRequest::Action::Help, {}, {}, {}, {}, false, {}};
    case program::FirstParameter::Version:
        return {StartRequest::Action::Version, {}, {}, {}, {}, false, {}};
    case program::FirstParameter::OtherOption:
        break;
    }
    // Only the first parameter is tested here, ahead of the choice between the two readers;
    // parseOptions looks it up again along with the rest.
    if (!findOption(optionName(first)))
        return refused(program::unknownOption(first), /*withUsage=*/true);
    const StartRequest request = first == u"--all-sessions"_s
                                     ? allSessions(arguments, format)
                                     : parseOptions(arguments.mid(1), format);
    // The last word on --json, for the requests that combined and allSessions let through with it,
    // such as Cancel. It needs action and everyUser in their final state, so it has to stay after
    // both.
    if (request.output == Output::Json && !printsJson(request))
        return jsonRefused();
    return request;
}

std::optional<DialogType> typeFromWord(const QString &word)
{
    // Capitals do not matter: "Warning" and "WARNING" both match. Comparing with typeWord keeps
    // the spelling in one place.
    const QString lower = word.toLower();
    for (DialogType type : {DialogType::Error, DialogType::Warning, DialogType::Information,
                            DialogType::Confirmation}) {
        if (lower == typeWord(type))
            return type;
    }
    return std::nullopt;
}

QString typeWord(DialogType type)
{
    // These words are read from the command line and printed by --check, so they are not
    // translated.
    switch (type) {
    case DialogType::Error:
        return u"error"_s;
    case DialogType::Warning:
        return u"warning"_s;
    case DialogType::Information:
        return u"information"_s;
    case DialogType::Confirmation:
        return u"confirmation"_s;
    }
    return {};
}

// No button word begins another, so each run of words reads one way only.
std::optional<ButtonSet> buttonsFromWords(const QString &words)
{
    const QString upper = words.toUpper();
    const QStringList runs = upper.split(u' ', Qt::SkipEmptyParts);
    // The word for all buttons counts only when it stands alone. Beside others it is looked up
    // like any run, and fails unless a button word matches it.
    if (runs == QStringList{config::kAllButtons.toString()})
        return kShowAllButtons;
    ButtonSet set = 0;
    for (const QString &run : runs) {
        // Words may be written together: "yesno ok" gives the runs "YESNO" and "OK", and the first
        // is eaten as YES, then NO. A leftover that starts no word, as in "YESX", refuses the
        // whole value.
        QStringView rest(run);
        while (!rest.isEmpty()) {
            const auto word = std::find_if(config::kButtonWords.begin(), config::kButtonWords.end(),
                                           [rest](const config::ButtonWord &candidate) {
                                               return rest.startsWith(candidate.word);
                                           });
            if (word == config::kButtonWords.end())
                return std::nullopt;
            // Setting a bit twice changes nothing, so repeated words are harmless. With no runs at
            // all the set stays 0, meaning no buttons.
            set |= buttonBit(word->button);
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
    // 0 is refused although decimal accepts it: a box without a timeout is asked for by leaving
    // the option out.
    if (!seconds || *seconds == 0)
        return std::nullopt;
    return std::chrono::seconds(*seconds);
}

// The All button is "ALL" here, while --buttons calls it ALLBTN and keeps ALL for the whole set,
// so these words cannot all be fed back to buttonsFromWords with the same meaning.
QString answerWord(MessageButton button)
{
    switch (button) {
    case MessageButton::Yes:
        return u"YES"_s;
    case MessageButton::No:
        return u"NO"_s;
    case MessageButton::OK:
        return u"OK"_s;
    case MessageButton::Cancel:
        return u"CANCEL"_s;
    case MessageButton::Abort:
        return u"ABORT"_s;
    case MessageButton::Retry:
        return u"RETRY"_s;
    case MessageButton::Ignore:
        return u"IGNORE"_s;
    case MessageButton::All:
        return u"ALL"_s;
    case MessageButton::NoToAll:
        return u"NOTOALL"_s;
    case MessageButton::YesToAll:
        return u"YESTOALL"_s;
    case MessageButton::Help:
        return u"HELP"_s;
    }
    return {};
}

QString usage()
{
    // The "/c" line at the end is padded by hand to column 21 to line up with the options below; a
    // change of kHelpColumn, or a translation, has to keep that in step.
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
        // data() serves as a C string only because each help text was made from a whole literal,
        // which ends in a null character.
        const QStringList help =
            text::wrapLines(QCoreApplication::translate("CommandLine", option.help.data()),
                            kHelpWidth - kHelpColumn);
        // Pads to 20 characters and adds a blank, so the help starts at column 21 and a long name
        // still keeps one blank before it. "  --once" gets 12 blanks of padding. The wrapped lines
        // that follow are indented by the full 21.
        text += (u"  "_s + names).leftJustified(kHelpColumn - 1) + u' ' +
                help.join(u'\n' + indent) + u'\n';
    }
    return text;
}

} // namespace lite
