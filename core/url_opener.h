// SPDX-License-Identifier: MIT
#pragma once

class QUrl;

namespace core {

// Hands a mail or web address to the desktop's default handler. The result
// is not reported: a link that cannot be opened simply changes nothing.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QUrl &url) = 0;
};

} // namespace core
