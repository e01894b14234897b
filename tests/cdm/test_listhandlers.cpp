// Texts, replays, histories and reference lists fed by hand, the queries over the stores for
// the logged-in player and the account's look-ups.
#include "../stores/gamesfixture.h"
#include "cdmtestmessages.h"

#include "cdm/cclientdatamodel.h"

#include "catalogue/catalogue.h"
#include "gamestate/cclientseat.h"
#include "records/game/cgamereplayinfo.h"
#include "records/game/chandhistoryrec.h"
#include "records/player/cplayerfeatureinfo.h"
#include "records/player/cplayerlevelinfo.h"
#include "records/player/cplayerstatisticinfo.h"
#include "records/room/ccountryinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/base/datetime.h"

#include <gtest/gtest.h>

namespace listhandlerstest
{

using lum::base::CStringUtf8;
using Poker::cdm::CClientDataModel;
using Poker::cdm::CNotification;
using Message = std::unique_ptr<Poker::CMessage>;

constexpr uint32_t kMe = 42;

constexpr auto* make = &cdmtest::newMessage;

class ListHandlers : public ::testing::Test
{
protected:
    static Poker::cdm::CDataModelSeams seams()
    {
        Poker::cdm::CDataModelSeams s;
        s.startThread = false;
        return s;
    }
    ListHandlers() : model(CStringUtf8(), CStringUtf8(), seams())
    {
        make(1);
        model.account().setPlayerId(kMe);
    }
    std::vector<std::unique_ptr<CNotification>> drain()
    {
        std::vector<std::unique_ptr<CNotification>> seen;
        while (auto n = model.notificationQueue().takeFront())
        {
            if (n->kind() != CNotification::ntMessage)
                seen.push_back(std::move(n));
        }
        return seen;
    }
    void lobby(const Poker::CMessage& m) { model.lobbyDispatcher().dispatch(model.lobbyServer(), m); }
    void game(const Poker::CMessage& m) { model.gameDispatcher().dispatch(model.lobbyServer(), m); }

    CClientDataModel model;
};

// A table's custom text and a jackpot award reach the user interface with their table, type
// and text, from whichever server sends them.
TEST_F(ListHandlers, TableTextsArePosted)
{
    struct Case
    {
        int typeId;
        bool fromGame;
        int kind;
        int32_t type;
    };
    const Case cases[] = {{175, false, CNotification::ntCustomTextMessage, 7},
                          {175, true, CNotification::ntCustomTextMessage, -3},
                          {140, true, CNotification::ntJackpotAwarded, 0}};
    for (const Case& c : cases)
    {
        auto m = make(c.typeId);
        m->set<unsigned int>("tableId", 77);
        m->set<CStringUtf8>("message", "Big <b>win</b>");
        if (c.typeId == 175)
            m->set<int>("type", c.type);
        c.fromGame ? game(*m) : lobby(*m);
        auto seen = drain();
        ASSERT_EQ(seen.size(), 1u) << c.typeId;
        EXPECT_EQ(seen[0]->kind(), c.kind);
        EXPECT_EQ(seen[0]->getObjectId(), 77u);
        EXPECT_EQ(seen[0]->getTag(), "Big <b>win</b>");
        if (c.typeId == 175)
        {
            EXPECT_EQ(seen[0]->getIntParam(), c.type);
        }
    }
}

// A replay without snapshots changes nothing; one with a snapshot stores the table hidden
// from the lobby, gives the game its states and names both in the notification.
TEST_F(ListHandlers, GameReplayReachesTheStores)
{
    auto empty = make(458);
    Poker::CGameReplayInfo nothing;
    nothing.m_gameId = 900;
    nothing.m_tableInfo.m_tableId = 12;
    empty->set("replay", nothing);
    lobby(*empty);
    EXPECT_TRUE(drain().empty());
    EXPECT_FALSE(model.tablesStore()->hasTable(12));

    Poker::CGameReplayInfo replay = nothing;
    Poker::CGameReplayInfo::CSnapshot snapshot;
    snapshot.m_state.m_gameId = 900;
    snapshot.m_state.m_tableId = 12;
    replay.m_snapshots.push_back(snapshot);
    auto m = make(458);
    m->set("replay", replay);
    lobby(*m);
    auto seen = drain();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->kind(), CNotification::ntGameReplayReceived);
    EXPECT_EQ(seen[0]->getObjectId(), 900u);
    EXPECT_EQ(seen[0]->getTag(), "12");
    EXPECT_TRUE(model.tablesStore()->hasTable(12));
    EXPECT_TRUE(model.tablesStore()->isHidden(12));
    ASSERT_NE(model.games().find(900), nullptr);
    EXPECT_EQ(model.games().find(900)->m_states.size(), 1u);
}

// Each hand-history record names its table (hidden, game type none) and its game; nothing
// is posted. Replay seats go to their game.
TEST_F(ListHandlers, HandsHistoryAndReplaySeatsReachTheStores)
{
    auto m = make(139);
    for (uint32_t i = 0; i < 2; ++i)
    {
        Poker::CHandHistoryRec record;
        record.m_gameId = 500 + i;
        record.m_tableId = 30 + i;
        record.m_tableName = CStringUtf8("Table ") + CStringUtf8::fromUInt32(i);
        record.m_gamePot = 1234;
        record.m_replayReady = true;
        m->append("recs", record);
    }
    lobby(*m);
    EXPECT_TRUE(drain().empty());
    for (uint32_t i = 0; i < 2; ++i)
    {
        EXPECT_TRUE(model.tablesStore()->isHidden(30 + i));
        EXPECT_EQ(model.tablesStore()->getTableInfoPermanent(30 + i).m_gameType, 0);
        EXPECT_EQ(model.tablesStore()->getTableInfoPermanent(30 + i).m_name,
                  CStringUtf8("Table ") + CStringUtf8::fromUInt32(i));
        EXPECT_EQ(model.games().getSummary(500 + i).m_gamePot, 1234);
    }
    EXPECT_EQ(model.tablesStore()->getGameIdForEntry(30, 0), 500u);

    auto seats = make(231);
    seats->set<unsigned int>("gameId", 500);
    seats->append("seats", Poker::CClientSeat());
    game(*seats);
    EXPECT_TRUE(drain().empty());
    EXPECT_NE(model.games().find(500), nullptr);
}

// The countries list is replaced whole, in message order; a later level record with the same
// id replaces an earlier one.
TEST_F(ListHandlers, CountriesAndLevelsAreReplaced)
{
    for (const char* names : {"AT,DE,FR", "CZ"})
    {
        auto m = make(475);
        std::string all = names;
        for (size_t at = 0; at < all.size(); at += 3)
        {
            Poker::CCountryInfo c;
            c.m_isoCode = CStringUtf8(all.substr(at, 2));
            m->append("countries", c);
        }
        lobby(*m);
    }
    const auto countries = model.countries();
    ASSERT_EQ(countries.size(), 1u);
    EXPECT_EQ(countries[0]->m_isoCode, "CZ");

    auto levels = make(557);
    Poker::CPlayerLevelInfo first;
    first.m_id = 3;
    first.m_name = "first";
    Poker::CPlayerLevelInfo second = first;
    second.m_name = "second";
    Poker::CPlayerLevelInfo other;
    other.m_id = 1;
    levels->append("levels", first);
    levels->append("levels", other);
    levels->append("levels", second);
    lobby(*levels);
    const auto kept = model.playerLevels();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept.at(3).m_name, "second");
    EXPECT_TRUE(drain().empty());
}

Poker::CPlayerInTournamentInfo entry(uint32_t id, int64_t cash, int32_t place, uint32_t entryIdx = 0)
{
    Poker::CPlayerInTournamentInfo p;
    p.m_id = id;
    p.m_cash = cash;
    p.m_place = place;
    p.m_outLevel = place == -1 ? -1 : 4;
    p.m_plEntryIdx = entryIdx;
    p.m_nick = CStringUtf8("p") + CStringUtf8::fromUInt32(id);
    return p;
}

// The summary of a running tournament: the player's rank among the active stacks, the stack
// figures over the active players only, the level and the tables.
TEST_F(ListHandlers, TournamentSummaryOfARunningTournament)
{
    Poker::CTournamentInfoEx info;
    info.m_id = 70;
    info.m_state = 'R';
    info.m_gameType = 'H';
    info.m_numPlayersLeft = 3;
    info.m_numPlayersRegistered = 4;
    info.m_flags = Poker::CTournamentInfo::flagBr; // on a break: the countdown stays
    model.tournamentsStore()->setTournamentInfo(info);
    model.tournamentsStore()->setPlayers(
        70, {entry(7, 500, -1), entry(kMe, 1500, -1), entry(9, 0, 4), entry(8, 2000, -1)});
    model.tournamentsStore()->setTableIds(70, {1, 2});
    Poker::cdm::CTournamentLevelInfo level;
    level.level = 3;
    level.currentBlind = 50;
    level.currentBigBlind = 100;
    level.levelTime = 300;
    model.tournamentsStore()->setLevel(70, level);

    const Poker::cdm::CTournamentTableSummary s = model.getTournamentTableSummary(70);
    EXPECT_TRUE(s.blindsKind);
    EXPECT_FALSE(s.studKind);
    EXPECT_TRUE(s.running);
    EXPECT_TRUE(s.participating);
    EXPECT_FALSE(s.eliminated);
    EXPECT_EQ(s.place, 2);
    EXPECT_EQ(s.activePlayers, 3u);
    EXPECT_EQ(s.players, 3u);
    EXPECT_EQ(s.tables, 2u);
    EXPECT_EQ(s.level, 3);
    EXPECT_EQ(s.bigBlind, 100);
    EXPECT_EQ(s.secondsLeft, 300);
    EXPECT_EQ(s.totalStack, 4000);
    EXPECT_EQ(s.averageStack, 1333);
    EXPECT_EQ(s.minStack, 500);
    EXPECT_EQ(s.maxStack, 2000);
    EXPECT_EQ(model.countMyTournamentEntries(70), 1u);
}

// An unknown tournament and one without active players give the defaults and no division by
// zero; an eliminated player is found with his place.
TEST_F(ListHandlers, TournamentSummaryEdges)
{
    const Poker::cdm::CTournamentTableSummary unknown = model.getTournamentTableSummary(71);
    EXPECT_EQ(unknown.place, -1);
    EXPECT_EQ(unknown.level, -1);
    EXPECT_EQ(unknown.secondsLeft, -1);
    EXPECT_FALSE(unknown.running);

    Poker::CTournamentInfoEx info;
    info.m_id = 72;
    info.m_state = 'D';
    info.m_gameType = 'F';
    info.m_numPlayersRegistered = 5;
    info.m_numPlayersKicked = 1;
    model.tournamentsStore()->setTournamentInfo(info);
    model.tournamentsStore()->setPlayers(72, {entry(kMe, 0, 2), entry(9, 0, 1)});
    const Poker::cdm::CTournamentTableSummary s = model.getTournamentTableSummary(72);
    EXPECT_TRUE(s.studKind);
    EXPECT_FALSE(s.blindsKind);
    EXPECT_EQ(s.players, 4u);
    EXPECT_EQ(s.activePlayers, 0u);
    EXPECT_EQ(s.averageStack, 0);
    EXPECT_EQ(s.minStack, 0);
    EXPECT_EQ(s.maxStack, 0);
    EXPECT_TRUE(s.eliminated);
    EXPECT_EQ(s.place, 2);
    EXPECT_EQ(s.level, -1);
}

// Registration follows the player's registrations; statistics of an unknown table are zero;
// the position of a table's game is that game's.
TEST_F(ListHandlers, RegistrationPositionAndStatistics)
{
    EXPECT_FALSE(model.isRegisteredInTournament(80));
    model.tournamentsStore()->addRegistration(kMe, 80);
    EXPECT_TRUE(model.isRegisteredInTournament(80));
    model.tournamentsStore()->addRegistration(kMe + 1, 81);
    EXPECT_FALSE(model.isRegisteredInTournament(81));

    EXPECT_EQ(model.getTableStatistics(5, 0), Poker::cdm::CGameStatistics());
    EXPECT_EQ(model.getTournamentStatistics(80, 0), Poker::cdm::CGameStatistics());
    EXPECT_EQ(model.getGamePosition(5, 0).m_gameId, 0u);

    Poker::CTableInfo table;
    table.m_tableId = 5;
    model.tablesStore()->applyTableInfo(table);
    model.tablesStore()->addTableGame(5, 0, 600);
    model.games().getOrCreate(600);
    EXPECT_EQ(model.getGamePosition(5, 0).m_gameId, 600u);
}

// A game type's statistics sum the games of every table of that type, none of the others.
TEST_F(ListHandlers, GameTypeStatisticsSumTheTablesOfTheType)
{
    using Poker::cdm::CGameStatistics;
    model.account().setPlayerId(Poker::cdm::test::kClientPlayerId);
    for (const auto& message : Poker::cdm::test::holdemHand())
        model.games().addGameState(message.events, message.state);
    const CGameStatistics one = model.games().getStatistics(Poker::cdm::test::kGameId);
    ASSERT_NE(one, CGameStatistics());
    const std::pair<uint32_t, int32_t> tables[] = {{5, 'H'}, {6, 'H'}, {7, 'O'}};
    for (const auto& [tableId, gameType] : tables)
    {
        Poker::CTableInfo table;
        table.m_tableId = tableId;
        table.m_gameType = gameType;
        model.tablesStore()->applyTableInfo(table);
        model.tablesStore()->addTableGame(tableId, 0, Poker::cdm::test::kGameId);
    }
    CGameStatistics two = one;
    two += one;
    EXPECT_EQ(model.getGameTypeStatistics('H'), two);
    EXPECT_EQ(model.getGameTypeStatistics('O'), one);
    EXPECT_EQ(model.getGameTypeStatistics('S'), CGameStatistics());
}

// A mixed table's hands count under the game each was dealt as, at the table and in the game
// type's sums; a hand of one game never shows under another.
TEST_F(ListHandlers, MixedTableHandsCountUnderTheGameDealt)
{
    using Poker::cdm::CGameStatistics;
    model.account().setPlayerId(Poker::cdm::test::kClientPlayerId);
    constexpr uint32_t kMixedTable = 25;
    Poker::CTableInfo table;
    table.m_tableId = kMixedTable;
    table.m_gameType = '#';
    table.m_mixedGameTypeName = "HOS";
    model.tablesStore()->applyTableInfo(table);
    // The same hand dealt twice as Hold'em, once as Omaha high-low.
    const std::pair<uint32_t, int32_t> dealt[] = {{101, 'H'}, {102, 'P'}, {103, 'H'}};
    for (const auto& [gameId, gameType] : dealt)
    {
        for (auto message : Poker::cdm::test::holdemHand())
        {
            message.state.m_gameId = gameId;
            message.state.m_tableId = kMixedTable;
            message.state.m_gameType = gameType;
            model.games().addGameState(message.events, message.state);
        }
        model.tablesStore()->addTableGame(kMixedTable, 0, gameId);
    }
    const CGameStatistics one = model.games().getStatistics(101);
    ASSERT_NE(one, CGameStatistics());
    CGameStatistics two = one;
    two += one;
    CGameStatistics three = two;
    three += one;
    EXPECT_EQ(model.getTableStatistics(kMixedTable, 0), three);
    EXPECT_EQ(model.getTableStatistics(kMixedTable, 0, 'H'), two);
    EXPECT_EQ(model.getTableStatistics(kMixedTable, 102, 'H'), one);
    EXPECT_EQ(model.getTableStatistics(kMixedTable, 0, 'P'), one);
    EXPECT_EQ(model.getTableStatistics(kMixedTable, 0, 'S'), CGameStatistics());
    EXPECT_EQ(model.getGameTypeStatistics('H'), two);
    EXPECT_EQ(model.getGameTypeStatistics('P'), one);
    EXPECT_EQ(model.getGameTypeStatistics('S'), CGameStatistics());
    EXPECT_EQ(model.getGameTypeStatistics('#'), CGameStatistics());
}

// The status of an entry is read by field name and stamped with the local time.
TEST_F(ListHandlers, EntryStatusIsReadByName)
{
    auto m = make(1);
    for (int type = 1; type < 2000; ++type)
    {
        const auto* t = CProtocol::instance().messageType(type);
        if (t != nullptr && t->hasField("awaitingPlayerRebuyAddonDecision") && t->hasField("srcMsgId"))
        {
            m = make(type);
            break;
        }
    }
    ASSERT_TRUE(m->type().hasField("sharedPrizeAmount"));
    m->set<bool>("isAddonPeriodActive", true);
    m->set<unsigned int>("numberOfRebuyAllowed", 3);
    m->set<int>("secondsToLateRegistrationPeriodEnd", 90);
    m->set<long long>("sharedPrizeAmount", 12345);
    m->set<unsigned int>("finalTournamentTableId", 17);
    Poker::cdm::CTournamentEntryStatus status;
    CClientDataModel::readTournamentEntryStatus(*m, status);
    EXPECT_TRUE(status.isAddonPeriodActive);
    EXPECT_FALSE(status.isRebuyPeriodActive);
    EXPECT_EQ(status.numberOfRebuyAllowed, 3u);
    EXPECT_EQ(status.secondsToLateRegistrationPeriodEnd, 90);
    EXPECT_EQ(status.sharedPrizeAmount, 12345);
    EXPECT_EQ(status.finalTournamentTableId, 17u);
    EXPECT_GT(status.receivedAt, 0);
}

// Look-ups of the account's lists: a missing key answers 0, the null date or false; a second
// record of a key replaces the first.
TEST(PlayerAccountLists, LookUps)
{
    Poker::cdm::CPlayerAccount account(lum::base::systemClock());
    account.setBalance('R', 100);
    EXPECT_EQ(account.tableStacks('R'), 0);
    EXPECT_EQ(account.stacksUpdatedAt('R'), lum::base::nullDateTime());
    account.setTableStacks('E', 40);
    EXPECT_EQ(account.total('E'), 40);
    EXPECT_NE(account.stacksUpdatedAt('E'), lum::base::nullDateTime());
    EXPECT_EQ(account.total('X'), 0);

    Poker::CPlayerStatisticInfo statistic;
    statistic.m_GT = 'H';
    statistic.m_numHands = 1;
    account.setStatistic(statistic);
    statistic.m_numHands = 2;
    account.setStatistic(statistic);
    Poker::CPlayerStatisticInfo found;
    ASSERT_TRUE(account.playerStatistic('H', found));
    EXPECT_EQ(found.m_numHands, 2u);
    EXPECT_EQ(account.statistics().size(), 1u);
    EXPECT_FALSE(account.playerStatistic('O', found));

    Poker::CPlayerFeatureInfo feature;
    feature.m_FT = 'V';
    feature.m_param = 5;
    account.setFeature(feature);
    Poker::CPlayerFeatureInfo foundFeature;
    ASSERT_TRUE(account.playerFeature('V', foundFeature));
    EXPECT_EQ(foundFeature.m_param, 5u);
    EXPECT_FALSE(account.playerFeature('W', foundFeature));
}

} // namespace listhandlerstest
