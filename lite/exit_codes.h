// SPDX-License-Identifier: MIT
#pragma once

#include "config_file.h"

// Exit codes of the lite edition, for login scripts. 0: the message was
// shown and closed, or the user closed the window; in the direct form, the
// box was closed by a button. 6, no window can be shown, is every
// program's (program::kNoDisplay).
namespace lite {
inline constexpr int kClosedWithoutButton = 1;
// Direct form with --question: a button that says no.
inline constexpr int kAnsweredNo = 1;
inline constexpr int kIllegalCommandLine = 2;
// --cancel: no message of that process waits, or one did not end.
inline constexpr int kNotWaiting = 1;
inline constexpr int kMissingFile = 3;
inline constexpr int kRejectedType = 4;
inline constexpr int kRejectedTime = 5;
inline constexpr int kUnreadableFile = 7;
inline constexpr int kNotAMessageFile = 8;
// The box closed by itself at the end of its timeout.
inline constexpr int kTimedOut = 9;
// Ended by `message --cancel` (SIGTERM) while it waited or showed its box.
inline constexpr int kCancelled = 10;
// --list, --cancel: the runtime folder cannot be trusted or is not there,
// so that the waiting messages cannot be looked for.
inline constexpr int kCannotLook = 11;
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
    return kIllegalCommandLine;
}
} // namespace lite
