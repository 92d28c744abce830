// SPDX-License-Identifier: MIT
#include "desktop_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace program {

void DesktopUrlOpener::open(const QUrl &url)
{
    // A missing mail program or browser is not an error of ours.
    QDesktopServices::openUrl(url);
}

} // namespace program
