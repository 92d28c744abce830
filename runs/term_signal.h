// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace runs {

// SIGTERM, as `message --cancel` and `kill` send it, handled in the event
// loop rather than in the signal handler: the run records how it ended and
// ends as after its box. Where the system has no such signals, nothing.
class TermSignal : public QObject
{
    Q_OBJECT

public:
    TermSignal();
    ~TermSignal() override;

    bool received() const { return m_received; }

Q_SIGNALS:
    void arrived();

private:
    void consume();

    bool m_received = false;
    int m_readFd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace runs
