// SPDX-License-Identifier: MIT
#pragma once

#include "config_file.h"
#include "program_options.h"

// Exit codes of the lite edition for a .cfg file's faults and its check,
// for login scripts. How a run itself ends (0, 1, 9, 10, and the statuses
// under --all-sessions) is in the runs' table of outcomes (outcomes.h);
// --list's and --cancel's in user_runs.h; 2, a command line that is not
// understood, and 6, no window can be shown, are every program's
// (program::kCommandLineRefused, program::kNoDisplay).
namespace command {

inline constexpr int kMissingFile = 3;
inline constexpr int kRejectedType = 4;
inline constexpr int kRejectedTime = 5;
inline constexpr int kUnreadableFile = 7;
inline constexpr int kNotAMessageFile = 8;
// --check: the file would be shown, but it holds values that a run reads
// otherwise than its author probably meant; an error's code wins.
inline constexpr int kWarnings = 12;

// The exit code of a .cfg file's fault.
constexpr int exitCodeOf(config::Fault fault)
{
    switch (fault) {
    case config::Fault::Unreadable:
        return kUnreadableFile;
    case config::Fault::NotAMessageFile:
        return kNotAMessageFile;
    case config::Fault::RejectedType:
        return kRejectedType;
    case config::Fault::RejectedTime:
        return kRejectedTime;
    case config::Fault::Unwritable:
        break;
    }
    return program::kCommandLineRefused;
}

} // namespace command
