// SPDX-License-Identifier: MIT
#pragma once

#include "runs/journal.h"

#include <QList>

// Keeps the journal's entries instead of sending them.
class RecordingJournal : public runs::Journal
{
public:
    void record(const runs::JournalEntry &entry) override { entries.append(entry); }

    QList<runs::JournalEntry> entries;
};
