// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>

namespace text {
class Content;
struct TimeFormat;
} // namespace text

// What `message --check` says of a .cfg file beside what a run reads from
// it: each value that the run reads otherwise than the file's author
// probably meant. The run's reading stays as it is, for the files that
// work today; the check only points such values out.
namespace config {

struct Warning
{
    // The rule's name, the same in every language, for the scripts that
    // read it: boolean, button-case, button-word, time-range, unknown-key,
    // repeated-key, repeated-section.
    QLatin1StringView rule;
    // The key it is about; "[Message1]" for the section.
    QString key;
    // One line: the key and its value, and what a run makes of them.
    QString text;

    friend bool operator==(const Warning &, const Warning &) = default;
};

// The warnings for the [Message1] sections of a file, rule by rule; none
// for a file without one, which the read refuses anyway.
QList<Warning> lintFile(const text::Content &content, const text::TimeFormat &format);

} // namespace config
