// SPDX-License-Identifier: MIT
#pragma once

#include <QSlider>

namespace widgets {

// A horizontal slider that reports every move the user makes (drag, click
// beside the thumb, arrow and page keys, wheel) through userMoved(), also when
// the position stays the same, and nothing when code calls setValue().
class TrackBar : public QSlider
{
    Q_OBJECT

public:
    explicit TrackBar(QWidget *parent = nullptr);

Q_SIGNALS:
    void userMoved();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};

} // namespace widgets
