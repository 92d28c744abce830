// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>

// The names of the controls the focus visits, one for each press of `key`
// (Tab, Shift+Tab, an arrow) in the active window.
inline QStringList focusWalk(Qt::Key key, qsizetype presses)
{
    QStringList names;
    for (qsizetype i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), key);
        names << QApplication::focusWidget()->objectName();
    }
    return names;
}
