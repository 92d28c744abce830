// SPDX-License-Identifier: MIT
#pragma once

#include "fake_clock.h"
#include "fake_file_dialogs.h"
#include "find_widget.h"
#include "recording_display.h"
#include "recording_url_opener.h"
#include "services.h"

#include <memory>

// A main window with every seam replaced, and its controls by name.
template <typename Form> struct FormFixture
{
    template <typename T> T *find(const char *name) const
    {
        return findWidget<T>(form.get(), name);
    }

    core::Services services() { return {display, clock, urls}; }

    RecordingDisplay display;
    FakeClock clock;
    RecordingUrlOpener urls;
    FakeFileDialogs fileDialogs;
    std::unique_ptr<Form> form;
};
