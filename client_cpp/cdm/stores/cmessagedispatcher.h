#pragma once

#include "cdm/stores/cserverref.h"

#include "lum/base/cstringutf8.h"
#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker
{
class CMessage;
}

namespace Poker::cdm
{

class CServerCB;
class CTablesStore;
class CTournamentsStore;
class IServerContext;

// What the seat-taken decision reads of a game's stored states.
struct CSeatSnapshot
{
    uint32_t clientIdx = 255;
    uint32_t tableId = 0;
    uint32_t playerEntryIdx = 0;
    // Of the client's seat: its state flags and its first money amount.
    uint32_t seatFlags = 0;
    int64_t firstAmount = 0;
};

// The games store as the seat-taken decision sees it.
class IGameSeatSource
{
public:
    virtual ~IGameSeatSource() = default;
    virtual bool hasGame(uint32_t gameId) = 0;
    // The game's latest state; a default snapshot when unknown.
    virtual CSeatSnapshot latestState(uint32_t gameId) = 0;
    // The state before the latest; false when the game is unknown. With fewer than two
    // states the snapshot is a default one (client index 255).
    virtual bool previousState(uint32_t gameId, CSeatSnapshot& previous) = 0;
};

// Routes received messages to handlers by type and keeps sent requests until their reply
// is matched or they time out. Every operation runs under the dispatcher's recursive
// mutex; handlers and notifications run while it is held.
class CMessageDispatcher
{
public:
    using Handler = std::function<void(CServerCB& server, const Poker::CMessage& message)>;
    using ReplyHandler = std::function<void(CServerCB& server, const Poker::CMessage& request,
                                            const Poker::CMessage& reply, const void* context)>;
    // Bit 7 of a seat's state flags: the seat is reserved, not yet played.
    static constexpr uint32_t kSeatReservedFlag = 0x80;

    // timeoutSeconds: the request time-out (the data model draws it from 65 to 75).
    CMessageDispatcher(IServerContext* owner, int32_t timeoutSeconds);
    ~CMessageDispatcher();
    CMessageDispatcher(const CMessageDispatcher&) = delete;
    CMessageDispatcher& operator=(const CMessageDispatcher&) = delete;

    // The whole part of a uniform draw from 65 to 75.
    static int32_t drawTimeoutSeconds(const std::function<double()>& uniform01);

    void setStores(CTablesStore* tables, CTournamentsStore* tournaments, IGameSeatSource* games);
    int32_t timeoutSeconds() const { return m_timeoutSeconds; }

    void registerHandler(int typeId, Handler handler);
    // Drops the handler of the type, if any.
    void unregisterHandler(int typeId);
    void registerReplyHandler(int requestTypeId, ReplyHandler handler);
    // The message types with a handler, and the request types with a reply handler, ascending.
    std::vector<int> handledTypes() const;
    std::vector<int> repliedRequestTypes() const;

    // Registers a request about to be sent on the server; throws ELogicError when its id
    // is already pending.
    void sendRequest(CServerCB& server, const Poker::CMessage& request, const void* context);
    // Calls the type's handler, then matches the reply when the message carries "srcMsgId".
    // A handler that throws is logged and the reply is matched all the same.
    void dispatch(CServerCB& server, const Poker::CMessage& message);
    void onReply(uint32_t messageId, CServerCB& server, const Poker::CMessage& reply);
    // Fails a pending request with a "Result" of code 1 and the text given.
    void failRequest(uint32_t messageId, CServerCB& server, const lum::base::CStringUtf8& text);
    // The time-out pass: expired requests fail, with every other request of their servers,
    // and each such server that is connected reconnects once.
    void checkRequests();
    // Fails every request pending on the server (its connection closed).
    void failRequestsOf(CServerCB& server, const lum::base::CStringUtf8& text);

    // The ids of the requests pending on a server at the address, or on a server that has
    // been disconnected for good.
    std::vector<uint32_t> collectPendingIdsForAddress(const lum::base::CStringUtf8& host,
                                                      uint32_t port) const;
    // Ends each listed request still pending: ntEndRequest alone, no reply and no ntResponse.
    void endRequests(const std::vector<uint32_t>& ids);
    // The server a pending request was sent to; null when the id is not pending.
    std::shared_ptr<CServerCB> serverOfPending(uint32_t messageId) const;
    // Drops every pending request without a notification (at shutdown).
    void clearPendingRequests();

    bool hasAnyPending() const;
    size_t pendingCount() const;
    bool isPending(uint32_t messageId) const;
    bool hasPendingRequest(int typeId, double* ageSeconds = nullptr) const;
    bool hasPendingRequestWithField(int typeId, const char* field, int64_t value,
                                    double* ageSeconds = nullptr) const;
    bool hasPendingRequestWithFieldValue(int typeId, const char* field, int64_t value,
                                         double* ageSeconds = nullptr) const;
    bool hasPendingRequestWithFields(int typeId, const char* firstField, int64_t firstValue,
                                     const char* secondField, int64_t secondValue,
                                     double* ageSeconds = nullptr) const;

private:
    struct CPendingRequest
    {
        int64_t sentAt = 0;
        std::unique_ptr<Poker::CMessage> request;
        CServerRef server;
        const void* context = nullptr;
    };

    void removePending(uint32_t messageId);
    void postSeatTaken(const Poker::CMessage& request);
    bool decideFresh(const CSeatSnapshot& latest, uint32_t gameId, uint32_t tableId, uint32_t entryIdx);
    int64_t now() const;
    double ageOf(const CPendingRequest& entry) const;
    std::unique_ptr<Poker::CMessage> makeResult(uint32_t messageId, int code,
                                                const lum::base::CStringUtf8& text);
    template <typename Test> bool findPending(int typeId, Test test, double* ageSeconds) const;

    mutable lum::base::system::CRecursiveMutex m_mutex;
    const int32_t m_timeoutSeconds;
    IServerContext* m_owner;
    CTablesStore* m_tables = nullptr;
    CTournamentsStore* m_tournaments = nullptr;
    IGameSeatSource* m_games = nullptr;
    std::unordered_map<int, Handler> m_handlers;
    std::unordered_map<int, ReplyHandler> m_replyHandlers;
    std::unordered_map<uint32_t, CPendingRequest> m_pending;
};

} // namespace Poker::cdm
