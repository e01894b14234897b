/*
 * Steps a client data model under test, copies what it posts into plain records, and offers
 * searches over those records and over the room's conversation log. A create call builds the model
 * on the harness's own clock and random source. From then on, cycles run either here or on the
 * model's thread, and collect() moves the posted notifications into one growing list. The waiting
 * and counting methods read that list by index, so a test takes mark() before an action and passes
 * it as the start afterwards. The free functions at the end work on log text or on a harness's
 * list and keep no state.
 */
#include "datamodelharness.h"

#include "../room/roomtestsupport.h"

#include "serializer/cmessage.h"

#include <algorithm>
#include <regex>
#include <sstream>
#include <thread>

namespace cdmtest
{

using Poker::cdm::CClientDataModel;
using Poker::cdm::CDataModelSeams;
using Poker::cdm::CServerAddress;

Harness::Harness(bool threaded, int32_t randomValue) : m_threaded(threaded), m_random(randomValue)
{
    roomtest::registerCatalogueOnce();
}

const Seen* Harness::last(int kind) const
{
    for (auto it = m_seen.rbegin(); it != m_seen.rend(); ++it)
    {
        if (it->kind == kind)
            return &*it;
    }
    return nullptr;
}

Harness::~Harness()
{
    destroy();
}

// The seams hold pointers to this harness's clock and random source, so the harness must outlive
// the model and stay at its address. A second call builds the new model before the old one is
// released; call destroy() first if the two must not overlap. Records already collected stay.
void Harness::create(int lobbyPort, const std::string& caPem)
{
    CDataModelSeams seams;
    seams.clock = &m_clock;
    seams.random = &m_random;
    seams.startThread = m_threaded;
    seams.cycleSleep = std::chrono::milliseconds(2);
    // Read at creation, so setRestWaitLimit() has no effect on a model that already exists.
    seams.restWaitLimit = m_restWaitLimit;
    m_model = std::make_unique<CClientDataModel>(
        CServerAddress{"127.0.0.1", static_cast<uint32_t>(lobbyPort)}, lum::base::CStringUtf8(),
        lum::base::CStringUtf8(caPem.c_str()), seams);
}

void Harness::createWithoutLobby(const std::string& caPem)
{
    CDataModelSeams seams;
    seams.clock = &m_clock;
    seams.random = &m_random;
    seams.startThread = m_threaded;
    seams.cycleSleep = std::chrono::milliseconds(2);
    seams.restWaitLimit = m_restWaitLimit;
    m_model = std::make_unique<CClientDataModel>(lum::base::CStringUtf8(),
                                                 lum::base::CStringUtf8(caPem.c_str()), seams);
}

// Collected records can still be searched afterwards, but model() must not be used until the next
// create call.
void Harness::destroy()
{
    m_model.reset();
}

void Harness::collect()
{
    if (!m_model)
        return;
    // An empty queue gives null, which ends the loop.
    while (std::unique_ptr<CNotification> n = m_model->notificationQueue().takeFront())
    {
        // The notification dies at the end of this pass, so a callback must copy whatever it wants
        // to keep.
        if (onNotification)
            onNotification(*n);
        Seen s;
        s.kind = n->kind();
        for (const auto& [key, value] : n->params())
            s.params[key.c_str()] = value.c_str();
        s.ids = n->ids();
        if (const Poker::CMessage* m = n->message())
        {
            s.messageType = m->typeId();
            // These fields are read from a result message alone; for other types resultCode stays
            // -1 and srcMsgId 0.
            if (m->typeId() == tResult)
            {
                s.resultCode = m->get<int>("resultCode");
                s.resultText = m->get<lum::base::CStringUtf8>("text").c_str();
                s.srcMsgId = m->get<unsigned int>("srcMsgId");
            }
        }
        if (const Poker::CMessage* m = n->secondMessage())
            s.secondMessageType = m->typeId();
        m_seen.push_back(std::move(s));
    }
}

void Harness::cycles(int count)
{
    for (int i = 0; i < count; ++i)
    {
        m_model->runCycle();
        collect();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The limit is real time, not the fake clock's. The test runs before the deadline is checked, so
// it is tried at least once even with a limit of zero.
bool Harness::until(const std::function<bool()>& test, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;)
    {
        // In threaded mode the model's own thread runs the cycles, and this loop just collects.
        if (!m_threaded)
            m_model->runCycle();
        collect();
        if (test())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // Lets the room and the sockets move; the outcome never depends on its length.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Records already collected count too, starting with index from itself: with five seen, mark()
// gives 5 and the sixth is the first one looked at.
bool Harness::waitFor(int kind, size_t from, const std::function<bool(const Seen&)>& test)
{
    return until(
        [&]
        {
            for (size_t i = from; i < m_seen.size(); ++i)
            {
                if (m_seen[i].kind == kind && (!test || test(m_seen[i])))
                    return true;
            }
            return false;
        });
}

size_t Harness::count(int kind, size_t from) const
{
    size_t n = 0;
    for (size_t i = from; i < m_seen.size(); ++i)
        n += m_seen[i].kind == kind ? 1 : 0;
    return n;
}

std::vector<int> Harness::kinds(size_t from) const
{
    std::vector<int> result;
    for (size_t i = from; i < m_seen.size(); ++i)
    {
        const int k = m_seen[i].kind;
        // Dropping these means positions in the result don't match indexes into seen().
        if (k != CNotification::ntBeginRequest && k != CNotification::ntEndRequest)
            result.push_back(k);
    }
    return result;
}

std::vector<int> Harness::messageTypes(size_t from) const
{
    std::vector<int> result;
    for (size_t i = from; i < m_seen.size(); ++i)
    {
        if (m_seen[i].kind == CNotification::ntMessage)
            result.push_back(m_seen[i].messageType);
    }
    return result;
}

namespace
{

// Expects no space around the colon. A missing key and an empty value both give an empty string.
// Quotes inside an escaped value carry a backslash, so the marker can't match there.
std::string jsonString(const std::string& line, const std::string& key)
{
    const std::string marker = "\"" + key + "\":\"";
    const auto at = line.find(marker);
    if (at == std::string::npos)
        return std::string();
    std::string value;
    for (size_t i = at + marker.size(); i < line.size(); ++i)
    {
        if (line[i] == '\\' && i + 1 < line.size())
        {
            // Keeps the character after the backslash as it is, so an escaped quote doesn't end
            // the value.
            value += line[++i];
            continue;
        }
        if (line[i] == '"')
            break;
        value += line[i];
    }
    return value;
}

// atoi stops at the first character that is not a digit: "conn":12,"role" gives 12. A missing key
// gives 0.
int jsonInt(const std::string& line, const std::string& key)
{
    const std::string marker = "\"" + key + "\":";
    const auto at = line.find(marker);
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + marker.size());
}

} // namespace

std::vector<ConversationLine> parseConversation(const std::string& log)
{
    std::vector<ConversationLine> lines;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line))
    {
        ConversationLine l;
        l.conn = jsonInt(line, "conn");
        l.role = jsonString(line, "role");
        l.dir = jsonString(line, "dir");
        l.type = jsonString(line, "type");
        l.event = jsonString(line, "event");
        l.text = jsonString(line, "text");
        lines.push_back(std::move(l));
    }
    return lines;
}

std::vector<std::string> typesIn(const std::vector<ConversationLine>& lines, int conn)
{
    std::vector<std::string> types;
    for (const ConversationLine& l : lines)
    {
        if (l.conn == conn && l.dir == "in")
            types.push_back(l.type);
    }
    return types;
}

// Distinct ids in order of first appearance; 0 marks a line without a connection. Ids 2, 0, 2, 5
// give 2, 5.
std::vector<int> connections(const std::vector<ConversationLine>& lines, const std::string& role)
{
    std::vector<int> ids;
    for (const ConversationLine& l : lines)
    {
        if (l.role == role && l.conn != 0 && std::find(ids.begin(), ids.end(), l.conn) == ids.end())
            ids.push_back(l.conn);
    }
    return ids;
}

bool startedUp(const Harness& h)
{
    bool lobbyConfigured = false;
    bool appConfigured = false;
    for (const Seen& s : h.seen())
    {
        if (s.kind != CNotification::ntMessage || s.messageType != tConfigureClient)
            continue;
        lobbyConfigured = lobbyConfigured || s.param("tag") == "lobby";
        appConfigured = appConfigured || s.param("tag") == "game";
    }
    // Pending requests are asked about last, once both configurations were seen. The cast is
    // needed because model() is not const; a model must exist by then.
    return lobbyConfigured && appConfigured && !const_cast<Harness&>(h).model().hasPendingRequests(0);
}

// Pass a mark() taken before a reconnect, or the configuration from the first start-up satisfies
// this at once.
bool configured(const Harness& h, size_t from)
{
    for (size_t i = from; i < h.seen().size(); ++i)
    {
        if (h.seen()[i].kind == CNotification::ntMessage && h.seen()[i].messageType == tConfigureClient &&
            h.seen()[i].param("tag") == "lobby")
            return true;
    }
    return false;
}

} // namespace cdmtest
