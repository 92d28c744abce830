// SPDX-License-Identifier: MIT
#include "taskbar_hider.h"

#include "taskbar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace desktop {

namespace {

// Watches the program's events through one filter on the application object and has
// setSkipTaskbar() mark a window at its show event, which then goes on to the window unchanged.
class TaskbarHider : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A widget's show event arrives before its window is mapped.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow())
                setSkipTaskbar(widget, true);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installTaskbarHider(QCoreApplication &application)
{
    // The application is the filter's parent and deletes it.
    application.installEventFilter(new TaskbarHider(&application));
}

} // namespace desktop
