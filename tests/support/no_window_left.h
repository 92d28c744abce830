// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

// For a GUI suite's cleanup(): fails the test that leaves a top-level
// window behind, shown or hidden, since it would take the keys, the focus
// or the place of a window in the tests after it. The windows found are
// deleted, so that one failure does not spread to the next test.
inline void verifyNoWindowLeft()
{
    // Windows released with deleteLater() at the end of an opening are gone
    // once the deferred deletions have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList left;
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget> &window : windows) {
        if (!window)
            continue;
        left.append(QString::fromLatin1(window->metaObject()->className()) + u' ' +
                    window->objectName());
        delete window.data();
    }
    QVERIFY2(left.isEmpty(),
             qPrintable(QStringLiteral("windows left: ") + left.join(QStringLiteral(", "))));
}
