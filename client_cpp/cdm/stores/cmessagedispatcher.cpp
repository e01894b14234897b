/*
 * Pairs each request sent to a server with its answer and tells the notification queue about every
 * stage. sendRequest files a clone under the message id, dispatch gives a received message to its
 * type's handler and then, by "srcMsgId", to onReply, which posts ntResponse and normally ends the
 * entry through removePending. Time-outs and closed connections take the same path: failRequest
 * makes up a result message and feeds it to onReply. A request has to be registered before it is
 * sent, or its reply finds no entry and is ignored. The methods call each other with the lock
 * held, so the mutex must be recursive.
 */
#include "cdm/stores/cmessagedispatcher.h"

#include "cdm/inotificationqueue.h"
#include "cdm/stores/cservercb.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "cdm/stores/iservercontext.h"

#include "config/clocalizedstringbundle.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <algorithm>
#include <typeinfo>

namespace Poker::cdm
{

using lum::base::CStringUtf8;
using lum::base::system::CMutexGuard;

namespace
{

lum::base::logging::CLogger s_messageDispatcherLogger("ClientDM.Dispatcher");

// Message type ids as typeId() returns them. The first is the reply that carries "resultCode"; the
// other two are request types for which onReply does extra work.
constexpr int kMessageDispatcherResult = 1;
constexpr int kMessageDispatcherSitDown = 11;
constexpr int kMessageDispatcherTournamentConfirm = 21;

// Tries the holder types one after another, as the value's type is known only at run time. Any
// other type, such as a string, gives false and leaves value as it was, so callers set it
// beforehand.
bool integerOf(const CHolder& holder, int64_t& value)
{
    if (auto* h = dynamic_cast<const CVHolder<unsigned int>*>(&holder))
        value = h->value();
    else if (auto* h = dynamic_cast<const CVHolder<int>*>(&holder))
        value = h->value();
    else if (auto* h = dynamic_cast<const CVHolder<long long>*>(&holder))
        value = h->value();
    else if (auto* h = dynamic_cast<const CVHolder<bool>*>(&holder))
        value = h->value() ? 1 : 0;
    else
        return false;
    return true;
}

// An integer field by value; a bool field by truth.
bool fieldMatches(const Poker::CMessage& message, const char* field, int64_t value)
{
    const CHolder& holder = message.field(field);
    // A bool field is compared by truth, so a value of 5 matches true here, while integerOf would
    // turn true into 1 and find 1 != 5.
    if (auto* h = dynamic_cast<const CVHolder<bool>*>(&holder))
        return h->value() == (value != 0);
    int64_t actual = 0;
    return integerOf(holder, actual) && actual == value;
}

// Gives 0 both for a field the message type lacks and for one that is not an integer, so a caller
// can't tell these from a real 0. The cast keeps the low 32 bits: an int field of -1 comes back as
// 4294967295.
uint32_t uintField(const Poker::CMessage& message, const char* name)
{
    int64_t value = 0;
    if (message.type().hasField(name))
        integerOf(message.field(name), value);
    return static_cast<uint32_t>(value);
}

} // namespace

CMessageDispatcher::CMessageDispatcher(IServerContext* owner, int32_t timeoutSeconds)
    : m_timeoutSeconds(timeoutSeconds), m_owner(owner)
{
}

CMessageDispatcher::~CMessageDispatcher()
{
    // The entries are dropped without ntEndRequest, as in clearPendingRequests.
    CMutexGuard guard(m_mutex);
    m_pending.clear();
}

int32_t CMessageDispatcher::drawTimeoutSeconds(const std::function<double()>& uniform01)
{
    // The cast cuts off the fraction: a draw of 0.5 gives 70, and 0.99 gives 74.9 and so 74. With
    // draws below 1 the result is 65 to 74.
    return static_cast<int32_t>(65.0 + 10.0 * uniform01());
}

void CMessageDispatcher::setStores(CTablesStore* tables, CTournamentsStore* tournaments,
                                   IGameSeatSource* games)
{
    // The stores are borrowed, not owned, and must stay alive while they are set here. Any of them
    // may be null: onReply then skips the entry confirmation, and postSeatTaken does nothing
    // without both tables and games.
    CMutexGuard guard(m_mutex);
    m_tables = tables;
    m_tournaments = tournaments;
    m_games = games;
}

int64_t CMessageDispatcher::now() const
{
    // sentAt and each age come from this one clock; a stamp from another clock could not be
    // compared with them.
    return m_owner->monotonicClock().nowMicroseconds();
}

double CMessageDispatcher::ageOf(const CPendingRequest& entry) const
{
    // Microseconds to seconds with the fraction kept: 1500000 gives 1.5.
    return static_cast<double>(now() - entry.sentAt) / 1000000.0;
}

void CMessageDispatcher::registerHandler(int typeId, Handler handler)
{
    CMutexGuard guard(m_mutex);
    // A second handler for a type is refused, not swapped in; to replace one, call
    // unregisterHandler first.
    if (m_handlers.count(typeId) != 0)
        throw lum::base::ELogicError("Overwrite message handler in dispatcher");
    m_handlers.emplace(typeId, std::move(handler));
}

void CMessageDispatcher::unregisterHandler(int typeId)
{
    // A handler that is already running is not stopped, because dispatch works on its own copy.
    CMutexGuard guard(m_mutex);
    m_handlers.erase(typeId);
}

void CMessageDispatcher::registerReplyHandler(int requestTypeId, ReplyHandler handler)
{
    // Keyed by the type of the request, not of the reply, so one handler sees every kind of answer
    // to that request.
    CMutexGuard guard(m_mutex);
    if (m_replyHandlers.count(requestTypeId) != 0)
        throw lum::base::ELogicError("Overwrite response handler in dispatcher");
    m_replyHandlers.emplace(requestTypeId, std::move(handler));
}

std::vector<int> CMessageDispatcher::handledTypes() const
{
    CMutexGuard guard(m_mutex);
    std::vector<int> types;
    types.reserve(m_handlers.size());
    for (const auto& entry : m_handlers)
        types.push_back(entry.first);
    // The map has no order of its own; sorting makes the result the same from call to call.
    std::sort(types.begin(), types.end());
    return types;
}

std::vector<int> CMessageDispatcher::repliedRequestTypes() const
{
    CMutexGuard guard(m_mutex);
    std::vector<int> types;
    types.reserve(m_replyHandlers.size());
    for (const auto& entry : m_replyHandlers)
        types.push_back(entry.first);
    std::sort(types.begin(), types.end());
    return types;
}

void CMessageDispatcher::sendRequest(CServerCB& server, const Poker::CMessage& request, const void* context)
{
    // The reference takes the server's lock: before the dispatcher's, so that no other
    // thread ever holds the dispatcher's lock while it waits for a server's.
    CServerRef reference(server.shared_from_this());
    // Held from the duplicate check to the filled entry, so a reply arriving on another thread
    // waits in onReply until the entry is complete.
    CMutexGuard guard(m_mutex);
    const uint32_t id = request.messageId();
    // Checked before anything is changed: a duplicate id posts no ntBeginRequest and leaves the
    // first request as it was.
    if (m_pending.count(id) != 0)
        throw lum::base::ELogicError("Request already registered with id=" + CStringUtf8::fromUInt32(id));
    auto begin = std::make_unique<CNotification>(CNotification::ntBeginRequest);
    begin->setRequester(context);
    m_owner->notificationQueue().push(std::move(begin));
    CPendingRequest& entry = m_pending[id];
    entry.sentAt = now();
    // A clone, because the caller goes on to hand the original to the connection or the queue,
    // while the entry needs the request until its end.
    entry.request = request.clone();
    entry.server = std::move(reference);
    entry.context = context;
}

void CMessageDispatcher::dispatch(CServerCB& server, const Poker::CMessage& message)
{
    // The handler runs without the dispatcher's lock: handlers send requests through other
    // servers' dispatchers, and holding this lock meanwhile would order the locks both ways.
    Handler handler;
    {
        // The lock covers just the lookup and the copy of the handler. The copy stays valid even
        // if the handler unregisters its own type while it runs.
        CMutexGuard guard(m_mutex);
        auto found = m_handlers.find(message.typeId());
        if (found != m_handlers.end())
            handler = found->second;
    }
    if (handler)
    {
        try
        {
            handler(server, message);
        }
        catch (const std::exception& e)
        {
            LUM_LOG_ERROR(s_messageDispatcherLogger, "Exception during handling message:\n" +
                                                         message.toString() + " Exception " +
                                                         typeid(e).name() + " caught. Message: " + e.what());
        }
        catch (...)
        {
            LUM_LOG_ERROR(s_messageDispatcherLogger, "Exception during handling message:\n" +
                                                         message.toString() + " Unknown exception caught.");
        }
    }
    // Comes after the type's handler, so that whatever the handler stored from the message is
    // there when the reply handler and the ntResponse receiver look at it.
    if (message.type().hasField("srcMsgId"))
        onReply(uintField(message, "srcMsgId"), server, message);
}

void CMessageDispatcher::onReply(uint32_t messageId, CServerCB& server, const Poker::CMessage& reply)
{
    CMutexGuard guard(m_mutex);
    auto it = m_pending.find(messageId);
    // A late answer, to a request that has already timed out or been ended, stops here without a
    // notification.
    if (it == m_pending.end())
        return;
    // Refers into the map entry, which has to stay until removePending at the end. Adding entries
    // does not move it, as unordered_map keeps references valid on insertion, so a reply handler
    // may send further requests.
    const Poker::CMessage& request = *it->second.request;
    const void* context = it->second.context;
    const bool isResult = reply.typeId() == kMessageDispatcherResult;

    try
    {
        // Success means a result message with code 0. The result made by failRequest has code 1
        // and so skips this block, but still reaches the reply handler below.
        if (isResult && reply.get<int>("resultCode") == 0)
        {
            if (request.typeId() == kMessageDispatcherTournamentConfirm && m_tournaments != nullptr)
                m_tournaments->setEntryConfirmed(uintField(request, "tournamentId"),
                                                 uintField(request, "playerEntryIdx"), true);
            else if (request.typeId() == kMessageDispatcherSitDown)
                postSeatTaken(request);
        }
        // Runs after the store update and the seat notice above, so the handler already sees the
        // confirmed entry. An exception thrown by either of those skips the handler too, as they
        // share the try block.
        auto handler = m_replyHandlers.find(request.typeId());
        if (handler != m_replyHandlers.end())
            handler->second(server, request, reply, context);
    }
    catch (const std::exception& e)
    {
        // Only this request fails; the answer is still delivered and the entry removed.
        LUM_LOG_ERROR(s_messageDispatcherLogger, "Exception during handling reply " + reply.toShortString() +
                                                     " to " + request.toShortString() + ": " + e.what());
    }

    // Posted whether or not a reply handler exists or has thrown. Both messages are cloned because
    // the notification outlives this call, and the entry's request is destroyed in removePending.
    auto response = std::make_unique<CNotification>(CNotification::ntResponse);
    response->setTag(server.tag());
    response->setObjectId(server.tournamentId());
    for (int32_t gameType : server.gameTypes())
        response->addId(gameType);
    response->setMessage(reply.clone());
    response->setSecondMessage(request.clone());
    response->setRequester(context);
    m_owner->notificationQueue().push(std::move(response));

    // A sit-down request answered by something other than a result stays pending, so that the
    // result that follows can still be matched by the same id. Each such answer posts its own
    // ntResponse, and ntEndRequest comes with the result. The time-out goes on counting from the
    // first sending.
    if (request.typeId() == kMessageDispatcherSitDown && !isResult)
        return;
    removePending(messageId);
}

void CMessageDispatcher::removePending(uint32_t messageId)
{
    CMutexGuard guard(m_mutex);
    auto it = m_pending.find(messageId);
    // An id that is no longer pending is ignored, so ending a request twice posts a single
    // ntEndRequest.
    if (it == m_pending.end())
        return;
    // Read before the erase, which destroys the entry.
    const void* context = it->second.context;
    m_pending.erase(it);
    auto end = std::make_unique<CNotification>(CNotification::ntEndRequest);
    end->setRequester(context);
    m_owner->notificationQueue().push(std::move(end));
}

std::unique_ptr<Poker::CMessage> CMessageDispatcher::makeResult(uint32_t messageId, int code,
                                                                const CStringUtf8& text)
{
    // Built with the same fields a server's result has, so that onReply needs no separate path for
    // failures found on the client.
    std::unique_ptr<Poker::CMessage> result =
        m_owner->protocol().createMessage(nullptr, kMessageDispatcherResult);
    result->set("srcMsgId", static_cast<unsigned int>(messageId));
    result->set("resultCode", code);
    result->set("text", text);
    return result;
}

void CMessageDispatcher::failRequest(uint32_t messageId, CServerCB& server, const CStringUtf8& text)
{
    CMutexGuard guard(m_mutex);
    // Spares making a message nobody waits for, and lets callers pass ids that may have been ended
    // in the meantime.
    if (m_pending.count(messageId) == 0)
        return;
    std::unique_ptr<Poker::CMessage> result = makeResult(messageId, 1, text);
    onReply(messageId, server, *result);
}

void CMessageDispatcher::failRequestsOf(CServerCB& server, const CStringUtf8& text)
{
    CMutexGuard guard(m_mutex);
    // The ids are gathered first because failRequest erases from m_pending, which would invalidate
    // the iterator of a loop over the map.
    std::vector<uint32_t> ids;
    for (const auto& [id, entry] : m_pending)
    {
        if (entry.server.server().get() == &server)
            ids.push_back(id);
    }
    for (uint32_t id : ids)
        failRequest(id, server, text);
}

void CMessageDispatcher::checkRequests()
{
    CMutexGuard guard(m_mutex);
    std::vector<std::pair<uint32_t, std::shared_ptr<CServerCB>>> expired;
    // Owning pointers: failing the requests destroys the references held by their entries, and the
    // servers are still needed for the reconnect at the end.
    std::vector<std::shared_ptr<CServerCB>> servers;
    // Read once, so that all requests are measured against the same moment.
    const int64_t nowMicros = now();
    for (const auto& [id, entry] : m_pending)
    {
        // A request expires strictly after the limit: with 70 seconds, an age of exactly 70.0
        // stays and 70.5 expires.
        if (static_cast<double>(nowMicros - entry.sentAt) / 1000000.0 <= m_timeoutSeconds)
            continue;
        LUM_LOG_WARN(s_messageDispatcherLogger, "Request timeout " + entry.request->toShortString());
        std::shared_ptr<CServerCB> server = entry.server.server();
        expired.emplace_back(id, server);
        // Each server is listed once, however many of its requests have expired, and so reconnects
        // once.
        if (std::find(servers.begin(), servers.end(), server) == servers.end())
            servers.push_back(server);
    }
    // The second pass adds the younger requests of the servers found above, since the reconnect
    // would cost them their answers. With a limit of 70, requests aged 71 and 3 seconds on one
    // server both fail, while one aged 3 seconds on another server stays. It needs the complete
    // server list, hence a pass of its own.
    for (const auto& item : m_pending)
    {
        const uint32_t id = item.first;
        const CPendingRequest& entry = item.second;
        std::shared_ptr<CServerCB> server = entry.server.server();
        const bool already =
            std::any_of(expired.begin(), expired.end(), [&](const auto& e) { return e.first == id; });
        if (already || std::find(servers.begin(), servers.end(), server) == servers.end())
            continue;
        // The full text form prints secret fields masked.
        LUM_LOG_WARN(s_messageDispatcherLogger, "Request denied\n" + entry.request->toString());
        expired.emplace_back(id, server);
    }
    // Most cycles have nothing expired: no text looked up.
    if (expired.empty())
        return;
    const CStringUtf8 text =
        CLocalizedStringBundle::instance().getText("error-message.request-timeout-expired");
    // Works from the collected list, not the map, as each failure removes an entry. A reply
    // handler may end other listed requests on the way; failRequest passes over those.
    for (const auto& [id, server] : expired)
    {
        if (server)
            failRequest(id, *server, text);
    }
    for (const auto& server : servers)
    {
        // Servers without a live connection are not told to reconnect here.
        if (server && server->isConnected())
        {
            LUM_LOG_INFO(s_messageDispatcherLogger,
                         "Before connection->reconnect() from checkRequests. server=" + server->toString());
            server->reconnect();
        }
    }
}

std::vector<uint32_t> CMessageDispatcher::collectPendingIdsForAddress(const CStringUtf8& host,
                                                                      uint32_t port) const
{
    // Gathers ids without changing anything; the result is in the form endRequests takes.
    CMutexGuard guard(m_mutex);
    std::vector<uint32_t> ids;
    for (const auto& [id, entry] : m_pending)
    {
        std::shared_ptr<CServerCB> server = entry.server.server();
        if (!server)
            continue;
        const CServerAddress address = server->address();
        // A server disconnected for good has lost its address; nothing answers its requests.
        const bool gone = address.empty() && !server->isConnected();
        if ((address.host == host && address.port == port) || gone)
            ids.push_back(id);
    }
    return ids;
}

void CMessageDispatcher::endRequests(const std::vector<uint32_t>& ids)
{
    CMutexGuard guard(m_mutex);
    // Ids ended since they were collected, or listed twice, do no harm: removePending ignores
    // them.
    for (uint32_t id : ids)
        removePending(id);
}

std::shared_ptr<CServerCB> CMessageDispatcher::serverOfPending(uint32_t messageId) const
{
    CMutexGuard guard(m_mutex);
    auto it = m_pending.find(messageId);
    // The shared pointer returned keeps the server alive after the lock is released, even if the
    // request ends meanwhile.
    return it == m_pending.end() ? nullptr : it->second.server.server();
}

void CMessageDispatcher::clearPendingRequests()
{
    CMutexGuard guard(m_mutex);
    m_pending.clear();
}

template <typename Test> bool CMessageDispatcher::findPending(int typeId, Test test, double* ageSeconds) const
{
    // The test runs under the lock on the stored clone, so it should be short and must not keep
    // the reference.
    CMutexGuard guard(m_mutex);
    for (const auto& [id, entry] : m_pending)
    {
        // The type is compared first, so the test reads fields of requests of that type alone.
        if (entry.request->typeId() != typeId || !test(*entry.request))
            continue;
        // Written on a match only; otherwise the caller's variable keeps its value. If several
        // requests match, the age is that of the first one in the map's order, which need not be
        // the oldest.
        if (ageSeconds != nullptr)
            *ageSeconds = ageOf(entry);
        return true;
    }
    return false;
}

bool CMessageDispatcher::hasAnyPending() const
{
    CMutexGuard guard(m_mutex);
    return !m_pending.empty();
}

size_t CMessageDispatcher::pendingCount() const
{
    CMutexGuard guard(m_mutex);
    return m_pending.size();
}

bool CMessageDispatcher::isPending(uint32_t messageId) const
{
    CMutexGuard guard(m_mutex);
    return m_pending.count(messageId) != 0;
}

bool CMessageDispatcher::hasPendingRequest(int typeId, double* ageSeconds) const
{
    // The test accepts everything, which leaves the type as the sole condition.
    return findPending(
        typeId, [](const Poker::CMessage&) { return true; }, ageSeconds);
}

bool CMessageDispatcher::hasPendingRequestWithField(int typeId, const char* field, int64_t value,
                                                    double* ageSeconds) const
{
    return findPending(
        typeId,
        [&](const Poker::CMessage& m)
        {
            // A bool field counts as 1 or 0 here, so a value of 5 does not match true, unlike in
            // hasPendingRequestWithFieldValue. The exception for an unknown field can arise only
            // while a request of the type is pending.
            int64_t actual = 0;
            return integerOf(m.field(field), actual) && actual == value; // unknown field throws
        },
        ageSeconds);
}

bool CMessageDispatcher::hasPendingRequestWithFieldValue(int typeId, const char* field, int64_t value,
                                                         double* ageSeconds) const
{
    // Differs from hasPendingRequestWithField in two ways: a field the type lacks is no match
    // instead of an exception, and a bool field is compared by truth.
    return findPending(
        typeId,
        [&](const Poker::CMessage& m) { return m.type().hasField(field) && fieldMatches(m, field, value); },
        ageSeconds);
}

bool CMessageDispatcher::hasPendingRequestWithFields(int typeId, const char* firstField, int64_t firstValue,
                                                     const char* secondField, int64_t secondValue,
                                                     double* ageSeconds) const
{
    return findPending(
        typeId,
        [&](const Poker::CMessage& m)
        {
            // The two fields follow different rules: the first must exist and is compared as an
            // integer, the second may be missing, which is no match, and is compared by truth if
            // it is a bool.
            int64_t actual = 0;
            if (!integerOf(m.field(firstField), actual) || actual != firstValue)
                return false;
            return m.type().hasField(secondField) && fieldMatches(m, secondField, secondValue);
        },
        ageSeconds);
}

// --- seat taken ----------------------------------------------------------------------------

bool CMessageDispatcher::decideFresh(const CSeatSnapshot& latest, uint32_t gameId, uint32_t tableId,
                                     uint32_t entryIdx)
{
    (void)latest;
    // Decides whether the seat counts as newly taken, from the state before the latest one. Relies
    // on postSeatTaken having checked that m_games and m_tables are set.
    CSeatSnapshot previous;
    const bool hasPrevious = m_games->previousState(gameId, previous);
    // No earlier state, no client seat in it (index 255) or a seat that was just reserved: the
    // client was not playing here before. The flag is tested by its bit, so 0x81 is reserved and
    // 0x01 is not.
    if (!hasPrevious || previous.clientIdx == 255 || (previous.seatFlags & kSeatReservedFlag) != 0)
        return true;
    // Already seated with money in the previous state, so this is not a new seat.
    if (previous.firstAmount > 0)
        return false;
    // Seated before but without money: the entry's earlier game at the table decides, and 0 means
    // there was none.
    const uint32_t earlier = m_tables->getPreviousGameIdForEntry(tableId, entryIdx, gameId);
    if (earlier == 0)
        return true;
    // An earlier game whose states are not stored can't show that the client was absent, so the
    // seat is not called fresh.
    if (!m_games->hasGame(earlier))
        return false;
    const CSeatSnapshot earlierLatest = m_games->latestState(earlier);
    if (earlierLatest.clientIdx == 255)
        return true;
    // The client has a seat in the earlier game: it is fresh only if that seat was still reserved.
    return (earlierLatest.seatFlags & kSeatReservedFlag) != 0;
}

void CMessageDispatcher::postSeatTaken(const Poker::CMessage& request)
{
    if (m_tables == nullptr || m_games == nullptr)
        return;
    const uint32_t tableId = uintField(request, "tableId");
    const uint32_t entryIdx = uintField(request, "playerEntryIdx");
    const uint32_t gameId = m_tables->getGameIdForEntry(tableId, entryIdx);
    // Without a stored game there is no seat to report, and the sit-down goes on without
    // ntPlayerSeated.
    if (!m_games->hasGame(gameId))
        return;
    const CSeatSnapshot latest = m_games->latestState(gameId);
    // The latest state must show the client actually seated; an absent client or a seat merely
    // reserved posts nothing.
    if (latest.clientIdx == 255 || (latest.seatFlags & kSeatReservedFlag) != 0)
        return;
    const bool fresh = decideFresh(latest, gameId, tableId, entryIdx);
    auto seated = std::make_unique<CNotification>(CNotification::ntPlayerSeated);
    seated->setObjectId(latest.tableId);
    seated->setIntParam(static_cast<int32_t>(latest.clientIdx));
    seated->setUIntParam(latest.playerEntryIdx);
    // The requester serves as a yes or no here: non-null for a fresh seat, null otherwise.
    seated->setRequester(fresh ? this : nullptr);
    m_owner->notificationQueue().push(std::move(seated));
}

} // namespace Poker::cdm
