// SPDX-License-Identifier: MIT
#include "focus_return.h"

#include "activation.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace desktop {

namespace {

// Dialogs and plain windows; menus, tool tips and the like handle the
// focus themselves.
bool isOwnWindow(const QObject *object)
{
    const auto *widget = qobject_cast<const QWidget *>(object);
    return widget && widget->isWindow() &&
           (widget->windowType() == Qt::Dialog || widget->windowType() == Qt::Window);
}

} // namespace

FocusReturn::FocusReturn(QWidget *mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow)
{
    qApp->installEventFilter(this);
}

FocusReturn::~FocusReturn()
{
    qApp->removeEventFilter(this);
}

bool FocusReturn::eventFilter(QObject *watched, QEvent *event)
{
    if (!isOwnWindow(watched))
        return false;
    switch (event->type()) {
    case QEvent::WindowDeactivate:
        // Qt may move a window's focus while another window is up (a dialog
        // seeks its default button again); what the user left counts.
        m_lastFocus.insert(watched, static_cast<QWidget *>(watched)->focusWidget());
        break;
    case QEvent::Destroy:
        m_lastFocus.remove(watched);
        break;
    case QEvent::Hide:
        // Once the window is gone and Qt has settled which window it thinks
        // active; a window that opens meanwhile is then the one to serve.
        if (!event->spontaneous() && watched != m_mainWindow)
            QTimer::singleShot(0, this, &FocusReturn::giveBack);
        break;
    default:
        break;
    }
    return false;
}

void FocusReturn::giveBack()
{
    QWidget *window = QApplication::activeModalWidget();
    if (!window)
        window = m_mainWindow;
    if (!window->isVisible())
        return;
    QWidget *focus = m_lastFocus.value(window);
    if (!focus || focus->window() != window)
        focus = window->focusWidget();
    activateForUser(*window);
    if (focus)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void returnFocusTo(QWidget &mainWindow)
{
    new FocusReturn(&mainWindow);
}

} // namespace desktop
