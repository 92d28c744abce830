// SPDX-License-Identifier: MIT
#include "cancel_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace widgets {

namespace {

// An event filter on the window sees key presses sent to the window itself, which include those
// its child widgets ignored and Qt passed up to it.
class CancelKeyFilter : public QObject
{
public:
    explicit CancelKeyFilter(QAbstractButton *button) : QObject(button), m_button(button) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Escape with a modifier, or while the button is disabled, goes on to the window's own
            // handling.
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier &&
                m_button->isEnabled()) {
                m_button->click();
                // Reporting the event as handled keeps the window from acting on Escape as well; a
                // QDialog would reject itself a second way.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAbstractButton *m_button;
};

} // namespace

void setCancelButton(QWidget *window, QAbstractButton *button)
{
    // The filter belongs to the button, so it goes when the button goes.
    window->installEventFilter(new CancelKeyFilter(button));
}

} // namespace widgets
