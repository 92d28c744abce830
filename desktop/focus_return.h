// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace desktop {

// Hands the keyboard back when a window of the program closes: to the
// modal window still open under it, else to the main window, each with
// the control that had the focus in it. A window manager may pass over a
// window without a taskbar button when it looks for the next one to focus,
// and without a window manager nothing gives the focus back at all.
//
// One object for the whole application: it watches every window that is
// shown and hidden, so the openers need to do nothing.
class FocusReturn : public QObject
{
    Q_OBJECT

public:
    // Lives as a child of `mainWindow`.
    explicit FocusReturn(QWidget *mainWindow);
    ~FocusReturn() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void giveBack();

    QWidget *m_mainWindow;
    // Per window, the control that had the focus when it last lost it.
    QHash<const QObject *, QPointer<QWidget>> m_lastFocus;
};

// Installs the application's FocusReturn for `mainWindow`.
void returnFocusTo(QWidget &mainWindow);

} // namespace desktop
