#pragma once

#include "lum/base/nocopy.h"

#include <pthread.h>

namespace lum::base::system
{

// Work that runs on a thread of its own.
class IRunnable
{
public:
    virtual void run() = 0;
    virtual ~IRunnable() = default;
};

// A joinable POSIX thread running an IRunnable (not owned). An exception that
// escapes run() is logged on the "System" logger and ends the thread.
class CThread : private lum::base::NoCopy
{
public:
    explicit CThread(IRunnable* runnable = nullptr) : m_runnable(runnable) {}
    ~CThread();

    void setRunnable(IRunnable* runnable) { m_runnable = runnable; }
    IRunnable* runnable() const { return m_runnable; }
    bool isStarted() const { return m_started; }

    void start();
    void join();

    static void* threadProc(void* runnable);

private:
    IRunnable* m_runnable = nullptr;
    bool m_started = false;
    pthread_t m_handle{};
};

} // namespace lum::base::system
