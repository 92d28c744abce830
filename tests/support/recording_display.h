// SPDX-License-Identifier: MIT
#pragma once

#include "message.h"
#include "message_display.h"

#include <QList>

#include <functional>

// Remembers every box instead of showing it; onShow and onPrepare run as
// the box would appear or be built (to note the time, say). Each box is
// closed as `answer` says.
class RecordingDisplay : public core::MessageDisplay
{
public:
    core::Answer show(const core::Message &message) override
    {
        shown.append(message);
        if (onShow)
            onShow(message);
        if (timesOut)
            return {std::nullopt, /*timedOut=*/true};
        return {answer};
    }
    core::Answer showUnasked(const core::Message &message) override
    {
        unasked.append(message);
        return show(message);
    }
    void prepare(const core::Message &message) override
    {
        prepared.append(message);
        if (onPrepare)
            onPrepare(message);
    }

    QList<core::Message> shown;
    // The boxes of shown that came unasked, shown through showUnasked().
    QList<core::Message> unasked;
    QList<core::Message> prepared;
    std::optional<core::MessageButton> answer;
    // Every box ends by its timeout instead.
    bool timesOut = false;
    std::function<void(const core::Message &)> onShow;
    std::function<void(const core::Message &)> onPrepare;
};
