// The main menu in a real window under Xvfb: "menu-settings.png" (the lobby's settings),
// "menu-settings-table.png" (a table's), "menu-main.png", "menu-games.png" (pushed over the main
// page), "menu-account.png" (separators, the two-factor panel beside) and "menu-quick.png" (the
// settings on the Qt Quick back end); the filter pages: "menu-ring-tables.png" (Chinese poker, so
// the scoring titles), "menu-game-types.png", "menu-bets-seats.png", "menu-tournaments.png" and
// "menu-filter-<page number>.png" of every other filter page.
#include "mainmenufilterfixture.h"
#include "recordingbannerview.h"

#include "table/cgameoptionsholder.h"

#include <QWidget>

namespace formstest
{
namespace
{

using Poker::forms::IMainMenuPanel;

// Every way of having no picture ends in a null QImage: no panel, a panel that isn't an IWindow, a
// window not created yet, or a Qt object that isn't a QWidget. dynamic_cast lets a null panel
// through as null, so callers needn't check first.
QImage grabPanel(Poker::gui::IPokerPanel* panel)
{
    auto* window = dynamic_cast<Poker::scl::IWindow*>(panel);
    QWidget* widget = window && window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
    return widget ? widget->grab().toImage() : QImage();
}

// Takes the bare picture name and adds the screenshot directory and ".png". A null image from
// grabPanel() and a failed write both come back as false, so one EXPECT_TRUE covers the grab and
// the file.
bool save(const QImage& image, const char* name)
{
    return !image.isNull() && image.save(kavtest::screenshotDir() + "/" + name + ".png");
}

// Shows the host window before the page is opened; the tests then wait on idle() before most
// grabs. Where subsystem() is 1 the pages are on the Qt Quick back end, and grabPanel(), which
// needs a QWidget, isn't used.
class MainMenuScreen : public MainMenuTest
{
protected:
    void SetUp() override
    {
        // The base has to run first: the host and the options used below belong to it. The options
        // are set here so that they are in place before a test opens its page.
        MainMenuTest::SetUp();
        host->show();
        options.setSound(false);
        options.setDontConfirmFold(true);
    }
    QImage navPicture() { return grabPanel(nav->navigation()->navigationPanel()); }
    kavtest::CRecordingBannerViews views;
};

TEST_P(MainMenuScreen, TheSettingsPage)
{
    IMainMenuPanel* menu = open(IMainMenuPanel::mpSettings, "Settings");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 6);
    ASSERT_TRUE(idle(menu));
    // Both choices hang on the same condition. The Quick run grabs the whole host window, and its
    // own file name keeps the two runs from overwriting each other's picture.
    EXPECT_TRUE(save(subsystem() == 1 ? host->grab() : navPicture(),
                     subsystem() == 1 ? "menu-quick" : "menu-settings"));
}

TEST_P(MainMenuScreen, TheSettingsPageOfATable)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "the Quick settings page is menu-quick.png";
    Poker::gui::CGameOptionsHolder table;
    table.attachTo(options, "1_e");
    // These two values go through the table's holder and not through options, before the page is
    // created with that holder.
    table.setAnimation(false);
    table.setMuckLosingHand(true);
    IMainMenuPanel* menu = nullptr;
    // The host wants a plain panel, while the test needs the IMainMenuPanel, so the callback keeps
    // the latter in menu by reference. If create() gives null, null is passed on and the assertion
    // after the call ends the test.
    host->addPanel(
        [&]
        {
            menu = IMainMenuPanel::create(subsystem(), &session, &pump, IMainMenuPanel::mpSettings, &table,
                                          "/mainmenutable");
            return menu ? menu->menuPanel() : nullptr;
        });
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 6);
    // This menu was added straight to the host and not pushed through nav, so navPicture()
    // wouldn't show it.
    EXPECT_TRUE(save(grabPanel(menu->menuPanel()), "menu-settings-table"));
}

TEST_P(MainMenuScreen, TheMainAndGamesPages)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "widgets pictures";
    IMainMenuPanel* main = open(IMainMenuPanel::mpMain, "Menu");
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(idle(main));
    EXPECT_TRUE(save(navPicture(), "menu-main"));
    click(main, 0);
    ASSERT_TRUE(idle(main));
    // Row 0 of the main page must have pushed the games page. Without this check a click that did
    // nothing would save the main page a second time as "menu-games.png".
    ASSERT_EQ(top()->page(), IMainMenuPanel::mpGames);
    EXPECT_TRUE(save(navPicture(), "menu-games"));
}

TEST_P(MainMenuScreen, TheAccountPageWithTheTwoFactorPanelBeside)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "widgets pictures";
    menuServices.avatar = true;
    IMainMenuPanel* menu = open(IMainMenuPanel::mpAccount, "Account");
    ASSERT_NE(menu, nullptr);
    // click() goes by position, so the count guards the index: with more or fewer rows, row 7
    // could be a different entry.
    ASSERT_EQ(rows(menu), 10);
    click(menu, 7);
    ASSERT_TRUE(idle(menu));
    ASSERT_NE(menu->childPanel(), nullptr);
    // Beside the menu, as the account panels place their panels' area.
    auto* child = dynamic_cast<Poker::scl::IWindow*>(menu->childPanel());
    child->setWindowRect(Poker::scl::CPosition(368, 0, 400, 440));
    // The child panel stands beside the menu, so the whole host is grabbed; navPicture() would
    // hold the navigation panel alone.
    EXPECT_TRUE(save(host->grab(), "menu-account"));
}

// Of the runs on the Quick back end, just TheSettingsPage takes a picture; the other three tests
// skip themselves.
INSTANTIATE_TEST_SUITE_P(BackEnds, MainMenuScreen, ::testing::Values(0, 1), backEndName);

class MainMenuFiltersScreen : public MainMenuFilters
{
protected:
    void SetUp() override
    {
        MainMenuFilters::SetUp();
        // A skip in SetUp() keeps GoogleTest from running the test body, so the tests of this
        // class need no check of their own. It also returns at once, and the host isn't shown.
        if (subsystem() == 1)
            GTEST_SKIP() << "widgets pictures";
        host->show();
    }
    // Opens, waits and saves in that order and stops at the first step that fails. The filters
    // have to be filled before the call, since the page is opened in here.
    bool picture(Page page, const char* title, const char* name)
    {
        IMainMenuPanel* menu = open(page, title);
        return menu != nullptr && idle(menu) && save(grabPanel(nav->navigation()->navigationPanel()), name);
    }
};

TEST_P(MainMenuFiltersScreen, TheRingTablePageForChinesePoker)
{
    // The game type goes in before the current filter is asked for. The filter is taken by
    // reference, so the lines below change the shared one and not a copy.
    Poker::utils::tablesGameType() = 78;
    Poker::utils::TTFilterTables& filter = Poker::utils::currentTablesFilter();
    filter.m_potTypes = {84};
    filter.m_stakeTypes = {2, 4};
    filter.m_maxPlayers = {2, 4};
    filter.m_hideEmpty = true;
    EXPECT_TRUE(picture(IMainMenuPanel::mpRingTables, "Cash games", "menu-ring-tables"));
}

TEST_P(MainMenuFiltersScreen, TheGameTypePage)
{
    Poker::utils::tablesFilter().m_gameTypes = {72, 79};
    EXPECT_TRUE(picture(IMainMenuPanel::mpRingTablesGT, "Game type", "menu-game-types"));
}

TEST_P(MainMenuFiltersScreen, TheBetsAndSeatsPage)
{
    sources.lowBets = {50, 200};
    // Three tables have 50 and one has 200, and those with 50 come with 6 and 9 seats. The chosen
    // stake of 50 and the chosen 9 seats thus each have an unchosen value next to them.
    sources.tables = {cashTable('H', 50, 6, 3), cashTable('H', 50, 9, 2), cashTable('H', 50, 6, 4),
                      cashTable('H', 200, 6, 5)};
    Poker::utils::tablesFilter().m_baseStake = 50;
    Poker::utils::tablesFilter().m_maxPlayers = {9};
    EXPECT_TRUE(picture(IMainMenuPanel::mpRingTablesBetsNumPlayers, "Bets and seats", "menu-bets-seats"));
}

TEST_P(MainMenuFiltersScreen, TheTournamentsPage)
{
    Poker::utils::TTFilterTournaments& filter = Poker::utils::tournamentsFilter();
    filter.m_gameTypes = {'H', 'O'};
    filter.m_potTypes = {'U'};
    filter.m_stakeTypes = {3, 4};
    filter.m_showReg = true;
    EXPECT_TRUE(picture(IMainMenuPanel::mpTournaments, "Tournaments", "menu-tournaments"));
}

// Every other filter page once, with a few values chosen: "menu-filter-<page number>.png".
TEST_P(MainMenuFiltersScreen, EveryFilterPage)
{
    configureFrom(sources.mixed,
                  R"(<mixed-games><mixed-game name="HORSE"/><mixed-game name="8-Game"/></mixed-games>)");
    sources.tables = {cashTable('H', 50, 6, 3), cashTable('H', 100, 9, 2)};
    Poker::utils::TTFilterTables& tables = Poker::utils::tablesFilter();
    tables.m_stakeTypes = {4};
    tables.m_maxPlayers = {6};
    tables.m_baseTimeouts = {5};
    tables.m_baseStake = 50;
    tables.m_groupActivity = 2;
    Poker::utils::sitAndGoTournamentsFilter().m_gameTypes = {'N'};
    Poker::utils::sitAndGoTournamentsFilter().m_potTypes = {'T'};
    Poker::utils::tournamentsFilter().m_useMoneyType = true;
    // Walks the page numbers with both ends included, so the loop depends on the order of the
    // enumerators. A page added between the two ends gets its picture without a change here,
    // unless it falls into the span skipped below.
    for (int page = IMainMenuPanel::mpRingTables10; page <= IMainMenuPanel::mpTournamentsSpeed; ++page)
    {
        if (page >= IMainMenuPanel::mpGames13 && page <= IMainMenuPanel::mpHandsHistory)
            continue;
        const std::string name = "menu-filter-" + std::to_string(page);
        // The old window is destroyed before the next one is constructed. With the assignment
        // alone, the new host would be built while the old one still existed.
        host.reset();
        host = std::make_unique<kavtest::CHostWindow>(subsystem(), &session, &pump);
        host->show();
        // EXPECT and not ASSERT, so one failing page is reported by its number and the rest still
        // get their pictures.
        EXPECT_TRUE(picture(static_cast<Page>(page), "Filter", name.c_str())) << page;
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, MainMenuFiltersScreen, ::testing::Values(0, 1), backEndName);

} // namespace
} // namespace formstest
