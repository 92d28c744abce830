// SPDX-License-Identifier: MIT
#include "copyright.h"
#include "ui_copyright.h"

#include "cancel_button.h"
#include "maker.h"
#include "window_fit.h"
#include "window_frame.h"

using namespace Qt::Literals::StringLiterals;

namespace lite {

TfrmCopyright::TfrmCopyright(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmCopyright>())
{
    ui->setupUi(this);
    desktop::setDialogBorder(this);
    widgets::fitWindow(this);
    desktop::centreOnScreen(this);
    // Close is both the default and the cancel button; Enter, Escape and a
    // click all end the showing with the OK result.
    widgets::setCancelButton(this, ui->btnClose);

    ui->Memo1->setPlainText(QCoreApplication::translate("Maker", lite::kDisclaimer) + u"\n\n"_s +
                            QStringView(product::kLicence).toString());

    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmCopyright::~TfrmCopyright() = default;

} // namespace lite
