/*
 * Keeps a certificate authority and a server certificate signed by it as PEM files in one folder.
 * ensure() loads the authority from disk, makes a new one when the stored pair cannot be used,
 * then keeps the server certificate or issues another against that authority. serverPem() and
 * caPem() just read the files back, so ensure() must have succeeded on the folder first. OpenSSL
 * failures while making certificates end in fail(), which throws, while a stored file that cannot
 * be parsed counts as missing.
 */
#include "ccertificateauthority.h"

#include "cfileutils.h"

#include <ctime>
#include <memory>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace localroom
{

namespace
{

struct KeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree
{
    void operator()(X509* cert) const { X509_free(cert); }
};
struct BioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;
using BioPtr = std::unique_ptr<BIO, BioFree>;

constexpr long kDay = 24L * 3600;
constexpr long kAuthorityDays = 3650;
constexpr long kServerDays = 825;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error("certificates: " + what);
}

std::string bioText(BIO* bio)
{
    // The bytes belong to the BIO and have no terminating zero, so they are copied by length while
    // the BIO still lives.
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    return std::string(data, static_cast<size_t>(length));
}

std::string keyPem(EVP_PKEY* key)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    // The null cipher leaves the key unencrypted in the PEM text, so the result must be handled as
    // a secret.
    if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1)
        fail("cannot write a key");
    return bioText(bio.get());
}

std::string certPem(X509* cert)
{
    BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || PEM_write_bio_X509(bio.get(), cert) != 1)
        fail("cannot write a certificate");
    return bioText(bio.get());
}

// Gives null when the text holds no readable certificate, which ensure() takes as a reason to make
// a new one.
CertPtr readCert(const std::string& pem)
{
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return CertPtr(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

KeyPtr readKey(const std::string& pem)
{
    BioPtr bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return KeyPtr(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

// The issuer and subject in the context are what "hash" and "keyid" are worked out from, so the
// subject's public key must be set before this is called.
void addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr)
        fail("bad extension");
    // OpenSSL adds its own copy at the end of the list (-1), so ext is still ours to free.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

void randomSerial(X509* cert)
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1)
        fail("no random serial");
    // Clears the sign bit: a first byte of 0xF3 becomes 0x73, and the serial encodes as a positive
    // integer in 16 bytes without an extra leading zero.
    bytes[0] &= 0x7F;
    BIGNUM* number = BN_bin2bn(bytes, sizeof(bytes), nullptr);
    if (number == nullptr || BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert)) == nullptr)
    {
        BN_free(number);
        fail("no serial");
    }
    BN_free(number);
}

// A null issuer makes a self-signed authority; otherwise issuer and issuerKey must both be given
// and belong together.
CertPtr makeCert(EVP_PKEY* key, const char* commonName, const char* altNames, long days, X509* issuer,
                 EVP_PKEY* issuerKey)
{
    CertPtr cert(X509_new());
    if (!cert)
        fail("X509_new");
    // The field counts from zero, so 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert.get(), 2);
    randomSerial(cert.get());
    // Starting an hour in the past lets a client whose clock runs a little behind accept a
    // certificate made just now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * kDay);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Kav Local Room"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509* signerCert = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signerCert));
    const bool isCa = issuer == nullptr;
    addExtension(cert.get(), signerCert, NID_basic_constraints, isCa ? "critical,CA:TRUE" : "CA:FALSE");
    addExtension(cert.get(), signerCert, NID_key_usage,
                 isCa ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment");
    addExtension(cert.get(), signerCert, NID_subject_key_identifier, "hash");
    if (!isCa)
    {
        // "keyid" copies the issuer's subject key identifier, which the authority has because that
        // extension is added to both sorts of certificate.
        addExtension(cert.get(), signerCert, NID_authority_key_identifier, "keyid");
        addExtension(cert.get(), signerCert, NID_ext_key_usage, "serverAuth");
    }
    if (altNames != nullptr)
        addExtension(cert.get(), signerCert, NID_subject_alt_name, altNames);
    // Signing comes last because the signature covers everything set above; a later change would
    // make it invalid.
    if (X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) == 0)
        fail("X509_sign");
    return cert;
}

KeyPtr newKey()
{
    KeyPtr key(EVP_EC_gen("P-256"));
    if (!key)
        fail("cannot make a key");
    return key;
}

// Usable for at least another day.
bool fresh(X509* cert)
{
    const time_t limit = std::time(nullptr) + kDay;
    time_t check = limit;
    // X509_cmp_time gives 0 for a date it cannot read, so such a certificate counts as not fresh
    // and is replaced.
    return X509_cmp_time(X509_get0_notAfter(cert), &check) > 0;
}

} // namespace

CCertificateAuthority::CCertificateAuthority(const std::string& dir) : m_dir(dir) {}

void CCertificateAuthority::ensure()
{
    std::string caText;
    std::string caKeyText;
    CertPtr caCert;
    KeyPtr caKey;
    if (readTextFile(caCertificateFile(), caText) && readTextFile(caKeyFile(), caKeyText))
    {
        caCert = readCert(caText);
        caKey = readKey(caKeyText);
    }
    // Checks run from left to right, so the pointers are known to be set before the key match and
    // the date are looked at.
    if (!caCert || !caKey || X509_check_private_key(caCert.get(), caKey.get()) != 1 || !fresh(caCert.get()))
    {
        caKey = newKey();
        caCert = makeCert(caKey.get(), "Kav Local Room Authority", nullptr, kAuthorityDays, nullptr, nullptr);
        // A stop between these two writes leaves a missing or mismatched half, which the check
        // above finds on the next start.
        writePrivateFile(caKeyFile(), keyPem(caKey.get()));
        writeTextFile(caCertificateFile(), certPem(caCert.get()));
        m_createdAuthority = true;
    }

    std::string serverText;
    // A new authority cannot have signed the old server certificate, so the stored one is not even
    // read then.
    if (!m_createdAuthority && readTextFile(serverFile(), serverText))
    {
        // Both readers get the whole file, as each skips PEM blocks of the other kind.
        CertPtr cert = readCert(serverText);
        KeyPtr key = readKey(serverText);
        EVP_PKEY* caPublic = X509_get0_pubkey(caCert.get());
        // X509_verify checks the signature alone, so the expiry needs its own test.
        if (cert && key && X509_check_private_key(cert.get(), key.get()) == 1 && caPublic != nullptr &&
            X509_verify(cert.get(), caPublic) == 1 && fresh(cert.get()))
            return;
    }
    KeyPtr key = newKey();
    CertPtr cert = makeCert(key.get(), "localhost", "DNS:localhost,IP:127.0.0.1,IP:::1", kServerDays,
                            caCert.get(), caKey.get());
    writePrivateFile(serverFile(), certPem(cert.get()) + keyPem(key.get()));
}

std::string CCertificateAuthority::serverPem() const
{
    std::string text;
    if (!readTextFile(serverFile(), text))
        fail("cannot read " + serverFile());
    return text;
}

std::string CCertificateAuthority::caPem() const
{
    std::string text;
    if (!readTextFile(caCertificateFile(), text))
        fail("cannot read " + caCertificateFile());
    return text;
}

} // namespace localroom
