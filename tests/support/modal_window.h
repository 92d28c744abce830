// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs `action` on the modal window on top as soon as the event loop that
// shows it runs; arm it just before the click that opens the window. A
// window the action leaves open is closed and reported, so that a failing
// check cannot leave the test waiting.
inline void whenModal(std::function<void(QDialog *)> action)
{
    QTimer::singleShot(0, qApp, [action = std::move(action)] {
        QPointer<QDialog> dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "no modal window open");
        // Keys go to the active window, which a window becomes just after it shows.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        action(dialog);
        if (dialog && dialog->isVisible()) {
            dialog->done(QDialog::Rejected);
            QFAIL(qPrintable(dialog->windowTitle() + QStringLiteral(" was left open")));
        }
    });
}

// A key typed while `window` is the active one: it goes to the focused
// control and from there, unused, to the window.
inline void press(QWidget *window, Qt::Key key)
{
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}
