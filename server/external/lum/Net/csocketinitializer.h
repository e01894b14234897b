#pragma once

#include "lum/base/cstringutf8.h"
#include "lum/config/iinitializable.h"

namespace lum::base::net
{

// Prepares the process for sockets: writing to a closed peer must not raise SIGPIPE (OpenSSL
// writes with write(), which cannot ask for MSG_NOSIGNAL), so SIGPIPE is ignored from here on.
class CSocketInitializer : public lum::base::config::IInitializable
{
public:
    explicit CSocketInitializer(const lum::base::CStringUtf8& name);

    void initialize() override;
    void shutdown() override;

    bool isInitialized() const { return m_initialized; }

private:
    bool m_initialized;
};

} // namespace lum::base::net
