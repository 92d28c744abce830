// SPDX-License-Identifier: MIT
#include "qt_file_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace program {

namespace {

// A file dialog that takes a file only in a folder that exists: Qt's own
// dialog would return a name in a folder that is not there, and the save
// would then fail. Opening asks for an existing file, which Qt checks.
class ConfigFileDialog : public QFileDialog
{
public:
    ConfigFileDialog(const core::FileDialogSetup &setup, AcceptMode mode)
        : QFileDialog(QApplication::activeWindow(), setup.title, QString(), setup.filter)
    {
        setAcceptMode(mode);
        setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
        // A typed name without an extension gets ".cfg"; saving over an
        // existing file asks first.
        setDefaultSuffix(setup.defaultSuffix);
        setOption(DontConfirmOverwrite, false);
        selectFile(setup.fileName);
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (!files.isEmpty()) {
            const QFileInfo chosen(files.constFirst());
            if (!chosen.isDir() && !chosen.dir().exists()) {
                QMessageBox::warning(this, windowTitle(),
                                     QCoreApplication::translate(
                                         "ConfigFileDialog", "%1\nPath does not exist.\nCheck the "
                                                             "path and try again.")
                                         .arg(QDir::toNativeSeparators(chosen.filePath())));
                return;
            }
        }
        QFileDialog::accept();
    }
};

std::optional<QString> run(const core::FileDialogSetup &setup, QFileDialog::AcceptMode mode)
{
    ConfigFileDialog dialog(setup, mode);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtFileDialogs::openFile(const core::FileDialogSetup &setup)
{
    return run(setup, QFileDialog::AcceptOpen);
}

std::optional<QString> QtFileDialogs::saveFile(const core::FileDialogSetup &setup)
{
    return run(setup, QFileDialog::AcceptSave);
}

} // namespace program
