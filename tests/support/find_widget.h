// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtGlobal>

// A named child widget of a window; a missing one ends the test at once,
// since every check after it would only fail less clearly.
template <typename T> T *findWidget(const QObject *window, const char *name)
{
    T *child = window->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no widget %s", name);
    return child;
}
