#pragma once

#include "lum/config/iinitializable.h"

#include <vector>

namespace lum::base::config
{

// Starts process-wide services in registration order and stops them in the
// reverse order, logging each step on "Lum.Config".
class CInitializationManager
{
public:
    CInitializationManager() = default;
    ~CInitializationManager();
    CInitializationManager(const CInitializationManager&) = delete;
    CInitializationManager& operator=(const CInitializationManager&) = delete;

    void add(IInitializable* initializable, bool owned);
    // EConfigException when already initialised or shut down. A failing
    // initializer is logged FATAL and its exception continues to the caller.
    void initializeAll();
    // EConfigException when not initialised; a second call does nothing.
    // Failures are logged ERROR and the rest still shut down.
    void shutdownAll();

    bool isInitialized() const { return m_initialized; }
    bool isShutDown() const { return m_shutDown; }

private:
    struct Entry
    {
        IInitializable* initializable;
        bool owned;
        bool initialized;
    };

    bool m_initialized = false;
    bool m_shutDown = false;
    std::vector<Entry> m_entries;
};

} // namespace lum::base::config
