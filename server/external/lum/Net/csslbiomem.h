#pragma once

#include "lum/base/nocopy.h"

#include <cstddef>
#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

namespace lum::base::net
{

// A memory BIO freed on every exit path.
class CSSLBIOMem : public lum::base::NoCopy
{
public:
    CSSLBIOMem();
    ~CSSLBIOMem();

    // Writes the whole range; fails when fewer than one byte could be written.
    void write(const void* data, size_t length);
    BIO* get() const { return m_bio; }

private:
    BIO* m_bio;
};

struct CX509Free
{
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct CEVPKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

using CX509Owner = std::unique_ptr<X509, CX509Free>;
using CEVPKeyOwner = std::unique_ptr<EVP_PKEY, CEVPKeyFree>;

} // namespace lum::base::net
