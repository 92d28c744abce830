// SPDX-License-Identifier: MIT
#include "click_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace widgets {

namespace {

// Presents a ClickLabel to assistive tools: the constructor fixes the link role, text() finds a
// name and doAction() turns a press into the label's own clicked(), the same signal that mouse and
// keyboard end in.
class LinkInterface : public QAccessibleWidget
{
public:
    explicit LinkInterface(ClickLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        const auto *label = static_cast<const ClickLabel *>(widget());
        // A name set explicitly wins, and descriptions, values and the like come from the base
        // class; only an unnamed label falls back to its text, then its tool tip.
        if (kind != QAccessible::Name || !label->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        return label->text().isEmpty() ? label->toolTip() : label->text();
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            Q_EMIT static_cast<ClickLabel *>(widget())->clicked();
    }
};

QAccessibleInterface *linkInterface(const QString &className, QObject *object)
{
    // Qt asks with the object's class name and then with those of its base classes, so a match
    // means the object is a ClickLabel or derives from one and the cast holds. A null result lets
    // Qt try its other factories.
    if (className == QLatin1String(ClickLabel::staticMetaObject.className()))
        return new LinkInterface(static_cast<ClickLabel *>(object));
    return nullptr;
}

} // namespace

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent)
{
    // Qt keeps factories in a list of its own; one entry serves every link.
    static const bool linkRoleInstalled = (QAccessible::installFactory(linkInterface), true);
    // The variable exists only for its initialiser, which runs once, when the first label is
    // constructed.
    Q_UNUSED(linkRoleInstalled)
    setFocusPolicy(Qt::StrongFocus);
    // The desktop's link colour, which it chose to stand out from its window.
    setForegroundRole(QPalette::Link);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Each press overwrites the flag, so pressing another button while the left one is held
    // cancels the click.
    pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Moving off the label before letting go cancels the click.
    const bool click = pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // The flag is reset before the signal goes out, so a slot that runs its own event loop finds
    // the label ready for the next click.
    pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter on the numeric keypad arrives with KeypadModifier set and has to count as a plain
        // key; combinations such as Ctrl+Enter go on to QLabel.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            event->accept();
            Q_EMIT clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(backgroundRole());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

} // namespace widgets
