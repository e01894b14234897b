// The game selector: its data (which games of a table are listed, the sort) and its window (the
// grid's cells, the show button, opening a replay or asking for one, one window, re-targeting).
#include "gamereplayfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/table/replay/ctablegameselectordata.h"
#include "forms/table/replay/ctablegameselectorpanel.h"
#include "scl/private/qtcustomheaderview.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <algorithm>

namespace replaytest
{

using ::CProtocol;
using Poker::forms::CTableGameSelectorData;

namespace
{

// Keeps the order of the list, so the same helper serves the tests of what is listed and the tests
// of how it is sorted.
std::vector<uint32_t> idsOf(const CTableGameSelectorData& data)
{
    std::vector<uint32_t> ids;
    for (const auto& game : data.games())
        ids.push_back(game.m_gameId);
    return ids;
}

} // namespace

TEST_F(GameReplayTest, AnUnknownTableListsNothingAndIsNoChineseTable)
{
    // A game is stored for the fixture's table, so the empty list below comes from asking for a
    // table that is unknown, not from an empty store.
    addGame(9001);
    CTableGameSelectorData data(4444, 0, 0);
    EXPECT_TRUE(data.games().empty());
    EXPECT_FALSE(data.m_isChinese);
}

TEST_F(GameReplayTest, OnlyFinishedReplayReadyGamesOfTheEntryWithTheirHistoryAreListed)
{
    addGame(9001);
    // The marks are reset before each further game, so each one differs from the listed game 9001
    // in a single respect and is left out for that reason alone.
    CGameMarks m;
    m.replayReady = false;
    addGame(9002, m);
    m = CGameMarks();
    m.history = false;
    addGame(9003, m);
    m = CGameMarks();
    m.end = "";
    addGame(9004, m);
    m = CGameMarks();
    // An end stamp equal to the start counts as unfinished, just like an empty one.
    m.end = m.begin;
    addGame(9005, m);
    m = CGameMarks();
    m.end = "2026-12-16 07:59:59";
    addGame(9006, m);
    m = CGameMarks();
    // This game is complete but belongs to player entry 1. It is missing from the list of entry 0
    // and is the only one in the list of entry 1.
    m.entry = 1;
    addGame(9007, m);
    // Listed for the table, unknown to the games store.
    m_host.m_model.m_tables.addTableGame(kTableId, 0, 9008);
    // A good game after all the rejected ones: reading the list has to skip what it cannot use and
    // carry on, not stop there.
    addGame(9009);

    CTableGameSelectorData data(kTableId, 0, 0);
    EXPECT_EQ(idsOf(data), (std::vector<uint32_t>{9001, 9009}));
    CTableGameSelectorData other(kTableId, 1, 0);
    EXPECT_EQ(idsOf(other), (std::vector<uint32_t>{9007}));
}

TEST_F(GameReplayTest, TheListFollowsNewGamesAndResultsOfItsTableOnly)
{
    addGame(9001, CGameMarks{true, true, "2026-12-16 08:00:00", "2026-12-16 08:01:00", 0, false});
    CTableGameSelectorData data(kTableId, 0, 0);
    addGame(9002, CGameMarks{true, true, "2026-12-16 08:02:00", "2026-12-16 08:03:00", 0, false});
    Poker::cdm::CNotification other(Poker::cdm::CNotification::ntGameNew);
    other.setObjectId(kTableId + 1);
    // A notice for another table is refused and leads to no reading: the list still has one game
    // although 9002 is already in the store.
    EXPECT_FALSE(data.takeNotification(&other));
    EXPECT_EQ(data.games().size(), 1u);
    Poker::cdm::CNotification results(Poker::cdm::CNotification::ntGameShowResultsStarted);
    results.setObjectId(kTableId);
    // The start of the results is accepted as a reason to read the list again, and this time 9002
    // is picked up.
    EXPECT_TRUE(data.takeNotification(&results));
    EXPECT_EQ(data.games().size(), 2u);
}

TEST_F(GameReplayTest, TheSortOrdersByTheColumnsKey)
{
    struct CRow
    {
        uint32_t id;
        const char* begin;
        const char* end;
        int32_t units;
        std::vector<lum::base::CStringUtf8> winners;
    };
    // The begin stamps run against the ids, while end stamps, pots and units rise with them, so a
    // sort by the wrong column shows up in the begin_stamp case.
    const std::vector<CRow> rows{{9003, "2026-12-16 08:00:00", "2026-12-16 08:09:00", 4, {"Ann"}},
                                 {9001, "2026-12-16 08:05:00", "2026-12-16 08:06:00", -5, {}},
                                 {9002, "2026-12-16 08:02:00", "2026-12-16 08:07:00", 0, {"Ann", "Bo"}}};
    for (const CRow& row : rows)
    {
        CGameMarks m;
        m.begin = row.begin;
        m.end = row.end;
        m.units = row.units;
        m.withStates = false;
        addGame(row.id, m);
        Poker::cdm::CGames& games = m_host.m_model.m_games;
        // The store is changed under its own mutex. The guard ends with each pass of the loop, so
        // the lock is free again before the next addGame().
        lum::base::system::CMutexGuard guard(games.mutex());
        games.getOrCreate(row.id).m_summary.m_winners = row.winners;
        // The pot follows the last digit of the id: 9001 gets 100, 9002 gets 200 and 9003 gets
        // 300.
        games.getOrCreate(row.id).m_summary.m_gamePot = int64_t(row.id % 10) * 100;
    }
    CTableGameSelectorData data(kTableId, 0, 0);
    const struct
    {
        const char* column;
        bool ascending;
        std::vector<uint32_t> order;
    } cases[] = {
        {"game_id", true, {9001, 9002, 9003}},
        {"game_id", false, {9003, 9002, 9001}},
        {"begin_stamp", true, {9003, 9002, 9001}},
        {"end_stamp", false, {9003, 9002, 9001}},
        {"pot", true, {9001, 9002, 9003}},
        {"units", true, {9001, 9002, 9003}},
        {"winner", true, {9001, 9003, 9002}},
        {"hand_cards", false, {9003, 9002, 9001}},
        {"", true, {9001, 9002, 9003}},
    };
    for (const auto& c : cases)
    {
        // The same object is sorted again and again, so each case starts from the order the
        // previous one left and the result must not depend on it.
        data.sort(c.column, c.ascending);
        EXPECT_EQ(idsOf(data), c.order) << c.column << (c.ascending ? " ascending" : " descending");
    }
}

TEST_F(GameReplayTest, TheSelectorListsNewestFirstAndShowsOnlyWithARowChosen)
{
    addGame(9001);
    addGame(9002);
    CTableGameSelectorDialog* selector =
        CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 0);
    ASSERT_NE(selector, nullptr);
    // Opening the window asks the server for the history of the table at once; the number in the
    // request is the table's id.
    EXPECT_EQ(m_services.requests, (std::vector<std::string>{"GetHandsHistory 31"}));
    EXPECT_EQ(selector->cellText(0, "game_id"), "9002");
    EXPECT_EQ(selector->cellText(1, "game_id"), "9001");
    EXPECT_EQ(selector->grid().selectedRow(), -1);
    EXPECT_FALSE(enabled(selector->showButton()));
    // With the show result set but no row chosen, the window refuses to close. Once a row is
    // picked, the same result lets it close.
    selector->setModalResult(CTableGameSelectorDialog::kShowId);
    EXPECT_FALSE(selector->formMayClose());
    pickRow(*selector, 1);
    EXPECT_TRUE(enabled(selector->showButton()));
    EXPECT_TRUE(selector->formMayClose());
    // A second call for the same table hands back the window that is already open.
    EXPECT_EQ(CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 0),
              selector);
}

TEST_F(GameReplayTest, ADoubleClickOnARowOpensItsReplayAndNothingWithoutARow)
{
    addGame(9001);
    addGame(9002);
    CTableGameSelectorDialog* selector =
        CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 3);
    ASSERT_NE(selector, nullptr);
    // Drops the history request made on opening, so the checks below see only what the double
    // clicks cause.
    m_services.requests.clear();
    // Row 0 is named in the call, yet nothing happens, because no row is selected in the grid: the
    // selection decides, not the row passed in.
    selector->gridRowDblClicked(&selector->grid(), 0, 0);
    EXPECT_TRUE(m_services.requests.empty());
    // The newest game is at the top, so row 1 is the older game, 9001.
    pickRow(*selector, 1);
    selector->gridRowDblClicked(&selector->grid(), 1, 0);
    // Opening the replay goes through posted work, which has to run before the requests and the
    // open windows can be checked.
    runPosted();
    // The parts are the table, the player entry and the game.
    EXPECT_EQ(m_services.requests, (std::vector<std::string>{"replay 31 0 9001"}));
    ASSERT_EQ(m_replays.size(), 1u);
    EXPECT_EQ(m_replays[0]->shownGameId(), 9001u);
    EXPECT_EQ(CTableGameSelectorDialog::instance(), nullptr);
}

TEST_F(GameReplayTest, AGameWithoutStatesIsAskedOfTheServer)
{
    CGameMarks m;
    m.withStates = false;
    addGame(9005, m);
    CTableGameSelectorDialog* selector =
        CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 0);
    ASSERT_NE(selector, nullptr);
    pickRow(*selector, 0);
    m_services.requests.clear();
    selector->buttonClicked(selector->showButton());
    runPosted();
    EXPECT_EQ(m_services.requests, (std::vector<std::string>{"GetGameReplay 9005"}));
    // No replay window is opened for a game whose states are not there yet; asking the server is
    // all that happens.
    EXPECT_TRUE(m_replays.empty());
}

TEST_F(GameReplayTest, TheUnitsCellShowsTheSignedResultOfTheLoggedInPlayerOnly)
{
    const struct
    {
        int32_t units;
        uint32_t player;
        bool ready;
        const char* text;
    } cases[] = {{0, kPlayerId, true, "+0"},
                 {-5, kPlayerId, true, "-5"},
                 {7, kPlayerId, true, "+7"},
                 {7, kPlayerId + 1, true, "\xE2\x80\x94"}};
    // The id is raised before each use, so the four cases become games 9101 to 9104.
    uint32_t id = 9100;
    for (const auto& c : cases)
    {
        CGameMarks m;
        m.units = c.units;
        m.playerId = c.player;
        m.withStates = false;
        addGame(++id, m);
    }
    CTableGameSelectorDialog* selector =
        CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 0);
    ASSERT_NE(selector, nullptr);
    // The window opens with the newest game first. Sorted by rising id, grid row i matches
    // cases[i].
    selector->data().sort("game_id", true);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(selector->cellText(int(i), "units"), cases[i].text) << i;
    m_host.m_model.m_playerId = 0;
    // Row 0 showed "+0" a moment ago. Without a logged-in player its result gives way to the
    // placeholder, so the cell compares the player at the time it is read and not when the list
    // was built.
    EXPECT_EQ(selector->cellText(0, "units"), "\xE2\x80\x94");
    EXPECT_EQ(selector->cellText(0, "no-such-column"), "");
    // A row past the end gives an empty text, as does an unknown column, so a caller needs no
    // range check of its own.
    EXPECT_EQ(selector->cellText(9, "game_id"), "");
}

TEST_F(GameReplayTest, RetargetingTakesTheCallersTableEntryAndStepAndReadsItsList)
{
    addGame(9001);
    const uint32_t otherTable = kTableId + 1;
    m_host.m_fixtures.addCashTable(otherTable, 'H', 'U', 5, 10, 6);
    // The second table's game is entered by hand under player entry 2. The fields set below are
    // those a listed game needs: replay-ready, played, and an end later than its start.
    m_host.m_model.m_tables.addTableGame(otherTable, 2, 9500);
    {
        Poker::cdm::CGames& games = m_host.m_model.m_games;
        // The lock lasts only for this block and is released before the selector opens and reads
        // the store.
        lum::base::system::CMutexGuard guard(games.mutex());
        Poker::cdm::CStoredGameSummary& s = games.getOrCreate(9500).m_summary;
        s.m_replayReady = s.m_played = true;
        s.m_gameStart = "2026-12-16 09:00:00";
        s.m_gameEnd = "2026-12-16 09:01:00";
    }
    CTableGameSelectorDialog* selector =
        CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 0);
    ASSERT_NE(selector, nullptr);
    // A row is chosen before the window is moved to the other table, so the later check for -1
    // proves that the old choice is dropped with the old list.
    selector->grid().selectRow(0);
    m_services.requests.clear();
    EXPECT_EQ(CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, otherTable, 2, 4),
              selector);
    EXPECT_EQ(selector->data().m_tableId, otherTable);
    EXPECT_EQ(selector->data().m_playerEntryIdx, 2);
    EXPECT_EQ(selector->data().m_drawingStep, 4);
    EXPECT_EQ(selector->cellText(0, "game_id"), "9500");
    EXPECT_EQ(selector->grid().selectedRow(), -1);
    // The new table needs its own history, so it is asked for again, now under id 32.
    EXPECT_EQ(m_services.requests, (std::vector<std::string>{"GetHandsHistory 32"}));
}

TEST_F(GameReplayTest, TheHandsHistoryReplyToTheSelectorReadsTheListAgain)
{
    CTableGameSelectorDialog* selector =
        CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 0);
    ASSERT_NE(selector, nullptr);
    addGame(9001);
    // This reply is addressed to another receiver, the host. The selector has to ignore it, so the
    // list stays empty although game 9001 is already in the store.
    historyReply(*selector, &m_host);
    EXPECT_EQ(selector->gridRowCount(&selector->grid()), 0);
    // The cast picks the window's notification sink base. In a class with several bases its
    // address can differ from that of the window itself, and the reply is matched by receiver.
    historyReply(*selector, static_cast<Poker::cc::IQueuedNotificationSink*>(selector));
    EXPECT_EQ(selector->gridRowCount(&selector->grid()), 1);
}

// The chosen game stays chosen while the list changes under it: a new hand read in at the top, the
// list sorted the other way.
TEST_F(GameReplayTest, TheChosenGameStaysChosenWhenTheListIsReadAgainOrResorted)
{
    addGame(9001);
    addGame(9002);
    CTableGameSelectorDialog* selector =
        CTableGameSelectorDialog::showGameSelector(&m_host.m_session, nullptr, kTableId, 0, 0);
    ASSERT_NE(selector, nullptr);
    // Row 1 of the list 9002, 9001 is game 9001. Its row number then changes with each step while
    // the game stays the same: row 2 once 9003 is in, row 0 after the other sort.
    pickRow(*selector, 1);
    // Reads the id through the row selected at the time of the call, so a selection that kept its
    // row number but now points at another game would be noticed.
    const auto chosen = [&]
    {
        const int row = selector->grid().selectedRow();
        return row < 0 ? std::string() : std::string(selector->cellText(row, "game_id").c_str());
    };
    addGame(9003);
    historyReply(*selector, static_cast<Poker::cc::IQueuedNotificationSink*>(selector));
    ASSERT_EQ(selector->gridRowCount(&selector->grid()), 3);
    EXPECT_EQ(selector->cellText(0, "game_id"), "9003");
    EXPECT_EQ(chosen(), "9001");
    // The player's click on the column's header: oldest first.
    selector->grid().header()->setSortIndicator(selector->grid().findColumn("game_id"), Qt::AscendingOrder);
    EXPECT_EQ(selector->cellText(0, "game_id"), "9001");
    EXPECT_EQ(chosen(), "9001");
    EXPECT_TRUE(enabled(selector->showButton()));
    // The table announces a new hand: listed, and the chosen one stays chosen.
    addGame(9004);
    Poker::cdm::CNotification dealt(Poker::cdm::CNotification::ntGameNew);
    dealt.setObjectId(kTableId);
    selector->queueNotification(&dealt);
    ASSERT_EQ(selector->gridRowCount(&selector->grid()), 4);
    // The new game goes to the bottom, not the top: the order chosen by the player survives the
    // reading of the list.
    EXPECT_EQ(selector->cellText(3, "game_id"), "9004");
    EXPECT_EQ(chosen(), "9001");
    // Show opens the chosen game.
    selector->buttonClicked(selector->showButton());
    runPosted();
    ASSERT_EQ(m_replays.size(), 1u);
    EXPECT_EQ(m_replays[0]->shownGameId(), 9001u);
}

} // namespace replaytest

namespace replaytest
{

TEST_F(GameSelectorPanelTest, ThePanelListsNewestFirstInFourTextsAndAsksForTheHistory)
{
    addGame(9001);
    addGame(9002);
    Poker::forms::CTableGameSelectorPanel& panel = openPanel();
    EXPECT_EQ(m_services.requests, (std::vector<std::string>{"GetHandsHistory 31"}));
    ASSERT_EQ(panel.listViewRowCount(panel.list()), 2);
    // cellTexts() fills four texts for a row, each a caption and a value separated by a line
    // break.
    lum::base::CStringUtf8 texts[4];
    panel.cellTexts(0, texts);
    EXPECT_EQ(texts[0], "Hand\n9002");
    EXPECT_TRUE(texts[1].startsWith("Played\n")) << texts[1].c_str();
    // The skin's pot text has no "%1": the value follows on a line of its own.
    EXPECT_TRUE(texts[2].startsWith("Pot\n$")) << texts[2].c_str();
    EXPECT_TRUE(texts[3].startsWith("Your cards\n")) << texts[3].c_str();
    panel.cellTexts(1, texts);
    EXPECT_EQ(texts[0], "Hand\n9001");
    // The array still holds the texts of row 1, so the empty result shows that a row past the end
    // clears the texts and does not leave the old ones.
    panel.cellTexts(2, texts);
    EXPECT_EQ(texts[0], "");
}

TEST_F(GameSelectorPanelTest, AChosenGameOpensItsReplayAndClosesThePanel)
{
    addGame(9001);
    CGameMarks m;
    m.withStates = false;
    addGame(9002, m);
    Poker::forms::CTableGameSelectorPanel& panel = openPanel();
    m_services.requests.clear();
    panel.openReplay(9002);
    // Game 9002 has no stored states, so choosing it asks the server and opens no replay.
    EXPECT_EQ(m_services.requests, (std::vector<std::string>{"GetGameReplay 9002"}));
    m_services.requests.clear();
    Poker::forms::CTableGameSelectorPanel& again = openPanel();
    // Opening the panel again has asked for the hands history once more; that request is dropped
    // to leave only the one caused by openReplay().
    m_services.requests.clear();
    again.openReplay(9001);
    EXPECT_EQ(m_services.requests, (std::vector<std::string>{"replay 31 0 9001"}));
    EXPECT_FALSE(again.isWindow());
}

} // namespace replaytest
