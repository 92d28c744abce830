// SPDX-License-Identifier: MIT
#pragma once

namespace text {

// Opens /dev/null on each of standard input, output and error that the
// program was started without (2>&- in a cron line, an autostart launcher
// that closes them). Called first thing in main(): otherwise the next file
// opened, such as the connection to the X server, would take the number,
// and an error line or a script's answer written there would go into it.
void openMissingStandardStreams();

} // namespace text
