// SPDX-License-Identifier: MIT
#pragma once

#include "file_dialogs.h"

// The file dialogs of the desktop, through Qt.
class QtFileDialogs : public FileDialogs
{
public:
    std::optional<QString> openFile(const FileDialogSetup &setup) override;
    std::optional<QString> saveFile(const FileDialogSetup &setup) override;
};
