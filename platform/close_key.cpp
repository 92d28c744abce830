// SPDX-License-Identifier: MIT
#include "close_key.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

// An event filter on the application that closes the window of the widget receiving Alt+F4 and
// swallows the key; other events pass on.
class CloseKey : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Equality, not a bit test: Ctrl+Alt+F4 is left alone.
            if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::AltModifier) {
                static_cast<QWidget *>(watched)->window()->close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installCloseKey(QCoreApplication &application)
{
    // The application, as parent, deletes the filter.
    application.installEventFilter(new CloseKey(&application));
}
