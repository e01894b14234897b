/*
 * Answers the clients' requests about a single table, from watching and sitting down to playing,
 * chatting and leaving. registerTableHandlers ties message types to handlers, and a handler starts
 * with tableFor, which finds the table or answers the request itself. The handler then asks the
 * table to act and sends its verdict as the result, booking money only after the table has agreed.
 * Connections that asked for a table's state are also remembered as list readers and are sent a
 * new state when the listed seats change.
 */
#include "cgameserver.h"

#include "cgameservercodes.h"
#include "croom.h"

#include "records/room/cchatmessageinfo.h"

#include "lum/base/datetime.h"

#include <algorithm>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;
// The refusal text in onChat names this limit as a number, so the two must change together.
constexpr std::size_t kMaxChatBytes = 512;
// These are values of PlayerCommand's command field as clients send them, so they cannot be
// renumbered on this side alone.
constexpr int kCommandDeclineAddOn = 6;
constexpr int kCommandAutoBlindsOn = 10;
constexpr int kCommandAutoBlindsOff = 11;
constexpr int kCommandChineseArrangement = 34;

} // namespace

// Null means the request is already finished, by handleRummy or by a refusal sent here, so callers
// just return and send nothing more. Rummy goes first because its tables are not in m_tables. A
// type handleRummy has no branch for, such as Chat from a logged-in player, falls through to the
// lookup and normally ends as "no such table". With mustLogIn false the caller has to check the
// session itself before acting for a player.
CGameTable* CGameServer::tableFor(CRoomConnection& c, const Poker::CMessage& m, bool mustLogIn)
{
    if (handleRummy(c, m))
        return nullptr;
    if (mustLogIn && !c.session().loggedIn)
    {
        m_room.sendResult(c, m, 1, "log in first");
        return nullptr;
    }
    const auto it = m_tables.find(m.get<unsigned int>("tableId"));
    if (it == m_tables.end() || it->second->closed())
    {
        m_room.sendResult(c, m, 1, "no such table on this server");
        return nullptr;
    }
    return it->second.get();
}

// srcMsgId is the id of the GetTableState being answered, or 0 when the state is sent without such
// a request.
std::unique_ptr<Poker::CMessage> CGameServer::tableState(const CGameTable& table, std::uint32_t srcMsgId)
{
    auto m = m_room.create("TableState");
    m->set<unsigned int>("srcMsgId", srcMsgId);
    m->set<unsigned int>("tableId", table.id());
    for (const Poker::CTablePlayerInfo& p : listedSeats(table))
        m->append("seats", p);
    for (const auto& p : table.waitListPlayers())
        m->append("waitList", p);
    m->set<unsigned int>("playerEntryIdx", 0);
    m->set<bool>("isRealTable", true);
    m->set<unsigned int>("summaryState", 0);
    return m;
}

void CGameServer::sendTableState(CRoomConnection& c, CGameTable& table, std::uint32_t srcMsgId)
{
    deliver(c.id(), tableState(table, srcMsgId));
}

std::vector<Poker::CTablePlayerInfo> CGameServer::listedSeats(const CGameTable& table) const
{
    std::vector<Poker::CTablePlayerInfo> seats = table.seatedPlayers();
    // Chips committed to the hand are counted as still the player's: a stack of 900 with 100
    // committed is listed as 1000. Moving chips from one to the other therefore leaves the listing
    // equal, and list readers are not told of each bet.
    for (Poker::CTablePlayerInfo& p : seats)
        p.m_cash += table.dealer().committedAt(static_cast<std::size_t>(p.m_seatIdx));
    return seats;
}

// The last reader takes the remembered seats along, so m_listTold keeps no entry for a table
// nobody reads. The connection's own list in m_listedTables is not touched; the caller has to take
// the id out of it.
void CGameServer::dropListReader(int connectionId, std::uint32_t tableId)
{
    const auto readers = m_listReaders.find(tableId);
    if (readers == m_listReaders.end())
        return;
    readers->second.erase(connectionId);
    if (readers->second.empty())
    {
        m_listReaders.erase(readers);
        m_listTold.erase(tableId);
    }
}

// Keeps a connection's tables ordered from the longest unasked to the latest asked, at most
// kMostListedTables of them. If the limit were 3 and the list 4, 7, 9, asking for 7 again would
// give 4, 9, 7 and drop nothing; asking for 2 instead would drop 4 and give 7, 9, 2.
void CGameServer::addListReader(int connectionId, std::uint32_t tableId)
{
    std::vector<std::uint32_t>& tables = m_listedTables[connectionId];
    const auto known = std::find(tables.begin(), tables.end(), tableId);
    if (known != tables.end())
        tables.erase(known);
    else if (tables.size() >= kMostListedTables)
    {
        dropListReader(connectionId, tables.front());
        tables.erase(tables.begin());
    }
    tables.push_back(tableId);
    m_listReaders[tableId].insert(connectionId);
}

// Returns the readers only when the seats differ from those last told, and records the new seats
// at once, so a caller that gets a set must send to it. Only player, seat and cash are compared; a
// change in another field sends nothing. The pointer leads into m_listReaders, so that table's set
// must not change while the caller walks it.
const std::set<int>* CGameServer::readersToTell(std::uint32_t tableId,
                                                const std::vector<Poker::CTablePlayerInfo>& seats)
{
    const auto readers = m_listReaders.find(tableId);
    if (readers == m_listReaders.end())
        return nullptr;
    std::vector<CListedSeat> listed;
    for (const Poker::CTablePlayerInfo& p : seats)
        listed.push_back({p.m_playerId, p.m_seatIdx, p.m_cash});
    // A table with no entry yet starts from an empty list, so the first call with somebody seated
    // sends.
    std::vector<CListedSeat>& told = m_listTold[tableId];
    if (listed == told)
        return nullptr;
    told = std::move(listed);
    return &readers->second;
}

void CGameServer::tellListReaders(const CGameTable& table)
{
    // Checked before the listing is built, so a table without readers costs one lookup.
    if (table.closed() || m_listReaders.count(table.id()) == 0)
        return;
    if (const std::set<int>* readers = readersToTell(table.id(), listedSeats(table)))
        for (const int reader : *readers)
            deliver(reader, tableState(table, 0));
}

void CGameServer::tellListReaders(const CRummyTable& table)
{
    if (m_listReaders.count(table.id()) == 0)
        return;
    // The seats are compared as seatedPlayers gives them, with nothing added for a running hand,
    // and rummyTableState sends the same figures.
    if (const std::set<int>* readers = readersToTell(table.id(), table.seatedPlayers()))
        for (const int reader : *readers)
            deliver(reader, rummyTableState(table, 0));
}

void CGameServer::onSelectTable(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, false);
    if (table == nullptr)
        return;
    if (!m_room.tablePasswordMatches(table->id(), m.get<CStringUtf8>("password").c_str()))
    {
        m_room.sendResult(c, m, 1, "wrong password for this table");
        return;
    }
    CHold hold(*this);
    auto reply = m_room.replyTo(m, "GoToTable");
    reply->set("info", table->info());
    // The player's seat, else the seat held for him, so the window takes it;
    // else no seat.
    const std::size_t seat = table->dealer().seatOf(c.session().playerId);
    const int reserved = table->reservedSeatOf(c.session().playerId);
    reply->set<int>("seatIdx", seat != CDealer::kNoSeat ? static_cast<int>(seat)
                               : reserved >= 0          ? reserved
                                                        : kGoToNoSeat);
    reply->set<unsigned int>("playerEntryIdx", m.get<unsigned int>("playerEntryIdx"));
    m_room.send(c, std::move(reply));
    sendTableState(c, *table, 0);
    // A tournament table's new watcher learns the level it plays at.
    if (auto level = tournamentStateFor(*table))
        deliver(c.id(), std::move(level));
    // Subscribing follows the sends above, so a new watcher has been sent GoToTable and the state
    // before it counts as a subscriber. A visitor who is not logged in subscribes as player 0.
    table->subscribe(c.id(), c.session().loggedIn ? c.session().playerId : 0);
    m_watched[c.id()].insert(table->id());
}

void CGameServer::onTableSitDownBuyInRangeRequest(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, false);
    if (table == nullptr)
        return;
    auto reply = m_room.replyTo(m, "SitDownBuyInRangeResponse");
    reply->set<long long>("minAmount", table->minBuyIn());
    reply->set<long long>("maxAmount", table->maxBuyIn());
    reply->set<unsigned int>("secondsRangeValid", kBuyInRangeSeconds);
    deliver(c.id(), std::move(reply));
}

void CGameServer::onUnreserveSeat(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, true);
    if (table == nullptr)
        return;
    CHold hold(*this);
    const bool ok = table->unreserveSeat(c.session().playerId);
    m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : "no seat is reserved for you here");
}

// Besides answering, this signs the connection up for later states, which carry 0 in place of the
// message id.
void CGameServer::onGetTableState(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, false);
    if (table == nullptr)
        return;
    sendTableState(c, *table, m.messageId());
    addListReader(c.id(), table->id());
}

void CGameServer::onJoinWaitList(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, true);
    if (table == nullptr)
        return;
    CHold hold(*this);
    std::string reason;
    // Leaving the list needs no password and is answered OK whether or not the player was on it.
    if (!m.get<bool>("join"))
        table->leaveWaitList(c.session().playerId);
    else if (!m_room.tablePasswordMatches(table->id(), m.get<CStringUtf8>("password").c_str()))
    {
        m_room.sendResult(c, m, 1, "wrong password for this table");
        return;
    }
    else if (!table->joinWaitList(c.session().playerId, c.session().login, reason))
    {
        m_room.sendResult(c, m, 1, reason);
        return;
    }
    m_room.sendResult(c, m, 0, "OK");
}

void CGameServer::onReserveSeat(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, true);
    if (table == nullptr)
        return;
    CHold hold(*this);
    std::string reason;
    const bool ok = table->reserveSeat(c.session().playerId, m.get<int>("seatIdx"), reason);
    m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : reason);
}

// Serves both a new seat and a top-up of a held one; the table's sitDown takes either. The checks
// run from the cheapest refusal to the table's own verdict, and the account is touched last, so a
// refused request leaves the money where it was.
void CGameServer::onSitDown(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, true);
    if (table == nullptr)
        return;
    if (table->settings().tournament)
    {
        m_room.sendResult(c, m, 1, "tournament seats are given by the tournament");
        return;
    }
    // A top-up of a held seat comes without the password.
    if (table->dealer().seatOf(c.session().playerId) == CDealer::kNoSeat &&
        !m_room.tablePasswordMatches(table->id(), m.get<CStringUtf8>("password").c_str()))
    {
        m_room.sendResult(c, m, 1, "wrong password for this table");
        return;
    }
    const long long cash = m.get<long long>("cash");
    const Poker::CTableInfo& info = table->settings().info;
    auto& balance = m_room.purse(c.session().playerId)[info.m_moneyType];
    // The limits the player set hold for a new seat at a real-money table.
    if (info.m_moneyType == 'R' && table->dealer().seatOf(c.session().playerId) == CDealer::kNoSeat)
    {
        const std::string limit = m_room.limitRefusal(c.session().playerId, CRoom::ELimitedMove::CashSeat,
                                                      info.m_smallBlind, info.m_potType);
        if (!limit.empty())
        {
            m_room.sendResult(c, m, 1, limit);
            return;
        }
    }
    // The sign is tested apart from the balance: -50 is not greater than a balance of 100, and
    // booking -cash would then add 50 to the account. Cash equal to the whole balance passes.
    if (cash < 0 || cash > balance)
    {
        m_room.sendResult(c, m, 1, "not enough money");
        return;
    }
    CHold hold(*this);
    std::string reason;
    if (!table->sitDown(c.session().playerId, c.session().login, m.get<int>("seatIdx"), cash, reason))
    {
        m_room.sendResult(c, m, 1, reason);
        return;
    }
    // The amount booked is negative because chips go from the account to the table;
    // onTableMoneyReturn books a positive one for the way back.
    m_room.book(c.session().playerId, table->settings().info.m_moneyType, -cash, CRoom::mvToTable,
                table->settings().info.m_name.c_str());
    m_room.sendResult(c, m, 0, "OK");
}

// Chips above the minimum buy-in back to the account; the client waits for no reply.
void CGameServer::onTableMoneyReturn(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, true);
    if (table == nullptr)
        return;
    const std::uint32_t player = c.session().playerId;
    const long long amount = m.get<long long>("amount");
    CHold hold(*this);
    std::string reason;
    // The message names a player, but the session decides who is acting. On a mismatch returnCash
    // is not called, and the refusal shows up only in the log.
    if (m.get<unsigned int>("playerId") != player)
        reason = "another player's seat";
    else if (table->returnCash(player, amount, reason))
        m_room.book(player, table->settings().info.m_moneyType, amount, CRoom::mvFromTable,
                    table->settings().info.m_name.c_str());
    m_room.log().event(c.id(), "game", "money-return",
                       std::to_string(table->id()) + ": player " + std::to_string(player) + " " +
                           std::to_string(amount) + (reason.empty() ? " returned" : ": " + reason));
}

void CGameServer::onPlayerCommand(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, true);
    if (table == nullptr)
        return;
    CHold hold(*this);
    const std::uint32_t player = c.session().playerId;
    switch (m.get<int>("command"))
    {
    case kCommandSitOut:
        table->setAway(player, true);
        break;
    case kCommandAutoBlindsOn:
    case kCommandAutoBlindsOff:
        table->setAutoBlinds(player, m.get<int>("command") == kCommandAutoBlindsOn);
        break;
    case kCommandDeclineAddOn:
    {
        // At a table of no tournament the command does nothing and is still answered OK. The at()
        // call relies on each tournament id in m_tournamentOfTable being a key of m_sitAndGos.
        const auto of = m_tournamentOfTable.find(table->id());
        if (of != m_tournamentOfTable.end())
            m_sitAndGos.at(of->second)->declineAddOn(player);
        break;
    }
    case kCommandChineseArrangement:
    {
        const std::vector<int> cardIndexes =
            m.type().hasField("cardIndexes") ? m.elements<int>("cardIndexes").values() : std::vector<int>();
        std::string reason;
        // The one command that can be refused, hence the early return past the common OK.
        if (!table->holdChinesePlacement(player, cardIndexes, reason))
        {
            m_room.sendResult(c, m, 1, reason);
            return;
        }
        break;
    }
    // An unknown command is not an error for the client: it changes nothing and gets the OK below.
    default:
        break;
    }
    m_room.sendResult(c, m, 0, "OK");
}

void CGameServer::onChat(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, true);
    if (table == nullptr)
        return;
    const auto& lines = m.elements<Poker::CChatMessageInfo>("chatMessage");
    if (lines.count() != 1 || lines.at(0).m_message.empty() || lines.at(0).m_message.size() > kMaxChatBytes)
    {
        m_room.sendResult(c, m, 1, "one line of 1 to 512 bytes");
        return;
    }
    // The line is built anew, and only text and colour come from the client. Author, id and time
    // are the server's, so whatever the client put into those fields is not passed on.
    Poker::CChatMessageInfo line;
    line.m_creationTime = lum::base::utcNowString();
    line.m_authorId = c.session().playerId;
    line.m_author = CStringUtf8(c.session().login);
    line.m_message = lines.at(0).m_message;
    line.m_mColor = lines.at(0).m_mColor;
    m_room.sendResult(c, m, 0, "OK");
    // The sender gets the line back as well if he is subscribed, after his OK.
    for (int subscriber : table->subscribers())
    {
        auto chat = m_room.create("Chat");
        chat->set<unsigned int>("tableId", table->id());
        chat->append("chatMessage", line);
        chat->set<bool>("history", false);
        deliver(subscriber, std::move(chat));
    }
}

void CGameServer::onPlay(CRoomConnection& c, const Poker::CMessage& m)
{
    CGameTable* table = tableFor(c, m, true);
    if (table == nullptr)
        return;
    CHold hold(*this);
    std::string reason;
    // "PlayEx" names the cards a draw changes.
    const std::vector<int> cardIndexes =
        m.type().hasField("cardIndexes") ? m.elements<int>("cardIndexes").values() : std::vector<int>();
    const bool ok = table->act(c.session().playerId, m.get<int>("action"), m.get<long long>("funds"), reason,
                               cardIndexes);
    m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : reason);
}

void CGameServer::setAway(CRoomConnection& c, const Poker::CMessage& m, bool toAway)
{
    CGameTable* table = tableFor(c, m, true);
    if (table == nullptr)
        return;
    CHold hold(*this);
    const bool ok = table->setAway(c.session().playerId, toAway);
    m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : "not seated");
}

void CGameServer::onGoToAway(CRoomConnection& c, const Poker::CMessage& m)
{
    setAway(c, m, true);
}

void CGameServer::onReturnFromAway(CRoomConnection& c, const Poker::CMessage& m)
{
    setAway(c, m, false);
}

// Login is not demanded, because a visitor may stop watching too; only a logged-in player has a
// seat or a waiting place to give up. Without unsubscribe the connection goes on receiving the
// table's messages after the player has stood up.
void CGameServer::leaveTable(CRoomConnection& c, const Poker::CMessage& m, bool unsubscribe)
{
    CGameTable* table = tableFor(c, m, false);
    if (table == nullptr)
        return;
    CHold hold(*this);
    if (c.session().loggedIn)
    {
        table->standUp(c.session().playerId);
        table->leaveWaitList(c.session().playerId);
    }
    if (unsubscribe)
        table->unsubscribe(c.id());
    m_room.sendResult(c, m, 0, "OK");
}

void CGameServer::onLeaveTable(CRoomConnection& c, const Poker::CMessage& m)
{
    leaveTable(c, m, true);
}

void CGameServer::onLeaveTableWithoutUnsubscribe(CRoomConnection& c, const Poker::CMessage& m)
{
    leaveTable(c, m, false);
}

void CGameServer::registerTableHandlers(CHandlerTable& handlers)
{
    // The names are matched as the client spells them, so "LeaveTableWithoutUnsubsribe" must stay
    // as it is, here and in handleRummy. A new type that rummy tables should answer needs a branch
    // in handleRummy besides its row here.
    static const CHandlerRow<CGameServer> kRows[] = {
        {"SelectTable", &CGameServer::onSelectTable},
        {"TableSitDownBuyInRangeRequest", &CGameServer::onTableSitDownBuyInRangeRequest},
        {"UnreserveSeat", &CGameServer::onUnreserveSeat},
        {"GetTableState", &CGameServer::onGetTableState},
        {"JoinWaitList", &CGameServer::onJoinWaitList},
        {"ReserveSeat", &CGameServer::onReserveSeat},
        {"SitDown", &CGameServer::onSitDown},
        {"TableMoneyReturn", &CGameServer::onTableMoneyReturn},
        {"PlayEx", &CGameServer::onPlay},
        {"Play", &CGameServer::onPlay},
        {"InsuranceDecision", &CGameServer::onInsuranceDecision},
        {"PlayerCommand", &CGameServer::onPlayerCommand},
        {"GoToAway", &CGameServer::onGoToAway},
        {"ReturnFromAway", &CGameServer::onReturnFromAway},
        {"LeaveTable", &CGameServer::onLeaveTable},
        {"LeaveTableWithoutUnsubsribe", &CGameServer::onLeaveTableWithoutUnsubscribe},
        {"Chat", &CGameServer::onChat},
    };
    handlers.add(*this, kRows);
}

} // namespace localroom
