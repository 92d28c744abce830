// SPDX-License-Identifier: MIT
#pragma once

#include "lite/journal.h"

#include <QList>

// Keeps the journal's entries instead of sending them.
class RecordingJournal : public lite::Journal
{
public:
    void record(const lite::JournalEntry &entry) override { entries.append(entry); }

    QList<lite::JournalEntry> entries;
};
