// SPDX-License-Identifier: MIT
// The naive wait the benchmark compares against: process the pending
// events and read the clock again, without ever sleeping, until the target
// given in seconds from now; then show a box.
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDateTime target =
        QDateTime::currentDateTime().addSecs(QString::fromLocal8Bit(argv[1]).toInt());
    while (QDateTime::currentDateTime() < target)
        QCoreApplication::processEvents();
    QMessageBox::information(nullptr, QStringLiteral("Busy"), QStringLiteral("Time is up"));
    return 0;
}
