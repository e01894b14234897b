#pragma once

#include "lum/config/iinitializable.h"
#include "lum/system/cthread.h"

#include <atomic>
#include <mutex>

namespace lum::base::config
{

// Receives the termination and hang-up signals.
class ISystemEventListener
{
public:
    virtual ~ISystemEventListener() = default;
    virtual void onStopSignal(const char* text) = 0;
    virtual void onHangupSignal(const char* text) = 0;
};

// Turns SIGTERM, SIGINT, SIGQUIT and SIGHUP into listener calls, an INFO line
// on "Lum.Config.Init" and a line on the standard output. The signal handler
// only writes the signal number to a pipe; a thread of the handler does the
// rest outside the signal context.
class CSystemEventHandler : public IInitializable, private lum::base::system::IRunnable
{
public:
    // The process-wide handler, created on first use and kept for the life of the process.
    static CSystemEventHandler& instance();

    void initialize() override;
    void shutdown() override {}

    // Returns only after a call into the previous listener, made on the handler's thread, has
    // ended: the caller may then destroy that listener.
    void setListener(ISystemEventListener* listener);
    ISystemEventListener* listener() const { return m_listener.load(); }

    // Reports one signal (what the handler thread does for each signal received).
    void handleSignal(int signal);

private:
    CSystemEventHandler();
    static void onSignal(int signal);
    void run() override;

    std::atomic<ISystemEventListener*> m_listener{nullptr};
    // Held while a listener is called; recursive, so a listener may replace itself.
    std::recursive_mutex m_listenerCall;
    int m_pipe[2] = {-1, -1};
    lum::base::system::CThread m_thread;
};

} // namespace lum::base::config
