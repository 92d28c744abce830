// SPDX-License-Identifier: MIT
#include "term_signal.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace runs {

namespace {

#ifdef Q_OS_UNIX
// The write end that the handler wakes the event loop with. One program
// holds one TermSignal; the handler can reach nothing but a global.
int g_wakeFd = -1;

void onTerm(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_wakeFd, &byte, 1);
}
#endif

} // namespace

TermSignal::TermSignal()
{
#ifdef Q_OS_UNIX
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0)
        return;
    m_readFd = fds[0];
    g_wakeFd = fds[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &TermSignal::consume);
    struct sigaction action = {};
    action.sa_handler = onTerm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
#endif
}

TermSignal::~TermSignal()
{
#ifdef Q_OS_UNIX
    if (!m_notifier)
        return;
    ::signal(SIGTERM, SIG_DFL);
    m_notifier.reset();
    ::close(m_readFd);
    ::close(g_wakeFd);
    g_wakeFd = -1;
#endif
}

void TermSignal::consume()
{
#ifdef Q_OS_UNIX
    char bytes[16];
    while (::read(m_readFd, bytes, sizeof bytes) > 0) {
    }
#endif
    m_received = true;
    Q_EMIT arrived();
}

} // namespace runs
