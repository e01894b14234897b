/*
 * Runs slow jobs on a few threads and hands their completions back to the thread that calls
 * runCompleted(). One mutex guards the job queue, the finished completions and the counters, and
 * one condition variable serves both the workers and waitIdle(). A job goes from submit() through
 * workerLoop(), which runs it unlocked, to the completed list. Jobs still queued at destruction
 * are not run.
 */
#include "cworkerpool.h"

#include <exception>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace localroom
{

CWorkerPool::CWorkerPool(std::size_t threads) : m_threadCount(threads == 0 ? 1 : threads) {}

CWorkerPool::~CWorkerPool()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void CWorkerPool::setWake(std::function<void()> wake)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_wake = std::move(wake);
}

void CWorkerPool::submit(std::function<void()> work, std::function<void()> completion)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(CJob{std::move(work), std::move(completion)});
        ++m_pending;
        // Grows by one thread a job up to the limit: with two threads, the third job starts none.
        if (m_threads.size() < m_threadCount)
            m_threads.emplace_back([this] { workerLoop(); });
    }
    m_changed.notify_one();
}

void CWorkerPool::workerLoop()
{
    // Below the loop: on a busy machine the room's loop runs before the slow work it handed out.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), kNiceness);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            return;
        CJob job = std::move(m_queue.front());
        m_queue.pop_front();
        ++m_running;
        lock.unlock();
        try
        {
            job.work();
        }
        catch (const std::exception&)
        {
            // The completion reads what the work left; a job that throws still completes.
        }
        lock.lock();
        --m_running;
        m_completed.push_back(std::move(job.completion));
        // Copied under the lock, then called without it, so that wake may itself call into the
        // pool.
        const std::function<void()> wake = m_wake;
        m_changed.notify_all();
        if (wake)
        {
            lock.unlock();
            wake();
            lock.lock();
        }
    }
}

std::size_t CWorkerPool::runCompleted()
{
    std::deque<std::function<void()>> ready;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Swapped out so that completions run unlocked and may submit more work.
        ready.swap(m_completed);
    }
    for (auto& completion : ready)
    {
        if (completion)
            completion();
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_pending;
    }
    return ready.size();
}

std::size_t CWorkerPool::pending() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending;
}

void CWorkerPool::waitIdle()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A job being run has left the queue, so the running count is needed too.
    m_changed.wait(lock, [this] { return m_queue.empty() && m_running == 0; });
}

} // namespace localroom
