// SPDX-License-Identifier: MIT
#include "fit_captions.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace widgets {

namespace {

// The least room between a caption and the control after it (less moves the
// control, to leave kGap), and between a control and the right edge of the
// widget holding it.
constexpr int kLeastGap = 2;
constexpr int kGap = 6;
constexpr int kEdge = 6;

bool isCaption(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return !label->wordWrap() && (!label->text().isEmpty() || !label->pixmap().isNull());
    return qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget);
}

// The caption's text, picture, and box or button, from the widget's left.
QSize captionSize(const QWidget *widget)
{
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (!label->pixmap().isNull())
            return label->pixmap().deviceIndependentSize().toSize();
        const QSize text = metrics.size(Qt::TextShowMnemonic, label->text());
        const QRect contents = label->contentsRect();
        return {contents.left() + text.width() + (label->width() - 1 - contents.right()),
                text.height()};
    }
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<const QCheckBox *>(widget) != nullptr;
    const QRect contents = widget->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, widget);
    const int box = widget->style()->pixelMetric(
        check ? QStyle::PM_IndicatorHeight : QStyle::PM_ExclusiveIndicatorHeight, &option, widget);
    return {contents.left() + metrics.size(Qt::TextShowMnemonic, button->text()).width(),
            std::max(box, metrics.height())};
}

// Where a caption of `size` is drawn in `widget`, in its parent's
// coordinates.
QRect placedCaption(const QWidget *widget, QSize size)
{
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        alignment = label->alignment();
    return QStyle::alignedRect(widget->layoutDirection(), alignment, size, widget->rect())
        .translated(widget->pos());
}

// One fitting of a window. A caption's size follows its text, font and
// style, which fitting leaves as they are, and each pass over a widget's
// children compares every caption with every other: each is measured once.
class Fitting
{
public:
    explicit Fitting(QWidget *fitted) : window(fitted) {}

    QSize captionSize(const QWidget *widget)
    {
        auto size = m_sizes.constFind(widget);
        if (size == m_sizes.cend())
            size = m_sizes.insert(widget, widgets::captionSize(widget));
        return *size;
    }

    // As drawnRect().
    QRect drawn(const QWidget *widget)
    {
        return isCaption(widget) ? placedCaption(widget, captionSize(widget)) : widget->geometry();
    }

    QWidget *const window;

private:
    QHash<const QWidget *, QSize> m_sizes;
};

QList<QWidget *> shownChildren(QWidget *parent)
{
    QList<QWidget *> children;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !child->isWindow())
            children.append(child);
    }
    return children;
}

void widenWindow(QWidget *window, int by)
{
    if (window->minimumWidth() == window->maximumWidth())
        window->setFixedWidth(window->width() + by);
    else
        window->resize(window->width() + by, window->height());
}

void deepenWindow(QWidget *window, int by)
{
    if (window->minimumHeight() == window->maximumHeight())
        window->setFixedHeight(window->height() + by);
    else
        window->resize(window->width(), window->height() + by);
}

bool isCentral(const QWidget *widget)
{
    const auto *main = qobject_cast<const QMainWindow *>(widget->parentWidget());
    return main && main->centralWidget() == widget;
}

// The tab widget whose page `widget` is, if it is one.
QTabWidget *tabWidgetOf(const QWidget *widget)
{
    if (const auto *stack = qobject_cast<const QStackedWidget *>(widget->parentWidget()))
        return qobject_cast<QTabWidget *>(stack->parentWidget());
    return nullptr;
}

// Gives every page of a tab widget the size of its page area. A tab widget
// places only the page it shows, and only once it is shown itself; until
// then the area is worked out as the tab widget would.
void placePages(QTabWidget *tabs)
{
    auto *stack = tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!stack)
        return;
    if (!tabs->isVisible()) {
        QStyleOptionTabWidgetFrame option;
        option.initFrom(tabs);
        option.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
        option.shape = tabs->tabBar()->shape();
        option.tabBarSize = tabs->tabBar()->sizeHint();
        option.rect = tabs->rect();
        stack->setGeometry(
            tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs));
    }
    for (QWidget *page : stack->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        page->setGeometry(stack->rect());
}

void widen(QWidget *parent, int by, Fitting &fit);

// Moves the children of `parent` that start at or right of `cut` right by
// `by`; then makes room for whatever no longer fits, and for `excess` more
// pixels that a widened child needs.
void shiftFrom(QWidget *parent, int cut, int by, Fitting &fit, int excess = 0)
{
    const QList<QWidget *> children = shownChildren(parent);
    for (QWidget *child : children) {
        if (child->x() >= cut)
            child->move(child->x() + by, child->y());
    }
    const int limit = parent->width() - kEdge;
    for (QWidget *child : children) {
        if (child->x() < cut || child->geometry().right() < limit)
            continue;
        const int drawnEnd = fit.drawn(child).right() + 1;
        if (isCaption(child) && drawnEnd <= limit)
            child->resize(limit - child->x(), child->height());
        else
            excess = std::max(excess, drawnEnd - limit);
    }
    if (excess > 0)
        widen(parent, excess, fit);
}

// Widens `widget` by `by` and makes room for it beside its neighbours: those
// right of it move, and those whose right edge lined up with its own widen
// with it.
void widen(QWidget *widget, int by, Fitting &fit)
{
    // A page is as wide as its tab widget lets it be.
    if (QTabWidget *tabs = tabWidgetOf(widget)) {
        widen(tabs, by, fit);
        placePages(tabs);
        return;
    }
    QWidget *parent = widget->parentWidget();
    const bool central = isCentral(widget);
    if (widget == fit.window || central) {
        widenWindow(fit.window, by);
        if (central)
            widget->resize(widget->width() + by, widget->height());
        return;
    }
    const int oldEnd = widget->x() + widget->width();
    const int limit = parent->width() - kEdge;
    int excess = 0;
    for (QWidget *sibling : shownChildren(parent)) {
        if (sibling->x() + sibling->width() == oldEnd) {
            sibling->resize(sibling->width() + by, sibling->height());
            excess = std::max(excess, sibling->x() + sibling->width() - limit);
        }
    }
    shiftFrom(parent, oldEnd, by, fit, excess);
}

// A shown child with the rectangle it draws in.
struct DrawnChild
{
    QWidget *widget;
    QRect drawn;
};

QList<DrawnChild> drawnChildren(QWidget *parent, Fitting &fit)
{
    QList<DrawnChild> children;
    for (QWidget *child : shownChildren(parent))
        children.append({child, fit.drawn(child)});
    return children;
}

// Whether a control drawn at `lower` stands in a row below one drawn at
// `upper`, though a taller font makes them overlap: its top is below the
// other's middle. What a caption runs into in its own row, or in a row
// above, moves right; what it runs into in a row below moves down.
bool inLowerRow(const QRect &lower, const QRect &upper)
{
    return lower.top() > upper.center().y();
}

// Moves what a caption runs into out of its way; tells whether it moved any.
bool clearOneCollision(QWidget *parent, Fitting &fit)
{
    const QList<DrawnChild> children = drawnChildren(parent, fit);
    for (const auto &[caption, drawn] : children) {
        if (!isCaption(caption))
            continue;
        // A caption aligned right grows to the left, into nothing beside it
        // on the right, such as the version after a title.
        const auto *label = qobject_cast<const QLabel *>(caption);
        if (label && (label->alignment() & Qt::AlignRight) &&
            drawn.right() <= caption->geometry().right())
            continue;
        for (const auto &[other, otherDrawn] : children) {
            if (other == caption || other->x() <= caption->x())
                continue;
            if (!drawn.adjusted(0, 0, kLeastGap, 0).intersects(otherDrawn) ||
                inLowerRow(otherDrawn, drawn))
                continue;
            const int by = drawn.right() + 1 + kGap - otherDrawn.left();
            // A text field gives up the room from its own width while it
            // keeps most of it; anything else moves, with its column.
            if (qobject_cast<QLineEdit *>(other) && by < other->width() / 4)
                other->setGeometry(other->geometry().adjusted(by, 0, 0, 0));
            else
                shiftFrom(parent, other->x(), by, fit);
            return true;
        }
    }
    return false;
}

// How much wider a push button must be to show its caption and picture
// whole inside its frame; the style's least width for a button does not
// count, so that a narrow button that shows its caption stays as it is.
int buttonShortfall(const QPushButton *button)
{
    if (button->text().isEmpty())
        return 0;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    // The label puts 4 pixels between the picture and the caption.
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    return needed - contents.width();
}

// Makes room for a caption that runs past the right edge of the widget
// holding it, a push button whose caption is wider than the button, or tabs
// wider than their tab widget; tells whether it made any.
bool clearOneOverflow(QWidget *parent, Fitting &fit)
{
    for (QWidget *child : shownChildren(parent)) {
        if (auto *tabs = qobject_cast<QTabWidget *>(child)) {
            // Every tab whole, without scroll arrows.
            const int by = tabs->tabBar()->sizeHint().width() + kEdge - tabs->width();
            if (by > 0) {
                widen(tabs, by, fit);
                return true;
            }
            continue;
        }
        if (auto *button = qobject_cast<QPushButton *>(child)) {
            const int by = buttonShortfall(button);
            if (by > 0) {
                widen(button, by, fit);
                return true;
            }
            continue;
        }
        if (!isCaption(child) && !qobject_cast<QAbstractSpinBox *>(child))
            continue;
        const int drawnEnd = fit.drawn(child).right() + 1;
        if (drawnEnd > parent->width()) {
            widen(parent, drawnEnd - (parent->width() - kEdge), fit);
            return true;
        }
    }
    return false;
}

int lowestEdge(const QList<QWidget *> &children)
{
    int lowest = 0;
    for (const QWidget *child : children)
        lowest = std::max(lowest, child->geometry().bottom() + 1);
    return lowest;
}

void deepen(QWidget *widget, int by, Fitting &fit);

// Moves the children of `parent` that start at or below `cut` down by `by`,
// and makes `grown`, if given, taller by as much; then, where they no longer
// fit, `parent` grows, keeping the room it had under its lowest control, up
// to kEdge.
void shiftDown(QWidget *parent, int cut, int by, Fitting &fit, QWidget *grown = nullptr)
{
    const QList<QWidget *> children = shownChildren(parent);
    const int oldLowest = lowestEdge(children);
    if (grown)
        grown->resize(grown->width(), grown->height() + by);
    for (QWidget *child : children) {
        if (child != grown && child->y() >= cut)
            child->move(child->x(), child->y() + by);
    }
    const int margin = std::clamp(parent->height() - oldLowest, 0, kEdge);
    const int excess = lowestEdge(children) + margin - parent->height();
    if (excess <= 0)
        return;
    // A page is as tall as its tab widget lets it be.
    if (QTabWidget *tabs = tabWidgetOf(parent)) {
        deepen(tabs, excess, fit);
        placePages(tabs);
    } else {
        deepen(parent, excess, fit);
    }
}

// Makes `widget` taller by `by`: what lies below it in the same widget moves
// down, and the widget holding them grows in turn where they no longer fit,
// up to the window.
void deepen(QWidget *widget, int by, Fitting &fit)
{
    if (widget == fit.window || isCentral(widget)) {
        deepenWindow(fit.window, by);
        if (widget != fit.window)
            widget->resize(widget->width(), widget->height() + by);
        return;
    }
    shiftDown(widget->parentWidget(), widget->geometry().bottom() + 1, by, fit, widget);
}

// Moves what a caption grown taller runs into below it down, with all
// that lies lower, and makes a widget taller whose text runs past its
// bottom; tells whether it did either.
bool clearOneStacking(QWidget *parent, Fitting &fit)
{
    for (const QWidget *child : shownChildren(parent)) {
        if ((isCaption(child) || qobject_cast<const QLabel *>(child)) &&
            child->geometry().bottom() >= parent->height()) {
            shiftDown(parent, parent->height(), 0, fit);
            return true;
        }
    }
    const QList<DrawnChild> children = drawnChildren(parent, fit);
    for (const auto &[caption, drawn] : children) {
        if (!isCaption(caption))
            continue;
        for (const auto &[other, otherDrawn] : children) {
            if (other == caption)
                continue;
            if (!drawn.intersects(otherDrawn) || !inLowerRow(otherDrawn, drawn))
                continue;
            shiftDown(parent, other->y(), drawn.bottom() + 1 - otherDrawn.top(), fit);
            return true;
        }
    }
    return false;
}

// Gives a word-wrapped label of `parent` the height its text takes at its
// width; tells whether it made one taller.
bool clearOneWrap(QWidget *parent, Fitting &fit)
{
    for (QWidget *child : shownChildren(parent)) {
        const auto *label = qobject_cast<const QLabel *>(child);
        if (!label || !label->wordWrap() || label->text().isEmpty())
            continue;
        const int by = label->heightForWidth(label->width()) - label->height();
        if (by > 0) {
            deepen(child, by, fit);
            return true;
        }
    }
    return false;
}

} // namespace

QRect drawnRect(const QWidget *widget)
{
    return isCaption(widget) ? placedCaption(widget, captionSize(widget)) : widget->geometry();
}

void fitCaptions(QWidget *window)
{
    Fitting fit(window);
    // A main window places its central widget when it is first shown; until
    // then that widget has a default size, which would leave no room.
    if (QLayout *layout = window->layout())
        layout->activate();
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        placePages(tabs);
    QList<QWidget *> parents{window};
    parents.append(window->findChildren<QWidget *>());
    for (QWidget *widget : std::as_const(parents)) {
        if (!isCaption(widget))
            continue;
        const QSize wanted(widget->sizeHint().width(), fit.captionSize(widget).height());
        widget->resize(widget->size().expandedTo(wanted));
    }
    // Each move clears one collision for good, so the loop ends; the bound,
    // a few moves for each of a window's few dozen controls, only guards
    // against a layout that cannot be cleared at all.
    for (int round = 0; round < 1000; ++round) {
        const bool moved = std::any_of(parents.cbegin(), parents.cend(), [&fit](QWidget *p) {
            return clearOneOverflow(p, fit) || clearOneStacking(p, fit) ||
                   clearOneCollision(p, fit);
        });
        if (!moved)
            break;
    }
    // Widths settle first, since a paragraph's height follows its width.
    for (int round = 0; round < 1000; ++round) {
        const bool deepened = std::any_of(parents.cbegin(), parents.cend(), [&fit](QWidget *p) {
            return clearOneWrap(p, fit) || clearOneStacking(p, fit);
        });
        if (!deepened)
            break;
    }
}

} // namespace widgets
