/*
 * Runs the room's web side: a plain and a TLS server on the loopback address, both under one
 * CConnectionGuard. A GET goes straight to serve(); a POST first passes readBody(), which caps it
 * and streams uploaded files to disk. serve() counts the request, holds it while a knob stalls it,
 * tries the handlers in a fixed order and falls back to files below the document root. Handlers'
 * answers go out through CExchange::finish, where the path's knob can change them. Knobs, per-path
 * counts and the stopping flag share m_mutex, and m_changed wakes those who wait on them.
 */
#include "chttpside.h"

#include "../game/markup.h"
#include "../src/ccertificateauthority.h"
#include "cguardedserver.h"
#include "cwebbridge.h"

#include <httplib.h>

#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace localroom
{

namespace
{

// Both servers bind to this address and both URLs name it, so the side is reached from this
// machine only.
const char* const kHost = "127.0.0.1";

// HTTP dates are in GMT, hence gmtime_r: time 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
std::string httpDate(std::time_t t)
{
    std::tm tm{};
    ::gmtime_r(&t, &tm);
    char buffer[64];
    std::strftime(buffer, sizeof(buffer), "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buffer;
}

// Reads the form that httpDate() writes. The zone after the seconds is not looked at, and timegm
// takes the fields as UTC. On false t is left alone, and serveFile() then goes on to the whole
// file.
bool parseHttpDate(const std::string& text, std::time_t& t)
{
    std::tm tm{};
    const char* end = ::strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S", &tm);
    if (end == nullptr)
        return false;
    t = ::timegm(&tm);
    return true;
}

std::string contentTypeFor(const std::string& path)
{
    static const std::pair<const char*, const char*> kTypes[] = {
        {"png", "image/png"},
        {"zip", "application/zip"},
        {"json", "application/json"},
        {"html", "text/html; charset=utf-8"},
        {"js", "text/javascript; charset=utf-8"},
        {"css", "text/css; charset=utf-8"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"ini", "text/plain; charset=utf-8"},
        {"txt", "text/plain; charset=utf-8"},
        {"xml", "text/plain; charset=utf-8"},
    };
    // The suffix is compared as written, so "a.PNG" goes out as application/octet-stream like an
    // unknown one, while a name without a dot is taken for text.
    const auto dot = path.rfind('.');
    if (dot == std::string::npos)
        return "text/plain; charset=utf-8";
    const std::string suffix = path.substr(dot + 1);
    for (const auto& [known, type] : kTypes)
        if (suffix == known)
            return type;
    return "application/octet-stream";
}

// The path below the root, or empty when it would leave the root or names nothing.
std::string safeRelative(const std::string& requestPath)
{
    if (requestPath.size() < 2 || requestPath[0] != '/')
        return std::string();
    // A folder's address may end with "/".
    std::string rel = requestPath.substr(1);
    if (rel.size() > 1 && rel.back() == '/')
        rel.pop_back();
    // Checks part by part, so ".." is refused as a whole part while "a..b" passes. The <= lets the
    // empty part behind a last slash be seen: "/a//" loses one slash above, leaves "a/", and is
    // refused for the empty part at position 2.
    std::size_t start = 0;
    while (start <= rel.size())
    {
        const auto slash = rel.find('/', start);
        const std::string part =
            rel.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos ||
            part.find('\0') != std::string::npos)
            return std::string();
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return rel;
}

// The page paths that the stand-in page answers when they have no page of their own.
// The language a page is asked for in: the address's "locale" (as the client adds it), else the
// first language of Accept-Language; two or three letters, lower case; empty for English or
// none. Only the first few hundred bytes of either are read.
std::string pageLanguage(const std::string& query, const std::string& acceptLanguage)
{
    // Reads up to four letters so that a longer word is told from a three-letter code: "de-AT"
    // gives "de", while "german" gives "germ" and therefore nothing. File names are built from the
    // result, so it holds the letters a to z and no others.
    const auto letters = [](const std::string& text, size_t at)
    {
        std::string code;
        for (size_t i = at; i < text.size() && i < at + 4; ++i)
        {
            const char c = text[i];
            if (c >= 'A' && c <= 'Z')
                code += static_cast<char>(c - 'A' + 'a');
            else if (c >= 'a' && c <= 'z')
                code += c;
            else
                break;
        }
        // A code has to stop at the end of the text or at a separator, so "de1" is no language.
        const bool ended = at + code.size() >= text.size() || text[at + code.size()] == '&' ||
                           text[at + code.size()] == '-' || text[at + code.size()] == '_' ||
                           text[at + code.size()] == ',' || text[at + code.size()] == ';';
        return code.size() >= 2 && code.size() <= 3 && ended ? code : std::string();
    };
    std::string code;
    const std::string head = query.substr(0, 512);
    for (size_t at = 0; at < head.size() && code.empty();)
    {
        // Compared only where a parameter begins, so "mylocale=fr" does not count. A value that is
        // no code lets the search go on to the next parameter.
        if (head.compare(at, 7, "locale=") == 0)
            code = letters(head, at + 7);
        const size_t next = head.find('&', at);
        if (next == std::string::npos)
            break;
        at = next + 1;
    }
    // For an empty or blank header find_first_not_of gives npos; letters() then reads nothing and
    // returns an empty code.
    if (code.empty())
        code = letters(acceptLanguage.substr(0, 256), acceptLanguage.find_first_not_of(' '));
    // English is dropped only here, after the choice is made: "locale=en" from a browser that
    // prefers German stays English, as Accept-Language has been passed over by then.
    return code == "en" ? std::string() : code;
}

bool isSitePath(const std::string& rel)
{
    // The prefixes end with a slash, and safeRelative() has taken the last slash off the path, so
    // "site" alone does not match.
    for (const char* prefix : {"site/", "site-mac/", "site-win/", "cashier/"})
        if (rel.rfind(prefix, 0) == 0)
            return true;
    return false;
}

const char* const kStandInTemplate = "templates/standin.html";
// The largest page read whole to be filled in as a template; a larger one is sent as it is.
constexpr std::uint64_t kMostTemplateBytes = 1 << 20;

// Connections the kernel queues before the side accepts them.
constexpr int kBacklog = 1024;
// The most paths whose requests are counted one by one.
constexpr std::size_t kMostCountedPaths = 4096;
// The longest address the side routes.
constexpr std::size_t kMostPathBytes = 2048;
// What one request's form may hold: parts, their names and text values, and the first bytes of a
// streamed file kept in memory.
constexpr std::size_t kMostParts = 64;
constexpr std::size_t kMostPartHeaderBytes = 1024;
constexpr std::size_t kMostPartBytes = 64 * 1024;
constexpr std::size_t kFileHeadBytes = 64 * 1024;

} // namespace

// A server with the thread that runs its accept loop. The thread uses the server by plain pointer,
// so it has to be joined before the server goes, as stop() does.
struct CHttpSide::CServer
{
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

CHttpSide::CHttpSide(const std::string& documentRoot, const std::string& certDir)
    : m_root(documentRoot), m_texts(documentRoot), m_certDir(certDir)
{
    // Paths are joined as m_root + "/" + rel, so a trailing slash is taken off here.
    if (!m_root.empty() && m_root.back() == '/')
        m_root.pop_back();
}

CHttpSide::~CHttpSide()
{
    stop();
}

// The port is known once start() has bound it; when start() was given 0, it is the one the system
// chose.
std::string CHttpSide::httpUrl() const
{
    return "http://" + std::string(kHost) + ":" + std::to_string(m_httpPort) + "/";
}

std::string CHttpSide::httpsUrl() const
{
    return "https://" + std::string(kHost) + ":" + std::to_string(m_httpsPort) + "/";
}

std::string CHttpSide::caCertificateFile() const
{
    return CCertificateAuthority(m_certDir).caCertificateFile();
}

namespace
{
// The server's chain ends with the room's authority: a client that trusts the authority by its key
// (the web engine of the program) finds it in the chain.
bool addAuthorityToChain(SSL_CTX& ctx, const std::string& caPem)
{
    FILE* file = std::fopen(caPem.c_str(), "r");
    if (file == nullptr)
        return false;
    X509* authority = PEM_read_X509(file, nullptr, nullptr, nullptr);
    std::fclose(file);
    if (authority == nullptr)
        return false;
    // The add1 call takes a reference of its own, so this function's one is freed whether the call
    // succeeded or not.
    const bool added = SSL_CTX_add1_chain_cert(&ctx, authority) == 1;
    X509_free(authority);
    return added;
}
} // namespace

void CHttpSide::start(int httpPort, int httpsPort)
{
    CCertificateAuthority authority(m_certDir);
    authority.ensure();
    const std::string pem = authority.serverFile();
    const std::string caPem = authority.caCertificateFile();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set by stop(); cleared so that stalls hold requests again when the side is started anew.
        m_stopping = false;
    }

    // One guard for both servers, so the caps hold for plain and TLS connections together. The
    // servers keep a reference to it, so it has to live as long as they do.
    m_guard = std::make_unique<CConnectionGuard>(m_limits);
    m_http = std::make_unique<CServer>();
    m_http->server = std::make_unique<CGuardedServer<httplib::Server>>(*m_guard);
    m_https = std::make_unique<CServer>();
    m_https->server = std::make_unique<CGuardedServer<httplib::SSLServer>>(
        *m_guard,
        [pem, caPem](SSL_CTX& ctx)
        {
            // A step that fails makes the server invalid, which start() turns into an exception
            // below. The authority is added last, because loading the chain file replaces the
            // chain.
            return SSL_CTX_set_min_proto_version(&ctx, TLS1_2_VERSION) == 1 &&
                   SSL_CTX_use_certificate_chain_file(&ctx, pem.c_str()) == 1 &&
                   SSL_CTX_use_PrivateKey_file(&ctx, pem.c_str(), SSL_FILETYPE_PEM) == 1 &&
                   SSL_CTX_check_private_key(&ctx) == 1 && addAuthorityToChain(ctx, caPem);
        });
    if (!m_https->server->is_valid())
        throw std::runtime_error("the HTTPS side cannot use the certificate " + pem);

    for (CServer* s : {m_http.get(), m_https.get()})
    {
        httplib::Server& server = *s->server;
        server.set_keep_alive_timeout(2);
        server.set_tcp_nodelay(true);
        // The library's own limit is taken at the start: setUploadCaps() called later moves the
        // cap in readBody() but not this one. It is the larger of the two because one server takes
        // both kinds of body.
        server.set_payload_max_length(std::max(m_mostUploadBytes, kMostAnalyticsBytes));
        install(server, s == m_https.get());
    }
    const auto bind = [](httplib::Server& server, int port)
    {
        // A port of 0 or below asks for any free one. Both ways give the bound port, or a value
        // that the check below treats as failure.
        if (port > 0)
            return server.bind_to_port(kHost, port) ? port : -1;
        return server.bind_to_any_port(kHost);
    };
    m_httpPort = bind(*m_http->server, httpPort);
    m_httpsPort = bind(*m_https->server, httpsPort);
    // Both ports are bound before either thread starts, so a port in use ends in an exception and
    // not in half a side running.
    if (m_httpPort <= 0 || m_httpsPort <= 0)
    {
        stop();
        throw std::runtime_error("the HTTP side cannot listen on " + std::string(kHost));
    }
    // The casts go back to the types the servers were made with above; a change of type there has
    // to be made here too.
    static_cast<CGuardedServer<httplib::Server>&>(*m_http->server).widenBacklog(kBacklog);
    static_cast<CGuardedServer<httplib::SSLServer>&>(*m_https->server).widenBacklog(kBacklog);
    for (CServer* s : {m_http.get(), m_https.get()})
        s->thread = std::thread([server = s->server.get()] { server->listen_after_bind(); });
    // Returns only once both accept loops run, so a request or a stop() right after start() finds
    // them listening.
    for (CServer* s : {m_http.get(), m_https.get()})
        while (!s->server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void CHttpSide::stop()
{
    {
        // The flag comes first: requests held in stallWhile() wake up and answer 503. Without that
        // the joins below would wait for them, since a server's thread ends only after its
        // connection threads have.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (auto* s : {&m_http, &m_https})
    {
        // Servers already gone are passed over, so stop() may run twice, for instance when start()
        // fails and the destructor follows.
        if (!*s)
            continue;
        (*s)->server->stop();
        if ((*s)->thread.joinable())
            (*s)->thread.join();
        s->reset();
    }
}

void CHttpSide::setUploadCaps(std::size_t perRequest, std::size_t perAccount)
{
    m_mostUploadBytes = perRequest;
    m_mostUploadBytesPerAccount = perAccount;
    // A recorder that exists is told at once; one made later gets the value in
    // enableRoomServices(), so the two calls may come in either order.
    if (m_uploads)
        m_uploads->setStore(m_certDir + "/uploads/accounts", perAccount);
}

void CHttpSide::enableWebApi(const std::string& fixtureDir)
{
    m_webApi = std::make_unique<CWebApi>(fixtureDir);
}

void CHttpSide::enableRoomServices(CWebBridge& bridge)
{
    m_uploads = std::make_unique<CUploadRecorder>(bridge);
    m_uploads->setStore(m_certDir + "/uploads/accounts", m_mostUploadBytesPerAccount);
    m_pageActions = std::make_unique<CPageActions>(bridge);
    // The bridge goes only to a web API that already exists, so enableWebApi() has to be called
    // before this.
    if (m_webApi)
        m_webApi->setBridge(&bridge);
}

void CHttpSide::enablePages(CWebBridge& bridge, CPageHooks hooks, bool testPages)
{
    m_pages = std::make_unique<CRoomPages>(bridge, std::move(hooks), m_root);
    m_pages->setTestPages(testPages);
}

// Replaces the path's knob as a whole; settings of an earlier one are not kept. The wake-up lets
// stalled requests look again, and go on if the new knob does not stall.
void CHttpSide::setKnob(const std::string& path, const CHttpKnob& knob)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_knobs[path] = knob;
    }
    m_changed.notify_all();
}

void CHttpSide::clearKnob(const std::string& path)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_knobs.erase(path);
    }
    m_changed.notify_all();
}

void CHttpSide::clearKnobs()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_knobs.clear();
    }
    m_changed.notify_all();
}

bool CHttpSide::addKnobLine(const std::string& line, std::string& error)
{
    // For example "site/news.html status=503,slow=20". The path is written as safeRelative() gives
    // it, without a leading slash; "*" stands for paths without a knob of their own.
    const auto space = line.find(' ');
    if (space == std::string::npos || space == 0)
    {
        error = "a knob is 'path setting[,setting...]': " + line;
        return false;
    }
    const std::string path = line.substr(0, space);
    std::string rest = line.substr(space + 1);
    CHttpKnob knob;
    std::stringstream settings(rest);
    std::string item;
    // Split at commas, so a type or body given on such a line cannot hold one. Only the first '='
    // divides an item: "body=a=b" gives the body "a=b".
    while (std::getline(settings, item, ','))
    {
        const auto eq = item.find('=');
        const std::string name = item.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
        char* end = nullptr;
        const long number = std::strtol(value.c_str(), &end, 10);
        // The whole value has to be digits strtol can use: for "12x" it stops at the x and the
        // value is no number. One too large for long comes back as the largest long and fails the
        // range.
        const bool isNumber = !value.empty() && *end == '\0' && number >= 0 && number <= 100000;
        if (name == "status" && isNumber && number >= 100 && number <= 599)
            knob.status = static_cast<int>(number);
        else if (name == "slow" && isNumber)
            knob.slowChunkMs = static_cast<int>(number);
        else if (name == "stall" && value.empty())
            knob.stall = true;
        else if (name == "empty" && value.empty())
            knob.emptyBody = true;
        else if (name == "type" && !value.empty())
            knob.contentType = value;
        else if (name == "body")
        {
            // The flag tells a body that is empty on purpose from no body setting at all.
            knob.hasBody = true;
            knob.body = value;
        }
        else
        {
            error = "unknown HTTP knob setting '" + item + "'";
            return false;
        }
    }
    // Reached only when all items were understood, so a line with a mistake leaves the path's
    // earlier knob in place.
    setKnob(path, knob);
    return true;
}

int CHttpSide::requestsFor(const std::string& path) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_perPath.find(path);
    return it == m_perPath.end() ? 0 : it->second;
}

void CHttpSide::resetCounts()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_perPath.clear();
    m_requests = 0;
    // Requests under way go on counting, so the peak starts again from their number and not from
    // 0.
    m_mostInFlight = m_inFlight.load();
}

bool CHttpSide::waitForStalled(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The condition is tested before the first wait, so a count already reached returns at once; a
    // timeout gives false. stallWhile() sends the wake-up.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_stalled >= count; });
}

bool CHttpSide::knobFor(const std::string& path, CHttpKnob& knob) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A path's own knob hides the one for "*" completely; the two are not merged. The caller gets
    // a copy, so later changes do not touch an answer being made.
    auto it = m_knobs.find(path);
    if (it == m_knobs.end())
        it = m_knobs.find("*");
    if (it == m_knobs.end())
        return false;
    knob = it->second;
    return true;
}

void CHttpSide::enter(const std::string& path)
{
    {
        // Counts of new paths stop at a bound, so clients asking for ever new paths grow nothing.
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_perPath.find(path);
        if (it != m_perPath.end())
            ++it->second;
        else if (m_perPath.size() < kMostCountedPaths)
            m_perPath.emplace(path, 1);
    }
    ++m_requests;
    const int now = ++m_inFlight;
    int most = m_mostInFlight.load();
    // Raises the peak without the lock. A failed exchange loads the current value into most, so
    // the loop ends as soon as another thread has stored a peak at least as high. With a peak of 3
    // and requests counted as 4 and 5 at once, it ends at 5 in either order.
    while (now > most && !m_mostInFlight.compare_exchange_weak(most, now))
    {
    }
}

void CHttpSide::leave()
{
    --m_inFlight;
}

// Holds the request while its path's knob stalls; false when the side stops meanwhile.
bool CHttpSide::stallWhile(const std::string& path)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Looked up anew on each test, because the wait gives up the lock and the map may change
    // meanwhile; an iterator kept from before could point to an erased knob. Falls back to "*" as
    // knobFor() does.
    const auto stalled = [&]
    {
        auto it = m_knobs.find(path);
        if (it == m_knobs.end())
            it = m_knobs.find("*");
        return it != m_knobs.end() && it->second.stall;
    };
    if (!stalled())
        return true;
    // Counted and announced before the wait, because waitForStalled() sleeps on the same condition
    // variable.
    ++m_stalled;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return m_stopping || !stalled(); });
    --m_stalled;
    return !m_stopping;
}

// The reason goes to the log only and the client gets a fixed text. The path is cut at 200 bytes
// so that a long address does not fill the log.
void CHttpSide::failed(const httplib::Request& req, httplib::Response& res, const std::string& what)
{
    res.status = 500;
    res.set_content("internal error", "text/plain");
    const std::string path = req.path.substr(0, std::min<std::size_t>(req.path.size(), 200));
    log("http " + req.method + " " + path + " failed: " + what);
}

void CHttpSide::log(const std::string& line)
{
    // Static, so it is one lock for the whole process, and lines from different connection threads
    // do not mix.
    static std::mutex logMutex;
    std::lock_guard<std::mutex> lock(logMutex);
    std::cout << "localroom: " << line << std::endl;
}

bool CHttpSide::readStandIn(std::string& page, const std::string& language) const
{
    const std::string english = m_root + "/" + kStandInTemplate;
    std::ifstream in;
    // Turns "standin.html" into "standin.de.html" for German; the 5 is the length of ".html". When
    // there is no such file the English one is opened below.
    if (!language.empty() && english.size() > 5)
        in.open(english.substr(0, english.size() - 5) + "." + language + ".html", std::ios::binary);
    if (!in.is_open())
        in.open(english, std::ios::binary);
    if (!in.is_open())
        return false;
    std::stringstream data;
    data << in.rdbuf();
    // Rendered for the asked language even when the English file was the one found, so the texts
    // it names can still come in that language.
    page = m_texts.render(data.str(), language);
    return true;
}

// One request under way: what it asks, and its answer as the knob of its path shapes it.
struct CHttpSide::CExchange
{
    // Keeps references to the request, the response, the body and the parts, so it must not
    // outlive the serve() call that makes it. What a body provider needs later is copied out of
    // it.
    CExchange(const httplib::Request& request, httplib::Response& response, bool isPost,
              const std::string& content, const std::vector<CFormPart>& formParts)
        : req(request), res(response), post(isPost), body(content), parts(formParts),
          rel(safeRelative(request.path))
    {
    }

    const httplib::Request& req;
    httplib::Response& res;
    bool post;
    const std::string& body;
    const std::vector<CFormPart>& parts;
    std::string rel;
    std::string query;
    // Without TLS only the root's files and "check" are served, and nothing for a token.
    bool plainOnly = false;
    CHttpKnob knob;
    bool knobbed = false;
    // Leaves when the answer has been sent (a body provider holds a copy).
    std::shared_ptr<void> inFlight;

    void finish(int status, const std::string& content, const std::string& type);
};

void CHttpSide::CExchange::finish(int status, const std::string& content, const std::string& type)
{
    // A knob status of 0 means that none was set, so the answer keeps its own.
    res.status = knobbed && knob.status != 0 ? knob.status : status;
    std::string sent = knobbed && knob.hasBody ? knob.body : content;
    // Applied after the knob's own body, so "empty" wins when both are set.
    if (knobbed && knob.emptyBody)
        sent.clear();
    const std::string contentType = knobbed && !knob.contentType.empty() ? knob.contentType : type;
    if (knobbed && knob.slowChunkMs > 0 && !sent.empty())
    {
        // The provider runs after serve() has returned, when the exchange is gone, so it owns the
        // text through this pointer and holds the in-flight mark by copy.
        auto shared = std::make_shared<std::string>(std::move(sent));
        const int pause = knob.slowChunkMs;
        res.set_content_provider(
            shared->size(), contentType,
            [shared, pause, held = inFlight](size_t offset, size_t length, httplib::DataSink& sink)
            {
                // One pause before each piece of at most 1024 bytes: with slow=20 an answer of
                // 3000 bytes goes out as 1024, 1024 and 952, and takes at least 60 ms.
                std::this_thread::sleep_for(std::chrono::milliseconds(pause));
                return sink.write(shared->data() + offset, std::min<size_t>(length, 1024));
            });
    }
    else
        res.set_content(sent, contentType);
}

void CHttpSide::serve(const httplib::Request& req, httplib::Response& res, bool post, const std::string& body,
                      const std::vector<CFormPart>& parts, bool secure)
{
    CExchange x(req, res, post, body, parts);
    enter(x.rel);
    // A shared_ptr runs its deleter even for a null pointer, which makes this a guard that can be
    // copied: leave() runs when the last holder, here or in a body provider, is gone.
    x.inFlight = std::shared_ptr<void>(nullptr, [this](void*) { leave(); });
    if (!stallWhile(x.rel))
    {
        res.status = 503;
        return;
    }
    // Read after the stall, so the answer follows the knob that holds now, which need not be the
    // one that stalled it.
    x.knobbed = knobFor(x.rel, x.knob);
    const auto question = req.target.find('?');
    x.query = question == std::string::npos ? std::string() : req.target.substr(question + 1);
    x.plainOnly = !secure && m_plainServesFilesOnly;
    // Comes before handlers and files, so over a plain connection limited to files neither sees a
    // POST or a token from the query.
    if (x.plainOnly && (post || !CWebBridge::queryValue(x.query, "auth").empty()))
    {
        x.finish(post ? 404 : 403, post ? "not found" : "use HTTPS", "text/plain");
        return;
    }
    if (!x.plainOnly && answerByHandlers(x))
        return;
    if (x.post)
    {
        // No handler: not found, and nothing of the request comes back (tests may ask for the
        // parts' echo).
        if (!m_echoPosts)
        {
            x.finish(404, "not found", "text/plain");
            return;
        }
        // The echo repeats the body and then the parts in the order they came, with the file name
        // and type where they were given.
        std::string echoed = x.body;
        for (const auto& part : x.parts)
        {
            echoed += "form-data; name=\"" + part.name + "\"";
            if (!part.fileName.empty())
                echoed += "; filename=\"" + part.fileName + "\"";
            if (!part.contentType.empty())
                echoed += "\nContent-Type: " + part.contentType;
            echoed += "\n" + part.content + "\n";
        }
        x.finish(200, echoed, "text/plain; charset=utf-8");
        return;
    }
    serveFile(x);
}

bool CHttpSide::answerByHandlers(CExchange& x)
{
    const char* method = x.post ? "POST" : "GET";
    int status = 0;
    std::string content;
    std::string type;
    // A handler that takes the request has its answer sent; one that does not leaves nothing behind.
    const auto taken = [&](bool answered)
    {
        if (answered)
            x.finish(status, content, type);
        status = 0;
        content.clear();
        type.clear();
        return answered;
    };
    // The handlers are asked in a fixed order and the first that answers ends the search, so a
    // path known to two of them belongs to the earlier.
    if (m_uploads && taken(m_uploads->answer(method, x.rel, x.query, x.parts, status, content, type)))
        return true;
    if (m_pageActions && taken(m_pageActions->answer(method, x.rel, x.parts, x.body, x.req.remote_addr,
                                                     status, content, type)))
        return true;
    // For an uploaded file the content is the head that readBody() kept in memory, not the whole
    // file.
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& part : x.parts)
        fields.emplace_back(part.name, part.content);
    if (m_pages)
    {
        std::vector<std::pair<std::string, std::string>> pageFields = fields;
        // A POST without parts is read as a form in the body. The pages get only the names listed
        // here, so a new field of such a form has to be added to the list.
        if (x.parts.empty() && x.post)
            for (const char* name : {"auth", "game", "bet", "stake", "money", "round", "move", "peek",
                                     "locale", "offer", "secret", "avatar"})
                pageFields.emplace_back(name, CWebBridge::queryValue(x.body, name));
        if (taken(m_pages->answer(method, x.rel, x.query, x.req.get_header_value("Accept-Language"),
                                  pageFields, status, content, type)))
            return true;
    }
    return m_webApi && taken(m_webApi->answer(method, x.rel, x.query, fields, x.body, status, content, type));
}

void CHttpSide::serveFile(CExchange& x)
{
    if (x.rel.empty())
    {
        x.finish(404, "not found", "text/plain");
        return;
    }
    std::string file = m_root + "/" + x.rel;
    // The folder the final file has to lie in. It changes together with file, or the check further
    // down would refuse what was found elsewhere.
    std::string root = m_root;
    struct stat st
    {
    };
    // The avatars players uploaded live in the room's folder, beside the document root's own.
    bool uploadedAvatar = false;
    if (!m_certDir.empty() && x.rel.rfind("avatars/", 0) == 0)
    {
        const std::string uploaded = m_certDir + "/" + x.rel;
        // Only a regular file takes the place of the document root's; otherwise the path is looked
        // up there as usual.
        if (::stat(uploaded.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        {
            file = uploaded;
            root = m_certDir + "/avatars";
            uploadedAvatar = true;
        }
    }
    // The pages of each platform are the same pages.
    for (const char* platform : {"site-mac/", "site-win/"})
        if (x.rel.rfind(platform, 0) == 0 && ::stat(file.c_str(), &st) != 0)
            file = m_root + "/site/" + x.rel.substr(std::string(platform).size());
    // A folder answers with its "index.html".
    if (::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        file += "/index.html";
    // A page written in the asked language ("index.de.html" beside "index.html") answers
    // instead; English is the fallback.
    const std::string language =
        pageLanguage(x.query, x.req.has_header("Accept-Language") ? x.req.get_header_value("Accept-Language")
                                                                  : std::string());
    // For a German reader "help.html" becomes "help.de.html" if that is a regular file. This comes
    // after the folder step, so a folder's index page has its languages too.
    if (!language.empty() && file.size() > 5 && file.compare(file.size() - 5, 5, ".html") == 0)
    {
        const std::string localized = file.substr(0, file.size() - 5) + "." + language + ".html";
        if (::stat(localized.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            file = localized;
    }
    char real[PATH_MAX];
    char realRoot[PATH_MAX];
    // stat() runs again so that st holds the time and size of the file finally chosen. realpath()
    // resolves links, so one that leads out of the folder counts as not found. The "/" behind the
    // root keeps "/srv/web2/a" from passing for something in "/srv/web".
    const bool found = ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                       ::realpath(file.c_str(), real) != nullptr &&
                       ::realpath(root.c_str(), realRoot) != nullptr &&
                       std::string(real).rfind(std::string(realRoot) + "/", 0) == 0;
    if (!found)
    {
        std::string page;
        if (x.rel == "check")
            x.finish(200, "OK", "text/plain; charset=utf-8");
        else if (!x.plainOnly && isSitePath(x.rel) && m_pages)
        {
            int status = 0;
            std::string type;
            m_pages->notFound(x.rel, x.query, x.req.get_header_value("Accept-Language"), status, page, type);
            x.finish(status, page, type);
        }
        else if (!x.plainOnly && isSitePath(x.rel) && readStandIn(page, language))
        {
            // The template names the page it stands in for.
            const std::string name = escapeMarkup(x.rel);
            // The search goes on behind the inserted name, so a name that itself holds the mark is
            // not replaced again and the loop comes to an end.
            for (auto at = page.find("%PAGE%"); at != std::string::npos;
                 at = page.find("%PAGE%", at + name.size()))
                page.replace(at, 6, name);
            x.finish(200, page, "text/html; charset=utf-8");
        }
        else
            x.finish(404, "not found", "text/plain");
        return;
    }
    x.res.set_header("Last-Modified", httpDate(st.st_mtime));
    std::time_t since = 0;
    // Equal times count as unchanged: for a file time of 1000 a since of 1000 gives 304, and 999
    // goes on to the file. A status set by a knob switches this off, as a 304 would hide it.
    if (x.req.has_header("If-Modified-Since") &&
        parseHttpDate(x.req.get_header_value("If-Modified-Since"), since) && st.st_mtime <= since &&
        !(x.knobbed && x.knob.status != 0))
    {
        x.res.status = 304;
        return;
    }
    // A page is a template where it names texts: it goes out with those of its language.
    if (file.size() > 5 && file.compare(file.size() - 5, 5, ".html") == 0 &&
        static_cast<std::uint64_t>(st.st_size) <= kMostTemplateBytes)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream data;
        data << in.rdbuf();
        // A page that names no texts falls through and is sent like other files.
        if (CPageTexts::isTemplate(data.str()))
        {
            x.finish(200, m_texts.render(data.str(), language), contentTypeFor(file));
            return;
        }
    }
    // finish() needs the whole text to replace it or to slow it down. A knob that sets only the
    // type goes on to the streamed answer, which applies the type itself.
    if (x.knobbed && (x.knob.hasBody || x.knob.emptyBody || x.knob.slowChunkMs > 0 || x.knob.status != 0))
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream data;
        data << in.rdbuf();
        x.finish(200, data.str(), contentTypeFor(file));
        return;
    }
    // Large files are read as they are sent.
    auto stream = std::make_shared<std::ifstream>(file, std::ios::binary);
    std::string type = contentTypeFor(file);
    if (uploadedAvatar)
    {
        // An uploaded avatar keeps its own picture type under the ".png" name the client asks.
        char head[3] = {};
        stream->read(head, sizeof(head));
        if (stream->gcount() == 3 && std::string(head, 3) == "\xFF\xD8\xFF")
            type = "image/jpeg";
        // A file shorter than three bytes leaves the stream in a failed state, in which the
        // provider's seekg() would do nothing.
        stream->clear();
    }
    auto buffer = std::make_shared<std::vector<char>>(64 * 1024);
    x.res.status = 200;
    // Called with the next offset until st_size bytes are out, at most 64 KiB a time, so memory
    // stays small for large files. If the file has become shorter meanwhile, nothing is read and
    // false ends the transfer. The captured inFlight keeps the request counted until the provider
    // goes.
    x.res.set_content_provider(
        static_cast<size_t>(st.st_size), x.knobbed && !x.knob.contentType.empty() ? x.knob.contentType : type,
        [stream, buffer, inFlight = x.inFlight](size_t offset, size_t length, httplib::DataSink& sink)
        {
            const size_t want = std::min(length, buffer->size());
            stream->seekg(static_cast<std::streamoff>(offset));
            stream->read(buffer->data(), static_cast<std::streamsize>(want));
            const std::streamsize got = stream->gcount();
            return got > 0 && sink.write(buffer->data(), static_cast<size_t>(got));
        });
}

void CHttpSide::install(httplib::Server& server, bool secure)
{
    using Parts = std::vector<CFormPart>;
    const auto serve = [this, secure](const httplib::Request& req, httplib::Response& res, bool post,
                                      const std::string& body, const Parts& parts)
    { this->serve(req, res, post, body, parts, secure); };
    // Every handler runs under one catch: a failure is a 500 and a log line, never the room's end.
    const auto handle = [serve](const httplib::Request& req, httplib::Response& res, bool post,
                                const std::string& body, const Parts& parts)
    {
        try
        {
            serve(req, res, post, body, parts);
        }
        catch (const std::exception& e)
        {
            failed(req, res, e.what());
        }
        catch (...)
        {
            failed(req, res, "an unknown failure");
        }
    };
    // Takes what leaves a handler past the catches in this function, such as something other than
    // a std::exception thrown while a POST's body is read.
    server.set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr failure)
        {
            std::string what = "an unknown failure";
            try
            {
                if (failure)
                    std::rethrow_exception(failure);
            }
            catch (const std::exception& e)
            {
                what = e.what();
            }
            catch (...)
            {
            }
            failed(req, res, what);
        });
    // Overlong addresses are refused before any routing looks at them.
    server.set_pre_routing_handler(
        [](const httplib::Request& req, httplib::Response& res)
        {
            // An address of 2048 bytes still passes, one of 2049 gets 414; the query is not part
            // of req.path.
            if (req.path.size() <= kMostPathBytes)
                return httplib::Server::HandlerResponse::Unhandled;
            res.status = 414;
            res.set_content("address too long", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        });
    server.Get(".*", [handle](const httplib::Request& req, httplib::Response& res)
               { handle(req, res, false, std::string(), Parts()); });
    // Read through the content reader so that form parts keep their order, each body under the cap
    // of its address: refused with 413 as soon as its length or its chunks pass it.
    server.Post(".*",
                [this, handle](const httplib::Request& req, httplib::Response& res,
                               const httplib::ContentReader& reader)
                {
                    std::string body;
                    // Has to stand before the clean-up: locals are destroyed in reverse order, so
                    // the clean-up still finds the parts, after a refusal or an exception as well.
                    Parts parts;
                    // Files the request streamed to disk go with it unless an upload kept them.
                    std::shared_ptr<void> cleanUp(nullptr,
                                                  [&parts](void*)
                                                  {
                                                      std::error_code error;
                                                      for (const CFormPart& part : parts)
                                                          if (!part.storedFile.empty())
                                                              std::filesystem::remove(part.storedFile, error);
                                                  });
                    try
                    {
                        // On false readBody() has already filled the response, so nothing more is
                        // done than the clean-up.
                        if (readBody(req, res, reader, body, parts))
                            handle(req, res, true, body, parts);
                    }
                    catch (const std::exception& e)
                    {
                        failed(req, res, e.what());
                    }
                });
}

std::size_t CHttpSide::bodyCapFor(const std::string& rel) const
{
    // Chosen by the path alone, so the cap is known before a byte of the body is read. Uploads
    // have a cap only where an upload recorder exists; otherwise their paths fall under the
    // smaller cases below.
    if (m_uploads && !CUploadRecorder::endpointOf("POST", rel).empty())
        return m_mostUploadBytes;
    if (rel == "api/analytics/batch")
        return kMostAnalyticsBytes;
    return kMostFormBytes;
}

bool CHttpSide::readBody(const httplib::Request& req, httplib::Response& res,
                         const httplib::ContentReader& reader, std::string& body,
                         std::vector<CFormPart>& parts)
{
    const std::string rel = safeRelative(req.path);
    const std::size_t cap = bodyCapFor(rel);
    const bool upload = m_uploads && !CUploadRecorder::endpointOf("POST", rel).empty();
    // Part of the body may still be unread, and on a kept connection it would be taken for the
    // next request; so the connection ends after this answer. It gives back false, which lets the
    // callers return it directly.
    const auto refuse = [&](int status, const std::string& why, const char* answer = nullptr)
    {
        res.status = status;
        res.set_header("Connection", "close");
        CConnectionGuard::closeAfterAnswer();
        res.set_content(answer != nullptr ? answer
                        : status == 413   ? "too large"
                                          : "bad request",
                        "text/plain");
        log("http POST " + rel.substr(0, std::min<std::size_t>(rel.size(), 200)) + " refused: " + why);
        return false;
    };
    if (req.has_header("Content-Length"))
    {
        const std::string text = req.get_header_value("Content-Length");
        // Nineteen digits are at most 9999999999999999999, which fits in 64 unsigned bits, so
        // stoull cannot overflow. Signs and spaces fail the digit test.
        if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
            return refuse(400, "a bad Content-Length");
        const unsigned long long length = std::stoull(text);
        if (length > cap)
            return refuse(413, "a body of " + text + " bytes passes the cap of " + std::to_string(cap));
    }
    std::size_t total = 0;
    bool over = false;
    bool partTooLong = false;
    std::string failure;
    std::unique_ptr<std::ofstream> file;
    // An upload's file is written only for a known session, and only as far as its account's space.
    bool unauthorized = false;
    bool quotaFull = false;
    bool spaceKnown = false;
    std::size_t fileSpace = 0;
    // Adds up what really arrives, over the parts together. It covers chunked bodies, which
    // announce no length for the check above.
    const auto count = [&](std::size_t length)
    {
        total += length;
        over = total > cap;
        return !over;
    };
    bool read = false;
    if (req.is_multipart_form_data())
        read = reader(
            [&](const httplib::MultipartFormData& header)
            {
                // A new part begins, so the file of the one before is closed; the data callback
                // also takes an open file to mean that the current part goes to disk.
                file.reset();
                if (parts.size() >= kMostParts || header.name.size() > kMostPartHeaderBytes ||
                    header.filename.size() > kMostPartHeaderBytes ||
                    header.content_type.size() > kMostPartHeaderBytes)
                {
                    failure = "too many or too long parts";
                    return false;
                }
                CFormPart part;
                part.name = header.name;
                part.fileName = header.filename;
                part.contentType = header.content_type;
                if (upload && !header.filename.empty())
                {
                    // The token comes from the parts already read, so a form has to send "auth"
                    // before its file. The first one with text counts.
                    std::string token;
                    for (const CFormPart& before : parts)
                        if (before.name == "auth" && token.empty())
                            token = before.content;
                    CWebSession session;
                    if (!m_uploads->sessionOf(token, session))
                    {
                        unauthorized = true;
                        return false;
                    }
                    // Asked once per request and then counted down, so the files of one form share
                    // the space: with 100 bytes left a file of 60 leaves 40, and a second one of
                    // 50 fills the quota.
                    if (!spaceKnown)
                        fileSpace = m_uploads->spaceLeft(session.login);
                    spaceKnown = true;
                    // Past the account's space the rest is read (within the request's cap) and
                    // dropped: the answer is 413 once the request is whole.
                    if (quotaFull || fileSpace == 0)
                    {
                        quotaFull = true;
                        parts.push_back(std::move(part));
                        return true;
                    }
                    part.storedFile = incomingFile();
                    file = std::make_unique<std::ofstream>(part.storedFile, std::ios::binary);
                    ::chmod(part.storedFile.c_str(), 0600);
                    if (!*file)
                    {
                        failure = "the upload cannot be stored";
                        // Added although it failed, so that the clean-up in the POST handler knows
                        // the file's name.
                        parts.push_back(std::move(part));
                        return false;
                    }
                }
                parts.push_back(std::move(part));
                return true;
            },
            [&](const char* data, size_t length)
            {
                if (!count(length) || parts.empty())
                    return false;
                // Data belongs to the part whose header came last.
                CFormPart& part = parts.back();
                // A file past the account's space is read and dropped.
                if (quotaFull && upload && !part.fileName.empty())
                    return true;
                // The piece that does not fit is dropped whole, and so is the rest of the file;
                // reading goes on so that the answer can follow the complete request.
                if (file && length > fileSpace)
                {
                    // The file stops here and goes with the request.
                    quotaFull = true;
                    file.reset();
                    return true;
                }
                if (file)
                {
                    // The head and the count part ways here: of a file of 100 KiB the content
                    // keeps the first 64 KiB, while size reaches 102400.
                    fileSpace -= length;
                    // Its first bytes stay for the picture's size; the rest goes to the file only.
                    if (part.content.size() < kFileHeadBytes)
                        part.content.append(data, std::min(length, kFileHeadBytes - part.content.size()));
                    part.size += length;
                    file->write(data, static_cast<std::streamsize>(length));
                    if (!*file)
                    {
                        failure = "the upload cannot be stored";
                        return false;
                    }
                    return true;
                }
                // A part past its cap is dropped while the rest comes (under the request's cap).
                if (partTooLong || part.content.size() + length > kMostPartBytes)
                {
                    // The flag holds for the whole request, so later text parts are dropped too
                    // and the answer is 413. For example 60000 bytes held and 6000 more make
                    // 66000, past the 65536 allowed.
                    partTooLong = true;
                    part.content.clear();
                    return true;
                }
                part.content.append(data, length);
                return true;
            });
    else
        read = reader(
            [&](const char* data, size_t length)
            {
                // A false from here stops the reader, and the flag set in count() turns into a 413
                // below.
                if (!count(length))
                    return false;
                body.append(data, length);
                return true;
            });
    // Closed before the parts are handed on, so bytes still in the stream's buffer are written out
    // before a handler opens the file.
    file.reset();
    // The files streamed so far go with the request (the Post handler's clean-up).
    if (unauthorized)
        return refuse(401, "an upload without a session for its auth", "ERROR:401:NO_SESSION");
    // The particular reasons are asked before the plain !read: a callback that returns false makes
    // the read fail as well, and its reason would be lost behind "a body that cannot be read".
    if (quotaFull)
        return refuse(413, "the account's upload space is full", "ERROR:413:QUOTA");
    if (over)
        return refuse(413, "the body passes the cap of " + std::to_string(cap) + " bytes");
    // The status hangs on the wording: a failure text that holds "stored" is the side's own
    // trouble and gives 500, others give 400. Keep the word when changing those texts.
    if (!failure.empty())
        return refuse(failure.find("stored") != std::string::npos ? 500 : 400, failure);
    if (!read)
        return refuse(400, "a body that cannot be read");
    if (partTooLong)
        return refuse(413, "a form part passes the cap of " + std::to_string(kMostPartBytes) + " bytes");
    return true;
}

std::string CHttpSide::incomingFile()
{
    const std::string folder = m_certDir + "/uploads/incoming";
    std::error_code error;
    // An error here is not reported; it shows when readBody() cannot open the file and answers
    // 500.
    std::filesystem::create_directories(folder, error);
    ::chmod((m_certDir + "/uploads").c_str(), 0700);
    ::chmod(folder.c_str(), 0700);
    // The process id keeps names apart between processes that share the folder, the counter
    // between the files of this one: process 812 makes "812-1.part", then "812-2.part".
    return folder + "/" + std::to_string(::getpid()) + "-" + std::to_string(++m_incoming) + ".part";
}

} // namespace localroom
