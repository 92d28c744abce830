// SPDX-License-Identifier: MIT
#pragma once

#include "message.h"
#include "run_rules.h"

#include <QDateTime>
#include <QString>

#include <functional>

// The one value that crosses into the runs, whoever asks for the box: the
// .cfg room builds it from a file, the command line from options.
namespace runs {

struct Order
{
    // The box, as it shows unless it is late.
    core::Message message;
    // Its moment, read anew before each check; empty: at once.
    std::function<QDateTime()> moment;
    // Once, Until and MaxLate.
    RunRules rules;
    // The .cfg file as the command line names it, part of the Once key;
    // empty for the direct form.
    QString file;
    // What --list names the run by: the file's full path, or the first line
    // of the direct form's text.
    QString what;
};

} // namespace runs
