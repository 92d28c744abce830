// SPDX-License-Identifier: MIT
#pragma once

#include "message.h"
#include "message_display.h"

#include <QList>

#include <functional>

// Remembers every box instead of showing it; onShow and onPrepare run as
// the box would appear or be built (to note the time, say).
class RecordingDisplay : public MessageDisplay
{
public:
    void show(const Message &message) override
    {
        shown.append(message);
        if (onShow)
            onShow(message);
    }
    void showUnasked(const Message &message) override
    {
        unasked.append(message);
        show(message);
    }
    void prepare(const Message &message) override
    {
        prepared.append(message);
        if (onPrepare)
            onPrepare(message);
    }

    QList<Message> shown;
    // The boxes of shown that came unasked, shown through showUnasked().
    QList<Message> unasked;
    QList<Message> prepared;
    std::function<void(const Message &)> onShow;
    std::function<void(const Message &)> onPrepare;
};
