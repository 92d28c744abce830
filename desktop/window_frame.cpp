// SPDX-License-Identifier: MIT
#include "window_frame.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QWidget>

namespace desktop {

// Sets a window's border and finds its place on a monitor. centreOnScreen() takes the monitor from
// screenForNewWindow() and moves the frame by its present size, so the size has to be settled
// first.
void setDialogBorder(QWidget *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(window->size());
}

QScreen *screenForNewWindow(const QWidget *window)
{
    const QWidget *opener = window && window->parentWidget() ? window->parentWidget()->window()
                                                             : QApplication::activeWindow();
    if (opener && opener->isVisible())
        return opener->screen();
    // screenAt() gives null where the pointer is on no screen.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = screenForNewWindow(window);
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    // On a work area of 1920 x 1040 at the origin, a 400 x 300 frame goes to (760, 370).
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace desktop
