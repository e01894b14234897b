// Where a player sits and the player's tournament entries, fed by hand.
#include "cdmtestmessages.h"

#include "cdm/cclientdatamodel.h"

#include "catalogue/catalogue.h"
#include "records/table/ctableinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>

namespace playertablestest
{

using lum::base::CStringUtf8;
using Poker::cdm::CClientDataModel;
using Poker::cdm::CNotification;
using Poker::cdm::CPlayerTablesResult;
using Message = std::unique_ptr<Poker::CMessage>;

constexpr uint32_t kMe = 42;

constexpr auto* create = &cdmtest::newMessage;

Poker::CTableInfo tableInfo(uint32_t id, uint32_t tournamentId = 0)
{
    Poker::CTableInfo t;
    t.m_tableId = id;
    t.m_gameServerId = 2;
    t.m_tour = tournamentId;
    t.m_name = CStringUtf8("table " + std::to_string(id));
    return t;
}

// Table id and entry index of each table of a result, in order.
std::vector<std::pair<uint32_t, std::vector<uint32_t>>> tablesOf(const CPlayerTablesResult& r)
{
    std::vector<std::pair<uint32_t, std::vector<uint32_t>>> out;
    for (const auto& t : r.tables)
        out.emplace_back(t.tableId, t.entryIdxs);
    return out;
}

class PlayerTables : public ::testing::Test
{
protected:
    static Poker::cdm::CDataModelSeams seams()
    {
        Poker::cdm::CDataModelSeams s;
        s.startThread = false;
        return s;
    }
    PlayerTables() : model(CStringUtf8(), CStringUtf8(), seams())
    {
        create(1);
        model.account().setPlayerId(kMe);
    }
    // Kinds and object ids posted, without the request bookkeeping.
    std::vector<std::pair<int, uint32_t>> drain()
    {
        std::vector<std::pair<int, uint32_t>> seen;
        while (auto n = model.notificationQueue().takeFront())
        {
            if (n->kind() != CNotification::ntBeginRequest && n->kind() != CNotification::ntEndRequest &&
                n->kind() != CNotification::ntResponse && n->kind() != CNotification::ntMessage)
                seen.emplace_back(n->kind(), n->getObjectId());
        }
        return seen;
    }
    void dispatch(const Poker::CMessage& m) { model.lobbyDispatcher().dispatch(model.lobbyServer(), m); }
    void playerTables(uint32_t requestId, uint32_t playerId, const std::vector<Poker::CTableInfo>& tables,
                      const std::vector<unsigned int>& entryIdxs)
    {
        auto m = create(134);
        m->set<unsigned int>("srcMsgId", requestId);
        m->set<unsigned int>("playerId", playerId);
        for (const auto& t : tables)
            m->append("tables", t);
        for (unsigned int idx : entryIdxs)
            m->append<unsigned int>("playerEntryIdxs", idx);
        dispatch(*m);
    }

    CClientDataModel model;
};

TEST_F(PlayerTables, AnswersAreKeptPerRequestWithoutRepeats)
{
    const uint32_t first = model.requestPlayerTablesByNick("someone", nullptr);
    const uint32_t second = model.requestPlayerTablesByPlayerId(7, true, nullptr);
    ASSERT_NE(first, 0u);
    ASSERT_NE(first, second);
    // Not answered yet.
    EXPECT_EQ(model.playerTablesRequests().result(first).playerId, 0u);
    EXPECT_TRUE(model.playerTablesRequests().result(first).tables.empty());
    drain();

    playerTables(first, 7, {tableInfo(5), tableInfo(3), tableInfo(5), tableInfo(3)}, {0, 2, 1, 2});
    const CPlayerTablesResult r = model.playerTablesRequests().result(first);
    EXPECT_EQ(r.playerId, 7u);
    EXPECT_EQ(tablesOf(r), (std::vector<std::pair<uint32_t, std::vector<uint32_t>>>{{5, {0, 1}}, {3, {2}}}));
    EXPECT_EQ(model.tablesStore()->getTableInfo(3).m_name, "table 3");
    // One update per table in ascending order, then the answer's notification.
    const std::vector<std::pair<int, uint32_t>> expected{{CNotification::ntTableUpdated, 3},
                                                         {CNotification::ntTableUpdated, 5},
                                                         {CNotification::ntPlayerFoundTablesUpdated, first}};
    EXPECT_EQ(drain(), expected);

    playerTables(second, 7, {tableInfo(9), tableInfo(5)}, {0, 3});
    EXPECT_EQ(tablesOf(model.playerTablesRequests().tablesOfPlayer(7)),
              (std::vector<std::pair<uint32_t, std::vector<uint32_t>>>{{5, {0, 1, 3}}, {3, {2}}, {9, {0}}}));

    // Parallel lists of different lengths: nothing changes, nothing is posted.
    drain();
    playerTables(first, 8, {tableInfo(11), tableInfo(12), tableInfo(13)}, {0, 1});
    EXPECT_TRUE(drain().empty());
    EXPECT_FALSE(model.tablesStore()->hasTable(11));
    EXPECT_EQ(model.playerTablesRequests().result(first).playerId, 7u);

    // An answer nobody asked for still updates the tables.
    playerTables(999999, 8, {tableInfo(14)}, {0});
    EXPECT_TRUE(model.tablesStore()->hasTable(14));
    EXPECT_EQ(model.playerTablesRequests().result(999999).playerId, 0u);
}

TEST_F(PlayerTables, InATournamentWithoutAServerNothingIsSent)
{
    const size_t before = model.gameDispatcher().pendingCount();
    EXPECT_EQ(model.requestPlayerTablesInTournament(77, 7, nullptr), 0u);
    EXPECT_EQ(model.gameDispatcher().pendingCount(), before);
}

// (The tournaments list it then asks for is dropped here: no lobby is connected.)
TEST_F(PlayerTables, PlayerTournamentsKeepTheFirstOccurrenceOfEach)
{
    auto list = [this](std::initializer_list<int> ids)
    {
        auto m = create(247);
        m->set<unsigned int>("playerId", kMe);
        for (int id : ids)
            m->append<int>("tournaments", id);
        dispatch(*m);
    };
    list({5, 7, 5});
    EXPECT_EQ(model.tournamentsStore()->getPlayerRegistrations(kMe), (std::vector<uint32_t>{5, 7}));
    EXPECT_EQ(drain().back(),
              std::make_pair(static_cast<int>(CNotification::ntPlayerTournamentsUpdated), kMe));

    list({});
    EXPECT_TRUE(model.tournamentsStore()->getPlayerRegistrations(kMe).empty());
}

// Only an accepted registration or unregistration changes the player's list.
TEST_F(PlayerTables, RegistrationRepliesChangeTheListOnlyWhenAccepted)
{
    auto reply = [this](int requestType, uint32_t tournamentId, int code)
    {
        auto request = create(requestType);
        request->set<unsigned int>("tournamentId", tournamentId);
        model.lobbyDispatcher().sendRequest(model.lobbyServer(), *request, nullptr);
        auto result = create(1);
        result->set<unsigned int>("srcMsgId", request->messageId());
        result->set<int>("resultCode", code);
        dispatch(*result);
        return drain();
    };
    EXPECT_TRUE(reply(45, 5, 12).empty());
    EXPECT_TRUE(model.tournamentsStore()->getPlayerRegistrations(kMe).empty());
    EXPECT_FALSE(reply(45, 5, 0).empty());
    EXPECT_FALSE(reply(45, 6, 0).empty());
    EXPECT_EQ(model.tournamentsStore()->getPlayerRegistrations(kMe), (std::vector<uint32_t>{5, 6}));
    EXPECT_TRUE(reply(46, 5, 3).empty());
    reply(46, 5, 0);
    EXPECT_EQ(model.tournamentsStore()->getPlayerRegistrations(kMe), (std::vector<uint32_t>{6}));
}

TEST_F(PlayerTables, PlayersAwaitingRebuyGroupEntriesByPlayerUnderTheTablesTournament)
{
    model.tablesStore()->applyTableInfo(tableInfo(500001, 201));
    auto awaiting =
        [this](std::initializer_list<unsigned int> players, std::initializer_list<unsigned int> entries)
    {
        auto m = create(349);
        m->set<unsigned int>("tableId", 500001);
        m->set<unsigned int>("secondsLeft", 30);
        for (unsigned int p : players)
            m->append<unsigned int>("playerIdxs", p);
        for (unsigned int e : entries)
            m->append<unsigned int>("playersEntryIdxs", e);
        model.gameDispatcher().dispatch(model.lobbyServer(), *m);
    };
    drain();
    awaiting({2, 2, 4}, {0, 1});
    EXPECT_TRUE(drain().empty());
    EXPECT_TRUE(model.tournamentsStore()->getAwaitingRebuy(201, 500001).players.empty());

    awaiting({2, 2, 4}, {0, 1, 0});
    const Poker::cdm::CAwaitingRebuyInfo info = model.tournamentsStore()->getAwaitingRebuy(201, 500001);
    EXPECT_EQ(info.secondsLeft, 30u);
    EXPECT_EQ(info.players, (std::map<uint32_t, std::vector<uint32_t>>{{2, {0, 1}}, {4, {0}}}));
    EXPECT_EQ(drain(),
              (std::vector<std::pair<int, uint32_t>>{{CNotification::ntPlayersAwaitingRebuy, 500001}}));
}

} // namespace playertablestest
