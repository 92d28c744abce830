// SPDX-License-Identifier: MIT
#include "window_rules.h"

#include "window_system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace desktop {

namespace {

bool isCloseKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    return key->key() == Qt::Key_F4 && key->modifiers() == Qt::AltModifier;
}

// Presses a button for its own access key as a click does; an access key
// that several buttons share only moves the focus, which Qt does itself.
bool pressForAccessKey(QWidget *widget, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button || static_cast<QShortcutEvent *>(event)->isAmbiguous())
        return false;
    // A check box or radio button takes the focus, as Qt's own press does.
    if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus))
        button->setFocus(Qt::ShortcutFocusReason);
    button->click();
    return true;
}

void restoreSoon(QWidget *window)
{
    // Not from within the state change that minimised it. The timer goes
    // with the window, should that close first.
    QTimer::singleShot(0, window, [window] {
        if (!(window->windowState() & Qt::WindowMinimized))
            return;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->activateWindow();
    });
}

// Where the compositor gives no minimised window back, the window is mapped
// anew, which shows it again. Qt forgets the minimise at once, so the
// request itself counts, not the state that follows.
void remapSoon(QWidget *window)
{
    QTimer::singleShot(0, window, [window] {
        if (!window->isVisible())
            return;
        // Shown again as it was before, not minimised once more.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->windowHandle()->setWindowStates(window->windowHandle()->windowStates() &
                                                ~Qt::WindowMinimized);
        window->hide();
        window->show();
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
        if (event->type() == QEvent::Shortcut)
            return pressForAccessKey(widget, event);
        if (event->type() == QEvent::WindowStateChange && widget->isWindow() &&
            (widget->windowState() & Qt::WindowMinimized))
            restoreSoon(widget);
        // A title bar that Qt draws itself (on Wayland) minimises the native
        // window, and the widget is not told.
        if (event->type() == QEvent::Show && widget->isWindow() && widget->windowHandle())
            connect(widget->windowHandle(), &QWindow::windowStateChanged, this,
                    &WindowRules::nativeStateChanged, Qt::UniqueConnection);
        if (event->type() == QEvent::Hide && widget->isWindow() && !m_underModal.isEmpty())
            QTimer::singleShot(0, this, &WindowRules::remapFromUnderModal);
        return false;
    }

private:
    void nativeStateChanged(Qt::WindowState state)
    {
        if (state != Qt::WindowMinimized || restoringUnminimises())
            return;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->windowHandle() != sender())
                continue;
            // A window mapped anew comes on top of the compositor's stack,
            // also over the modal window it waits on, which then takes no
            // click or key it can get. It comes back once that one closes.
            if (isUnderModal(window))
                m_underModal.append(window);
            else
                remapSoon(window);
        }
    }

    static bool isUnderModal(const QWidget *window)
    {
        const QWidget *modal = QApplication::activeModalWidget();
        return modal && modal != window && modal->isVisible();
    }

    void remapFromUnderModal()
    {
        const QList<QPointer<QWidget>> waiting = std::exchange(m_underModal, {});
        for (const QPointer<QWidget> &window : waiting) {
            if (!window)
                continue;
            if (isUnderModal(window))
                m_underModal.append(window);
            else
                remapSoon(window);
        }
    }

    // Windows minimised while a modal window stood over them.
    QList<QPointer<QWidget>> m_underModal;
};

} // namespace

void installWindowRules(QCoreApplication &application)
{
    application.installEventFilter(new WindowRules(&application));
}

} // namespace desktop
