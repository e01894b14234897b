// The extended lobby (offscreen): its skin load, tab groups and saved choices, grids and layout, the
// game-type tabs and the section switch.
#include "editedskin.h"
#include "extendedlobbyfixture.h"
#include "webformsfixture.h"

#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "lum/base/eexception.h"
#include "scl/base/scltimer.h"

#include <QTimer>

#include <set>

using namespace lobbytest;
using lum::base::CStringUtf8;
using Poker::forms::CMainLobbyExtended;
using Poker::scl::WIN;

namespace
{

using CLobby = CMainLobbyExtended;

// Collects the shown groups into a set so that a test can compare the whole layout at once: a row
// left open by an earlier section fails the comparison just as a missing row does.
std::set<CLobby::ELayoutGroup> shownGroups(CLobby& lobby)
{
    std::set<CLobby::ELayoutGroup> shown;
    for (int g = 0; g < CLobby::kLayoutGroupCount; ++g)
        if (lobby.isLayoutGroupShown(static_cast<CLobby::ELayoutGroup>(g)))
            shown.insert(static_cast<CLobby::ELayoutGroup>(g));
    return shown;
}

// Goes from the group to its layout section by id and looks for the window among the section's
// items. A group without a section gives false, the same as a section without the window.
bool inGroup(CLobby& lobby, CLobby::ELayoutGroup group, const Poker::scl::IWindow* window)
{
    const auto* section = lobby.layout().findSection(static_cast<uint64_t>(lobby.layoutGroupId(group)));
    return section && section->findItem(window) != nullptr;
}

// Selects the tab as a press does: the tab, then the section.
void choose(CLobby& lobby, int id)
{
    // onGameTypeChanged() takes no id and works on the tab that is pushed, so the selection has to
    // come first.
    lobby.selectGameType(id);
    lobby.onGameTypeChanged();
}

std::string title(Poker::scl::CGrid& grid, const char* column)
{
    const int i = grid.findColumn(column);
    return i < 0 ? std::string("<none>") : grid.columns()[static_cast<size_t>(i)].title.toStdString();
}

} // namespace

TEST_F(ExtendedLobby, AFreshWindowHoldsNullBarsAndNamesItsNode)
{
    CLobby lobby(&m_session, &m_pump);
    // The keys are there from construction with null bars. Readers may therefore use at() even for
    // a bar the skin doesn't have, as the test without the Stud bar does with key 13.
    const std::map<int, Poker::forms::CToggledControlsBarPanel*> bars = {
        {-1, nullptr}, {4, nullptr}, {13, nullptr}, {17, nullptr}, {24, nullptr}};
    EXPECT_EQ(lobby.gameTypeTabBars(), bars);
    EXPECT_EQ(lobby.skinPath().toStdString(), "/mainlobby_extended");
    EXPECT_EQ(lobby.placementKey().toStdString(), "/mainlobby_extended");
    EXPECT_EQ(lobby.getSinkCode(), 1024);
    EXPECT_FALSE(lobby.m_deleteOnClose);
    // Both indexes are -1 until a tab is pushed; 0 is a real index, that of the Hold'em tab.
    EXPECT_EQ(lobby.gameTypeIdx(), -1);
    EXPECT_EQ(lobby.scheduledTypeIdx(), -1);
    EXPECT_TRUE(lobby.gameTypeTabButtons().empty());
    // The tournaments value reaches a QTimer unchanged in a later test, so it counts milliseconds:
    // 600000 is ten minutes and 30000 half a minute.
    EXPECT_EQ(lobby.tablesListInterval(), 30000);
    EXPECT_EQ(lobby.tournamentsListInterval(), 600000);
    EXPECT_EQ(lobby.statsInterval(), 30000);
    // Before any tab the section is a tables one.
    EXPECT_FALSE(lobby.isTournamentsView());
    EXPECT_EQ(lobby.currentGrid(), &lobby.grid(CLobby::gridGameTables));
}

TEST_F(ExtendedLobby, TheStartReportsItsScreenAndPlacesItsPanels)
{
    CLobby& lobby = start();
    ASSERT_TRUE(lobby.isWindow());
    // Comparing the whole vector also proves that the start reports its screen once and no other
    // screen with it.
    EXPECT_EQ(m_views.views, std::vector<std::string>{"dlg_mainlobby_extended"});
    for (Poker::gui::IPokerPanel* panel :
         {lobby.userInfoPanel(), lobby.giftPanel(), lobby.cashGamesMainPanel(), lobby.spinAndGoMainPanel(),
          lobby.cashierButtonPanel()})
    {
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(hasWindow(WIN(panel)));
    }
    // Visibility is checked for just two of the five panels. The cash games panel, for one,
    // belongs to a group that the opening Hold'em tab keeps hidden.
    EXPECT_FALSE(WIN(lobby.giftPanel())->isHidden());
    EXPECT_FALSE(WIN(lobby.cashierButtonPanel())->isHidden());
    // The texts come from the skin strings.
    EXPECT_EQ(WIN(lobby.button(10958))->text().toStdString(), "Play money");
    EXPECT_EQ(WIN(lobby.button(10929))->text().toStdString(), "Fixed Limit");
    EXPECT_EQ(WIN(lobby.button(10839))->text().toStdString(), "Hold'em");
    EXPECT_TRUE(lobby.button(10958)->isCheckable());
}

TEST_F(ExtendedLobby, HiddenCheckBoxesIgnoreTheSkinAndUseFilterFollowsIt)
{
    CLobby& lobby = start();
    // These four boxes start hidden whatever the skin says; 10822 appears later, when a
    // tournaments section opens.
    for (int id : {10820, 10821, 10822, 10989})
        EXPECT_TRUE(WIN(lobby.checkBox(id))->isHidden()) << id;
    EXPECT_FALSE(WIN(lobby.checkBox(10949))->isHidden());
    // A later load only stacks the controls again: each stands as its node says.
    CEditedSkin skin(
        SkinEdits{{"<chkhidefull>", "<chkhidefull visible=\"true\">"},
                  {"<chkusefilter><pos x=\"26\"", "<chkusefilter visible=\"false\"><pos x=\"26\""}});
    // The two edits pull in opposite directions: chkhidefull is made visible and chkusefilter
    // hidden. After the load 10820 is still hidden, while 10949 has gone from shown to hidden, so
    // the node decides for the second alone.
    lobby.LoadSkin();
    EXPECT_TRUE(WIN(lobby.checkBox(10820))->isHidden());
    EXPECT_TRUE(WIN(lobby.checkBox(10949))->isHidden());
}

TEST_F(ExtendedLobby, WithoutAChatWindowTheRestLoads)
{
    // The opening and the closing tag are both renamed. The XML stays well formed, and the lookup
    // of the chat window's node is what finds nothing.
    CEditedSkin skin(
        SkinEdits{{"<chatwindow><pos x=\"712\" y=\"642\"", "<chatwindow-gone><pos x=\"712\" y=\"642\""},
                  {"h=\"56\"/></chatwindow>", "h=\"56\"/></chatwindow-gone>"}});
    CLobby& lobby = start();
    ASSERT_TRUE(lobby.isWindow());
    // A static control and the pushed start tab show that the load ran on to its end and did not
    // stop at the absent node.
    EXPECT_NE(lobby.staticAt("/st_speed"), nullptr);
    EXPECT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), CLobby::kHoldemTabId);
}

TEST_F(ExtendedLobby, AMissingGridStopsTheLoad)
{
    // The window first starts on the full skin, so the second load can fail only because of the
    // node taken out in between. Unlike the chat window, a grid is required, and its absence is
    // reported by an exception.
    CLobby& lobby = start();
    CEditedSkin skin(CEditedLayout::without("promotions-grid"));
    EXPECT_THROW(lobby.LoadSkin(), lum::base::xml::EXmlException);
}

TEST_F(ExtendedLobby, AReloadAddsNothingAndStacksAgain)
{
    CLobby& lobby = start();
    // The panel pointers, the group ids and the grid's place are taken before the reloads, to be
    // compared with what stands there afterwards.
    Poker::gui::IPokerPanel* userInfo = lobby.userInfoPanel();
    Poker::gui::IPokerPanel* cash = lobby.cashGamesMainPanel();
    const std::vector<long> groups = lobby.registeredLayoutGroups();
    ASSERT_EQ(groups.size(), 22u);
    const Poker::scl::CPosition grid = WIN(&lobby.grid(CLobby::gridGameTables))->windowRect();
    // This sort order is expected to be lost: after the reloads the grid is sorted by "start"
    // again, not by "tournament".
    lobby.grid(CLobby::gridTournaments).setSortColumn("tournament", false);
    // The second round catches growth that a single reload could hide, such as controls that are
    // dropped once and then added twice.
    for (int i = 0; i < 2; ++i)
        lobby.ReloadSkin(false);
    EXPECT_EQ(lobby.userInfoPanel(), userInfo);
    EXPECT_EQ(lobby.cashGamesMainPanel(), cash);
    // The factory counts the panels it makes. One after a start and two reloads means that the
    // first panel was kept and not replaced by an equal one.
    EXPECT_EQ(m_factory.giftPanels, 1);
    EXPECT_EQ(lobby.registeredLayoutGroups(), groups);
    // These sizes would grow if a reload registered its buttons again; the pot group would go from
    // 4 to 8 after one reload.
    EXPECT_EQ(lobby.gameTypeButtonsGroup().size(), 28u);
    EXPECT_EQ(lobby.potTypeGroup().size(), 4u);
    EXPECT_EQ(lobby.stakesGroup().size(), 5u);
    EXPECT_EQ(lobby.cashGamesTypeGroup().size(), 4u);
    EXPECT_EQ(lobby.gameTypeTabButtons().size(), 27u);
    // The grid stands where the stacking put it, not at its skin place.
    EXPECT_EQ(WIN(&lobby.grid(CLobby::gridGameTables))->windowRect(), grid);
    EXPECT_EQ(lobby.grid(CLobby::gridTournaments).sortColumnId().toStdString(), "start");
}

// --- tab groups

TEST_F(ExtendedLobby, SavedGroupChoicesRestoreOnlyTabsOfTheGroup)
{
    // One saved choice and its result. An empty optional means that the key is absent, and
    // pushedIdx is the place within the group, not a control id.
    struct CCase
    {
        const char* key;
        std::optional<int> saved;
        int pushedIdx;
    };
    // The skin pushes no tab for a missing, 0, negative or foreign choice; the start then pushes the
    // group's "all" tab.
    const CCase cases[] = {{"LobbyEx/PotType", std::nullopt, 3}, {"LobbyEx/PotType", 0, 3},
                           {"LobbyEx/PotType", -10930, 3},       {"LobbyEx/PotType", 10970, 3},
                           {"LobbyEx/PotType", 10930, 1},        {"LobbyEx/Stakes", 10962, 2},
                           {"LobbyEx/ScheduledType", 10971, 2},  {"LobbyEx/CashGamesType", 10995, 3}};
    // Under the pot type key 10930 restores index 1. 10970 is a tab of the scheduled types, so
    // under the same key it counts as foreign and index 3 is pushed; -10930 is refused as well,
    // its sign is not dropped.
    for (const CCase& c : cases)
    {
        // All four keys are cleared in each round, so that a choice stored for an earlier case
        // can't decide this one.
        for (const char* key :
             {"LobbyEx/PotType", "LobbyEx/Stakes", "LobbyEx/ScheduledType", "LobbyEx/CashGamesType"})
            Poker::cc::CAppSettings().remove(key);
        if (c.saved)
            store(c.key, *c.saved);
        CLobby& lobby = start();
        const std::string key = c.key;
        Poker::scl::CButtonsGroup& group = key == "LobbyEx/PotType"         ? lobby.potTypeGroup()
                                           : key == "LobbyEx/Stakes"        ? lobby.stakesGroup()
                                           : key == "LobbyEx/ScheduledType" ? lobby.scheduledTypeGroup()
                                                                            : lobby.cashGamesTypeGroup();
        // value_or(-1) serves the failure message alone: an absent choice is printed as -1.
        EXPECT_EQ(group.getPushedIdx(), c.pushedIdx) << c.key << " " << c.saved.value_or(-1);
        // Destroys the window, so that the next start() builds a new one which reads the next
        // saved value. The reference above must not be used after this line.
        m_lobby.reset();
    }
}

TEST_F(ExtendedLobby, ScheduledTypesSwapTheGridAndTheRows)
{
    CLobby& lobby = start();
    // The scheduled types choose rows and grids within the tournaments section, so that section is
    // opened first.
    choose(lobby, CLobby::kTournamentsTabId);
    lobby.applyScheduledType(10972);
    // The index is the tab's place in its group while the settings keep the id: 10970 stands at 1,
    // 10971 at 2 and 10972 at 3, yet 10972 is what gets stored.
    EXPECT_EQ(lobby.scheduledTypeIdx(), 3);
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupSitAndGo));
    EXPECT_FALSE(lobby.isLayoutGroupShown(CLobby::groupTournaments));
    // The swap has to reach three places together: the shown group, the enabled state of both
    // grids and the answer of currentGrid(). Code that asks for the current grid would otherwise
    // work on a hidden one.
    EXPECT_TRUE(WIN(&lobby.grid(CLobby::gridSitAndGo))->isEnabled());
    EXPECT_FALSE(WIN(&lobby.grid(CLobby::gridTournaments))->isEnabled());
    EXPECT_EQ(lobby.currentGrid(), &lobby.grid(CLobby::gridSitAndGo));
    EXPECT_EQ(stored("LobbyEx/ScheduledType"), 10972);

    lobby.applyScheduledType(10970);
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupStakes));
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupTournaments));
    EXPECT_EQ(lobby.currentGrid(), &lobby.grid(CLobby::gridTournaments));
    // "special" hides the stakes and leaves the special row as it was.
    lobby.layout().showSection(static_cast<uint64_t>(lobby.layoutGroupId(CLobby::groupSpecialTournType)));
    lobby.applyScheduledType(10974);
    EXPECT_FALSE(lobby.isLayoutGroupShown(CLobby::groupStakes));
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupSpecialTournType));
    // Unlike 10974, this type closes the special row itself, so a row opened earlier doesn't
    // outlast the change.
    lobby.applyScheduledType(10969);
    EXPECT_FALSE(lobby.isLayoutGroupShown(CLobby::groupSpecialTournType));
}

TEST_F(ExtendedLobby, SitAndGoTypesChooseTheRows)
{
    CLobby& lobby = start();
    // The type is applied straight from the opening Hold'em tab: the rows follow the call without
    // the Sit & Go section being chosen.
    lobby.applySngType(10976);
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupStakes));
    EXPECT_FALSE(lobby.isLayoutGroupShown(CLobby::groupSpecialTournType));
    lobby.applySngType(10975);
    EXPECT_FALSE(lobby.isLayoutGroupShown(CLobby::groupStakes));
    // Applying a type also pushes its tab and stores the id, here index 0 for 10975.
    EXPECT_EQ(lobby.sngTypeGroup().getPushedIdx(), 0);
    EXPECT_EQ(stored("LobbyEx/SnGType"), 10975);
}

TEST_F(ExtendedLobby, ChineseCashGamesGiveThePanelItsLetterAndAskAgain)
{
    CLobby& lobby = start();
    // Opening the section may ask for tables by itself, so it is done before the requests are
    // counted.
    choose(lobby, CLobby::kCashGamesTabId);
    Poker::CTableInfo table;
    table.m_tableId = 7;
    // A single table in the list makes the clearing visible: AllCount() has to fall from 1 to 0
    // when the type changes.
    lobby.tables().add(table);
    const size_t requests = m_model.tablesRequests.size();
    lobby.applyCashGamesType(10994);
    ASSERT_NE(m_factory.cashPanel, nullptr);
    // The vector holds exactly one letter, so neither the start nor opening the section has given
    // the panel one before this choice.
    EXPECT_EQ(m_factory.cashPanel->letters, std::vector<int32_t>{'I'});
    // The panel and the game tables grid take turns. 10994 shows the panel and hides the grid;
    // 10995 below turns that round.
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupCashGamesPanel));
    EXPECT_FALSE(lobby.isLayoutGroupShown(CLobby::groupGameTables));
    EXPECT_EQ(lobby.tables().AllCount(), 0u);
    // The Cash games section asks for every game type.
    ASSERT_EQ(m_model.tablesRequests.size(), requests + 1);
    EXPECT_EQ(m_model.tablesRequests.back().gameType, 0);
    EXPECT_EQ(stored("LobbyEx/CashGamesType"), 10994);
    lobby.applyCashGamesType(10995);
    EXPECT_EQ(m_factory.cashPanel->letters.back(), 'S');
    EXPECT_FALSE(lobby.isLayoutGroupShown(CLobby::groupCashGamesPanel));
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupGameTables));
}

// --- grids and layout

TEST_F(ExtendedLobby, GridTitlesComeFromTheirPrefixes)
{
    CLobby& lobby = start();
    EXPECT_EQ(title(lobby.grid(CLobby::gridChineseOFTables), "scoringMethod"), "Scoring");
    EXPECT_EQ(title(lobby.grid(CLobby::gridMyTournaments), "tournament"), "Tournament");
    // The same column id gets another title here than in the grid above, because each grid looks
    // its titles up under its own prefix.
    EXPECT_EQ(title(lobby.grid(CLobby::gridPromotions), "tournament"), "Promotion");
    EXPECT_EQ(title(lobby.grid(CLobby::gridTableInfo), "player"), "Player");
    // The players grid belongs to no group.
    for (int g = 0; g < CLobby::kLayoutGroupCount; ++g)
        EXPECT_FALSE(
            inGroup(lobby, static_cast<CLobby::ELayoutGroup>(g), &lobby.grid(CLobby::gridTableInfo)));
    // The counterpart to the loop above: inGroup() does find a grid in its own group, so the false
    // results there really mean absence.
    EXPECT_TRUE(inGroup(lobby, CLobby::groupPromotions, &lobby.grid(CLobby::gridPromotions)));
}

TEST_F(ExtendedLobby, AnEmptyColourKeepsTheHighlight)
{
    // Only the Sit & Go colour is emptied. The tournaments grid keeps its skin colour, which shows
    // that the fallback works for each grid separately.
    CEditedSkin skin(SkinEdits{{"<activated-item color=\"#2E7DD1\"/></sitandgo-grid>",
                                "<activated-item color=\"\"/></sitandgo-grid>"}});
    CLobby& lobby = start();
    // 0xFFFF0000 is the value that stands before the skin is read; an empty attribute must leave
    // it alone instead of being parsed into some other colour.
    EXPECT_EQ(lobby.activatedItemColor(CLobby::colorSitAndGo).value, Poker::scl::CColor(0xFFFF0000u).value);
    EXPECT_NE(lobby.activatedItemColor(CLobby::colorTournaments).value,
              Poker::scl::CColor(0xFFFF0000u).value);
    EXPECT_EQ(lobby.activatedItemColor(CLobby::colorUserTournament).value,
              Poker::gui::parseColorValue("#E0B040").value);
}

TEST_F(ExtendedLobby, ALoneGridTakesTheFreeHeight)
{
    CLobby& lobby = start();
    // The geometry below holds for the Hold'em rows, so the test stops here if another tab has
    // opened.
    ASSERT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), CLobby::kHoldemTabId);
    const Poker::scl::CPosition filter = WIN(lobby.staticAt("/st-filter-background"))->windowRect();
    const Poker::scl::CPosition grid = WIN(&lobby.grid(CLobby::gridGameTables))->windowRect();
    // The grid begins where the filter strip ends, without gap or overlap.
    EXPECT_EQ(grid.y, filter.y + filter.height);
    // Down to the bottom of the list area of the skin (218 + 342), all below the menu bar.
    const int bar = lobby.Poker::scl::CWidgetForm::menuBarHeight();
    // Skin positions count from below the menu bar and window rectangles include it. With a bar 20
    // high the bottom edge of 560 is expected at 580, and the top row's 46 at 66.
    EXPECT_EQ(grid.y + grid.height, 560 + bar);
    // The rows stand directly under each other from the top row's place.
    const Poker::scl::CPosition top = WIN(lobby.button(CLobby::kHoldemTabId))->windowRect();
    const Poker::scl::CPosition pot = WIN(lobby.button(10929))->windowRect();
    EXPECT_EQ(top.y, 46 + bar);
    EXPECT_EQ(pot.y, top.y + top.height);
}

// --- game-type tabs

TEST_F(ExtendedLobby, TabIdsAreFixedInEverySkinAndLoad)
{
    // Run after the start, after each reload and on the edited skin. A failed ASSERT inside leaves
    // just the lambda, and the test goes on after the call.
    const auto check = [](CLobby& lobby)
    {
        ASSERT_EQ(lobby.gameTypeTabButtons().size(), 27u);
        std::set<int> bars, top, sections;
        // Sorts the 27 records into three ranges: 16 tabs that have a parent (10823 to 10838), 7
        // of the top row (10839 to 10845) and 4 section tabs (10846 to 10849).
        for (const CLobby::GameTypeTabButton* tab : lobby.gameTypeTabButtons())
        {
            const int id = idOf(tab->button);
            // The parent is asked for first, so a tab inside a bar is counted there whatever its
            // section is.
            if (tab->parentTab)
                bars.insert(id);
            else if (tab->section == CLobby::sectionTables || tab->section == CLobby::sectionTournaments ||
                     tab->section == CLobby::sectionSitAndGo)
                top.insert(id);
            else
                sections.insert(id);
        }
        std::set<int> expected;
        for (int id = 10823; id <= 10838; ++id)
            expected.insert(id);
        EXPECT_EQ(bars, expected);
        expected.clear();
        for (int id = 10839; id <= 10845; ++id)
            expected.insert(id);
        EXPECT_EQ(top, expected);
        expected.clear();
        for (int id = 10846; id <= 10849; ++id)
            expected.insert(id);
        EXPECT_EQ(sections, expected);
    };
    {
        CLobby& lobby = start();
        check(lobby);
        EXPECT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), 10839);
        // gameTypeButton() takes an index, not an id: 0 leads to 10839. For index 10 the id comes
        // out as -1.
        EXPECT_EQ(idOf(lobby.gameTypeButton(0)), 10839);
        EXPECT_EQ(idOf(lobby.gameTypeButton(CLobby::kTournamentsIdx)), 10844);
        EXPECT_EQ(idOf(lobby.gameTypeButton(CLobby::kCashGamesIdx)), 10848);
        EXPECT_EQ(idOf(lobby.gameTypeButton(10)), -1);
        // Settings and handlers refer to tabs by id, so a reload must not number them anew.
        for (int i = 0; i < 2; ++i)
        {
            lobby.ReloadSkin(false);
            check(lobby);
        }
        // The window on the full skin has to go first; the start() below then makes one that loads
        // the edited skin from the beginning.
        m_lobby.reset();
    }
    // A skin without the Stud bar: its tabs stand in the Stud group themselves.
    CEditedSkin skin(CEditedLayout::without("gtype-tab-bar-stud"));
    CLobby& lobby = start();
    check(lobby);
    EXPECT_EQ(lobby.gameTypeTabBars().at(13), nullptr);
    ASSERT_NE(lobby.gameTypeTabBars().at(4), nullptr);
    // The group exists even without its bar, which gives the three Stud tabs a section to stand in
    // directly. The Omaha bar is not touched by this and still holds its own tabs.
    EXPECT_NE(lobby.layoutGroupId(CLobby::groupStudBar), 0);
    for (int id : {10827, 10828, 10829})
    {
        EXPECT_TRUE(inGroup(lobby, CLobby::groupStudBar, WIN(lobby.button(id)))) << id;
        EXPECT_TRUE(lobby.gameTypeTabBars().at(4)->isRegularControl(lobby.button(10823)));
    }
}

TEST_F(ExtendedLobby, ASavedTournamentsTabAppliesItsScheduledType)
{
    // Both choices are stored before start(), as the window restores them while it opens.
    store("LobbyEx/GameType", CLobby::kTournamentsTabId);
    store("LobbyEx/ScheduledType", 10973);
    CLobby& lobby = start();
    EXPECT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), CLobby::kTournamentsTabId);
    EXPECT_EQ(lobby.scheduledTypeIdx(), 4);
    // The stakes row proves that the saved type was applied and not merely pushed: tournaments
    // opened without a saved type show no stakes.
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupStakes));
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupScheduledType));
    EXPECT_EQ(stored("LobbyEx/GameType"), CLobby::kTournamentsTabId);
}

TEST_F(ExtendedLobby, AStaleSavedTabOpensHoldem)
{
    // 10937 lies outside the tab ids 10823 to 10849, so it names no tab. The start falls back to
    // Hold'em and overwrites the stale value, which then can't come back at the next start.
    store("LobbyEx/GameType", 10937);
    CLobby& lobby = start();
    EXPECT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), CLobby::kHoldemTabId);
    EXPECT_EQ(stored("LobbyEx/GameType"), CLobby::kHoldemTabId);
}

TEST_F(ExtendedLobby, EachTabCarriesItsGameTypeAndGrid)
{
    CLobby& lobby = start();
    // The expected game type letter and grid for one tab id.
    struct CCase
    {
        int id;
        int32_t gameType;
        CLobby::EGrid grid;
    };
    // Seven of these tabs share the game tables grid, 10830 has a grid to itself and 10831 to
    // 10834 share a third. A change of tab therefore doesn't always change the grid.
    const CCase cases[] = {
        {10839, 'H', CLobby::gridGameTables},      {10823, 'O', CLobby::gridGameTables},
        {10824, 'P', CLobby::gridGameTables},      {10825, 'X', CLobby::gridGameTables},
        {10826, 'Y', CLobby::gridGameTables},      {10829, 'R', CLobby::gridGameTables},
        {10838, 'C', CLobby::gridGameTables},      {10830, 'N', CLobby::gridChineseTables},
        {10831, 'F', CLobby::gridChineseOFTables}, {10832, 'I', CLobby::gridChineseOFTables},
        {10833, 'L', CLobby::gridChineseOFTables}, {10834, 'M', CLobby::gridChineseOFTables}};
    for (const CCase& c : cases)
    {
        const CLobby::GameTypeTabButton* tab = lobby.tabRecord(c.id);
        ASSERT_NE(tab, nullptr) << c.id;
        EXPECT_EQ(tab->gameType, c.gameType) << c.id;
        choose(lobby, c.id);
        // The record is compared by address: currentTab() must hand out the very record that
        // tabRecord() found, not a copy.
        EXPECT_EQ(lobby.currentTab(), tab) << c.id;
        EXPECT_FALSE(lobby.isTournamentsView()) << c.id;
        EXPECT_EQ(lobby.currentGrid(), &lobby.grid(c.grid)) << c.id;
        EXPECT_FALSE(WIN(&lobby.grid(c.grid))->isHidden()) << c.id;
        EXPECT_TRUE(WIN(&lobby.grid(c.grid))->isEnabled()) << c.id;
    }
    // The menu tabs stand for no game themselves. Their type is 0, and buttonToPush names the
    // variant that is opened in their place.
    for (int menu : {10840, 10841, 10842, 10843})
    {
        ASSERT_NE(lobby.tabRecord(menu), nullptr);
        EXPECT_EQ(lobby.tabRecord(menu)->gameType, 0) << menu;
        EXPECT_NE(lobby.tabRecord(menu)->buttonToPush, nullptr) << menu;
    }
}

// --- sections

TEST_F(ExtendedLobby, TheOmahaMenuOpensTheLastVariant)
{
    CLobby& lobby = start();
    // At first the bar's first tab.
    choose(lobby, 10840);
    EXPECT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), 10823);
    choose(lobby, 10825);
    // Leaves the Omaha bar with 10825 as its last choice, so that the menu tab has something to
    // return to.
    choose(lobby, CLobby::kHoldemTabId);
    lobby.selectGameType(10840);
    EXPECT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), 10825);
    // The variant is stored, not the menu's 10840, so a later start can open the same variant
    // directly.
    EXPECT_EQ(stored("LobbyEx/GameType"), 10825);
    EXPECT_FALSE(WIN(lobby.button(10825))->isHidden());
    // The menu tab stays marked along with the variant, although getPushedID() names the variant.
    EXPECT_TRUE(lobby.gameTypeButtonsGroup().isPushedOrChecked(10840));
    EXPECT_FALSE(lobby.isLayoutGroupShown(CLobby::groupPotType));
    // A bar of collapsed-state tabs only has nothing behind a more button: it keeps its tabs.
    Poker::forms::CToggledControlsBarPanel* bar = lobby.gameTypeTabBars().at(4);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isRegularControl(lobby.button(10824)));
    EXPECT_FALSE(bar->hasOverflowControls());
    // Asking the bar to show its overflow tabs has no effect, since it has none: it still reports
    // itself as collapsed afterwards.
    bar->showOverflowTabs(false);
    EXPECT_TRUE(bar->isCollapsed());
    // Fails only when the more button is a top-level window and visible at the same time, that is,
    // when it floats on the screen by itself.
    EXPECT_FALSE(WIN(&bar->moreButton())->isWindow() && !WIN(&bar->moreButton())->isHidden());
    lobby.selectGameType(10824);
    EXPECT_TRUE(bar->isCollapsed());
    lobby.selectGameType(10840);
    // Compared with Hold'em, the pot type row gives way to the Omaha bar; the other four groups
    // are the same.
    const std::set<CLobby::ELayoutGroup> omaha = {CLobby::groupTopRow, CLobby::groupOmahaBar,
                                                  CLobby::groupStakes, CLobby::groupFilterRow,
                                                  CLobby::groupGameTables};
    EXPECT_EQ(shownGroups(lobby), omaha);
}

TEST_F(ExtendedLobby, HoldemShowsItsRowsAndTheGameGridOnly)
{
    CLobby& lobby = start();
    // A detour over a Chinese tab: its bar and its grid have to be closed again before the set
    // below can match.
    choose(lobby, 10833);
    choose(lobby, CLobby::kHoldemTabId);
    const std::set<CLobby::ELayoutGroup> holdem = {CLobby::groupTopRow, CLobby::groupPotType,
                                                   CLobby::groupStakes, CLobby::groupFilterRow,
                                                   CLobby::groupGameTables};
    EXPECT_EQ(shownGroups(lobby), holdem);
    // The menu tab marked by the detour must be released too, or two games would look chosen.
    EXPECT_FALSE(lobby.gameTypeButtonsGroup().isPushedOrChecked(10842));
}

TEST_F(ExtendedLobby, AnUnknownIdChangesNothingButTheSavedTab)
{
    CLobby& lobby = start();
    choose(lobby, 10824);
    const auto groups = shownGroups(lobby);
    // No tab has this id. The saved choice is removed rather than replaced by 12345, while the
    // pushed tab and the shown rows stay as 10824 left them.
    lobby.selectGameType(12345);
    EXPECT_FALSE(Poker::cc::CAppSettings().contains("LobbyEx/GameType"));
    EXPECT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), 10824);
    EXPECT_EQ(shownGroups(lobby), groups);
}

TEST_F(ExtendedLobby, TheSameSectionNeitherClearsNorAsks)
{
    // The application server is down: only the section switch itself could ask (a connected one
    // refreshes the list through the connection pane).
    m_model.appConnected = false;
    CLobby& lobby = start();
    choose(lobby, CLobby::kHoldemTabId);
    Poker::CTableInfo table;
    table.m_tableId = 3;
    // The table marks the list: had the repeated switch cleared it, the count would be 0 instead
    // of 1.
    lobby.tables().add(table);
    const size_t requests = requestCount();
    // Same tab, same section: the call has to notice that nothing changed and leave list and
    // requests alone.
    lobby.onGameTypeChanged();
    EXPECT_EQ(lobby.tables().AllCount(), 1u);
    EXPECT_EQ(requestCount(), requests);
    EXPECT_EQ(lobby.selectedId(), 0);
}

TEST_F(ExtendedLobby, TablesToTournamentsAsksForTheListAndTimesIt)
{
    CLobby& lobby = start();
    choose(lobby, CLobby::kHoldemTabId);
    ASSERT_FALSE(m_model.tablesRequests.empty());
    // The tables request carries the letter of the open tab, in contrast to the Cash games
    // section, which sends 0.
    EXPECT_EQ(m_model.tablesRequests.back().gameType, 'H');
    EXPECT_FALSE(WIN(&lobby.grid(CLobby::gridTableInfo))->isHidden());
    Poker::CTableInfo table;
    // Gives the switch something to clear, so that the count of 0 further down means more than an
    // empty start.
    lobby.tables().add(table);
    // A section switch asks at once, configured or not.
    m_model.ready = false;
    // The model is no longer ready at this point, and the tournaments request must go out all the
    // same.
    choose(lobby, CLobby::kTournamentsTabId);
    EXPECT_TRUE(lobby.isTournamentsView());
    ASSERT_FALSE(m_model.tournamentsRequests.empty());
    EXPECT_EQ(m_model.tournamentsRequests.back(), -1);
    EXPECT_EQ(lobby.tables().AllCount(), 0u);
    // The list timer runs with the longer tournaments interval after the switch. Keeping the
    // tables interval would ask for tournaments every 30 seconds.
    Poker::scl::CTimer* timer = lobby.findTimer(CLobby::kListTimer);
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->qtTimer(), nullptr);
    EXPECT_EQ(timer->qtTimer()->interval(), lobby.tournamentsListInterval());
    EXPECT_TRUE(lobby.listRefreshArmed());
    // The players grid belongs to no layout group, so hiding a group can't hide it; the section
    // switch has to do that itself, and the check boxes below follow the section as well.
    EXPECT_TRUE(WIN(&lobby.grid(CLobby::gridTableInfo))->isHidden());
    EXPECT_FALSE(WIN(lobby.checkBox(10822))->isHidden());
    EXPECT_TRUE(WIN(lobby.checkBox(10820))->isHidden());
    EXPECT_TRUE(WIN(lobby.checkBox(10989))->isHidden());
    EXPECT_EQ(lobby.currentGrid(), &lobby.grid(CLobby::gridTournaments));
    // No stakes row here: it comes with scheduled types such as 10970 or 10973, and none of them
    // has been applied.
    const std::set<CLobby::ELayoutGroup> tournaments = {CLobby::groupTopRow, CLobby::groupScheduledType,
                                                        CLobby::groupFilterRow, CLobby::groupTournaments};
    EXPECT_EQ(shownGroups(lobby), tournaments);
}

TEST_F(ExtendedLobby, SectionTabsChooseTheirGrids)
{
    CLobby& lobby = start();
    choose(lobby, CLobby::kCashGamesTabId);
    EXPECT_FALSE(lobby.isTournamentsView());
    // The panel is shown in this section, but currentGrid() still answers with the game tables
    // grid, so callers get a valid grid.
    EXPECT_EQ(lobby.currentGrid(), &lobby.grid(CLobby::gridGameTables));
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupCashGamesType));
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupCashGamesPanel));
    EXPECT_FALSE(lobby.isLayoutGroupShown(CLobby::groupFilterRow));
    EXPECT_FALSE(lobby.isLayoutGroupShown(CLobby::groupStakes));
    // Sit & Go stands last because the check after the loop relies on its section being open.
    const std::pair<int, CLobby::EGrid> sections[] = {
        {CLobby::kSpinAndGoTabId, CLobby::gridSpinAndGo},
        {CLobby::kMyTournamentsTabId, CLobby::gridMyTournaments},
        {CLobby::kPromotionsTabId, CLobby::gridPromotions},
        {CLobby::kSitAndGoTabId, CLobby::gridSitAndGo}};
    for (const auto& [id, grid] : sections)
    {
        choose(lobby, id);
        EXPECT_TRUE(lobby.isTournamentsView()) << id;
        EXPECT_EQ(lobby.currentGrid(), &lobby.grid(grid)) << id;
    }
    EXPECT_TRUE(lobby.isLayoutGroupShown(CLobby::groupSngType));
    choose(lobby, CLobby::kTournamentsTabId);
    lobby.applyScheduledType(10972);
    // Running the section switch again must respect the scheduled type: with 10972 applied it has
    // to keep the Sit & Go grid and not return to the tournaments one.
    lobby.onGameTypeChanged();
    EXPECT_EQ(lobby.currentGrid(), &lobby.grid(CLobby::gridSitAndGo));
    EXPECT_TRUE(WIN(&lobby.grid(CLobby::gridSitAndGo))->isEnabled());
}

TEST_F(ExtendedLobby, AReloadKeepsSectionStakesAndPlayMoney)
{
    CLobby& lobby = start();
    choose(lobby, CLobby::kTournamentsTabId);
    lobby.applyScheduledType(10970);
    // Stakes and play money are set by hand to values that a plain load need not produce, so
    // finding them afterwards shows that the reload carried them over.
    lobby.stakesGroup().pushByIdx(2);
    lobby.button(10958)->setChecked(true);
    const size_t requests = requestCount();
    const int section = lobby.gameTypeIdx();
    lobby.ReloadSkin(false);
    EXPECT_EQ(lobby.gameTypeIdx(), section);
    EXPECT_EQ(lobby.gameTypeButtonsGroup().getPushedID(), CLobby::kTournamentsTabId);
    EXPECT_EQ(lobby.stakesGroup().getPushedIdx(), 2);
    // Index 1 is 10970, the type applied before the reload.
    EXPECT_EQ(lobby.scheduledTypeGroup().getPushedIdx(), 1);
    EXPECT_TRUE(lobby.playMoneyChecked());
    // A reload changes the look and not the section, so it must not ask the server for the lists
    // again.
    EXPECT_EQ(requestCount(), requests);
    EXPECT_TRUE(lobby.isTournamentsView());
    // The row selection is not among the things kept: no row is selected after the reload.
    EXPECT_EQ(lobby.grid(CLobby::gridTournaments).selectedRow(), -1);
}

// The treasure chests' count needs the player: the corner's first request goes out before the login
// and the room answers it without a count ("? players"). The lobby asks again once the player has
// logged in, and again after a reconnect's new login; a logout asks nothing.
TEST_F(ExtendedLobby, TheChestCountIsAskedForAgainOnceThePlayerHasLoggedIn)
{
    webtest::CRecordingWebServices services;
    services.endpoints["ServicesURL"] = "https://127.0.0.1/api/";
    Poker::forms::setWebFormsServices(&services);
    // Takes the pointer to the local services back when the test ends, also when an ASSERT ends it
    // early. It is declared after the services and so destroyed before them, which leaves no
    // moment with a dangling pointer.
    struct CResetServices
    {
        ~CResetServices() { Poker::forms::setWebFormsServices(nullptr); }
    } reset;
    CLobby& lobby = start();
    // The lobby hands out the panel by its interface; the cast reaches playersText(), which
    // belongs to the concrete panel.
    auto* gift = dynamic_cast<Poker::forms::CGiftPanel*>(lobby.giftPanel());
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(services.requests, std::vector<int>{5});
    Poker::cc::CWebServicesDataItem refusal;
    refusal.items["code"] = Poker::cc::CWebServicesDataItem(CStringUtf8("-1"));
    // The first request is answered with a failure and no count, which the panel has to show as a
    // question mark and not as 0 players.
    services.answer(false, refusal);
    EXPECT_EQ(gift->playersText().toStdString(), "? players");

    // The model is changed before the notification is queued. The notification names just the kind
    // of change, so the lobby has to read the login state from the model.
    const auto authorization = [&](bool loggedIn)
    {
        m_model.loggedIn = loggedIn;
        const Poker::cdm::CNotification changed(Poker::cdm::CNotification::ntAuthorizationStateUpdated);
        lobby.queueNotification(&changed);
    };
    authorization(true);
    // The refused request has not used up the chance to ask: the login adds a second one.
    EXPECT_EQ(services.requests, (std::vector<int>{5, 5}));
    Poker::cc::CWebServicesDataItem count;
    count.items["data"] = Poker::cc::CWebServicesDataItem(CStringUtf8("7"));
    services.answer(true, count);
    EXPECT_EQ(gift->playersText().toStdString(), "7 players");

    // The connection lost and made again: the room logs the player in anew.
    authorization(false);
    // The list still has two entries, so the logout has asked nothing; the third appears with the
    // next login.
    EXPECT_EQ(services.requests, (std::vector<int>{5, 5}));
    authorization(true);
    EXPECT_EQ(services.requests, (std::vector<int>{5, 5, 5}));
}
