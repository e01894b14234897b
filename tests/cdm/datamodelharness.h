#pragma once

// A data model on a fake clock and a fixed random source, stepped by the test (or by its own
// thread), with every notification it posts collected in order.

#include "../stores/fakeclock.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/config/randomsource.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cdmtest
{

using Poker::cdm::CNotification;

// Every draw gives the same number; 0 picks the shortest intervals (reconnect 5 s,
// keep-alive 60 s, request time-out 65 s).
class CFixedRandom : public Poker::cdm::IRandomSource
{
public:
    explicit CFixedRandom(int32_t value = 0) : m_value(value) {}
    int32_t next() override { return m_value; }

private:
    int32_t m_value;
};

// A notification as the test keeps it: its kind, params and the type of its message(s).
struct Seen
{
    int kind = 0;
    std::map<std::string, std::string> params;
    std::vector<int> ids;
    int messageType = -1;
    int secondMessageType = -1;
    int resultCode = -1;
    std::string resultText;
    uint32_t srcMsgId = 0;
    std::string param(const char* name) const
    {
        auto it = params.find(name);
        return it == params.end() ? std::string() : it->second;
    }
};

class Harness
{
public:
    static constexpr std::chrono::milliseconds kLimit{20000};

    // threaded: the model runs its own thread (a 2 ms pause between cycles); otherwise the
    // harness runs the cycles.
    explicit Harness(bool threaded = false, int32_t randomValue = 0);
    ~Harness();

    // The thread's longest wait with nothing to do, for the models created next.
    void setRestWaitLimit(std::chrono::milliseconds limit) { m_restWaitLimit = limit; }
    void create(int lobbyPort, const std::string& caPem);
    void createWithoutLobby(const std::string& caPem);
    void destroy();
    Poker::cdm::CClientDataModel& model() { return *m_model; }
    Poker::cdm::test::CFakeClock& clock() { return m_clock; }

    // Runs cycles (or lets the thread run) until the test holds; false after the time limit.
    bool until(const std::function<bool()>& test, std::chrono::milliseconds limit = kLimit);
    // Runs the given number of cycles (stepped mode), collecting what they post.
    void cycles(int count);
    // Until a notification of the kind (matching the test, if any) was seen after index from.
    bool waitFor(int kind, size_t from = 0, const std::function<bool(const Seen&)>& test = {});
    void collect();

    const std::vector<Seen>& seen() const { return m_seen; }
    // Called with every notification as it is collected (before it is kept as Seen).
    std::function<void(const CNotification&)> onNotification;
    size_t count(int kind, size_t from = 0) const;
    // The last notification of the kind; null when none came.
    const Seen* last(int kind) const;
    // Kinds seen from the index on, without ntBeginRequest and ntEndRequest.
    std::vector<int> kinds(size_t from = 0) const;
    // Types of the ntMessage notifications from the index on.
    std::vector<int> messageTypes(size_t from = 0) const;
    size_t mark() const { return m_seen.size(); }

private:
    bool m_threaded;
    std::chrono::milliseconds m_restWaitLimit = Poker::cdm::CDataModelSeams().restWaitLimit;
    Poker::cdm::test::CFakeClock m_clock;
    CFixedRandom m_random;
    std::unique_ptr<Poker::cdm::CClientDataModel> m_model;
    std::vector<Seen> m_seen;
};

// The start-up has settled: the lobby and the application server it named have both sent
// their configuration and nothing is pending.
bool startedUp(const Harness& h);

// The lobby has sent its configuration since the `from`th notification seen.
bool configured(const Harness& h, size_t from = 0);

// Message types the tests look for.
enum Type : int
{
    tResult = 1,
    tConnectionClosed = 2,
    tConnectionOpened = 3,
    tClientVersion = 6,
    tConfigureClient = 7,
    tLobbyState = 52,
    tClientPing = 277,
};

// The message types the room received on each of its connections, in order ("in" lines of the
// conversation log), and the texts of those messages.
struct ConversationLine
{
    int conn = 0;
    std::string role;
    std::string dir;
    std::string type;
    std::string event;
    std::string text;
};
std::vector<ConversationLine> parseConversation(const std::string& log);
std::vector<std::string> typesIn(const std::vector<ConversationLine>& lines, int conn);
std::vector<int> connections(const std::vector<ConversationLine>& lines, const std::string& role);

} // namespace cdmtest
