// SPDX-License-Identifier: MIT
#pragma once

#include "file_dialogs.h"

#include <QList>

// Answers the file dialogs with the names a test queued; an empty queue
// is a cancelled dialog. The setups the dialogs were run with are kept.
class FakeFileDialogs : public FileDialogs
{
public:
    std::optional<QString> openFile(const FileDialogSetup &setup) override
    {
        opened.append(setup);
        return next();
    }
    std::optional<QString> saveFile(const FileDialogSetup &setup) override
    {
        saved.append(setup);
        return next();
    }

    QList<QString> answers;
    QList<FileDialogSetup> opened;
    QList<FileDialogSetup> saved;

private:
    std::optional<QString> next()
    {
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
};
