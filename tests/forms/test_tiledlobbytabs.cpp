// The tiled lobby's base from the client skin: its loading, game-type tabs and bars, the selection
// with its rows, the sub-tabs with their saved choices, the start, the reload and the control state.

#include "editedskin.h"
#include "tiledlobbyskin.h"

#include "gui/ui/idialogservices.h"
#include "gui/ui/ipokerdialog.h"
#include "utils/ttfiltertournaments.h"

using namespace tiledtest;
using Poker::scl::WIN;

namespace
{

std::string text(const QString& s)
{
    return s.toStdString();
}

// A null button counts as one without a window, so the tests can pass a row's buttonAt() result
// straight in. The null check has to come first, since WIN(b)->isWindow() goes through the
// pointer.
bool buttonHasWindow(Poker::scl::IButton* b)
{
    return b && WIN(b)->isWindow();
}

// Pressing the tab with the control id, as the row's buttons do.
int idAt(Poker::scl::CButtonsGroup& group, size_t index)
{
    // The row handlers take control ids, while the tests think in positions within a row. This
    // turns the one into the other, so the tests need not repeat the skin's id numbers.
    return WIN(group.buttonAt(index))->ctrlID();
}

// Collects the screen view names that a dialog reports while this object is set as the dialog
// services. The names are copied into std::string, so they stay readable after the reporting
// dialog is done. The other calls do nothing, and the player level is a fixed 0.
class CViews : public Poker::gui::IDialogServices
{
public:
    void reportScreenView(const lum::base::CStringUtf8& name) override { views.push_back(name.c_str()); }
    void setActiveFormTag(int) override {}
    void formActivationHook() override {}
    void reloadSkinsAndResources() override {}
    int playerLevel() const override { return 0; }
    std::vector<std::string> views;
};

} // namespace

// --- loading

TEST_F(TiledLobbySkin, TheWholeSkinLoads)
{
    CSkinnedLobby& lobby = open();
    ASSERT_TRUE(lobby.isWindow());
    // A start that fails reports it in a message box, as the test of the missing required node
    // shows. No box therefore means that the skin loaded to its end.
    EXPECT_EQ(m_boxes.count(), 0);
    for (Poker::scl::CButtonsGroup* group :
         {&lobby.money(), &lobby.pot(), &lobby.scheduled(), &lobby.sitAndGo(), &lobby.special(),
          &lobby.stakes(), &lobby.activity()})
        for (size_t i = 0; i < group->size(); ++i)
            EXPECT_TRUE(buttonHasWindow(group->buttonAt(i)));
    // The group holds four buttons more than the list of tab buttons, so the two counts are not
    // interchangeable. The 26 tabs are the ones with the ids 10823 to 10848.
    EXPECT_EQ(lobby.gameTypes().size(), 30u);
    EXPECT_EQ(lobby.gameTypeTabButtons().size(), 26u);
    EXPECT_TRUE(buttonHasWindow(&lobby.playMoney()));
    EXPECT_TRUE(WIN(&lobby.chat())->isWindow());
    // The index counts from zero: banner(1) is the skin's "banner2" node.
    EXPECT_TRUE(WIN(&lobby.banner(1))->isWindow());
    // The hidden money label carries the tag that keeps it hidden.
    EXPECT_EQ(WIN(&lobby.realMoneyLabel())->ctrlTag(), "H");
}

TEST_F(TiledLobbySkin, OptionalNodesMissingLeaveTheRest)
{
    struct
    {
        // Each case names the node cut from the skin and what should still be there without it.
        // The flags say whether the part exists, so a false marks what goes missing with the node.
        const char* node;
        bool pot, chat, banner2, useFilter, filterButton;
    } cases[] = {{"pot_type_tabs", false, true, true, true, true},
                 {"chatwindow", true, false, true, true, true},
                 {"banner2", true, true, false, true, true},
                 // The use-filter box and the filter button stand or fall together.
                 {"btn_filter", true, true, true, false, false},
                 {"chkusefilter", true, true, true, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.node);
        // The edited skin must be in place before open(), because the lobby reads its nodes while
        // it starts. It lasts until the end of the loop pass, and the next pass then edits the
        // skin afresh.
        const CEditedSkin skin(CEditedLayout::without(c.node));
        CSkinnedLobby& lobby = open();
        ASSERT_TRUE(lobby.isWindow());
        EXPECT_EQ(m_boxes.count(), 0);
        EXPECT_EQ(buttonHasWindow(lobby.pot().buttonAt(0)), c.pot);
        // A row group id of 0 means that the row was not made. A missing pot node thus takes away
        // the layout group as well as the buttons.
        EXPECT_EQ(lobby.potRowGroup() != 0, c.pot);
        EXPECT_EQ(WIN(&lobby.chat())->isWindow(), c.chat);
        EXPECT_EQ(WIN(&lobby.banner(1))->isWindow(), c.banner2);
        EXPECT_EQ(WIN(&lobby.useFilter())->isWindow(), c.useFilter);
        EXPECT_EQ(buttonHasWindow(&lobby.filterButton()), c.filterButton);
        EXPECT_TRUE(buttonHasWindow(&lobby.cashier()));
        EXPECT_EQ(lobby.gameTypeTabButtons().size(), 26u);
        // The lobby goes before the edited skin leaves its scope, and the next case starts with a
        // new window.
        m_skinned.reset();
    }
}

// Unlike the optional nodes above, a missing label stops the start: the lobby shows one box and
// ends without a window. Parts that load after the label stay unmade, which is how the test sees
// where the loading ended.
TEST_F(TiledLobbySkin, ARequiredNodeMissingEndsTheStartWithABox)
{
    const CEditedSkin skin(CEditedLayout::without("lblonline"));
    // Cleared so that the one box counted below can come from this start alone.
    m_boxes.clear();
    CSkinnedLobby& lobby = open();
    // An ASSERT, because the next check reads the first text and there must be one.
    ASSERT_EQ(m_boxes.count(), 1);
    // The skin's text and the closing notice; the loader's message goes to the log only.
    EXPECT_NE(text(m_boxes.texts()[0]).find("\nKav Poker will now close."), std::string::npos);
    EXPECT_FALSE(lobby.isWindow());
    // The loading ended at the label: nothing after it has a window.
    EXPECT_FALSE(WIN(&lobby.onlineLabel())->isWindow());
    EXPECT_TRUE(lobby.pot().isEmpty());
    EXPECT_FALSE(buttonHasWindow(&lobby.cashier()));
}

TEST_F(TiledLobbySkin, AReloadAddsNoButtonTwiceAndReadsNoSettingAgain)
{
    CSkinnedLobby& lobby = open();
    // Both counts are taken before the reload, so that a button or layout group added a second
    // time shows up as a difference.
    const size_t tabs = lobby.gameTypeTabButtons().size();
    const size_t groups = lobby.groupIds().size();
    // The setting changes between the first load and the reload. The check of the pushed index 3
    // below tells whether the reload looked at it.
    Poker::cc::CAppSettings().setInt("Lobby/PotType", 10929);
    lobby.ReloadSkin(false);
    EXPECT_EQ(lobby.gameTypes().size(), 30u);
    EXPECT_EQ(lobby.pot().size(), 4u);
    EXPECT_EQ(lobby.money().size(), 4u);
    EXPECT_EQ(lobby.gameTypeTabButtons().size(), tabs);
    EXPECT_EQ(lobby.groupIds().size(), groups);
    // The pot row kept its tab: the setting is read on the first load only.
    EXPECT_EQ(lobby.pot().getPushedIdx(), 3);
    // A reload's build hands out no tab of its own.
    EXPECT_TRUE(lobby.buildTabsOnReload().empty());
    EXPECT_EQ(lobby.gameTypeTabButtons().size(), tabs);
}

// --- tabs

TEST_F(TiledLobbySkin, TabIdsFollowTheBarsAndTheTopRowComesLast)
{
    CSkinnedLobby& lobby = open();
    // Ids are handed out in sequence, the bars first: Omaha 10823 to 10827, Stud 10828 to 10830,
    // Chinese 10831 to 10835 and lowball 10836 to 10839. The nine top-row tabs then take 10840 to
    // 10848. A tab added to a bar would move the ids behind it, and "Lobby/GameType" stores such
    // an id.
    const std::pair<const char*, int> ids[] = {
        {"dlg.mainlobby.btn-gt-omaha", 10823},     {"dlg.mainlobby.btn-gt-courchevel", 10827},
        {"dlg.mainlobby.btn-gt-stud7", 10828},     {"dlg.mainlobby.btn-gt-razz", 10830},
        {"dlg.mainlobby.btn-gt-chinese", 10831},   {"dlg.mainlobby.btn-gt-chinese-of-pineapple-progr", 10835},
        {"dlg.mainlobby.btn-gt-27td", 10836},      {"dlg.mainlobby.btn-gt-badacey", 10839},
        {"dlg.mainlobby.btn-gt-all", 10840},       {"dlg.mainlobby.btn-gt-holdem", 10841},
        {"dlg.mainlobby.btn-omaha-menu", 10842},   {"dlg.mainlobby.btn-stud-menu", 10843},
        {"dlg.mainlobby.btn-chinese-menu", 10844}, {"dlg.mainlobby.btn-lowball-menu", 10845},
        {"dlg.mainlobby.btn-gt-tourn", 10846},     {"dlg.mainlobby.btn-gt-sit-n-go", 10847},
        {"dlg.mainlobby.btn-gt-mixed", 10848}};
    for (const auto& [textId, id] : ids)
        EXPECT_EQ(lobby.tabId(textId), id) << textId;
    // Top-row tabs on their "_top" nodes, in key order; a family's tabs in its bar.
    Poker::gui::CResLoader& loader = lobby.resLoader();
    // Reads a tab node's x from the loaded skin, so the checks compare the button with the layout
    // instead of with fixed numbers. A node that is not found fails inside the lambda.
    const auto nodeX = [&loader](const char* node)
    {
        Poker::scl::CPosition pos;
        EXPECT_TRUE(
            loader.getPosition("/mainlobby_tiled/gtype_tabs/" + lum::base::CStringUtf8(node), pos, "pos"));
        return pos.x;
    };
    EXPECT_EQ(WIN(lobby.tab("dlg.mainlobby.btn-gt-holdem")->button)->windowRect().x,
              nodeX("tab_2_out_of_9_top"));
    EXPECT_EQ(WIN(lobby.tab("dlg.mainlobby.btn-gt-mixed")->button)->windowRect().x,
              nodeX("tab_9_out_of_9_top"));
    // A family's tab is a child of its bar window and points to its menu tab as parentTab. The
    // menu tab points back through buttonToPush, at first to the family's first tab.
    auto* omaha = lobby.tab("dlg.mainlobby.btn-gt-omaha");
    EXPECT_EQ(WIN(omaha->button)->parentWindow(false), WIN(lobby.bar(4)));
    EXPECT_EQ(omaha->parentTab, lobby.tab("dlg.mainlobby.btn-omaha-menu"));
    EXPECT_EQ(lobby.tab("dlg.mainlobby.btn-omaha-menu")->buttonToPush, omaha->button);
    // A tab that stands in the top row is its own root button.
    EXPECT_EQ(lobby.tab("dlg.mainlobby.btn-gt-holdem")->rootButton,
              lobby.tab("dlg.mainlobby.btn-gt-holdem")->button);
    EXPECT_EQ(lobby.tab("dlg.mainlobby.btn-gt-holdem")->listView, GameTypeListView(1, 'H'));
}

TEST_F(TiledLobbySkin, WithoutListsNoTabAndWithoutOpenFaceChineseJoinsTheTopRow)
{
    {
        // With an empty set of lists no tab is made, so there is no top-row group and nothing is
        // pushed. Building the tabs a second time must not bring any either.
        CSkinnedLobby& lobby = open({});
        EXPECT_TRUE(lobby.gameTypeTabButtons().empty());
        EXPECT_EQ(lobby.topRowGroup(), 0);
        EXPECT_TRUE(lobby.buildTabsAgain().empty());
        EXPECT_EQ(lobby.gameTypes().getPushedIdx(), -1);
        // The lobby without lists is destroyed before the second one opens from the same fixture.
        m_skinned.reset();
    }
    auto lists = CSkinnedLobby::allLists();
    lists.erase(CSkinnedLobby::openFaceList);
    CSkinnedLobby& lobby = open(lists);
    // Without the open-face list the Chinese family has no bar tabs, so its one tab moves to the
    // top row and the menu tab is gone. The twelve tabs of the other bars take 10823 to 10834, the
    // top row starts at 10835, and its fifth tab gets 10839.
    auto* chinese = lobby.tab("dlg.mainlobby.btn-gt-chinese");
    ASSERT_NE(chinese, nullptr);
    EXPECT_EQ(chinese->rootButton, chinese->button);
    EXPECT_EQ(chinese->parentTab, nullptr);
    EXPECT_EQ(lobby.tab("dlg.mainlobby.btn-chinese-menu"), nullptr);
    // Omaha 5, Stud 3 and lowball 4 first; the Chinese tab fifth of nine in the top row.
    EXPECT_EQ(lobby.tabId("dlg.mainlobby.btn-gt-chinese"), 10839);
    EXPECT_EQ(WIN(chinese->button)->parentWindow(false), lobby.dialogWindow());
    // Its bar panel is made (the skin has it) but holds no tab.
    ASSERT_NE(lobby.bar(17), nullptr);
    EXPECT_FALSE(lobby.bar(17)->isRegularControl(chinese->button));
}

TEST_F(TiledLobbySkin, BarsStackBelowTheTopRowAboveTheRowsAndLists)
{
    CSkinnedLobby& lobby = open();
    // Every group shown: their order is the order they stand in.
    for (long id : lobby.groupIds())
        lobby.layout().showSection(static_cast<uint64_t>(id));
    // The positions read below come from this pass, so it has to follow the showSection() calls.
    lobby.layout().layout();
    const auto top = [&lobby](long group)
    { return lobby.layout().findSection(static_cast<uint64_t>(group))->currentBounds().y; };
    // The last entry of a bar tab's layoutGroups is the group of its bar.
    const auto barGroup = [&lobby](const char* textId) { return lobby.tab(textId)->layoutGroups.back(); };
    const long order[] = {lobby.topRowGroup(),
                          barGroup("dlg.mainlobby.btn-gt-27td"),
                          barGroup("dlg.mainlobby.btn-gt-chinese"),
                          barGroup("dlg.mainlobby.btn-gt-stud7"),
                          barGroup("dlg.mainlobby.btn-gt-omaha"),
                          lobby.potRowGroup(),
                          lobby.scheduledRowGroup(),
                          lobby.sitAndGoRowGroup(),
                          lobby.specialRowGroup(),
                          lobby.stakesRowGroup(),
                          lobby.activityRowGroup(),
                          lobby.filterRowGroup(),
                          lobby.listGroup(CSkinnedLobby::gameList)};
    // The comparison is strict, so two groups at the same height fail too. The message gives the
    // index of the lower group in the list.
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(top(order[i - 1]), top(order[i])) << i;
}

// --- selection

TEST_F(TiledLobbySkin, AFreshStartOpensAllAndAStaleSettingToo)
{
    // 0 stands for no stored setting, and 99999 is an id that no tab has. The second pass
    // overwrites the 10840 that the first one saved.
    for (int stored : {0, 99999})
    {
        SCOPED_TRACE(stored);
        if (stored != 0)
            Poker::cc::CAppSettings().setInt("Lobby/GameType", stored);
        CSkinnedLobby& lobby = open();
        EXPECT_EQ(lobby.gameTypes().getPushedID(), 10840);
        // The fallback is saved as well, so the unusable id does not survive the start.
        EXPECT_EQ(saved("Lobby/GameType"), 10840);
        EXPECT_TRUE(lobby.isShown(lobby.listGroup(CSkinnedLobby::allList)));
        EXPECT_FALSE(lobby.isShown(lobby.listGroup(CSkinnedLobby::gameList)));
        m_skinned.reset();
    }
}

TEST_F(TiledLobbySkin, AnUnknownIdChangesNothingButForgetsTheSetting)
{
    CSkinnedLobby& lobby = open();
    lobby.gameTypeTabClicked(10841);
    const std::vector<long> groups = lobby.groupIds();
    // The visibility of the groups is noted in the order of their ids and compared entry by entry
    // after the call.
    std::vector<bool> shown;
    for (long id : groups)
        shown.push_back(lobby.isShown(id));
    // No tab has this id. The setting that the click on 10841 wrote is removed, while the pushed
    // button and the shown groups stay as they were.
    lobby.selectGameType(4711);
    EXPECT_FALSE(isSaved("Lobby/GameType"));
    EXPECT_EQ(lobby.gameTypes().getPushedID(), 10841);
    for (size_t i = 0; i < groups.size(); ++i)
        EXPECT_EQ(lobby.isShown(groups[i]), shown[i]) << i;
}

TEST_F(TiledLobbySkin, AMenuTabPushesItsFirstOrLastChosenTab)
{
    CSkinnedLobby& lobby = open();
    // A click on the menu tab 10842 ends on a tab of its family, and that tab's id is the one
    // pushed and saved. The first time it is 10823. After 10825 was chosen and left for Hold'em,
    // the menu leads back to 10825.
    lobby.gameTypeTabClicked(10842);
    EXPECT_EQ(lobby.gameTypes().getPushedID(), 10823);
    EXPECT_EQ(saved("Lobby/GameType"), 10823);
    EXPECT_EQ(lobby.currentListView(), GameTypeListView(1, 'O'));
    EXPECT_TRUE(lobby.isShown(lobby.tab("dlg.mainlobby.btn-gt-omaha")->layoutGroups.back()));
    // The menu tab is marked, the family's tabs are no top-row tabs.
    EXPECT_TRUE(lobby.gameTypes().isPushedOrChecked(10842));
    lobby.gameTypeTabClicked(10825);
    lobby.gameTypeTabClicked(10841);
    EXPECT_FALSE(lobby.isShown(lobby.tab("dlg.mainlobby.btn-gt-omaha")->layoutGroups.back()));
    lobby.gameTypeTabClicked(10842);
    EXPECT_EQ(lobby.gameTypes().getPushedID(), 10825);
    EXPECT_EQ(saved("Lobby/GameType"), 10825);
    EXPECT_EQ(lobby.currentListView(), GameTypeListView(1, 'X'));
}

TEST_F(TiledLobbySkin, RowsFollowTheSelectedTab)
{
    CSkinnedLobby& lobby = open();
    struct
    {
        // Each case gives a clicked tab and the rows expected below it. The Omaha menu shows its
        // own bar and no pot row, whereas Hold'em and all games keep the pot row.
        int id;
        bool pot, scheduled, sitAndGo, stakes, activity;
    } cases[] = {{10841, true, false, false, true, true},  // Hold'em
                 {10840, true, false, false, true, true},  // all
                 {10842, false, false, false, true, true}, // Omaha menu
                 {10846, false, true, false, false, false},
                 {10847, false, false, true, false, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        lobby.gameTypeTabClicked(c.id);
        EXPECT_TRUE(lobby.isShown(lobby.topRowGroup()));
        EXPECT_EQ(lobby.isShown(lobby.potRowGroup()), c.pot);
        EXPECT_EQ(lobby.isShown(lobby.scheduledRowGroup()), c.scheduled);
        EXPECT_EQ(lobby.isShown(lobby.sitAndGoRowGroup()), c.sitAndGo);
        EXPECT_TRUE(lobby.isShown(lobby.filterRowGroup()));
        // Under the scheduled tab these two rows depend on its sub-tab as well, which
        // ScheduledAndSitAndGoTabsShowTheRowsBelow covers. The pair given for 10846 is therefore
        // not compared.
        if (c.id != 10846)
        {
            EXPECT_EQ(lobby.isShown(lobby.stakesRowGroup()), c.stakes);
            EXPECT_EQ(lobby.isShown(lobby.activityRowGroup()), c.activity);
        }
    }
}

TEST_F(TiledLobbySkin, ARePressedTabDoesNothingAndTheBarFollowsItsTab)
{
    CSkinnedLobby& lobby = open();
    lobby.gameTypeTabClicked(10841);
    const int updates = lobby.listViewUpdates;
    // With the key removed, a second save of the same id would bring it back and be seen. The
    // counter does the same for a needless list update.
    Poker::cc::CAppSettings().remove("Lobby/GameType");
    lobby.gameTypeTabClicked(10841);
    EXPECT_EQ(lobby.listViewUpdates, updates);
    EXPECT_FALSE(isSaved("Lobby/GameType"));
    // A bar of collapsed-state tabs only has nothing to expand: it keeps showing its tabs.
    Poker::forms::CToggledControlsBarPanel* omaha = lobby.bar(4);
    ASSERT_NE(omaha, nullptr);
    EXPECT_FALSE(omaha->hasOverflowControls());
    omaha->showOverflowTabs(false);
    EXPECT_TRUE(omaha->isCollapsed());
    lobby.gameTypeTabClicked(10824);
    EXPECT_TRUE(omaha->isCollapsed());
}

TEST_F(TiledLobbySkin, CaptionsShowTheCountWithTheSkinsString)
{
    // The model holds two 'H' tables, while the caption is given 12 below. The number shown is
    // thus the one passed to setTabCount(), not one counted from the model.
    m_model.tables.applyTables({lobbytest::table(1, 'H'), lobbytest::table(2, 'H'), lobbytest::table(3, 'O')},
                               0, false);
    CSkinnedLobby& lobby = open();
    lobby.gameTypeTabClicked(10841);
    // The view picks the tab, and the first argument decides whether the count is added. With
    // false the plain caption returns, although the count is still 12.
    lobby.setTabCount(true, 12, GameTypeListView(1, 'H'));
    EXPECT_EQ(lobby.tabCaption("dlg.mainlobby.btn-gt-holdem"), "Hold'em (12)");
    lobby.setTabCount(false, 12, GameTypeListView(1, 'H'));
    EXPECT_EQ(lobby.tabCaption("dlg.mainlobby.btn-gt-holdem"), "Hold'em");
    // A view without a tab changes no caption.
    lobby.setTabCount(true, 3, GameTypeListView(3, 0));
    EXPECT_EQ(lobby.tabCaption("dlg.mainlobby.btn-gt-all"), "All games");
}

// --- sub-tabs

TEST_F(TiledLobbySkin, RePressingAPushedSubTabWritesNothing)
{
    CSkinnedLobby& lobby = open();
    using Handler = void (CSkinnedLobby::*)(int);
    // The handlers are member pointers, so that five rows run through the same steps. The
    // scheduled and the sit-and-go rows have their own test below, as they also change which rows
    // are shown.
    const std::tuple<const char*, Poker::scl::CButtonsGroup*, Handler> rows[] = {
        {"Lobby/MoneyType", &lobby.money(), &CSkinnedLobby::moneyTypeTabClicked},
        {"Lobby/PotType", &lobby.pot(), &CSkinnedLobby::potTypeTabClicked},
        {"Lobby/SpecialTournType", &lobby.special(), &CSkinnedLobby::specialTournTypeTabClicked},
        {"Lobby/Stakes", &lobby.stakes(), &CSkinnedLobby::stakesTabClicked},
        {"Lobby/GroupActivity", &lobby.activity(), &CSkinnedLobby::groupActivityTabClicked}};
    for (const auto& [key, group, handler] : rows)
    {
        SCOPED_TRACE(key);
        // Removing the key makes a write visible: a handler that saved the id already pushed would
        // bring the key back.
        Poker::cc::CAppSettings().remove(key);
        (lobby.*handler)(group->getPushedID());
        EXPECT_FALSE(isSaved(key));
        // Another tab is pushed and its control id saved.
        const int other = idAt(*group, 1);
        (lobby.*handler)(other);
        EXPECT_EQ(group->getPushedID(), other);
        EXPECT_EQ(saved(key), other);
    }
}

TEST_F(TiledLobbySkin, ScheduledAndSitAndGoTabsShowTheRowsBelow)
{
    CSkinnedLobby& lobby = open();
    lobby.gameTypeTabClicked(10846);
    struct
    {
        size_t index;
        bool stakes, special;
    } scheduled[] = {
        {1, true, false}, {3, true, false}, {4, false, true}, {0, false, false}, {2, false, false}};
    // The order matters. The stakes row shown by tab 3 has to go when tab 4 brings the special
    // row, and the special row has to go again at tab 0.
    for (const auto& c : scheduled)
    {
        SCOPED_TRACE(c.index);
        const int id = idAt(lobby.scheduled(), c.index);
        lobby.scheduledTypeTabClicked(id);
        EXPECT_EQ(lobby.isShown(lobby.stakesRowGroup()), c.stakes);
        EXPECT_EQ(lobby.isShown(lobby.specialRowGroup()), c.special);
        EXPECT_EQ(saved("Lobby/ScheduledType"), id);
    }
    // The sit-and-go tab has its own rule for the rows below: index 5 leads to the special row,
    // the tried tabs 1 and 3 to the stakes row, and 0 and 4 to neither.
    lobby.gameTypeTabClicked(10847);
    struct
    {
        size_t index;
        bool stakes, special;
    } sitAndGo[] = {
        {0, false, false}, {4, false, false}, {5, false, true}, {1, true, false}, {3, true, false}};
    for (const auto& c : sitAndGo)
    {
        SCOPED_TRACE(c.index);
        const int id = idAt(lobby.sitAndGo(), c.index);
        lobby.sitAndGoTypeTabClicked(id);
        EXPECT_EQ(lobby.isShown(lobby.stakesRowGroup()), c.stakes);
        EXPECT_EQ(lobby.isShown(lobby.specialRowGroup()), c.special);
        EXPECT_EQ(saved("Lobby/SnGType"), id);
    }
}

TEST_F(TiledLobbySkin, PlayMoneyTwiceRestoresTheColourAndPlayMoney)
{
    CSkinnedLobby& lobby = open();
    lobby.gameTypeTabClicked(10841);
    // Read before the first press, because that press replaces the skin's colour with 0xFFFFFFFF
    // and the second one has to bring it back.
    const uint32_t skinColour = WIN(&lobby.playMoney())->font().color();
    // The lobby starts in play-money mode here, so the first press switches it off and the second
    // switches it on again.
    lobby.playMoneyButtonClicked();
    EXPECT_FALSE(lobby.playMoneyMode());
    EXPECT_EQ(uint32_t(WIN(&lobby.playMoney())->font().color()), 0xFFFFFFFFu);
    lobby.playMoneyButtonClicked();
    EXPECT_TRUE(lobby.playMoneyMode());
    EXPECT_EQ(uint32_t(WIN(&lobby.playMoney())->font().color()), skinColour);
    // Pushes the fourth money tab in its group. With play money on, the filter still asks for 'P'.
    lobby.money().push(idAt(lobby.money(), 3));
    EXPECT_EQ(lobby.currentFilter()->m_moneyType, 'P');
}

TEST_F(TiledLobbySkin, UseFilterWithoutOptionsStaysClearAndAsksForTheDialog)
{
    CSkinnedLobby& lobby = open();
    lobby.gameTypeTabClicked(10841);
    Poker::utils::tablesFilter().reset();
    // The box is ticked by hand and the handler called as after a click. Since the filter was
    // reset, there are no options to use: the tick is taken back and the filter dialog asked for.
    lobby.useFilter().setCheckState(true, false);
    lobby.useFilterCheckBoxClicked();
    EXPECT_FALSE(lobby.useFilter().checkState());
    EXPECT_FALSE(Poker::utils::tablesFilter().m_useAdvancedOptions);
    EXPECT_EQ(lobby.filterDialogs, 1);
}

// --- start and reload

TEST_F(TiledLobbySkin, TheScreenViewIsTheTiledLobbys)
{
    CViews views;
    // Set before open(), since the view is reported while the lobby starts.
    Poker::gui::IPokerDialog::setServices(&views);
    open();
    // The services are a local object, so the pointer is taken back before the object goes out of
    // scope.
    Poker::gui::IPokerDialog::setServices(nullptr);
    EXPECT_EQ(views.views, (std::vector<std::string>{"dlg_mainlobby_tiled"}));
}

TEST_F(TiledLobbySkin, TheDefaultMoneyTypePicksTheMoneyTab)
{
    // Each money type leads to one position in the money row. Of the four, 'R' alone starts with
    // play money off, and the button then has the same white as after a press.
    const std::pair<int32_t, size_t> cases[] = {{'P', 0}, {'R', 1}, {'A', 2}, {'_', 3}};
    for (const auto& [type, index] : cases)
    {
        SCOPED_TRACE(type);
        m_manager.moneyType = type;
        CSkinnedLobby& lobby = open();
        EXPECT_EQ(lobby.money().getPushedIdx(), static_cast<int>(index));
        EXPECT_EQ(lobby.playMoneyMode(), type != 'R');
        if (type == 'R')
        {
            EXPECT_EQ(uint32_t(WIN(&lobby.playMoney())->font().color()), 0xFFFFFFFFu);
        }
        m_skinned.reset();
    }
}

TEST_F(TiledLobbySkin, NothingSavedPutsEveryRowOnAll)
{
    CSkinnedLobby& lobby = open();
    // The pot row differs from the others: its starting tab is the last of four, at index 3, while
    // the other rows start at index 0.
    EXPECT_EQ(lobby.pot().getPushedIdx(), 3);
    for (Poker::scl::CButtonsGroup* group :
         {&lobby.scheduled(), &lobby.sitAndGo(), &lobby.special(), &lobby.stakes(), &lobby.activity()})
        EXPECT_EQ(group->getPushedIdx(), 0);
}

TEST_F(TiledLobbySkin, SavedChoicesComeBackAtTheNextStart)
{
    Poker::cc::CAppSettings settings;
    // Ids are stored, not positions, and they must be there before open(). 10969 is the third
    // scheduled tab, the one that hides the stakes row.
    settings.setInt("Lobby/GameType", 10846);
    settings.setInt("Lobby/ScheduledType", 10969);
    settings.setInt("Lobby/Stakes", 10961);
    settings.setInt("Lobby/PotType", 10930);
    CSkinnedLobby& lobby = open();
    EXPECT_EQ(lobby.gameTypes().getPushedID(), 10846);
    EXPECT_EQ(lobby.scheduled().getPushedID(), 10969);
    EXPECT_EQ(lobby.stakes().getPushedID(), 10961);
    EXPECT_EQ(lobby.pot().getPushedID(), 10930);
    // The freeroll tab hides the stakes row.
    EXPECT_TRUE(lobby.isShown(lobby.scheduledRowGroup()));
    // The saved stakes tab is pushed all the same, so the choice is there when its row is shown
    // again.
    EXPECT_FALSE(lobby.isShown(lobby.stakesRowGroup()));
}

TEST_F(TiledLobbySkin, AReloadKeepsTheTabsAndPlayMoney)
{
    CSkinnedLobby& lobby = open();
    lobby.gameTypeTabClicked(10846);
    lobby.scheduledTypeTabClicked(10969);
    lobby.stakesTabClicked(idAt(lobby.stakes(), 2));
    // Switched off before the reload, so that the white has to be put back over the colour that
    // the skin gives the button.
    lobby.playMoneyButtonClicked();
    lobby.ReloadSkin(false);
    EXPECT_EQ(lobby.gameTypes().getPushedID(), 10846);
    EXPECT_EQ(lobby.scheduled().getPushedIdx(), 2);
    EXPECT_EQ(lobby.stakes().getPushedIdx(), 2);
    EXPECT_FALSE(lobby.playMoneyMode());
    EXPECT_EQ(uint32_t(WIN(&lobby.playMoney())->font().color()), 0xFFFFFFFFu);
    EXPECT_EQ(lobby.currentListView(), GameTypeListView(5, 0));
    // The rows still stack: the layout holds the reloaded windows.
    for (long id : lobby.groupIds())
        for (const auto& item : lobby.layout().findSection(static_cast<uint64_t>(id))->m_sectionItems)
            EXPECT_NE(item.window(), nullptr) << id;
    lobby.gameTypeTabClicked(10841);
    const auto bounds = [&lobby](long group)
    { return lobby.layout().findSection(static_cast<uint64_t>(group))->currentBounds(); };
    // The pot row begins exactly where the top row ends: the four hidden bars, which stand between
    // them in the order of the groups, take no height.
    EXPECT_EQ(bounds(lobby.potRowGroup()).y,
              bounds(lobby.topRowGroup()).y + bounds(lobby.topRowGroup()).height);
}

// --- control state

TEST_F(TiledLobbySkin, AccountButtonsFollowTheConnectionAndTheRequests)
{
    m_model.ready = false;
    CSkinnedLobby& lobby = open();
    EXPECT_FALSE(WIN(&lobby.login())->isVisible());
    EXPECT_TRUE(WIN(&lobby.logout())->isVisible());
    EXPECT_FALSE(WIN(&lobby.cashier())->isEnabled());
    // Both changes are made before one EnableControls() call, which reads the model anew. Being
    // ready brings the login button back, while the pending request keeps it disabled and leaves
    // the cashier enabled.
    m_model.ready = true;
    m_model.pending.insert(4);
    lobby.EnableControls();
    EXPECT_TRUE(WIN(&lobby.login())->isVisible());
    EXPECT_FALSE(WIN(&lobby.login())->isEnabled());
    EXPECT_FALSE(WIN(&lobby.logout())->isVisible());
    EXPECT_TRUE(WIN(&lobby.cashier())->isEnabled());
}

TEST_F(TiledLobbySkin, TheTitleIsWrittenOnlyWhenItChanges)
{
    CSkinnedLobby& lobby = open();
    EXPECT_EQ(lobby.dialogWindow()->text(), "Kav Poker");
    // Opening the lobby has already written the title, so the test compares with this count and
    // not with zero.
    const int writes = lobby.titleWrites;
    lobby.EnableControls();
    lobby.EnableControls();
    EXPECT_EQ(lobby.titleWrites, writes);
    m_model.loggedIn = true;
    m_model.name = "Alice";
    lobby.EnableControls();
    // One write for one change: the name appears in the title, and the refreshes without a change
    // before it added none.
    EXPECT_EQ(lobby.titleWrites, writes + 1);
    EXPECT_NE(std::string(lobby.dialogWindow()->text().c_str()).find("Alice"), std::string::npos);
}
