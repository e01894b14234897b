// The table window's own chat and texts: the level panel, the tournament clock, the prize-sharing
// controls, the unread counters and the account button; the chat records, the seat and dealer
// balloons and the chat indicator; the popup text, the side tabs, the statistics timer; the
// avatar menu.
#include "../../tabledialogfixture.h"
#include "../chat/notesdouble.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "gamestate/cclientgamestate.h"
#include "lum/base/conversions.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/base/qtcustomtimer.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/irichedit.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"
#include "timerdriver.h"

#include <QApplication>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace windowchattest
{

using lum::base::CStringUtf8;
using Poker::forms::CTableDialog;
using Poker::forms::CTableDialogCommon;
using Poker::testsupport::CTableFixtures;

namespace
{

// The key that ties the records together: tournament(), level() and the window from
// tournamentTable() must all use this id, or the window finds no level to show.
constexpr uint32_t kTournamentId = 7;
// chat() puts this id into its messages by default. A message with another table id is ignored by
// the window, which one test checks with this value plus one.
constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;
// 2026-01-01 00:00:00 UTC in seconds, the wall clock's start in these tests.
constexpr int64_t kNow = 1767225600;

// Fixture for one table window at a time. A test fills the host's model through tournament() and
// level(), opens a window, seats players through seatPlayers(), then calls the window's update
// methods and reads the result from the controls by node path. No real time passes: the window
// asks m_now for the wall clock, and tests fire its timers by hand.
class TableWindowChatTest : public tabletest::TableDialogTest
{
protected:
    // Prepares what the windows read from outside: the message catalogue, the wall clock and the
    // random part of the statistics interval.
    TableWindowChatTest()
    {
        // The protocol object is shared by the whole process, so the catalogue is registered only
        // if one of its message types is not known yet. Each test builds a new fixture, and from
        // the second one on this step is skipped.
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        // The window expects microseconds while m_now counts seconds. The lambda reads m_now at
        // each call, so a test moves the window's clock by changing that field.
        CTableDialogCommon::setWallClockSource([this] { return m_now * 1000000; });
        // A fixed spread makes the statistics timer's interval exact: 120000 + 1234 = 121234 ms.
        CTableDialogCommon::setStatisticsSpreadSource([] { return 1234; });
    }
    // The windows are closed first, while both sources are still set. The sources are then removed
    // because they belong to the class and not to a window, and the clock lambda holds a pointer
    // to this fixture.
    ~TableWindowChatTest() override
    {
        m_host.closeAll();
        CTableDialogCommon::setWallClockSource(nullptr);
        CTableDialogCommon::setStatisticsSpreadSource(nullptr);
    }

    // Makes the new window the one that text(), shown(), timer(), chat() and seatPlayers() work
    // on, so it must come before them. It returns the window so that the test can stop on null.
    // Loops that open several windows call closeAll() after each pass, and m_window must not be
    // used between that and the next open().
    CTableDialog* open(const Poker::CTableInfoPermanent& table)
    {
        m_window = m_host.open(table);
        return m_window;
    }
    const char* text(const char* node) const
    {
        Poker::scl::IWindow* control = at(*m_window, node);
        m_text = control != nullptr ? control->text().toStdString() : std::string("<none>");
        return m_text.c_str();
    }
    // A missing control counts as not shown. A test that must tell missing from hidden checks the
    // pointer from at() first.
    bool shown(const char* node) const
    {
        Poker::scl::IWindow* control = at(*m_window, node);
        return control != nullptr && !control->isHidden();
    }
    // A timer that was stopped or never started is not found, so this tells whether the timer
    // runs.
    bool timer(int id) const { return m_window->findTimer(id) != nullptr; }
    std::string skinText(const char* id) const { return m_window->getText(id).toStdString(); }

    // The tournament's record in the store with the state, the flags and the money type.
    void tournament(int32_t state, uint32_t flags = 0, int32_t moneyType = 'R', uint32_t lateLimit = 0)
    {
        Poker::CTournamentInfoEx t;
        t.m_id = kTournamentId;
        t.m_name = "Sunday Cup";
        t.m_state = state;
        t.m_flags = flags;
        t.m_moneyType = moneyType;
        t.m_lateRegistrationTimeLimit = lateLimit;
        m_host.m_model.m_tournaments.setTournamentInfo(t);
    }
    // Stores a level with fixed blinds of 100/200, ante 25, and the three countdowns in seconds.
    // They count from the stamp: what is left is the given time less the seconds between the stamp
    // and m_now. A second call replaces the level.
    void level(int32_t index, int32_t levelTime, int32_t breakTime, int32_t playTime, int64_t stamp = kNow)
    {
        Poker::cdm::CTournamentLevelInfo l;
        l.level = index;
        l.currentBlind = 100;
        l.currentBigBlind = 200;
        l.currentAnte = 25;
        l.nextBlind = 150;
        l.nextBigBlind = 300;
        l.nextAnte = 0;
        l.levelTime = levelTime;
        l.breakTime = breakTime;
        l.playTime = playTime;
        // An earlier stamp makes a level that has already been running. With a stamp of kNow -
        // 100, a break time of 600 leaves 500 s.
        l.receivedAt = stamp;
        m_host.m_model.m_tournaments.setLevel(kTournamentId, l);
    }
    // Three seated players (ids 500 .. 502), the client at the seat (255: none), the pause type.
    void seatPlayers(uint64_t clientSeat, int32_t pause = 'N', uint32_t seatFlags = 0)
    {
        // Builds a whole new state at each call, so a test changes the pause type by calling it
        // again with the same seats.
        Poker::CClientGameState state;
        state.m_tableId = kTableId;
        state.m_gameType = 'H';
        // Six places, of which only the first three get a player; the others keep their default
        // values.
        state.m_seats.resize(6);
        const char* names[] = {"Kira", "Alice", "Carol"};
        for (size_t i = 0; i < 3; ++i)
        {
            // State seat i holds player 500 + i, so 501 in the tests is Alice at seat 1 and 502 is
            // Carol at seat 2.
            state.m_seats[i].m_playerId = uint32_t(CTableFixtures::kClientPlayerId + i);
            state.m_seats[i].m_nick = names[i];
            state.m_seats[i].m_cash = 1000;
            // The flags go to seat 1 alone; the other two players have none.
            state.m_seats[i].m_stateFlags = i == 1 ? seatFlags : 0;
        }
        state.m_clientIdx = clientSeat;
        state.m_tablePauseType = pause;
        // The window gets a clone that it shares, since the local state ends with this call.
        m_window->dataHelper()->setDrawingState(
            std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
    }

    // The author decides how the window treats a line. Id 0 with an empty name is the dealer, id 0
    // with the name ADMIN_PRIVATE is the administrator, and another id is a player, seated or not.
    static Poker::CChatMessageInfo record(uint32_t authorId, const char* author, const std::string& message)
    {
        Poker::CChatMessageInfo m;
        m.m_authorId = authorId;
        m.m_author = author;
        m.m_message = CStringUtf8(message);
        m.m_creationTime = "2026-01-01 09:30:00";
        return m;
    }
    // Packs all records into one message and hands it straight to the window's handler, so the
    // effects can be checked as soon as the call returns. With history set the records count as
    // old lines. The table id and the entry are there for tests that send a message meant for
    // another window.
    void chat(const std::vector<Poker::CChatMessageInfo>& records, bool history = false,
              uint32_t tableId = kTableId, uint32_t entry = 0)
    {
        auto m = CProtocol::instance().createMessage(nullptr, 0);
        m->set<unsigned int>("tableId", tableId);
        m->set<unsigned int>("playerEntryIdx", entry);
        m->set<bool>("history", history);
        // The field repeats: each append adds one more record to the same message, in the order of
        // the vector.
        for (const auto& r : records)
            m->append("chatMessage", r);
        m_window->handleChatMessage(*m);
    }
    std::string chatText() const { return text("/chatwindow"); }
    // Takes the seat as the scene counts it, not as the game state does. Callers turn a state seat
    // into a scene seat with mapSeatIndex() first.
    std::string balloon(size_t sceneSeat) const
    {
        return m_window->graphicsData()->m_chatPopupTexts.at(sceneSeat).toStdString();
    }

    // The wall clock in seconds. It stands still unless a test adds to it.
    int64_t m_now = kNow;
    // The window opened last; the host closes it, so the fixture never deletes it.
    CTableDialog* m_window = nullptr;
    // Holds the last result of text(), and is mutable because that method is const.
    mutable std::string m_text;
};

// --- texts ---------------------------------------------------------------------------------------

TEST_F(TableWindowChatTest, TheLevelPanelShowsTheNextLevelNumberAndTheTimeLeftAtLeastZero)
{
    // The level came 100 s before the clock's start. Its own time is 90 - 100 = -10, which must
    // show as 0, while the break is still 600 - 100 = 500 s away.
    level(0, 90, 600, 1000, kNow - 100);
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    tournament('R');
    seatPlayers(0);
    m_window->updateTournamentLevelTexts();
    // Levels are stored from 0 and shown from 1, so index 0 reads "1".
    EXPECT_STREQ(text("/level"), "1");
    EXPECT_STREQ(text("/level_time"), Poker::utils::formatSeconds(0, *m_window).c_str())
        << "the level's 90 s ran out 100 s ago";
    EXPECT_STREQ(text("/break_time"), Poker::utils::formatSeconds(500, *m_window).c_str());
    EXPECT_TRUE(shown("/level"));
    EXPECT_TRUE(shown("/cur_blind_title"));
    EXPECT_TRUE(timer(CTableDialogCommon::kTournamentClockTimer));
    // The clock's tick counts down.
    m_now += 10;
    // Firing the timer by hand runs the window's own tick, with no direct call of an update
    // method. The 10 s added above turn 500 into 490.
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kTournamentClockTimer));
    EXPECT_STREQ(text("/break_time"), Poker::utils::formatSeconds(490, *m_window).c_str());
}

// The local room's sit-and-go raises its levels by hands: its level state carries no level time
// and no break. The level lines show, the clocks do not ("Next level in 0 s" was the fault); a
// level with a clock shows it again.
TEST_F(TableWindowChatTest, ALevelWithoutAClockShowsNoTimeAndNoBreak)
{
    level(2, 0, 0, 0, kNow);
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    tournament('R');
    seatPlayers(0);
    m_window->updateTournamentLevelTexts();
    EXPECT_STREQ(text("/level"), "3");
    for (const char* node : {"/level_title", "/level", "/cur_blind", "/next_blind"})
        EXPECT_TRUE(shown(node)) << node;
    for (const char* node : {"/level_time_title", "/level_time", "/break_time_title", "/break_time"})
        EXPECT_FALSE(shown(node)) << node;

    // Only the level time changes. The break stays 0 and must stay hidden, so each clock is
    // decided by its own value and not by the other one.
    level(2, 300, 0, 0, kNow);
    m_window->updateTournamentLevelTexts();
    EXPECT_TRUE(shown("/level_time"));
    EXPECT_STREQ(text("/level_time"), Poker::utils::formatSeconds(300, *m_window).c_str());
    EXPECT_FALSE(shown("/break_time"));
}

// Each row opens its own window, because game and flags come from the table info given at opening.
// The expected text is built from the skin's format and the same money formatter, so the test
// checks which format and which amounts are chosen, not how money is written.
TEST_F(TableWindowChatTest, TheStakesTextFollowsTheAnteTheGameAndTheAnteOnlyFlag)
{
    // The flag 0x2000 changes the text of game 'H' only when there is an ante. With ante 25 the
    // text has 100 and 25; with ante 0 the same table falls back to the blinds, 100 and 200. Game
    // 'K' with no ante shows the single amount 100.
    const struct
    {
        int32_t game;
        uint32_t tableFlags;
        int64_t ante;
        const char* format;
        int args; // 1: first; 2: first, second or first, ante; 3: first, second, ante
    } rows[] = {
        {'K', 0, 25, "common-string.tournament.stakes-ante-only-fmt", 2},
        {'H', 0x2000, 25, "common-string.tournament.stakes-ante-only-fmt", 2},
        {'H', 0, 25, "common-string.tournament.blinds-fmt", 3},
        {'K', 0x2000, 0, "common-string.tournament.stakes-ante-only-no-ante-fmt", 1},
        {'H', 0x2000, 0, "common-string.tournament.blinds-no-ante-fmt", 2},
    };
    tournament('R');
    for (const auto& r : rows)
    {
        SCOPED_TRACE(std::string(1, char(r.game)) + " ante " + std::to_string(r.ante));
        Poker::CTableInfoPermanent table = m_host.tournamentTable(kTournamentId);
        tournament('R');
        table.m_gameType = r.game;
        table.m_flags |= r.tableFlags;
        ASSERT_NE(open(table), nullptr);
        seatPlayers(0);
        // Filled by hand because level() always sets an ante of 25, and here the ante differs from
        // row to row.
        Poker::cdm::CTournamentLevelInfo l;
        l.level = 2;
        l.currentBlind = 100;
        l.currentBigBlind = 200;
        l.currentAnte = r.ante;
        l.levelTime = 60;
        l.receivedAt = kNow;
        m_host.m_model.m_tournaments.setLevel(kTournamentId, l);
        m_window->updateTournamentLevelTexts();
        const auto funds = [](int64_t a) { return Poker::utils::formatFunds(a, 'T', true, true, false); };
        CStringUtf8 expected;
        const CStringUtf8 format = m_window->getText(r.format);
        if (r.args == 0)
            expected = lum::base::formatPlaceholders(
                format,
                lum::base::formatPlaceholders(m_window->getText("common-string.table-stakes-chinese-fmt-ext"),
                                              funds(100)),
                funds(r.ante));
        else if (r.args == 1)
            expected = lum::base::formatPlaceholders(format, funds(100));
        else if (r.args == 2)
            expected = lum::base::formatPlaceholders(format, funds(100), funds(r.ante > 0 ? r.ante : 200));
        else
            expected = lum::base::formatPlaceholders(format, funds(100), funds(200), funds(r.ante));
        EXPECT_EQ(text("/cur_blind"), expected.toStdString());
        m_host.closeAll();
    }
}

TEST_F(TableWindowChatTest, APausedTableHidesTheLevelPanelAndStopsTheClock)
{
    level(3, 300, 600, 900);
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    tournament('R');
    seatPlayers(0);
    m_window->updateTournamentLevelTexts();
    // Shows that the clock did run, so that its absence after the pause means it was stopped and
    // not that it never started.
    ASSERT_TRUE(timer(CTableDialogCommon::kTournamentClockTimer));
    seatPlayers(0, 'P');
    m_window->updateTournamentLevelTexts();
    EXPECT_FALSE(timer(CTableDialogCommon::kTournamentClockTimer));
    EXPECT_FALSE(timer(CTableDialogCommon::kStatisticsTimer));
    for (const char* node : {"/level", "/level_title", "/cur_blind", "/next_blind", "/level_time"})
        EXPECT_FALSE(shown(node)) << node;
}

TEST_F(TableWindowChatTest, AnUnreadLobbyCountBesideAHiddenButtonStaysHiddenWithItsText)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // Three lines by three authors, 900 to 902, none of them the client, so each one counts as
    // unread.
    for (int i = 0; i < 3; ++i)
        m_host.m_model.m_lobbyChat.addMessage(record(900 + uint32_t(i), "Zed", "hi"));
    m_window->updateUnreadChatCounters();
    Poker::scl::IWindow* label = m_window->controlAt("/lbl-lobbychat-unread");
    ASSERT_TRUE(label != nullptr && label->isWindow());
    ASSERT_TRUE(at(*m_window, "/btnexpandlobbychat") != nullptr);
    // The label follows its button. The button is hidden by hand, and the next update must hide
    // the label as well but still write the count "3" into it.
    at(*m_window, "/btnexpandlobbychat")->showWindow(false);
    m_window->updateUnreadChatCounters();
    EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(label->text().toStdString(), "3");
}

TEST_F(TableWindowChatTest, TheChatSourceShowsEitherTheTableOrTheLobbyChatInTheChatsPlace)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // A new window shows the table chat: the lobby chat lies over it only once chosen.
    EXPECT_TRUE(shown("/chatwindow"));
    EXPECT_FALSE(shown("/lobbychatwindow"));
    // Choosing the chat tab shows the chat page again. It must bring back the table chat alone and
    // leave the lobby chat hidden.
    m_window->selectSideTab(CTableDialogCommon::kChatTabId);
    Poker::scl::IWindow* table = at(*m_window, "/chatwindow");
    Poker::scl::IWindow* lobby = at(*m_window, "/lobbychatwindow");
    ASSERT_TRUE(table != nullptr && lobby != nullptr);
    EXPECT_TRUE(shown("/chatwindow"));
    EXPECT_FALSE(shown("/lobbychatwindow"));
    m_window->selectChatSource(CTableDialogCommon::kLobbyChatSourceId);
    EXPECT_FALSE(shown("/chatwindow"));
    EXPECT_TRUE(shown("/lobbychatwindow"));
    EXPECT_EQ(lobby->windowRect(), table->windowRect()) << "the lobby chat lies where the table chat lies";
}

TEST_F(TableWindowChatTest, LoggingOutShowsTheLoginCaptionAndDropsThePlayersStatistics)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    m_host.m_services.m_loggedIn = false;
    // The login flag is only switched in the host's services, so the window is told to read it
    // again by this call.
    m_window->updateAccountButton();
    EXPECT_TRUE(m_window->playersStatistic().empty());
    Poker::scl::IWindow* account = at(*m_window, "/btnaccount");
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->text().toStdString(), skinText("dlg.mainlobby.btn-login"));
}

// --- the avatar menu -------------------------------------------------------------------------------

std::vector<int> commandIds(const Poker::scl::IMenu& menu)
{
    // A separator becomes 0, so one comparison of lists checks the items, their order and their
    // grouping.
    std::vector<int> ids;
    for (Poker::scl::IMenuItem* item : menu.items())
        ids.push_back(item->isSeparator() ? 0 : item->commandId());
    return ids;
}

TEST_F(TableWindowChatTest, TheAvatarMenuListsItsItemsInOrderAtACashTable)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    Poker::scl::IMenu* menu = m_window->contextMenu();
    ASSERT_NE(menu, nullptr);
    // The whole menu is compared at once: an added item, a missing one or a moved separator each
    // breaks the test.
    const std::vector<int> expected = {41696, 41695, 0,     41676, 40211, 0,     41708, 40174, 41709,
                                       0,     41673, 41675, 0,     41711, 41682, 41683, 0,     41678,
                                       41679, 0,     41677, 0,     40103, 40104, 40117, 40145};
    EXPECT_EQ(commandIds(*menu), expected);
    // The backlight colours: one item per colour text of the skin, from 42101.
    Poker::scl::IMenu* backlight = menu->items().front()->subMenu();
    ASSERT_NE(backlight, nullptr);
    // Keeps the colour items only. The submenu also holds 41697 as its first item and 41707 as its
    // last, and both lie below 42101.
    std::vector<int> colours;
    for (int id : commandIds(*backlight))
        if (id > 42100)
            colours.push_back(id);
    // The number of colours comes from the skin's texts and is not fixed here. With three texts
    // the ids must be 42101, 42102 and 42103, without a gap.
    int skinColours = 0;
    for (int n = 1; n <= 12; ++n)
        if (m_window->hasText(
                CStringUtf8("dlg.table.context-menu.backlight-avatar.color-" + std::to_string(n))))
            ++skinColours;
    ASSERT_EQ(int(colours.size()), skinColours);
    for (size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(colours[i], 42101 + int(i));
    EXPECT_EQ(commandIds(*backlight).front(), 41697);
    EXPECT_EQ(commandIds(*backlight).back(), 41707);
}

TEST_F(TableWindowChatTest, ATournamentMenuHasTheRebuyItemAndNoSitOutAtTheNextBigBlind)
{
    tournament('R');
    Poker::CTableInfoPermanent table = m_host.tournamentTable(kTournamentId);
    table.m_flags |= 0x100; // fast fold: no sit-down items
    ASSERT_NE(open(table), nullptr);
    // Compare with the cash table's list: it has 41711, 41678 and 41679 but not 41674, while this
    // table must have 41674 and none of the other three.
    const std::vector<int> ids = commandIds(*m_window->contextMenu());
    const auto has = [&](int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    EXPECT_TRUE(has(41674));
    EXPECT_FALSE(has(41711));
    EXPECT_FALSE(has(41678));
    EXPECT_FALSE(has(41679));
}

TEST_F(TableWindowChatTest, TheMenuOverAnotherPlayerActsOnHisSeatAndItsNoteItemShowsHisNote)
{
    tabletest::CNotesDouble notes;
    notes.notes[501] = "calls light";
    Poker::forms::setPlayerNotesService(&notes);
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    Poker::scl::IMenu* menu = m_window->contextMenu();
    ASSERT_NE(menu, nullptr);
    // The search goes into submenus too: 41697, 41707 and 42101 are items of the backlight
    // submenu.
    const auto item = [menu](int id) { return menu->findItem(id); };
    const Poker::scl::CPoint alice = pointOfSeat(*m_window, 1);
    const Poker::scl::CPoint own = pointOfSeat(*m_window, 0);
    ASSERT_GE(alice.x, 0);
    ASSERT_GE(own.x, 0);

    // Over the own seat: no player items, the seat items carry the place.
    m_window->updateContextMenu(own);
    EXPECT_FALSE(item(41676)->isEnabled());
    // 255 means no seat, as in seatPlayers(). The own seat is no target for the items that act on
    // another player.
    EXPECT_EQ(item(41676)->data(), 255);
    EXPECT_TRUE(item(41678)->isEnabled());
    EXPECT_EQ(item(41679)->data(), int64_t(m_window->seatAtPoint(own)));

    m_window->updateContextMenu(alice);
    // Every item that acts on a player carries his seat in the game state as its data, and Alice
    // sits at seat 1.
    for (int id : {41676, 41695, 41708, 41709, 41697, 41707, 42101})
        EXPECT_EQ(item(id)->data(), 1) << id;
    EXPECT_TRUE(item(41676)->isEnabled());
    EXPECT_TRUE(item(41697)->isChecked()) << "no backlight yet";
    EXPECT_TRUE(item(40104)->isChecked() == m_window->sound());

    // The command reads the seat from the item's data and finds the player there: seat 1 gives id
    // 501. It then turns to the notes tab and loads his note, all without the menu being open.
    ASSERT_TRUE(menu->triggerCommand(41676));
    EXPECT_EQ(m_window->notePlayerId(), 501u);
    EXPECT_EQ(m_window->tabButtons().getPushedID(), CTableDialogCommon::kNotesTabId);
    EXPECT_NE(std::string(text("/note_window")).find("calls light"), std::string::npos);
    Poker::forms::setPlayerNotesService(nullptr);
}

TEST_F(TableWindowChatTest, APendingNoteEditIsSavedUnderThePlayerItWasWrittenFor)
{
    tabletest::CNotesDouble notes;
    Poker::forms::setPlayerNotesService(&notes);
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    auto* note = dynamic_cast<Poker::scl::IRichEdit*>(m_window->controlAt("/note_window"));
    ASSERT_NE(note, nullptr);

    m_window->showPlayerNote(501);
    note->insertTextAtCursor("bluffs rivers");
    // The text was inserted by code, so the change is reported to the window by hand. The window
    // does not save at once but starts the note timer, which leaves the edit pending.
    m_window->richEditTextChanged(note);
    ASSERT_TRUE(timer(CTableDialogCommon::kNoteEditTimer));
    // Changing the player must save the pending text before the field is filled anew. The save
    // carries Alice's id and nick, although Carol's note is the one shown afterwards.
    m_window->showPlayerNote(502);
    EXPECT_EQ(notes.saves, std::vector<std::string>{"501/Alice/bluffs rivers"});
    EXPECT_EQ(m_window->notePlayerId(), 502u);
    EXPECT_STREQ(text("/note_window"), "");

    // Closing saves the edit too.
    note->insertTextAtCursor("folds a lot");
    m_window->richEditTextChanged(note);
    // Drops the first save, so that the list below can hold only what closing the window adds.
    notes.saves.clear();
    EXPECT_TRUE(m_window->closeForm(0));
    EXPECT_EQ(notes.saves, std::vector<std::string>{"502/Carol/folds a lot"});
    Poker::forms::setPlayerNotesService(nullptr);
}

TEST_F(TableWindowChatTest, TheMenuPopsUpAtThePointerAndKeepsItsStatesWhileOpen)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    const Poker::scl::CPoint alice = pointOfSeat(*m_window, 1);
    ASSERT_GE(alice.x, 0);
    // The first point is where the menu opens, the second is the point in the window that picks
    // the seat.
    m_window->contextMenuRequested(Poker::scl::CPoint(200, 200), alice);
    QApplication::processEvents();
    ASSERT_TRUE(m_window->contextMenuShown());
    Poker::scl::IMenu* menu = m_window->contextMenu();
    // An update over Carol at seat 2 must not touch the open menu, or a command chosen now would
    // act on a player other than the one it was opened for.
    m_window->updateContextMenu(pointOfSeat(*m_window, 2));
    EXPECT_EQ(menu->findItem(41676)->data(), 1) << "the open menu keeps its seat";
    // The menu is hidden through its Qt widget, past the window's own methods, and the window must
    // still notice that it is gone.
    qobject_cast<QWidget*>(menu->qObject())->hide();
    EXPECT_FALSE(m_window->contextMenuShown());
}

TEST_F(TableWindowChatTest, StatisticsSwitchedBackOnRestartTheTimerAndTheDealerOptionRewritesTheChat)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    m_window->setDisableStatistics(true);
    EXPECT_FALSE(timer(CTableDialogCommon::kStatisticsTimer));
    m_window->setDisableStatistics(false);
    EXPECT_TRUE(timer(CTableDialogCommon::kStatisticsTimer));

    chat({record(0, "", "Alice wins the pot"), record(501, "Alice", "thanks")});
    // The option works on lines already shown: the chat text is written again from the kept
    // records. The dealer's record is only left out of the text and not deleted, so it returns
    // when the option is switched off.
    m_window->setDisableDealerChatMessages(true);
    EXPECT_EQ(chatText().find("Alice wins"), std::string::npos);
    EXPECT_NE(chatText().find("thanks"), std::string::npos);
    m_window->setDisableDealerChatMessages(false);
    EXPECT_NE(chatText().find("Alice wins"), std::string::npos);
}

// --- the clock -------------------------------------------------------------------------------------

TEST_F(TableWindowChatTest, TheClockShowsTheNearestCountdownWithinFiveMinutes)
{
    // The nearest countdown of at most 300 s wins. At 250 and 250 the play time is shown rather
    // than the break; with 200, 400 and a rebuy end at 120 it is the rebuy timer; 400 and 350 are
    // both too far away, so no label shows.
    const struct
    {
        int32_t play;
        int32_t pause;
        int32_t rebuy;
        const char* shownNode; // nullptr: none of the clock labels
    } rows[] = {
        {250, 250, 0, "/play_time"},
        {200, 400, 120, "/lbl-rebuy-timer"},
        {400, 350, 0, nullptr},
        {600, 100, 0, "/break_time"},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(std::to_string(r.play) + "/" + std::to_string(r.pause) + "/" + std::to_string(r.rebuy));
        tournament('R', r.rebuy > 0 ? 0x1000 : 0);
        level(1, 600, r.pause, r.play);
        Poker::cdm::CTournamentEntryStatus status;
        // A rebuy row needs three things together: the tournament's flag, the player's own
        // permission and the seconds left, which count from receivedAt like those of the level.
        status.rebuyAllowedPersonal = r.rebuy > 0;
        status.secondsToRebuyPeriodEnd = r.rebuy;
        status.receivedAt = kNow;
        m_host.m_model.m_tournaments.setEntryStatus(kTournamentId, 0, status);
        ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
        tournament('R', r.rebuy > 0 ? 0x1000 : 0);
        seatPlayers(0);
        m_window->updateClockLabels();
        // In the rebuy row none of these three labels may show, since the rebuy timer has its own
        // label.
        for (const char* node : {"/play_time", "/break_time", "/late_registration_time"})
            EXPECT_EQ(shown(node), r.shownNode != nullptr && std::string(node) == r.shownNode) << node;
        if (r.shownNode != nullptr && std::string(r.shownNode) == "/play_time")
        {
            EXPECT_EQ(text("/play_time"), skinText("dlg.table.play-time-title") +
                                              Poker::utils::formatSeconds(250, *m_window).toStdString());
        }
        m_host.closeAll();
    }
}

TEST_F(TableWindowChatTest, WithEveryCountdownOverTheShownBreakClockReadsZero)
{
    tournament('R');
    level(1, 600, 100, 900);
    ASSERT_NE(open(m_host.tournamentTable(kTournamentId)), nullptr);
    seatPlayers(0);
    m_window->updateClockLabels();
    ASSERT_TRUE(shown("/break_time"));
    // Both countdowns are now long over: 100 - 2000 for the break and 900 - 2000 for the play
    // time. The label shown last stays and reads zero instead of vanishing or going negative.
    m_now += 2000;
    m_window->updateClockLabels();
    EXPECT_TRUE(shown("/break_time"));
    EXPECT_EQ(text("/break_time"), skinText("dlg.table.break-time-title") +
                                       Poker::utils::formatSeconds(0, *m_window).toStdString());
}

// --- chat ------------------------------------------------------------------------------------------

TEST_F(TableWindowChatTest, OldLinesRaiseNoBalloonAndNewLinesOfOtherPlayersDo)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    const Poker::gui::CTableGraphicsDataBase* graphics = m_window->graphicsData();
    // Balloon texts and balloon timers are numbered by scene seat, so Alice's state seat 1 is
    // mapped once and used for both.
    const size_t alice = size_t(graphics->mapSeatIndex(1));
    chat({record(501, "Alice", "from before")}, true);
    EXPECT_NE(chatText().find("from before"), std::string::npos);
    EXPECT_EQ(balloon(alice), "");
    EXPECT_FALSE(timer(CTableDialogCommon::kFirstSeatBalloonTimer + int(alice)));

    chat({record(501, "Alice", "nice hand")});
    EXPECT_NE(balloon(alice).find("nice hand"), std::string::npos);
    // Each scene seat has a balloon timer of its own, with the id of the first one plus the seat.
    // The balloon lasts 5000 ms, and the tick both clears the text and stops the timer.
    Poker::scl::CTimer* t = m_window->findTimer(CTableDialogCommon::kFirstSeatBalloonTimer + int(alice));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->qtTimer()->interval(), 5000);
    ASSERT_TRUE(
        Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kFirstSeatBalloonTimer + int(alice)));
    EXPECT_EQ(balloon(alice), "");
    EXPECT_FALSE(timer(CTableDialogCommon::kFirstSeatBalloonTimer + int(alice)));

    // The own line and a line of a player not seated get none.
    chat({record(CTableFixtures::kClientPlayerId, "Kira", "mine"), record(777, "Walker", "passing by")});
    for (size_t seat = 0; seat < graphics->m_seats.size(); ++seat)
        EXPECT_EQ(balloon(seat), "") << seat;

    // The dealer's balloon.
    chat({record(0, "", "Alice wins the pot")});
    EXPECT_NE(graphics->m_dealerChatPopupText.toStdString().find("Alice wins"), std::string::npos);
    ASSERT_TRUE(timer(CTableDialogCommon::kDealerBalloonTimer));
    ASSERT_TRUE(Poker::testsupport::fireTimer(*m_window, CTableDialogCommon::kDealerBalloonTimer));
    EXPECT_TRUE(graphics->m_dealerChatPopupText.empty());
}

// The dealer's balloon and the announcements line share their place: an announcement takes it from
// a shown balloon, and a dealer's line that comes while the announcement shows goes to the chat only.
TEST_F(TableWindowChatTest, TheDealersBalloonAndAnAnnouncementNeverShowTogether)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    Poker::gui::CTableGraphicsDataBase* graphics = m_window->graphicsData();
    ASSERT_NE(graphics, nullptr);
    chat({record(0, "", "Alice wins the pot")});
    ASSERT_FALSE(graphics->m_dealerChatPopupText.empty());
    m_window->showAnnouncement("Blinds 20/40 have been raised");
    EXPECT_TRUE(shown("/popup-info"));
    EXPECT_TRUE(graphics->m_dealerChatPopupText.empty());
    EXPECT_FALSE(timer(CTableDialogCommon::kDealerBalloonTimer));
    chat({record(0, "", "Bob wins the pot")});
    EXPECT_TRUE(graphics->m_dealerChatPopupText.empty());
    EXPECT_NE(chatText().find("Bob wins the pot"), std::string::npos);
    // Once the announcement is hidden its place is free again, and the next dealer's line gets a
    // balloon as usual.
    m_window->hidePopupText();
    chat({record(0, "", "Carol wins the pot")});
    EXPECT_NE(graphics->m_dealerChatPopupText.toStdString().find("Carol wins"), std::string::npos);
}

TEST_F(TableWindowChatTest, OnlyPlayersAndTheAdministratorCountAsUnreadWhileTheLobbyChatShows)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    chat({record(501, "Alice", "seen")});
    EXPECT_EQ(m_window->unreadTableChatCount(), 0) << "the table chat shows";
    m_window->selectChatSource(CTableDialogCommon::kLobbyChatSourceId);
    EXPECT_EQ(m_host.m_model.m_pushedNotifications.back(), std::make_pair(92, 0u));
    // The author id alone does not decide what counts. This line and the administrator's both have
    // id 0, but only the one with the administrator's name raises the count.
    chat({record(0, "", "dealer line")});
    EXPECT_EQ(m_window->unreadTableChatCount(), 0);
    chat({record(0, "ADMIN_PRIVATE", "server restarts soon")});
    EXPECT_EQ(m_window->unreadTableChatCount(), 1);
    chat({record(502, "Carol", "hello")});
    EXPECT_EQ(m_window->unreadTableChatCount(), 2);
    // Going back to the table chat makes the lines visible, so the count drops from 2 to 0.
    m_window->selectChatSource(CTableDialogCommon::kTableChatSourceId);
    EXPECT_EQ(m_window->unreadTableChatCount(), 0);
}

TEST_F(TableWindowChatTest, TheWindowKeepsAHundredRecordsAndRewritesItsChatAtTheHundredAndFiftiethLine)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    for (int i = 1; i <= 101; ++i)
        chat({record(502, "Carol", "line " + std::to_string(i))});
    ASSERT_EQ(m_window->chatMessages().size(), 100u);
    EXPECT_EQ(m_window->chatMessages().front().m_message, "line 2");
    EXPECT_EQ(m_window->chatMessages().back().m_message, "line 101");
    EXPECT_EQ(m_window->chatLineCount(), 101);
    for (int i = 102; i <= 149; ++i)
        chat({record(502, "Carol", "line " + std::to_string(i))});
    EXPECT_EQ(m_window->chatLineCount(), 149);
    EXPECT_NE(chatText().find("line 1\n"), std::string::npos) << "not rewritten yet";
    chat({record(502, "Carol", "line 150")});
    EXPECT_EQ(m_window->chatLineCount(), 100);
    EXPECT_EQ(chatText().find("line 50\n"), std::string::npos);
    EXPECT_NE(chatText().find("line 51"), std::string::npos);
    EXPECT_NE(chatText().find("line 150"), std::string::npos);
}

TEST_F(TableWindowChatTest, ABlockedAuthorReachesOnlyTheHistoryAndStillLightsTheIndicator)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    m_window->selectSideTab(CTableDialogCommon::kChatTabId);
    // The plain expand button must show first, or its giving way to the lit one below would prove
    // nothing.
    ASSERT_TRUE(shown("/btnexpandchat"));
    m_window->setBlockPlayerChatMessages(501, true);
    chat({record(501, "Alice", "spam")});
    EXPECT_EQ(chatText().find("spam"), std::string::npos);
    // The blocked line is not kept as a record either, so a later rewrite of the chat cannot bring
    // it back.
    EXPECT_TRUE(m_window->chatMessages().empty());
    EXPECT_EQ(balloon(size_t(m_window->graphicsData()->mapSeatIndex(1))), "");
    // No chat panel shows: the expand button gives way to its lit twin.
    Poker::scl::IWindow* indicator = at(*m_window, "/btnexpandchat-with-indicator");
    ASSERT_NE(indicator, nullptr);
    EXPECT_TRUE(m_window->chatIndicatorLit());
    EXPECT_TRUE(shown("/btnexpandchat-with-indicator"));
    EXPECT_FALSE(shown("/btnexpandchat"));
}

TEST_F(TableWindowChatTest, AnotherTablesOrEntrysChatIsIgnored)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    // Each of the two messages is wrong in one value only: the first in the table id, the second
    // in the entry. The window must therefore compare both.
    chat({record(501, "Alice", "elsewhere")}, false, kTableId + 1);
    chat({record(501, "Alice", "other entry")}, false, kTableId, 1);
    EXPECT_TRUE(m_window->chatMessages().empty());
    EXPECT_EQ(chatText().find("elsewhere"), std::string::npos);
}

// --- popup, tabs, statistics -------------------------------------------------------------------------

TEST_F(TableWindowChatTest, APopupTextWithoutIntervalStaysUntilHidden)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // An interval of 0 means no timer at all, not one that fires at once.
    m_window->showPopupText("Break in 5 minutes", 0);
    EXPECT_TRUE(shown("/popup-info"));
    EXPECT_FALSE(timer(CTableDialogCommon::kPopupInfoTimer));
    m_window->showPopupText("Rummy!", 3000);
    EXPECT_TRUE(timer(CTableDialogCommon::kPopupInfoTimer));
    // Hiding also empties the text, so no old message is left in the control.
    m_window->hidePopupText();
    EXPECT_FALSE(shown("/popup-info"));
    EXPECT_STREQ(text("/popup-info"), "");
}

TEST_F(TableWindowChatTest, EachSideTabShowsItsPageAndMinusOneHidesThemAll)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    // All rows run in the same window, so each step also checks that the page of the row before is
    // hidden again. The last row, -1, leaves no page open.
    const struct
    {
        int tab;
        bool chat;
        bool notes;
        bool stat;
        bool info;
    } rows[] = {
        {11648, true, false, false, false}, {11718, false, true, false, false},
        {11649, false, false, true, false}, {11654, false, false, false, true},
        {-1, false, false, false, false},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.tab);
        m_window->selectSideTab(r.tab);
        // These chat controls are checked only where the skin has them; a missing one is passed
        // over.
        for (const char* node : {"/chatwindow", "/chatedit", "/chkdealerchat", "/btn_emoticons"})
            if (at(*m_window, node) != nullptr)
            {
                EXPECT_EQ(shown(node), r.chat) << node;
            }
        EXPECT_EQ(shown("/note_window"), r.notes);
        EXPECT_EQ(shown("/cmb_players"), r.notes);
        EXPECT_EQ(shown("/statwindow"), r.stat);
        EXPECT_EQ(shown("/btnresetstat"), r.stat);
        EXPECT_EQ(shown("/infowindow"), r.info);
        // With every tab button the expand-chat button shows with the chat tab only.
        EXPECT_EQ(shown("/btnexpandchat"), r.chat);
    }
}

TEST_F(TableWindowChatTest, TheStatisticsTimerRunsAtRealMoneyTablesOnlyWithItsSpread)
{
    const Poker::CTableInfoPermanent playMoney =
        m_host.m_fixtures.addCashTable(kTableId, 'H', 'U', 5, 10, 6, 'P');
    ASSERT_NE(open(playMoney), nullptr);
    m_window->startStatisticsTimer();
    EXPECT_FALSE(timer(CTableDialogCommon::kStatisticsTimer));
    // The window remembers the start separately from the timer, and a refused start must not set
    // that mark.
    EXPECT_FALSE(m_window->statisticsTimerStarted());
    m_host.closeAll();

    ASSERT_NE(open(m_host.cashTable()), nullptr);
    m_window->startStatisticsTimer();
    Poker::scl::CTimer* t = m_window->findTimer(CTableDialogCommon::kStatisticsTimer);
    ASSERT_NE(t, nullptr);
    // 120000 ms is the fixed part and 1234 the spread set by the fixture.
    EXPECT_EQ(t->qtTimer()->interval(), 120000 + 1234);
    EXPECT_TRUE(m_window->statisticsTimerStarted());
}

TEST_F(TableWindowChatTest, AnAnnouncementShowsThePopupAndAddsASystemLine)
{
    ASSERT_NE(open(m_host.cashTable()), nullptr);
    seatPlayers(0);
    m_window->showAnnouncement("Blinds are now 100/200");
    EXPECT_TRUE(shown("/popup-info"));
    // An announcement brings an interval of its own, unlike showPopupText() with 0, so it goes
    // away without a call to hide it.
    EXPECT_TRUE(timer(CTableDialogCommon::kPopupInfoTimer));
    ASSERT_EQ(m_window->chatMessages().size(), 1u);
    EXPECT_EQ(m_window->chatMessages().back().m_authorId, 0u);
    // The window stamps its own line from the wall clock, and m_now still stands at its start.
    // Lines from record() carry 09:30 instead.
    EXPECT_EQ(m_window->chatMessages().back().m_creationTime, "2026-01-01 00:00:00");
    EXPECT_NE(chatText().find("Blinds are now 100/200"), std::string::npos);
}

} // namespace

} // namespace windowchattest
