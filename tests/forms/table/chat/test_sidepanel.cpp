// The tabbed side panel and its tabs in the chat host window: the player selection, notes saved
// on a timer through a notes double, the statistics and information texts and their timers,
// the tabs without statistics and expanding with the tab and unsent chat kept.
#include "notesdouble.h"
#include "tablechatfixture.h"

#include "timerdriver.h"

#include "cdm/stores/ctournamentsstore.h"
#include "forms/table/chat/ctablechatnotesstatinfopanel.h"
#include "forms/table/chat/ctableinformationpanel.h"
#include "forms/table/chat/ctableplayernotespanel.h"
#include "forms/table/chat/ctableplayerselectionpanel.h"
#include "forms/table/chat/ctablestatpanel.h"

namespace tablechattest
{

using Poker::forms::CTableChatNotesStatInfoPanel;
using Poker::forms::CTableInformationPanel;
using Poker::forms::CTablePlayerNotesPanel;
using Poker::forms::CTablePlayerSelectionPanel;
using Poker::forms::CTableStatPanel;
using Poker::testsupport::fireTimer;
using tabletest::CNotesDouble;

// Adds to the chat fixture a notes store that records saves, and the ownership of the panels a
// test opens through open().
class SidePanelTest : public TableChatTest
{
protected:
    void SetUp() override
    {
        TableChatTest::SetUp();
        Poker::forms::setPlayerNotesService(&m_notes);
    }
    void TearDown() override
    {
        // The panels are destroyed first, while the notes service, the host and the helper still
        // exist.
        for (Poker::gui::IPokerPanel* panel : m_owned)
            Poker::gui::IPokerDialog::destroyPanel(panel);
        Poker::forms::setPlayerNotesService(nullptr);
        // A test's finder may capture its local variables by reference, so it is replaced by an
        // empty one before the next test.
        Poker::forms::CTableStatPanel::setTableWindowFinder({});
        TableChatTest::TearDown();
    }

    // Creates the panel in the host, lets its posted work run and returns it as T, or null when it
    // is of another type. The untyped pointer is recorded before the cast, so TearDown destroys it
    // in either case. A test that destroys a panel itself must also take it out of m_owned, or it
    // would be destroyed twice.
    template <typename T> T* open(const std::function<Poker::gui::IPokerPanel*()>& factory)
    {
        Poker::gui::IPokerPanel* panel = m_host->createPanel(m_host.get(), factory, true, true);
        m_owned.push_back(panel);
        settle();
        return dynamic_cast<T*>(panel);
    }

    // Collects the ids of the pushed notifications of kind 61 in the order they were pushed. The
    // notes tests read them as the players whose note was saved or removed.
    std::vector<int> kinds61() const
    {
        std::vector<int> ids;
        for (const auto& [kind, id] : m_model.m_pushedNotifications)
            if (kind == 61)
                ids.push_back(int(id));
        return ids;
    }

    CNotesDouble m_notes;
    std::vector<Poker::gui::IPokerPanel*> m_owned;
};

TEST_F(SidePanelTest, PlayerSelectionLeavesOutTheClientAndNamelessSeats)
{
    // Bob (the client, 500) and a seat without a name are not listed.
    Poker::CClientGameState state(6);
    state.m_tableId = m_table.m_tableId;
    const char* names[] = {"Bob", "Alice", "", "Carol"};
    for (size_t i = 0; i < 4; ++i)
    {
        // Ids follow the seats: Bob 500, Alice 501, the nameless seat 502 and Carol 503.
        state.m_seats[i].m_playerId = uint32_t(CTableFixtures::kClientPlayerId + i);
        state.m_seats[i].m_nick = names[i];
    }
    state.m_clientIdx = 0;
    m_helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
    // The list leaves out the logged-in player, so the model must know that this is Bob.
    m_model.m_playerId = CTableFixtures::kClientPlayerId;
    std::vector<uint32_t> picked;
    auto* selection = open<CTablePlayerSelectionPanel>(
        [&]
        {
            return new CTablePlayerSelectionPanel(
                &m_session, &m_pump, m_host.get(), m_host.get(), m_helper.get(), 501,
                [&picked](uint32_t id) { picked.push_back(id); }, CStringUtf8());
        });
    ASSERT_NE(selection, nullptr);
    std::vector<std::string> rows;
    for (const auto& seat : selection->players())
        rows.push_back(seat.m_nick.toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"Alice", "Carol"}));

    // A pick reaches the owner after the click.
    selection->listViewCellClicked(&selection->list(), 1, 0, Poker::scl::CPoint());
    EXPECT_TRUE(picked.empty());
    settle();
    EXPECT_EQ(picked, (std::vector<uint32_t>{503}));

    // Nobody logged in: every named seat.
    m_model.m_loggedIn = false;
    // Builds the list again for the changed login. Bob now appears, which gives Bob, Alice and
    // Carol; the nameless seat stays out.
    selection->InitDialog();
    EXPECT_EQ(selection->players().size(), 3u);
}

TEST_F(SidePanelTest, NotesSaveAfterTheLastKeyAndOnSwitching)
{
    auto* notes = open<CTablePlayerNotesPanel>(
        [&]
        {
            return new CTablePlayerNotesPanel(&m_session, &m_pump, m_host.get(), m_helper.get(),
                                              "/tablechatnotesstatinfopanel/notes-panel");
        });
    ASSERT_NE(notes, nullptr);
    notes->EnableControls();
    EXPECT_FALSE(Poker::scl::WIN(&notes->noteEdit())->isEnabled()) << "no player chosen";
    // Stored before any player is chosen, so that the later switch to Carol has a text to load.
    m_notes.notes[502] = "plays tight";
    notes->selectPlayer(501);
    EXPECT_TRUE(Poker::scl::WIN(&notes->noteEdit())->isEnabled());
    EXPECT_EQ(notes->findTimer(CTablePlayerNotesPanel::kSaveTimerId), nullptr)
        << "loading a note schedules no save";

    // Several changes keep restarting the one timer; it saves once when it fires.
    for (const char* part : {"calls ", "every ", "flop"})
    {
        notes->noteEdit().insertText(notes->noteEdit().textLength(), part);
        // The change handler is called by hand after each insert, so the panel sees three separate
        // edits.
        notes->richEditTextChanged(&notes->noteEdit());
    }
    EXPECT_TRUE(m_notes.saves.empty());
    // Fires the timer directly, so the test does not wait for the real delay. The result shows
    // that a timer was there to fire.
    ASSERT_TRUE(fireTimer(*notes, CTablePlayerNotesPanel::kSaveTimerId));
    // A single entry in the form id/nick/text: the three parts went out as one save, and the nick
    // Alice was found from the id.
    EXPECT_EQ(m_notes.saves, (std::vector<std::string>{"501/Alice/calls every flop"}));
    EXPECT_EQ(kinds61(), (std::vector<int>{501}));

    // A pending change is saved before another player is shown.
    notes->noteEdit().insertText(notes->noteEdit().textLength(), "!");
    notes->richEditTextChanged(&notes->noteEdit());
    // The order inside the switch matters: the edit still holds Alice's text, so it must be saved
    // under 501 before Carol's note replaces it.
    notes->selectPlayer(502);
    EXPECT_EQ(m_notes.notes[501], "calls every flop!");
    EXPECT_EQ(str(notes->noteEdit().textWithImageNames()), "plays tight");
    // The second 501 is the save made by the switch. Loading Carol's note adds no entry for 502.
    EXPECT_EQ(kinds61(), (std::vector<int>{501, 501}));

    // Deleting: a note there goes with a notice; a missing one only clears the edit.
    notes->buttonClicked(&notes->deleteButton());
    EXPECT_EQ(m_notes.notes.count(502), 0u);
    EXPECT_EQ(kinds61(), (std::vector<int>{501, 501, 502}));
    // The note is already gone, so the store reports no change and no fourth notice is pushed.
    notes->buttonClicked(&notes->deleteButton());
    EXPECT_EQ(kinds61().size(), 3u);
}

TEST_F(SidePanelTest, NotesAreOffAtAnAnonymousTable)
{
    m_table.m_flags |= CTablePlayerNotesPanel::kAnonymousTable;
    // The helper is built from the table, so a new one has to follow the changed flag. It starts
    // without a drawing state, hence the second drawPlayers().
    m_helper = std::make_unique<Poker::gui::CGameDataHelper>(m_table, 0, false);
    drawPlayers(0);
    auto* notes = open<CTablePlayerNotesPanel>(
        [&]
        {
            return new CTablePlayerNotesPanel(&m_session, &m_pump, m_host.get(), m_helper.get(),
                                              "/tablechatnotesstatinfopanel/notes-panel");
        });
    ASSERT_NE(notes, nullptr);
    // Alice is a seated player whose choice enables the edit at an ordinary table, so the disabled
    // controls below come from the flag alone.
    notes->selectPlayer(501);
    EXPECT_FALSE(Poker::scl::WIN(&notes->noteEdit())->isEnabled());
    EXPECT_FALSE(Poker::scl::WIN(&notes->deleteButton())->isEnabled());
    // The panel is shown before the check, so a missing player list is not just the result of a
    // panel that never appeared.
    notes->showWindowImmediately(true);
    EXPECT_EQ(notes->playerSelection(), nullptr) << "no player list at an anonymous table";
}

TEST_F(SidePanelTest, StatisticsRewriteOnThisGameAndResetReachesTheWindow)
{
    CStringUtf8 foundId;
    // Records the id it is asked for and answers with the host whatever the id is. It refers to
    // the local foundId, so it must not stay set after the test.
    CTableStatPanel::setTableWindowFinder(
        [&](const CStringUtf8& id) -> Poker::gui::IPokerDialog*
        {
            foundId = id;
            return m_host.get();
        });
    auto* stat = open<CTableStatPanel>(
        [&]
        {
            return new CTableStatPanel(&m_session, &m_pump, m_host.get(), m_helper.get(),
                                       "/tablechatnotesstatinfopanel/stat-panel");
        });
    ASSERT_NE(stat, nullptr);
    EXPECT_NE(stat->findTimer(CTableStatPanel::kRefreshTimerId), nullptr)
        << "the skin has the countdown text";
    // The store has been asked at least once by now, so opening the panel already wrote the
    // statistics.
    const size_t asked = m_model.m_statisticsFromGames.size();
    EXPECT_GT(asked, 0u);

    // One notification and whether it makes the panel read the statistics again. Kinds 24, 28 and
    // 31 do so for this table and position; kinds 23 and 30 do not. Kind 24 is also tried with the
    // next table id and with a foreign position, and neither may cause a rewrite.
    struct Case
    {
        int kind;
        uint32_t table;
        bool ownPosition;
        bool rewrites;
    } cases[] = {
        {24, CTableFixtures::kCashTableId, true, true},  {28, CTableFixtures::kCashTableId, true, true},
        {31, CTableFixtures::kCashTableId, true, true},  {23, CTableFixtures::kCashTableId, true, false},
        {30, CTableFixtures::kCashTableId, true, false}, {24, CTableFixtures::kCashTableId + 1, true, false},
        {24, CTableFixtures::kCashTableId, false, false}};
    Poker::cdm::CGamePosition other;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        const size_t before = m_model.m_statisticsFromGames.size();
        Poker::cdm::CNotification n(c.kind);
        n.setObjectId(c.table);
        // The requester is matched by address: the helper's own position object counts, while
        // other is a different object and must be ignored.
        n.setRequester(c.ownPosition ? static_cast<const void*>(&m_helper->position()) : &other);
        stat->queueNotification(&n);
        // Each rewrite asks the store again, so growth of the recorded list stands for a rewrite.
        // The size is read anew for each case, which keeps the cases independent.
        EXPECT_EQ(m_model.m_statisticsFromGames.size() > before, c.rewrites);
    }

    stat->buttonClicked(&stat->resetButton());
    EXPECT_EQ(foundId.toStdString(), "31_e");
    // The finder returned the host, so the panel passed its button to the host's buttonClicked(),
    // which only stores the pointer.
    ASSERT_EQ(m_host->m_clicked.size(), 1u);
    EXPECT_EQ(m_host->m_clicked[0], &stat->resetButton());
    // drawPlayers() put this game id into the state, so after the reset the statistics count from
    // the current game.
    EXPECT_EQ(stat->statistics().firstGameId(), CTableFixtures::kHoldemGameId);
}

TEST_F(SidePanelTest, StatisticsWithoutTheCountdownTextHaveNoTimer)
{
    Poker::CLocalizedStringBundle texts;
    // A bundle with the reset button's text only. The countdown text is absent, which is the case
    // under test.
    texts.loadLines({"dlg.table.btn-reset:=Reset"});
    // Has to be set before the panel opens, because the timer depends on the texts found while the
    // panel is set up.
    m_host->m_strings = &texts;
    auto* stat = open<CTableStatPanel>(
        [&]
        {
            return new CTableStatPanel(&m_session, &m_pump, m_host.get(), m_helper.get(),
                                       "/tablechatnotesstatinfopanel/stat-panel");
        });
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->findTimer(CTableStatPanel::kRefreshTimerId), nullptr);
    // The panel is destroyed here rather than in TearDown, since the local bundle it reads its
    // texts from ends with this test. Taking it out of m_owned prevents a second destruction.
    Poker::gui::IPokerDialog::destroyPanel(m_owned.back());
    m_owned.pop_back();
    m_host->m_strings = nullptr;
}

TEST_F(SidePanelTest, InformationTimerRunsOnlyWhileTheTournamentSeatsOrRuns)
{
    auto* cash = open<CTableInformationPanel>(
        [&] {
            return new CTableInformationPanel(&m_session, &m_pump, m_host.get(), m_helper.get(),
                                              CStringUtf8());
        });
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->skinPath().toStdString(), "/tableinformationpanel");
    const std::string written = str(cash->infoWindow().textWithImageNames());
    // Enabling the controls is what starts the timer at a tournament table, as the cases below
    // show; here it must neither start one nor rewrite the text.
    cash->EnableControls();
    EXPECT_EQ(cash->findTimer(CTableInformationPanel::kRefreshTimerId), nullptr)
        << "a cash table never ticks";
    EXPECT_EQ(str(cash->infoWindow().textWithImageNames()), written);

    const Poker::CTableInfoPermanent table = m_fixtures.addTournamentTable();
    // A local helper for the tournament table; the information panel gets its address, so that
    // panel has to be destroyed before the test returns.
    Poker::gui::CGameDataHelper helper(table, 0, false);
    Poker::CClientGameState state = m_fixtures.tournamentState();
    state.m_tablePauseType = 'N';
    helper.setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
    auto* info = open<CTableInformationPanel>(
        [&]
        { return new CTableInformationPanel(&m_session, &m_pump, m_host.get(), &helper, CStringUtf8()); });
    ASSERT_NE(info, nullptr);
    struct Case
    {
        int32_t state;
        int32_t level;
        int32_t pause;
        // The timer runs only with state 'R' or 'S', a level that is not negative and pause 'N'.
        // From the first case, {'R', 3, 'N'}, the others spoil one value at a time: 'G', then
        // level -1, then pause 'B'. The last repeats the first, to show that a stopped timer
        // starts again.
        bool runs;
    } cases[] = {{'R', 3, 'N', true},   {'S', 3, 'N', true},  {'G', 3, 'N', false},
                 {'R', -1, 'N', false}, {'R', 3, 'B', false}, {'R', 3, 'N', true}};
    for (const Case& c : cases)
    {
        // Names the case in a failure, for example "R3N" or "R-1N".
        SCOPED_TRACE(std::string(1, char(c.state)) + std::to_string(c.level) + char(c.pause));
        // Reads the stored tournament and changes only its state, so the other fields keep the
        // fixture's values.
        Poker::CTournamentInfoEx t = m_model.m_tournaments.getTournamentInfo(CTableFixtures::kTournamentId);
        t.m_state = c.state;
        m_model.m_tournaments.setTournamentInfo(t);
        Poker::cdm::CTournamentLevelInfo level;
        level.level = c.level;
        m_model.m_tournaments.setLevel(CTableFixtures::kTournamentId, level);
        state.m_tablePauseType = c.pause;
        // The helper holds a clone from the previous round, so the new pause type reaches it only
        // through another one.
        helper.setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
        info->EnableControls();
        const Poker::scl::CTimer* timer = info->findTimer(CTableInformationPanel::kRefreshTimerId);
        // A timer that is missing and one that exists but is stopped both count as not running.
        EXPECT_EQ(timer != nullptr && timer->isActive(), c.runs);
    }
    // The last entry is the tournament panel, which points at the local helper. The cash panel
    // stays in m_owned for TearDown.
    Poker::gui::IPokerDialog::destroyPanel(m_owned.back());
    m_owned.pop_back();
}

namespace
{
// The expand or collapse move ends, and the posted layout of the tabs runs.
void waitForTheMove(CTableChatNotesStatInfoPanel& side)
{
    // Polls for at most 200 times 10 ms, about two seconds, and leaves early once the move ends,
    // so a stuck animation fails the check below instead of hanging the test.
    for (int i = 0; i < 200 && side.isAnimating(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(side.isAnimating());
    QTest::qWait(20);
}
} // namespace

TEST_F(SidePanelTest, TabsWithoutStatisticsAndExpanding)
{
    // A draw game has no statistics: three tabs on their "-no-stat" places.
    m_table.m_gameType = 'D';
    m_helper = std::make_unique<Poker::gui::CGameDataHelper>(m_table, 0, false);
    // The side panel takes its game data from the host's context(), so the host must be given the
    // new helper before the panel is opened.
    m_host->setGameData(m_helper.get());
    drawPlayers(0);
    auto* side = open<CTableChatNotesStatInfoPanel>(
        [&] { return new CTableChatNotesStatInfoPanel(m_host->context()); });
    ASSERT_NE(side, nullptr);
    side->PanelShown();
    settle();
    EXPECT_FALSE(side->hasStatisticsTab());
    // Chat, notes and information at indexes 0, 1 and 2.
    ASSERT_EQ(side->buttonsGroup().size(), 3u);
    EXPECT_EQ(Poker::scl::WIN(side->buttonsGroup().buttonAt(1))->windowRect().left(), 116)
        << "the notes tab on its -no-stat place";
    EXPECT_NE(side->tabPanel(CTableChatNotesStatInfoPanel::kChatTab), nullptr) << "the chat is the first tab";
    EXPECT_GT(side->expandedPosition().height, side->collapsedPosition().height);

    // Expanding and collapsing keep the tab and the unsent chat.
    auto* chat =
        dynamic_cast<Poker::forms::CTableChatPanel*>(side->tabPanel(CTableChatNotesStatInfoPanel::kChatTab));
    ASSERT_NE(chat, nullptr);
    chat->chatEdit().insertText(0, "gl all");
    // Goes to the information tab and back, so the chat button is pushed again when the expansion
    // starts.
    side->buttonClicked(side->buttonsGroup().buttonAt(2));
    side->buttonClicked(side->buttonsGroup().buttonAt(0));
    side->buttonClicked(&side->expandButton());
    EXPECT_TRUE(side->isAnimating()) << "the skin's ani-duration moves the panel";
    // While the move runs, the chat still has its collapsed skin path; the expanded path is
    // checked only after the wait.
    EXPECT_EQ(chat->skinPath().toStdString(), "/tablechatnotesstatinfopanel/chat-panel")
        << "the tabs are laid out once the move ends";
    waitForTheMove(*side);
    EXPECT_TRUE(side->isExpanded());
    EXPECT_EQ(Poker::scl::WIN(side)->windowRect().height, side->expandedPosition().height);
    EXPECT_EQ(side->skinPath().toStdString(), "/tablechatnotesstatinfopanel_expanded");
    // The pushed button is compared by control id, not by index, so the check does not depend on
    // how many tabs there are.
    EXPECT_EQ(Poker::scl::WIN(side->buttonsGroup().getPushedButton())->ctrlID(),
              CTableChatNotesStatInfoPanel::kChatTab);
    EXPECT_EQ(str(chat->chatEdit().textWithImageNames()), "gl all");
    EXPECT_EQ(chat->skinPath().toStdString(), "/tablechatnotesstatinfopanel_expanded/chat-panel");
    // The way back is checked as well: the collapsed height returns and the text typed before the
    // first move is still unsent in the edit.
    side->buttonClicked(&side->collapseButton());
    waitForTheMove(*side);
    EXPECT_FALSE(side->isExpanded());
    EXPECT_EQ(Poker::scl::WIN(side)->windowRect().height, side->collapsedPosition().height);
    EXPECT_EQ(str(chat->chatEdit().textWithImageNames()), "gl all");
}

} // namespace tablechattest

namespace tablechattest
{

TEST_F(SidePanelTest, WithoutAnExpandButtonThePanelNeverMoves)
{
    // Renames the opening and closing tags of the expand button, so the skin no longer has a node
    // of that name. The edit must be in force before the panel is opened, as the panel looks for
    // its button then.
    CEditedTableSkin skin({{"<btn-expand useText", "<btn-gone useText"}, {"</btn-expand>", "</btn-gone>"}});
    auto* side = open<CTableChatNotesStatInfoPanel>(
        [&] { return new CTableChatNotesStatInfoPanel(m_host->context()); });
    ASSERT_NE(side, nullptr);
    side->PanelShown();
    settle();
    EXPECT_EQ(side->expandedPosition().height, 0) << "the places are not read";
    // Taken before the toggle, because without the skin's places there is no expected height, only
    // a height that has to change.
    const int height = Poker::scl::WIN(side)->windowRect().height;
    // Called directly, since there is no button to click. The state and the skin path change
    // within the call, with no animation to wait for.
    side->toggleExpanded();
    EXPECT_FALSE(side->isAnimating());
    EXPECT_TRUE(side->isExpanded());
    EXPECT_EQ(side->skinPath().toStdString(), "/tablechatnotesstatinfopanel_expanded");
    EXPECT_NE(Poker::scl::WIN(side)->windowRect().height, height) << "reloaded on the expanded node at once";
}

} // namespace tablechattest
