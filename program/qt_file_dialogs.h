// SPDX-License-Identifier: MIT
#pragma once

#include "file_dialogs.h"

namespace program {

// The file dialogs of the desktop, through Qt.
class QtFileDialogs : public core::FileDialogs
{
public:
    std::optional<QString> openFile(const core::FileDialogSetup &setup) override;
    std::optional<QString> saveFile(const core::FileDialogSetup &setup) override;
};

} // namespace program
