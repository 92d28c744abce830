// SPDX-License-Identifier: MIT
#include "desktop_url_opener.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopUrlOpener::open(const QUrl &url)
{
    // A missing mail program or browser is not an error of ours.
    QDesktopServices::openUrl(url);
}
