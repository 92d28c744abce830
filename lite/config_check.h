// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace config {
struct FileMessage;
}
namespace text {
struct TimeFormat;
}

namespace lite {

// The line `message --check` prints for a file that "/c" would show: when,
// the kind, the caption, the buttons, the timeout, and Once, Until and
// MaxLate, as the run would show them, such as
//   in 5 minutes: warning "Warning", buttons OK CANCEL
//   at once: information "Information", buttons OK, once, until 2027-01-31 18:00
QString describeCheck(const config::FileMessage &message);

// `message --check FILE`: reads the file as "/c<FILE>" would, shows
// nothing, and returns the exit status that run would end with. The error
// goes to standard error as one line, the description of a good file to
// standard output.
int checkConfigFile(const QString &file, const QString &programFolder, const QString &currentFolder,
                    const text::TimeFormat &format);

} // namespace lite
