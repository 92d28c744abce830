// SPDX-License-Identifier: MIT
#pragma once

#include "desktop_url_opener.h"
#include "dialog_message_display.h"
#include "services.h"
#include "system_clock.h"

namespace program {

// The real outside world: modal message boxes, the local clock, the
// desktop's link handler.
class SystemServices
{
public:
    core::Services services() { return {m_display, m_clock, m_urls}; }

private:
    DialogMessageDisplay m_display;
    SystemClock m_clock;
    DesktopUrlOpener m_urls;
};

} // namespace program
