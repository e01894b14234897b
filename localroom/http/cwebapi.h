#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace localroom
{

class CWebBridge;
struct CWebSession;

// One request the web API received: method, path below its base, raw query and form parts in order.
struct CWebApiCall
{
    int type = 0;
    std::string method;
    std::string path;
    std::string query;
    std::vector<std::pair<std::string, std::string>> parts;
};

// The room's web API and analytics collector behind the HTTP side. Under each base ("api/services/",
// "api/v1/") it answers the paths of the 29 request types, each with its method, from the fixture file
// of its type ("NN.json", type 6 "06.txt"); with the room's sessions (setBridge) a player's own
// routes need his token and answer from the room's records, never from a fixture. Under
// "api/analytics/" a POST to "batch" is recorded.
// Every call is logged (part names and sizes, the "auth" value of the query masked); the latest calls
// and batches are kept for tests in rings bounded in count and bytes. A field longer than
// webinput::kMostFieldBytes is refused (413) before anything reads it.
class CWebApi
{
public:
    // A fresh six-digit confirmation code from the secure generator.
    static std::string newCode();
    explicit CWebApi(std::string fixtureDir);

    // True when the path (below the document root) is the web API's; then status, body and type hold
    // the answer.
    bool answer(const std::string& method, const std::string& path, const std::string& query,
                const std::vector<std::pair<std::string, std::string>>& parts, const std::string& body,
                int& status, std::string& content, std::string& contentType);

    // The request type of a method and a path below a base; 0 when none.
    static int typeOf(const std::string& method, const std::string& path);

    // What the rings hold: at most this many calls and batches, of at most these many bytes.
    static constexpr std::size_t kKeptCalls = 256;
    static constexpr std::size_t kKeptCallBytes = 1u << 20;
    static constexpr std::size_t kKeptBatches = 64;
    static constexpr std::size_t kKeptBatchBytes = 4u << 20;

    std::vector<CWebApiCall> calls() const;
    std::vector<std::string> batches() const;
    void clear();
    // Where log lines go (standard output when unset).
    void setLog(std::function<void(const std::string&)> log);
    // Answers the phone confirmation (7 to 10), the nickname checks (1 to 3) and the release notes
    // (28) from state kept per session's account, and a player's own routes from the room's records
    // (the bridge's hooks), instead of the fixtures.
    void setBridge(CWebBridge* bridge);
    // The clock of the confirmation codes, in seconds (a steady clock when unset).
    void setClock(std::function<std::int64_t()> now);

private:
    struct CPhoneState
    {
        std::string phone;
        bool verified = false;
        std::string code; // empty when none is waiting
        std::int64_t issuedAt = 0;
        int misses = 0;
        std::int64_t lockedUntil = 0;
    };
    struct CNickState
    {
        std::string nick;
        bool changed = false;
    };

    // The answer of a type kept in state; false when the type is not one of them.
    bool answerFromState(int type, const std::string& query,
                         const std::vector<std::pair<std::string, std::string>>& parts, int& status,
                         std::string& content);
    // A player's own route (friends, chests, table settings, purchases and their verification,
    // devices, club exports, features) from the room's records; time bought at a table ("extraData"
    // {"tableId": N}) also prolongs the insurance offer there.
    void answerPlayerRoute(int type, const std::string& below, const CWebSession& session,
                           const std::vector<std::pair<std::string, std::string>>& parts, int& status,
                           std::string& content, std::string& contentType);
    // The note of a confirmation code in the room's code file (without the lock).
    void noteCode(const std::string& login, const std::string& code);
    void log(const std::string& line);
    std::int64_t now() const;
    // Whether the room's accounts hold the nickname; asked without the lock.
    bool nickTakenInRoom(const std::string& nick);
    // Reads the nickname changed to and the phone number the room kept for the session's account,
    // once per account (without the lock).
    void loadKeptState(const CWebSession& session);
    // Has the room keep the state of the kind (without the lock); false when it was not saved.
    bool keepState(const CWebSession& session, const std::string& kind, const std::string& value);
    // Under the lock: whether the nickname is free, given what the room answered.
    bool nickAvailable(const std::string& nick, bool takenInRoom);

    std::string m_fixtureDir;
    CWebBridge* m_bridge = nullptr;
    std::function<std::int64_t()> m_now;
    std::map<std::string, CPhoneState> m_phones; // by login
    std::map<std::string, CNickState> m_nicks;   // by login
    std::set<std::string> m_loaded;              // logins whose kept state was read

    mutable std::mutex m_mutex;
    std::deque<CWebApiCall> m_calls;
    std::deque<std::size_t> m_callBytes;
    std::size_t m_keptCallBytes = 0;
    std::deque<std::string> m_batches;
    std::size_t m_batchBytes = 0;
    std::function<void(const std::string&)> m_log;
};

} // namespace localroom
