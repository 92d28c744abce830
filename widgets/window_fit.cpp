// SPDX-License-Identifier: MIT
#include "window_fit.h"

#include "fit_captions.h"
#include "window_frame.h"

#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace widgets {

namespace {

const QString kScrollName = u"windowScroll"_s;
const QString kRefitName = u"refitOnChange"_s;

QScrollArea *scrollAreaOf(const QWidget *window)
{
    return window->findChild<QScrollArea *>(kScrollName, Qt::FindDirectChildrenOnly);
}

// The widget that holds the window's controls in their places.
QWidget *bodyOf(QWidget *window)
{
    if (const QScrollArea *area = scrollAreaOf(window))
        return area->widget();
    return window;
}

// The room for the window's own area on its screen: the work area less the
// frame the window manager draws around it (before the first show, a title
// bar's height).
QSize room(const QWidget *window)
{
    const QScreen *screen =
        window->isVisible() ? window->screen() : desktop::screenForNewWindow(window);
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    QSize frame = window->frameGeometry().size() - window->size();
    if (!window->isVisible())
        frame = {0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window)};
    return screen->availableGeometry().size() - frame;
}

// Puts the controls of the window into a scroll area that fills it. A main
// window's central widget goes in whole; a dialog's controls move, in the
// order of the focus chain, into a widget of the dialog's size.
QScrollArea *addScrollArea(QWidget *window)
{
    auto *area = new QScrollArea(window);
    area->setObjectName(kScrollName);
    area->setFrameShape(QFrame::NoFrame);
    area->setBackgroundRole(QPalette::Window);
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        const QSize size = main->centralWidget()->size();
        area->setWidget(main->takeCentralWidget());
        area->widget()->resize(size);
        main->setCentralWidget(area);
        area->resize(size);
        return area;
    }
    auto *body = new QWidget;
    body->resize(window->size());
    QList<QWidget *> children;
    for (QWidget *widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        QWidget *child = widget;
        while (child->parentWidget() != window)
            child = child->parentWidget();
        if (!children.contains(child))
            children.append(child);
    }
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!children.contains(child))
            children.append(child);
    }
    for (QWidget *child : std::as_const(children)) {
        if (child == area || child->isWindow())
            continue;
        const bool hidden = child->isHidden();
        child->setParent(body);
        child->setHidden(hidden);
    }
    area->setWidget(body);
    area->setGeometry(window->rect());
    area->setVisible(true);
    return area;
}

void setWindowSize(QWidget *window, QSize size)
{
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
}

// Cuts a window larger than its room to the room, its controls scrolling.
void keepWithinScreen(QWidget *window)
{
    const QSize fits = room(window);
    QScrollArea *area = scrollAreaOf(window);
    if (!area) {
        if (window->width() <= fits.width() && window->height() <= fits.height())
            return;
        area = addScrollArea(window);
    }
    // What the window shows besides the scroll area, such as a menu bar.
    const QSize chrome = window->size() - area->size();
    QSize size = area->widget()->size() + chrome;
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    if (size.width() > fits.width())
        size = {fits.width(), size.height() + bar};
    if (size.height() > fits.height())
        size = {std::min(size.width() + bar, fits.width()), fits.height()};
    setWindowSize(window, size);
    if (!qobject_cast<QMainWindow *>(window))
        area->setGeometry(window->rect());
}

// A window that grew on screen stays inside the work area.
void moveOnScreen(QWidget *window)
{
    if (!window->isVisible() || !window->screen())
        return;
    const QRect work = window->screen()->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveLeft(std::max(work.left(), std::min(frame.left(), work.right() + 1 - frame.width())));
    frame.moveTop(std::max(work.top(), std::min(frame.top(), work.bottom() + 1 - frame.height())));
    if (frame.topLeft() != window->frameGeometry().topLeft())
        window->move(frame.topLeft());
}

void fitNow(QWidget *window)
{
    fitCaptions(bodyOf(window));
    keepWithinScreen(window);
    moveOnScreen(window);
}

// Fits the window again once the events of a change of font or style have
// all arrived: one change reaches the window as several events.
class RefitOnChange : public QObject
{
public:
    explicit RefitOnChange(QWidget *window) : QObject(window), m_window(window)
    {
        setObjectName(kRefitName);
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_window && !m_pending &&
            (type == QEvent::FontChange || type == QEvent::StyleChange ||
             type == QEvent::ApplicationFontChange)) {
            m_pending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_pending = false;
                    fitNow(m_window);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
    bool m_pending = false;
};

} // namespace

void fitWindow(QWidget *window)
{
    fitNow(window);
    if (!window->findChild<QObject *>(kRefitName, Qt::FindDirectChildrenOnly))
        new RefitOnChange(window);
}

} // namespace widgets
