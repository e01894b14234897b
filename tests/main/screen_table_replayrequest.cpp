// The program against the local room replays a hand it never saw: the player plays a hand at a
// Hold'em table through a scripted connection and leaves; the program then logs in, opens the
// table as the lobby does and its hands list (from the room's hand history) offers that hand.
// Chosen, the hand has no state in the program's games store, so the list asks the room with
// "GetGameReplay"; the answer opens the replay window through the manager ("replay-requested.png"),
// which plays the hand to its end.

#include "../room/roomtestsupport.h"
#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/stores/cgames.h"
#include "forms/table/replay/ctablegameselectordialog.h"
#include "forms/table/replay/ctablereplaydialog.h"
#include "gamestate/cclientgamestate.h"
#include "records/game/chandhistoryrec.h"
#include "table/cgamedatahelperbase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace screentablereplayrequesttest
{

namespace
{

using Poker::forms::CTableGameSelectorDialog;
using Poker::forms::CTableReplayDialog;
using programtest::click;
using programtest::topWindow;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
constexpr uint32_t kTable = 1;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem One" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="4"/>
</room>
)";

bool dealtToMe(const Poker::CClientGameState& s)
{
    return s.m_clientIdx < s.m_seats.size() && s.m_seats[s.m_clientIdx].isDealt();
}

// The player sits down through scripted connections, checks or calls through one hand dealt to
// him (the bots' delay makes it last beyond its starting second) and leaves the seat; the hand's id once the
// room's history lists it (0: failed).
uint32_t playOneHand(roomtest::Room& room, std::string& listedAs)
{
    auto game = roomtest::loggedInClient(room, room.gamePort(), false, kPlayer);
    auto lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, kPlayer);
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", kTable);
    if (!game->waitForReply(game->send(select)))
        return 0;
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", kTable);
    sit->set<int>("seatIdx", -1);
    sit->set<long long>("cash", 1000);
    const roomtest::Message sat = game->waitForReply(game->send(sit));
    if (!sat || sat->get<int>("resultCode") != 0)
        return 0;
    uint32_t played = 0;
    while (played == 0)
    {
        roomtest::Message m =
            game->waitFor([](const Poker::CMessage& x) { return x.type().name() == "GameState"; });
        if (!m)
            return 0;
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        if (s.m_tableState == 3 && dealtToMe(s))
            played = s.m_gameId;
        else if (s.m_clientIdx < s.m_seats.size() && s.m_activeIdx == s.m_clientIdx &&
                 !s.m_availableActions.empty())
        {
            const auto& can = s.m_availableActions;
            auto play = game->make("PlayEx");
            play->set<unsigned int>("tableId", kTable);
            play->set<int>("action", can.count(6) ? 6 : can.count(7) ? 7 : can.count(2) ? 2 : 3);
            play->set<long long>("funds", 0);
            game->send(play);
        }
    }
    // The player stands up but keeps watching until the next hand is over: the table's state a
    // new watcher gets is then of a later hand.
    auto leave = game->make("LeaveTableWithoutUnsubsribe");
    leave->set<unsigned int>("tableId", kTable);
    if (!game->waitForReply(game->send(leave)))
        return 0;
    for (bool later = false; !later;)
    {
        roomtest::Message m =
            game->waitFor([](const Poker::CMessage& x) { return x.type().name() == "GameState"; });
        if (!m)
            return 0;
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        later = s.m_gameId > played && s.m_tableState == 3;
    }
    // The hand is over for the room once its history lists it: asked again every tenth of a second
    // (a busy room writes it late).
    QElapsedTimer asking;
    asking.start();
    while (asking.elapsed() < roomtest::kLimit.count())
    {
        auto history = lobby->make("GetHandsHistory");
        history->set<unsigned int>("tableId", kTable);
        const roomtest::Message hands = lobby->waitForReply(lobby->send(history));
        if (!hands)
            return 0;
        const auto& recs = hands->elements<Poker::CHandHistoryRec>("recs");
        for (std::size_t i = 0; i < recs.count(); ++i)
            if (recs.at(i).m_gameId == played)
            {
                listedAs =
                    std::string(recs.at(i).m_gameStart.c_str()) + " to " + recs.at(i).m_gameEnd.c_str();
                return played;
            }
        QTest::qWait(100);
    }
    return 0;
}

int rowOf(CTableGameSelectorDialog& selector, uint32_t gameId)
{
    for (int row = 0; row < selector.gridRowCount(&selector.grid()); ++row)
        if (std::string(selector.cellText(row, "game_id").c_str()) == std::to_string(gameId))
            return row;
    return -1;
}

} // namespace

TEST(TableReplayRequestFlow, AHandWithoutStatesComesFromTheRoomAndReplays)
{
    programtest::CRoomWithContent setup(
        {"--seed", "3", "--bot-delay-ms", "300", "--hand-pause-ms", "200", "--move-seconds", "600"},
        {kPlayer}, kRoomXml);
    std::string listedAs;
    const uint32_t played = playOneHand(setup.room(), listedAs);
    ASSERT_NE(played, 0u) << setup.room().output();

    bool loggedIn = false;
    bool opened = false;
    bool listed = false;
    bool stateless = false;
    bool shown = false;
    bool playedToEnd = false;
    bool shot = false;
    std::string rows;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& program) -> int
        {
            programtest::CTableWindows* windows = &program;
            programtest::CLoginFormCloser closer;
            loggedIn =
                programtest::loginThroughModel(*windows, kPlayer.login.c_str(), kPlayer.password.c_str());
            Poker::cc::CAppManager& manager = *windows->m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            model->requestTablesList('H', true, manager.requester());
            Poker::CTableInfoPermanent table;
            programtest::waitUntil(
                [&]
                {
                    table = programtest::findTable(
                        *model, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
                    return table.m_tableId == kTable;
                },
                roomtest::kLimit);
            if (table.m_tableId != kTable)
                return 4;
            manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
            opened = programtest::waitUntil([&] { return programtest::tableWindow(kTable) != nullptr; },
                                            roomtest::kLimit);
            Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
            if (window == nullptr)
                return 5;

            // The table's replay command: the hands list at once, or the last watched hand whose
            // window lists the hands.
            if (!click(window->controlAt("/btnreplay")))
                window->replayButtonClicked();
            // The hands list and the replay window are looked up at each step, never kept across a
            // turn of the event loop.
            const auto selector = []() -> CTableGameSelectorDialog*
            {
                CTableGameSelectorDialog* open = CTableGameSelectorDialog::instance();
                return open != nullptr && open->isWindow() ? open : nullptr;
            };
            const auto replay = [] { return topWindow<CTableReplayDialog>(true); };
            programtest::waitUntil(
                [&]
                {
                    if (replay() != nullptr && CTableGameSelectorDialog::instance() == nullptr)
                        click(Poker::scl::WIN(replay()->button(CTableReplayDialog::kSelectGameId)));
                    return selector() != nullptr && rowOf(*selector(), played) >= 0;
                },
                roomtest::kLimit);
            listed = selector() != nullptr && rowOf(*selector(), played) >= 0;
            if (selector() != nullptr)
                for (int row = 0; row < selector()->gridRowCount(&selector()->grid()); ++row)
                    rows += std::string(selector()->cellText(row, "game_id").c_str()) + " ";
            if (!listed)
            {
                const Poker::cdm::CStoredGameSummary summary = model->games().getSummary(played);
                rows += "| stored " + std::to_string(summary.m_gameId) + " played " +
                        std::to_string(summary.m_played) + " ready " + std::to_string(summary.m_replayReady) +
                        " from " + summary.m_gameStart.c_str() + " to " + summary.m_gameEnd.c_str();
                for (const Poker::cdm::CTableGameRef& ref : model->tablesStore()->getTableGames(kTable))
                    if (ref.gameId == played)
                        rows += " entry " + std::to_string(ref.playerEntryIdx);
                return 6;
            }
            stateless = model->games().hasNoDealtState(played);
            if (selector() == nullptr)
                return 8;
            const int row = rowOf(*selector(), played);
            selector()->grid().selectRow(row);
            selector()->gridSelChanged(&selector()->grid(), row, -1);
            click(Poker::scl::WIN(selector()->showButton()));

            shown = programtest::waitUntil(
                [&] { return replay() != nullptr && replay()->shownGameId() == played; }, roomtest::kLimit);
            if (!shown || replay() == nullptr)
                return 7;
            CTableReplayDialog::setStepPeriod(200);
            if (!replay()->isPlaying())
                click(Poker::scl::WIN(replay()->button(CTableReplayDialog::kPlayId)));
            playedToEnd = programtest::waitUntil(
                [&]
                {
                    CTableReplayDialog* open = replay();
                    return open != nullptr && !open->isPlaying() && open->isAtEnd() &&
                           open->dataHelper()->drawingStateBase().m_tableState == 3;
                },
                std::chrono::seconds(60));
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(replay()); },
                                           "the replay at its end");
            shot = programtest::saveShot(replay(), "replay-requested");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(listed) << played << " (" << listedAs << ") among " << rows;
    EXPECT_TRUE(stateless) << "the program watched the hand itself";
    EXPECT_TRUE(shown);
    EXPECT_TRUE(playedToEnd);
    EXPECT_TRUE(shot);
    const std::string log = setup.room().conversation();
    EXPECT_NE(log.find("GetGameReplay"), std::string::npos);
    EXPECT_NE(log.find("GameReplay"), std::string::npos);
}

} // namespace screentablereplayrequesttest
