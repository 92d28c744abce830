// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace widgets {

// A label (text or picture) that acts as a link: a click of the left mouse
// button (pressed on the label and released over it), or Space or Enter
// while it has the focus, reports clicked(). Tab reaches it, it shows the
// focus, and screen readers get it as a link with a press action, named by
// its text (a picture by its accessible name, else its tool tip). Its text
// is drawn in the palette's link colour.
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
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool pressed = false;
};

} // namespace widgets
