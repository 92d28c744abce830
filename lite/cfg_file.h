// SPDX-License-Identifier: MIT
#pragma once

// Control name prefixes: btn push button. Label, PageControl and TabSheet
// names are the designer's own.

#include <QDialog>

#include <memory>

namespace lite {

namespace Ui {
class TfrmCFGFile;
}

// The help window on running a saved .cfg message: from a login script, from
// the Windows start-up folder, or through the Load button. Made afresh for
// each opening, so it always opens on its first page.
class TfrmCFGFile : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCFGFile(QWidget *parent = nullptr);
    ~TfrmCFGFile() override;

private:
    std::unique_ptr<Ui::TfrmCFGFile> ui;
};

} // namespace lite
