// SPDX-License-Identifier: MIT
#include "contrast_style.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

namespace widgets {

namespace {

// Judges the palette by comparing its window with its text, not by a fixed threshold; equal
// lightness counts as light, which leaves the drawing to the base style. Both overrides below ask
// this before they change anything.
bool isDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightnessF() <
           palette.color(QPalette::WindowText).lightnessF();
}

// Three fifths of the way from the window to its text: a thin or rounded
// mark stands out from both the window and a field's background, in the
// option's colour group (a disabled mark is fainter, as its text is).
QColor markColour(const QPalette &palette)
{
    // A channel at 0.2 in the window and 1.0 in the text gives 0.2 + 0.8 * 0.6 = 0.68.
    constexpr double kTowardsText = 0.6;
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const auto mixed = [&](double from, double to) { return from + (to - from) * kTowardsText; };
    return QColor::fromRgbF(mixed(window.redF(), text.redF()),
                            mixed(window.greenF(), text.greenF()),
                            mixed(window.blueF(), text.blueF()));
}

QColor frameColour(const QStyleOption &option)
{
    // Focus gained by a mouse click lacks the second flag, so its frame keeps the plain mark
    // colour.
    const bool keyboardFocus = (option.state & QStyle::State_HasFocus) &&
                               (option.state & QStyle::State_KeyboardFocusChange);
    return keyboardFocus ? option.palette.color(QPalette::Highlight) : markColour(option.palette);
}

} // namespace

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                  QPainter *painter, const QWidget *widget) const
{
    const bool indicator = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
    if (!indicator || !isDark(option->palette)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool radio = element == PE_IndicatorRadioButton;
    if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        radio && button) {
        // The radio button's own dot would show as a dim ring around this one.
        QStyleOptionButton base = *button;
        // Only the copy loses the state; the original option still tells below whether to draw the
        // dot.
        base.state &= ~State_On;
        QProxyStyle::drawPrimitive(element, &base, painter, widget);
    } else {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    painter->save();
    // Half a pixel inwards puts the one-pixel pen on pixel centres, so the frame stays inside the
    // rectangle: a mark 13 pixels wide gets an outline from 0.5 to 12.5.
    const QRectF outline = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(frameColour(*option));
    painter->setBrush(Qt::NoBrush);
    if (radio) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawEllipse(outline);
        if (option->state & State_On) {
            // A quarter off each side leaves a dot half as wide as the outline: 12 wide, inset 3,
            // dot 6.
            const qreal inset = outline.width() / 4;
            painter->setPen(Qt::NoPen);
            painter->setBrush(option->palette.color(QPalette::Text));
            painter->drawEllipse(outline.adjusted(inset, inset, -inset, -inset));
        }
    } else {
        // Only the frame is drawn over; the check mark inside remains the base style's.
        painter->drawRect(outline);
    }
    painter->restore();
}

void ContrastStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    // Without ticks to draw there is nothing to recolour, and the base style does the whole
    // slider.
    if (control != CC_Slider || !slider || !(slider->subControls & SC_SliderTickmarks) ||
        !isDark(option->palette)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The slider is drawn in two passes: here all but the ticks, then the ticks alone through an
    // image, where they can be recoloured without touching the groove or handle.
    QStyleOptionSlider rest = *slider;
    rest.subControls &= ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);

    // The base style's ticks, where and as it draws them, in the mark colour.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // The image is sized in device pixels to keep the ticks sharp: 100 by 20 at a ratio of 1.5
    // becomes 150 by 30.
    QImage ticks((QSizeF(slider->rect.size()) * ratio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    ticks.setDevicePixelRatio(ratio);
    ticks.fill(Qt::transparent);
    {
        // This painter has to end before the image is drawn, hence the block around it.
        QPainter tickPainter(&ticks);
        QStyleOptionSlider only = *slider;
        only.subControls = SC_SliderTickmarks;
        // The image has its own origin, so the slider's offset is taken out here and put back by
        // drawImage below.
        only.rect.moveTopLeft({0, 0});
        QProxyStyle::drawComplexControl(control, &only, &tickPainter, widget);
        // SourceIn keeps the alpha already in the image and replaces the colour, so the fill shows
        // only where the base style drew a tick.
        tickPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tickPainter.fillRect(QRect({0, 0}, slider->rect.size()), markColour(slider->palette));
    }
    painter->drawImage(slider->rect.topLeft(), ticks);
}

} // namespace widgets
