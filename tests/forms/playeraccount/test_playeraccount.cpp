// The account pages: over a table window the page mirrors the table's controls (not seated, sitting
// out, cash and tournament sets, a skin without the no-straddle box), passes clicks on to the
// table's control, menu command or handler and closes, ticks the table's boxes and stays, follows
// the sitting-out tables for back-anywhere and pushes the settings page at the table's scale; the
// navigation frame picks its skin node, closes on a press outside its view area, and is sink 5120;
// the lobby's page shows the version, the hand-history text, the logout and only web pages.
#include "accountfixture.h"

#include "../editedskin.h"

#include "scl/ui/istatic.h"

namespace accounttest
{

using T = CPlayerAccountTablePanel;

class AccountTablePanelTest : public AccountFixture
{
};

TEST_F(AccountTablePanelTest, NotSeatedHidesBackAndShowsBothSitOutBoxesDisabled)
{
    openTable(false);
    openPanel();
    // No seat is given to openTable, so the client sits nowhere and has nothing to come back to.
    EXPECT_FALSE(shown(ours(T::kBackId)));
    for (int id : {T::kSitOutId, T::kSitOutNextBigBlindId})
    {
        SCOPED_TRACE(id);
        ASSERT_TRUE(live(ours(id)));
        EXPECT_TRUE(shown(ours(id)));
        // The box and its label are separate controls, so both are checked: a greyed box beside a
        // label that looks active would fail here.
        EXPECT_FALSE(ours(id)->isEnabled());
        EXPECT_FALSE(page().label(id)->isEnabled());
    }
}

TEST_F(AccountTablePanelTest, SittingOutHidesTheSitOutBoxAndMirrorsTheTablesBack)
{
    CAccountTableWindow& window = openTable(false, 2, true);
    Poker::scl::IWindow* theirs = window.findChildWindow(T::kBackId);
    ASSERT_NE(theirs, nullptr);
    openPanel();
    for (bool tableShows : {true, false})
    {
        SCOPED_TRACE(tableShows);
        // The table's button stays enabled in both passes and only its visibility changes. In the
        // second pass it is hidden but enabled, and the page's copy must be hidden and disabled:
        // being enabled on the table is not enough.
        theirs->showWindow(tableShows);
        theirs->setEnabled(true);
        // The page takes over the table's state when it refreshes, so the change above is followed
        // by an explicit refresh.
        page().enableControlsNow();
        EXPECT_FALSE(shown(ours(T::kSitOutId)));
        EXPECT_FALSE(shown(page().label(T::kSitOutId)));
        EXPECT_EQ(shown(ours(T::kBackId)), tableShows);
        EXPECT_EQ(ours(T::kBackId)->isEnabled(), tableShows);
    }
}

TEST_F(AccountTablePanelTest, CashAndTournamentTablesCarryTheirOwnControls)
{
    // A control that is in neither list of a case is simply not checked there, such as the
    // no-straddle box at the tournament table.
    const struct
    {
        bool tournament;
        std::vector<int> present;
        std::vector<int> absent;
    } cases[] = {
        {false,
         {T::kAddMoneyId, T::kSitOutNextBigBlindAnywhereId, T::kSitOutNextBigBlindId, T::kNoStraddleId},
         {T::kAutoRebuyId, T::kAutoRebuy2xId, T::kAutoAddonId}},
        {true,
         {T::kAutoRebuyId, T::kAutoRebuy2xId, T::kAutoAddonId},
         {T::kAddMoneyId, T::kSitOutNextBigBlindAnywhereId}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.tournament);
        openTable(c.tournament, 1);
        openPanel();
        EXPECT_EQ(page().controlsPath(), c.tournament ? "/tournament_controls" : "/cash_table_controls");
        // The button may be null, so it is tested before WIN() is applied; live() then reports the
        // null as absent.
        EXPECT_TRUE(
            live(page().tableSettingsButton() ? Poker::scl::WIN(page().tableSettingsButton()) : nullptr));
        for (int id : c.present)
            EXPECT_TRUE(live(ours(id))) << id;
        for (int id : c.absent)
            EXPECT_FALSE(live(ours(id))) << id;
        // These four belong to both kinds of table and are expected whichever set of controls was
        // loaded.
        for (int id : {T::kReplayId, T::kBackId, T::kSitOutId, T::kMuckId})
            EXPECT_TRUE(live(ours(id))) << id;
        closePanel();
        m_host.closeAll();
    }
}

TEST_F(AccountTablePanelTest, ASkinWithoutTheNoStraddleBoxDropsItsLabel)
{
    // The edited skin has to be in force before the window and the panel are built, and it stays
    // alive until the test ends.
    CEditedSkin skin(CEditedLayout::without("chk-no-straddle"));
    openTable(false, 1);
    openPanel();
    EXPECT_FALSE(live(ours(T::kNoStraddleId)));
    EXPECT_FALSE(live(page().label(T::kNoStraddleId)));
    // A neighbouring box is still there, which shows that the page did load and that only the
    // removed control is gone.
    EXPECT_TRUE(live(ours(T::kMuckId)));
}

TEST_F(AccountTablePanelTest, AClickGoesToTheTablesButtonElseItsMenuElseItsHandlerAndCloses)
{
    // One case for each step of the search: 11652 has a button on the table, 41682 has only a menu
    // item, and 41711 has neither, so the page hands its own control to the window's handler.
    const struct
    {
        int id;
        const char* call;
        bool menu;
    } cases[] = {{T::kReplayId, "table 11652", false},
                 {T::kSitOutNextHandAnywhereId, "menu 41682", true},
                 {T::kSitOutNextBigBlindAnywhereId, "handler 41711", false}};
    // The only item in the menu. Adding one for 41711 as well would turn the last case into a menu
    // choice.
    m_menu.add(T::kSitOutNextHandAnywhereId);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        CAccountTableWindow& window = openTable(false, 1);
        openPanel();
        // The menu lives through all the cases and would keep earlier lines; the window is new in
        // each pass and starts with an empty log.
        m_menu.calls.clear();
        ASSERT_TRUE(live(ours(c.id)));
        // The page may have disabled the control for this table state, and a disabled one would
        // not take the click.
        ours(c.id)->setEnabled(true);
        click(ours(c.id));
        const Lines& calls = c.menu ? m_menu.calls : window.calls;
        EXPECT_EQ(calls, Lines{c.call});
        EXPECT_FALSE(panelOpen());
        // Read before closePanel(), which sets m_panel to null.
        EXPECT_EQ(m_panel->modalResult(), CPlayerAccountNavControllerPanel::kCloseId);
        closePanel();
        m_host.closeAll();
    }
}

TEST_F(AccountTablePanelTest, TickingABoxTicksTheTablesBoxAndThePanelStays)
{
    CAccountTableWindow& window = openTable(false, 1);
    // The table's own box is fetched before the panel opens, so that the effect of the click can
    // be checked on the table and not on the page's copy.
    auto* theirs = dynamic_cast<Poker::scl::ICheckBox*>(window.findChildWindow(T::kSitOutId));
    ASSERT_NE(theirs, nullptr);
    openPanel();
    Poker::scl::IWindow* box = ours(T::kSitOutId);
    ASSERT_TRUE(live(box));
    box->setEnabled(true);
    box->showWindow(true);
    click(box);
    EXPECT_TRUE(theirs->checkState());
    // The line begins with "box" and not "handler box": the change came from the table's own
    // control, and exactly once.
    EXPECT_EQ(window.calls, Lines{"box 11602 1"});
    EXPECT_TRUE(panelOpen());
}

TEST_F(AccountTablePanelTest, BackAnywhereFollowsTheSittingOutTables)
{
    openTable(false, 1);
    openPanel();
    ASSERT_TRUE(live(ours(T::kBackAnywhereId)));
    // Going from true to false checks that the button is also switched off again, not only on.
    for (bool sittingOut : {true, false})
    {
        m_services.sittingOutTable = sittingOut;
        page().enableControlsNow();
        EXPECT_EQ(ours(T::kBackAnywhereId)->isEnabled(), sittingOut);
    }
}

TEST_F(AccountTablePanelTest, TheSettingsPageIsPushedAtTheTablesScaleAndBackReturns)
{
    CAccountTableWindow& window = openTable(false, 1);
    openPanel();
    // Taken before the click, to show later that making the page left the loader's design size as
    // it was.
    const Poker::scl::CSize designBefore = Poker::forms::clientResLoader().designSize();
    click(Poker::scl::WIN(page().tableSettingsButton()));
    settle();
    ASSERT_EQ(m_services.requests.size(), 1u);
    const Poker::forms::CSettingsPageRequest& r = m_services.requests[0];
    EXPECT_EQ(r.page, 5);
    // The window is cast to the base class that the request holds, so that both sides are compared
    // as the same type.
    EXPECT_EQ(r.options, static_cast<Poker::gui::CGameOptionsHolder*>(&window));
    EXPECT_EQ(r.stack, m_panel->stackController());
    EXPECT_EQ(r.viewArea, m_panel->viewArea());
    // Made while the loader had the table window's scale; the loader's own is back afterwards.
    EXPECT_EQ(m_services.designAtMake, window.originalSize());
    EXPECT_EQ(Poker::forms::clientResLoader().designSize(), designBefore);
    Poker::scl::CViewStackController* stack = m_panel->stackController();
    // The account page itself and the settings page on top of it.
    ASSERT_EQ(stack->views().size(), 2u);
    EXPECT_EQ(m_panel->captionText(), "Settings");
    // The slide-in has to finish before Back is pressed. The wait is limited to 100 rounds, so an
    // animation that never ends leads to a failed check and not to a hanging test.
    for (int i = 0; i < 100 && stack->isAnimating(); ++i)
        settle();
    click(Poker::scl::WIN(m_panel->backButton()));
    // Waits for both the page to leave the stack and the animation to stop, since either may come
    // first.
    for (int i = 0; i < 100 && (stack->views().size() != 1 || stack->isAnimating()); ++i)
        settle();
    EXPECT_EQ(stack->views().size(), 1u);
    EXPECT_TRUE(panelOpen());
}

// --- the navigation frame

TEST_F(AccountTablePanelTest, TheFramePicksItsSkinNode)
{
    // Each case removes one more node: with all present the table's node is used, without it the
    // general account node, and without both the plain navigation controller.
    const struct
    {
        std::vector<const char*> removed;
        const char* node;
    } cases[] = {{{}, "/playeraccounttablenavigationcontroller"},
                 {{"playeraccounttablenavigationcontroller"}, "/playeraccountnavigationcontroller"},
                 {{"playeraccounttablenavigationcontroller", "playeraccountnavigationcontroller"},
                  "/navigationcontroller"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.node);
        SkinEdits edits;
        for (const char* node : c.removed)
            for (const auto& e : CEditedLayout::without(node))
                edits.push_back(e);
        // With nothing to remove, no edited skin is made and the kit's own stays in use. The skin
        // belongs to one pass, so removals do not add up; this is why the last case lists both
        // nodes.
        std::unique_ptr<CEditedSkin> skin = edits.empty() ? nullptr : std::make_unique<CEditedSkin>(edits);
        CAccountTableWindow& window = openTable(false, 1);
        // The frame is built directly and never placed in the window: its path and sink code can
        // be read without loading its controls.
        auto frame = std::make_unique<CPlayerAccountNavControllerPanel>(&window, m_menu.menu.get());
        EXPECT_EQ(frame->skinPath(), c.node);
        EXPECT_EQ(frame->getSinkCode(), 5120);
        // The frame was given the window's address, so it goes before the window is closed.
        frame.reset();
        m_host.closeAll();
    }
    // Loaded over the table: the frame's close button.
    openTable(false, 1);
    openPanel();
    EXPECT_TRUE(live(Poker::scl::WIN(m_panel->closeButton())));
}

TEST_F(AccountTablePanelTest, APressInsideTheViewAreaKeepsThePanelAndOutsideClosesIt)
{
    openTable(false, 1);
    openPanel();
    const Poker::scl::CPosition area = Poker::scl::WIN(m_panel->viewArea())->windowRect();
    // The press is handed straight to the panel's handler with a point made from the view area's
    // window rectangle. Ten pixels in from the top left corner is inside; the second press keeps
    // the same left offset but lies ten pixels below the bottom edge, so it is outside.
    m_panel->mousePressed(Poker::scl::CPoint(area.left() + 10, area.top() + 10), true, false);
    settle();
    EXPECT_TRUE(panelOpen());
    m_panel->mousePressed(Poker::scl::CPoint(area.left() + 10, area.bottom() + 10), true, false);
    settle();
    EXPECT_FALSE(panelOpen());
    // A press outside ends with the same result as the close button, so callers see one kind of
    // closing.
    EXPECT_EQ(m_panel->modalResult(), 7);
}

TEST_F(AccountTablePanelTest, TheCloseButtonClosesWithSeven)
{
    openTable(false, 1);
    openPanel();
    click(Poker::scl::WIN(m_panel->closeButton()));
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(m_panel->modalResult(), 7);
}

// --- the lobby's page

class AccountLobbyPanelTest : public AccountFixture
{
protected:
    CPlayerAccountNavControllerPanel& openLobbyPanel()
    {
        m_lobby = std::make_unique<kavtest::CHostWindow>(0, &m_host.m_session, nullptr,
                                                         "/playeraccountnavigationcontroller");
        m_lobby->addPanel(
            [this]
            {
                // The panel comes from the lobby's own factory function and is stored in the base
                // fixture's m_panel, so the shared helpers work on it. A panel of another type
                // would give null and fail the check below.
                m_panel = dynamic_cast<CPlayerAccountNavControllerPanel*>(
                    Poker::forms::createLobbyAccountPanel(&m_host.m_session, nullptr, nullptr));
                return m_panel;
            });
        EXPECT_NE(m_panel, nullptr);
        m_guard = m_panel;
        settle();
        lobbyPage().enableControlsNow();
        return *m_panel;
    }
    Poker::forms::CPlayerAccountPanel& lobbyPage()
    {
        // Valid only after openLobbyPanel(): the root panel here is the lobby's page and not the
        // table's, so page() would not fit.
        return *dynamic_cast<Poker::forms::CPlayerAccountPanel*>(m_panel->rootPanel());
    }
    void TearDown() override
    {
        // The host window keeps its panel until it goes.
        m_panel = nullptr;
        // With both pointers cleared, closePanel() in the base TearDown finds nothing to destroy,
        // and the panel is left to the host. The host goes before the base class unregisters the
        // services.
        m_guard = nullptr;
        m_lobby.reset();
        AccountFixture::TearDown();
    }
    std::unique_ptr<kavtest::CHostWindow> m_lobby;
};

TEST_F(AccountLobbyPanelTest, TheVersionAndTheHandHistoryText)
{
    openLobbyPanel();
    EXPECT_EQ(m_panel->skinPath(), "/playeraccountnavigationcontroller");
    EXPECT_EQ(Poker::scl::WIN(lobbyPage().versionLabel())->text(), "Version 2.4 (build 2.4.1.77)");
    EXPECT_EQ(Poker::scl::WIN(lobbyPage().handHistoryButton())->text(), "Save hand histories");
    // The caption depends on whether hand histories are saved: false at the start gives the offer
    // to save them, and true gives the plain name after a refresh.
    m_services.saves = true;
    lobbyPage().enableControlsNow();
    EXPECT_EQ(Poker::scl::WIN(lobbyPage().handHistoryButton())->text(), "Hand history");
    click(Poker::scl::WIN(lobbyPage().handHistoryButton()));
    settle();
    EXPECT_EQ(m_services.calls, Lines{"hand history"});
}

TEST_F(AccountLobbyPanelTest, OnlyWebPagesOpenAndLogoutAsksTheManager)
{
    // An https address reaches openWebPage, while the ftp and javascript ones must leave the log
    // empty.
    const struct
    {
        const char* url;
        Lines calls;
    } cases[] = {{"https://room.example/account", {"page https://room.example/account"}},
                 {"ftp://room.example/account", {}},
                 {"javascript:alert(1)", {}}};
    openLobbyPanel();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.url);
        m_services.calls.clear();
        // Changed while the page is already open, so the cases pass only if the address is asked
        // for at each click and not kept from the time of opening.
        m_services.settingsUrl = c.url;
        click(Poker::scl::WIN(lobbyPage().settingsButton()));
        EXPECT_EQ(m_services.calls, c.calls);
    }
    m_services.calls.clear();
    click(Poker::scl::WIN(lobbyPage().logoutButton()));
    // The log must hold this one line: the click asks the services to log out and opens no page.
    EXPECT_EQ(m_services.calls, Lines{"logout"});
}

} // namespace accounttest
