// The combined tournament lobby's status tab and its blocks: the comment and where the blocks
// go, the node search, rebuilding on a new display state, and the rows of the prize pool,
// stacks, entries and level blocks.

#include "combinedlobbyfixture.h"

#include "../editedskin.h"

#include "cdm/stores/ctournamententrystatus.h"
#include "forms/tournamentlobby/itournamentlobbyentriesinfopanel.h"
#include "forms/tournamentlobby/itournamentlobbylevelinfopanel.h"
#include "forms/tournamentlobby/itournamentlobbyprizepoolinfopanel.h"
#include "forms/tournamentlobby/itournamentlobbystacksinfopanel.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include "hostwindow.h"

#include <QPointer>
#include <QWidget>

namespace combinedlobbytest
{

namespace
{

using Poker::CTournamentInfo;
using Poker::cdm::CNotification;

// The expected chip text comes from the product's own formatter with type 'T', so the tests spell
// out no separators or chip signs. A test that needs chips compares with chips(1000), not with a
// literal.
std::string chips(int64_t amount)
{
    return Poker::utils::formatFunds(amount, 'T', true, true, false).toStdString();
}

// The type defaults to 'R', the money type these tests also put into m_bnty_MoneyType. An amount
// of 0 still gives a text, which the bounty pool check relies on.
std::string money(int64_t amount, int32_t type = 'R')
{
    return Poker::utils::formatFunds(amount, type, true, true, false).toStdString();
}

// A block's row: its text, or "hidden" when it is not shown.
std::string rowOf(ITournamentLobbyInfoPanelBase* block, const char* id)
{
    if (!block || !block->row(id))
        return "<none>";
    return block->rowShown(id) ? block->rowText(id).toStdString() : "hidden";
}

// The panel interface carries no geometry, so the cast goes across to the window interface of the
// same object. The result is used directly: pass a panel that exists and is also an IWindow.
Poker::scl::CPosition placeOf(Poker::gui::IPokerPanel* panel)
{
    return dynamic_cast<Poker::scl::IWindow*>(panel)->windowRect();
}

} // namespace

// Opens the lobby on a given tournament and reads the status tab's blocks by row id. A test
// changes its copy of the tournament record and hands it to update(); the record must reach the
// model before the window is refreshed, as the tab reads it from there.
class StatusTab : public CombinedLobbyFixture
{
protected:
    // The record is stored before the window opens, so the tab's first build already sees it. The
    // check is an EXPECT because a function that returns a value cannot use ASSERT. The returned
    // reference is good until the window is closed.
    ITournamentLobbyStatusPanel& openStatus(const Poker::CTournamentInfoEx& t)
    {
        setTournament(t);
        open();
        EXPECT_NE(statusTab(), nullptr);
        return *statusTab();
    }
    // Each accessor asks the tab again for its block. A change of display state destroys the
    // blocks and makes new ones, so a pointer kept over update() may dangle.
    ITournamentLobbyInfoPanelBase* prizePool() { return block(statusTab()->prizePoolBlock()); }
    ITournamentLobbyInfoPanelBase* entries() { return block(statusTab()->entriesBlock()); }
    ITournamentLobbyInfoPanelBase* level() { return block(statusTab()->levelBlock()); }
    ITournamentLobbyInfoPanelBase* stacks() { return block(statusTab()->stacksBlock()); }
    // Same order as in openStatus: the model first, then the refresh that makes the open tab read
    // it.
    void update(const Poker::CTournamentInfoEx& t)
    {
        setTournament(t);
        refresh();
    }
};

// Checks the two layouts by their pixel positions. With the comment at the top it sits at 8 and
// the blocks start at 48 and 256; otherwise the blocks start at 8 and 216 and the comment goes
// below them at 424. The blocks thus move by 40 as a group, while the left edge of the stacks
// block stays at 488.
TEST_F(StatusTab, TheCommentAndTheBlocksTakeTheirPlacesByStateAndComment)
{
    struct CCase
    {
        const char* name;
        int32_t state;
        const char* comment;
        bool atTop;
    };
    // The comment goes to the top just when both conditions hold: the state is 'A' and there is a
    // comment. The second and third rows each break one of the two.
    const CCase cases[] = {{"announced with a comment", 'A', "Deep stacks", true},
                           {"announced without", 'A', "", false},
                           {"registering with a comment", 'G', "Deep stacks", false}};
    for (const CCase& c : cases)
    {
        Poker::CTournamentInfoEx t = tournament(c.state);
        t.m_extraText = c.comment;
        ITournamentLobbyStatusPanel& tab = openStatus(t);
        EXPECT_EQ(tab.commentAtTop(), c.atTop) << c.name;
        ASSERT_NE(tab.commentLabel(), nullptr) << c.name;
        EXPECT_EQ(Poker::scl::CTRL(tab.commentLabel())->position().top(), c.atTop ? 8 : 424) << c.name;
        EXPECT_EQ(placeOf(tab.prizePoolBlock()).top(), c.atTop ? 48 : 8) << c.name;
        EXPECT_EQ(placeOf(tab.stacksBlock()).left(), 488) << c.name;
        EXPECT_EQ(placeOf(tab.stacksBlock()).top(), c.atTop ? 256 : 216) << c.name;
        for (Poker::gui::IPokerPanel* b :
             {tab.prizePoolBlock(), tab.entriesBlock(), tab.levelBlock(), tab.stacksBlock()})
            EXPECT_TRUE(shown(b)) << c.name;
        // Each case needs a window of its own, since the next openStatus opens a new one. The tab
        // reference ends here.
        closeWindow();
    }
}

// Tells a plain update from a change of state: the first must leave the block objects alone, the
// second must replace them, while the tab itself stays the same object.
TEST_F(StatusTab, RegistrationMovesTheCommentAndRebuildsTheBlocks)
{
    Poker::CTournamentInfoEx t = tournament('A');
    t.m_extraText = "Deep stacks";
    ITournamentLobbyStatusPanel& tab = openStatus(t);
    // A QPointer turns null when its QObject is destroyed, so it shows whether the block was
    // rebuilt without touching a dead object.
    QPointer<QObject> before(dynamic_cast<Poker::scl::IWindow*>(tab.prizePoolBlock())->qObject());
    // A new number of registered players leaves the state at 'A', so the block must survive this
    // update.
    t.m_numPlayersRegistered = 3;
    update(t);
    EXPECT_FALSE(before.isNull());
    // Going from 'A' to 'G' moves the comment down and rebuilds the blocks. The old prize pool
    // block is destroyed by the time update() returns, and its successor reports 'G' and sits at
    // 8, where it was not before.
    t.m_state = 'G';
    update(t);
    EXPECT_FALSE(tab.commentAtTop());
    EXPECT_TRUE(before.isNull());
    EXPECT_EQ(prizePool()->displayState(), 'G');
    EXPECT_EQ(placeOf(tab.prizePoolBlock()).top(), 8);
}

TEST_F(StatusTab, AnEmptyCommentIsOneLineFeedWithoutTooltipAndACommentIsEscaped)
{
    ITournamentLobbyStatusPanel& tab = openStatus(tournament('G'));
    // The label's text ends with a line feed even without a comment, so the empty case is "\n" and
    // not an empty string.
    EXPECT_EQ(Poker::scl::WIN(tab.commentLabel())->text().toStdString(), "\n");
    auto* widget = qobject_cast<QWidget*>(Poker::scl::WIN(tab.commentLabel())->qObject());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->toolTip().isEmpty());
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_extraText = "<b>Bold</b> & more";
    update(t);
    // Label and tooltip escape differently. In a Qt label a single & marks a shortcut key, so it
    // is doubled, while the angle brackets stay as typed. The tooltip is rich text, so <, > and &
    // become entities inside a paragraph; unescaped, the comment's own tags would take effect
    // there.
    EXPECT_EQ(Poker::scl::WIN(tab.commentLabel())->text().toStdString(), "<b>Bold</b> && more\n");
    EXPECT_EQ(widget->toolTip().toStdString(), "<p>&lt;b&gt;Bold&lt;/b&gt; &amp; more</p>");
}

// Walks through the search order with one node name per outcome: the node marked for the state,
// the plain node below the tab, the node one level up, and an empty path when nothing matches.
TEST_F(StatusTab, TheNodeSearchTakesTheFirstOfItsFiveSteps)
{
    openStatus(tournament('R'));
    const Poker::gui::IPokerDialog& tab = *dynamic_cast<Poker::gui::IPokerDialog*>(statusTab()->panel());
    const std::string t = tab.skinPath().toStdString();
    EXPECT_EQ(t, "/tournamentlobbydialog/lobby-panel/status_panel");
    // The skin has a level block node marked for state R, and it wins over the plain one. State
    // 'G' has no such node, so the next search ends at the unmarked node.
    EXPECT_EQ(ITournamentLobbyInfoPanelBase::findSkinNode(tab, "/level-info-panel", 'R').toStdString(),
              t + "/level-info-panel[state=R]");
    EXPECT_EQ(ITournamentLobbyInfoPanelBase::findSkinNode(tab, "/level-info-panel", 'G').toStdString(),
              t + "/level-info-panel");
    // The status_panel node has no tabbar-bg below it, so the search goes on under the parent's
    // path, lobby-panel, and finds it there.
    EXPECT_EQ(ITournamentLobbyInfoPanelBase::findSkinNode(tab, "/tabbar-bg", 'G').toStdString(),
              "/tournamentlobbydialog/lobby-panel/tabbar-bg");
    EXPECT_EQ(ITournamentLobbyInfoPanelBase::findSkinNode(tab, "/no-such-block", 'G').toStdString(), "");
    // The block in the open window went through the same search and must know the state it was
    // built for.
    EXPECT_EQ(level()->displayState(), 'R');
}

TEST_F(StatusTab, AParentlessTabTriesItsOwnNodeTwiceThenTheDefault)
{
    // A stand-alone status tab under its default node, which the skin lacks.
    std::unique_ptr<ITournamentLobbyStatusPanel> tab(
        ITournamentLobbyStatusPanel::create(0, &m_session, &m_pump, kTournament, ""));
    // The dialog belongs to the panel that the unique_ptr owns, so this reference must not be used
    // after tab is gone.
    const Poker::gui::IPokerDialog& dialog = *dynamic_cast<Poker::gui::IPokerDialog*>(tab->panel());
    EXPECT_EQ(dialog.skinPath().toStdString(), "/tournamentstatuspanel");
    EXPECT_EQ(
        ITournamentLobbyInfoPanelBase::findSkinNode(dialog, "/prize-pool-info-panel", 'G').toStdString(), "");
    // An unknown first argument gives a null result rather than a panel, so callers of create()
    // have to check it.
    EXPECT_EQ(ITournamentLobbyStatusPanel::create(5, &m_session, &m_pump, kTournament, ""), nullptr);
}

TEST_F(StatusTab, BlocksUpdateAtStartAndSkipRowsTheSkinLacks)
{
    // Opening and closing tags are renamed together, so the skin stays well-formed and just the
    // two row nodes vanish. The edit has to be in place before openStatus builds the tab.
    CEditedSkin edited(SkinEdits{{"<st-cap-buy-in>", "<st-cap-buy-in-gone>"},
                                 {"</st-cap-buy-in>", "</st-cap-buy-in-gone>"},
                                 {"<st-buy-in>", "<st-buy-in-gone>"},
                                 {"</st-buy-in>", "</st-buy-in-gone>"}});
    openStatus(tournament('G'));
    EXPECT_EQ(rowOf(prizePool(), "st-buy-in"), "<none>");
    // The lack of one row must not stop the others: the total pool is still filled in.
    EXPECT_EQ(rowOf(prizePool(), "st-total-pool"),
              Poker::utils::spinAndGoPrizePoolText(tournament('G')).toStdString());
    // The first update ran inside startUpdates, before any timer tick.
    EXPECT_EQ(prizePool()->displayState(), 'G');
}

TEST_F(StatusTab, ThePrizePoolRowsWithAndWithoutKnockout)
{
    Poker::CTournamentInfoEx t = tournament('G');
    openStatus(t);
    // Without a knockout the three pool and bounty rows are hidden, but the re-buy row stays and
    // shows a dash for each half.
    EXPECT_EQ(rowOf(prizePool(), "st-regular-pool"), "hidden");
    EXPECT_EQ(rowOf(prizePool(), "st-bounty-pool"), "hidden");
    EXPECT_EQ(rowOf(prizePool(), "st-bounty"), "hidden");
    EXPECT_EQ(rowOf(prizePool(), "st-max-re-buy"), "— / —");
    // Sets up a knockout whose pool is still 0, and both re-buys and re-entries. The pool row must
    // show 0 as an amount, not hide. A re-buy count of 0 reads as "Unlimited", and 3 entries allow
    // 2 re-entries, since the first entry is not a re-entry.
    t.m_bnty_useKnockout = true;
    t.m_bnty_knockoutValue = 500;
    t.m_bnty_MoneyType = 'R';
    t.m_bountyPrizePool = 0;
    t.m_flags |= CTournamentInfo::flagRebuy | CTournamentInfo::flagReEntry;
    t.m_numRebuyAllowed = 0;
    t.m_reEntryTimeLimit = 600;
    t.m_maxEntries = 3;
    update(t);
    EXPECT_EQ(rowOf(prizePool(), "st-bounty-pool"), money(0));
    EXPECT_EQ(rowOf(prizePool(), "st-bounty"), money(500));
    EXPECT_EQ(rowOf(prizePool(), "st-max-re-buy"), "Unlimited / 2");
    // No entry limit gives no count of re-entries rather than a wrapped number.
    t.m_maxEntries = 0;
    // The two halves of the row are worked out apart: 4 re-buys print as a number while the
    // re-entries fall back to a dash.
    t.m_numRebuyAllowed = 4;
    update(t);
    EXPECT_EQ(rowOf(prizePool(), "st-max-re-buy"), "4 / —");
}

TEST_F(StatusTab, TheStacksOverTheTournamentsTables)
{
    Poker::CTournamentInfoEx t = tournament('R');
    setTournament(t);
    // Three table ids, but just 31 and 32 get a table record below. Table 33 must not take part in
    // the figures.
    m_model.m_tournaments.setTableIds(kTournament, {31, 32, 33});
    for (uint32_t id : {31u, 32u})
    {
        Poker::CTableInfo table;
        table.m_tableId = id;
        table.m_tour = kTournament;
        m_model.m_tables.applyTableInfo(table);
    }
    // The arguments after the id are the table's smallest, largest and average stack. Over both
    // tables this gives min(1000, 2000) = 1000, max(5000, 4000) = 5000 and (3 + 4) / 2 = 3 in
    // whole numbers. Had table 33 counted, the average would be 7 / 3 = 2.
    m_model.m_tables.setTableCash(31, 1000, 5000, 3);
    m_model.m_tables.setTableCash(32, 2000, 4000, 4);
    openStatus(t);
    EXPECT_EQ(rowOf(stacks(), "st-smallest"), chips(1000));
    EXPECT_EQ(rowOf(stacks(), "st-largest"), chips(5000));
    EXPECT_EQ(rowOf(stacks(), "st-average"), chips(3));
    EXPECT_EQ(rowOf(stacks(), "st-announce"), "hidden");
    // The averages are now 3000 and 2500, so the expected average is 5500 / 2 = 2750.
    m_model.m_tables.setTableCash(31, 1000, 5000, 3000);
    m_model.m_tables.setTableCash(32, 2000, 4000, 2500);
    notifyPanel(CNotification::ntTablesListUpdated, 0);
    Poker::cdm::CNotification n(CNotification::ntTablesListUpdated);
    statusTab()->stacksBlock();
    // The notification goes straight to the block, and the rows are read right after the call.
    dynamic_cast<Poker::gui::IPokerDialog*>(statusTab()->stacksBlock())->queueNotification(&n);
    EXPECT_EQ(rowOf(stacks(), "st-average"), chips(2750));
    // Table 40 has no record, so there is nothing to sum up and the smallest and largest stacks
    // show as 0 chips. This also guards against old figures staying on screen.
    m_model.m_tournaments.setTableIds(kTournament, {40});
    dynamic_cast<Poker::gui::IPokerDialog*>(statusTab()->stacksBlock())->queueNotification(&n);
    EXPECT_EQ(rowOf(stacks(), "st-smallest"), chips(0));
    EXPECT_EQ(rowOf(stacks(), "st-largest"), chips(0));
}

// In state 'G' the announcement row takes the place of the figures; the test above checks the
// reverse for 'R'.
TEST_F(StatusTab, TheStacksBlockAnnouncesBeforePlay)
{
    openStatus(tournament('G'));
    EXPECT_EQ(rowOf(stacks(), "st-announce"), "Stacks are shown once play starts.");
    EXPECT_EQ(rowOf(stacks(), "st-largest"), "hidden");
}

TEST_F(StatusTab, TheRankRowFollowsTheRanksMoves)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_playerRegistered = true;
    t.m_numPlayersRegistered = 40;
    t.m_numPlayersLeft = 40;
    std::vector<Poker::CPlayerInTournamentInfo> players;
    // Fills ten players whose stacks fall by 100 per place, and gives id 77, the user's own, the
    // wanted place. With myPlace 5 the own entry is i = 4 with 10000 - 400 = 9600 chips. The value
    // out is the place in which the own player left, or -1 while still in. It changes the model
    // alone; the window follows at the next update().
    auto seed = [&](int myPlace, int32_t out)
    {
        players.clear();
        for (uint32_t i = 0; i < 10; ++i)
        {
            const uint32_t id = i + 1 == static_cast<uint32_t>(myPlace) ? 77 : 100 + i;
            players.push_back(player(id, "P", 0, 1, id == 77 ? out : -1, 10000 - 100 * i));
        }
        m_model.m_tournaments.setPlayers(kTournament, players);
    };
    seed(5, -1);
    setTournament(t);
    m_lobbyServices.m_entries[kTournament] = 1;
    openStatus(t);
    // The first rank has nothing to compare with, so it goes to the neutral row. The count of
    // active players is hidden while a rank is shown.
    EXPECT_EQ(rowOf(entries(), "st-rank"), "5 of 40");
    EXPECT_EQ(rowOf(entries(), "st-rank-positive"), "hidden");
    EXPECT_EQ(rowOf(entries(), "st-active"), "hidden");
    // From 5th to 8th the text moves to the st-rank-positive row with a down mark, and the neutral
    // row is hidden.
    seed(8, -1);
    update(t);
    EXPECT_EQ(rowOf(entries(), "st-rank-positive"), "8 of 40 ▼");
    EXPECT_EQ(rowOf(entries(), "st-rank"), "hidden");
    // A second update with the same rank must keep the mark, as refreshes arrive for many other
    // reasons.
    update(t);
    EXPECT_EQ(rowOf(entries(), "st-rank-positive"), "8 of 40 ▼");
    seed(3, -1);
    {
        CEditedSkin noNegative(SkinEdits{{"<st-rank-negative>", "<st-rank-negative-gone>"},
                                         {"</st-rank-negative>", "</st-rank-negative-gone>"}});
        // The window is closed after the skin edit and opened again, so that it is built from the
        // edited skin. A move from 8 up to 3 would use the st-rank-negative row; as the skin lacks
        // it, the text falls back to the neutral row.
        closeWindow();
        openStatus(t);
        seed(8, -1);
        update(t);
        seed(3, -1);
        update(t);
        EXPECT_EQ(rowOf(entries(), "st-rank"), "3 of 40");
        // Closed inside the block, so the window does not outlive the edited skin.
        closeWindow();
    }
    openStatus(t);
    seed(6, 4);
    update(t);
    // The rank order puts a player who is out by his place; the text says he is out.
    EXPECT_NE(rowOf(entries(), "st-rank").find(" of 40 (out)"), std::string::npos)
        << rowOf(entries(), "st-rank");
    // Without a login there is no own rank, and the plain count of active players comes back.
    m_lobbyServices.m_loggedIn = false;
    update(t);
    EXPECT_EQ(rowOf(entries(), "st-rank"), "hidden");
    EXPECT_EQ(rowOf(entries(), "st-active"), "40");
}

TEST_F(StatusTab, EntriesWhileSeatingAndAfterTheEnd)
{
    // Distinct numbers show which one each row uses: 100 registered less 3 kicked gives 97, while
    // the 60 players left must not turn up in the rank during seating.
    Poker::CTournamentInfoEx t = tournament('S');
    t.m_numPlayersRegistered = 100;
    t.m_numPlayersKicked = 3;
    t.m_numPlayersLeft = 60;
    t.m_playerRegistered = true;
    m_model.m_tournaments.setPlayers(kTournament, {player(77, "Vega")});
    openStatus(t);
    EXPECT_EQ(rowOf(entries(), "st-rank"), "1 of 97");
    EXPECT_EQ(rowOf(entries(), "st-registered"), "100");
    // After the end the registered row leaves out the 3 kicked players, 97 instead of 100. The
    // combined "97 of 100" row appears once the user is logged out.
    t.m_state = 'D';
    update(t);
    EXPECT_EQ(rowOf(entries(), "st-registered"), "97");
    EXPECT_EQ(rowOf(entries(), "st-active-registered"), "hidden");
    m_lobbyServices.m_loggedIn = false;
    update(t);
    EXPECT_EQ(rowOf(entries(), "st-active-registered"), "97 of 100");
}

TEST_F(StatusTab, TheLevelCountsDownFromTheReceivedState)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_lvlTime = 900;
    t.m_startFunds = 3000;
    setTournament(t);
    Poker::cdm::CTournamentLevelInfo levelState;
    levelState.level = 2;
    levelState.currentBlind = 50;
    levelState.currentBigBlind = 100;
    levelState.nextBlind = 75;
    levelState.nextBigBlind = 150;
    // 600 s were left when the state arrived, 100 s ago by the test clock, so 500 s must be shown.
    // The break's 300 s run down the same way to 200. The clock gives microseconds, receivedAt is
    // in seconds.
    levelState.levelTime = 600;
    levelState.resumeTime = 300;
    levelState.receivedAt = m_clock.nowMicroseconds() / 1000000 - 100;
    m_model.m_tournaments.setLevel(kTournament, levelState);
    openStatus(t);
    const std::string fiveHundred = Poker::utils::formatTimePeriod(panelDialog(), 500, true).toStdString();
    EXPECT_EQ(rowOf(level(), "st-next-level-left"), fiveHundred);
    EXPECT_EQ(rowOf(level(), "st-blinds"), chips(50) + " / " + chips(100));
    EXPECT_EQ(rowOf(level(), "st-unit-cost"), "hidden");
    EXPECT_EQ(rowOf(level(), "st-break-time-left"), "hidden");
    // The level number counts from 0 in the record, so 2 is shown as "Level 3".
    EXPECT_EQ(dynamic_cast<Poker::gui::IPokerDialog*>(statusTab()->levelBlock())->captionText().toStdString(),
              "Level 3");
    // A break holds the level clock.
    t.m_flags |= CTournamentInfo::flagBr;
    update(t);
    EXPECT_EQ(rowOf(level(), "st-next-level-left"),
              Poker::utils::formatTimePeriod(panelDialog(), 600, true).toStdString());
    EXPECT_EQ(rowOf(level(), "st-break-time-left"),
              "on break, " + Poker::utils::formatTimePeriod(panelDialog(), 200, true).toStdString() +
                  " left");
    // Open-face Chinese shows the unit cost instead of the blinds.
    t.m_flags = 0;
    t.m_gameType = 'F';
    update(t);
    EXPECT_EQ(rowOf(level(), "st-unit-cost"), chips(50));
    EXPECT_EQ(rowOf(level(), "st-blinds"), "hidden");
}

TEST_F(StatusTab, ACompletedTournamentShowsOnlyTheStartingStack)
{
    Poker::CTournamentInfoEx t = tournament('D');
    t.m_startFunds = 3000;
    openStatus(t);
    EXPECT_EQ(rowOf(level(), "st-starting-stack"), chips(3000));
    // These rows describe play that is over, so they must all be hidden, and the caption goes back
    // to its text without a number.
    for (const char* id :
         {"st-blinds", "st-ante", "st-next-blinds", "st-next-level-left", "st-break-time-left"})
        EXPECT_EQ(rowOf(level(), id), "hidden") << id;
    EXPECT_EQ(dynamic_cast<Poker::gui::IPokerDialog*>(statusTab()->levelBlock())->captionText().toStdString(),
              "Blind levels");
}

// Runs the same tab inside the other kind of host, where the lobby panel is added to a window made
// by the test rather than opened by the fixture.
TEST_F(StatusTab, TheQuickPanelShowsTheSameTabAndBlocks)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_extraText = "Quick";
    setTournament(t);
    kavtest::CHostWindow host(1, &m_session, &m_pump);
    ITournamentLobbyCombinedPanel* quick = nullptr;
    ASSERT_NE(host.addPanel(
                  [&]
                  {
                      // The host calls this function to make the panel, and quick keeps the typed
                      // pointer that the checks below need.
                      quick = ITournamentLobbyCombinedPanel::create(
                          1, &m_session, &m_pump, kTournament, "/tournamentlobbydialog/lobby-panel", nullptr);
                      return quick->panel();
                  }),
              nullptr);
    // Just the status tab exists at first; the others are made when their buttons are clicked.
    ASSERT_EQ(quick->tabs().childPanels().size(), 1u);
    auto* tab = dynamic_cast<ITournamentLobbyStatusPanel*>(quick->tabs().childPanels()[0].second);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(Poker::scl::WIN(tab->commentLabel())->text().toStdString(), "Quick\n");
    EXPECT_EQ(rowOf(block(tab->stacksBlock()), "st-announce"), "Stacks are shown once play starts.");
    EXPECT_EQ(rowOf(block(tab->prizePoolBlock()), "st-bounty"), "hidden");
    EXPECT_EQ(block(tab->levelBlock())->displayState(), 'G');
    EXPECT_NE(quick->headerButton(ITournamentLobbyCombinedPanel::idRegister), nullptr);
    // The panel is taken out while its host is still alive. quick must not be used after this
    // line.
    host.removePanel(quick->panel());
}

TEST_F(StatusTab, ACommentNodeThatFailsToLoadIsReportedOnce)
{
    // Both comment nodes get a value that does not load, so it makes no difference which of the
    // two the tab picks for the state.
    CEditedSkin edited(
        SkinEdits{{"<lblinfotourncomment atTop=\"true\">", "<lblinfotourncomment atTop=\"yes\">"},
                  {"<lblinfotourncomment atTop=\"false\">", "<lblinfotourncomment atTop=\"no\">"}});
    Poker::CTournamentInfoEx t = tournament('G');
    ITournamentLobbyStatusPanel& tab = openStatus(t);
    EXPECT_EQ(tab.commentLabel(), nullptr);
    // The tab tries to show its comment at opening and on two updates, yet a single message box
    // may appear. A report per refresh would bury the user in boxes.
    t.m_numPlayersRegistered = 20;
    update(t);
    update(t);
    settle();
    EXPECT_EQ(m_boxes.count(), 1);
    // The blocks are there all the same.
    EXPECT_TRUE(shown(tab.prizePoolBlock()));
}

} // namespace combinedlobbytest
