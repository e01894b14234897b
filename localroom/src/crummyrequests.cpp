/*
 * Opens rummy tables, answers the requests that name one and sends out what such a table reports.
 * A request enters through handleRummy, which looks its tableId up in m_rummyTables and tells the
 * caller whether it has been answered. In the other direction a CRummyTable hands over game
 * states, seat changes and returned chips, which become messages or account bookings. Money leaves
 * the account when SitDown succeeds and comes back through rummyChipsReturned.
 */
#include "cgameserver.h"

#include "cgameservercodes.h"
#include "croom.h"

#include "lum/base/datetime.h"

#include <algorithm>

namespace localroom
{

namespace
{

using lum::base::CStringUtf8;
constexpr int kCommandPoolParticipation = 14;

} // namespace

// False means no table was opened. The id must be free among both kinds of table, because tableFor
// asks handleRummy first: with a shared id the rummy table would take requests meant for the
// other.
bool CGameServer::openRummyTable(const Poker::CTableInfo& info)
{
    if ((info.m_gameType != 'A' && info.m_gameType != 'V' && info.m_gameType != 'W') || info.m_tour != 0 ||
        info.m_seats < 2 || info.m_seats > 6 || m_rummyTables.count(info.m_tableId) != 0 ||
        m_tables.count(info.m_tableId) != 0)
        return false;
    CRummyTableSettings s;
    s.info = info;
    s.botDelayUs = m_settings.botDelayMs * 1000;
    s.secPerMove = m_settings.secPerMove;
    // A pool or deals seat has as long to take part as a waiting player has to take an offered seat.
    s.confirmSec = m_settings.offerSeconds;
    s.quickBots = m_settings.quickBots;
    s.rules.gameType = info.m_gameType;
    // Points tables play for the big blind per point; a pool's or a deals match's entry is the
    // table's least buy-in, the amount its participation question names.
    s.rules.pointValue = std::max(1LL, info.m_bigBlind);
    // The entry is at least 1 and at least the big blind: a blind of 20 gives 20 with a least
    // buy-in of 0, and 500 with one of 500.
    s.rules.poolEntry = std::max({1LL, info.m_bigBlind, info.m_minBuyinAmount});
    // Whole seconds plus three: 2500 ms gives 2 + 3 = 5. The bound of 1 is applied before the cast
    // to unsigned, where a negative result would turn into a huge pause.
    s.rules.pauseSec =
        static_cast<std::uint32_t>(std::max<std::int64_t>(1, m_settings.handPauseMs / 1000 + 3));
    auto table = std::make_unique<CRummyTable>(s, m_random, lum::base::systemClock(), *this, m_gameCounter);
    // A table listed with more players than seats gets one bot a seat: 9 players on 6 seats give 6
    // bots.
    const std::size_t bots = std::min<std::size_t>(info.m_plrs, info.m_seats);
    table->setAvatarSource(avatarSource());
    table->addBots(bots, table->maxBuyIn());
    m_rummyTables.emplace(info.m_tableId, std::move(table));
    return true;
}

// The table may call this on mere suspicion: tellListReaders compares the seats with those last
// told and sends nothing when they are equal.
void CGameServer::rummySeatsMayHaveChanged(CRummyTable& table)
{
    tellListReaders(table);
}

std::unique_ptr<Poker::CMessage> CGameServer::rummyTableState(const CRummyTable& table,
                                                              std::uint32_t srcMsgId)
{
    auto state = m_room.create("TableState");
    state->set<unsigned int>("srcMsgId", srcMsgId);
    state->set<unsigned int>("tableId", table.id());
    for (const auto& p : table.seatedPlayers())
        state->append("seats", p);
    state->set<unsigned int>("playerEntryIdx", 0);
    state->set<bool>("isRealTable", true);
    state->set<unsigned int>("summaryState", 0);
    return state;
}

void CGameServer::rummyGameState(CRummyTable&, int subscriber, const Poker::CRummyClientGameState& state,
                                 const std::vector<Poker::CAnimationEvent>& events)
{
    auto m = m_room.create("RummyGameState");
    m->set("gameState", state);
    for (const auto& e : events)
        m->append("events", e);
    deliver(subscriber, std::move(m));
}

void CGameServer::rummyReplayFailed(CRummyTable& table, int subscriber, const std::string& what)
{
    ++m_mismatches;
    m_room.log().event(subscriber, "game", "replay-mismatch",
                       "rummy table " + std::to_string(table.id()) + ": " + what + " (state not sent)");
}

// Credits the account, the mirror of SitDown's booking of -cash. The booking comes first so that
// the balance told to the player includes it.
void CGameServer::rummyChipsReturned(CRummyTable& table, std::uint32_t playerId, long long amount)
{
    m_room.book(playerId, table.settings().info.m_moneyType, amount, CRoom::mvFromTable,
                table.settings().info.m_name.c_str());
    tellBalance(playerId);
}

// True means the request has been answered, refusals included, and the caller must not answer
// again. False means the id is not a rummy table's, or a logged-in player sent a type that has no
// branch here. Requests that only look at the table come before the login check, those that act
// for a player after it.
bool CGameServer::handleRummy(CRoomConnection& c, const Poker::CMessage& m)
{
    const auto it = m_rummyTables.find(m.get<unsigned int>("tableId"));
    if (it == m_rummyTables.end())
        return false;
    CRummyTable& table = *it->second;
    const std::string type = m.type().name().c_str();
    const bool loggedIn = c.session().loggedIn;
    const std::uint32_t player = c.session().playerId;
    CHold hold(*this);
    if (type == "SelectTable")
    {
        if (!m_room.tablePasswordMatches(table.id(), m.get<CStringUtf8>("password").c_str()))
        {
            m_room.sendResult(c, m, 1, "wrong password for this table");
            return true;
        }
        auto reply = m_room.replyTo(m, "GoToTable");
        reply->set("info", table.info());
        const std::size_t seat = loggedIn ? table.dealer().seatOf(player) : CRummyDealer::kNoSeat;
        reply->set<int>("seatIdx", seat == CRummyDealer::kNoSeat ? kGoToNoSeat : static_cast<int>(seat));
        reply->set<unsigned int>("playerEntryIdx", m.get<unsigned int>("playerEntryIdx"));
        m_room.send(c, std::move(reply));
    }
    // SelectTable passes here too, after its GoToTable. Its state carries 0 because GoToTable was
    // already the reply, while GetTableState gets its own message id back.
    if (type == "SelectTable" || type == "GetTableState")
    {
        deliver(c.id(), rummyTableState(table, type == "GetTableState" ? m.messageId() : 0));
        // The lobby's list of the table's players asks once and hears of the seats again.
        if (type == "GetTableState")
            addListReader(c.id(), table.id());
        if (type == "SelectTable")
        {
            table.subscribe(c.id(), loggedIn ? player : 0);
            m_watched[c.id()].insert(table.id());
        }
        return true;
    }
    if (type == "TableSitDownBuyInRangeRequest")
    {
        auto reply = m_room.replyTo(m, "SitDownBuyInRangeResponse");
        reply->set<long long>("minAmount", table.minBuyIn());
        reply->set<long long>("maxAmount", table.maxBuyIn());
        reply->set<unsigned int>("secondsRangeValid", kBuyInRangeSeconds);
        deliver(c.id(), std::move(reply));
        return true;
    }
    if (!loggedIn)
    {
        if (type == "LeaveTable" || type == "LeaveTableWithoutUnsubsribe")
        {
            if (type == "LeaveTable")
                table.unsubscribe(c.id());
            m_room.sendResult(c, m, 0, "OK");
        }
        else
            m_room.sendResult(c, m, 1, "log in first");
        return true;
    }
    // A branch may set reason while ok stays true; the text is sent only when ok is false.
    std::string reason;
    bool ok = true;
    if (type == "ReserveSeat" || type == "UnreserveSeat" || type == "JoinWaitList")
    {
        // Rummy seats are taken at once: a reservation holds nothing.
        ok = type != "JoinWaitList";
        reason = "a rummy table has no wait list";
    }
    else if (type == "SitDown")
    {
        const long long cash = m.get<long long>("cash");
        auto& balance = m_room.purse(player)[table.settings().info.m_moneyType];
        // A seated player's SitDown adds chips to the seat; it comes without the password.
        const bool topUp = table.dealer().seatOf(player) != CRummyDealer::kNoSeat;
        // The first failing check ends the chain, so chips are booked out of the account only
        // after the table has taken them. The assignment inside the last condition keeps the
        // table's answer for the result below.
        if (!topUp && !m_room.tablePasswordMatches(table.id(), m.get<CStringUtf8>("password").c_str()))
            ok = false, reason = "wrong password for this table";
        else if (cash < 0 || cash > balance)
            ok = false, reason = "not enough money";
        else if ((ok = topUp ? table.addChips(player, cash, reason)
                             : table.sitDown(player, c.session().login, m.get<int>("seatIdx"), cash, reason)))
            m_room.book(player, table.settings().info.m_moneyType, -cash, CRoom::mvToTable,
                        table.settings().info.m_name.c_str());
    }
    else if (type == "Play" || type == "PlayEx")
    {
        // Play and PlayEx share this branch; a message type without the field gives the table an
        // empty list.
        const std::vector<int> cardIndexes =
            m.type().hasField("cardIndexes") ? m.elements<int>("cardIndexes").values() : std::vector<int>();
        ok = table.act(player, m.get<int>("action"), cardIndexes, reason);
    }
    else if (type == "PlayerCommand")
    {
        const int command = m.get<int>("command");
        if (command == kCommandPoolParticipation)
            ok = table.confirmParticipation(player, reason);
        else if (command == kCommandSitOut)
            table.setAway(player, true);
    }
    else if (type == "GoToAway" || type == "ReturnFromAway")
    {
        ok = table.setAway(player, type == "GoToAway");
        reason = "not seated";
    }
    else if (type == "LeaveTable" || type == "LeaveTableWithoutUnsubsribe")
    {
        table.standUp(player);
        if (type == "LeaveTable")
            table.unsubscribe(c.id());
    }
    else
        return false;
    m_room.sendResult(c, m, ok ? 0 : 1, ok ? "OK" : reason);
    return true;
}

} // namespace localroom
