// SPDX-License-Identifier: MIT
#pragma once

#include "url_opener.h"

namespace program {

// Opens mail and web links with the desktop's default mail program or
// browser. Whether that works is not reported: nothing is shown either way.
class DesktopUrlOpener : public core::UrlOpener
{
public:
    void open(const QUrl &url) override;
};

} // namespace program
