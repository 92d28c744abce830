// SPDX-License-Identifier: MIT
#pragma once

#include "form_fixture.h"
#include "lite/main.h"
#include "recording_journal.h"

#include <QTest>

// The lite main window, shown as after an interactive start (or with the
// given command line), at the clock's default time or at `start`.
struct LiteFixture : FormFixture<lite::TfrmMain>
{
    explicit LiteFixture(QStringList parameters = {QStringLiteral("message")},
                         const QDateTime &start = {})
    {
        if (start.isValid())
            clock.set(start);
        form = std::make_unique<lite::TfrmMain>(services(), fileDialogs, journal,
                                                std::move(parameters));
        form->show();
    }

    RecordingJournal journal;
};
