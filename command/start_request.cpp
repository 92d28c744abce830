// SPDX-License-Identifier: MIT
#include "start_request.h"

#include "caret_codec.h"
#include "config_switch.h"
#include "options.h"
#include "program_options.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

using namespace Qt::Literals::StringLiterals;

namespace command {

namespace {

// A request that holds nothing but its action.
StartRequest only(StartRequest::Action action)
{
    StartRequest request;
    request.action = action;
    return request;
}

StartRequest refused(const QString &error, bool withUsage = false)
{
    StartRequest request = only(StartRequest::Action::Refused);
    request.error = error;
    request.withUsage = withUsage;
    return request;
}

// The answers that --json prints as JSON, one row each: the options that
// ask for them, and whether for every user (after --all-sessions).
struct JsonAnswer
{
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
    const bool json = given.removeAll("--json"_L1) > 0;
    const auto has = [&given](QLatin1StringView name) { return given.contains(name); };
    if (has("--check"_L1)) {
        if (given.size() > 1)
            return refused(QCoreApplication::translate(
                "CommandLine", "--check cannot be used with other options"));
        request.action = StartRequest::Action::Check;
        return request;
    }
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
    if (json)
        return jsonRefused();
    if (!has("--text"_L1) && !has("--text-file"_L1))
        return refused(QCoreApplication::translate("CommandLine", "option '--text' is missing"));
    if (has("--text"_L1) && has("--text-file"_L1))
        return refused(QCoreApplication::translate(
            "CommandLine", "--text and --text-file cannot be used together"));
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
    StartRequest request = only(StartRequest::Action::Direct);
    QStringList given;
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QString &parameter = parameters.at(i);
        switch (program::classify(parameter)) {
        case program::FirstParameter::Help:
            return only(StartRequest::Action::Help);
        case program::FirstParameter::Version:
            return only(StartRequest::Action::Version);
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
            if (name.size() < parameter.size())
                return refused(
                    QCoreApplication::translate("CommandLine", "option '%1' takes no value")
                        .arg(name));
        } else if (name.size() < parameter.size()) {
            value = parameter.mid(name.size() + 1);
        } else if (i + 1 < parameters.size()) {
            value = parameters.at(++i);
        } else {
            return refused(
                QCoreApplication::translate("CommandLine", "option '%1' needs a value").arg(name));
        }
        if (const std::optional<QString> error = option->apply(request, value, format))
            return refused(*error);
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
            parameters.removeAt(i);
            return true;
        }
        const Option *option = findOption(optionName(parameter));
        if (option && !option->value.isEmpty() && !parameter.contains(u'='))
            ++i;
    }
    return false;
}

StartRequest allSessions(const QStringList &arguments, const text::TimeFormat &format)
{
    QStringList forwarded = arguments.mid(2);
    // The runs in the sessions print their words; the lines about them are
    // this run's, in JSON when asked.
    const bool json = takeJsonOption(forwarded);
    forwarded.prepend(arguments.value(0));
    StartRequest inner = startRequest(forwarded, format);
    if (inner.action == StartRequest::Action::Refused)
        return inner;
    if (json)
        inner.output = Output::Json;
    if (inner.action == StartRequest::Action::List ||
        inner.action == StartRequest::Action::Cancel) {
        inner.everyUser = true;
        return inner;
    }
    const bool showsBox =
        inner.action == StartRequest::Action::Direct ||
        (inner.action == StartRequest::Action::Window && hasConfigSwitch(forwarded.value(1)));
    if (!showsBox)
        return refused(QCoreApplication::translate(
            "CommandLine",
            "--all-sessions needs a direct form, /c<config file>, --list or --cancel after it"));
    StartRequest request;
    request.action = StartRequest::Action::AllSessions;
    request.forwarded = forwarded;
    request.output = inner.output;
    return request;
}

} // namespace

core::Message DirectMessage::message() const
{
    return core::Message{textFile ? text : core::toLineBreaks(text), type, buttons, title, timeout};
}

StartRequest startRequest(const QStringList &arguments, const text::TimeFormat &format)
{
    const QString first = arguments.value(1);
    switch (program::classify(first)) {
    case program::FirstParameter::NotAnOption:
        return {};
    case program::FirstParameter::Help:
        return only(StartRequest::Action::Help);
    case program::FirstParameter::Version:
        return only(StartRequest::Action::Version);
    case program::FirstParameter::OtherOption:
        break;
    }
    if (!findOption(optionName(first)))
        return refused(program::unknownOption(first), /*withUsage=*/true);
    const StartRequest request = first == u"--all-sessions"_s
                                     ? allSessions(arguments, format)
                                     : parseOptions(arguments.mid(1), format);
    if (request.output == Output::Json && !printsJson(request))
        return jsonRefused();
    return request;
}

} // namespace command
