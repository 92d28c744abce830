// SPDX-License-Identifier: MIT
#pragma once

namespace core {

class Clock;
class MessageDisplay;
class UrlOpener;

// The outside world as the forms see it. Each piece is a seam that tests
// replace, so that no test blocks on a dialog or sleeps for real.
struct Services
{
    MessageDisplay &display;
    Clock &clock;
    UrlOpener &urls;
};

} // namespace core
