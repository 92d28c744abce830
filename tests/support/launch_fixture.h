// SPDX-License-Identifier: MIT
#pragma once

#include "command/unattended_run.h"
#include "fake_clock.h"
#include "recording_display.h"
#include "recording_journal.h"

#include <QCoreApplication>
#include <QDir>

// A run of "/c<file>" with every seam replaced; run() takes it to its end.
struct LaunchFixture
{
    // `parameter` as the program's first argument; returns and keeps the
    // program's exit status.
    int run(const QString &parameter)
    {
        status = command::runUnattended(
            parameter, {QCoreApplication::applicationDirPath(), QDir::currentPath()}, clock,
            display, journal);
        return status;
    }

    RecordingDisplay display;
    FakeClock clock;
    RecordingJournal journal;
    int status = -1;
};
