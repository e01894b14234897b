// Game states applied by hand: the table's records and the notifications that follow.
#include "cdm/cclientdatamodel.h"
#include "cdmtestmessages.h"

#include "cdm/stores/cstoredgame.h"

#include "catalogue/catalogue.h"
#include "gamestate/cclientgamestate.h"
#include "gamestate/crummyclientgamestate.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/system/cmutexguard.h"

#include <gtest/gtest.h>

namespace gamestatestest
{

using lum::base::CStringUtf8;
using Poker::cdm::CNotification;

Poker::CClientSeat seat(uint32_t playerId, const char* nick, long long cash, uint32_t flags = 0)
{
    Poker::CClientSeat s;
    s.m_playerId = playerId;
    s.m_nick = nick;
    s.m_cash = cash;
    s.m_stateFlags = flags;
    s.m_entryCnt = 1;
    return s;
}

class GameStates : public ::testing::Test
{
protected:
    static Poker::cdm::CDataModelSeams seams()
    {
        Poker::cdm::CDataModelSeams s;
        s.startThread = false;
        return s;
    }
    GameStates() : model(CStringUtf8(), CStringUtf8(), seams()) {}

    std::vector<int> apply(uint32_t gameId, std::vector<Poker::CClientSeat> seats, uint64_t me = 255,
                           int32_t phase = 3, uint32_t tournament = 0)
    {
        Poker::CClientGameState state;
        state.m_tableId = 7;
        state.m_gameId = gameId;
        state.m_tableState = phase;
        state.m_clientIdx = me;
        state.m_tournId = tournament;
        state.m_seats = std::move(seats);
        model.applyGameState(state, {});
        std::vector<int> kinds;
        while (auto n = model.notificationQueue().takeFront())
            kinds.push_back(n->kind());
        return kinds;
    }

    Poker::cdm::CClientDataModel model;
};

TEST_F(GameStates, UnknownTableGetsItsRecordAndTheSeatedList)
{
    const std::vector<int> kinds = apply(100, {seat(1, "ann", 300), seat(2, "bob", 500)}, 255, 3, 44);
    EXPECT_EQ(kinds, (std::vector<int>{CNotification::ntGameUpdated, CNotification::ntTableUpdated}));
    const Poker::CTableInfoPermanent permanent = model.tablesStore()->getTableInfoPermanent(7);
    EXPECT_EQ(permanent.m_tableId, 7u);
    EXPECT_EQ(permanent.m_tour, 44u);
    EXPECT_EQ(model.tablesStore()->getSeatedPlayers(7).size(), 2u);
    EXPECT_EQ(model.tablesStore()->getGameIdForEntry(7, 0), 100u);
}

TEST_F(GameStates, OnlyChangesUpdateTheTable)
{
    apply(100, {seat(1, "ann", 300), seat(2, "bob", 500)});
    // The same players and stacks: the game alone.
    EXPECT_EQ(apply(100, {seat(1, "ann", 300), seat(2, "bob", 500)}),
              (std::vector<int>{CNotification::ntGameUpdated}));
    // Stacks moved mid-hand: no table update until the hand settles.
    EXPECT_EQ(apply(100, {seat(1, "ann", 250), seat(2, "bob", 500)}, 255, 2),
              (std::vector<int>{CNotification::ntGameUpdated}));
    EXPECT_EQ(apply(100, {seat(1, "ann", 250), seat(2, "bob", 550)}, 255, 3),
              (std::vector<int>{CNotification::ntGameUpdated, CNotification::ntTableUpdated}));
    const Poker::CTableInfoState state = model.tablesStore()->getTableInfoState(7);
    EXPECT_EQ(state.m_minCash, 250);
    EXPECT_EQ(state.m_maxCash, 550);
    EXPECT_EQ(state.m_avgCash, 400);
    // A new nick is a change of players.
    EXPECT_EQ(apply(101, {seat(1, "anne", 250), seat(2, "bob", 550)}),
              (std::vector<int>{CNotification::ntGameUpdated, CNotification::ntTableUpdated}));
    EXPECT_EQ(model.tablesStore()->getSeatedPlayers(7).front().m_playerNick, "anne");
}

// A dealt seat keeps its stored stack until the hand settles.
TEST_F(GameStates, DealtSeatKeepsItsStackMidHand)
{
    apply(100, {seat(1, "ann", 300)});
    apply(100, {seat(1, "ann", 120, 0x2)}, 255, 2);
    EXPECT_EQ(model.tablesStore()->getSeatedPlayers(7).front().m_cash, 300);
    apply(100, {seat(1, "ann", 120, 0x2)}, 255, 3);
    EXPECT_EQ(model.tablesStore()->getSeatedPlayers(7).front().m_cash, 120);
}

// Seated once: when the own seat first lacks the reserved mark, not again while it stays so.
TEST_F(GameStates, SeatedIsToldOnceTheOwnSeatIsTaken)
{
    auto seated = [](const std::vector<int>& kinds)
    { return std::count(kinds.begin(), kinds.end(), CNotification::ntPlayerSeated); };
    EXPECT_EQ(seated(apply(100, {seat(1, "ann", 300), seat(2, "me", 0, 0x80)}, 1)), 0);
    const std::vector<int> first = apply(100, {seat(1, "ann", 300), seat(2, "me", 500)}, 1);
    EXPECT_EQ(seated(first), 1);
    EXPECT_EQ(first.back(), CNotification::ntPlayerSeated);
    EXPECT_EQ(first.front(), CNotification::ntGameUpdated);
    EXPECT_EQ(seated(apply(101, {seat(1, "ann", 300), seat(2, "me", 500)}, 1)), 0);
}

// A rummy table's state arrives as its own message and is stored as a rummy state, with the
// table's notifications as for poker.
TEST_F(GameStates, RummyStateMessageIsStoredAsARummyState)
{
    std::unique_ptr<Poker::CMessage> m = cdmtest::newMessage(611);
    Poker::CRummyClientGameState state(2);
    state.m_tableId = 7;
    state.m_gameId = 300;
    state.m_tableState = 3;
    state.m_wildJoker = 12;
    state.m_seats[0] = seat(1, "ann", 300);
    state.m_seats[1] = seat(2, "bob", 500);
    m->set("gameState", state);
    auto server = model.gameServers().findOrCreateByAddress({"127.0.0.1", 9}, 0, false, false);
    model.gameDispatcher().dispatch(*server, *m);

    std::vector<int> kinds;
    while (auto n = model.notificationQueue().takeFront())
        kinds.push_back(n->kind());
    EXPECT_EQ(kinds, (std::vector<int>{CNotification::ntGameUpdated, CNotification::ntTableUpdated}));
    EXPECT_EQ(model.tablesStore()->getSeatedPlayers(7).size(), 2u);
    lum::base::system::CMutexGuard guard(model.games().mutex());
    const Poker::cdm::CStoredGame* game = model.games().find(300);
    ASSERT_NE(game, nullptr);
    const auto stored =
        std::dynamic_pointer_cast<const Poker::CRummyClientGameState>(Poker::cdm::lastState(*game, false));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->m_wildJoker, 12);
}

// The room writes a seat that did not change since the state before as a mark alone; the states
// of a hand whose seats are partly marked change the table no more than the full states do.
TEST_F(GameStates, SeatsReadAsUnchangedKeepTheTablesPlayers)
{
    auto server = model.gameServers().findOrCreateByAddress({"127.0.0.1", 9}, 0, false, false);
    auto dispatch = [&](int32_t phase, std::vector<Poker::CClientSeat> seats)
    {
        std::unique_ptr<Poker::CMessage> m = cdmtest::newMessage(22);
        Poker::CClientGameState state;
        state.m_tableId = 7;
        state.m_gameId = 100;
        state.m_tableState = phase;
        state.m_seats = std::move(seats);
        m->set("gameState", state);
        // Through the wire, as the room's bytes arrive.
        std::string body;
        m->writeTo(body);
        std::unique_ptr<Poker::CMessage> read =
            CProtocol::instance().readMessage(nullptr, body.data(), body.size());
        model.gameDispatcher().dispatch(*server, *read);
    };
    auto kinds = [&]
    {
        std::vector<int> k;
        while (auto n = model.notificationQueue().takeFront())
            k.push_back(n->kind());
        return k;
    };
    const uint32_t changed = Poker::CBaseSeat::kChanged;
    dispatch(0, {seat(1, "ann", 300, changed), seat(2, "bob", 500, changed)});
    kinds();
    // ann bets, bob is marked unchanged; then both are marked unchanged.
    dispatch(1, {seat(1, "ann", 280, changed | 0x2), seat(2, "bob", 500, 0x2)});
    EXPECT_EQ(kinds(), (std::vector<int>{CNotification::ntGameUpdated}));
    dispatch(1, {seat(1, "ann", 280, 0x2), seat(2, "bob", 500, 0x2)});
    EXPECT_EQ(kinds(), (std::vector<int>{CNotification::ntGameUpdated}));
    const auto players = model.tablesStore()->getSeatedPlayers(7);
    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].m_playerId, 1u);
    EXPECT_EQ(players[1].m_playerId, 2u);
    EXPECT_EQ(players[1].m_playerNick, "bob");
    EXPECT_EQ(players[1].m_cash, 500);
    // The hand settles: the stacks reach the table's record once.
    dispatch(3, {seat(1, "ann", 280, 0x2), seat(2, "bob", 520, changed | 0x2)});
    EXPECT_EQ(kinds(), (std::vector<int>{CNotification::ntGameUpdated, CNotification::ntTableUpdated}));
    EXPECT_EQ(model.tablesStore()->getTableInfoState(7).m_minCash, 280);
    EXPECT_EQ(model.tablesStore()->getTableInfoState(7).m_maxCash, 520);
}

} // namespace gamestatestest
