// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QWidget;

namespace desktop {

// Keeps key presses and mouse clicks away from a window for a while after
// it has come on screen. A box that appears unasked takes the focus, and
// keys typed for another window at that moment would answer it unseen.
// The time counts from the window's first expose, not from its creation,
// so that a slow start-up does not eat into it.
class InputGuard : public QObject
{
    Q_OBJECT

public:
    // Lives as a child of `window`; holds its input until `length` after
    // the window is first exposed.
    InputGuard(QWidget *window, std::chrono::milliseconds length);
    ~InputGuard() override;

    bool isHolding() const { return m_holding; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool belongsToWindow(QObject *object) const;
    void release();

    QWidget *m_window;
    QTimer m_timer;
    bool m_holding = true;
};

} // namespace desktop
