// Table requests (lists, subscription, seats, play) and the handlers of what the game servers
// send about tables.
#include "cdm/cclientdatamodel.h"
#include "cdm/chandhistorywriter.h"

#include "cdm/messagehelpers.h"
#include "records/room/cchatmessageinfo.h"
#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <string>

namespace Poker::cdm
{

using lum::base::CStringUtf8;

namespace
{

// Two channels split the log by direction: trouble with incoming table data goes here, while
// requests that could not be sent go to s_requestLogger.
lum::base::logging::CLogger s_tablesLogger("CDM.Handlers");
lum::base::logging::CLogger s_requestLogger("ClientDM.Requests");

// Message type ids of the table protocol. They are passed to newMessage and createMessage, used as
// keys when handlers are registered, and compared with typeId() of an answer, so a changed value
// breaks sending and receiving together.
constexpr int kTablesChat = 0;
constexpr int kTablesResult = 1;
constexpr int kSelectTable = 9;
constexpr int kLeaveTable = 10;
constexpr int kTablesSitDown = 11;
// Serves both directions of the waiting list: the bool field "join" tells joining from leaving,
// and onJoinWaitListReply reads it back from the request to know which one was confirmed.
constexpr int kJoinWaitList = 12;
constexpr int kGetTableState = 14;
constexpr int kTablesGetTablesList = 15;
constexpr int kGoToAway = 16;
constexpr int kReturnFromAway = 17;
constexpr int kCreateTable = 18;
constexpr int kTableState = 23;
constexpr int kTablesList = 24;
constexpr int kTablesTableEvent = 26;
constexpr int kTablesSeatReserved = 33;
// Arrives in two roles: as the answer to kSelectTable, with a nonzero "srcMsgId", or unasked with
// "srcMsgId" 0. onGoToTable and onSelectTableReply both depend on this type.
constexpr int kGoToTable = 34;
constexpr int kTableClosed = 62;
constexpr int kPlayerCommand = 161;
constexpr int kReserveSeat = 162;
constexpr int kUnreserveSeat = 163;
constexpr int kLeaveTableWithoutUnsubscribe = 227;
constexpr int kTableMoneyReturn = 460;
constexpr int kPlayEx = 307;
constexpr int kTablePlayerStatisticRequest = 328;
constexpr int kInsuranceDecision = 605;
constexpr int kTablesRequestAction = 616;
constexpr int kClientPlayNowRequest = 267;
constexpr int kClientPlayNowResponse = 268;
constexpr int kCreateTableForClub = 505;
constexpr int kTableSitDownBuyInRangeRequest = 191;

// A character code widened to int, because the "tbtLeaveMethod" field is set as an int. Both leave
// messages, with and without unsubscribing, carry it.
constexpr int32_t kLeaveMethod = '_';
constexpr uint32_t kTableClosedEvent = 1;

} // namespace

// --- the request frame's guard -------------------------------------------------------------------

template <class Body> void CClientDataModel::guarded(const char* method, uint32_t tableId, Body body)
{
    // The body runs inside this call, so the lambdas of the request methods may capture their
    // arguments by reference. An ELogicError ends here as a warning with the method name and table
    // id, and the caller is not told that nothing was sent. Other exception types pass through to
    // the caller.
    try
    {
        body();
    }
    catch (const lum::base::ELogicError& e)
    {
        LUM_LOG_WARN(s_requestLogger, CStringUtf8("CClientDataModel::") + method + "( " +
                                          CStringUtf8(std::to_string(tableId)) + " ): " + e.what());
    }
}

void CClientDataModel::sendToTable(uint32_t tableId, std::unique_ptr<Poker::CMessage> message,
                                   const void* requester)
{
    // The local shared_ptr keeps the server object alive for the whole send. The lookup is the
    // throwing one, so callers run this inside guarded().
    std::shared_ptr<CServerCB> server = m_gameServers.getServerForTableOrThrow(tableId);
    sendRegistered(*server, *m_gameDispatcher, std::move(message), requester, false);
}

// --- requests ----------------------------------------------------------------------------------

void CClientDataModel::requestSubscribeTable(uint32_t tableId, uint32_t playerEntryIdx,
                                             const CStringUtf8& password, const void* requester)
{
    // The reply comes back to onSelectTableReply, which stores the password once the room has
    // accepted it. The window itself is opened by the ntTableGoto notification that onGoToTable
    // pushes.
    guarded("requestSubscribeTable", tableId,
            [&]
            {
                std::shared_ptr<CServerCB> server = m_gameServers.getServerForTable(tableId);
                // A null server is turned into an exception so that guarded() logs it in the same
                // form as other failures of a request.
                if (!server)
                    throw lum::base::ELogicError("no server for the table");
                auto m = newMessage(kSelectTable);
                m->set<unsigned int>("tableId", tableId);
                m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
                m->set("password", password);
                sendRegistered(*server, *m_gameDispatcher, std::move(m), requester, false);
            });
}

// Works together with onGoToTable and onSelectTableReply through m_selectsLeft: a leave sent while
// the selection is still unanswered records the table and entry there, and whichever handler sees
// the answer takes the record out again.
void CClientDataModel::requestUnsubscribeTable(uint32_t tableId, uint32_t playerEntryIdx,
                                               const void* requester)
{
    // No more of the table's hand comes: its saved history ends with the leave.
    CHandHistoryWriter::tableLeft(*this, tableId, playerEntryIdx, *m_wallClock);
    guarded("requestUnsubscribeTable", tableId,
            [&]
            {
                std::shared_ptr<CServerCB> server = m_gameServers.getServerForTableOrThrow(tableId);
                // A table left before the room answered its selection: the answer opens no window,
                // and the leave follows the selection out (also once the connection is made).
                const bool selecting =
                    m_gameDispatcher->hasPendingRequestWithField(kSelectTable, "tableId", tableId);
                // Example: table 7, entry 0 is selected and left before the answer. The pair (7,
                // 0) is stored here, the late go-to-table message finds and erases it, and no
                // ntTableGoto is pushed. A later selection of (7, 0) then opens normally.
                if (selecting)
                {
                    // m_selectsLeft is also changed by the reply handlers, so it is touched under
                    // its own mutex. The pair must be stored before the leave is sent, or the
                    // answer to the selection could be handled first and open the window.
                    const std::lock_guard<std::mutex> lock(m_selectsLeftMutex);
                    m_selectsLeft.emplace(tableId, playerEntryIdx);
                }
                // Without a connection and without a selection under way there is nothing to
                // leave. With a selection under way the leave still goes out, even if the
                // connection is not up yet, because the selection would otherwise subscribe a
                // table the player has left.
                if (!server->isConnected() && !selecting)
                    return;
                auto m = newMessage(kLeaveTable);
                m->set<unsigned int>("tableId", tableId);
                m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
                m->set<int>("tbtLeaveMethod", kLeaveMethod);
                sendRegistered(*server, *m_gameDispatcher, std::move(m), requester, false);
            });
}

// Refreshes one table. A kTableState answer is stored by onTableState, and any other answer makes
// onGetTableStateReply drop the table from the stores.
void CClientDataModel::requestTableState(uint32_t tableId, const void* requester)
{
    // One state request per table is enough while another is pending. The second caller's
    // requester is not registered, so it has to rely on the table notifications.
    if (m_gameDispatcher->hasPendingRequestWithField(kGetTableState, "tableId", tableId))
        return;
    guarded("requestTableState", tableId,
            [&]
            {
                const bool known = m_tablesStore.hasTable(tableId);
                const Poker::CTableInfoPermanent permanent = m_tablesStore.getTableInfoPermanent(tableId);
                // For a table the store does not know, fastFold is false and "isRealTable" goes
                // out as true. The stored flags count only when the table is known.
                const bool fastFold = known && permanent.hasFlag(Poker::CTableInfoPermanent::flagFastFold);
                std::shared_ptr<CServerCB> server = m_gameServers.findServerForTable(tableId);
                if (!server)
                {
                    // A known tournament table must be asked at its own server, so a missing one
                    // is an error. Other tables, including those not in the store, fall back to
                    // the application server below.
                    if (known && permanent.m_tour != 0)
                        throw lum::base::ELogicError("Server for tournament table not found");
                    server = m_gameServers.appServerOrThrow();
                }
                auto m = newMessage(kGetTableState);
                m->set<unsigned int>("tableId", tableId);
                m->set<unsigned int>("playerEntryIdx", 0);
                m->set<bool>("isRealTable", !fastFold);
                sendRegistered(*server, *m_gameDispatcher, std::move(m), requester, false);
            });
}

void CClientDataModel::requestTableSitDownBuyInRange(uint32_t tableId, const void* requester)
{
    guarded("requestTableSitDownBuyInRange", tableId,
            [&]
            {
                auto m = newMessage(kTableSitDownBuyInRangeRequest);
                m->set<unsigned int>("tableId", tableId);
                sendToTable(tableId, std::move(m), requester);
            });
}

void CClientDataModel::requestJoinWaitList(uint32_t tableId, const CStringUtf8& password,
                                           const void* requester)
{
    guarded("requestJoinWaitList", tableId,
            [&]
            {
                // The message is built before the server is looked up. If the lookup fails, the
                // unique_ptr frees the message as the exception leaves the lambda.
                auto m = newMessage(kJoinWaitList);
                m->set<unsigned int>("tableId", tableId);
                m->set<bool>("join", true);
                m->set("password", password);
                // The lobby joins tables no window has opened: the server is found as a selection finds it.
                std::shared_ptr<CServerCB> server = m_gameServers.getServerForTable(tableId);
                if (!server)
                    throw lum::base::ELogicError("no server for the table");
                sendRegistered(*server, *m_gameDispatcher, std::move(m), requester, false);
            });
}

void CClientDataModel::requestLeaveWaitList(uint32_t tableId, const void* requester)
{
    guarded("requestLeaveWaitList", tableId,
            [&]
            {
                // Leaving uses the join message with "join" false and an empty password. On
                // success onJoinWaitListReply also releases the server reference that joining
                // took.
                auto m = newMessage(kJoinWaitList);
                m->set<unsigned int>("tableId", tableId);
                m->set<bool>("join", false);
                m->set("password", CStringUtf8());
                std::shared_ptr<CServerCB> server = m_gameServers.getServerForTable(tableId);
                if (!server)
                    throw lum::base::ELogicError("no server for the table");
                sendRegistered(*server, *m_gameDispatcher, std::move(m), requester, false);
            });
}

// Builds the one message behind four requests: sitting down, both forms of seat reconnect, and
// adding cash. They differ in their arguments: sitting down passes entry index 0 and a caller's
// entry count, the others an existing entry index and a count of 1.
std::unique_ptr<Poker::CMessage>
CClientDataModel::sitDownMessage(uint32_t tableId, int32_t seatIdx, int64_t cash, const CStringUtf8& password,
                                 uint32_t entryCount, uint32_t playerEntryIdx,
                                 const CSitDownConversion& conversion, uint32_t paymentClubId)
{
    auto m = newMessage(kTablesSitDown);
    m->set<unsigned int>("tableId", tableId);
    m->set<int>("seatIdx", seatIdx);
    m->set<long long>("cash", cash);
    m->set("password", password);
    m->set<unsigned int>("entryCnt", entryCount);
    m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
    // The four conversion fields are set on every sit-down message. A default CSitDownConversion
    // is what requestSeatReconnectWithoutConversion passes for them.
    m->set<bool>("useCurrencyConversion", conversion.useCurrencyConversion);
    m->set<unsigned int>("srcCurrencyId", conversion.srcCurrencyId);
    m->set<long long>("acceptedExchangeRate", conversion.acceptedExchangeRate);
    m->set<unsigned int>("acceptedPrecision", conversion.acceptedPrecision);
    m->set<unsigned int>("paymentClubId", paymentClubId);
    return m;
}

void CClientDataModel::requestSitDown(uint32_t tableId, uint32_t entryCount, int32_t seatIdx, int64_t cash,
                                      const CStringUtf8& password, const void* requester,
                                      const CSitDownConversion& conversion, uint32_t paymentClubId)
{
    // The device coordinates go first, so they are on their way before the seat is asked for. The
    // call stands outside guarded(), so an exception from it reaches the caller and no sit-down is
    // sent.
    sendDeviceCoordinatesForTable(tableId);
    guarded("requestSitDown", tableId,
            [&]
            {
                sendToTable(tableId,
                            sitDownMessage(tableId, seatIdx, cash, password, entryCount, 0, conversion,
                                           paymentClubId),
                            requester);
                // With several entries the chosen conversion is kept for the table, because
                // requestSeatReconnect reads it back later. With entryCount 3 it is stored, with 1
                // it is not. It comes after the send, so a send that throws leaves the stored
                // conversion as it was.
                if (entryCount >= 2)
                    m_tablesStore.setSitDownCurrency(
                        tableId, conversion.useCurrencyConversion, conversion.srcCurrencyId,
                        conversion.acceptedExchangeRate, conversion.acceptedPrecision);
            });
}

void CClientDataModel::requestSeatReconnect(uint32_t tableId, uint32_t playerEntryIdx, int32_t seatIdx,
                                            const CStringUtf8& password, const void* requester)
{
    sendDeviceCoordinatesForTable(tableId);
    // The caller passes no conversion here: the one stored by requestSitDown for a sit-down of two
    // or more entries is read back into these four fields through reference arguments.
    CSitDownConversion stored;
    m_tablesStore.getSitDownCurrency(tableId, stored.useCurrencyConversion, stored.srcCurrencyId,
                                     stored.acceptedExchangeRate, stored.acceptedPrecision);
    guarded("requestSeatReconnect", tableId,
            [&]
            {
                // A reconnect is a sit-down for an existing entry with cash 0, an entry count of 1
                // and no paying club, so no new money is named in the request.
                sendToTable(tableId,
                            sitDownMessage(tableId, seatIdx, 0, password, 1, playerEntryIdx, stored, 0),
                            requester);
            });
}

// Same message as requestSeatReconnect, but with a default conversion in place of the stored one.
// The stored conversion is neither read nor changed.
void CClientDataModel::requestSeatReconnectWithoutConversion(uint32_t tableId, uint32_t playerEntryIdx,
                                                             int32_t seatIdx, const CStringUtf8& password,
                                                             const void* requester)
{
    sendDeviceCoordinatesForTable(tableId);
    guarded("requestSeatReconnect", tableId,
            [&]
            {
                sendToTable(
                    tableId,
                    sitDownMessage(tableId, seatIdx, 0, password, 1, playerEntryIdx, CSitDownConversion(), 0),
                    requester);
            });
}

void CClientDataModel::requestAddSeatCash(uint32_t tableId, uint32_t playerEntryIdx, int32_t seatIdx,
                                          int64_t cash, const void* requester,
                                          const CSitDownConversion& conversion)
{
    sendDeviceCoordinatesForTable(tableId);
    guarded("requestAddSeatCash", tableId,
            [&]
            {
                // Adding cash reuses the sit-down message for a seat and entry the caller names.
                // The password is empty and the paying club 0, and the amount travels in "cash".
                sendToTable(
                    tableId,
                    sitDownMessage(tableId, seatIdx, cash, CStringUtf8(), 1, playerEntryIdx, conversion, 0),
                    requester);
            });
}

// A result code of 0 makes onReserveSeatReply push ntTableSeatReservationAccepted with the seat
// index taken from this request. That is a different notification from ntTableSeatReserved, which
// follows a message the server sends by itself.
void CClientDataModel::requestReserveSeat(uint32_t tableId, int32_t seatIdx, const void* requester)
{
    guarded("requestReserveSeat", tableId,
            [&]
            {
                auto m = newMessage(kReserveSeat);
                m->set<unsigned int>("tableId", tableId);
                m->set<int>("seatIdx", seatIdx);
                sendToTable(tableId, std::move(m), requester);
            });
}

void CClientDataModel::requestUnreserve(uint32_t tableId, const void* requester)
{
    guarded("requestUnreserve", tableId,
            [&]
            {
                auto m = newMessage(kUnreserveSeat);
                m->set<unsigned int>("tableId", tableId);
                sendToTable(tableId, std::move(m), requester);
            });
}

void CClientDataModel::requestTableMoneyReturn(uint32_t tableId, int64_t amount, const void* /*requester*/)
{
    guarded("requestTableMoneyReturn", tableId,
            [&]
            {
                std::shared_ptr<CServerCB> server = m_gameServers.getServerForTable(tableId);
                if (!server)
                    throw lum::base::ELogicError("no server for the table");
                auto m = newMessage(kTableMoneyReturn);
                m->set<unsigned int>("tableId", tableId);
                m->set<unsigned int>("playerId", playerId());
                m->set<long long>("amount", amount);
                // Sent directly and not through sendRegistered, so no reply is tracked for it.
                // This is why the requester argument is left unnamed.
                server->send(std::move(m));
            });
}

// Gives up the seat with the message type that keeps the subscription. Unlike
// requestUnsubscribeTable it neither ends the saved hand history nor touches m_selectsLeft.
void CClientDataModel::requestStandUpFromTable(uint32_t tableId, uint32_t playerEntryIdx,
                                               const void* requester)
{
    guarded("requestStandUpFromTable", tableId,
            [&]
            {
                auto m = newMessage(kLeaveTableWithoutUnsubscribe);
                m->set<unsigned int>("tableId", tableId);
                m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
                m->set<int>("tbtLeaveMethod", kLeaveMethod);
                sendToTable(tableId, std::move(m), requester);
            });
}

void CClientDataModel::requestGotoAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester)
{
    guarded("requestGotoAway", tableId,
            [&]
            {
                auto m = newMessage(kGoToAway);
                m->set<unsigned int>("tableId", tableId);
                m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
                sendToTable(tableId, std::move(m), requester);
            });
}

void CClientDataModel::requestReturnFromAway(uint32_t tableId, uint32_t playerEntryIdx, const void* requester)
{
    guarded("requestReturnFromAway", tableId,
            [&]
            {
                auto m = newMessage(kReturnFromAway);
                m->set<unsigned int>("tableId", tableId);
                m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
                sendToTable(tableId, std::move(m), requester);
            });
}

// Sends one game action with its amount. The action code and the funds are passed on as given,
// with no check against the table's state here.
void CClientDataModel::requestPlayAction(uint32_t tableId, uint32_t playerEntryIdx, int32_t action,
                                         int64_t funds, const std::vector<int32_t>& cardIndexes,
                                         const void* requester)
{
    guarded("requestPlayAction", tableId,
            [&]
            {
                auto m = newMessage(kPlayEx);
                m->set<unsigned int>("tableId", tableId);
                m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
                m->set<int>("action", action);
                m->set<long long>("funds", funds);
                // The indexes are appended one by one in the caller's order. An empty vector adds
                // no element, which is the case for an action that involves no cards.
                for (int32_t index : cardIndexes)
                    m->append<int>("cardIndexes", index);
                sendToTable(tableId, std::move(m), requester);
            });
}

// Like requestPlayAction, but for commands that carry no amount: there is no "funds" field, and
// the code goes into "command".
void CClientDataModel::requestPlayerGameCommand(uint32_t tableId, uint32_t playerEntryIdx, int32_t command,
                                                const std::vector<int32_t>& cardIndexes,
                                                const void* requester)
{
    guarded("requestPlayerGameCommand", tableId,
            [&]
            {
                auto m = newMessage(kPlayerCommand);
                m->set<unsigned int>("tableId", tableId);
                m->set<int>("command", command);
                m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
                for (int32_t index : cardIndexes)
                    m->append<int>("cardIndexes", index);
                sendToTable(tableId, std::move(m), requester);
            });
}

void CClientDataModel::requestInsuranceDecision(uint32_t tableId, uint32_t potIdx, int64_t insuranceAmount,
                                                const std::vector<uint32_t>& outs, const void* requester)
{
    guarded("requestInsuranceDecision", tableId,
            [&]
            {
                auto m = newMessage(kInsuranceDecision);
                m->set<unsigned int>("tableId", tableId);
                m->set<unsigned int>("potIdx", potIdx);
                m->set<long long>("insuranceAmount", insuranceAmount);
                // The outs are unsigned card values, unlike the signed "cardIndexes" of the play
                // requests, so the element type given to append differs.
                for (uint32_t card : outs)
                    m->append<unsigned int>("outs", card);
                sendToTable(tableId, std::move(m), requester);
            });
}

// Goes to the lobby and not to the table's server, so no server lookup is needed. It is not
// wrapped in guarded(), so an exception from sendToLobby reaches the caller.
void CClientDataModel::requestAction(uint32_t tableId, const void* requester)
{
    auto m = newMessage(kTablesRequestAction);
    m->set<unsigned int>("tableId", tableId);
    sendToLobby(std::move(m), requester);
}

void CClientDataModel::requestTablePlayerStatistic(uint32_t tableId, uint32_t playerEntryIdx,
                                                   const void* requester)
{
    guarded("requestTablePlayerStatistic", tableId,
            [&]
            {
                auto m = newMessage(kTablePlayerStatisticRequest);
                m->set<unsigned int>("tableId", tableId);
                m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
                sendToTable(tableId, std::move(m), requester);
            });
}

void CClientDataModel::requestPostTableChat(uint32_t tableId, uint32_t playerEntryIdx,
                                            const CStringUtf8& text, const CStringUtf8& color,
                                            const void* requester)
{
    guarded("requestPostTableChat", tableId,
            [&]
            {
                // Only the text and its colour are filled in; the other fields of the line keep
                // their defaults. The line is appended as an element of "chatMessage", with
                // "history" false to mark it as a new post.
                Poker::CChatMessageInfo line;
                line.m_message = text;
                line.m_mColor = color;
                auto m = newMessage(kTablesChat);
                m->set<unsigned int>("tableId", tableId);
                m->set<bool>("history", false);
                m->append("chatMessage", line);
                m->set<unsigned int>("playerEntryIdx", playerEntryIdx);
                sendToTable(tableId, std::move(m), requester);
            });
}

// --- handlers ----------------------------------------------------------------------------------

// A club's table is created through the club, with the creator named.
void CClientDataModel::requestCreateTable(const Poker::CTableInfo& table, const CStringUtf8& password,
                                          const void* requester)
{
    // The club id decides the type of the message, and the same test below decides whether the two
    // club fields are set. The two tests must stay in step, since "clubId" and "creatorPlayerId"
    // are meant for the club message alone.
    auto m =
        CProtocol::instance().createMessage(nullptr, table.m_club != 0 ? kCreateTableForClub : kCreateTable);
    m->set("info", table);
    m->set("password", password);
    if (table.m_club != 0)
    {
        m->set<unsigned int>("clubId", table.m_club);
        m->set<unsigned int>("creatorPlayerId", m_account.playerId());
    }
    sendRegistered(*m_lobbyServer, *m_lobbyDispatcher, std::move(m), requester, false);
}

// Goes to the application server only; a strategy naming its game types sends game type 0.
void CClientDataModel::requestPlayNow(int32_t gameType, int32_t moneyType, const CStringUtf8& strategy,
                                      bool withSitdown, const void* requester)
{
    std::shared_ptr<CServerCB> app = m_gameServers.findAppServer();
    if (!app)
    {
        LUM_LOG_WARN(s_requestLogger, CStringUtf8("CClientDataModel::requestPlayNow: no application server"));
        return;
    }
    auto m = CProtocol::instance().createMessage(nullptr, kClientPlayNowRequest);
    // The search is for an exact, case-sensitive substring. With gameType 5, a strategy containing
    // "GameTypes" sends 0, while one without it sends 5.
    m->set<int>("gameType",
                std::string(strategy.c_str()).find("GameTypes") != std::string::npos ? 0 : gameType);
    m->set<int>("moneyType", moneyType);
    // The amount is the account's balance in the requested money type at the moment of sending,
    // not a sum chosen by the caller.
    m->set<long long>("cashAmount", m_account.money(moneyType));
    m->set("strategy", strategy);
    m->set<bool>("withSitdown", withSitdown);
    sendRegistered(*app, *m_gameDispatcher, std::move(m), requester, false);
}

// Tables offered for a template table stay out of the lobby's list.
void CClientDataModel::onClientPlayNowReply(CServerCB&, const Poker::CMessage& request,
                                            const Poker::CMessage& reply, const void*)
{
    if (reply.typeId() != kClientPlayNowResponse)
        return;
    // The strategy is read from the request the answer belongs to, so the hidden flag follows what
    // was asked. It is worked out once and applied to all tables of the reply.
    const bool hidden = std::string(request.get<CStringUtf8>("strategy").c_str()).find("TemplateTableId") !=
                        std::string::npos;
    const auto& tables = reply.elements<Poker::CTableInfo>("tables");
    for (size_t i = 0; i < tables.count(); ++i)
        m_tablesStore.applyTableInfoHidden(tables.at(i), hidden);
}

void CClientDataModel::registerTableHandlers()
{
    // The two adapters bind a member function to this model in the shape the dispatcher calls. The
    // lambdas hold a plain this pointer, so the model must outlive any dispatch that can reach
    // them.
    auto handler = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&))
    {
        return [this, member](CServerCB& server, const Poker::CMessage& message)
        { (this->*member)(server, message); };
    };
    auto reply = [this](void (CClientDataModel::*member)(CServerCB&, const Poker::CMessage&,
                                                         const Poker::CMessage&, const void*))
    {
        return [this, member](CServerCB& server, const Poker::CMessage& request,
                              const Poker::CMessage& answer, const void* requester)
        { (this->*member)(server, request, answer, requester); };
    };
    CMessageDispatcher& game = *m_gameDispatcher;
    // Reply handlers are keyed by the type of the request, plain handlers by the type of the
    // message that arrives. That is why kSelectTable and kGetTableState appear here, while their
    // successful answers, kGoToTable and kTableState, have plain handlers below.
    game.registerReplyHandler(kTablesGetTablesList, reply(&CClientDataModel::onGetTablesListReply));
    game.registerReplyHandler(kGetTableState, reply(&CClientDataModel::onGetTableStateReply));
    game.registerReplyHandler(kSelectTable, reply(&CClientDataModel::onSelectTableReply));
    game.registerReplyHandler(kJoinWaitList, reply(&CClientDataModel::onJoinWaitListReply));
    game.registerReplyHandler(kReserveSeat, reply(&CClientDataModel::onReserveSeatReply));
    game.registerReplyHandler(kClientPlayNowRequest, reply(&CClientDataModel::onClientPlayNowReply));
    game.registerHandler(kTableState, handler(&CClientDataModel::onTableState));
    game.registerHandler(kTablesTableEvent, handler(&CClientDataModel::onTableEvent));
    game.registerHandler(kGoToTable, handler(&CClientDataModel::onGoToTable));
    game.registerHandler(kTablesSeatReserved, handler(&CClientDataModel::onSeatReserved));
    // Table closings of this type are taken from the lobby's dispatcher, while the rest come from
    // the game dispatcher. A closing reported by a game server comes as a table event, and both
    // paths end in closeTable.
    m_lobbyDispatcher->registerHandler(kTableClosed, handler(&CClientDataModel::onTableClosed));
}

// Filters a received list before it reaches the store. The list passed on has as many records as
// the one received, because a rejected record is replaced and not left out.
void CClientDataModel::applyTables(const std::vector<Poker::CTableInfo>& tables, int32_t gameType,
                                   bool isTournament)
{
    std::vector<Poker::CTableInfo> kept;
    kept.reserve(tables.size());
    for (const Poker::CTableInfo& table : tables)
    {
        // An unchanged record may come without a game server id, so the id is demanded only of
        // records that bring new data. Example: table 7 marked as changed with server id 0 is
        // replaced by an unchanged record for table 7.
        if (table.isUnchanged() || table.m_gameServerId != 0)
        {
            kept.push_back(table);
            continue;
        }
        LUM_LOG_WARN(s_tablesLogger,
                     CStringUtf8("Applying tables: ignore table ID = ") +
                         CStringUtf8(std::to_string(table.m_tableId)) +
                         ", game server ID = " + CStringUtf8(std::to_string(table.m_gameServerId)));
        // Only the bad record goes: the table stays listed as it was stored, so the list
        // does not remove it.
        Poker::CTableInfo unchanged;
        unchanged.m_tableId = table.m_tableId;
        unchanged.m_changeState = Poker::CTableInfo::kUnchanged;
        kept.push_back(unchanged);
    }
    m_tablesStore.applyTables(kept, gameType, isTournament);
}

void CClientDataModel::onGetTablesListReply(CServerCB&, const Poker::CMessage& request,
                                            const Poker::CMessage& reply, const void*)
{
    if (reply.typeId() != kTablesList)
    {
        // The stored tables stay as they were; the requester sees the answer.
        LUM_LOG_WARN(
            s_tablesLogger,
            "Tables list of game type " + CStringUtf8::fromInt32(request.get<int>("gameType")) +
                " not given: " + reply.toShortString() +
                (reply.type().hasField("text") ? " " + reply.get<CStringUtf8>("text") : CStringUtf8()));
        return;
    }
    const auto& records = reply.elements<Poker::CTableInfo>("tables");
    std::vector<Poker::CTableInfo> tables;
    tables.reserve(records.count());
    for (size_t i = 0; i < records.count(); ++i)
        tables.push_back(records.at(i));
    // The game type comes from the request, since it names the part of the list being replaced.
    // The same value goes into the notification, so a listener can tell which list to reload.
    const int32_t gameType = request.get<int>("gameType");
    applyTables(tables, gameType, false);
    auto notification = std::make_unique<CNotification>(CNotification::ntTablesListUpdated);
    notification->setObjectId(0);
    notification->setIntParam(gameType);
    m_notificationQueue.push(std::move(notification));
}

void CClientDataModel::onGetTableStateReply(CServerCB&, const Poker::CMessage& request,
                                            const Poker::CMessage& reply, const void*)
{
    // A real state is handled by onTableState, which is registered for that type. What remains
    // here is an answer without a state, which is taken to mean that the table is gone.
    if (reply.typeId() == kTableState)
        return;
    const uint32_t tableId = request.get<unsigned int>("tableId");
    // The tournament link is removed before the check of the table store, so it goes even when the
    // table itself was not stored.
    m_tournamentsStore.removeTableId(tableId);
    if (!m_tablesStore.hasTable(tableId))
        return;
    // The game type must be read before removeTable, because it comes from the stored record and
    // the notification still needs it.
    const int32_t gameType = m_tablesStore.getTableInfoPermanent(tableId).m_gameType;
    m_tablesStore.removeTable(tableId);
    auto notification = std::make_unique<CNotification>(CNotification::ntTablesListUpdated);
    notification->setObjectId(0);
    notification->setIntParam(gameType);
    m_notificationQueue.push(std::move(notification));
}

// Takes the player's own VIP status from a seat or waiting list record. onTableState calls it for
// all records, so other players are filtered out here.
void CClientDataModel::checkPlayerRate(const Poker::CTablePlayerInfo& player)
{
    // The test for 0 matters when the account has no player id yet: a record with id 0 would
    // otherwise match it.
    if (player.m_playerId != m_account.playerId() || player.m_playerId == 0)
        return;
    // Table states arrive repeatedly, so ntAccountUpdated is pushed only when the rate differs
    // from the stored status.
    if (static_cast<int32_t>(player.m_playerRate) == m_account.vipStatus())
        return;
    m_account.setVipStatus(static_cast<int32_t>(player.m_playerRate));
    m_notificationQueue.push(std::make_unique<CNotification>(CNotification::ntAccountUpdated));
}

// Replaces what is stored about the players of a table with the message's content. Seats, waiting
// list and player count are all in the store before ntTableUpdated is pushed, so a listener reads
// them together.
void CClientDataModel::onTableState(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t tableId = message.get<unsigned int>("tableId");
    const auto& seats = message.elements<Poker::CTablePlayerInfo>("seats");
    const auto& waitList = message.elements<Poker::CTablePlayerInfo>("waitList");
    // Starts from the stored state, so fields the message does not bring keep their values. The id
    // is set explicitly, since a table unknown to the store has no state of its own.
    Poker::CTableInfoState state = m_tablesStore.getTableInfoState(tableId);
    state.m_tableId = tableId;
    state.m_plrs = static_cast<decltype(state.m_plrs)>(seats.count());
    const bool known = m_tablesStore.hasTable(tableId);
    const Poker::CTableInfoPermanent permanent = m_tablesStore.getTableInfoPermanent(tableId);
    // The cash range is worked out from the seats only for a known table without the fast-fold
    // flag. Otherwise the range already stored is left alone.
    const bool ranged = known && !permanent.hasFlag(Poker::CTableInfoPermanent::flagFastFold);
    int64_t minCash = state.m_minCash;
    int64_t maxCash = state.m_maxCash;
    if (ranged)
        minCash = maxCash = 0;
    std::vector<Poker::CTablePlayerInfo> seated;
    for (size_t i = 0; i < seats.count(); ++i)
    {
        const Poker::CTablePlayerInfo& player = seats.at(i);
        if (ranged)
        {
            // The first seat sets both ends, as the minimum would otherwise stay at 0. Stacks of
            // 500, 200 and 900 give 500 to 500, then 200 to 500, then 200 to 900.
            minCash = i == 0 ? player.m_cash : std::min<int64_t>(minCash, player.m_cash);
            maxCash = i == 0 ? player.m_cash : std::max<int64_t>(maxCash, player.m_cash);
        }
        seated.push_back(player);
        checkPlayerRate(player);
    }
    std::vector<Poker::CTablePlayerInfo> waiting;
    for (size_t i = 0; i < waitList.count(); ++i)
    {
        waiting.push_back(waitList.at(i));
        checkPlayerRate(waitList.at(i));
    }
    m_tablesStore.setTableInfoState(state);
    // The range is written for tables outside tournaments only. It comes after setTableInfoState
    // because that state still carries the old minimum and maximum. The average is passed back
    // unchanged.
    if (permanent.m_tour == 0 && ranged)
        m_tablesStore.setTableCash(tableId, minCash, maxCash, state.m_avgCash);
    m_tablesStore.setSeatedPlayers(tableId, seated);
    m_tablesStore.setWaitList(tableId, waiting);
    m_notificationQueue.pushObject(CNotification::ntTableUpdated, tableId);
}

// Common end of a table, reached from the lobby's message and from the game server's event. The
// stores are cleaned before any notification is pushed, so listeners no longer find the table.
void CClientDataModel::closeTable(uint32_t tableId)
{
    m_tablesStore.removeTable(tableId);
    const uint32_t tournamentId = m_tournamentsStore.removeTableId(tableId);
    if (tournamentId != 0)
        m_notificationQueue.pushObject(CNotification::ntTournamentUpdated, tournamentId);
    m_notificationQueue.pushObject(CNotification::ntTableClosed, tableId);
    // The object id is the tournament the table belonged to, or 0 for a table without one. No game
    // type is given here, unlike in the list and state replies.
    m_notificationQueue.pushObject(CNotification::ntTablesListUpdated, tournamentId);
}

void CClientDataModel::onTableClosed(CServerCB&, const Poker::CMessage& message)
{
    closeTable(message.get<unsigned int>("tableId"));
}

void CClientDataModel::onTableEvent(CServerCB&, const Poker::CMessage& message)
{
    const Poker::CTableEvent event = message.get<Poker::CTableEvent>("event");
    // Other event types are ignored by this handler; the table id is taken from the event itself.
    if (static_cast<uint32_t>(event.m_eventType) == kTableClosedEvent)
        closeTable(event.m_tableId);
}

void CClientDataModel::onGoToTable(CServerCB&, const Poker::CMessage& message)
{
    const Poker::CTableInfo info = message.get<Poker::CTableInfo>("info");
    // The table's info is stored and announced even when the player has already left it. Only the
    // request to open a window, ntTableGoto, is held back below.
    m_tablesStore.applyTableInfo(info);
    m_notificationQueue.pushObject(CNotification::ntTableUpdated, info.m_tableId);
    // A message with "srcMsgId" 0 was sent by the server on its own, so it does not use up a
    // record in m_selectsLeft and goes on to open the table.
    if (message.get<unsigned int>("srcMsgId") != 0)
    {
        // The answer to a selection of a table the player has left since.
        const std::lock_guard<std::mutex> lock(m_selectsLeftMutex);
        // Erasing both tests for the record and consumes it, so one early leave suppresses one
        // answer. Table and entry must both match: a record (7, 1) does not hold back the answer
        // for (7, 0).
        if (m_selectsLeft.erase({info.m_tableId, message.get<unsigned int>("playerEntryIdx")}) != 0)
            return;
    }
    auto notification = std::make_unique<CNotification>(CNotification::ntTableGoto);
    notification->setObjectId(info.m_tableId);
    notification->setUIntParam(message.get<unsigned int>("playerEntryIdx"));
    notification->setIntParam(message.get<int>("seatIdx"));
    m_notificationQueue.push(std::move(notification));
}

void CClientDataModel::onSeatReserved(CServerCB&, const Poker::CMessage& message)
{
    const uint32_t tableId = message.get<unsigned int>("tableId");
    const int timeout = message.get<int>("timeout");
    m_tablesStore.removeFromWaitList(tableId, m_account.playerId());
    // The reservation ends the wait, so the server reference taken by onJoinWaitListReply is
    // released with the reservation's timeout. Leaving the list passes 0 instead.
    m_tablesStore.releaseServerRef(tableId, timeout);
    m_notificationQueue.pushObject(CNotification::ntTableUpdated, tableId);
    // Two notifications are pushed: ntTableUpdated for the changed waiting list, then this one,
    // which carries the seat, the entry and the time allowed.
    auto notification = std::make_unique<CNotification>(CNotification::ntTableSeatReserved);
    notification->setObjectId(tableId);
    notification->setIntParam(message.get<int>("seatIdx"));
    notification->setParamAsUInt("playerEntryIdx", message.get<unsigned int>("playerEntryIdx"));
    notification->setParamAsInt("timeout", timeout);
    m_notificationQueue.push(std::move(notification));
}

void CClientDataModel::onSelectTableReply(CServerCB&, const Poker::CMessage& request,
                                          const Poker::CMessage& reply, const void*)
{
    if (reply.typeId() != kGoToTable)
    {
        // A refused selection produces no go-to-table message, so onGoToTable will not clear the
        // record. If it stayed, the next successful selection of the same table and entry would
        // open no window.
        const std::lock_guard<std::mutex> lock(m_selectsLeftMutex);
        m_selectsLeft.erase(
            {request.get<unsigned int>("tableId"), request.get<unsigned int>("playerEntryIdx")});
        return;
    }
    const CStringUtf8 password = request.get<CStringUtf8>("password");
    // Kept only after the room accepted the selection. An empty password is skipped, so it does
    // not overwrite one stored earlier.
    if (!password.empty())
        m_tablesStore.setTablePassword(request.get<unsigned int>("tableId"), password);
}

void CClientDataModel::onJoinWaitListReply(CServerCB&, const Poker::CMessage& request,
                                           const Poker::CMessage& reply, const void* requester)
{
    // The type is checked before the result code is read, so "resultCode" is taken only from a
    // message known to have it. On a refusal the stored list stays as it was.
    if (reply.typeId() != kTablesResult || reply.get<int>("resultCode") != 0)
        return;
    const uint32_t tableId = request.get<unsigned int>("tableId");
    if (request.get<bool>("join"))
    {
        // The reply carries no player record, so the own entry in the list is built from the
        // account's data.
        const CAccountInfo info = m_account.info();
        m_tablesStore.addToWaitList(tableId, m_account.playerId(), info.nickName, info.displayName,
                                    info.city);
        // While the player waits, the table's server must stay reachable for the seat offer. The
        // check keeps a repeated join from taking the reference a second time, since one release
        // is meant to end it.
        if (!m_tablesStore.holdsServerRef(tableId))
            m_tablesStore.holdServerRef(tableId);
    }
    else
    {
        m_tablesStore.removeFromWaitList(tableId, m_account.playerId());
        m_tablesStore.releaseServerRef(tableId, 0);
    }
    auto notification = std::make_unique<CNotification>(CNotification::ntTableUpdated);
    notification->setObjectId(tableId);
    // The requester is passed along so that the answer can be matched to the one who asked.
    // onTableState's ntTableUpdated has none, as nobody in particular asked for it.
    notification->setRequester(requester);
    m_notificationQueue.push(std::move(notification));
}

void CClientDataModel::onReserveSeatReply(CServerCB&, const Poker::CMessage& request,
                                          const Poker::CMessage& reply, const void* requester)
{
    if (reply.get<int>("resultCode") != 0)
        return;
    auto notification = std::make_unique<CNotification>(CNotification::ntTableSeatReservationAccepted);
    notification->setObjectId(request.get<unsigned int>("tableId"));
    notification->setIntParam(request.get<int>("seatIdx"));
    notification->setRequester(requester);
    m_notificationQueue.push(std::move(notification));
}

// Holds a single pending entry, not a queue: a second call replaces the first.
// takePendingExtraEntry later consumes it.
void CClientDataModel::setPendingExtraEntry(uint32_t tableId, uint32_t playerEntryIdx)
{
    lum::base::system::CMutexGuard guard(m_mutex);
    m_pendingExtraEntryTable = tableId;
    m_pendingExtraEntryIdx = playerEntryIdx;
}

// Succeeds once for the stored pair. After a set of (7, 1), asking for (7, 0) returns false and
// leaves the pair in place, asking for (7, 1) returns true, and asking again returns false.
bool CClientDataModel::takePendingExtraEntry(uint32_t tableId, uint32_t playerEntryIdx)
{
    lum::base::system::CMutexGuard guard(m_mutex);
    // Table id 0 marks the empty slot, so it is refused before the comparison; otherwise (0, 0)
    // would match when nothing is pending. The test and the clearing share one lock, so two
    // callers cannot both take the same entry.
    if (tableId == 0 || m_pendingExtraEntryTable != tableId || m_pendingExtraEntryIdx != playerEntryIdx)
        return false;
    m_pendingExtraEntryTable = 0;
    m_pendingExtraEntryIdx = 0;
    return true;
}

} // namespace Poker::cdm
