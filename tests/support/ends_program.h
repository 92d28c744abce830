// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <functional>

// Whether `action`, run from the application's event loop, tells the
// application to end. A program that does not end is stopped after a while
// with another code, so the test fails instead of hanging. The suite turns
// off quitOnLastWindowClosed, so that only an explicit request ends the
// loop, not a window closing.
inline bool endsProgram(const std::function<void()> &action)
{
    QTimer::singleShot(0, qApp, action);
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    stuck.start(5000);
    return QCoreApplication::exec() == 0;
}
