// SPDX-License-Identifier: MIT
#include "countdown_label.h"

#include <QShowEvent>

#include <algorithm>

using namespace std::chrono_literals;

namespace widgets {

CountdownLabel::CountdownLabel(std::chrono::seconds length, QWidget *parent)
    : QLabel(textFor(length), parent), m_length(length)
{
    setObjectName(QStringLiteral("countdown"));
    setAlignment(Qt::AlignCenter);
    // The widest text of each form the count passes through.
    int width = 0;
    // Two hours measures the texts for 7200, 3599 and 59 seconds; the minimum keeps a short length
    // from reserving room for forms it never shows. The size is then fixed, so the layout holds
    // still as the text changes.
    for (std::chrono::seconds left : {length, std::min(length, 3599s), std::min(length, 59s)})
        width = std::max(width, fontMetrics().horizontalAdvance(textFor(left)));
    setFixedSize(width + 2 * margin() + 2, sizeHint().height());
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CountdownLabel::tick);
}

// Picks the form by the time left: 3725 seconds gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 =
// 5, shown as 1:02:05.
QString CountdownLabel::textFor(std::chrono::seconds left)
{
    const auto count = left.count();
    if (left < 1min)
        return count == 1 ? tr("Closes in 1 second") : tr("Closes in %1 seconds").arg(count);
    const QLatin1Char zero('0');
    const QString seconds = QStringLiteral("%1").arg(count % 60, 2, 10, zero);
    if (left < 1h)
        return tr("Closes in %1:%2").arg(count / 60).arg(seconds);
    return tr("Closes in %1:%2:%3")
        .arg(count / 3600)
        .arg(count / 60 % 60, 2, 10, zero)
        .arg(seconds);
}

void CountdownLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    // A window hidden and shown again gets another show event, which must not restart the count.
    if (m_started)
        return;
    m_started = true;
    // Each tick measures against this one deadline, so late wake-ups do not add up.
    m_deadline = QDeadlineTimer(m_length, Qt::PreciseTimer);
    tick();
}

// Wakes at each whole second left, so the text changes when the count does.
void CountdownLabel::tick()
{
    const std::chrono::nanoseconds left = m_deadline.remainingTimeAsDuration();
    // The single-shot timer is not started again here, so expired() comes once; a length of zero
    // reports it during the first show event.
    if (left <= 0ns) {
        Q_EMIT expired();
        return;
    }
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(left);
    setText(textFor(seconds));
    // With 4.3 seconds left the text says 5 and the next wake is 4.3 - 4 = 0.3 seconds away.
    // Rounding up to whole milliseconds avoids waking just before the change.
    m_timer.start(std::chrono::ceil<std::chrono::milliseconds>(left - (seconds - 1s)));
}

} // namespace widgets
