// SPDX-License-Identifier: MIT
// The waits the benchmark compares against, until a target given in seconds
// from now: "busy" processes the pending events and reads the clock again
// without ever sleeping; "timer" sleeps in the event loop and wakes every
// 250 ms, the least any wait that re-reads the clock that often can cost.
#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool busy = argc > 2 && qstrcmp(argv[2], "busy") == 0;
    const QDateTime target =
        QDateTime::currentDateTime().addSecs(QString::fromLocal8Bit(argv[1]).toInt());
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    while (QDateTime::currentDateTime() < target) {
        if (busy) {
            QCoreApplication::processEvents();
        } else {
            timer.start(250);
            loop.exec();
        }
    }
    return 0;
}
