// SPDX-License-Identifier: MIT
#pragma once

#include "file_dialogs.h"

#include <QList>

// Answers the file dialogs with the names a test queued; an empty queue
// is a cancelled dialog. The setups the dialogs were run with are kept.
class FakeFileDialogs : public core::FileDialogs
{
public:
    std::optional<QString> openFile(const core::FileDialogSetup &setup) override
    {
        opened.append(setup);
        return next();
    }
    std::optional<QString> saveFile(const core::FileDialogSetup &setup) override
    {
        saved.append(setup);
        return next();
    }

    QList<QString> answers;
    QList<core::FileDialogSetup> opened;
    QList<core::FileDialogSetup> saved;

private:
    std::optional<QString> next()
    {
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
};
