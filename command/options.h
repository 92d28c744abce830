// SPDX-License-Identifier: MIT
#pragma once

#include "button_set.h"
#include "start_request.h"

#include <QDateTime>
#include <QLatin1StringView>
#include <QStringList>
#include <QTime>

#include <chrono>
#include <optional>
#include <span>

namespace text {
struct TimeFormat;
}

// The lite program's command line apart from "/c": the options answered on
// the console, the direct form that shows a message given as options, for
// scripts that have no .cfg file at hand,
//   message --text TEXT [--type TYPE] [--buttons WORDS] [--in MINUTES | --at TIME] ...
// and the check of a .cfg file.
namespace command {

// One option of the command line, as parsing, --help and the manual page
// know it.
struct Option
{
    // "-h", or empty.
    QLatin1StringView shortName;
    QLatin1StringView name;
    // "TEXT"; empty for an option that takes no value.
    QLatin1StringView value;
    // The text of --help, which wraps it to the terminal's width.
    QLatin1StringView help;
    // Takes the value into the request; the error when the value is bad.
    // None for --help and --version, which are answered wherever they stand.
    std::optional<QString> (*apply)(StartRequest &request, const QString &value,
                                    const text::TimeFormat &format);
};

// Every option of the program, in the order --help lists them.
std::span<const Option> options();

// The option `name` names ("--type" of "--type=error"), when it takes part
// in the parsing; --help and --version are answered before, wherever they
// stand.
const Option *findOption(const QString &name);
// "--type=error" names the option before the "=".
QString optionName(const QString &parameter);

// --buttons: the words of a .cfg file's Buttons key, run together or
// separated by blanks ("YESNO", "YES NO"), in any case; "ALL" alone for
// every button; empty or blank for none. Anything else is no value.
std::optional<core::ButtonSet> buttonsFromWords(const QString &words);

// --in: whole minutes, 0 to 1440, in decimal digits.
std::optional<int> minutesFromText(const QString &text);

// --at: a clock time as a .cfg file's Time key gives one.
std::optional<QTime> clockTimeFromText(const QString &text, const text::TimeFormat &format);

// --timeout: whole seconds, 1 to 86400, in decimal digits.
std::optional<std::chrono::seconds> timeoutFromText(const QString &text);

// The usage text of `message --help`.
QString usage();

} // namespace command
