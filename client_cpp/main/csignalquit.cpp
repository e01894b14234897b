/*
 * A socket pair carries a signal out of its handler into the Qt event loop: the handler writes a
 * byte to one end, and a notifier on the other end calls a slot that ends the loop. The
 * descriptors are file-level because a signal handler receives no object, so they serve one
 * instance at a time.
 */
#include "main/csignalquit.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace Poker::main
{

namespace
{

int s_fds[2] = {-1, -1};

void onPosixSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; the event loop reads the byte.
    [[maybe_unused]] const ssize_t written = ::write(s_fds[0], &byte, 1);
}

} // namespace

CSignalQuit::CSignalQuit()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, s_fds) != 0)
        return;
    m_notifier = new QSocketNotifier(s_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CSignalQuit::onSignal);
    // The handlers go in last, once the pair and its notifier exist.
    struct sigaction action = {};
    action.sa_handler = onPosixSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

CSignalQuit::~CSignalQuit()
{
    if (s_fds[0] < 0)
        return;
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    delete m_notifier;
    ::close(s_fds[0]);
    ::close(s_fds[1]);
    s_fds[0] = s_fds[1] = -1;
}

void CSignalQuit::onSignal()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t got = ::read(s_fds[1], &byte, 1);
    QCoreApplication::exit(0);
}

} // namespace Poker::main
