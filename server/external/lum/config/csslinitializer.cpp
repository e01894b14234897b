#include "lum/config/csslinitializer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace lum::base::config
{

void CSSLInitializer::initialize()
{
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    ERR_clear_error();
}

void CSSLInitializer::shutdown()
{
    // OpenSSL frees its tables itself at process exit.
    ERR_clear_error();
}

} // namespace lum::base::config
