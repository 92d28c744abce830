// SPDX-License-Identifier: MIT
#include "message_dialog.h"

#include "built_in_image.h"
#include "message.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kIconSize = 32;
// Between the icon and the text, and between the text and the buttons.
constexpr int kSpacing = 12;

QScreen *pointerScreen()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen : QGuiApplication::primaryScreen();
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

MessageDialog::MessageDialog(const Message &message, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    // Qt keeps factories in a list of its own; one entry serves every box.
    static const bool alertRoleInstalled = (QAccessible::installFactory(alertInterface), true);
    Q_UNUSED(alertRoleInstalled)

    const QString caption =
        message.caption.isEmpty() ? dialogCaption(message.type) : message.caption;
    setWindowTitle(caption);
    setAccessibleName(caption);
    setAccessibleDescription(unifyLineBreaks(message.text));

    auto *layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(createIcon(message.type), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(createText(message.text, *pointerScreen()), 0, 1,
                      Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(createButtonRow(message.buttons), 1, 0, 1, 2);
    layout->setSpacing(kSpacing);
    // A button row wider than the text widens the text's column, so that the
    // text stays beside the icon.
    layout->setColumnStretch(1, 1);
}

void MessageDialog::reject()
{
    done(kClosed);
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
    // The show event comes before the window is mapped, so the box appears
    // in its place at once. The top-left corner stays on the screen so that
    // a box taller or wider than the screen still shows its caption bar.
    const QRect area = pointerScreen()->availableGeometry();
    const QPoint centred = area.center() - QRect(QPoint(), frameSize()).center();
    move(std::max(centred.x(), area.left()), std::max(centred.y(), area.top()));
    // Window managers take the activation request only for a mapped window.
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
    });
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MessageDialog::buttonClicked(MessageButton button)
{
    // Help would ask for the help file's topic 0; there is no help file, so
    // it does nothing and the box stays open.
    if (buttonCloses(button))
        done(buttonBit(button));
}

QLabel *MessageDialog::createIcon(DialogType type)
{
    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setPixmap(platform::typeImage(type).pixmap(kIconSize, kIconSize));
    icon->setFixedSize(kIconSize, kIconSize);
    return icon;
}

QLabel *MessageDialog::createText(const QString &text, const QScreen &screen)
{
    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("text"));
    label->setTextFormat(Qt::PlainText);
    label->setText(unifyLineBreaks(text));
    // Lines narrower than half the screen keep their width; longer ones wrap
    // at words there, and a single word wider than that widens the box
    // rather than being cut.
    label->setWordWrap(false);
    const int unwrapped = label->sizeHint().width();
    label->setWordWrap(true);
    const int widestWord = label->minimumSizeHint().width();
    label->setFixedWidth(
        std::min(unwrapped, std::max(screen.availableGeometry().width() / 2, widestWord)));
    label->setVisible(!text.isEmpty());
    return label;
}

QWidget *MessageDialog::createButtonRow(ButtonSet set)
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    QList<QPushButton *> buttons;
    for (MessageButton button : buttonsInOrder(set)) {
        auto *pushButton = new QPushButton(buttonCaption(button), row);
        // The focused button is the default one, so Enter presses it.
        pushButton->setAutoDefault(true);
        connect(pushButton, &QPushButton::clicked, this, [this, button] { buttonClicked(button); });
        if (button == escapeButton(set))
            m_escapeButton = pushButton;
        layout->addWidget(pushButton);
        buttons.append(pushButton);
    }
    layout->addStretch();

    QSize size = QPushButton(buttonCaption(MessageButton::OK)).sizeHint();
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
