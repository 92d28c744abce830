// SPDX-License-Identifier: MIT
#pragma once

#include <QDeadlineTimer>
#include <QLabel>
#include <QTimer>

#include <chrono>

namespace widgets {

// The time a box has left before it closes by itself, counted down each
// second from the moment it is first shown. The label keeps the width of
// its first text, so that the box around it never changes its size.
class CountdownLabel : public QLabel
{
    Q_OBJECT

public:
    CountdownLabel(std::chrono::seconds length, QWidget *parent = nullptr);

    // "Closes in 5 seconds", "Closes in 1:30", "Closes in 2:00:00".
    static QString textFor(std::chrono::seconds left);

Q_SIGNALS:
    void expired();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tick();

    std::chrono::seconds m_length;
    QDeadlineTimer m_deadline;
    QTimer m_timer;
    bool m_started = false;
};

} // namespace widgets
