// SPDX-License-Identifier: MIT
#pragma once

#include "url_opener.h"

#include <QList>
#include <QUrl>

// Appends the URLs to a list in call order and launches nothing.
class RecordingUrlOpener : public core::UrlOpener
{
public:
    void open(const QUrl &url) override { opened.append(url); }

    QList<QUrl> opened;
};
