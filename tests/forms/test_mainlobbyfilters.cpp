// The main lobby's filter panels, quick filters and notification dispatch (offscreen): the panel of
// each slot, which one shows, the shared money type, the use-filter box and the dialogs, the name
// filter; the dispatch by kind, message and request, the lobby chat, the custom texts, the first
// ready and a lost game server.
#include "mainlobbymodel.h"

#include "forms/view_filters_extended/combinedfilterpanels.h"
#include "forms/view_filters_extended/plainfilterpanels.h"
#include "gui/ui/ipokerpanel.h"
#include "records/room/cchatmessageinfo.h"

#include <QLineEdit>
#include <QTest>

using namespace lobbytest;
using Poker::cdm::CNotification;
using Poker::forms::CMainLobby;
using Poker::scl::WIN;

namespace
{

// A null panel casts to null and gives false, so a true result also proves that the slot holds a
// panel. A false result alone does not tell an empty slot from a panel of another class.
template <typename T> bool is(Poker::gui::IPokerPanel* panel)
{
    return dynamic_cast<T*>(panel) != nullptr;
}

// An empty slot and a panel whose window does not exist yet both count as not shown. The null test
// comes first because the two window calls go through the pointer.
bool panelShown(Poker::gui::IPokerPanel* panel)
{
    return panel && WIN(panel)->isWindow() && !WIN(panel)->isHidden();
}

// Without a tag the notification's tag stays untouched. The object id is set in any case, 0 by
// default.
void send(CMainLobby& lobby, int kind, const char* tag = nullptr, uint32_t objectId = 0)
{
    // The notification is a local that is gone when send returns, so callers rely on the lobby not
    // needing it after queueNotification.
    CNotification n(kind);
    if (tag)
        n.setTag(tag);
    n.setObjectId(objectId);
    lobby.queueNotification(&n);
}

// Builds a "Chat" notification with one "chatMessage" entry for each text, in the given order. The
// caller owns the result. Callers that pass chat(...).get() straight to the lobby keep it alive
// until the end of that statement, which covers the whole call.
std::unique_ptr<CNotification> chat(unsigned int tableId, const std::vector<const char*>& lines)
{
    auto m = message("Chat");
    m->set<unsigned int>("tableId", tableId);
    for (const char* text : lines)
    {
        Poker::CChatMessageInfo line;
        // The lines share one time, so a test of their order sees the order of appending and not
        // an order by time.
        line.m_creationTime = "2026-12-20 10:00:00";
        line.m_message = text;
        m->append("chatMessage", line);
    }
    auto n = std::make_unique<CNotification>(CNotification::ntMessage);
    n->setMessage(std::move(m));
    return n;
}

} // namespace

// Goes through the choices for slot 0 by taking nodes out of the skin: with the combined node the
// extended panel, without it the classic one, without both a null slot. Each block builds its own
// lobby because the panels depend on the skin in force at that time.
TEST_F(MainLobbyLists, EachSlotGetsItsExtendedPanelWhenTheSkinHasItElseTheClassicOne)
{
    {
        CMainLobby& lobby = start();
        EXPECT_TRUE(is<Poker::forms::CFilterCombinedPanelBase>(lobby.filterPanel(0)));
        EXPECT_TRUE(is<Poker::forms::CFilterCombinedPanelBase>(lobby.filterPanel(1)));
        EXPECT_TRUE(is<Poker::forms::CChineseTablesFilterPanel>(lobby.filterPanel(2)));
        EXPECT_TRUE(is<Poker::forms::CSitAndGoTournamentsFilterPanel>(lobby.filterPanel(3)));
        EXPECT_TRUE(is<Poker::forms::CRapidTableFilterPanel>(lobby.filterPanel(4)));
        // The extended panels start on the process-wide filters.
        EXPECT_EQ(Poker::forms::FPAN(lobby.filterPanel(0))->filter(), &Poker::utils::tablesFilter());
        // Dropping the lobby here lets the next start() build a new one. In the blocks below it
        // also makes the lobby go before the local edited skin, which is destroyed at the closing
        // brace.
        m_lobby.reset();
    }
    {
        const CEditedSkin skin = CEditedSkin::withoutNode("tables_filter_combined_panel");
        CMainLobby& lobby = start();
        EXPECT_TRUE(is<Poker::forms::CTablesFilterPanel>(lobby.filterPanel(0)));
        EXPECT_FALSE(is<Poker::forms::CFilterCombinedPanelBase>(lobby.filterPanel(0)));
        m_lobby.reset();
    }
    {
        // The opening and closing tags are renamed in pairs, which keeps the skin well-formed
        // while neither panel node can be found under its name.
        const CEditedSkin skin(
            SkinEdits{{"<tables_filter_combined_panel>", "<tables_filter_combined_panel-gone>"},
                      {"</tables_filter_combined_panel>", "</tables_filter_combined_panel-gone>"},
                      {"<tables_filter_panel>", "<tables_filter_panel-gone>"},
                      {"</tables_filter_panel>", "</tables_filter_panel-gone>"}});
        CMainLobby& lobby = start();
        EXPECT_EQ(lobby.filterPanel(0), nullptr);
        showTab(lobby, 1);
        // A money change of another panel is then shared without the empty slot.
        Poker::utils::sitAndGoTournamentsFilter().m_moneyType = 'R';
        // No expectation follows: the step passes when the sharing loop gets past the null slot 0
        // without a crash.
        lobby.onFilterChanged(Poker::forms::FPAN(lobby.filterPanel(3))->filter());
        m_lobby.reset();
    }
}

TEST_F(MainLobbyLists, TheViewShowsItsOnePanelAndTheCasinoNone)
{
    // Set before start() so that the lobby is built with the casino in place.
    m_factory.withCasino = true;
    CMainLobby& lobby = start();
    // Index 13 is a Chinese tab and belongs to slot 2, index 1 to slot 0 and index 33 to slot 3.
    // Going from one to the next also checks that the panel of the view just left is taken down.
    showTab(lobby, 13);
    EXPECT_TRUE(panelShown(lobby.filterPanel(2)));
    EXPECT_FALSE(panelShown(lobby.filterPanel(0)));
    showTab(lobby, 1);
    EXPECT_TRUE(panelShown(lobby.filterPanel(0)));
    EXPECT_FALSE(panelShown(lobby.filterPanel(2)));
    showTab(lobby, 33);
    EXPECT_TRUE(panelShown(lobby.filterPanel(3)));
    // The handler takes a control id and not a position, so the id is read from the second
    // lobby-type button, which leads to the casino.
    lobby.lobbyTypeTabPressed(WIN(lobby.lobbyTypeTabs().buttonAt(1))->ctrlID());
    for (int slot = 0; slot < CMainLobby::kFilterSlots; ++slot)
        EXPECT_FALSE(panelShown(lobby.filterPanel(slot))) << slot;
}

TEST_F(MainLobbyLists, AChangedMoneyTypeGoesIntoTheOtherThreeFiltersAndPostsBothKindsOnce)
{
    CMainLobby& lobby = start();
    showTab(lobby, 1);
    // Starting the lobby and showing the tab may post notifications of their own. They are dropped
    // here so that the exact comparison below counts the filter change alone.
    m_model.posted.clear();
    Poker::utils::TTFilterTables& tables = Poker::utils::tablesFilter();
    // The process-wide filter is changed first and the lobby is told afterwards, with the address
    // of the same object that the panel of slot 0 holds.
    tables.m_useMoneyType = true;
    tables.m_moneyType = 'R';
    lobby.onFilterChanged(&tables);
    // The list type is spelled out so that the pointers convert to the common base, through which
    // the loop reads the shared money fields.
    for (const Poker::utils::TTFilter* f : std::initializer_list<const Poker::utils::TTFilter*>{
             &Poker::utils::chineseTablesFilter(), &Poker::utils::tournamentsFilter(),
             &Poker::utils::sitAndGoTournamentsFilter()})
    {
        EXPECT_TRUE(f->m_useMoneyType) << f->m_name.toStdString();
        EXPECT_EQ(f->m_moneyType, 'R') << f->m_name.toStdString();
    }
    // Comparing the whole vector fixes number and order: tables first, then tournaments. Two of
    // the changed filters are of the tournament sort, yet their kind is posted a single time.
    EXPECT_EQ(m_model.posted, (std::vector<int>{CNotification::ntTablesFilterChanged,
                                                CNotification::ntTournamentsFilterChanged}));
    // A filter no panel holds is not shared.
    m_model.posted.clear();
    Poker::utils::TTFilterTables loose("Loose", true, 'A', false, false, false);
    lobby.onFilterChanged(&loose);
    EXPECT_TRUE(m_model.posted.empty());
}

TEST_F(MainLobbyLists, AFilterWithoutCriteriaClearsUseFilterAndHideFullChecksIt)
{
    CMainLobby& lobby = start();
    // One of these three tables counts as full, which is why hiding full tables takes the filtered
    // count from 3 to 2 further down.
    m_model.tables.applyTables({table(1, 'H', 0, 6), table(2, 'H', 0, 2), table(3, 'H')}, 0, false);
    showTab(lobby, 1);
    lobby.queueNotification(tablesReply('H').get());
    ASSERT_EQ(lobby.tables().FltCount(), 3u);
    Poker::scl::ICheckBox& useFilter = lobby.checkBox(10948);
    // With false as second argument the box is merely set up. The calls that pass true are the
    // ones whose effect on the lobby is then checked.
    useFilter.setCheckState(true, false);
    // The tables filter has no criterion set at this point, so the lobby finds nothing to filter
    // by and clears the box that was just checked.
    lobby.onFilterChanged(&Poker::utils::tablesFilter());
    EXPECT_FALSE(useFilter.checkState());
    // Hide full: the box checks use-filter and the full table goes.
    lobby.checkBox(10820).setCheckState(true, true);
    EXPECT_TRUE(useFilter.checkState());
    EXPECT_EQ(lobby.tables().FltCount(), 2u);
    // Unchecking use-filter unchecks the quick boxes and shows the list unfiltered by them.
    useFilter.setCheckState(false, true);
    EXPECT_FALSE(lobby.checkBox(10820).checkState());
    EXPECT_EQ(lobby.tables().FltCount(), 3u);
}

TEST_F(MainLobbyLists, UseFilterWithoutOptionsOpensTheDialogAndConfirmingAnOptionChecksIt)
{
    CMainLobby& lobby = start();
    showTab(lobby, 1);
    // The two settings script the factory's dialog: the action edits the filter that the dialog is
    // given, and the result ends it, 1 as confirmed and 2, further down, as cancelled. The cast to
    // TTFilterTables is valid because this test opens the tables dialog and no other.
    m_factory.dialogResult = 1;
    m_factory.dialogAction = [](Poker::utils::TTFilter& f)
    { static_cast<Poker::utils::TTFilterTables&>(f).m_hideEmpty = true; };
    Poker::scl::ICheckBox& useFilter = lobby.checkBox(10948);
    // The filter has no option yet, so checking the box has nothing to apply and leads to the
    // dialog.
    useFilter.setCheckState(true, true);
    ASSERT_EQ(m_factory.dialogRuns.size(), 1u);
    EXPECT_EQ(m_factory.dialogRuns[0].kind, Poker::forms::IMainLobbyFactory::dialogTables);
    EXPECT_EQ(m_factory.dialogRuns[0].gameType, 'H');
    EXPECT_EQ(m_factory.dialogRuns[0].filter, &Poker::utils::tablesFilter());
    EXPECT_TRUE(useFilter.checkState());
    // The scripted action sets m_hideEmpty and nothing else, so this flag shows that confirming an
    // option also switches the advanced options on.
    EXPECT_TRUE(Poker::utils::tablesFilter().m_useAdvancedOptions);
    // A cancelled dialog changes nothing.
    Poker::utils::tablesFilter().reset();
    // The box is put back without telling the lobby, so the next call is a real change from
    // unchecked to checked and runs into the dialog again.
    useFilter.setCheckState(false, false);
    m_factory.dialogResult = 2;
    useFilter.setCheckState(true, true);
    EXPECT_FALSE(useFilter.checkState());
}

TEST_F(MainLobbyLists, TheSpinAndGoViewOpensTheSitAndGoDialogWithoutPlayerTournaments)
{
    CMainLobby& lobby = start();
    // Both views open the same sit-and-go dialog. The flag is what tells them apart: false for
    // spin and go at 34, true for the player's own tournaments at 35.
    const std::pair<int, bool> views[] = {{34, false}, {35, true}};
    for (const auto& [tab, mine] : views)
    {
        showTab(lobby, tab);
        lobby.showFilterDialog();
        // Guards back(), which is undefined on an empty vector. In the second round the vector is
        // filled already, and there the changed flag is what proves that a new dialog ran.
        ASSERT_FALSE(m_factory.dialogRuns.empty());
        EXPECT_EQ(m_factory.dialogRuns.back().kind, Poker::forms::IMainLobbyFactory::dialogSitAndGo) << tab;
        EXPECT_EQ(m_factory.dialogRuns.back().myTournaments, mine) << tab;
    }
    showTab(lobby, 32);
    lobby.showFilterDialog();
    EXPECT_EQ(m_factory.dialogRuns.back().kind, Poker::forms::IMainLobbyFactory::dialogTournaments);
}

TEST_F(MainLobbyLists, APanelBelowTheGridShowsWithoutJoiningTheFilterBarOneAboveJoinsIt)
{
    {
        // A place in the list: the panel shows over it, the bar stays as it is.
        const CEditedSkin skin(SkinEdits{
            {"<filter-panel-place><pos x=\"16\" y=\"272\"", "<filter-panel-place><pos x=\"16\" y=\"296\""}});
        // The edit moves the panel's place from y 272 to 296. These 24 units are enough to put it
        // inside the list's area and no longer above it.
        CMainLobby& lobby = start();
        showTab(lobby, 33);
        EXPECT_TRUE(panelShown(lobby.filterPanel(3)));
        auto* bar = lobby.layout().findSection(lobby.sectionKey("filter-bar"));
        ASSERT_NE(bar, nullptr);
        // A null item means that the panel is no part of the bar, so its height does not push the
        // list down even though it is visible.
        EXPECT_EQ(bar->findItem(WIN(lobby.filterPanel(3))), nullptr);
        m_lobby.reset();
    }
    // The skin's place lies above the list: the panel joins the bar and the list starts below it.
    CMainLobby& lobby = start();
    lobby.buttonClicked(lobby.button(10854)); // tournaments first: the panel left takes no room
    lobby.buttonClicked(lobby.button(10855));
    ASSERT_EQ(lobby.activeTabIndex(), 33);
    Poker::scl::IWindow* grid = WIN(lobby.visibleGrid(33));
    ASSERT_NE(grid, nullptr);
    auto* bar = lobby.layout().findSection(lobby.sectionKey("filter-bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->findItem(WIN(lobby.filterPanel(3))), nullptr);
    const Poker::scl::CPosition panel = WIN(lobby.filterPanel(3))->windowRect();
    const Poker::scl::CPosition list = grid->windowRect();
    // The list makes room by losing height, not by moving as a whole. Its top goes below the panel
    // while its bottom, y plus height, stays where the skin has it, shifted by the menu bar.
    EXPECT_GE(list.y, panel.y + panel.height);
    EXPECT_EQ(list.y + list.height, 592 + lobby.mainMenuBarHeight()); // the list's bottom in the skin
    EXPECT_GT(list.height, 0);
    showTab(lobby, 1);
    // Leaving the view must take the panel out of the bar again, or the next view would keep room
    // for a panel it does not show.
    EXPECT_EQ(bar->findItem(WIN(lobby.filterPanel(3))), nullptr);
}

// The "More filters" panel of a tables tab spans the list below it: the cash tables', the rummy
// tab's and the Chinese tab's alike.
TEST_F(MainLobbyLists, EachTablesTabsMoreFiltersPanelIsAsWideAsTheListBelowIt)
{
    CMainLobby& lobby = start();
    // All games and rummy share the panel of slot 0 but show different grids, so that one panel
    // has to fit both. The tabs are reached by pressing their buttons, and the index confirms
    // where each press led.
    const struct
    {
        const char* name;
        int tab;
        int slot;
        int index;
    } cases[] = {{"all games", 10844, 0, 0}, {"rummy", 10857, 0, 29}, {"Chinese", 10834, 2, 13}};
    for (const auto& c : cases)
    {
        lobby.buttonClicked(lobby.button(c.tab));
        ASSERT_EQ(lobby.activeTabIndex(), c.index) << c.name;
        ASSERT_TRUE(panelShown(lobby.filterPanel(c.slot))) << c.name;
        Poker::scl::IWindow* grid = WIN(lobby.visibleGrid(c.index));
        ASSERT_NE(grid, nullptr) << c.name;
        const Poker::scl::CPosition panel = WIN(lobby.filterPanel(c.slot))->windowRect();
        const Poker::scl::CPosition list = grid->windowRect();
        // Equal x and equal width together fix both edges of the panel to those of the list.
        EXPECT_EQ(panel.x, list.x) << c.name;
        EXPECT_EQ(panel.width, list.width) << c.name;
    }
}

// The fold state outlives the lobby: the first block leaves the tables panel open, and the second
// lobby has to find it open while the tournaments panel, which was not touched, starts folded.
TEST_F(MainLobbyLists, ACombinedPanelStartsFoldedUnlessThePlayerLeftItOpen)
{
    {
        CMainLobby& lobby = start();
        auto* tables = dynamic_cast<Poker::forms::CFilterCombinedPanelBase*>(lobby.filterPanel(0));
        ASSERT_NE(tables, nullptr);
        EXPECT_TRUE(tables->isCollapsed());
        // Opened, the panel is stored open and the next lobby opens it again.
        tables->buttonClicked(tables->collapseButton());
        EXPECT_FALSE(tables->isCollapsed());
        m_lobby.reset();
    }
    CMainLobby& lobby = start();
    auto* tables = dynamic_cast<Poker::forms::CFilterCombinedPanelBase*>(lobby.filterPanel(0));
    auto* tournaments = dynamic_cast<Poker::forms::CFilterCombinedPanelBase*>(lobby.filterPanel(1));
    ASSERT_NE(tables, nullptr);
    ASSERT_NE(tournaments, nullptr);
    EXPECT_FALSE(tables->isCollapsed());
    EXPECT_TRUE(tournaments->isCollapsed());
    // A skin reload keeps each panel as it was.
    tournaments->buttonClicked(tournaments->collapseButton());
    // Both panels now stand the other way round than at the start of this lobby, so a reload that
    // fell back to the starting states would fail both checks.
    tables->buttonClicked(tables->expandButton());
    lobby.loadFilterPanels();
    // The panels are fetched again after the reload, because it may have replaced the objects that
    // the earlier pointers name.
    EXPECT_TRUE(dynamic_cast<Poker::forms::CFilterCombinedPanelBase*>(lobby.filterPanel(0))->isCollapsed());
    EXPECT_FALSE(dynamic_cast<Poker::forms::CFilterCombinedPanelBase*>(lobby.filterPanel(1))->isCollapsed());
}

TEST_F(MainLobbyLists, AKeystrokeInTheNameFilterNarrowsTheTournaments)
{
    CMainLobby& lobby = start();
    m_model.tournaments.applyTournamentsList({tournament(1, 'S', "Alpha"), tournament(2, 'M', "Beta")});
    showTab(lobby, 32);
    send(lobby, CNotification::ntTournamentsListUpdated);
    ASSERT_EQ(shownTournaments(lobby).size(), 2u);
    // The lower-case "b" finds "Beta" and not "Alpha", so the match ignores case. Tournament 2 is
    // the one left.
    typeName(lobby, "b");
    EXPECT_EQ(shownTournaments(lobby), std::vector<uint32_t>{2});
    // A key event sent to the edit itself empties the name again, and with an empty name both
    // tournaments come back.
    QTest::keyClick(nameEdit(lobby), Qt::Key_Backspace);
    EXPECT_EQ(shownTournaments(lobby).size(), 2u);
}

// --- notifications

TEST_F(MainLobbyLists, EmptyMessagesAndRequestlessResponsesChangeNothingButATablesListArrives)
{
    CMainLobby& lobby = start();
    m_model.tables.applyTables({table(1, 'H'), table(3, 'O')}, 0, false);
    showTab(lobby, 0);
    // This notification carries no message, and the response after it has neither reply nor
    // request. The lobby has to cope with the missing parts, and the two tables in the model must
    // not reach its list yet.
    send(lobby, CNotification::ntMessage);
    auto empty = std::make_unique<CNotification>(CNotification::ntResponse);
    lobby.queueNotification(empty.get());
    EXPECT_TRUE(takenIds(lobby).empty());
    lobby.queueNotification(tablesReply(-1).get());
    EXPECT_EQ(takenIds(lobby), (std::vector<uint32_t>{1, 3}));
    // A reply to another form's prize distribution request is not the lobby's.
    showTab(lobby, 32);
    // Going to another tab and back empties the list. Without this the ids 1 and 3 from the reply
    // above would still be there and the last check could not hold.
    showTab(lobby, 0);
    auto other = tablesReply(-1);
    // The second message is the request that the reply answers. Putting another request in its
    // place turns a tables reply that was accepted above into one the lobby must leave alone.
    other->setSecondMessage(message("TournamentPrizeDistributionRequest"));
    lobby.queueNotification(other.get());
    EXPECT_TRUE(takenIds(lobby).empty());
}

TEST_F(MainLobbyLists, TheLobbyChatTakesLobbyLinesAsPlainText)
{
    CMainLobby& lobby = start();
    Poker::scl::IRichEdit& chatWindow = lobby.chatWindow();
    // Table id 5 marks the line as spoken at a table, so the lobby's window stays empty. The lines
    // with id 0 are the lobby's.
    lobby.queueNotification(chat(5, {"at a table"}).get());
    EXPECT_EQ(chatWindow.textLength(), 0);
    lobby.queueNotification(chat(0, {"one", "<b>x</b>", "three"}).get());
    const std::string text = chatWindow.textWithImageNames().toStdString();
    const size_t one = text.find("one"), bold = text.find("<b>x</b>"), three = text.find("three");
    // A text that is not found gives npos, the largest size_t. The order checks below could then
    // pass by accident, for example with "three" missing, so the three finds are asserted first.
    ASSERT_NE(one, std::string::npos) << text;
    ASSERT_NE(bold, std::string::npos) << text;
    ASSERT_NE(three, std::string::npos) << text;
    EXPECT_LT(one, bold);
    EXPECT_LT(bold, three);
    // The tags are readable in the plain text but absent from the HTML source, so they were
    // escaped. Had they been taken as markup, the plain text would show just the x.
    EXPECT_EQ(chatWindow.html().toStdString().find("<b>x</b>"), std::string::npos);
}

TEST_F(MainLobbyLists, ServerDownOfTheLobbyChangesNothingAnotherReappliesTheView)
{
    CMainLobby& lobby = start();
    showTab(lobby, 1);
    // Sends one ServerDown with the given tag and returns the number of tables requests it caused.
    // The list is cleared right before sending, so earlier requests do not count.
    const auto serverDown = [&](const char* tag)
    {
        auto n = std::make_unique<CNotification>(CNotification::ntMessage);
        n->setTag(tag);
        n->setMessage(message("ServerDown"));
        m_model.tablesRequests.clear();
        lobby.queueNotification(n.get());
        return m_model.tablesRequests.size();
    };
    EXPECT_EQ(serverDown("lobby"), 0u);
    // Reapplying the view shows up as exactly one new tables request.
    EXPECT_EQ(serverDown("game"), 1u);
}

TEST_F(MainLobbyLists, OnlyACustomTextForTheLobbyMakesAPanelWithItsFlags)
{
    CMainLobby& lobby = start();
    const auto customText = [&](int flags)
    {
        CNotification n(CNotification::ntLobbyCustomTextMessage);
        n.setTag("Tonight at the room");
        n.setIntParam(flags);
        lobby.queueNotification(&n);
    };
    customText(5);
    EXPECT_TRUE(m_factory.customTexts.empty());
    // 0x10005 is the bit 0x10000 plus 5. The bit marks the text as meant for the lobby and is
    // stripped before the panel is made, which leaves the flags 5. The plain 5 above lacks the bit
    // and makes no panel.
    customText(0x10005);
    ASSERT_EQ(m_factory.customTexts.size(), 1u);
    EXPECT_EQ(m_factory.customTexts[0].first.toStdString(), "Tonight at the room");
    EXPECT_EQ(m_factory.customTexts[0].second, 5);
}

TEST_F(MainLobbyLists, TheFirstReadyPressesLoginOnceAndReconnectsAndTheAppServerDoNot)
{
    CMainLobby& lobby = start();
    send(lobby, CNotification::ntReady, "lobby");
    // The login may be pressed from a posted event, so the event queue is run before the dialogs
    // are counted.
    runPosted();
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_TRUE(m_manager.loginOffered);
    send(lobby, CNotification::ntReady, "app");
    send(lobby, CNotification::ntReady, "lobby");
    runPosted();
    EXPECT_EQ(m_manager.loginDialogs, 1);
    // An app server's ready alone never asks for a login.
    m_manager.loginOffered = false;
    send(lobby, CNotification::ntReady, "app");
    runPosted();
    EXPECT_EQ(m_manager.loginDialogs, 1);
}

TEST_F(MainLobbyLists, ALostGameServerEmptiesOnlyTheListsOfItsGameTypes)
{
    CMainLobby& lobby = start();
    m_model.tables.applyTables({table(1, 'H'), table(3, 'O')}, 0, false);
    // Reports the game server as disconnected. The ids of the notification carry the game types
    // that went with it, as character codes.
    const auto lost = [&](std::vector<int> gameTypes)
    {
        CNotification n(CNotification::ntDisconnected);
        n.setTag("game");
        n.setIds(std::move(gameTypes));
        lobby.queueNotification(&n);
    };
    showTab(lobby, 1);
    lobby.queueNotification(tablesReply('H').get());
    // The hold'em view has no table of type O, so its list stays. The second loss names H as well
    // and empties it.
    lost({'O'});
    EXPECT_EQ(takenIds(lobby), std::vector<uint32_t>{1});
    lost({'O', 'H'});
    EXPECT_TRUE(takenIds(lobby).empty());
    // The all-poker view (no game type of its own) loses just the tables of the lost types.
    showTab(lobby, 36);
    lobby.queueNotification(tablesReply(0).get());
    ASSERT_EQ(takenIds(lobby), (std::vector<uint32_t>{1, 3}));
    lost({'O'});
    // Of the tables 1 (H) and 3 (O), the loss of O takes 3 and leaves 1.
    EXPECT_EQ(takenIds(lobby), std::vector<uint32_t>{1});
}

TEST_F(MainLobbyLists, PlayerTournamentsOfAnotherPlayerChangeNothing)
{
    CMainLobby& lobby = start();
    m_model.loggedIn = true;
    m_model.player = 7;
    showTab(lobby, 35);
    // The model gets its list after the tab is shown, so the lobby's own list is still empty and
    // the count of 1 at the end can come from the notification alone.
    m_model.tournaments.applyTournamentsList({tournament(1, 'S', "Alpha")});
    // The object id names the player whose tournaments changed. 8 is not the logged-in player 7,
    // so the update is passed over.
    send(lobby, CNotification::ntPlayerTournamentsUpdated, nullptr, 8);
    EXPECT_EQ(lobby.tournaments().AllCount(), 0u);
    send(lobby, CNotification::ntPlayerTournamentsUpdated, nullptr, 7);
    EXPECT_EQ(lobby.tournaments().AllCount(), 1u);
}
