// SPDX-License-Identifier: MIT
#include "qt_file_dialogs.h"

#include <QApplication>
#include <QFileDialog>

namespace {

// Runs a modal file dialog for both opening and saving, which differ only in the accept mode
// passed in, and returns the chosen path, or nothing when the user cancels.
std::optional<QString> run(const FileDialogSpec &spec, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), spec.title, QString(), spec.filter);
    dialog.setAcceptMode(mode);
    // Only an existing file can be opened; saving asks before replacing one.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    // Added to a name typed without a suffix.
    dialog.setDefaultSuffix(spec.defaultSuffix);
    dialog.selectFile(spec.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Neither file mode lets the user pick several files, so the first is the only one.
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtFileDialogs::openFile(const FileDialogSpec &spec)
{
    return run(spec, QFileDialog::AcceptOpen);
}

std::optional<QString> QtFileDialogs::saveFile(const FileDialogSpec &spec)
{
    return run(spec, QFileDialog::AcceptSave);
}
