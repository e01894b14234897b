#pragma once

#include "lum/config/iinitializable.h"

namespace lum::base::config
{

// Sockets need no library start on this platform; the initializer keeps a flag
// and makes writes to a closed peer fail with EPIPE instead of SIGPIPE.
class CSocketInitializer : public IInitializable
{
public:
    explicit CSocketInitializer(const lum::base::CStringUtf8& name = "CSocketInitializer")
        : IInitializable(name)
    {
    }

    void initialize() override;
    void shutdown() override { m_initialized = false; }
    bool isInitialized() const { return m_initialized; }

private:
    bool m_initialized = false;
};

} // namespace lum::base::config
