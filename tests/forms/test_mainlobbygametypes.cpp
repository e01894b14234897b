// The main lobby's game-type navigation (offscreen): the entries and their ids, menus, stored game
// type, tournaments, sit-and-go and the casino lobby, the view-setting tab rows and what they write,
// the casino category tabs and the web views' close requests.
#include "editedskin.h"
#include "mainlobbyfixture.h"

#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"

#include <QCoreApplication>

using namespace lobbytest;
using lum::base::CStringUtf8;
using Poker::forms::CMainLobby;
using Poker::scl::WIN;

namespace
{

// A missing button fails the test, but the assertion returns from this helper alone. The calling
// test goes on with its next line.
void press(CMainLobby& lobby, int id)
{
    Poker::scl::IButton* button = lobby.button(id);
    ASSERT_NE(button, nullptr) << id;
    lobby.buttonClicked(button);
}

bool shown(CMainLobby& lobby, const char* section)
{
    return lobby.isSectionShown(lobby.sectionKey(section));
}

// A null button gives -1 instead of a crash, so a missing link shows up as a plain mismatch of
// ids.
int id(const Poker::scl::IButton* button)
{
    return button ? WIN(button)->ctrlID() : -1;
}

// A missing key also reads as 0. Tests that must tell whether something was written at all use
// has() instead.
int stored(const char* key)
{
    return Poker::cc::CAppSettings().getInt(key, 0);
}

bool has(const char* key)
{
    return Poker::cc::CAppSettings().contains(key);
}

// Runs several short rounds, because an event handled in one round may post another for the next.
// Each round may take up to 10 ms.
void runPosted()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

// Adds nothing to the shared fixture and just gives these tests a suite of their own.
class MainLobbyGameTypes : public MainLobby
{
};

TEST_F(MainLobbyGameTypes, TheEntriesStandInTheirBarsWithTheirIdsAndLinks)
{
    CMainLobby& lobby = start();
    const auto& entries = lobby.gameTypeEntries();
    // The fixed indexes below depend on this count: 8 + 3 + 5 + 5 makes 21 family tabs, the cash
    // row takes entries 21 to 29 and the root row 30 to 34. An id is 10823 plus the index, so
    // entry 23 has 10846 and the last one 10857.
    ASSERT_EQ(entries.size(), 35u);
    // Omaha 8, Stud 3, Chinese 5, Lowball 5, cash 9, root 5, numbered in that order.
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(id(entries[i]->button), 10823 + static_cast<int>(i)) << i;
    // These are the fourteen first entries: the eight of Omaha, the three of Stud and the first
    // three of the Chinese family.
    const std::vector<std::string> captions = {"Omaha",       "Omaha H/L",    "Omaha 5",    "Omaha 5 H/L",
                                               "Omaha 6",     "Omaha 6 H/L",  "Courchevel", "Drawmaha",
                                               "7-Card Stud", "Stud H/L",     "Razz",       "Chinese poker",
                                               "Open face",   "OFC Pineapple"};
    for (size_t i = 0; i < captions.size(); ++i)
        EXPECT_EQ(entries[i]->caption.toStdString(), captions[i]);
    const std::vector<std::string> cashRow = {"All games", "Hold'em",   "Omaha",      "Stud", "Chinese",
                                              "Lowball",   "Pineapple", "6+ Hold'em", "Mixed"};
    for (size_t i = 0; i < cashRow.size(); ++i)
        EXPECT_EQ(entries[21 + i]->caption.toStdString(), cashRow[i]);
    // The ampersand is doubled because Qt reads a single one in a button text as the mark of a
    // shortcut key.
    EXPECT_EQ(entries[32]->caption.toStdString(), "Sit && Go");
    const std::array<int, 10> indexes = {0, 38, 40, 43, 36, 37, 47, 48, 26, 49};
    EXPECT_EQ(lobby.gameTypeIndexes(), indexes);
    // Links: an Omaha tab names the Omaha menu (10846) and shows the tables grid and its own bar.
    const auto& omaha = *entries[0];
    EXPECT_EQ(id(omaha.menuButton), 10846);
    ASSERT_EQ(omaha.sectionKeys.size(), 2u);
    EXPECT_EQ(omaha.sectionKeys[0], lobby.sectionKey("game-tables"));
    EXPECT_EQ(omaha.rootEntry, nullptr);
    // A menu has a default tab to push and names just its bar as section. The tables grid comes
    // from the tab that the menu pushes.
    const auto& omahaMenu = *entries[23];
    EXPECT_EQ(id(omahaMenu.defaultButton), 10823);
    EXPECT_EQ(omahaMenu.sectionKeys, std::vector<uint64_t>{lobby.sectionKey("cash-bar")});
    for (size_t i = 21; i < 30; ++i)
        EXPECT_EQ(id(entries[i]->rootEntry ? entries[i]->rootEntry->button : nullptr), 10853) << i;
    // These root tabs stand for themselves: no entry above them, and their own button as menu
    // button.
    for (size_t i = 30; i < 33; ++i)
    {
        EXPECT_EQ(entries[i]->rootEntry, nullptr);
        EXPECT_EQ(entries[i]->menuButton, entries[i]->button);
    }
    // The rummy tab ends the root row and shows the rummy grid.
    const auto& rummy = *entries[34];
    EXPECT_EQ(rummy.caption.toStdString(), "Rummy");
    EXPECT_EQ(rummy.menuButton, rummy.button);
    EXPECT_EQ(rummy.rootEntry, nullptr);
    ASSERT_EQ(rummy.sectionKeys.size(), 2u);
    // Two zero keys would be equal as well, so this keeps the comparison below from passing on
    // empty keys.
    EXPECT_NE(rummy.sectionKeys[0], 0u);
    EXPECT_EQ(rummy.sectionKeys[0], lobby.sectionKey("rummy"));
    EXPECT_EQ(rummy.sectionKeys[1], lobby.sectionKey("root-bar"));
    // The family bars are the skin's toggled panels, the cash row plain tabs.
    ASSERT_NE(lobby.gameTypeTabBar(4), nullptr);
    // The parent window shows where a tab was placed: an Omaha tab inside its family bar, a cash
    // tab directly on the lobby.
    EXPECT_EQ(WIN(omaha.button)->parentWindow(false), lobby.gameTypeTabBar(4));
    EXPECT_EQ(WIN(entries[21]->button)->parentWindow(false), &lobby);
    EXPECT_EQ(lobby.gameTypeTabBar(1), nullptr);
}

TEST_F(MainLobbyGameTypes, EachTabShowsItsIndexAndOnlyHoldemLikeTabsThePotTypes)
{
    struct Case
    {
        int tab;
        int index;
        bool potTypes;
        bool cashBar;
    };
    CMainLobby& lobby = start();
    // The menu buttons 10846 to 10849 and 10853 are left out, since pressing one pushes and stores
    // another tab, and the stored id is expected to equal the pressed one here.
    for (const Case& c :
         {Case{10844, 0, true, true}, Case{10845, 1, true, true}, Case{10850, 25, true, true},
          Case{10851, 27, true, true}, Case{10852, 26, false, true}, Case{10823, 2, false, true},
          Case{10831, 10, false, true}, Case{10834, 13, false, true}, Case{10839, 19, false, true},
          Case{10854, 32, false, false}, Case{10855, 33, false, false}, Case{10856, 34, false, false},
          Case{10857, 29, false, false}})
    {
        press(lobby, c.tab);
        EXPECT_EQ(lobby.activeTabIndex(), c.index) << c.tab;
        EXPECT_EQ(shown(lobby, "pot-type"), c.potTypes) << c.tab;
        EXPECT_EQ(shown(lobby, "cash-bar"), c.cashBar) << c.tab;
        EXPECT_TRUE(shown(lobby, "root-bar")) << c.tab;
        EXPECT_FALSE(shown(lobby, "stakes")) << c.tab;
        EXPECT_EQ(stored("Lobby/GameType"), c.tab);
    }
    press(lobby, 10857);
    EXPECT_TRUE(shown(lobby, "rummy"));
    // Rummy has a grid of its own, which takes the place of the tables grid.
    EXPECT_FALSE(shown(lobby, "game-tables"));
}

TEST_F(MainLobbyGameTypes, AMenuPushesItsDefaultAndAChosenFamilyTabComesBackWithIt)
{
    CMainLobby& lobby = start();
    press(lobby, 10846);
    EXPECT_EQ(lobby.gameTypeTabs().getPushedID(), 10823);
    // What gets stored is the tab that the menu pushed, not the menu itself.
    EXPECT_EQ(stored("Lobby/GameType"), 10823);
    // The menu and the cash-games menu above it are checked, not pushed.
    EXPECT_TRUE(lobby.gameTypeTabs().isPushedOrChecked(10846));
    EXPECT_TRUE(lobby.gameTypeTabs().isPushedOrChecked(10853));
    EXPECT_TRUE(shown(lobby, "game-tables"));
    // Picks a tab other than the default, leaves the family for 10845 and returns through the
    // menu. Getting 10825 and not 10823 shows that the menu remembers the last choice.
    press(lobby, 10825);
    press(lobby, 10845);
    EXPECT_FALSE(lobby.gameTypeTabs().isPushedOrChecked(10846));
    press(lobby, 10846);
    EXPECT_EQ(lobby.gameTypeTabs().getPushedID(), 10825);
    // The cash-games menu brings back the last cash tab.
    press(lobby, 10854);
    // The last cash tab was the Omaha tab 10825, so this menu goes straight to a tab two levels
    // down and not to the cash row's first one.
    press(lobby, 10853);
    EXPECT_EQ(lobby.gameTypeTabs().getPushedID(), 10825);
}

TEST_F(MainLobbyGameTypes, TheStoredGameTypeComesBackAndAnUnknownOneIsRemoved)
{
    struct Case
    {
        int stored;
        int pushed;
    };
    // A stored value of 0 stands for nothing stored. 99999 lies outside the entry ids 10823 to
    // 10857, so the lobby falls back to 10844 as it does with no value.
    for (const Case& c : {Case{0, 10844}, Case{10825, 10825}, Case{10854, 10854}, Case{99999, 10844}})
    {
        // The lobby of the round before has written its tab, which would otherwise be found by
        // this one.
        Poker::cc::CAppSettings().remove("Lobby/GameType");
        if (c.stored)
            store("Lobby/GameType", c.stored);
        CMainLobby& lobby = start();
        EXPECT_EQ(lobby.gameTypeTabs().getPushedID(), c.pushed) << c.stored;
        // The fallback is written back too: after the round with 99999 the settings hold 10844.
        EXPECT_EQ(stored("Lobby/GameType"), c.pushed) << c.stored;
        m_lobby.reset();
    }
}

TEST_F(MainLobbyGameTypes, ScheduledSitAndGoReplacesTheTournamentsGrid)
{
    CMainLobby& lobby = start();
    press(lobby, 10854);
    EXPECT_TRUE(shown(lobby, "tournaments"));
    EXPECT_TRUE(shown(lobby, "scheduled-type"));
    // This tab of the scheduled-type row moves the index from 32 to 33, the same index the
    // sit-and-go root tab 10855 gives. Pressing 10068 takes it back to 32.
    press(lobby, 10072);
    EXPECT_EQ(lobby.activeTabIndex(), 33);
    EXPECT_TRUE(shown(lobby, "sit-and-go"));
    EXPECT_FALSE(shown(lobby, "tournaments"));
    press(lobby, 10068);
    EXPECT_EQ(lobby.activeTabIndex(), 32);
    EXPECT_TRUE(shown(lobby, "tournaments"));
    EXPECT_FALSE(shown(lobby, "sit-and-go"));
}

TEST_F(MainLobbyGameTypes, TheCasinoShowsOnlyItsSectionsAndPokerComesBackToItsTab)
{
    m_factory.withCasino = true;
    CMainLobby& lobby = start();
    // A tab other than the start tab 10844 is chosen, so that coming back to it later cannot be
    // mistaken for the fallback.
    press(lobby, 10852);
    press(lobby, 11999);
    EXPECT_EQ(lobby.activeTabIndex(), -1);
    // Compares both ways: the casino panel has to be shown and each other section of the list
    // hidden.
    for (uint64_t key : lobby.gameTypeSections())
        EXPECT_EQ(lobby.isSectionShown(key), key == lobby.sectionKey("casino-panel")) << key;
    // Pressing a lobby type writes no setting, neither on the way into the casino nor on the way
    // back.
    EXPECT_FALSE(has("Lobby/LobbyType"));
    press(lobby, 11998);
    EXPECT_EQ(lobby.gameTypeTabs().getPushedID(), 10852);
    EXPECT_EQ(lobby.activeTabIndex(), 26);
    EXPECT_FALSE(lobby.isSectionShown(lobby.sectionKey("casino-panel")));
    EXPECT_FALSE(has("Lobby/LobbyType"));
}

TEST_F(MainLobbyGameTypes, APokerLobbyEnteredWithoutATabFallsBackToTheFirstRootTab)
{
    store("Lobby/LobbyType", 11999);
    CMainLobby& lobby = start();
    // Clears the pushed tab, so the poker lobby has no tab to return to and must pick one itself.
    lobby.gameTypeTabs().reset();
    press(lobby, 11998);
    EXPECT_EQ(lobby.gameTypeTabs().getPushedID(), 10844);
}

// The family bars hold collapsed-state tabs only: no more button, nothing to expand, also after a
// reload.
TEST_F(MainLobbyGameTypes, ABarOfCollapsedTabsOnlyStaysCollapsedOverAReload)
{
    CMainLobby& lobby = start();
    press(lobby, 10845);
    Poker::forms::CToggledControlsBarPanel* stud = lobby.gameTypeTabBar(13);
    ASSERT_NE(stud, nullptr);
    EXPECT_FALSE(stud->hasOverflowControls());
    // With no overflowing controls the more button has nothing to open, so a click on it must
    // leave the bar collapsed.
    stud->buttonClicked(&stud->moreButton());
    EXPECT_TRUE(stud->isCollapsed());
    lobby.ReloadSkin(false);
    // The reload keeps the same bar object, which is why the pointer taken before it can still be
    // used afterwards.
    EXPECT_EQ(lobby.gameTypeTabBar(13), stud);
    EXPECT_TRUE(stud->isCollapsed());
    EXPECT_EQ(lobby.gameTypeTabs().getPushedID(), 10845);
    // A reload must not add the entries a second time.
    EXPECT_EQ(lobby.gameTypeEntries().size(), 35u);
    press(lobby, 10831);
    EXPECT_TRUE(stud->isCollapsed());
}

TEST_F(MainLobbyGameTypes, ASkinWithoutAFamilyBarPlacesItsTabsPlainAndDropsTheOldBar)
{
    CMainLobby& lobby = start();
    ASSERT_NE(lobby.gameTypeTabBar(4), nullptr);
    // The skin is edited while the lobby is already running, so the missing bar takes effect with
    // the reload. The object stays in scope to the end of the test.
    CEditedSkin skin = CEditedSkin::withoutNode("gtype-tab-bar-omaha");
    lobby.ReloadSkin(false);
    EXPECT_EQ(lobby.gameTypeTabBar(4), nullptr);
    // The button is read from the entries after the reload. With its bar gone, the tab sits
    // directly on the lobby, and its menu below still pushes the default tab.
    EXPECT_EQ(WIN(lobby.gameTypeEntries()[0]->button)->parentWindow(false), &lobby);
    press(lobby, 10846);
    EXPECT_EQ(lobby.gameTypeTabs().getPushedID(), 10823);
}

// --- view settings

TEST_F(MainLobbyGameTypes, APushedTabPressedAgainWritesNothingButScheduledAndSitAndGoTabsAlwaysWrite)
{
    struct Case
    {
        int tab;
        const char* key;
        bool writes;
    };
    // Set before start() so that the money tab 11995 is already the pushed one when it is pressed
    // again below.
    m_manager.moneyType = 'P';
    CMainLobby& lobby = start();
    press(lobby, 10854);
    for (const Case& c : {Case{11995, "Lobby/MoneyType", false}, Case{10932, "Lobby/PotType", false},
                          Case{10978, "Lobby/SpecialTournType", false}, Case{10958, "Lobby/Stakes", false},
                          Case{11990, "Lobby/GroupActivity", false}, Case{10067, "Lobby/ScheduledType", true},
                          Case{10972, "Lobby/SnGType", true}})
    {
        // The key is removed first, so its presence afterwards can come from this press alone.
        Poker::cc::CAppSettings().remove(c.key);
        press(lobby, c.tab);
        EXPECT_EQ(has(c.key), c.writes) << c.key;
    }
    // Another tab of the same row is a real change and is written, unlike the repeated press
    // above.
    press(lobby, 11996);
    EXPECT_EQ(stored("Lobby/MoneyType"), 11996);
    press(lobby, 10961);
    EXPECT_EQ(stored("Lobby/Stakes"), 10961);
}

TEST_F(MainLobbyGameTypes, SpecialShowsTheSpecialTabsAndHidesStakesRegularAndSatelliteHideThem)
{
    struct Case
    {
        int tab;
        bool special;
    };
    CMainLobby& lobby = start();
    press(lobby, 10854);
    // Expected states alternate, so each press after the first has to switch the special row on or
    // off. The stakes row stays hidden in either state.
    for (const Case& c : {Case{10071, true}, Case{10068, false}, Case{10071, true}, Case{10070, false},
                          Case{10977, true}, Case{10976, false}})
    {
        press(lobby, c.tab);
        EXPECT_EQ(shown(lobby, "special-type"), c.special) << c.tab;
        EXPECT_FALSE(shown(lobby, "stakes")) << c.tab;
    }
}

TEST_F(MainLobbyGameTypes, CasinoTabsNameTheirCategoriesAndKeepTheirPlaceOverARebuild)
{
    m_factory.withCasino = true;
    CMainLobby& lobby = start();
    press(lobby, 11999);
    // The ids and names differ on purpose: "all" gets the caption "All games", and an underscore
    // in a name becomes a space.
    lobby.buildCasinoTabs({{"all", "All"}, {"slots", "Slots"}, {"new_games", "new_games"}}, true);
    ASSERT_EQ(lobby.casinoTabButtons().size(), 3u);
    ASSERT_NE(m_factory.casinoPanel, nullptr);
    // The tabs stand above the games page, however late the page names them.
    const auto tabsAbovePage = [&]
    {
        // The layout is run first, because the rectangles read below would otherwise be those from
        // before the tabs were built.
        lobby.layout().layout();
        const Poker::scl::CPosition tab = WIN(lobby.casinoTabButtons()[0])->windowRect();
        const Poker::scl::CPosition page = WIN(m_factory.casinoPanel)->windowRect();
        return tab.bottom() <= page.top() && tab.left() == page.left();
    };
    EXPECT_TRUE(tabsAbovePage());
    EXPECT_EQ(WIN(lobby.casinoTabButtons()[0])->text().toStdString(), "All games");
    EXPECT_EQ(WIN(lobby.casinoTabButtons()[2])->text().toStdString(), "new games");
    // Ids count up from 12800 in the order of the list, so the third tab has 12802.
    EXPECT_EQ(id(lobby.casinoTabButtons()[2]), 12802);
    EXPECT_TRUE(shown(lobby, "casino-tabs"));
    press(lobby, 12800);
    press(lobby, 12801);
    press(lobby, 12802);
    // The page gets category ids and not captions: "-1" for the tab of everything, and "new_games"
    // with its underscore.
    EXPECT_EQ(m_factory.casinoPanel->categories, (std::vector<CStringUtf8>{"-1", "slots", "new_games"}));
    // The tab pressed last was the third, which the new list of two no longer has. Nothing is
    // pushed right after the rebuild. Once the posted event has run, the last remaining tab 12801
    // is pushed and its category goes to the page.
    lobby.buildCasinoTabs({{"all", "All"}, {"slots", "Slots"}}, true);
    EXPECT_TRUE(tabsAbovePage());
    EXPECT_EQ(lobby.casinoTabs().getPushedIdx(), -1);
    runPosted();
    EXPECT_EQ(lobby.casinoTabs().getPushedID(), 12801);
    EXPECT_EQ(m_factory.casinoPanel->categories.back(), CStringUtf8("slots"));
}

// --- web views

TEST_F(MainLobbyGameTypes, ThePageClosingTheLoginViewOpensTheLoginUnlessOfferedAndTheMainViewAsksToQuit)
{
    CMainLobby& lobby = start();
    std::unique_ptr<Poker::scl::IBanner> view(Poker::scl::IBanner::createInstance(0));
    // The lobby tells its web views apart by control id: loaded as 10956 the view stands for the
    // login, as 10955 for the main view. The other arguments are the same in both calls.
    Poker::forms::clientResLoader().loadBanner(&lobby, 10956, "/mainlobby/banner1", 0, *view);
    lobby.webViewCloseRequested(view.get());
    EXPECT_EQ(m_manager.loginDialogs, 1);
    // With a login already offered, the same close request must not open a second dialog, so the
    // count stays at 1.
    m_manager.loginOffered = true;
    lobby.webViewCloseRequested(view.get());
    EXPECT_EQ(m_manager.loginDialogs, 1);
    // The banner object is used again for the other view, so its first window has to go before it
    // is loaded under the new id.
    WIN(view.get())->destroyWindow();
    Poker::forms::clientResLoader().loadBanner(&lobby, 10955, "/mainlobby/banner1", 0, *view);
    // The answer is set before the request, since the question is answered as soon as it comes up.
    // Declining must leave the lobby window open and the quit count at 0.
    m_boxes.setAccept(false);
    lobby.webViewCloseRequested(view.get());
    // The question may come from a posted event, so the queue is run before the boxes are counted.
    runPosted();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "Do you really want to quit Kav Poker?");
    EXPECT_TRUE(lobby.isWindow());
    EXPECT_EQ(m_quits, 0);
    WIN(view.get())->destroyWindow();
}
