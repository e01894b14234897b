#include "lum/Net/csslinitializer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

namespace lum::base::net
{

CSSLInitializer::CSSLInitializer(const lum::base::CStringUtf8& name) : lum::base::config::IInitializable(name) {}

void CSSLInitializer::initialize()
{
    OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr);
    ERR_clear_error();
}

void CSSLInitializer::shutdown()
{
    // OpenSSL frees its tables at process exit; ERR_free_strings does nothing since 1.1.
}

} // namespace lum::base::net
