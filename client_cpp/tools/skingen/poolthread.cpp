#include "poolthread.h"

#include <QThread>
#include <QThreadPool>

namespace Poker::tools
{

int runOnPoolThread(const std::function<int()>& work)
{
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread()))
        return work();
    int result = 1;
    // waitForDone() waits on the pool's own lock, which outlives the task.
    pool->start([&]() { result = work(); });
    pool->waitForDone();
    return result;
}

} // namespace Poker::tools
