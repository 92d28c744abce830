// SPDX-License-Identifier: MIT
#pragma once

// Control name prefixes: btn push button. Memo1 is the designer's own name.

#include <QDialog>

#include <memory>

namespace lite {

namespace Ui {
class TfrmCopyright;
}

// The disclaimer window. The program makes one at start-up and the about
// window shows it as often as asked; closing only hides it.
class TfrmCopyright : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCopyright(QWidget *parent = nullptr);
    ~TfrmCopyright() override;

private:
    std::unique_ptr<Ui::TfrmCopyright> ui;
};

} // namespace lite
