// SPDX-License-Identifier: MIT
#pragma once

#include "outcomes.h"

#include <QJsonObject>
#include <QString>

namespace config {
struct FileMessage;
struct Warning;
} // namespace config
namespace text {
struct TimeFormat;
}

namespace command {

// The line `message --check` prints for a file that "/c" would show: when,
// the kind, the caption, the buttons, the timeout, and Once, Until and
// MaxLate, as the run would show them, such as
//   in 5 minutes: warning "Warning", buttons OK CANCEL
//   at once: information "Information", buttons OK, once, until 2027-01-31 18:00
QString describeCheck(const config::FileMessage &message);

// The same facts for --json: "when" ({"minutes": N}, 0 for at once, or
// {"at": "HH:MM:SS"}), "type", "title" (the caption), "buttons" (their
// words), "timeout" (seconds), "once", "until" (ISO 8601 with the offset)
// and "max_late" (minutes); null for a timeout, Until or MaxLate the file
// does not set.
QJsonObject describeCheckJson(const config::FileMessage &message);

// A warning as --check prints it: "warning: " and its text.
QString warningLine(const config::Warning &warning);

// `message --check FILE`: reads the file as "/c<FILE>" would, shows
// nothing, and returns the exit status that run would end with, or
// kWarnings when a run would show it but a value of it is read otherwise
// than its author probably meant. As text, the error goes to standard
// error as one line, the description of a good file to standard output,
// and after either one "warning:" line each to standard output. As JSON,
// one object on standard output holds the file, the description or the
// error, the warnings and the status.
int checkConfigFile(const QString &file, const QString &programFolder, const QString &currentFolder,
                    const text::TimeFormat &format, runs::Output output);

} // namespace command
