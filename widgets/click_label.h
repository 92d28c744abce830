// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A label (text or picture) that reports a click of the left mouse button:
// pressed on the label and released over it, as a link does.
class ClickLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed = false;
};
