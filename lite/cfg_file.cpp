// SPDX-License-Identifier: MIT
#include "cfg_file.h"
#include "ui_cfg_file.h"

#include "cancel_button.h"
#include "form_art.h"
#include "maker.h"
#include "window_fit.h"
#include "window_frame.h"

#include <QCoreApplication>
#include <QTabBar>

namespace lite {

TfrmCFGFile::TfrmCFGFile(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmCFGFile>())
{
    ui->setupUi(this);
    desktop::setDialogBorder(this);
    // OK is both the default and the cancel button, with the OK result.
    compose::setGlyph(ui->btnOK, compose::Glyph::OK);
    widgets::setCancelButton(this, ui->btnOK);

    ui->Label35->setText(QCoreApplication::translate("Maker", lite::kHelpNetwork));
    widgets::fitWindow(this);
    // Once the captions have fitted, which may widen the window.
    desktop::centreOnScreen(this);
    // Hot tracking: the tab under the pointer is drawn highlighted, where the
    // style draws hovered tabs at all.
    ui->PageControl1->tabBar()->setAttribute(Qt::WA_Hover);

    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmCFGFile::~TfrmCFGFile() = default;

} // namespace lite
