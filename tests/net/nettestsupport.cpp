/*
 * Supplies network tests with temporary files, a throwaway set of certificates, child processes
 * joined by pipes, and small socket helpers. TestPki builds its certificates in memory with
 * makeCert() and writes them out through store(). PeerProcess starts a program through
 * spawnWithPipes() and collects its output in m_output, which readSome() fills and the wait
 * functions search. That output is read only while one of the object's methods runs, not in the
 * background. A failed start or file write throws, while the waits report through their return
 * value.
 */
#include "nettestsupport.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. The child is started with the same environment.
extern char** environ;

namespace nettest
{

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    // A TMPDIR that is set but empty counts as unset, otherwise the directory would be made in the
    // root.
    std::string pattern = std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/kavnet-XXXXXX";
    // mkdtemp() replaces the six X characters in place, so it needs a writable buffer with a
    // terminating zero; the final name is read back from it.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    m_path = buffer.data();
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // A failed open leaves the stream in a failed state too, so this one check also covers it.
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

namespace
{

// Lets unique_ptr release the object with OpenSSL's own function instead of delete.
struct EvpKeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct X509Free
{
    void operator()(X509* cert) const { X509_free(cert); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, EvpKeyFree>;
using CertPtr = std::unique_ptr<X509, X509Free>;

// Takes over the BIO and frees it, so the caller must not use it afterwards. The data pointer
// belongs to the BIO, which is why the text is copied first.
std::string bioText(BIO* bio)
{
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<size_t>(length));
    BIO_free(bio);
    return text;
}

// The null cipher and password arguments leave the key unencrypted, so a program can load it
// without asking for a password.
std::string keyPem(EVP_PKEY* key)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    return bioText(bio);
}

std::string certPem(X509* cert)
{
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, cert);
    return bioText(bio);
}

// The context tells OpenSSL which certificates a value refers to: "hash" for the subject key
// identifier is computed from the public key of cert, which must be set before this call.
void addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr)
        throw std::runtime_error("bad extension");
    // X509_add_ext() stores a copy, so the extension is still ours to free; -1 appends it.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A key with its certificate, kept in memory so that it can sign others as their issuer.
struct Made
{
    KeyPtr key;
    CertPtr cert;
};

// With a null issuer the certificate names itself as issuer and is signed with its own key, as a
// root is. Otherwise the issuer's subject name and key are used, so the issuer must stay alive
// during the call.
Made makeCert(const char* commonName, const char* altNames, bool isCa, const Made* issuer, long serial)
{
    Made made;
    made.key.reset(EVP_EC_gen("P-256"));
    if (!made.key)
        throw std::runtime_error("EVP_EC_gen failed");
    made.cert.reset(X509_new());
    X509* cert = made.cert.get();
    // The field counts from zero: 2 means version 3, the version that permits extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Starting an hour in the past tolerates small clock differences. The end lies 7 * 24 * 3600 =
    // 604800 seconds ahead, seven days from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7L * 24 * 3600);
    X509_set_pubkey(cert, made.key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509* issuerCert = issuer != nullptr ? issuer->cert.get() : cert;
    X509_set_issuer_name(cert, X509_get_subject_name(issuerCert));
    addExtension(cert, issuerCert, NID_basic_constraints, isCa ? "critical,CA:TRUE" : "CA:FALSE");
    addExtension(cert, issuerCert, NID_key_usage,
                 isCa ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment");
    addExtension(cert, issuerCert, NID_subject_key_identifier, "hash");
    if (altNames != nullptr)
        addExtension(cert, issuerCert, NID_subject_alt_name, altNames);
    EVP_PKEY* signer = issuer != nullptr ? issuer->key.get() : made.key.get();
    // Signing comes last because the signature covers all the fields and extensions set above; a
    // later change would invalidate it.
    if (X509_sign(cert, signer, EVP_sha256()) == 0)
        throw std::runtime_error("X509_sign failed");
    return made;
}

// Returns both the PEM text and the file paths; the name "server" gives server-key.pem and
// server-cert.pem. The paths hold only as long as the directory exists.
KeyAndCert store(const Made& made, const TempDir& dir, const std::string& name)
{
    KeyAndCert result;
    result.keyPem = keyPem(made.key.get());
    result.certPem = certPem(made.cert.get());
    result.keyFile = dir.file(name + "-key.pem");
    result.certFile = dir.file(name + "-cert.pem");
    writeFile(result.keyFile, result.keyPem);
    writeFile(result.certFile, result.certPem);
    return result;
}

// Makes a signed revocation list with no entries, valid for seven days: the issuer revokes
// nothing.
std::string emptyCrl(const Made& issuer)
{
    X509_CRL* crl = X509_CRL_new();
    // Counted from zero as well, so 1 means version 2.
    X509_CRL_set_version(crl, 1);
    X509_CRL_set_issuer_name(crl, X509_get_subject_name(issuer.cert.get()));
    ASN1_TIME* now = ASN1_TIME_adj(nullptr, time(nullptr), 0, 0);
    ASN1_TIME* next = ASN1_TIME_adj(nullptr, time(nullptr), 7, 0);
    // The set1 calls copy the times, so both originals are freed below.
    X509_CRL_set1_lastUpdate(crl, now);
    X509_CRL_set1_nextUpdate(crl, next);
    ASN1_TIME_free(now);
    ASN1_TIME_free(next);
    X509_CRL_sign(crl, issuer.key.get(), EVP_sha256());
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509_CRL(bio, crl);
    X509_CRL_free(crl);
    return bioText(bio);
}

} // namespace

TestPki::TestPki()
{
    // The authorities come first because the other certificates and the revocation list are signed
    // with their keys.
    const Made caMade = makeCert("Kav Test Authority", nullptr, true, nullptr, 1);
    const Made rogueMade = makeCert("Kav Rogue Authority", nullptr, true, nullptr, 2);
    ca = store(caMade, m_dir, "ca");
    rogueCa = store(rogueMade, m_dir, "rogue-ca");
    server = store(makeCert("localhost", "DNS:localhost,IP:127.0.0.1,IP:::1", false, &caMade, 10), m_dir,
                   "server");
    // Issued by the same authority as the server but for another name, so only a host name check
    // can tell it apart.
    otherHost = store(makeCert("other.example", "DNS:other.example", false, &caMade, 11), m_dir, "other");
    // Carries the same names as the server but comes from the other authority, so a host name
    // check alone would accept it.
    rogueServer = store(makeCert("localhost", "DNS:localhost,IP:127.0.0.1,IP:::1", false, &rogueMade, 12),
                        m_dir, "rogue");
    client = store(makeCert("kav client", nullptr, false, &caMade, 13), m_dir, "client");
    caCrlPem = emptyCrl(caMade);
    caFile = ca.certFile;
}

// Built on the first call and shared by later callers, which saves making the keys again for each
// test.
const TestPki& TestPki::instance()
{
    static const TestPki pki;
    return pki;
}

// The caller takes over the process and both descriptors. args must not be empty, since its first
// entry names the program.
ChildPipes spawnWithPipes(const std::vector<std::string>& args)
{
    int toChild[2];
    int fromChild[2];
    // Close-on-exec keeps the original pipe ends out of the child. If it inherited the write end
    // of its own input, it would never see that input end.
    if (pipe2(toChild, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    if (pipe2(fromChild, O_CLOEXEC) != 0)
    {
        close(toChild[0]);
        close(toChild[1]);
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copies made by dup2 do not carry the close-on-exec flag, so they survive as the child's
    // standard streams.
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // Error output joins the same pipe, so the waits find text from either stream.
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 2);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ChildPipes child;
    // Searches PATH for the program and returns the error code directly instead of setting errno.
    const int rc = posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop the child's ends: while it held the write end, reading would never
    // reach the end of output.
    close(toChild[0]);
    close(fromChild[1]);
    if (rc != 0)
    {
        close(toChild[1]);
        close(fromChild[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    child.in = toChild[1];
    child.out = fromChild[0];
    return child;
}

PeerProcess::PeerProcess(const std::vector<std::string>& args) : m_pid(-1), m_in(-1), m_out(-1), m_scanned(0)
{
    const ChildPipes child = spawnWithPipes(args);
    m_pid = child.pid;
    m_in = child.in;
    m_out = child.out;
    // Non-blocking, so a read cannot hang even if poll() reported data that is no longer there.
    fcntl(m_out, F_SETFL, fcntl(m_out, F_GETFL) | O_NONBLOCK);
}

PeerProcess::~PeerProcess()
{
    stop();
}

// Returns 1 when data was added, 0 when nothing came in time or the call was interrupted, and -1
// at the end of output or on an error.
int PeerProcess::readSome(int timeoutMs)
{
    if (m_out < 0)
        return -1;
    pollfd pfd{m_out, POLLIN, 0};
    if (poll(&pfd, 1, timeoutMs) <= 0)
        return 0;
    char buffer[4096];
    const ssize_t n = read(m_out, buffer, sizeof(buffer));
    if (n > 0)
    {
        m_output.append(buffer, static_cast<size_t>(n));
        return 1;
    }
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    return -1; // end of output
}

std::string PeerProcess::waitForLine(const std::string& text, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int rounds = 0; rounds < 100000; ++rounds)
    {
        // Searching from m_scanned keeps a line from being returned twice. For "ready" and "ACCEPT
        // *:4433" on two lines, the match is at 6 and the line end at 19, so the next search
        // starts at 20.
        const size_t at = m_output.find(text, m_scanned);
        if (at != std::string::npos)
        {
            // A match whose line has no newline yet is not returned, as the rest, such as the
            // digits of a port, may still be on its way.
            const size_t lineEnd = m_output.find('\n', at);
            if (lineEnd != std::string::npos)
            {
                const size_t lineStart = m_output.rfind('\n', at);
                const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
                m_scanned = lineEnd + 1;
                return m_output.substr(from, lineEnd - from);
            }
        }
        if (std::chrono::steady_clock::now() >= deadline || readSome(50) < 0)
            break;
    }
    return std::string();
}

// Searches all output from the beginning and leaves m_scanned alone, so text that has already been
// passed by waitForLine() counts at once.
bool PeerProcess::waitForOutput(const std::string& text, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int rounds = 0; rounds < 100000; ++rounds)
    {
        if (m_output.find(text) != std::string::npos)
            return true;
        if (std::chrono::steady_clock::now() >= deadline || readSome(50) < 0)
            break;
    }
    return m_output.find(text) != std::string::npos;
}

bool PeerProcess::waitForExit(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int rounds = 0; rounds < 100000 && m_pid > 0; ++rounds)
    {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        {
            // The process has been collected and its number may be reused, so it must not be
            // signalled or waited for again.
            m_pid = -1;
            // Picks up what the child wrote just before it ended, so later searches can find it.
            for (int drain = 0; drain < 1000 && readSome(0) > 0; ++drain)
            {
            }
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // Reading while waiting matters: a child blocked on a full pipe would never exit.
        readSome(20);
    }
    return m_pid <= 0;
}

// A pipe may accept only part of the text, so the loop goes on from what was written. An error
// ends it, and the caller is not told how much went through.
void PeerProcess::writeInput(const std::string& text)
{
    if (m_in < 0)
        return;
    size_t done = 0;
    for (int rounds = 0; rounds < 1000 && done < text.size(); ++rounds)
    {
        const ssize_t n = write(m_in, text.data() + done, text.size() - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
}

// Closing the pipe is how the child sees the end of its input. The -1 makes a second call
// harmless.
void PeerProcess::closeInput()
{
    if (m_in >= 0)
        close(m_in);
    m_in = -1;
}

void PeerProcess::killNow()
{
    if (m_pid > 0)
    {
        kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        // Tells stop() that no process is left, so it only closes the descriptors.
        m_pid = -1;
    }
    stop();
}

// Closes the input first, then asks with SIGTERM, and uses SIGKILL only if that fails. Each of the
// 100 rounds waits at most 20 ms, so the request lasts about two seconds at most, less when output
// arrives or ends. m_out is closed last because the rounds still read from it. Repeated calls do
// nothing more.
void PeerProcess::stop()
{
    closeInput();
    if (m_pid > 0)
    {
        kill(m_pid, SIGTERM);
        int status = 0;
        bool reaped = false;
        for (int rounds = 0; rounds < 100 && !reaped; ++rounds)
        {
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
                reaped = true;
            else
                readSome(20);
        }
        if (!reaped)
        {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
        m_pid = -1;
    }
    if (m_out >= 0)
        close(m_out);
    m_out = -1;
}

int waitForAcceptPort(PeerProcess& server)
{
    const std::string line = server.waitForLine("ACCEPT");
    // The last colon is used because an IPv6 address contains colons itself. A result of 0 means
    // that no line or no port was found.
    const size_t colon = line.rfind(':');
    if (colon == std::string::npos)
        return 0;
    return std::atoi(line.c_str() + colon + 1);
}

bool pumpUntil(const std::function<bool()>& step, const std::vector<int>& fds,
               std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (int rounds = 0; rounds < 20000; ++rounds)
    {
        // The step runs before the time check, so it gets at least one try even with a limit of
        // zero.
        if (step())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::vector<pollfd> pfds;
        for (int fd : fds)
            pfds.push_back(pollfd{fd, POLLIN, 0});
        // Serves as a pause that ends early when a descriptor becomes readable. The step runs
        // again after 10 ms anyway, which covers progress that does not show as incoming data.
        poll(pfds.data(), pfds.size(), 10);
    }
    return false;
}

int boundPort(int descriptor)
{
    // Large enough for either address family; ss_family then tells which layout to read. Ports are
    // stored in network byte order, hence ntohs().
    sockaddr_storage address;
    socklen_t length = sizeof(address);
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return 0;
    if (address.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
    return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
}

std::string loopback(bool ipv6)
{
    return ipv6 ? "::1" : "127.0.0.1";
}

} // namespace nettest
