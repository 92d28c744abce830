// SPDX-License-Identifier: MIT
#include "direct_form.h"

#include "caret_codec.h"
#include "config_buttons.h"
#include "config_file.h"
#include "error.h"
#include "program_options.h"

#include <QStringView>

#include <algorithm>

namespace lite {

namespace {

const QString kText = QStringLiteral("--text");
const QString kType = QStringLiteral("--type");
const QString kButtons = QStringLiteral("--buttons");
const QString kIn = QStringLiteral("--in");
const QString kAt = QStringLiteral("--at");

constexpr int kMaxMinutes = 1440;

// "--type=error" names the option before the "=".
QString optionName(const QString &parameter)
{
    return parameter.startsWith(u"--") ? parameter.section(u'=', 0, 0) : parameter;
}

bool isDirectOption(const QString &name)
{
    return name == kText || name == kType || name == kButtons || name == kIn || name == kAt;
}

StartRequest refused(const QString &error, bool withUsage = false)
{
    return {StartRequest::Action::Refused, {}, error, withUsage};
}

QString invalid(const QString &option, const QString &value, const QString &hint)
{
    return QStringLiteral("invalid value '%1' for %2 (%3)").arg(value, option, hint);
}

// Stores one option's value; the error when the value is bad.
std::optional<QString> take(DirectMessage &direct, const QString &name, const QString &value,
                            const platform::TimeFormat &format)
{
    if (name == kText) {
        direct.text = value;
    } else if (name == kType) {
        const std::optional<DialogType> type = typeFromWord(value);
        if (!type)
            return invalid(name, value,
                           QStringLiteral("error, warning, information or confirmation"));
        direct.type = *type;
    } else if (name == kButtons) {
        const std::optional<ButtonSet> buttons = buttonsFromWords(value);
        if (!buttons)
            return invalid(name, value,
                           QStringLiteral("words of YES NO OK CANCEL HELP ABORT RETRY IGNORE "
                                          "ALLBTN, or ALL"));
        direct.buttons = *buttons;
    } else if (name == kIn) {
        direct.minutes = minutesFromText(value);
        if (!direct.minutes)
            return invalid(name, value, QStringLiteral("whole minutes from 0 to 1440"));
    } else if (name == kAt) {
        direct.at = clockTimeFromText(value, format);
        if (!direct.at)
            return invalid(name, value, QStringLiteral("a clock time such as 14:30"));
    }
    return std::nullopt;
}

// Every parameter after the program name is an option of the direct form,
// its value in the next parameter or after "=". Written by hand because
// QCommandLineParser cannot leave every first parameter but "-..." to the
// "/c" rules, and would add --help-all with Qt's own options.
StartRequest parseDirectForm(const QStringList &parameters, const platform::TimeFormat &format)
{
    StartRequest request{StartRequest::Action::Direct, {}, {}, false};
    bool hasText = false;
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QString &parameter = parameters.at(i);
        switch (platform::classify(parameter)) {
        case platform::FirstParameter::Help:
            return {StartRequest::Action::Help, {}, {}, false};
        case platform::FirstParameter::Version:
            return {StartRequest::Action::Version, {}, {}, false};
        case platform::FirstParameter::NotAnOption:
            return refused(QStringLiteral("unexpected argument '%1'").arg(parameter));
        case platform::FirstParameter::OtherOption:
            break;
        }
        const QString name = optionName(parameter);
        if (!isDirectOption(name))
            return refused(platform::unknownOption(name), /*withUsage=*/true);
        QString value;
        if (name.size() < parameter.size())
            value = parameter.mid(name.size() + 1);
        else if (i + 1 < parameters.size())
            value = parameters.at(++i);
        else
            return refused(QStringLiteral("option '%1' needs a value").arg(name));
        if (const std::optional<QString> error = take(request.direct, name, value, format))
            return refused(*error);
        hasText = hasText || name == kText;
    }
    if (!hasText)
        return refused(QStringLiteral("option '%1' is missing").arg(kText));
    if (request.direct.minutes && request.direct.at)
        return refused(QStringLiteral("%1 and %2 cannot be used together").arg(kIn, kAt));
    return request;
}

} // namespace

Message DirectMessage::message() const
{
    return Message{core::toLineBreaks(text), type, buttons, {}};
}

StartRequest startRequest(const QStringList &arguments, const platform::TimeFormat &format)
{
    const QString first = arguments.value(1);
    switch (platform::classify(first)) {
    case platform::FirstParameter::NotAnOption:
        return {};
    case platform::FirstParameter::Help:
        return {StartRequest::Action::Help, {}, {}, false};
    case platform::FirstParameter::Version:
        return {StartRequest::Action::Version, {}, {}, false};
    case platform::FirstParameter::OtherOption:
        break;
    }
    if (!isDirectOption(optionName(first)))
        return refused(platform::unknownOption(first), /*withUsage=*/true);
    return parseDirectForm(arguments.mid(1), format);
}

std::optional<DialogType> typeFromWord(const QString &word)
{
    const QString lower = word.toLower();
    if (lower == u"error")
        return DialogType::Error;
    if (lower == u"warning")
        return DialogType::Warning;
    if (lower == u"information")
        return DialogType::Information;
    if (lower == u"confirmation")
        return DialogType::Confirmation;
    return std::nullopt;
}

// No button word begins another, so each run of words reads one way only.
std::optional<ButtonSet> buttonsFromWords(const QString &words)
{
    const QString upper = words.toUpper();
    const QStringList runs = upper.split(u' ', Qt::SkipEmptyParts);
    if (runs == QStringList{config::kAllButtons.toString()})
        return kShowAllButtons;
    ButtonSet set = 0;
    for (const QString &run : runs) {
        QStringView rest(run);
        while (!rest.isEmpty()) {
            const auto word = std::find_if(config::kButtonWords.begin(), config::kButtonWords.end(),
                                           [rest](const config::ButtonWord &candidate) {
                                               return rest.startsWith(candidate.word);
                                           });
            if (word == config::kButtonWords.end())
                return std::nullopt;
            set |= buttonBit(word->button);
            rest = rest.mid(word->word.size());
        }
    }
    return set;
}

std::optional<int> minutesFromText(const QString &text)
{
    // Four digits at most: no sign, no blank, and nothing that overflows.
    if (text.isEmpty() || text.size() > 4 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const int minutes = text.toInt();
    if (minutes > kMaxMinutes)
        return std::nullopt;
    return minutes;
}

std::optional<QTime> clockTimeFromText(const QString &text, const platform::TimeFormat &format)
{
    // What the .cfg reader takes as a clock time; anything else would be
    // minutes there.
    if (!config::isClockTime(text, format))
        return std::nullopt;
    try {
        return config::clockTimeFromText(text, format);
    } catch (const platform::Error &) {
        return std::nullopt;
    }
}

QString answerWord(MessageButton button)
{
    switch (button) {
    case MessageButton::Yes:
        return QStringLiteral("YES");
    case MessageButton::No:
        return QStringLiteral("NO");
    case MessageButton::OK:
        return QStringLiteral("OK");
    case MessageButton::Cancel:
        return QStringLiteral("CANCEL");
    case MessageButton::Abort:
        return QStringLiteral("ABORT");
    case MessageButton::Retry:
        return QStringLiteral("RETRY");
    case MessageButton::Ignore:
        return QStringLiteral("IGNORE");
    case MessageButton::All:
        return QStringLiteral("ALL");
    case MessageButton::NoToAll:
        return QStringLiteral("NOTOALL");
    case MessageButton::YesToAll:
        return QStringLiteral("YESTOALL");
    case MessageButton::Help:
        return QStringLiteral("HELP");
    }
    return {};
}

QString usage()
{
    return QStringLiteral(
        "Usage: message [/c<config file>]\n"
        "       message --text TEXT [--type TYPE] [--buttons WORDS] [--in MINUTES | --at TIME]\n"
        "\n"
        "Without arguments, opens the window to compose a message.\n"
        "\n"
        "  /c<config file>    show the message saved in a .cfg file, without the window\n"
        "  --text TEXT        show TEXT in a message box; ^ starts a new line\n"
        "  --type TYPE        error, warning, information (default) or confirmation\n"
        "  --buttons WORDS    buttons of the box, as in a .cfg file: YES NO OK CANCEL HELP\n"
        "                     ABORT RETRY IGNORE ALLBTN; ALL for all, \"\" for none;\n"
        "                     default OK\n"
        "  --in MINUTES       show the box after 0 to 1440 minutes\n"
        "  --at TIME          show the box at a clock time of today, such as 14:30\n"
        "  -h, --help         show this help and exit\n"
        "  -V, --version      show the version and exit\n"
        "\n"
        "With --text, the word of the button that closes the box (YES, NO, OK, CANCEL,\n"
        "ABORT, RETRY, IGNORE, ALL) is printed and the exit status is 0; a box closed\n"
        "without a button gives status 1. Status 2: the command line is not understood.\n");
}

} // namespace lite
