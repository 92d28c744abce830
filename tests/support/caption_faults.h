// SPDX-License-Identifier: MIT
#pragma once

#include "fit_captions.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QRect>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

// What a person would see wrong in a window's layout in the font it is drawn
// in: a caption (label, check box, radio button, picture) cut by the edge of
// its own widget or of the widget it sits in, or the drawn part of one
// control (drawnRect) running into another's. Empty labels draw nothing.
namespace caption_faults {

// The buttons are matched by class name, subclasses included. A push button is therefore a control
// but no caption: others may not run into it, yet its own text is not checked for being cut.
inline bool isCaption(const QWidget *widget)
{
    return qobject_cast<const QLabel *>(widget) ||
           (qobject_cast<const QAbstractButton *>(widget) &&
            (widget->inherits("QCheckBox") || widget->inherits("QRadioButton")));
}

inline bool isControl(const QWidget *widget)
{
    return isCaption(widget) || qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractSlider *>(widget) ||
           qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

// A label with a picture and no text still draws, so both must be missing.
inline bool drawsNothing(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

// The drawn part in the window's coordinates.
inline QRect drawnInWindow(const QWidget *widget, const QWidget *window)
{
    // drawnRect() is taken in the parent's coordinates, so the mapping starts from the parent:
    // drawn at 5,5 in a parent that sits at 10,20 gives 15,25. The parent must be `window` or lie
    // inside it.
    const QRect drawn = widgets::drawnRect(widget);
    return QRect(widget->parentWidget()->mapTo(window, drawn.topLeft()), drawn.size());
}

inline QString describe(const QWidget *widget)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    // Both values go in with one arg() call, so a "%1" inside a caption's text is not replaced in
    // turn.
    return QStringLiteral("%1 \"%2\"").arg(widget->objectName(), text);
}

inline QStringList of(const QWidget *window)
{
    QList<const QWidget *> controls;
    // The search goes through all levels but leaves out `window` itself, so each widget found has
    // the parent that the later steps use. The line edit inside a spin box is skipped, or a
    // caption running into the box would be reported for both.
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (isControl(widget) && widget->isVisibleTo(window) && !drawsNothing(widget) &&
            !qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()))
            controls.append(widget);
    }

    QStringList faults;
    for (const QWidget *widget : controls) {
        if (!isCaption(widget))
            continue;
        // Compared with geometry(), also in the parent's coordinates. A caption 100 wide at x 10
        // that draws 120 from there reaches 130, past its edge at 110, and is reported.
        const QRect drawn = widgets::drawnRect(widget);
        if (!widget->geometry().contains(drawn))
            faults << QStringLiteral("%1 is cut: it draws %2,%3 %4x%5 in %6,%7 %8x%9")
                          .arg(describe(widget))
                          .arg(drawn.x())
                          .arg(drawn.y())
                          .arg(drawn.width())
                          .arg(drawn.height())
                          .arg(widget->x())
                          .arg(widget->y())
                          .arg(widget->width())
                          .arg(widget->height());
        const QWidget *parent = widget->parentWidget();
        if (!parent->rect().contains(drawn))
            faults
                << QStringLiteral("%1 runs out of %2").arg(describe(widget), parent->objectName());
    }
    // Starting at i + 1 takes each pair once and no widget against itself. Two controls that
    // merely touch do not intersect: 50 wide at x 0 ends at pixel 49, and its neighbour starts at
    // 50.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls[i];
            const QWidget *b = controls[j];
            if (!isCaption(a) && !isCaption(b))
                continue;
            if (drawnInWindow(a, window).intersects(drawnInWindow(b, window)))
                faults << QStringLiteral("%1 runs into %2").arg(describe(a), describe(b));
        }
    }
    return faults;
}

} // namespace caption_faults
