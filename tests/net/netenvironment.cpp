// Prepares the process as the application's initialisation does before any socket is used:
// writes to a closed peer must not raise SIGPIPE, and OpenSSL's error texts are loaded.

#include <csignal>
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

namespace
{

class NetEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        std::signal(SIGPIPE, SIG_IGN);
        OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
        ERR_clear_error();
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new NetEnvironment);

} // namespace
