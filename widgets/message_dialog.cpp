// SPDX-License-Identifier: MIT
#include "message_dialog.h"

#include "built_in_image.h"
#include "countdown_label.h"
#include "input_guard.h"
#include "message.h"
#include "window_frame.h"
#include "window_system.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace widgets {

namespace {

constexpr int kIconSize = 32;
// Between the icon and the text, and between the text and the buttons.
constexpr int kSpacing = 12;

// The monitor of the window the box is asked from (Preview from the main
// window), else the pointer's.
QScreen *boxScreen()
{
    return desktop::screenForNewWindow(nullptr);
}

// Screen readers announce a window with the alert role as soon as it opens,
// as they do with a system message box; plain dialogs only get their title read.
QAccessibleInterface *alertInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(MessageDialog::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

// A word wider than `width` gets a break opportunity (a zero-width space)
// between every two of its characters, so that the wrap cuts it where the
// line is full instead of widening the box past the screen.
QString breakLongWords(const QString &text, const QFontMetrics &metrics, int width)
{
    constexpr QChar kBreak(0x200B);
    QString result;
    result.reserve(text.size());
    qsizetype start = 0;
    for (qsizetype end = 0; end <= text.size(); ++end) {
        if (end < text.size() && !text.at(end).isSpace())
            continue;
        const QString word = text.mid(start, end - start);
        if (metrics.horizontalAdvance(word) <= width) {
            result += word;
        } else {
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            for (qsizetype to = characters.toNextBoundary(); to > 0;
                 to = characters.toNextBoundary()) {
                if (from > 0)
                    result += kBreak;
                result += QStringView(word).sliced(from, to - from);
                from = to;
            }
        }
        if (end < text.size())
            result += text.at(end);
        start = end + 1;
    }
    return result;
}

// Room for the caption in a title bar `titleBar` pixels high: its text in a
// bold face, which most window managers use, no smaller than the share of
// the bar that a caption takes in Qt's own title bar on Wayland (14 of 30
// pixels), and beside it the window icon and the buttons some managers
// (openbox among them) and Qt's Wayland title bar draw whatever the window
// asks for: minimise, maximise and close, each about a title bar high and
// wide, with as much room on the other side, where a caption centred over
// the whole bar needs it.
int captionWidth(const QWidget &dialog, const QString &caption, int titleBar)
{
    QFont font = dialog.font();
    font.setBold(true);
    const int share = (titleBar * 9 + 10) / 20;
    if (share > QFontInfo(font).pixelSize())
        font.setPixelSize(share);
    return QFontMetrics(font).horizontalAdvance(caption) + 6 * titleBar;
}

// The height the text may take: the screen's work area less the window
// frame, the margins, and the row of buttons under the text. The frame is
// not known before the window manager has framed the box, and some managers
// (xfwm4) put a box that the program placed lower by the height of their
// frame: two title bars above the box and two below leave room for both.
int textRoom(const QWidget &dialog, const QScreen &screen, int rowHeight)
{
    const QMargins margins = dialog.layout()->contentsMargins();
    const int frame = 4 * dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &dialog);
    return screen.availableGeometry().height() - frame - margins.top() - margins.bottom() -
           kSpacing - rowHeight;
}

// A text taller than `room` scrolls within that height, so that the box
// stays on the screen with its buttons. The scroll area takes the focus
// from the keyboard (Tab), where the arrow and page keys scroll it.
QWidget *scrolledWithin(QLabel *text, int room)
{
    if (text->isHidden() || text->height() <= room)
        return text;
    auto *area = new QScrollArea(text->parentWidget());
    area->setObjectName(QStringLiteral("textArea"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setFocusPolicy(Qt::TabFocus);
    area->setWidget(text);
    area->setFixedSize(text->width() + area->verticalScrollBar()->sizeHint().width(),
                       std::max(room, text->fontMetrics().height()));
    return area;
}

} // namespace

QString unifyLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            result += c;
            continue;
        }
        result += u'\n';
        const QChar partner = c == u'\r' ? u'\n' : u'\r';
        if (i + 1 < text.size() && text.at(i + 1) == partner)
            ++i;
    }
    return result;
}

MessageDialog::MessageDialog(const core::Message &message, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Qt keeps factories in a list of its own; one entry serves every box.
    static const bool alertRoleInstalled = (QAccessible::installFactory(alertInterface), true);
    Q_UNUSED(alertRoleInstalled)

    const QString caption =
        message.caption.isEmpty() ? core::dialogCaption(message.type) : message.caption;
    setWindowTitle(caption);
    setAccessibleName(caption);
    setAccessibleDescription(unifyLineBreaks(message.text));

    auto *layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(createIcon(message.type), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    QLabel *text = createText(message.text, *boxScreen());
    QWidget *row = createButtonRow(message.buttons);
    layout->addWidget(scrolledWithin(text, textRoom(*this, *boxScreen(), row->height())), 0, 1,
                      Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(row, 1, 0, 1, 2);
    if (message.timeout.count() > 0) {
        // Under the buttons, in a label of a fixed size: the count changes
        // nothing else in the box.
        auto *countdown = new CountdownLabel(message.timeout, this);
        layout->addWidget(countdown, 2, 0, 1, 2, Qt::AlignCenter);
        connect(countdown, &CountdownLabel::expired, this, [this] { done(kTimedOut); });
    }
    layout->setSpacing(kSpacing);
    m_buttonRow = row;
    fitCaption(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    // A button row wider than the text widens the text's column, so that the
    // text stays beside the icon.
    layout->setColumnStretch(1, 1);
}

void MessageDialog::reject()
{
    done(kClosed);
}

int MessageDialog::exec()
{
    int result = 0;
    // Hidden, and shown again before the wait noticed: mapped anew. An
    // application that quits ends the wait without hiding the box.
    do {
        m_hiddenWhileWaiting = false;
        result = QDialog::exec();
    } while (m_hiddenWhileWaiting && isVisible());
    return result;
}

void MessageDialog::hideEvent(QHideEvent *event)
{
    m_hiddenWhileWaiting = true;
    QDialog::hideEvent(event);
}

// A box with little text and few buttons still shows its whole caption,
// within the screen.
void MessageDialog::fitCaption(int titleBar)
{
    const QMargins margins = layout()->contentsMargins();
    m_buttonRow->setMinimumWidth(std::min(captionWidth(*this, windowTitle(), titleBar),
                                          boxScreen()->availableGeometry().width()) -
                                 margins.left() - margins.right());
}

void MessageDialog::holdInput(std::chrono::milliseconds length)
{
    new desktop::InputGuard(this, length);
}

void MessageDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject on Escape; a box without a Cancel, No or OK
    // button stays open instead.
    if (event->matches(QKeySequence::Cancel)) {
        if (m_escapeButton)
            m_escapeButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MessageDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (desktop::programPlacesWindows()) {
        // The show event comes before the window is mapped, so the box
        // appears in its place at once. The top-left corner stays on the
        // screen so that a box taller or wider than the screen still shows
        // its caption bar. The window is given its monitor first, which in
        // Qt 6.8 gives it a default size: the layout's is set again.
        QScreen *screen = boxScreen();
        setScreen(screen);
        adjustSize();
        const QRect area = screen->availableGeometry();
        const QPoint centred = area.center() - QRect(QPoint(), frameSize()).center();
        move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
        // Window managers take the activation request only for a mapped window.
        QTimer::singleShot(0, this, [this] {
            raise();
            activateWindow();
        });
    }
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // A title bar that the program draws itself (Qt's on Wayland) is known
    // once the window is; one taller than the style's takes more room.
    QTimer::singleShot(0, this, [this] {
        const int titleBar = windowHandle() ? windowHandle()->frameMargins().top() : 0;
        if (titleBar > style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this))
            fitCaption(titleBar);
    });
}

void MessageDialog::buttonClicked(core::MessageButton button)
{
    // Help would ask for the help file's topic 0; there is no help file, so
    // it does nothing and the box stays open.
    if (core::buttonCloses(button))
        done(core::buttonBit(button));
}

QLabel *MessageDialog::createIcon(core::DialogType type)
{
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setAccessibleName(core::dialogCaption(type));
    icon->setPixmap(typeImage(type).pixmap(kIconSize, kIconSize));
    icon->setFixedSize(kIconSize, kIconSize);
    return icon;
}

QLabel *MessageDialog::createText(const QString &text, const QScreen &screen)
{
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("text"));
    label->setTextFormat(Qt::PlainText);
    // Lines narrower than half the screen keep their width; longer ones wrap
    // at words there, and a word wider than that is cut where the line is full.
    const int limit = screen.availableGeometry().width() / 2;
    const QString lines = unifyLineBreaks(text);
    const QString breakable = breakLongWords(lines, label->fontMetrics(), limit);
    label->setText(breakable);
    if (breakable != lines)
        label->setAccessibleName(lines);
    label->setWordWrap(false);
    const int unwrapped = label->sizeHint().width();
    label->setWordWrap(true);
    label->setFixedWidth(std::min(unwrapped, limit));
    // The height for that width, fixed too: the grid would otherwise ask for
    // the height at the width of its column, which a wide row of buttons
    // makes wider than the text, and cut off the last lines.
    if (text.isEmpty())
        label->hide();
    else
        label->setFixedHeight(label->heightForWidth(label->width()));
    return label;
}

QWidget *MessageDialog::createButtonRow(core::ButtonSet set)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    QList<QPushButton *> buttons;
    for (core::MessageButton button : core::buttonsInOrder(set)) {
        auto *pushButton = new QPushButton(core::buttonCaption(button), row);
        // The focused button is the default one, so Enter presses it.
        pushButton->setAutoDefault(true);
        connect(pushButton, &QPushButton::clicked, this, [this, button] { buttonClicked(button); });
        if (button == core::escapeButton(set))
            m_escapeButton = pushButton;
        layout->addWidget(pushButton);
        buttons.append(pushButton);
    }
    layout->addStretch();

    QSize size = QPushButton(core::buttonCaption(core::MessageButton::OK)).sizeHint();
    for (const QPushButton *button : std::as_const(buttons))
        size = size.expandedTo(button->sizeHint());
    for (QPushButton *button : std::as_const(buttons))
        button->setFixedSize(size);
    // With no buttons the row keeps its height and stays empty.
    row->setFixedHeight(size.height());

    if (!buttons.isEmpty()) {
        buttons.first()->setDefault(true);
        buttons.first()->setFocus();
    }
    return row;
}

} // namespace widgets
