// SPDX-License-Identifier: MIT
// The floor for the launch benchmark: a bare Qt dialog with a text and an
// OK button, shown at once.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QDialog box;
    box.setWindowTitle(QStringLiteral("Reference Box"));
    auto *layout = new QVBoxLayout(&box);
    layout->addWidget(new QLabel(QStringLiteral("The server goes down at noon."), &box));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    return box.exec() == QDialog::Accepted ? 0 : 1;
}
