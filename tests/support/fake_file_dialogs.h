// SPDX-License-Identifier: MIT
#pragma once

#include "file_dialogs.h"

#include <QList>

// Answers the file dialogs with the names a test queued; an empty queue
// is a cancelled dialog. The specs the dialogs were run with are kept.
class FakeFileDialogs : public FileDialogs
{
public:
    std::optional<QString> openFile(const FileDialogSpec &spec) override
    {
        opened.append(spec);
        return next();
    }
    std::optional<QString> saveFile(const FileDialogSpec &spec) override
    {
        saved.append(spec);
        return next();
    }

    QList<QString> answers;
    QList<FileDialogSpec> opened;
    QList<FileDialogSpec> saved;

private:
    std::optional<QString> next()
    {
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }
};
