// SPDX-License-Identifier: MIT
#pragma once

#include "fake_clock.h"
#include "main.h"
#include "recording_display.h"
#include "recording_url_opener.h"

#include <QTest>

#include <memory>

// The classic main window with every seam replaced, shown as after a start.
struct ClassicFixture
{
    ClassicFixture() : form(std::make_unique<TfrmMain>(Services{display, clock, urls}))
    {
        form->show();
    }

    template <typename T> T *find(const char *name) const
    {
        T *child = form->findChild<T *>(QLatin1String(name));
        if (!child)
            qFatal("no widget %s", name);
        return child;
    }

    RecordingDisplay display;
    FakeClock clock;
    RecordingUrlOpener urls;
    std::unique_ptr<TfrmMain> form;
};
