// Starts what the application's initialisation would start before any socket is used.

#include "lum/Net/csocketinitializer.h"
#include "lum/Net/csslinitializer.h"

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
    lum::base::net::CSocketInitializer m_sockets{lum::base::CStringUtf8("CSocketInitializer")};
    lum::base::net::CSSLInitializer m_ssl{lum::base::CStringUtf8("CSSLInitializer")};
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new NetEnvironment);

} // namespace
