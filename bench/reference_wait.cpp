// SPDX-License-Identifier: MIT
// The floor for the wait: a bare Qt program that sleeps on one timer until
// its moment (given in seconds since 1970) and shows its box then. With
// "ahead" the box is built before the wait, else a second before the moment.
#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>

namespace {

void sleepUntil(qint64 msecsSinceEpoch)
{
    QEventLoop loop;
    QTimer::singleShot(
        int(std::max<qint64>(msecsSinceEpoch - QDateTime::currentMSecsSinceEpoch(), 0)),
        Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const qint64 due = QString::fromLocal8Bit(argv[1]).toLongLong() * 1000;
    const bool ahead = argc > 2 && qstrcmp(argv[2], "ahead") == 0;
    if (!ahead)
        sleepUntil(due - 1000);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Reference Due"),
                    QStringLiteral("Time is up"), QMessageBox::Ok);
    box.adjustSize();
    box.winId();
    sleepUntil(due);
    return box.exec() == QMessageBox::Ok ? 0 : 1;
}
