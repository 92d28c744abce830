// SPDX-License-Identifier: MIT
#include "input_guard.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace desktop {

InputGuard::InputGuard(QWidget *window, std::chrono::milliseconds length)
    : QObject(window), m_window(window)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(length);
    connect(&m_timer, &QTimer::timeout, this, &InputGuard::release);
    // Keys reach the focused control and clicks the control under the
    // pointer, both past any filter on the window itself.
    qApp->installEventFilter(this);
}

InputGuard::~InputGuard()
{
    release();
}

bool InputGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Expose:
        if (!m_timer.isActive() && watched == m_window->windowHandle() &&
            m_window->windowHandle()->isExposed())
            m_timer.start();
        return false;
    case QEvent::ShortcutOverride:
        // Accepted, so that no access key or shortcut fires either.
        if (!belongsToWindow(watched))
            return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return belongsToWindow(watched);
    default:
        return false;
    }
}

bool InputGuard::belongsToWindow(QObject *object) const
{
    if (object == m_window->windowHandle())
        return true;
    const auto *widget = qobject_cast<QWidget *>(object);
    return widget && widget->window() == m_window;
}

void InputGuard::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    qApp->removeEventFilter(this);
}

} // namespace desktop
