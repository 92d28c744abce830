// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

namespace core {

// How a file dialog is set up; a form keeps one per dialog and the dialog
// proposes the name it last returned.
struct FileDialogSetup
{
    QString title;
    QString filter;
    QString defaultSuffix;
    QString fileName;
};

// Runs the Load and Save dialogs. Tests put answers in its place.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // The chosen existing file, or nothing when the user cancels.
    virtual std::optional<QString> openFile(const FileDialogSetup &setup) = 0;

    // The chosen file to write (an existing one confirmed by the user), or
    // nothing when the user cancels.
    virtual std::optional<QString> saveFile(const FileDialogSetup &setup) = 0;
};

} // namespace core
