// SPDX-License-Identifier: MIT
#include "window_rules.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// One event filter on the whole application closes a window on Alt+F4 and brings back a window
// that was minimised. It sees events before their widget does, and passes on all but the close
// key.
bool isCloseKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Alt must be the only modifier: Shift+Alt+F4 is left to the widget.
    return key->key() == Qt::Key_F4 && key->modifiers() == Qt::AltModifier;
}

void restoreSoon(QWidget *window)
{
    // Not from within the state change that minimised it.
    QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
        // By the time the timer runs, the window may be deleted or already restored.
        if (!window || !(window->windowState() & Qt::WindowMinimized))
            return;
        // Clears the minimised bit alone, so a maximised window comes back maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->activateWindow();
    });
}

class WindowRules : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (isCloseKey(event)) {
            widget->window()->close();
            return true;
        }
        if (event->type() == QEvent::WindowStateChange && widget->isWindow() &&
            (widget->windowState() & Qt::WindowMinimized))
            restoreSoon(widget);
        return false;
    }
};

} // namespace

void installWindowRules(QCoreApplication &application)
{
    application.installEventFilter(new WindowRules(&application));
}
