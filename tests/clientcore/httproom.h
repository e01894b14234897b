#pragma once

// The room's HTTP side on a temporary document root, the client's folders in a temporary home, and
// helpers to make zips and wait on the event loop.

#include "chttpside.h"

#include "clientcore/net/cnetworkclient.h"

#include <QSslCertificate>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Poker::cc::test
{

class CHttpRoom
{
public:
    CHttpRoom();
    ~CHttpRoom();

    localroom::CHttpSide& side() { return *m_side; }
    std::string root() const;
    std::string httpUrl() const { return m_side->httpUrl(); }
    std::string httpsUrl() const { return m_side->httpsUrl(); }
    void writeFile(const std::string& relative, const std::string& data) const;
    QList<QSslCertificate> authority() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<localroom::CHttpSide> m_side;
};

// XDG_DATA_HOME, XDG_CACHE_HOME and the program folder in a temporary folder for one test.
class CTempHome
{
public:
    CTempHome();
    ~CTempHome();
    std::string path() const;
    std::string content() const; // the content folder
    std::string app() const;     // the program folder

private:
    QTemporaryDir m_dir;
    QByteArray m_oldData;
    QByteArray m_oldCache;
};

struct CZipEntry
{
    std::string name;
    std::string data;
    bool link = false;
};
// Writes a zip made with libzip; false when it cannot.
bool makeZip(const std::string& path, const std::vector<CZipEntry>& entries);
std::string sha256Hex(const std::string& data);
std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& data);
bool fileExists(const std::string& path);
// Runs the event loop until the condition holds (false after the limit).
bool waitFor(const std::function<bool()>& condition, int limitMs = 30000);

// Records every callback of a listener.
class CRecordingListener : public INetworkClientEvents
{
public:
    struct Completion
    {
        bool success = false;
        std::string text;
        bool ifModifiedSince = false;
        bool onMainThread = false;
    };
    int started = 0;
    std::vector<std::pair<int64_t, int64_t>> progress;
    std::vector<Completion> completions;
    bool takeData = false;
    std::string data;

    void networkRequestStarted(CNetworkClient*, const CNetworkRequest*) override { ++started; }
    void networkRequestProgress(CNetworkClient*, const CNetworkRequest*, int64_t done, int64_t total) override
    {
        progress.emplace_back(done, total);
    }
    bool networkRequestDataReceived(CNetworkClient*, const CNetworkRequest*, bool, const char* bytes,
                                    int size) override
    {
        if (takeData)
            data.assign(bytes, static_cast<size_t>(size));
        return takeData;
    }
    void networkRequestComplete(CNetworkClient* client, const CNetworkRequest* request, bool success,
                                const lum::base::CStringUtf8& text) override;
};

} // namespace Poker::cc::test
