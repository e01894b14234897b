// Table handlers fed by hand: the tables list, table states and the wait list.
#include "cdmtestmessages.h"

#include "cdm/cclientdatamodel.h"

#include "catalogue/catalogue.h"
#include "records/room/cchatmessageinfo.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>

namespace tablehandlerstest
{

using lum::base::CStringUtf8;
using Poker::cdm::CClientDataModel;
using Poker::cdm::CNotification;

constexpr auto* make = &cdmtest::newMessage;

Poker::CTableInfo table(uint32_t id, uint32_t server, const char* name = "t")
{
    Poker::CTableInfo t;
    t.m_tableId = id;
    t.m_gameType = 'H';
    t.m_gameServerId = server;
    t.m_name = name;
    return t;
}

Poker::CTablePlayerInfo player(uint32_t id, long long cash, uint32_t rate = 0)
{
    Poker::CTablePlayerInfo p;
    p.m_playerId = id;
    p.m_cash = cash;
    p.m_playerRate = rate;
    return p;
}

class TableHandlers : public ::testing::Test
{
protected:
    static Poker::cdm::CDataModelSeams seams()
    {
        Poker::cdm::CDataModelSeams s;
        s.startThread = false;
        return s;
    }
    TableHandlers() : model(CStringUtf8(), CStringUtf8(), seams())
    {
        make(1); // the catalogue, for the requests the model builds
        game = model.gameServers().findOrCreateByAddress({"127.0.0.1", 9}, 0, false, false);
    }
    std::vector<int> drain()
    {
        std::vector<int> kinds;
        while (auto n = model.notificationQueue().takeFront())
            kinds.push_back(n->kind());
        return kinds;
    }
    void tableState(uint32_t tableId, const std::vector<Poker::CTablePlayerInfo>& seats,
                    const std::vector<Poker::CTablePlayerInfo>& waitList)
    {
        auto m = make(23);
        m->set<unsigned int>("tableId", tableId);
        for (const auto& p : seats)
            m->append("seats", p);
        for (const auto& p : waitList)
            m->append("waitList", p);
        model.gameDispatcher().dispatch(*game, *m);
    }

    CClientDataModel model;
    std::shared_ptr<Poker::cdm::CServerCB> game;
};

// A record without a game server is dropped on its own: the table stays as stored instead of
// being removed with it, and the rest of the list applies.
TEST_F(TableHandlers, ListRecordsWithoutAServerLeaveTheStoredTable)
{
    model.applyTables({table(1, 5, "one"), table(2, 5, "two"), table(3, 5, "three")}, 'H', false);
    model.applyTables({table(1, 0, "broken"), table(2, 5, "two!")}, 'H', false);
    EXPECT_TRUE(model.tablesStore()->hasTable(1));
    EXPECT_EQ(model.tablesStore()->getTableInfo(1).m_name, "one");
    EXPECT_EQ(model.tablesStore()->getTableInfo(2).m_name, "two!");
    EXPECT_FALSE(model.tablesStore()->hasTable(3));

    model.applyTables({table(1, 0), table(2, 0)}, 'H', false);
    EXPECT_EQ(model.tablesStore()->getTables('H').size(), 2u);
    model.applyTables({table(9, 0)}, 'H', false);
    EXPECT_FALSE(model.tablesStore()->hasTable(9));
}

// A list the room cannot give (too many records) comes back as an error "Result": the stored
// tables stay, and the requester gets the answer to show.
TEST_F(TableHandlers, ARefusedListKeepsTheStoredTables)
{
    model.applyTables({table(1, 5, "one"), table(2, 5, "two")}, 'H', false);
    drain();
    auto request = make(15);
    request->set<int>("gameType", 'H');
    model.gameDispatcher().sendRequest(*game, *request, nullptr);
    auto result = make(1);
    result->set<int>("resultCode", 7);
    result->set<CStringUtf8>("text", "Too many tables");
    result->set<unsigned int>("srcMsgId", request->messageId());
    model.gameDispatcher().dispatch(*game, *result);

    EXPECT_EQ(model.tablesStore()->getTables('H').size(), 2u);
    EXPECT_EQ(model.tablesStore()->getTableInfo(1).m_name, "one");
    const std::vector<int> kinds = drain();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), CNotification::ntTablesListUpdated), 0);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), CNotification::ntResponse), 1);
}

TEST_F(TableHandlers, TableStateSetsPlayersStackRangeAndThePlayersRate)
{
    model.applyTables({table(1, 5)}, 'H', false);
    model.account().setPlayerId(42);
    drain();
    tableState(1, {player(7, 300), player(42, 900, 3), player(8, 150)}, {player(42, 0, 3)});
    EXPECT_EQ(model.tablesStore()->getSeatedPlayers(1).size(), 3u);
    EXPECT_EQ(model.tablesStore()->getWaitList(1).size(), 1u);
    const Poker::CTableInfoState state = model.tablesStore()->getTableInfoState(1);
    EXPECT_EQ(state.m_plrs, 3u);
    EXPECT_EQ(state.m_minCash, 150);
    EXPECT_EQ(state.m_maxCash, 900);
    EXPECT_EQ(model.account().vipStatus(), 3);
    // One rate change, one account notification; the table's notification last.
    const std::vector<int> kinds = drain();
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), CNotification::ntAccountUpdated), 1);
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), CNotification::ntTableUpdated);

    tableState(1, {}, {});
    EXPECT_EQ(model.tablesStore()->getTableInfoState(1).m_minCash, 0);
    EXPECT_EQ(model.tablesStore()->getTableInfoState(1).m_maxCash, 0);
    EXPECT_TRUE(model.tablesStore()->getSeatedPlayers(1).empty());
}

TEST_F(TableHandlers, ClosingATableTellsTheListsAfterwards)
{
    model.applyTables({table(1, 5)}, 'H', false);
    drain();
    auto m = make(62);
    m->set<unsigned int>("tableId", 1);
    model.lobbyDispatcher().dispatch(model.lobbyServer(), *m);
    EXPECT_FALSE(model.tablesStore()->hasTable(1));
    const std::vector<int> kinds = drain();
    const std::vector<int> tail(kinds.end() - 2, kinds.end());
    EXPECT_EQ(tail, (std::vector<int>{CNotification::ntTableClosed, CNotification::ntTablesListUpdated}));
}

// A lobby "Chat" with lines of the lobby fills the lobby chat list in order; one naming a table leaves it.
TEST_F(TableHandlers, LobbyChatLinesGoToTheLobbyChatList)
{
    auto chat = [this](uint32_t tableId, std::initializer_list<const char*> texts)
    {
        auto m = make(0);
        m->set<unsigned int>("tableId", tableId);
        int second = 0;
        for (const char* text : texts)
        {
            Poker::CChatMessageInfo line;
            line.m_creationTime = CStringUtf8(("2026-12-14 10:00:0" + std::to_string(second++)).c_str());
            line.m_message = text;
            m->append("chatMessage", line);
        }
        model.lobbyDispatcher().dispatch(model.lobbyServer(), *m);
    };
    chat(0, {"one", "two"});
    chat(7, {"at table 7"});
    ASSERT_EQ(model.lobbyChat().count(), 2u);
    EXPECT_EQ(model.lobbyChat().message(0).m_message, "one");
    EXPECT_EQ(model.lobbyChat().message(1).m_message, "two");
}

// A table of a club is created through the club with its creator; any other at the lobby.
TEST_F(TableHandlers, CreateTableGoesThroughTheClubOfTheRecord)
{
    model.account().setPlayerId(42);
    Poker::CTableInfo clubTable = table(0, 0, "mine");
    clubTable.m_club = 7;
    model.requestCreateTable(clubTable, "pw", nullptr);
    EXPECT_TRUE(model.hasPendingRequestWithFields(505, 7, "clubId", 42, "creatorPlayerId", 1));
    EXPECT_FALSE(model.hasPendingRequest(18, 1));
    model.requestCreateTable(table(0, 0, "open"), "pw", nullptr);
    EXPECT_TRUE(model.hasPendingRequest(18, 1));
}

struct PlayNowCase
{
    const char* name;
    const char* strategy;
    int gameTypeSent;
    bool hidden;
};

class PlayNow : public TableHandlers, public ::testing::WithParamInterface<PlayNowCase>
{
};

// Play now asks the application server with the player's balance; the tables of its answer are
// stored, kept out of the lobby's list when they were offered for a template table.
TEST_P(PlayNow, AsksTheApplicationServerAndStoresTheOfferedTables)
{
    const PlayNowCase& c = GetParam();
    model.requestPlayNow('H', 'R', c.strategy, true, nullptr);
    EXPECT_EQ(model.gameDispatcher().pendingCount(), 0u) << "no application server yet";

    game->setAppServer(true);
    model.account().setBalance('R', 12345);
    model.requestPlayNow('H', 'R', c.strategy, true, nullptr);
    ASSERT_TRUE(model.hasPendingRequestWithFields(267, c.gameTypeSent, "gameType", 12345, "cashAmount", 2));
    const std::vector<uint32_t> ids = model.gameDispatcher().collectPendingIdsForAddress("127.0.0.1", 9);
    ASSERT_EQ(ids.size(), 1u);

    auto reply = make(268);
    reply->set<unsigned int>("srcMsgId", ids[0]);
    reply->set<bool>("success", true);
    reply->append("tables", table(61, 5, "offered"));
    model.gameDispatcher().dispatch(*game, *reply);
    EXPECT_EQ(model.tablesStore()->getTableInfo(61).m_name, "offered");
    EXPECT_EQ(model.tablesStore()->isHidden(61), c.hidden);
    EXPECT_EQ(model.tablesStore()->getTables('H').size(), c.hidden ? 0u : 1u);
    EXPECT_EQ(model.gameDispatcher().pendingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayNow,
                         ::testing::Values(PlayNowCase{"OneGameType", "PossibleMoneyTypes=82", 'H', false},
                                           PlayNowCase{"StrategyNamesGameTypes", "GameTypes=72,79", 0, false},
                                           PlayNowCase{"TemplateTable", "TemplateTableId=3", 'H', true}),
                         [](const ::testing::TestParamInfo<PlayNowCase>& info)
                         { return std::string(info.param.name); });

} // namespace tablehandlerstest
