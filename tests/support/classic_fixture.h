// SPDX-License-Identifier: MIT
#pragma once

#include "fake_clock.h"
#include "find_widget.h"
#include "main.h"
#include "recording_display.h"
#include "recording_url_opener.h"

#include <QTest>

#include <memory>

// The classic main window with every seam replaced, shown as after a start.
struct ClassicFixture
{
    // At the clock's default time or at `start`.
    explicit ClassicFixture(const QDateTime &start = {})
    {
        if (start.isValid())
            clock.set(start);
        form = std::make_unique<TfrmMain>(Services{display, clock, urls});
        form->show();
    }

    template <typename T> T *find(const char *name) const
    {
        return findWidget<T>(form.get(), name);
    }

    RecordingDisplay display;
    FakeClock clock;
    RecordingUrlOpener urls;
    std::unique_ptr<TfrmMain> form;
};
