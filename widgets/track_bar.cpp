// SPDX-License-Identifier: MIT
#include "track_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace widgets {

// Hands each key, mouse and wheel event to QSlider first and emits userMoved() only if it was
// accepted, so listeners read a value that is already updated.
TrackBar::TrackBar(QWidget *parent) : QSlider(Qt::Horizontal, parent)
{
    // Moves take effect at once, not only when a drag ends.
    setTracking(true);
}

void TrackBar::keyPressEvent(QKeyEvent *event)
{
    QSlider::keyPressEvent(event);
    if (event->isAccepted())
        Q_EMIT userMoved();
}

void TrackBar::mousePressEvent(QMouseEvent *event)
{
    QSlider::mousePressEvent(event);
    if (event->isAccepted())
        Q_EMIT userMoved();
}

void TrackBar::mouseMoveEvent(QMouseEvent *event)
{
    QSlider::mouseMoveEvent(event);
    // Without the thumb held down a mouse move drags nothing, so it is not reported.
    if (event->isAccepted() && isSliderDown())
        Q_EMIT userMoved();
}

void TrackBar::wheelEvent(QWheelEvent *event)
{
    QSlider::wheelEvent(event);
    if (event->isAccepted())
        Q_EMIT userMoved();
}

} // namespace widgets
