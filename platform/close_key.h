// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QCoreApplication;

// Alt+F4 closes the window that has the keyboard, as the close box does.
// A window manager takes the key for itself and it never arrives here;
// without one, nothing else would close a window from the keyboard.
class CloseKey : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs a CloseKey for the whole application, owned by it. A filter
// installed later, such as a box's guard against early keys, sees the key
// first.
void installCloseKey(QCoreApplication &application);
