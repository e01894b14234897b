// Starts what the application's initialisation starts before any socket is used: SIGPIPE
// ignored (writes to a closed peer fail with EPIPE) and OpenSSL's tables loaded.

#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"

#include <gtest/gtest.h>

namespace
{

class NetEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        m_sockets.initialize();
        m_ssl.initialize();
    }
    void TearDown() override
    {
        m_ssl.shutdown();
        m_sockets.shutdown();
    }

private:
    lum::base::config::CSocketInitializer m_sockets{lum::base::CStringUtf8("CSocketInitializer")};
    lum::base::config::CSSLInitializer m_ssl{lum::base::CStringUtf8("CSSLInitializer")};
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new NetEnvironment);

} // namespace
