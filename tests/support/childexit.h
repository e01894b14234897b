#pragma once

// Waiting for a child process to end, woken by the kernel when it does (a pidfd), not by polling.

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace testsupport
{

// Waits until the child ends or `done` holds, whichever is first, checking `done` each time the
// child's pidfd wakes or `recheck` passes (without a pidfd it gives up at once); true when the child ended
// (its status in `status`).
inline bool waitForChild(pid_t pid, int& status, std::chrono::milliseconds limit,
                         const std::function<bool()>& done = {},
                         std::chrono::milliseconds recheck = std::chrono::milliseconds(100))
{
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    const auto until = std::chrono::steady_clock::now() + limit;
    bool ended = false;
    for (;;)
    {
        if (waitpid(pid, &status, WNOHANG) == pid)
        {
            ended = true;
            break;
        }
        if (done && done())
            break;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        const auto wait = done ? std::min(left, recheck) : left;
        if (fd < 0)
        {
            std::fprintf(stderr, "waitForChild: no pidfd for process %d\n", static_cast<int>(pid));
            break;
        }
        pollfd watch{fd, POLLIN, 0};
        poll(&watch, 1, static_cast<int>(wait.count()));
    }
    if (fd >= 0)
        close(fd);
    return ended;
}

// Ends the child with SIGKILL when it outlived its wait, so no test leaves one behind.
inline void reapChild(pid_t pid, int& status)
{
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
}

} // namespace testsupport
