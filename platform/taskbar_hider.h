// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QCoreApplication;

// Keeps every window of the program off the taskbar: each top-level window
// is marked just before it is first mapped.
class TaskbarHider : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs a TaskbarHider for the whole application, owned by it.
void installTaskbarHider(QCoreApplication &application);
