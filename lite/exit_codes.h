// SPDX-License-Identifier: MIT
#pragma once

// Exit codes of the lite edition, for login scripts. 0: the message was
// shown and closed, or the user closed the window; in the direct form, the
// box was closed by a button. 6, no window can be shown, is every
// program's (platform::kNoDisplay).
namespace lite {
inline constexpr int kClosedWithoutButton = 1;
inline constexpr int kIllegalCommandLine = 2;
inline constexpr int kMissingFile = 3;
inline constexpr int kRejectedType = 4;
inline constexpr int kRejectedTime = 5;
inline constexpr int kUnreadableFile = 7;
inline constexpr int kNotAMessageFile = 8;
} // namespace lite
