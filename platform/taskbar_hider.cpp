// SPDX-License-Identifier: MIT
#include "taskbar_hider.h"

#include "taskbar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

bool TaskbarHider::eventFilter(QObject *watched, QEvent *event)
{
    // A widget's show event arrives before its window is mapped.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow())
            setSkipTaskbar(widget, true);
    }
    return QObject::eventFilter(watched, event);
}

void installTaskbarHider(QCoreApplication &application)
{
    application.installEventFilter(new TaskbarHider(&application));
}
