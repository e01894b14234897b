#pragma once

#include "cconnectionlimits.h"
#include "cpageactions.h"
#include "cpagetexts.h"
#include "croompages.h"
#include "cuploadrecorder.h"
#include "cwebapi.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib
{
class Server;
struct Request;
struct Response;
class ContentReader;
} // namespace httplib

namespace localroom
{

class CConnectionGuard;

// What the HTTP side does to the answers of one path, for tests of the client's error handling.
struct CHttpKnob
{
    int status = 0;          // answer with this status instead (0: as usual)
    bool stall = false;      // hold the request until the knob is cleared or the side stops
    int slowChunkMs = 0;     // send the body in 1 KiB chunks this far apart
    bool emptyBody = false;  // send no body at all
    std::string contentType; // replaces the content type
    bool hasBody = false;    // answer with `body` instead of the file
    std::string body;

    // A knob that only holds the requests.
    static CHttpKnob stalled()
    {
        CHttpKnob knob;
        knob.stall = true;
        return knob;
    }
};

// The room's HTTP side: plain HTTP and HTTPS (server certificate of the room's own authority) on
// 127.0.0.1, serving files of a document root. GET answers a file with Last-Modified and answers
// 304 to an If-Modified-Since that is not older than the file; "check" answers "OK" unless the root
// holds such a file. Names with "..", empty parts or a leading "/"
// inside the path are refused (404). POST answers its own body, a form its parts. It counts requests in
// flight and their most at once.
class CHttpSide
{
public:
    // certDir: the room's folder holding its authority (made there when missing).
    CHttpSide(const std::string& documentRoot, const std::string& certDir);
    ~CHttpSide();
    CHttpSide(const CHttpSide&) = delete;
    CHttpSide& operator=(const CHttpSide&) = delete;

    // Listens on free ports (or the given ones); throws std::runtime_error with the reason.
    void start(int httpPort = 0, int httpsPort = 0);
    void stop();

    int httpPort() const { return m_httpPort; }
    int httpsPort() const { return m_httpsPort; }
    std::string httpUrl() const;  // "http://127.0.0.1:<port>/"
    std::string httpsUrl() const; // "https://127.0.0.1:<port>/"
    const std::string& documentRoot() const { return m_root; }
    std::string caCertificateFile() const;

    // Answers the web API and collects analytics from fixtures of the folder (before start).
    void enableWebApi(const std::string& fixtureDir);
    CWebApi* webApi() const { return m_webApi.get(); }
    // Upload services and the web API's state, checked against the room's sessions (before start).
    void enableRoomServices(CWebBridge& bridge);
    CUploadRecorder* uploads() const { return m_uploads.get(); }
    // The room's own pages from its state (before start). testPages: page addresses nothing serves
    // answer the stand-in template, which tests record the client's calls in (else "page not found").
    void enablePages(CWebBridge& bridge, CPageHooks hooks, bool testPages);
    CRoomPages* pages() const { return m_pages.get(); }

    // The most bytes of one upload request and of what one account may keep (before start).
    void setUploadCaps(std::size_t perRequest, std::size_t perAccount);
    static constexpr std::size_t kDefaultUploadBytes = 16u << 20;
    static constexpr std::size_t kDefaultUploadBytesPerAccount = 64u << 20;
    // Answers POSTs to addresses without a handler with their parts, for tests of the client's
    // HTTP code; otherwise they are not found (404).
    void setEchoPosts(bool echo) { m_echoPosts = echo; }
    // The plain HTTP port serves only the root's files and "check": no web API, uploads, pages,
    // analytics or POST, and nothing asked for with a token (before start).
    void setPlainServesFilesOnly(bool only) { m_plainServesFilesOnly = only; }

    static constexpr std::size_t kMostAnalyticsBytes = 1u << 20;
    static constexpr std::size_t kMostFormBytes = 256u << 10;

    // What one web client may hold (before start).
    void setConnectionLimits(const CConnectionLimits& limits) { m_limits = limits; }
    const CConnectionGuard* guard() const { return m_guard.get(); }

    // Knobs by path below the root ("content/a.png"); a path of "*" applies to every path.
    void setKnob(const std::string& path, const CHttpKnob& knob);
    void clearKnob(const std::string& path);
    void clearKnobs();
    // "path status=404,stall,slow=20,empty,type=image/png,body=TEXT"; false with the reason.
    bool addKnobLine(const std::string& line, std::string& error);

    int inFlight() const { return m_inFlight.load(); }
    int mostInFlight() const { return m_mostInFlight.load(); }
    int requests() const { return m_requests.load(); }
    // Requests of one path so far.
    int requestsFor(const std::string& path) const;
    void resetCounts();
    // Waits until this many requests are held by a stall knob (false after the time in ms).
    bool waitForStalled(int count, int timeoutMs) const;

private:
    struct CServer;
    struct CExchange;
    void install(httplib::Server& server, bool secure);
    // One request: the first handler that takes it, else a POST's echo or 404, else the root's file.
    void serve(const httplib::Request& req, httplib::Response& res, bool post, const std::string& body,
               const std::vector<CFormPart>& parts, bool secure);
    bool answerByHandlers(CExchange& x);
    // The root's file for the address (a folder's "index.html", the page in the asked language),
    // else the stand-in of a site address or 404.
    void serveFile(CExchange& x);
    bool knobFor(const std::string& path, CHttpKnob& knob) const;
    void enter(const std::string& path);
    void leave();
    bool stallWhile(const std::string& path);
    // The stand-in page in the language: its own file where the root has one ("standin.de.html"),
    // else the template with the language's texts.
    bool readStandIn(std::string& page, const std::string& language = std::string()) const;
    // A handler's failure: a 500 and a log line.
    static void failed(const httplib::Request& req, httplib::Response& res, const std::string& what);
    static void log(const std::string& line);
    // The most bytes a POST to the path may send.
    std::size_t bodyCapFor(const std::string& rel) const;
    // Reads a POST's body or form parts under the cap of its path (upload files to disk); false
    // when the answer is set already (413, 400, 500).
    bool readBody(const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader,
                  std::string& body, std::vector<CFormPart>& parts);
    // A new file name for a streamed upload part.
    std::string incomingFile();

    std::string m_root;
    CPageTexts m_texts; // of the root's templates
    std::string m_certDir;
    std::unique_ptr<CWebApi> m_webApi;
    std::unique_ptr<CUploadRecorder> m_uploads;
    std::unique_ptr<CPageActions> m_pageActions;
    std::unique_ptr<CRoomPages> m_pages;
    CConnectionLimits m_limits;
    std::unique_ptr<CConnectionGuard> m_guard;
    std::unique_ptr<CServer> m_http;
    std::unique_ptr<CServer> m_https;
    int m_httpPort = 0;
    int m_httpsPort = 0;
    bool m_echoPosts = false;
    bool m_plainServesFilesOnly = false;
    std::size_t m_mostUploadBytes = kDefaultUploadBytes;
    std::size_t m_mostUploadBytesPerAccount = kDefaultUploadBytesPerAccount;
    std::atomic<unsigned> m_incoming{0};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::string, CHttpKnob> m_knobs;
    std::map<std::string, int> m_perPath;
    bool m_stopping = false;
    int m_stalled = 0;
    std::atomic<int> m_inFlight{0};
    std::atomic<int> m_mostInFlight{0};
    std::atomic<int> m_requests{0};
};

} // namespace localroom
