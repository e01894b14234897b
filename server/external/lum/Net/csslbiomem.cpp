/*
 * Owns one OpenSSL memory BIO and turns a failed creation or write into an exception.
 */
#include "lum/Net/csslbiomem.h"

#include "lum/Net/csslcontext.h"

#include <climits>

namespace lum::base::net
{

CSSLBIOMem::CSSLBIOMem() : m_bio(BIO_new(BIO_s_mem()))
{
    if (m_bio == nullptr)
        throwSSLErrors("CSSLBIOMem: CSSLBIOMem() failed");
}

CSSLBIOMem::~CSSLBIOMem()
{
    BIO_free(m_bio);
}

void CSSLBIOMem::write(const void* data, size_t length)
{
    // BIO_write() takes an int, so a longer length is refused before the cast.
    if (length > static_cast<size_t>(INT_MAX) || BIO_write(m_bio, data, static_cast<int>(length)) < 1)
        throwSSLErrors("CSSLBIOMem: write() failed");
}

} // namespace lum::base::net
