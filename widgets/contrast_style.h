// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace widgets {

// Fusion, the style of desktops that name none, darkens the window colour
// for the frames of check boxes and radio buttons and for a slider's ticks,
// and dims the text colour for the radio button's dot: on a dark palette
// all of them nearly vanish. On a palette whose window is darker than its
// text this style draws those marks from the palette's roles instead:
// frames and ticks well towards the text from the window (the highlight
// for a frame with the keyboard focus), the dot in the field's text colour.
// A light palette keeps the base style's look.
class ContrastStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget = nullptr) const override;
};

} // namespace widgets
