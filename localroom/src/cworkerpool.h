#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace localroom
{

// A few threads beside the room's loop for work too slow for it (password hashes). A job's work
// runs on a worker; its completion runs on the loop, in runCompleted(), which the wake call
// (made from the worker once a completion waits) prompts the loop to call. The threads start with
// the first job.
class CWorkerPool
{
public:
    // The workers' nice value: well under the loop's (and the web side's), so that a loop sharing
    // a core with hashes gets it back soon after it has work.
    static constexpr int kNiceness = 10;

    explicit CWorkerPool(std::size_t threads = 2);
    ~CWorkerPool();
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;

    // Called from a worker whenever a completion is ready.
    void setWake(std::function<void()> wake);
    void submit(std::function<void()> work, std::function<void()> completion);
    // On the loop's thread: runs the completions that wait; how many ran.
    std::size_t runCompleted();
    std::size_t threads() const { return m_threadCount; }
    // Jobs submitted whose completion has not run yet.
    std::size_t pending() const;
    // Waits until every job submitted has its completion waiting (tests and shutdown).
    void waitIdle();

private:
    struct CJob
    {
        std::function<void()> work;
        std::function<void()> completion;
    };
    void workerLoop();

    const std::size_t m_threadCount;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<CJob> m_queue;
    std::deque<std::function<void()>> m_completed;
    std::size_t m_running = 0;
    std::size_t m_pending = 0;
    bool m_stopping = false;
    std::function<void()> m_wake;
    std::vector<std::thread> m_threads;
};

} // namespace localroom
