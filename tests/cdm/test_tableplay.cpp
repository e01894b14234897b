// The headless client at a table of the local room: the tables list, subscription, a seat and
// hands played through the data model's requests.
#include "../net/nettestsupport.h"
#include "../room/roomtestsupport.h"
#include "datamodelharness.h"
#include "handhistoryparser.h"

#include "cdm/chandhistorywriter.h"
#include "gamestate/cclientgamestate.h"
#include "records/room/cchatmessageinfo.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/logging/cloggingmanager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace tableplaytest
{

using namespace cdmtest;
using lum::base::CStringUtf8;

constexpr int tChat = 0;
constexpr int tGameState = 22;
constexpr int tSitDown = 11;
constexpr int tPlayEx = 307;
constexpr int tJoinWaitList = 12;
constexpr int tRegisterInTournament = 45;
constexpr int tTournamentStarted = 55;
constexpr int tLobbyTournamentInfo = 57;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="2" name="HoldemFixed" game="H" pot="F" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="3" name="Omaha" game="O" pot="P" money="R" sb="5" bb="10" seats="6" players="5"/>
  <table id="4" name="OmahaFull" game="O" pot="P" money="R" sb="5" bb="10" seats="6" players="6"/>
  <table id="5" name="OmahaHiLo" game="P" pot="P" money="P" sb="5" bb="10" seats="6" players="5"/>
  <tournament id="201" name="Sit and Go" type="G" game="H" pot="U" money="R" buyin="200" fee="20"
              maxPlayers="4" tableSize="4"/>
</room>
)";

class TablePlay : public ::testing::Test
{
protected:
    TablePlay()
        : room({"--room", roomFile(), "--seed", "7", "--bot-delay-ms", "0", "--hand-pause-ms", "0",
                "--hands-per-level", "1"},
               {{"player", "pa55word", "", ""}})
    {
    }

    std::string roomFile()
    {
        const std::string file = dir.file("room.xml");
        std::ofstream(file) << kRoomXml;
        return file;
    }

    void logIn()
    {
        h.create(room.lobbyPort(), room.caPem());
        ASSERT_TRUE(h.until([&] { return startedUp(h); }));
        h.model().login("player", "pa55word", CStringUtf8(), '_', nullptr);
        ASSERT_TRUE(h.until([&] { return h.model().isAuthorized() && !h.model().hasPendingRequests(0); }));
    }

    // Each state of the table (any table for 0) where it is the player's turn gets one move: check or call,
    // else fold.
    void playAt(uint32_t tableId)
    {
        h.onNotification = [this, tableId](const CNotification& n)
        {
            const Poker::CMessage* m = n.message();
            if (n.kind() != CNotification::ntMessage || m == nullptr || m->typeId() != tGameState)
                return;
            const auto& state = m->get<Poker::CClientGameState>("gameState");
            if (tableId != 0 && state.m_tableId != tableId)
                return;
            ++states;
            const uint64_t me = state.m_clientIdx;
            if (me < state.m_seats.size() && state.m_seats[me].isDealt())
                hands.insert(state.m_gameId);
            if (state.m_activeIdx != me || me >= state.m_seats.size() || state.m_availableActions.empty())
                return;
            const auto& can = state.m_availableActions;
            const int32_t action = can.count(2) ? 2 : can.count(3) ? 3 : 1;
            h.model().requestPlayAction(state.m_tableId, static_cast<uint32_t>(state.m_playerEntryIdx),
                                        action, 0, {}, nullptr);
            ++moves;
        };
    }

    nettest::TempDir dir;
    roomtest::Room room;
    Harness h;
    std::set<uint32_t> hands;
    size_t states = 0;
    int moves = 0;
};

// A table the player left before the room answered its selection (a window opened and closed
// while the game server's connection was slow) is not opened again by that late answer; a
// selection made after opens the table as before.
TEST_F(TablePlay, ATableLeftBeforeItsSelectionWasAnsweredIsNotOpenedByTheAnswer)
{
    logIn();
    size_t from = h.mark();
    h.model().requestTablesList('H', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));

    from = h.mark();
    // Both requests leave in this turn: the room's answer to the selection comes after the leave.
    h.model().requestSubscribeTable(1, 0, CStringUtf8(), nullptr);
    h.model().requestUnsubscribeTable(1, 0, nullptr);
    ASSERT_TRUE(h.until([&] { return !h.model().hasPendingRequests(2); }));
    const auto opened = [](const Seen& s) { return s.param("objectId") == "1"; };
    size_t gotos = 0;
    for (size_t i = from; i < h.seen().size(); ++i)
        gotos += h.seen()[i].kind == CNotification::ntTableGoto && opened(h.seen()[i]) ? 1 : 0;
    EXPECT_EQ(gotos, 0u) << "the answer to the selection the player left opened the table";

    from = h.mark();
    h.model().requestSubscribeTable(1, 0, CStringUtf8(), nullptr);
    EXPECT_TRUE(h.waitFor(CNotification::ntTableGoto, from, opened)) << "a later selection opens the table";
}

TEST_F(TablePlay, ListsSubscribesSitsDownAndPlaysHands)
{
    auto& log = lum::base::logging::CLoggingManager::instance().startupBuffer();
    log.clear();
    logIn();
    size_t from = h.mark();
    h.model().requestTablesList('H', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from,
                          [](const Seen& s) { return s.param("intParam") == std::to_string('H'); }));
    const std::vector<Poker::CTableInfo> tables = h.model().tablesStore()->getTables('H');
    ASSERT_EQ(tables.size(), 2u);
    for (const Poker::CTableInfo& t : tables)
        EXPECT_NE(t.m_gameServerId, 0u);

    from = h.mark();
    h.model().requestSubscribeTable(1, 0, CStringUtf8(), nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, from,
                          [](const Seen& s) { return s.param("objectId") == "1"; }));
    ASSERT_TRUE(h.until([&] { return h.model().tablesStore()->getSeatedPlayers(1).size() == 5; }));

    playAt(1);
    h.model().requestSitDown(1, 1, -1, 1000, CStringUtf8(), nullptr);
    ASSERT_TRUE(h.until([&] { return hands.size() >= 3; }, std::chrono::milliseconds(60000)))
        << hands.size() << " hands, " << states << " states";
    EXPECT_GT(moves, 0);
    // Seated once, right after the game and table updates of the state that seated the player.
    size_t seated = h.seen().size();
    size_t seatedCount = 0;
    for (size_t i = 0; i < h.seen().size(); ++i)
        if (h.seen()[i].kind == CNotification::ntPlayerSeated && h.seen()[i].param("objectId") == "1")
        {
            seated = std::min(seated, i);
            ++seatedCount;
        }
    ASSERT_LT(seated, h.seen().size());
    EXPECT_EQ(seatedCount, 1u);
    size_t before = seated;
    while (before > 0 && (h.seen()[before - 1].kind == CNotification::ntTableUpdated ||
                          h.seen()[before - 1].kind == CNotification::ntBeginRequest))
        --before;
    ASSERT_GT(before, 0u);
    EXPECT_EQ(h.seen()[before - 1].kind, CNotification::ntGameUpdated);
    EXPECT_EQ(h.seen()[before - 1].param("objectId"), "1");
    // Every state was handled without an error.
    const std::string text = log.text().c_str();
    EXPECT_EQ(text.find("Exception during handling"), std::string::npos) << text.substr(0, 4000);
    // The games store holds the hands played.
    EXPECT_GE(h.model().games().gamesWithStatesCount(), 3u);
    // Every sit-down and move was answered.
    for (const Seen& s : h.seen())
        if (s.kind == CNotification::ntResponse &&
            (s.secondMessageType == tSitDown || s.secondMessageType == tPlayEx))
        {
            EXPECT_TRUE(s.resultCode == -1 || s.resultCode == 0) << s.resultText;
        }

    h.onNotification = nullptr;
    from = h.mark();
    h.model().requestStandUpFromTable(1, 0, nullptr);
    h.model().requestUnsubscribeTable(1, 0, nullptr);
    ASSERT_TRUE(h.until([&] { return !h.model().hasPendingRequests(2); }));
}

// The room dies in the middle of a hand and comes back on its ports. The data model reconnects
// and logs in again on its own; as the application does, the test then subscribes and sits down
// again, and the play goes on with hands the new room deals.
TEST_F(TablePlay, SurvivesTheRoomKilledAndRestartedMidHand)
{
    auto& log = lum::base::logging::CLoggingManager::instance().startupBuffer();
    log.clear();
    logIn();
    size_t from = h.mark();
    h.model().requestTablesList('H', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));
    const auto sitAtTableOne = [this]
    {
        const size_t mark = h.mark();
        h.model().requestSubscribeTable(1, 0, CStringUtf8(), nullptr);
        ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, mark,
                              [](const Seen& s) { return s.param("objectId") == "1"; }));
        h.model().requestSitDown(1, 1, -1, 1000, CStringUtf8(), nullptr);
        ASSERT_TRUE(h.waitFor(CNotification::ntPlayerSeated, mark,
                              [](const Seen& s) { return s.param("objectId") == "1"; }));
    };
    playAt(1);
    sitAtTableOne();
    // Dealt in: the room is in a hand with the player.
    ASSERT_TRUE(h.until([&] { return !hands.empty(); }, std::chrono::milliseconds(60000)));
    const std::set<uint32_t> handsBefore = hands;

    room.killAndRestart();
    from = h.mark();
    // The reconnect waits its interval on the fake clock.
    ASSERT_TRUE(h.until(
        [&]
        {
            h.clock().advanceMicroseconds(100000);
            return configured(h, from);
        },
        std::chrono::milliseconds(60000)));
    // The session ended with the connection; the model logs in again with the kept credentials
    // once the new lobby has configured it, so the new login may already have come back here.
    EXPECT_GT(h.count(CNotification::ntDisconnected, from), 0u);
    EXPECT_GT(h.count(CNotification::ntAuthorizationStateUpdated, from), 0u);
    ASSERT_TRUE(h.until([&] { return h.model().isAuthorized(); }));
    sitAtTableOne();
    ASSERT_TRUE(h.until(
        [&]
        {
            size_t fresh = 0;
            for (uint32_t id : hands)
                fresh += handsBefore.count(id) == 0 ? 1 : 0;
            return fresh >= 2;
        },
        std::chrono::milliseconds(60000)))
        << hands.size() << " hands, " << states << " states";
    const std::string text = log.text().c_str();
    EXPECT_EQ(text.find("Exception during handling"), std::string::npos) << text.substr(0, 4000);

    h.onNotification = nullptr;
    h.model().requestStandUpFromTable(1, 0, nullptr);
    h.model().requestUnsubscribeTable(1, 0, nullptr);
    ASSERT_TRUE(h.until([&] { return !h.model().hasPendingRequests(2); }));
}

// The sit-and-go of the list: registering pays the buy-in and the room starts it with bots.
TEST_F(TablePlay, RegistersForASitAndGoFromTheList)
{
    logIn();
    size_t from = h.mark();
    h.model().requestTournamentsList('G', nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTournamentsListUpdated, from));
    const Poker::CTournamentInfoEx info = h.model().tournamentsStore()->getTournamentInfo(201);
    EXPECT_EQ(info.m_id, 201u);
    EXPECT_EQ(info.m_buyIn, 200);

    from = h.mark();
    h.model().requestRegisterInTournament(201, 0, CStringUtf8(), 0, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntResponse, from,
                          [](const Seen& s) { return s.secondMessageType == tRegisterInTournament; }));
    for (size_t i = from; i < h.seen().size(); ++i)
        if (h.seen()[i].kind == CNotification::ntResponse &&
            h.seen()[i].secondMessageType == tRegisterInTournament)
        {
            EXPECT_EQ(h.seen()[i].resultCode, 0) << h.seen()[i].resultText;
        }
    const auto started = [&]
    {
        const std::vector<int> types = h.messageTypes(from);
        return std::find(types.begin(), types.end(), tTournamentStarted) != types.end();
    };
    ASSERT_TRUE(h.until(started));
    h.model().requestBalanceWithTableStacks('R', nullptr);
    ASSERT_TRUE(h.until([&] { return h.model().account().money('R') <= 250000 - 220; }));
}

// A started sit-and-go the player registered for gets its game server connected and logged in.
TEST_F(TablePlay, StartedSitAndGoConnectsItsServer)
{
    logIn();
    size_t from = h.mark();
    h.model().requestTournamentsList('G', nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTournamentsListUpdated, from));
    h.model().requestRegisterInTournament(201, 0, CStringUtf8(), 0, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTournamentStarted, from,
                          [](const Seen& s) { return s.param("objectId") == "201"; }));
    // The server record comes before the started notice.
    const std::vector<int> kinds = h.kinds(from);
    const auto received = std::find(kinds.begin(), kinds.end(), CNotification::ntTournamentServerReceived);
    const auto started = std::find(kinds.begin(), kinds.end(), CNotification::ntTournamentStarted);
    EXPECT_LT(received, started);
    ASSERT_TRUE(h.until(
        [&]
        {
            auto server = h.model().gameServers().findServerForTournament(201);
            return server && server->isConnected() && server->isLoggedIn();
        }));

    // While that server is connected, the lobby's copy of the running tournament changes nothing;
    // the same copy from the tournament's server is stored with its tables and players.
    const Poker::CTournamentInfoEx stored = h.model().tournamentsStore()->getTournamentInfo(201);
    ASSERT_TRUE(stored.m_state == 'R' || stored.m_state == 'S') << stored.m_state;
    Poker::CTournamentInfoEx copy = stored;
    copy.m_name = "Lobby copy";
    Poker::CTableInfo table;
    table.m_tableId = 9901;
    table.m_gameType = 'H';
    table.m_gameServerId = stored.m_gameServerId;
    table.m_tour = 201;
    auto message = CProtocol::instance().createMessage(nullptr, tLobbyTournamentInfo);
    message->set("info", copy);
    message->append("tables", table);
    const std::vector<uint32_t> tablesBefore = h.model().tournamentsStore()->getIntList(201);
    from = h.mark();
    h.model().lobbyDispatcher().dispatch(h.model().lobbyServer(), *message);
    h.collect();
    EXPECT_EQ(h.kinds(from), std::vector<int>{CNotification::ntTournamentUpdated});
    EXPECT_EQ(h.model().tournamentsStore()->getTournamentInfo(201).m_name, stored.m_name);
    EXPECT_EQ(h.model().tournamentsStore()->getIntList(201), tablesBefore);
    h.model().gameDispatcher().dispatch(*h.model().gameServers().findServerForTournament(201), *message);
    EXPECT_EQ(h.model().tournamentsStore()->getTournamentInfo(201).m_name, "Lobby copy");
    EXPECT_EQ(h.model().tournamentsStore()->getIntList(201), std::vector<uint32_t>{9901});
}

// The registered player is seated by the tournament's server, plays its table and is told when it ends.
TEST_F(TablePlay, FollowsASitAndGoToItsEnd)
{
    auto& log = lum::base::logging::CLoggingManager::instance().startupBuffer();
    log.clear();
    logIn();
    size_t from = h.mark();
    h.model().requestTournamentsList('G', nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTournamentsListUpdated, from));

    uint32_t tableId = 0;
    bool kept = false;
    playAt(0);
    auto play = h.onNotification;
    h.onNotification = [&](const CNotification& n)
    {
        if (n.kind() == CNotification::ntTournamentSitDown && tableId == 0)
        {
            // As the application manager does: take the table's record and open the table.
            Poker::CTableInfo info;
            kept = h.model().takePendingTableInfo(&n, info) && info.m_tableId == n.getObjectId() &&
                   info.m_tour == 201;
            tableId = n.getObjectId();
            h.model().requestSubscribeTable(tableId, n.getUIntParam(), CStringUtf8(), nullptr);
        }
        play(n);
    };
    from = h.mark();
    h.model().requestRegisterInTournament(201, 0, CStringUtf8(), 0, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTournamentSitDown, from));
    EXPECT_TRUE(kept);
    EXPECT_EQ(h.model().tournamentsStore()->getIntList(201), std::vector<uint32_t>{tableId});
    ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, from,
                          [id = tableId](const Seen& s)
                          { return s.param("objectId") == std::to_string(id); }));
    const auto closed = [&]
    {
        for (size_t i = from; i < h.seen().size(); ++i)
            if (h.seen()[i].kind == CNotification::ntTournamentClosed &&
                h.seen()[i].param("objectId") == "201")
                return true;
        return false;
    };
    ASSERT_TRUE(h.until(closed, std::chrono::milliseconds(120000)))
        << hands.size() << " hands, " << states << " states, " << moves << " moves";
    EXPECT_GE(hands.size(), 1u);
    EXPECT_GT(moves, 0);
    EXPECT_EQ(h.model().tournamentsStore()->getTournamentInfo(201).m_state, 'D');
    // The closed tournament's server no longer serves it.
    EXPECT_FALSE(h.model().gameServers().findByTournamentId(201));
    const std::string text = log.text().c_str();
    EXPECT_EQ(text.find("Exception during handling"), std::string::npos) << text.substr(0, 4000);
    h.onNotification = nullptr;
}

// A seat comes two ways: the wait list of a full table has the room reserve one (a bot leaves for
// the waiting player), or the player reserves a free seat itself; either way the player then sits there.
TEST_F(TablePlay, WaitListAndReservationLeadToASeat)
{
    logIn();
    size_t from = h.mark();
    h.model().requestTablesList('O', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));
    h.model().requestTablesList('H', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from,
                          [](const Seen& s) { return s.param("intParam") == std::to_string('H'); }));
    const uint32_t playerId = h.model().account().playerId();
    // The table windows are open: the tables' server is known.
    for (uint32_t tableId : {4u, 1u})
    {
        from = h.mark();
        h.model().requestSubscribeTable(tableId, 0, CStringUtf8(), nullptr);
        ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, from,
                              [tableId](const Seen& s)
                              { return s.param("objectId") == std::to_string(tableId); }));
    }
    ASSERT_TRUE(h.until([&] { return h.model().gameServers().findServerForTable(4) != nullptr; }));

    // The full table: the room takes the player on its wait list, then reserves a seat (a bot leaves).
    from = h.mark();
    h.model().requestJoinWaitList(4, CStringUtf8(), nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTableSeatReserved, from,
                          [](const Seen& s) { return s.param("objectId") == "4"; }));
    ASSERT_TRUE(h.waitFor(CNotification::ntResponse, from,
                          [](const Seen& s) { return s.secondMessageType == tJoinWaitList; }));
    for (size_t i = from; i < h.seen().size(); ++i)
        if (h.seen()[i].kind == CNotification::ntResponse && h.seen()[i].secondMessageType == tJoinWaitList)
        {
            EXPECT_EQ(h.seen()[i].resultCode, 0) << h.seen()[i].resultText;
        }
    const int waitSeat = std::stoi(h.last(CNotification::ntTableSeatReserved)->param("intParam"));
    // The room's wait-list update may follow the reservation.
    EXPECT_TRUE(h.until([&] { return !h.model().tablesStore()->isPlayerInWaitList(4, playerId); }));

    // A free seat of a table with room: reserved on request.
    from = h.mark();
    h.model().requestReserveSeat(1, 5, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTableSeatReservationAccepted, from,
                          [](const Seen& s)
                          { return s.param("objectId") == "1" && s.param("intParam") == "5"; }));

    for (const auto& [tableId, seat] : {std::pair<uint32_t, int>{4, waitSeat}, {1, 5}})
    {
        from = h.mark();
        h.model().requestSitDown(tableId, 1, seat, 1000, CStringUtf8(), nullptr);
        ASSERT_TRUE(h.waitFor(CNotification::ntPlayerSeated, from,
                              [id = tableId](const Seen& s)
                              { return s.param("objectId") == std::to_string(id); }))
            << "table " << tableId << ", seat " << seat;
        for (size_t i = from; i < h.seen().size(); ++i)
            if (h.seen()[i].kind == CNotification::ntResponse && h.seen()[i].secondMessageType == tSitDown)
            {
                EXPECT_TRUE(h.seen()[i].resultCode == -1 || h.seen()[i].resultCode == 0)
                    << h.seen()[i].resultText;
            }
    }
    // The player leaves both tables.
    for (uint32_t tableId : {4u, 1u})
    {
        h.model().requestStandUpFromTable(tableId, 0, nullptr);
        h.model().requestUnsubscribeTable(tableId, 0, nullptr);
    }
    ASSERT_TRUE(h.until([&] { return !h.model().hasPendingRequests(2); }));
}

// Lobby lines come back into the lobby chat list (at most four posts in a burst are sent); a table's
// lines reach its subscribers and stay out of the lobby list.
// The lobby joins and leaves the wait list of a listed table whose window never opened: the
// request finds the table's server as a selection does.
TEST_F(TablePlay, TheWaitListOfATableWithoutAWindowIsJoinedAndLeft)
{
    logIn();
    size_t from = h.mark();
    h.model().requestTablesList('O', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));
    for (const bool join : {true, false})
    {
        from = h.mark();
        if (join)
            h.model().requestJoinWaitList(4, CStringUtf8(), nullptr);
        else
            h.model().requestLeaveWaitList(4, nullptr);
        ASSERT_TRUE(h.waitFor(CNotification::ntResponse, from,
                              [](const Seen& s) { return s.secondMessageType == tJoinWaitList; }))
            << join;
        for (size_t i = from; i < h.seen().size(); ++i)
            if (h.seen()[i].kind == CNotification::ntResponse &&
                h.seen()[i].secondMessageType == tJoinWaitList)
            {
                EXPECT_EQ(h.seen()[i].resultCode, 0) << join << " " << h.seen()[i].resultText;
            }
    }
}

TEST_F(TablePlay, ChatInTheLobbyAndAtATable)
{
    logIn();
    size_t from = h.mark();
    h.model().requestTablesList('H', true, nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));
    h.model().requestSubscribeTable(1, 0, CStringUtf8(), nullptr);
    ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, from));

    std::vector<std::pair<uint32_t, std::string>> heard;
    h.onNotification = [&](const CNotification& n)
    {
        const Poker::CMessage* m = n.message();
        if (n.kind() != CNotification::ntMessage || m == nullptr || m->typeId() != tChat)
            return;
        const auto& lines = m->elements<Poker::CChatMessageInfo>("chatMessage");
        for (size_t i = 0; i < lines.count(); ++i)
            heard.emplace_back(m->get<unsigned int>("tableId"), lines.at(i).m_message.c_str());
    };
    for (int i = 1; i <= 5; ++i)
        h.model().requestPostLobbyChat(CStringUtf8(("line " + std::to_string(i)).c_str()),
                                       CStringUtf8("#ff0000"), nullptr);
    EXPECT_FALSE(h.model().lobbyChat().canSendMessage());
    ASSERT_TRUE(h.until([&] { return !h.model().hasPendingRequests(1); }));
    // The lobby answers in order: once the balance is in, every line it echoed has arrived.
    h.model().requestBalanceWithTableStacks('R', nullptr);
    ASSERT_TRUE(h.until([&] { return !h.model().hasPendingRequests(1); }));
    ASSERT_EQ(h.model().lobbyChat().count(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        const Poker::CChatMessageInfo line = h.model().lobbyChat().message(i);
        EXPECT_EQ(std::string(line.m_message.c_str()), "line " + std::to_string(i + 1));
        EXPECT_EQ(std::string(line.m_author.c_str()), "player");
        EXPECT_EQ(std::string(line.m_mColor.c_str()), "#ff0000");
    }

    h.model().requestPostTableChat(1, 0, CStringUtf8("at the table"), CStringUtf8(), nullptr);
    ASSERT_TRUE(h.until(
        [&]
        {
            return std::find(heard.begin(), heard.end(), std::make_pair(1u, std::string("at the table"))) !=
                   heard.end();
        }));
    EXPECT_EQ(h.model().lobbyChat().count(), 4u);
    h.onNotification = nullptr;
}

// One kind of game the hand histories are written for: a cash table played for a number of
// whole hands, or (table 0) the sit-and-go followed to its end.
struct CHistoryRun
{
    const char* m_name;
    char m_gameType;
    uint32_t m_tableId;
    size_t m_hands;
    const char* m_game;
    size_t m_cards;
};

class TablePlayHistories : public TablePlay, public ::testing::WithParamInterface<CHistoryRun>
{
};

// With saving on, every hand the player is dealt goes into the day's file of the table; a strict
// reader takes every hand, and the chips put in less the uncalled bets make the total pot, as do
// the amounts collected and the rake.
TEST_P(TablePlayHistories, WritesTheHandHistoriesOfTheHandsPlayed)
{
    const CHistoryRun& run = GetParam();
    const bool sitAndGo = run.m_tableId == 0;
    const std::string folder = dir.file("hh");
    logIn();
    h.model().setHandHistorySettings(true, CStringUtf8(folder), 30);
    size_t from = h.mark();
    if (sitAndGo)
    {
        h.model().requestTournamentsList('G', nullptr);
        ASSERT_TRUE(h.waitFor(CNotification::ntTournamentsListUpdated, from));
    }
    else
    {
        h.model().requestTablesList(run.m_gameType, true, nullptr);
        ASSERT_TRUE(h.waitFor(CNotification::ntTablesListUpdated, from));
    }
    playAt(run.m_tableId);
    // Blinds are posted when asked for, so that the room keeps the player dealt in; a bet is called
    // while it costs at most a tenth of the player's chips, so that fifty hands against the no-limit
    // bots do not bust the player; the tournament's table is opened as the application manager does.
    const auto bookKeeping = h.onNotification;
    uint32_t tableId = run.m_tableId;
    // The player's cards per game, as the room dealt them.
    std::map<uint64_t, std::string> dealt;
    // The games the player was dealt in, whether or not his turn came.
    std::set<uint32_t> dealtIn;
    h.onNotification = [this, bookKeeping, &tableId, &dealt, &dealtIn, &run](const CNotification& n)
    {
        if (n.kind() == CNotification::ntTournamentSitDown && tableId == 0)
        {
            Poker::CTableInfo info;
            h.model().takePendingTableInfo(&n, info);
            tableId = n.getObjectId();
            h.model().requestSubscribeTable(tableId, n.getUIntParam(), CStringUtf8(), nullptr);
        }
        const Poker::CMessage* m = n.message();
        if (n.kind() != CNotification::ntMessage || m == nullptr || m->typeId() != tGameState)
            return;
        const auto& state = m->get<Poker::CClientGameState>("gameState");
        const uint64_t me = state.m_clientIdx;
        const auto& can = state.m_availableActions;
        if (me < state.m_seats.size() && state.m_seats[me].isDealt())
            dealtIn.insert(state.m_gameId);
        if (me < state.m_seats.size() && state.m_seats[me].m_cards.cardsCount() == run.m_cards &&
            state.m_seats[me].m_cards.knownCards().size() == run.m_cards)
        {
            const std::string cards =
                Poker::cdm::CHandHistoryWriter::cardsText(state.m_seats[me].m_cards.cards()).c_str();
            dealt[state.m_gameId] = cards.substr(1, cards.size() - 2);
        }
        if (state.m_activeIdx != me || me >= state.m_seats.size() || can.empty() ||
            (tableId != 0 && state.m_tableId != tableId))
            return bookKeeping(n);
        long long highest = 0;
        for (const auto& seat : state.m_seats)
            highest = std::max(highest, seat.m_bet);
        const long long toCall = highest - state.m_seats[me].m_bet;
        const int32_t action = can.count(7)                                              ? 7
                               : can.count(6)                                            ? 6
                               : can.count(2)                                            ? 2
                               : can.count(3) && toCall * 10 <= state.m_seats[me].m_cash ? 3
                                                                                         : 1;
        if (me < state.m_seats.size() && state.m_seats[me].isDealt())
            hands.insert(state.m_gameId);
        h.model().requestPlayAction(state.m_tableId, static_cast<uint32_t>(state.m_playerEntryIdx), action, 0,
                                    {}, nullptr);
    };
    // One folder below: the player's login.
    const std::string playerFolder = folder + "/" + h.model().credentials().login().toStdString();
    const auto occurrences = [&playerFolder](const std::string& what)
    {
        std::vector<size_t> found;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(playerFolder, error))
        {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
                found.push_back(std::strtoul(text.c_str() + at + what.size(), nullptr, 10));
        }
        return found;
    };
    // The store marks a hand done once its closing block is written.
    const auto allClosed = [&]
    {
        for (size_t id : occurrences("ZudUzivo Hand #"))
            if (!h.model().games().getSummary(static_cast<uint32_t>(id)).m_handHistoryDone)
                return false;
        return true;
    };
    if (sitAndGo)
    {
        from = h.mark();
        h.model().requestRegisterInTournament(201, 0, CStringUtf8(), 0, nullptr);
        const auto closed = [&]
        {
            for (size_t i = from; i < h.seen().size(); ++i)
                if (h.seen()[i].kind == CNotification::ntTournamentClosed &&
                    h.seen()[i].param("objectId") == "201")
                    return true;
            return false;
        };
        ASSERT_TRUE(h.until([&] { return closed() && allClosed(); }, std::chrono::milliseconds(120000)))
            << hands.size() << " hands dealt";
    }
    else
    {
        from = h.mark();
        h.model().requestSubscribeTable(tableId, 0, CStringUtf8(), nullptr);
        ASSERT_TRUE(h.waitFor(CNotification::ntTableGoto, from,
                              [id = std::to_string(tableId)](const Seen& s)
                              { return s.param("objectId") == id; }));
        h.model().requestSitDown(tableId, 1, -1, 1000, CStringUtf8(), nullptr);
        // Hands the player sits out before putting chips in are not written: wait for whole ones.
        ASSERT_TRUE(h.until([&] { return occurrences("*** SUMMARY ***").size() >= run.m_hands; },
                            std::chrono::milliseconds(150000)))
            << hands.size() << " hands dealt";
        // The player plays on until the room has taken the seat back; then every hand opened in
        // the file is closed.
        h.model().requestStandUpFromTable(tableId, 0, nullptr);
        const auto seated = [this, &tableId]
        {
            const auto players = h.model().tablesStore()->getSeatedPlayers(tableId);
            return std::any_of(players.begin(), players.end(),
                               [](const Poker::CTablePlayerInfo& p) { return p.m_playerNick == "player"; });
        };
        ASSERT_TRUE(h.until([&] { return !seated() && allClosed(); }, std::chrono::milliseconds(60000)));
    }
    h.onNotification = nullptr;
    h.model().requestUnsubscribeTable(tableId, 0, nullptr);
    ASSERT_TRUE(h.until([&] { return !h.model().hasPendingRequests(2); }));

    // Every file is the table's (a run past midnight UTC starts a second day's file).
    const std::string tableMark = sitAndGo ? " T201 " : "(#" + std::to_string(tableId) + ")";
    std::vector<CParsedHand> parsed;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(playerFolder))
    {
        ++files;
        EXPECT_NE(entry.path().filename().string().find(tableMark), std::string::npos) << entry.path();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        CHandHistoryParser parser;
        ASSERT_TRUE(parser.parseFile(text, parsed)) << entry.path() << ": " << parser.m_error;
    }
    EXPECT_GE(files, 1u);
    EXPECT_GE(parsed.size(), sitAndGo ? 1u : run.m_hands);
    std::set<uint64_t> ids;
    for (const CParsedHand& hand : parsed)
    {
        ids.insert(hand.m_gameId);
        // A hand the player was dealt in, also one that ran out on the blinds before his turn: the
        // model saw it, and its text deals him his cards (checked below).
        const bool seen = h.model().games().getSummary(static_cast<uint32_t>(hand.m_gameId)).m_played;
        EXPECT_TRUE(hands.count(static_cast<uint32_t>(hand.m_gameId)) != 0 ||
                    dealtIn.count(static_cast<uint32_t>(hand.m_gameId)) != 0 || seen)
            << hand.m_gameId;
        EXPECT_EQ(hand.m_game, run.m_game) << hand.m_gameId;
        EXPECT_NE(hand.m_stakes.find_first_of("123456789"), std::string::npos) << hand.m_stakes;
        EXPECT_EQ(hand.m_player, "player") << hand.m_gameId;
        ASSERT_EQ(hand.m_dealt.size(), 1u) << hand.m_gameId;
        if (dealt.count(hand.m_gameId) != 0)
        {
            EXPECT_EQ(hand.m_dealt[0], dealt[hand.m_gameId]) << hand.m_gameId;
        }
        if (hand.m_left)
            continue;
        EXPECT_NEAR(hand.m_putIn - hand.m_uncalled, hand.m_totalPot, 1e-6) << hand.m_gameId;
        EXPECT_NEAR(hand.m_collected + hand.m_rake, hand.m_totalPot, 1e-6) << hand.m_gameId;
    }
    EXPECT_EQ(ids.size(), parsed.size());
}

std::string kindName(const ::testing::TestParamInfo<CHistoryRun>& info)
{
    return info.param.m_name;
}

// Two whole hands at the no-limit table, fifty at each cash table and a whole sit-and-go.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TablePlayHistories,
    ::testing::Values(CHistoryRun{"HoldemNoLimit", 'H', 1, 2, "Hold'em No Limit", 2},
                      CHistoryRun{"SitAndGo", 'H', 0, 0, "Hold'em No Limit", 2},
                      CHistoryRun{"HoldemNoLimitFifty", 'H', 1, 50, "Hold'em No Limit", 2},
                      CHistoryRun{"HoldemFixedLimit", 'H', 2, 50, "Hold'em Fixed Limit", 2},
                      CHistoryRun{"OmahaPotLimit", 'O', 3, 50, "Omaha Pot Limit", 4},
                      CHistoryRun{"OmahaHiLoPotLimit", 'P', 5, 50, "Omaha H/L Pot Limit", 4}),
    kindName);

} // namespace tableplaytest
