// The main lobby (offscreen): its skin load with every guard kind, the grids, the tab rows and their
// stored choices, the start and reload, closing and the window events.
#include "mainlobbyfixture.h"

#include "scl/ui/widgets/cgrid.h"

#include <QHeaderView>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <set>

using namespace lobbytest;
using lum::base::CStringUtf8;
using Poker::forms::CMainLobby;
using Poker::scl::WIN;

namespace
{

std::string text(const QString& s)
{
    return s.toStdString();
}

// A node renamed with its attributes kept.
std::vector<std::pair<std::string, std::string>> renamed(const std::string& node,
                                                         const std::string& attributes = "")
{
    // The opening and the closing tag are renamed together, so the skin stays well formed and only
    // the lookup of the node fails: "medium" becomes "medium-gone". The attributes have to be
    // spelled as they stand in the skin, because the opening tag is matched up to its bracket.
    return {{"<" + node + attributes + ">", "<" + node + "-gone" + attributes + ">"},
            {"</" + node + ">", "</" + node + "-gone>"}};
}

// A skin whose right column moves with the list grid ("auto-adjust").
SkinEdits followingColumn()
{
    // A "T" lets a control's top follow the grid's shift, and an "H" takes the same amount from
    // its height. The info grid gets both, so its bottom edge stays where it is; the button and
    // the labels only move.
    SkinEdits edits = {{"<game-table-info-grid>", "<game-table-info-grid auto-adjust=\"TH\">"}};
    for (const char* node : {"btn_goto", "lbltabledetails", "lblannouncements", "lbltablename"})
        edits.push_back({std::string("<") + node + ">", std::string("<") + node + " auto-adjust=\"T\">"});
    return edits;
}

} // namespace

// --- skin

TEST_F(MainLobby, AMissingUnguardedNodeEndsTheStartWithABox)
{
    const std::pair<const char*, const char*> nodes[] = {
        {"lbltables", ""}, {"btn_login", ""}, {"lbltablename", ""}, {"game-tables-grid", ""}};
    for (const auto& [node, attributes] : nodes)
    {
        SCOPED_TRACE(node);
        // The edited skin has to be in place before start() loads it and must outlive that load,
        // so it is a local declared first.
        const CEditedSkin skin(renamed(node, attributes));
        m_boxes.clear();
        CMainLobby& lobby = start();
        ASSERT_EQ(m_boxes.count(), 1);
        // The skin's own text; the loader's message goes to the log only.
        EXPECT_EQ(text(m_boxes.texts()[0]).find("Access to Null Xml Node"), std::string::npos);
        EXPECT_NE(text(m_boxes.texts()[0]).find("Kav Poker will now close."), std::string::npos);
        // The lobby object is still there after the failed load, but without a window.
        EXPECT_FALSE(lobby.isWindow());
    }
}

TEST_F(MainLobby, AConnectionStateOfFourRowsIsRefused)
{
    // The node itself stays and only its row count changes from five to four, so the refusal comes
    // from the check of the image, not from a missing node.
    const CEditedSkin skin(SkinEdits{{"<imgm cols=\"1\" rows=\"5\"><img src=\"connection-state.png\"/>",
                                      "<imgm cols=\"1\" rows=\"4\"><img src=\"connection-state.png\"/>"}});
    CMainLobby& lobby = start();
    ASSERT_EQ(m_boxes.count(), 1);
    // The skin's own text, no skin path; the loader's message goes to the log only.
    EXPECT_EQ(text(m_boxes.texts()[0]).find("st_connection_state"), std::string::npos);
    EXPECT_NE(text(m_boxes.texts()[0]).find("Kav Poker will now close."), std::string::npos);
    EXPECT_FALSE(lobby.isWindow());
}

TEST_F(MainLobby, TheWholeSkinLoadsEveryControl)
{
    CMainLobby& lobby = start();
    EXPECT_EQ(m_boxes.count(), 0);
    ASSERT_TRUE(lobby.isWindow());
    // A control that did not load has no window, and the id in the message tells which one it was.
    for (int id : {10949, 40155, 12863, 12864, 12868, 10808, 10810, 40101, 40111, 11999, 10931, 10962, 11994})
        EXPECT_TRUE(hasWindow(WIN(lobby.button(id)))) << id;
    EXPECT_TRUE(lobby.serverStateControlsLoaded());
    EXPECT_TRUE(hasWindow(WIN(lobby.staticAt("/lbltablesnonempty"))));
    // The name filter stands in the filter bar: untagged, it moves with the bar, not with the grid.
    // The right column stands beside the list, whose top moves with the filter panels: untagged too.
    EXPECT_EQ(WIN(&lobby.nameFilter())->ctrlTag(), CStringUtf8());
    EXPECT_EQ(WIN(lobby.grid(10936))->ctrlTag(), CStringUtf8());
    EXPECT_EQ(WIN(lobby.staticAt("/lbltables"))->ctrlTag(), CStringUtf8());
    // The first lobby goes before the skin is edited, so the next start loads the tagged skin from
    // scratch.
    m_lobby.reset();
    const CEditedSkin skin(followingColumn());
    EXPECT_EQ(WIN(start().grid(10936))->ctrlTag(), CStringUtf8("TH"));
}

// Each guard kind: the skin without the node loads, and the control stays without a window.
TEST_F(MainLobby, GuardedNodesMayBeMissing)
{
    struct Case
    {
        const char* node;
        const char* attributes;
        int buttonId;
    };
    // The attributes repeat the skin's own text, as with btn_offers; without them the opening tag
    // would not be matched and the node would stay.
    const Case cases[] = {{"btn_support", "", 40155},                 // node
                          {"btn_offers", " useText=\"true\"", 12864}, // window
                          {"btn_cust_money1", "", 10991},             // catch
                          {"btn_filter", "", 10949}};                 // catch, window destroyed
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.node);
        const CEditedSkin skin(renamed(c.node, c.attributes));
        m_boxes.clear();
        CMainLobby& lobby = start();
        EXPECT_EQ(m_boxes.count(), 0);
        ASSERT_TRUE(lobby.isWindow());
        // button() gives null for a control without a window, so its callers need a check for each
        // guarded node.
        EXPECT_EQ(lobby.button(c.buttonId), nullptr);
    }
}

TEST_F(MainLobby, AWindowGuardedControlTheNewSkinLacksLosesItsWindow)
{
    CMainLobby& lobby = start();
    // Shows that the button was there, so the null after the reload is a window taken away and not
    // one that never came.
    ASSERT_NE(lobby.button(12863), nullptr);
    const CEditedSkin skin(renamed("btn_chat"));
    // The controls live on over a reload. One whose node is gone has to lose its old window, or
    // the button of the former skin would stay on screen.
    lobby.ReloadSkin(false);
    EXPECT_EQ(lobby.button(12863), nullptr);
}

TEST_F(MainLobby, OneMissingCheckBoxLeavesTheOthers)
{
    const CEditedSkin skin(renamed("chkhidefull"));
    CMainLobby& lobby = start();
    ASSERT_TRUE(lobby.isWindow());
    // This is btn_filter's button, which must not go down with the missing check box.
    EXPECT_NE(lobby.button(10949), nullptr);
}

TEST_F(MainLobby, TheNonEmptyTablesCounterNeedsBothNodes)
{
    // Only the caption is taken out and the counter's own node is still there, yet the counter
    // gets no window: a number without its caption would mean nothing.
    const CEditedSkin skin(renamed("lblcaptablesnonempty"));
    CMainLobby& lobby = start();
    ASSERT_TRUE(lobby.isWindow());
    EXPECT_FALSE(hasWindow(WIN(lobby.staticAt("/lbltablesnonempty"))));
}

TEST_F(MainLobby, OneMissingServerStateStaticLeavesAllAlone)
{
    const CEditedSkin skin(renamed("st_game_server_bad_state_image", " visible=\"false\""));
    CMainLobby& lobby = start();
    ASSERT_TRUE(lobby.isWindow());
    EXPECT_FALSE(lobby.serverStateControlsLoaded());
    // The text static has its window although the set is incomplete, so a single window is no sign
    // that all are there; serverStateControlsLoaded() is what tells.
    EXPECT_TRUE(hasWindow(WIN(lobby.staticAt("/st_lobby_server_state_text"))));
    EXPECT_FALSE(hasWindow(WIN(lobby.staticAt("/st_game_server_unknown_state_image"))));
}

TEST_F(MainLobby, ASecondLoadDuplicatesNoGroup)
{
    CMainLobby& lobby = start();
    // Asks the lobby for its groups at each call, so the same lambda serves before and after the
    // reload.
    const auto sizes = [&]
    {
        return std::vector<size_t>{lobby.potTypeTabs().size(),   lobby.scheduledTypeTabs().size(),
                                   lobby.sngTypeTabs().size(),   lobby.specialTournTypeTabs().size(),
                                   lobby.stakesTabs().size(),    lobby.groupActivityTabs().size(),
                                   lobby.moneyTypeTabs().size(), lobby.lobbyTypeTabs().size()};
    };
    const std::vector<size_t> first = sizes();
    EXPECT_EQ(first, (std::vector<size_t>{4, 6, 6, 3, 5, 5, 4, 2}));
    const size_t flags = lobby.grid(10936)->icons().size();
    lobby.ReloadSkin(false);
    EXPECT_EQ(sizes(), first);
    EXPECT_EQ(lobby.grid(10936)->icons().size(), flags);
    // Five after two loads, not ten: the list is built anew rather than added to.
    EXPECT_EQ(lobby.ratingColors().size(), 5u);
}

// --- grids

TEST_F(MainLobby, OnlyALastControlColumnStopsTheStretch)
{
    {
        CMainLobby& lobby = start();
        // The table grids end with their rows' control column (the Chinese one too); the tournaments'
        // grid ends with its players.
        EXPECT_FALSE(lobby.grid(10933)->tableView()->horizontalHeader()->stretchLastSection());
        EXPECT_FALSE(lobby.grid(10934)->tableView()->horizontalHeader()->stretchLastSection());
        EXPECT_TRUE(lobby.grid(10937)->tableView()->horizontalHeader()->stretchLastSection());
        // The first lobby has to go before the skin below is edited; the block also ends the use
        // of its reference.
        m_lobby.reset();
    }
    // Swaps the last two columns, so the control column is still in the grid but no longer at its
    // end. The stretch therefore depends on the column's place, not on its presence.
    const CEditedSkin skin(
        SkinEdits{{"<col id=\"waiting\" width=\"74\" align=\"center\"/><col id=\"control\" width=\"136\" "
                   "align=\"center\"/>",
                   "<col id=\"control\" width=\"136\" align=\"center\"/><col id=\"waiting\" width=\"74\" "
                   "align=\"center\"/>"}});
    CMainLobby& lobby = start();
    EXPECT_TRUE(lobby.grid(10933)->tableView()->horizontalHeader()->stretchLastSection());
}

TEST_F(MainLobby, GridsGetTheirTitlesAndDefaultSorts)
{
    CMainLobby& lobby = start();
    const Poker::scl::CGrid& tables = *lobby.grid(10933);
    EXPECT_EQ(tables.columns().size(), 6u);
    // The tables start with the fullest on top, hence descending, and the tournaments with the
    // earliest start, hence ascending.
    EXPECT_EQ(tables.sortColumnId(), CStringUtf8("players"));
    EXPECT_FALSE(tables.sortAscending());
    EXPECT_EQ(lobby.grid(10937)->sortColumnId(), CStringUtf8("start"));
    EXPECT_TRUE(lobby.grid(10937)->sortAscending());
    EXPECT_EQ(lobby.grid(10939)->sortColumnId(), CStringUtf8("players"));
}

TEST_F(MainLobby, TheTournamentLabelFallsBackToTheTableLabel)
{
    {
        CMainLobby& lobby = start();
        // The two styles must differ while the image exists; otherwise their equality further down
        // would prove nothing.
        EXPECT_NE(lobby.tournamentLabelStyle().baseColor.value, lobby.tableLabelStyle().baseColor.value);
        m_lobby.reset();
    }
    const CEditedSkin skin(
        SkinEdits{{"<img src=\"tournament-label.png\"", "<img src=\"no-such-label.png\""}});
    CMainLobby& lobby = start();
    EXPECT_EQ(lobby.tournamentLabelStyle().baseColor.value, lobby.tableLabelStyle().baseColor.value);
    // The fixed value shows that the table label's colour was really read, and not that both
    // styles merely kept the same default.
    EXPECT_EQ(lobby.tournamentLabelStyle().baseColor.value, 0xFFD17D2Eu);
    EXPECT_EQ(lobby.tournamentLabelStyle().font.size(), lobby.tableLabelStyle().font.size());
}

TEST_F(MainLobby, RatingColoursWithoutTheirColourAreSkipped)
{
    // The five colours become three, the middle one without its attribute, so two remain. The
    // third then moves up to index 1, and the list has no gap where the colour is missing.
    const CEditedSkin skin(
        SkinEdits{{"<rating_color color=\"#9AA7B4\"/><rating_color color=\"#3CB371\"/><rating_color "
                   "color=\"#2E7DD1\"/>",
                   "<rating_color color=\"#9AA7B4\"/><rating_color/><rating_color color=\"#2E7DD1\"/>"},
                  {"<rating_color color=\"#9B59B6\"/><rating_color color=\"#E0B040\"/>", ""}});
    CMainLobby& lobby = start();
    ASSERT_EQ(lobby.ratingColors().size(), 2u);
    EXPECT_EQ(lobby.ratingColors()[1].value, Poker::gui::parseColorValue("#2E7DD1").value);
}

TEST_F(MainLobby, CountryFlagsNeedTheirColumnAndEndWithTheUnknownFlag)
{
    auto country = std::make_shared<Poker::CCountryInfo>();
    country->m_isoCode = "DE";
    country->m_name = "Germany";
    m_manager.countryList.addCountry(country, "");
    {
        CMainLobby& lobby = start();
        const auto& icons = lobby.grid(10936)->icons();
        ASSERT_EQ(icons.size(), 2u);
        EXPECT_EQ(icons[0].id, CStringUtf8("DE"));
        EXPECT_EQ(icons[0].toolTip, CStringUtf8("Germany"));
        EXPECT_EQ(icons[1].id, CStringUtf8("??"));
        EXPECT_EQ(icons[1].toolTip, CStringUtf8());
        m_lobby.reset();
    }
    // The country list still holds Germany, so the missing column alone is the reason for the
    // empty icon list.
    const CEditedSkin skin(SkinEdits{{"<col id=\"country-flag\" width=\"32\" align=\"center\"/>", ""}});
    CMainLobby& lobby = start();
    EXPECT_TRUE(lobby.grid(10936)->icons().empty());
}

// --- tab rows

TEST_F(MainLobby, StoredChoicesComeBack)
{
    struct Case
    {
        const char* key;
        int stored;
        // A pointer to the accessor lets one table cover several groups; it is applied to each new
        // lobby in the loop.
        Poker::scl::CButtonsGroup& (CMainLobby::*group)();
        int pushed;
    };
    // The groups treat an unknown number differently: 12345 gives the pot types their "all" button
    // 10932, but leaves the lobby types with nothing pushed, written as -1. A stored 0 for the
    // lobby type gives its default 11998.
    const Case cases[] = {
        {"Lobby/PotType", 10931, &CMainLobby::potTypeTabs, 10931},
        {"Lobby/PotType", 12345, &CMainLobby::potTypeTabs, 10932}, // unknown: the "all" of the start
        {"Lobby/LobbyType", 11999, &CMainLobby::lobbyTypeTabs, 11999},
        {"Lobby/LobbyType", 0, &CMainLobby::lobbyTypeTabs, 11998},
        {"Lobby/LobbyType", 12345, &CMainLobby::lobbyTypeTabs, -1},
        {"Lobby/Stakes", 10960, &CMainLobby::stakesTabs, 10960},
        {"Lobby/MoneyType", 11996, &CMainLobby::moneyTypeTabs, 11996},
        {"Lobby/ScheduledType", 10069, &CMainLobby::scheduledTypeTabs, 10069}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        store(c.key, c.stored);
        CMainLobby& lobby = start();
        EXPECT_EQ(pushedId((lobby.*c.group)()), c.pushed);
        m_lobby.reset();
        // Each row starts from settings without the previous row's choice, which would otherwise
        // be read again by the next lobby.
        Poker::cc::CAppSettings().remove(c.key);
    }
}

TEST_F(MainLobby, AMissingStakesButtonLeavesItsGroupEmpty)
{
    // The stored button itself exists in the edited skin, so the empty group is due to the missing
    // node and not to an unusable choice.
    store("Lobby/Stakes", 10959);
    const CEditedSkin skin(renamed("medium"));
    CMainLobby& lobby = start();
    ASSERT_TRUE(lobby.isWindow());
    EXPECT_TRUE(lobby.stakesTabs().isEmpty());
    // The buttons 10958 and 10959 are there without their group, while 10961 is missing. Code that
    // uses the stakes therefore has to check the group and not just a button. The next group is
    // filled as usual.
    EXPECT_NE(lobby.button(10958), nullptr);
    EXPECT_NE(lobby.button(10959), nullptr);
    EXPECT_EQ(lobby.button(10961), nullptr);
    EXPECT_FALSE(lobby.groupActivityTabs().isEmpty());
}

TEST_F(MainLobby, WithoutTheSitAndGoTabTheScheduledGroupKeepsSixButtons)
{
    store("Lobby/ScheduledType", 10072);
    const CEditedSkin skin(renamed("sng", " visible=\"false\""));
    CMainLobby& lobby = start();
    EXPECT_EQ(lobby.scheduledTypeTabs().size(), 6u);
    // The stored 10072 is not restored here; the group falls back to 10067, the button a first
    // start pushes as well.
    EXPECT_EQ(pushedId(lobby.scheduledTypeTabs()), 10067);
}

TEST_F(MainLobby, AReloadHandsTheCasinoTagsOn)
{
    CMainLobby& lobby = start();
    std::vector<std::vector<std::pair<CStringUtf8, CStringUtf8>>> calls;
    // Takes the place of the real builder, so the test sees what the reload passes on. The vector
    // counts the calls as well as keeping their pairs.
    lobby.m_buildCasinoTabs = [&](const std::vector<std::pair<CStringUtf8, CStringUtf8>>& pairs, int flag)
    {
        EXPECT_EQ(flag, 0);
        calls.push_back(pairs);
    };
    std::vector<std::unique_ptr<Poker::scl::IButton>> buttons;
    // A tag is split at its first bar: "A|B" gives A and B, and "C|D|E" gives C and "D|E". A tag
    // without a bar makes no pair, so three buttons lead to two.
    for (const char* tag : {"A|B", "none", "C|D|E"})
    {
        buttons.emplace_back(Poker::scl::IButton::createInstance(0, &lobby));
        // Any button node will do; the load is there to give the button a window that can carry a
        // tag.
        lobby.resLoader().loadButton(&lobby, -1, "/mainlobby/btn_support", 0x0B, CStringUtf8(),
                                     *buttons.back());
        WIN(buttons.back().get())->setCtrlTag(tag);
        lobby.casinoTabButtons().push_back(buttons.back().get());
    }
    lobby.ReloadSkin(false);
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<std::pair<CStringUtf8, CStringUtf8>> expected{{"A", "B"}, {"C", "D|E"}};
    EXPECT_EQ(calls[0], expected);
    // The lobby keeps bare pointers to buttons that this test owns. They are taken out before the
    // local vector frees them, as the lobby outlives it.
    lobby.casinoTabButtons().clear();
}

TEST_F(MainLobby, AReloadKeepsEveryPushedTabAndPushesNoStoredChoice)
{
    CMainLobby& lobby = start();
    lobby.potTypeTabs().push(10929);
    lobby.stakesTabs().push(10962);
    lobby.sngTypeTabs().push(10975);
    lobby.moneyTypeTabs().push(11997);
    lobby.lobbyTypeTabs().push(11999);
    // The stored 10931 differs from the pushed 10929, so a reload that read the settings again
    // would show up in the first check.
    store("Lobby/PotType", 10931);
    // Hides one of the two lobby type buttons to show that a reload keeps the visibility of each,
    // along with the pushed state.
    WIN(lobby.button(11999))->showWindow(false);
    lobby.ReloadSkin(false);
    EXPECT_EQ(pushedId(lobby.potTypeTabs()), 10929);
    EXPECT_EQ(pushedId(lobby.stakesTabs()), 10962);
    EXPECT_EQ(pushedId(lobby.sngTypeTabs()), 10975);
    EXPECT_EQ(pushedId(lobby.moneyTypeTabs()), 11997);
    EXPECT_EQ(pushedId(lobby.lobbyTypeTabs()), 11999);
    EXPECT_TRUE(WIN(lobby.button(11999))->isHidden());
    EXPECT_FALSE(WIN(lobby.button(11998))->isHidden());
}

TEST_F(MainLobby, ATabPressIsStored)
{
    CMainLobby& lobby = start();
    lobby.buttonClicked(lobby.button(10930));
    // The handler is called directly, so the push seen here is its own work and not that of a
    // mouse click on the button.
    EXPECT_EQ(pushedId(lobby.potTypeTabs()), 10930);
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Lobby/PotType", 0), 10930);
}

// --- the start

TEST_F(MainLobby, AFirstStartPushesTheDefaultMoneyTypeAndEveryAll)
{
    struct Case
    {
        int32_t moneyType;
        int pushed;
    };
    // 'X' stands for a value the lobby does not know, which leads to the "all" button 11998 as the
    // fallback.
    for (const Case& c : {Case{'P', 11995}, Case{'R', 11996}, Case{'A', 11997}, Case{'X', 11998}})
    {
        m_manager.moneyType = c.moneyType;
        CMainLobby& lobby = start();
        EXPECT_EQ(pushedId(lobby.moneyTypeTabs()), c.pushed);
        // The money type is chosen in its group although the chosen button is not on screen, so
        // code must not take a hidden button for an unpushed one.
        EXPECT_TRUE(WIN(lobby.moneyTypeTabs().getPushedButton())->isHidden());
        EXPECT_EQ(pushedId(lobby.potTypeTabs()), 10932);
        EXPECT_EQ(pushedId(lobby.scheduledTypeTabs()), 10067);
        EXPECT_EQ(pushedId(lobby.sngTypeTabs()), 10972);
        EXPECT_EQ(pushedId(lobby.specialTournTypeTabs()), 10978);
        EXPECT_EQ(pushedId(lobby.stakesTabs()), 10958);
        EXPECT_EQ(pushedId(lobby.groupActivityTabs()), 11990);
        EXPECT_EQ(lobby.activeTabIndex(), 0);
        // The play-money button, the lists' money choice, is on screen from the start.
        EXPECT_FALSE(WIN(&lobby.playMoneyButton())->isHidden());
        m_lobby.reset();
    }
}

// A start before the room's currencies: the "all" tab stands in; their arrival brings the default once,
// unless the player has pressed a money tab meanwhile.
TEST_F(MainLobby, AStartBeforeTheCurrenciesTakesTheirDefaultWhenTheyArrive)
{
    // Makes a new notification for each call, since every round sends two.
    const auto currencies = []
    { return std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntCurrenciesUpdate); };
    for (const bool playerChose : {false, true})
    {
        // The value before the currencies arrive matches no money type, so the start pushes 11998.
        m_manager.moneyType = '_';
        CMainLobby& lobby = start();
        EXPECT_EQ(pushedId(lobby.moneyTypeTabs()), 11998);
        EXPECT_TRUE(lobby.playMoneyShown());
        if (playerChose)
            lobby.buttonClicked(lobby.button(11995));
        m_manager.moneyType = 'R';
        lobby.queueNotification(currencies().get());
        EXPECT_EQ(pushedId(lobby.moneyTypeTabs()), playerChose ? 11995 : 11996) << playerChose;
        // The shown money follows the choice: real money by default switches play money off, while
        // a player's press on 11995 keeps it.
        EXPECT_EQ(lobby.playMoneyShown(), playerChose);
        // Later updates leave the choice alone.
        m_manager.moneyType = 'P';
        // The second update brings 'P', which would lead to 11995. In the round without a press
        // 11996 must stay, so the default is taken once only.
        lobby.queueNotification(currencies().get());
        EXPECT_EQ(pushedId(lobby.moneyTypeTabs()), playerChose ? 11995 : 11996);
        m_lobby.reset();
    }
}

TEST_F(MainLobby, RealMoneyByDefaultDrawsThePlayMoneyButtonWhiteOverReloads)
{
    m_manager.moneyType = 'R';
    CMainLobby& lobby = start();
    EXPECT_FALSE(lobby.playMoneyShown());
    EXPECT_EQ(WIN(&lobby.playMoneyButton())->font().color().value, 0xFFFFFFFFu);
    lobby.ReloadSkin(false);
    // The reload sets the button's font from the skin again, so the white has to be applied after
    // it, not just at the start.
    EXPECT_EQ(WIN(&lobby.playMoneyButton())->font().color().value, 0xFFFFFFFFu);
    lobby.togglePlayMoney();
    // With play money on, the button shows a colour other than the white; it is compared through
    // the skin's own colour parser.
    EXPECT_EQ(WIN(&lobby.playMoneyButton())->font().color().value,
              Poker::gui::parseColorValue("#F2F4F7").value);
}

TEST_F(MainLobby, UpdateIntervalsAreDrawnAnewBetweenThirtyAndThirtySevenAndAHalfSeconds)
{
    CMainLobby& lobby = start();
    std::set<int> seen;
    // Twenty rounds with three values each give sixty draws between 30000 and 37500 ms. That all
    // of them agree by chance is practically impossible, so a single value in the set means a
    // constant interval.
    for (int i = 0; i < 20; ++i)
    {
        lobby.startUpdateTimers();
        for (int value : {lobby.tablesListUpdateInterval(), lobby.tournamentsListUpdateInterval(),
                          lobby.lobbyStatsUpdateInterval()})
        {
            EXPECT_GE(value, 30000);
            EXPECT_LE(value, 37500);
            seen.insert(value);
        }
    }
    EXPECT_GT(seen.size(), 1u);
    EXPECT_NE(lobby.findTimer(CMainLobby::kLobbyStatsTimer), nullptr);
    EXPECT_NE(lobby.findTimer(CMainLobby::kClockTimer), nullptr);
}

TEST_F(MainLobby, TheLobbyChatOpensOnceAfterTheStartWhenStored)
{
    // Stored before start(), as the lobby reads it on the way up.
    Poker::cc::CAppSettings().setBool("Lobby/ShowLobbyChatOnStartup", true);
    start();
    // The start only posts the opening, so that the chat does not come up while the lobby is still
    // being built. The second round of events below would reveal another opening.
    EXPECT_EQ(m_factory.chatOpenings, 0);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_factory.chatOpenings, 1);
}

// --- closing

TEST_F(MainLobby, ANegativeResultClosesUnasked)
{
    CMainLobby& lobby = start();
    EXPECT_TRUE(lobby.closeForm(-1));
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_FALSE(lobby.isWindow());
    EXPECT_EQ(m_manager.mainDialogCleared, 1);
    // A negative result skips the table windows as well as the question; only the main dialog is
    // reported as gone.
    EXPECT_EQ(m_manager.tableClosings, 0);
}

TEST_F(MainLobby, AQuestionOpenInATableWindowKeepsTheLobby)
{
    CMainLobby& lobby = start();
    m_manager.tableQuestions = 1;
    lobby.closeForm(0);
    EXPECT_TRUE(lobby.isWindow());
    // The request is remembered although the lobby stays, and no second question is put over the
    // one in the table window.
    EXPECT_TRUE(m_manager.quitRequested);
    EXPECT_EQ(m_boxes.count(), 0);
}

TEST_F(MainLobby, NotLoggedInThePlainQuestionIsAsked)
{
    CMainLobby& lobby = start();
    m_boxes.setAccept(false);
    lobby.closeForm(0);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(text(m_boxes.texts()[0]), "Do you really want to quit Kav Poker?");
    EXPECT_TRUE(lobby.isWindow());
    EXPECT_FALSE(m_manager.quitRequested);
    // A refused quit must leave no trace: neither the request nor the chat setting is kept.
    EXPECT_FALSE(Poker::cc::CAppSettings().contains("Lobby/ShowLobbyChatOnStartup"));
    m_boxes.setAccept(true);
    // The chat's state is stored by the close that goes through; this is the setting that the next
    // start reads.
    m_manager.chatVisible = true;
    lobby.closeForm(0);
    EXPECT_FALSE(lobby.isWindow());
    EXPECT_EQ(m_manager.tableClosings, 1);
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("Lobby/ShowLobbyChatOnStartup", false));
}

TEST_F(MainLobby, ATableWindowThatStaysKeepsTheLobby)
{
    CMainLobby& lobby = start();
    m_manager.tablesClose = false;
    lobby.closeForm(0);
    EXPECT_TRUE(lobby.isWindow());
    // A table that refuses to close withdraws the request. Were it kept, the next close would go
    // through without a question, as with quitRequested set.
    EXPECT_FALSE(m_manager.quitRequested);
}

TEST_F(MainLobby, ASecondRequestAsksNothing)
{
    CMainLobby& lobby = start();
    // Stands for a quit already under way: the lobby then closes without asking, whatever
    // non-negative result it is given.
    m_manager.quitRequested = true;
    lobby.closeForm(7);
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_FALSE(lobby.isWindow());
}

TEST_F(MainLobby, ARegisteringTournamentOffersTheUnregisterDialog)
{
    // The dialog is offered only if the skin has this node; it is added just before the end of the
    // skin.
    const CEditedSkin skin(SkinEdits{{"</skin>", "<unregister_from_tournaments/></skin>"}});
    m_manager.loggedIn = true;
    m_manager.registering = true;
    CMainLobby& lobby = start();
    // Result 2 keeps the lobby open and result 1 lets it close. In both cases the dialog takes the
    // place of the plain question, so no box appears.
    m_factory.unregisterResult = 2;
    lobby.closeForm(0);
    EXPECT_EQ(m_factory.unregisterDialogs, 1);
    EXPECT_TRUE(m_factory.lastQuitting);
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_TRUE(lobby.isWindow());
    m_factory.unregisterResult = 1;
    lobby.closeForm(0);
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_FALSE(lobby.isWindow());
}

TEST_F(MainLobby, WithoutAnUnregisterDialogThePlainQuestionIsAsked)
{
    m_manager.loggedIn = true;
    m_manager.registering = true;
    struct Case
    {
        bool withNode;
        bool throws;
    };
    // The three ways to have no dialog are a skin without the node, a dialog that gives no result
    // and one that throws. Each must end in the plain question, so the player can still quit.
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{true, true}})
    {
        // A pointer, because only two of the rounds edit the skin and the edit has to last until
        // the round ends.
        std::unique_ptr<CEditedSkin> skin;
        if (c.withNode)
            skin = std::make_unique<CEditedSkin>(std::vector<std::pair<std::string, std::string>>{
                {"</skin>", "<unregister_from_tournaments/></skin>"}});
        m_factory.unregisterThrows = c.throws;
        m_factory.unregisterResult.reset();
        m_boxes.clear();
        CMainLobby& lobby = start();
        lobby.closeForm(0);
        ASSERT_EQ(m_boxes.count(), 1);
        EXPECT_EQ(text(m_boxes.texts()[0]), "Do you really want to quit Kav Poker?");
        EXPECT_FALSE(lobby.isWindow());
        m_lobby.reset();
    }
}

TEST_F(MainLobby, TheCloseEndsTheEventLoopOnce)
{
    CMainLobby& lobby = start();
    lobby.closeForm(0);
    EXPECT_EQ(m_quits, 1);
    EXPECT_FALSE(lobby.isWindow());
    // The timers end with the window; one left running would call into a lobby that has already
    // closed.
    EXPECT_EQ(lobby.findTimer(CMainLobby::kClockTimer), nullptr);
    EXPECT_EQ(lobby.findTimer(CMainLobby::kLobbyStatsTimer), nullptr);
    // A close of the closed lobby must neither ask again nor end the event loop a second time;
    // both counts stay at one.
    lobby.closeForm(0);
    EXPECT_EQ(m_quits, 1);
    EXPECT_EQ(m_boxes.count(), 1);
}

// --- window events

TEST_F(MainLobby, ALayoutChangeMovesByTheTags)
{
    const CEditedSkin skin(followingColumn());
    CMainLobby& lobby = start();
    Poker::scl::IWindow* grid = WIN(lobby.grid(10936));
    Poker::scl::IWindow* goTo = WIN(lobby.button(10808));
    Poker::scl::IWindow* counter = WIN(lobby.staticAt("/lbltables"));
    const auto rectOf = [](Poker::scl::IWindow* w)
    { return Poker::scl::sclCast<Poker::scl::IControl>(w)->originalPosition(); };
    const Poker::scl::CPosition gridBefore = rectOf(grid);
    const Poker::scl::CPosition goToBefore = rectOf(goTo);
    const Poker::scl::CPosition counterBefore = rectOf(counter);
    // A move by 12 adds 12 to the top of a control tagged "T" and takes 12 off the height of one
    // tagged "H" as well. The untagged counter gets the same call and stays where it is, so
    // callers need not sort the controls first.
    for (Poker::scl::IWindow* w : {grid, goTo, counter})
        lobby.moveWindowBy(12, w);
    EXPECT_EQ(rectOf(grid).y, gridBefore.y + 12);
    EXPECT_EQ(rectOf(grid).height, gridBefore.height - 12);
    EXPECT_EQ(rectOf(goTo).y, goToBefore.y + 12);
    EXPECT_EQ(rectOf(goTo).height, goToBefore.height);
    EXPECT_EQ(rectOf(counter).y, counterBefore.y);
}

// The right column follows the shown list grid's shift from its skin place once, whichever grid was
// shown first, over a reload and a window resize.
TEST_F(MainLobby, TheRightColumnMovesOnceWithTheListGrid)
{
    const CEditedSkin skin(followingColumn());
    CMainLobby& lobby = start();
    // Reads a node's place straight from the skin, as the fixed base for the sums below; the
    // controls' own positions have already been shifted.
    const auto skinRect = [&](const char* node)
    {
        Poker::scl::CPosition pos;
        EXPECT_TRUE(lobby.resLoader().getPosition(CStringUtf8("/mainlobby/") + node, pos, "pos")) << node;
        return pos;
    };
    const auto rectOf = [](Poker::scl::IWindow* w)
    { return Poker::scl::sclCast<Poker::scl::IControl>(w)->originalPosition(); };
    // The controls stand below the menu bar.
    const int bar = lobby.mainMenuBarHeight();
    // What is left of the list grid's top after its skin place and the menu bar are taken off is
    // the shift the right column must follow.
    const int shift = rectOf(WIN(lobby.grid(10989))).y - skinRect("game-tables-all-grid").y - bar;
    // With a shift of zero the column would stand right without ever moving, and the rest of the
    // test would prove nothing.
    ASSERT_NE(shift, 0);
    auto* widget = qobject_cast<QWidget*>(lobby.qObject());
    // The steps run on one lobby and build on each other, so a shift applied twice in any of them
    // also shows in those that follow.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"start", [] {}},
        {"Hold'em shows another grid", [&] { lobby.buttonClicked(lobby.button(10845)); }},
        {"reload", [&] { lobby.ReloadSkin(false); }},
        {"resize", [&] { widget->resize(widget->width() + 100, widget->height() + 60); }},
        {"tournaments and back",
         [&]
         {
             lobby.buttonClicked(lobby.button(10854));
             lobby.buttonClicked(lobby.button(10853));
         }},
        {"all games", [&] { lobby.buttonClicked(lobby.button(10844)); }}};
    for (const auto& [step, act] : steps)
    {
        act();
        QCoreApplication::processEvents();
        for (const auto& [node, window] : {std::pair<const char*, Poker::scl::IWindow*>{
                                               "lbltabledetails", WIN(lobby.staticAt("/lbltabledetails"))},
                                           {"lblannouncements", WIN(lobby.staticAt("/lblannouncements"))},
                                           {"lbltablename", WIN(lobby.staticAt("/lbltablename"))},
                                           {"btn_goto", WIN(lobby.button(10808))},
                                           {"game-table-info-grid", WIN(lobby.grid(10936))}})
            EXPECT_EQ(rectOf(window).y, skinRect(node).y + bar + shift) << step << ": " << node;
        EXPECT_EQ(rectOf(WIN(lobby.grid(10936))).height, skinRect("game-table-info-grid").height - shift)
            << step;
    }
}

TEST_F(MainLobby, TheLanguageButtonShowsOnceTheSkinIsLoaded)
{
    CMainLobby& lobby = start();
    auto* panel = dynamic_cast<Poker::scl::IWindow*>(lobby.languageButtonPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isHidden());
    lobby.ReloadSkin(false);
    // The panel is asked for again instead of using the pointer from before the reload.
    panel = dynamic_cast<Poker::scl::IWindow*>(lobby.languageButtonPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isHidden());
}

TEST_F(MainLobby, LosingTheActivationClosesTheMoreMenuAndTheLanguageListGainingItKeepsThem)
{
    // Activation, deactivation and a press on the background, each on a lobby of its own: the
    // activation a click on the inactive lobby brings comes after that click opened its pop-up.
    for (int event = 0; event < 3; ++event)
    {
        SCOPED_TRACE(event);
        CMainLobby& lobby = start();
        auto* language = dynamic_cast<Poker::forms::ILanguageButtonPanel*>(lobby.languageButtonPanel());
        ASSERT_NE(language, nullptr);
        int closes = 0;
        // The panel adds to closes whenever it is closed. It is created on the heap and left to
        // the lobby, as the test never deletes it.
        lobby.setMoreMenuPanel(new CCountingPanel(&m_session, &m_pump, closes));
        language->openSelectionPanel();
        // The list has to be open and not yet closing, or the result below would not come from the
        // event.
        ASSERT_NE(language->selectionPanel(), nullptr);
        ASSERT_FALSE(language->selectionPanel()->isClosing());
        if (event < 2)
            lobby.formActivated(event == 0, false);
        else
            lobby.mousePressed(Poker::scl::CPoint(1, 1), true, false);
        // The list slides out, so right after the event it may still exist; one already on its way
        // out counts as closed.
        const bool closing = language->selectionPanel() == nullptr || language->selectionPanel()->isClosing();
        EXPECT_EQ(closing, event != 0);
        // The menu closes only when the activation is lost. A press on the background closes the
        // language list but is not what closes the menu.
        EXPECT_EQ(closes, event == 1 ? 1 : 0);
        lobby.ReloadSkin(false);
        lobby.closeForm(-1);
        // The lobby must not keep pointers to either panel after the close, even with a reload in
        // between.
        EXPECT_EQ(lobby.moreMenuPanel(), nullptr);
        EXPECT_EQ(lobby.languageButtonPanel(), nullptr);
        m_lobby.reset();
        // Objects given to deleteLater() are freed by an event that an ordinary round of
        // processing may leave waiting, so it is sent explicitly before the next lobby starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Three lobbies make three panels although each one was reloaded, so a reload keeps the
    // language panel instead of creating another.
    EXPECT_EQ(m_factory.languagePanels, 3);
}

// The rummy tab shows no poker jackpot plate and no poker tiles (the tournament and Spin & Go
// banners); a poker tab shows them again where the window has put them, over a resize and a reload
// on either tab.
TEST_F(MainLobby, TheRummyTabHidesThePokerSidePanelAndAPokerTabShowsItInPlace)
{
    m_factory.withJackpot = true;
    CMainLobby& lobby = start();
    auto* widget = qobject_cast<QWidget*>(lobby.qObject());
    ASSERT_NE(widget, nullptr);
    widget->show();
    ASSERT_NE(lobby.jackpotPanel(), nullptr);
    // The windows are fetched at each call, so no pointer from before a reload is used after it.
    const auto sidePanel = [&lobby]
    {
        return std::vector<Poker::scl::IWindow*>{WIN(lobby.jackpotPanel()), WIN(lobby.bannerAt(0)),
                                                 WIN(lobby.bannerAt(1))};
    };
    const auto rects = [&sidePanel]
    {
        std::vector<Poker::scl::CPosition> all;
        for (Poker::scl::IWindow* w : sidePanel())
            all.push_back(w->windowRect());
        return all;
    };
    const auto shown = [&sidePanel]
    {
        std::vector<bool> all;
        // A control without a window counts as not shown, so a banner that failed to load cannot
        // pass for a visible one.
        for (Poker::scl::IWindow* w : sidePanel())
            all.push_back(hasWindow(w) && !w->isHidden());
        return all;
    };
    const std::vector<bool> none(3, false), all(3, true);
    const auto press = [&lobby](int id)
    {
        lobby.buttonClicked(lobby.button(id));
        QCoreApplication::processEvents();
    };
    const auto grow = [widget](int by)
    {
        // Half as much in height as in width: 120 makes the window 120 wider and 60 higher, and
        // -120 takes exactly that back.
        widget->resize(widget->width() + by, widget->height() + by / 2);
        QCoreApplication::processEvents();
    };
    // The plate shows itself once it has an amount, as the room's jackpot carousel does.
    const auto plateShowsItself = [&lobby]
    {
        WIN(lobby.jackpotPanel())->showWindow(true);
        QCoreApplication::processEvents();
    };
    const int allGames = 10844, rummy = 10857;
    plateShowsItself();
    press(allGames);
    EXPECT_EQ(shown(), all);

    // Where the poker tab's resize puts the side panel, and where a reload on it puts it.
    grow(120);
    // The reference places come from a resize on the poker tab. It is then undone and repeated on
    // the rummy tab, where the side panel is hidden, and the return to a poker tab must give the
    // same places.
    const std::vector<Poker::scl::CPosition> grown = rects();
    grow(-120);
    press(rummy);
    EXPECT_EQ(lobby.activeTabIndex(), 29);
    EXPECT_EQ(shown(), none);
    grow(120);
    EXPECT_EQ(shown(), none);
    // The plate asks to be shown by itself, not through a tab press, so hiding it once on the tab
    // change is not enough: the rummy tab has to hold it back.
    plateShowsItself();
    EXPECT_EQ(shown(), none) << "the plate moving on to its next jackpot";
    press(allGames);
    EXPECT_EQ(shown(), all);
    EXPECT_EQ(rects(), grown);

    lobby.ReloadSkin(false);
    plateShowsItself();
    // Taken at the grown size, which does not change any more, so the places after the reload on
    // the rummy tab can be compared with these directly.
    const std::vector<Poker::scl::CPosition> reloaded = rects();
    EXPECT_EQ(shown(), all);
    press(rummy);
    lobby.ReloadSkin(false);
    plateShowsItself();
    EXPECT_EQ(shown(), none) << "a reload on the rummy tab";
    press(allGames);
    EXPECT_EQ(shown(), all);
    EXPECT_EQ(rects(), reloaded);

    // Turn after turn, each tab's press gives the side panel its state at once, the plate moving on
    // to its next jackpot between them.
    const int holdem = 10845, tournaments = 10853;
    // The flag says whether the tab shows the side panel. Rummy comes twice in a row once, because
    // a second press on the same tab must not bring the panel back, as a mere toggle would.
    const std::pair<int, bool> turns[] = {
        {holdem, true},   {rummy, false}, {tournaments, true}, {rummy, false}, {rummy, false},
        {allGames, true}, {rummy, false}, {holdem, true},      {rummy, false}, {allGames, true}};
    for (const auto& [tab, poker] : turns)
    {
        SCOPED_TRACE(tab);
        press(tab);
        EXPECT_EQ(shown(), poker ? all : none);
        // Checked before and after the plate's own showing: the tab alone decides in both cases,
        // however often the tabs have changed.
        plateShowsItself();
        EXPECT_EQ(shown(), poker ? all : none);
    }
}
