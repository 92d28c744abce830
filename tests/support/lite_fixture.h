// SPDX-License-Identifier: MIT
#pragma once

#include "fake_clock.h"
#include "fake_file_dialogs.h"
#include "find_widget.h"
#include "main.h"
#include "recording_display.h"
#include "recording_url_opener.h"

#include <QTest>

#include <memory>

// The lite main window with every seam replaced, shown as after an
// interactive start (or with the given command line), at the clock's
// default time or at `start`.
struct LiteFixture
{
    explicit LiteFixture(QStringList parameters = {QStringLiteral("message")},
                         const QDateTime &start = {})
    {
        if (start.isValid())
            clock.set(start);
        form = std::make_unique<TfrmMain>(Services{display, clock, urls}, fileDialogs,
                                          std::move(parameters));
        form->show();
    }

    template <typename T> T *find(const char *name) const
    {
        return findWidget<T>(form.get(), name);
    }

    RecordingDisplay display;
    FakeClock clock;
    RecordingUrlOpener urls;
    FakeFileDialogs fileDialogs;
    std::unique_ptr<TfrmMain> form;
};
