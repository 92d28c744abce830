// SPDX-License-Identifier: MIT
#include "close_key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

bool CloseKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::AltModifier) {
            static_cast<QWidget *>(watched)->window()->close();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void installCloseKey(QCoreApplication &application)
{
    application.installEventFilter(new CloseKey(&application));
}
