// SPDX-License-Identifier: MIT
// The floor for the unattended box: a bare QMessageBox program showing an
// information box with one line and OK, at once.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Reference Message"),
                    QStringLiteral("The server goes down at noon."), QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? 0 : 1;
}
