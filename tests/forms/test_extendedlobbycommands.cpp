// The extended lobby as a main window: its menu bar, control state, commands, buttons,
// registration, closing, banners under dialogs and clock, against the lobby's doubles.
#include "editedskin.h"
#include "extendedlobbyfixture.h"
#include "mainlobbymodel.h"

#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/scltimer.h"
#include "scl/ui/imenuitem.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace lobbytest
{

namespace
{

using Poker::forms::CMainLobbyExtended;

// The manager and factory doubles with the services the extended lobby asks over itself.
class CExManager : public CManager
{
public:
    // The answer and the login are separate: a confirmed dialog returns true while loggedIn can
    // still be false. The caller then has to keep its action for later, which is what the
    // deferred-action tests rely on.
    bool askLoginOver(Poker::gui::IPokerDialog&) override
    {
        ++loginDialogs;
        if (loginConfirmed && loginCompletesAtOnce)
            loggedIn = true;
        return loginConfirmed;
    }
    // Counts the call and leaves loggedIn as it was, so a test sees the logout only through the
    // counter.
    bool logoutOver(Poker::gui::IPokerDialog&) override
    {
        ++logouts;
        return true;
    }
    // Looks the id up without inserting it, so a tournament that no test entered counts as 0
    // entries, meaning not registered.
    size_t tournamentEntries(uint32_t tournamentId) const override
    {
        const auto found = entries.find(tournamentId);
        return found == entries.end() ? 0 : found->second;
    }
    // Keeps only the tournament id, entry index and ticket; the unnamed arguments are dropped, so
    // no test can check them through this record.
    void registerInTournament(const Poker::CTournamentInfoEx& tournament, unsigned entry, uint32_t ticketId,
                              const void*, bool, uint32_t, int64_t, uint32_t) override
    {
        registrations.push_back({tournament.m_id, entry, ticketId});
    }
    // The ticket field is filled with 0, so expected values read {id, entry, 0}.
    void unregisterFromTournament(uint32_t tournamentId, unsigned entry, const void*) override
    {
        unregistrations.push_back({tournamentId, entry, 0});
    }
    // Records the request and delivers no answer, so whatever the lobby keeps pending for the
    // tickets is still there when a test reads it.
    void requestGrantTickets(uint32_t tournamentId, const void*) override
    {
        ticketRequests.push_back(tournamentId);
    }

    struct CEntry
    {
        uint32_t tournament;
        unsigned entry;
        uint32_t ticket;
        // EXPECT_EQ needs this to compare single entries and whole vectors; comparing vectors also
        // checks the order in which the calls came.
        bool operator==(const CEntry& other) const
        {
            return tournament == other.tournament && entry == other.entry && ticket == other.ticket;
        }
    };
    // Number of entries the player holds, by tournament id. Tests fill and clear it by hand; the
    // register and unregister calls above do not change it.
    std::map<uint32_t, size_t> entries;
    std::vector<CEntry> registrations;
    std::vector<CEntry> unregistrations;
    std::vector<uint32_t> ticketRequests;
};

// Stands in for the windows the lobby would open: each call is recorded or counted and returns at
// once, so no test waits in a dialog.
class CExFactory : public CExtendedFactory
{
public:
    // Reports success without opening anything; the form order in the vector is the order of the
    // lobby's calls.
    bool openLobbyFormOver(Poker::gui::IPokerDialog&, ELobbyForm form, bool, int32_t) override
    {
        forms.push_back(form);
        return true;
    }
    // The call is counted before the throw, so a failing dialog still shows up in the counter.
    // When it does not throw, the result always holds a value: 0 makes the lobby stay, 1 lets a
    // logout go on.
    std::optional<int> runUnregisterDialogOver(Poker::gui::IPokerDialog&, bool) override
    {
        ++unregisterDialogs;
        if (unregisterThrows)
            throw std::runtime_error("no dialog");
        return unregisterAnswer;
    }
    // Only counts the call. It adds nothing to the manager's registrations, so those hold just
    // what the lobby sent by itself.
    int runTournamentRegistrationOver(Poker::gui::IPokerDialog&, const Poker::CTournamentInfoEx&) override
    {
        ++registrationDialogs;
        return 0;
    }

    std::vector<ELobbyForm> forms;
    int unregisterDialogs = 0;
    bool unregisterThrows = false;
    int unregisterAnswer = 0;
    int registrationDialogs = 0;
};

// Fixture that puts its own manager, factory and model in place of the services before a test
// calls start(). Each test then drives the lobby through its public calls and reads the results
// from these doubles.
class ExtendedLobbyCommands : public ExtendedLobby
{
protected:
    // The members are already built when this body runs, so their addresses can be handed out. The
    // model starts as ready with nobody logged in, the state of a configured guest; tests that
    // need another state change the flags themselves.
    ExtendedLobbyCommands()
    {
        m_exFactory.session = &m_session;
        m_exFactory.pump = &m_pump;
        Poker::forms::setMainLobbyServices(&m_exManager, &m_exFactory);
        Poker::forms::setMainLobbyModel(&m_model);
        m_model.ready = true;
    }
    ~ExtendedLobbyCommands() override
    {
        // The lobby belongs to the base fixture and would otherwise be destroyed after this
        // class's members, leaving it with pointers to a dead model, manager and factory. It goes
        // first, and then the global model pointer is cleared before the model dies.
        m_lobby.reset();
        Poker::forms::setMainLobbyModel(nullptr);
    }

    // The items of the bar's menus: their command ids (0 for a separator), menu by menu.
    static std::vector<std::vector<int>> menus(CMainLobbyExtended& lobby)
    {
        std::vector<std::vector<int>> all;
        for (Poker::scl::IMenuItem* top : lobby.menuBar()->items())
        {
            // Each top item gets a list even without a submenu, so list positions match the bar.
            // Separators are recorded as -1, which keeps them apart from command id 0, the quit
            // item.
            all.emplace_back();
            if (Poker::scl::IMenu* sub = top->subMenu())
                for (Poker::scl::IMenuItem* item : sub->items())
                    all.back().push_back(item->isSeparator() ? -1 : item->commandId());
        }
        return all;
    }
    Poker::scl::IMenuItem* item(CMainLobbyExtended& lobby, int id) { return lobby.menuBar()->findItem(id); }
    // A command that is not on the bar also gives false, so an expectation of false does not prove
    // that the item exists.
    bool enabled(CMainLobbyExtended& lobby, int id)
    {
        return item(lobby, id) && item(lobby, id)->isEnabled();
    }
    // A button without a window counts as not shown; the check comes first so that the window is
    // not asked in that case.
    bool shown(Poker::scl::IButton* button) { return hasWindow(WIN(button)) && !WIN(button)->isHidden(); }
    static Poker::scl::IWindow* WIN(Poker::scl::IButton* b) { return Poker::scl::WIN(b); }

    CListModel m_model;
    CExManager m_exManager;
    CExFactory m_exFactory;
};

// The layout table, with the main lobby's responsible-gaming and find-tournament items.
TEST_F(ExtendedLobbyCommands, TheMenuBarFollowsTheLayoutTable)
{
    CMainLobbyExtended& lobby = start();
    ASSERT_NE(lobby.menuBar(), nullptr);
    const std::vector<std::vector<int>> expected = {
        {40101, 40111, -1, 40105, -1, 0},
        {40102, -1, 40108, 40110, 40121, -1, 40193},
        {40119, 40120, -1, 40118, -1, 40147, -1, 40148, -1, 40150, 40151},
        {40103, 40104, 40117, 40145, -1, 40171, 40172, -1, 40113, 40152,
         40179, -1,    40173, 40174, -1, 40164, 40165, -1, 40176, 40196},
        {40156, 40155, 40149}};
    EXPECT_EQ(menus(lobby), expected);
    for (const auto& [id, keys] : std::vector<std::pair<int, const char*>>{
             {40119, "Ctrl+F"}, {40148, "Ctrl+R"}, {40150, "Ctrl+9"}, {40151, "Ctrl+0"}})
    {
        // The cast gives null when the item is not backed by a QAction, hence the ASSERT before
        // the shortcut is read.
        auto* action = qobject_cast<QAction*>(item(lobby, id)->qObject());
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(action->shortcut().toString().toStdString(), keys) << id;
    }
    auto* fast = qobject_cast<QAction*>(item(lobby, 40172)->qObject());
    EXPECT_FALSE(fast->toolTip().isEmpty());
    EXPECT_EQ(qobject_cast<QAction*>(item(lobby, 0)->qObject())->menuRole(), QAction::QuitRole);
    // An id without a text gives an empty key. The second id, 40143, has a key although none of
    // the menus expected above lists it, so the lookup reaches further than the bar.
    EXPECT_EQ(CMainLobbyExtended::menuCommandTextId(12345), "");
    EXPECT_EQ(CMainLobbyExtended::menuCommandTextId(40143), "dlg.mainlobby.menu.help.asvertising");
}

TEST_F(ExtendedLobbyCommands, TheBannersAndTheGameTypeBannerComeFromTheSkin)
{
    CMainLobbyExtended& lobby = start();
    EXPECT_EQ(lobby.banners().size(), 3u);
    // Only a lower bound: one page for each of the three banners, with room for further pages the
    // lobby may ask for.
    EXPECT_GE(m_exManager.bannerPages, 3);
    lobby.gameTypeTabClicked(CMainLobbyExtended::kTournamentsTabId);
    auto* banner = dynamic_cast<Poker::forms::CGameTypeBannerPanel*>(lobby.gameTypeBannerPanel());
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->panelType(), "mtt");
    lobby.gameTypeTabClicked(CMainLobbyExtended::kSitAndGoTabId);
    // The panel is reused between tabs: the pointer stays the same and only its type changes, so
    // the cast result from the first click can be used for the later checks.
    EXPECT_EQ(banner, lobby.gameTypeBannerPanel());
    EXPECT_EQ(banner->panelType(), "sng");
    // The hold'em tab leaves the banner alone, so the type set by the previous tab remains.
    lobby.gameTypeTabClicked(CMainLobbyExtended::kHoldemTabId);
    EXPECT_EQ(banner->panelType(), "sng");
}

TEST_F(ExtendedLobbyCommands, AGapInTheBannerNumbersEndsTheList)
{
    // The skin is edited before start() so that the lobby is built from the edited text. Banners
    // are numbered from 0 and read until a number is not found: with 0, 3 and 2 present the search
    // stops at 1, leaving one banner instead of three.
    CEditedSkin skin(SkinEdits{{"<banner num=\"1\"><pos x=\"813\"", "<banner num=\"3\"><pos x=\"813\""}});
    CMainLobbyExtended& lobby = start();
    EXPECT_EQ(lobby.banners().size(), 1u);
}

TEST_F(ExtendedLobbyCommands, AMissingGameTypeBannerSaysSoOnce)
{
    // Opening and closing tag are renamed together so the skin stays well formed. The position and
    // the following element in the search text pick out this one block.
    CEditedSkin skin(SkinEdits{{"<gametype_banner type=\"common\">\n      <pos x=\"16\" y=\"706\"",
                                "<gametype-gone type=\"common\">\n      <pos x=\"16\" y=\"706\""},
                               {"</gametype_banner>\n    <play_money_info_panel>",
                                "</gametype-gone>\n    <play_money_info_panel>"}});
    CMainLobbyExtended& lobby = start();
    // Building the lobby may already have shown the message. The count is therefore taken after
    // start(): the two clicks may add at most one box, and there must be at least one in total.
    const int boxes = m_boxes.count();
    lobby.gameTypeTabClicked(CMainLobbyExtended::kTournamentsTabId);
    lobby.gameTypeTabClicked(CMainLobbyExtended::kSitAndGoTabId);
    EXPECT_EQ(lobby.gameTypeBannerPanel(), nullptr);
    EXPECT_LE(m_boxes.count() - boxes, 1);
    EXPECT_GE(m_boxes.count(), 1);
}

TEST_F(ExtendedLobbyCommands, ReturnWithAnUnfocusedGridIsSwallowedShiftPassesItOn)
{
    CMainLobbyExtended& lobby = start();
    lobby.showWindow(true);
    lobby.activate();
    QWidget* widget = qobject_cast<QWidget*>(lobby.qObject());
    // Focus can only be given in an active window, and some platforms never activate one; there
    // the test is skipped rather than failed.
    if (!QTest::qWaitForWindowActive(widget))
        GTEST_SKIP() << "no active window on this platform";
    // Puts the focus on the lobby itself, so the grid does not have it. Plain Return is then
    // reported as handled although no table opens, while Shift+Return is reported as not handled.
    widget->setFocus();
    EXPECT_TRUE(lobby.handleKey(Qt::Key_Return, 0, ""));
    EXPECT_FALSE(lobby.handleKey(Qt::Key_Return, Qt::ShiftModifier, ""));
    EXPECT_TRUE(m_exManager.openedTables.empty());
}

TEST_F(ExtendedLobbyCommands, ControlStateByLoginState)
{
    CMainLobbyExtended& lobby = start();
    // Configured, a guest.
    lobby.EnableControls();
    EXPECT_TRUE(shown(lobby.button(40101)));
    EXPECT_FALSE(shown(lobby.button(40111)));
    EXPECT_TRUE(enabled(lobby, 40101));
    EXPECT_TRUE(enabled(lobby, 40102));
    EXPECT_FALSE(enabled(lobby, 40108));
    EXPECT_FALSE(enabled(lobby, 40111));
    EXPECT_TRUE(enabled(lobby, 40119));
    // Not configured yet.
    m_model.ready = false;
    // Buttons and menu items are decided separately: here button 40111 takes the place of 40101,
    // yet menu item 40111 stays disabled.
    lobby.EnableControls();
    EXPECT_FALSE(shown(lobby.button(40101)));
    EXPECT_TRUE(shown(lobby.button(40111)));
    EXPECT_FALSE(enabled(lobby, 40111));
    EXPECT_FALSE(enabled(lobby, 40119));
    // Logged in: the account items, the title with the player's name.
    m_model.ready = true;
    // The enabled state follows the model's login flag. The command tests further down set the
    // manager's loggedIn instead, so a new test has to set the flag that its path reads.
    m_model.loggedIn = true;
    // The stored options drive the check marks: 40103 is set and shows checked, 40104 is not set
    // and stays unchecked.
    m_exManager.options[40103] = true;
    lobby.EnableControls();
    EXPECT_TRUE(enabled(lobby, 40108));
    EXPECT_TRUE(enabled(lobby, 40111));
    EXPECT_FALSE(enabled(lobby, 40101));
    EXPECT_TRUE(item(lobby, 40103)->isChecked());
    EXPECT_FALSE(item(lobby, 40104)->isChecked());
}

TEST_F(ExtendedLobbyCommands, AMenuShowsTheStoredOptionsAsItOpens)
{
    CMainLobbyExtended& lobby = start();
    m_model.ready = true;
    m_model.loggedIn = true;
    lobby.EnableControls();
    ASSERT_FALSE(item(lobby, 40104)->isChecked());
    // Sound switched on elsewhere (the options window, a table's menu): the lobby is not told.
    m_exManager.options[40104] = true;
    // The bar's menus as the player opens them (they are top-level widgets of their own).
    int menus = 0;
    for (QWidget* widget : QApplication::allWidgets())
        if (QMenu* menu = qobject_cast<QMenu*>(widget))
        {
            ++menus;
            // The signal is sent by hand instead of opening the menu, which would need a popup on
            // screen. It goes to every menu in the application, submenus included.
            emit menu->aboutToShow();
        }
    ASSERT_GT(menus, 0);
    // EnableControls() was not called after the option changed, so the check mark can only come
    // from the menu's opening signal.
    EXPECT_TRUE(item(lobby, 40104)->isChecked());
}

TEST_F(ExtendedLobbyCommands, AModalChildLocksTheWholeBar)
{
    CMainLobbyExtended& lobby = start();
    QDialog modal(qobject_cast<QWidget*>(lobby.qObject()));
    bool locked = true;
    // The timer fires inside the event loop that exec() starts, so the state is read while the
    // dialog is really modal. The closing reject() is needed to end that loop; without it the test
    // would hang.
    QTimer::singleShot(0, &modal,
                       [&]
                       {
                           lobby.EnableControls();
                           // Items 0 and 40149 are enabled again once the dialog is gone, and
                           // 40101 is open to a guest, so it is the dialog that disables them
                           // here.
                           locked = !enabled(lobby, 0) && !enabled(lobby, 40149) && !enabled(lobby, 40101);
                           modal.reject();
                       });
    modal.exec();
    EXPECT_TRUE(locked);
    lobby.EnableControls();
    EXPECT_TRUE(enabled(lobby, 0));
    EXPECT_TRUE(enabled(lobby, 40149));
}

TEST_F(ExtendedLobbyCommands, SpinAndGoShowsOnlyTheRulesButton)
{
    CMainLobbyExtended& lobby = start();
    // The two tabs are clicked in turn to show the switch both ways: the rules button replaces the
    // others, and going back to tournaments restores them.
    lobby.gameTypeTabClicked(CMainLobbyExtended::kSpinAndGoTabId);
    EXPECT_TRUE(shown(lobby.button(10988)));
    EXPECT_FALSE(shown(lobby.button(10808)));
    EXPECT_FALSE(shown(lobby.button(10965)));
    EXPECT_FALSE(shown(lobby.button(10966)));
    lobby.gameTypeTabClicked(CMainLobbyExtended::kTournamentsTabId);
    EXPECT_FALSE(shown(lobby.button(10988)));
    EXPECT_TRUE(shown(lobby.button(10808)));
    EXPECT_TRUE(shown(lobby.button(10965)));
}

TEST_F(ExtendedLobbyCommands, RegistrationIsOpenByStateTypeAndLateRegistration)
{
    CMainLobbyExtended& lobby = start();
    m_model.loggedIn = true;
    lobby.gameTypeTabClicked(CMainLobbyExtended::kTournamentsTabId);
    // State 'G' is open. 'S' is open for type 'S' but not for 'M'. 'R' needs three things at once,
    // type 'S', a late limit above 0 and flag 0x200: the row with 600 and 0x200 is open, and the
    // rows that drop the limit, the flag or the type are closed. 'F' stays closed even with all
    // three.
    struct
    {
        int32_t state;
        int32_t type;
        uint32_t lateLimit;
        uint32_t flags;
        bool open;
    } const cases[] = {{'G', 'M', 0, 0, true},        {'S', 'S', 0, 0, true},       {'S', 'M', 0, 0, false},
                       {'R', 'S', 600, 0x200, true},  {'R', 'S', 0, 0x200, false},  {'R', 'S', 600, 0, false},
                       {'R', 'M', 600, 0x200, false}, {'F', 'S', 600, 0x200, false}};
    for (const auto& c : cases)
    {
        Poker::CTournamentInfoEx t;
        t.m_id = 90;
        t.m_state = c.state;
        t.m_tournamentType = c.type;
        t.m_lateRegistrationTimeLimit = c.lateLimit;
        t.m_flags = c.flags;
        // The selection passes only the id, so the data must be in the model first. Reusing id 90
        // makes each case replace the one before.
        m_model.tournaments.setTournamentInfo(t);
        lobby.takeSelectedTournament(90);
        EXPECT_EQ(Poker::scl::WIN(lobby.button(10965))->isEnabled(), c.open)
            << char(c.state) << char(c.type) << c.lateLimit << " " << c.flags;
    }
}

TEST_F(ExtendedLobbyCommands, CommandsFromAnotherMenuAreIgnored)
{
    CMainLobbyExtended& lobby = start();
    std::unique_ptr<Poker::scl::IMenu> popup(Poker::scl::IMenu::createInstance(0, "popup"));
    // The foreign item carries the same command id as the bar's own item, so only the menu it came
    // from can tell the two calls apart.
    Poker::scl::IMenuItem* foreign = Poker::scl::IMenuItem::createInstance(0, "x", 40149, "", false);
    popup->appendItem(foreign);
    lobby.menuItemTriggered(popup.get(), foreign, 40149);
    EXPECT_TRUE(m_exFactory.forms.empty());
    lobby.menuItemTriggered(lobby.menuBar(), item(lobby, 40149), 40149);
    ASSERT_EQ(m_exFactory.forms.size(), 1u);
    EXPECT_EQ(m_exFactory.forms[0], Poker::forms::IMainLobbyFactory::formAbout);
}

TEST_F(ExtendedLobbyCommands, FindPlayerLogsInFirstThenSearches)
{
    CMainLobbyExtended& lobby = start();
    lobby.menuCommand(40119, false);
    EXPECT_EQ(m_exManager.loginDialogs, 1);
    EXPECT_TRUE(m_exFactory.forms.empty());
    ASSERT_TRUE(lobby.hasDeferredAction());
    m_exManager.loggedIn = true;
    // The stored action does not run by itself when the flag changes; it needs this call, after
    // the login is in place.
    lobby.runDeferredAction();
    ASSERT_EQ(m_exFactory.forms.size(), 1u);
    EXPECT_EQ(m_exFactory.forms[0], Poker::forms::IMainLobbyFactory::formFindPlayer);
    // A login dialog that is not shown stores nothing.
    m_exManager.loggedIn = false;
    m_exManager.loginConfirmed = false;
    // That nothing is deferred afterwards shows two things: the refused login stored no action,
    // and the earlier one was used up when it ran.
    lobby.menuCommand(40119, false);
    EXPECT_FALSE(lobby.hasDeferredAction());
}

// The account windows go the main lobby's way: the login first, then the window of the command.
TEST_F(ExtendedLobbyCommands, TheAccountWindowsLogInFirstThenOpen)
{
    using F = Poker::forms::IMainLobbyFactory;
    CMainLobbyExtended& lobby = start();
    const std::pair<int, F::ELobbyForm> commands[] = {{40109, F::formChangeAddress},
                                                      {40124, F::formPersonalInfo},
                                                      {40169, F::formVerification},
                                                      {40122, F::formPersonalStatistics}};
    for (const auto& [id, form] : commands)
    {
        SCOPED_TRACE(id);
        // One lobby serves all the commands, so the login state, the counter and the recorded
        // forms are reset for each round.
        m_exManager.loggedIn = false;
        m_exManager.loginDialogs = 0;
        m_exFactory.forms.clear();
        lobby.menuCommand(id, false);
        EXPECT_EQ(m_exManager.loginDialogs, 1);
        EXPECT_TRUE(m_exFactory.forms.empty());
        ASSERT_TRUE(lobby.hasDeferredAction());
        m_exManager.loggedIn = true;
        lobby.runDeferredAction();
        EXPECT_EQ(m_exFactory.forms, std::vector<F::ELobbyForm>{form});
        // Logged in: at once, without a login dialog.
        lobby.menuCommand(id, false);
        EXPECT_EQ(m_exManager.loginDialogs, 1);
        EXPECT_EQ(m_exFactory.forms, (std::vector<F::ELobbyForm>{form, form}));
    }
}

TEST_F(ExtendedLobbyCommands, OptionItemsStoreTheirKeysAndTellTheManager)
{
    CMainLobbyExtended& lobby = start();
    const std::vector<std::pair<int, const char*>> keyed = {{40103, "Animation"},
                                                            {40104, "Sound"},
                                                            {40112, "DisplayBetAmounts"},
                                                            {40113, "MuckLosingHand"},
                                                            {40116, "AutoPostBlinds"},
                                                            {40117, "AutoOpenTable"},
                                                            {40145, "BetOnEnterPressed"},
                                                            {40146, "DisableStatistics"},
                                                            {40153, "BankUp"},
                                                            {40154, "HideOtherPlayersBankUp"},
                                                            {40171, "DontOpenTournLobbyOnStart"},
                                                            {40173, "DisablePopUpChatMessages"},
                                                            {40179, "DontConfirmFold"},
                                                            {40209, "AutoPostAnte"}};
    for (const auto& [id, key] : keyed)
    {
        lobby.menuCommand(id, true);
        // The default is false, so a true result can only come from the stored key.
        EXPECT_TRUE(Poker::cc::CAppSettings().getBool(key, false)) << key;
        EXPECT_TRUE(m_exManager.options[unsigned(id)]) << id;
    }
    // For these items only the option passed to the manager is checked, not a settings key.
    for (int id : {40152, 40172, 40174, 40175, 40176, 40178, 40194})
    {
        lobby.menuCommand(id, true);
        EXPECT_TRUE(m_exManager.options[unsigned(id)]) << id;
    }
    // The bounty item stores the inverse.
    lobby.menuCommand(40183, true);
    // Each read passes the opposite of the expected value as default, so a key that was never
    // written fails the test.
    EXPECT_FALSE(Poker::cc::CAppSettings().getBool("BountyMsgBox", true));
    lobby.menuCommand(40183, false);
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("BountyMsgBox", false));
}

TEST_F(ExtendedLobbyCommands, LogoutWithAnOpenRegistrationAsksToUnregisterFirst)
{
    CMainLobbyExtended& lobby = start();
    m_exManager.loggedIn = true;
    m_exManager.registering = true;
    // Answer 0 from the unregister dialog stops the logout, so the counter stays at 0; answer 1
    // lets the second attempt through.
    m_exFactory.unregisterAnswer = 0;
    lobby.menuCommand(40111, false);
    EXPECT_EQ(m_exFactory.unregisterDialogs, 1);
    EXPECT_EQ(m_exManager.logouts, 0);
    m_exFactory.unregisterAnswer = 1;
    lobby.menuCommand(40111, false);
    EXPECT_EQ(m_exManager.logouts, 1);
}

TEST_F(ExtendedLobbyCommands, AFailingUnregisterDialogAsksTheCloseQuestion)
{
    CMainLobbyExtended& lobby = start();
    m_exManager.loggedIn = true;
    m_exManager.registering = true;
    m_exFactory.unregisterThrows = true;
    m_boxes.setAccept(false);
    // The exception from the dialog does not leave canLeaveLobby(). The lobby falls back to a
    // message box, and its answer decides: declined keeps the player, accepted lets them go.
    EXPECT_FALSE(lobby.canLeaveLobby(false, false));
    EXPECT_EQ(m_boxes.count(), 1);
    m_boxes.setAccept(true);
    EXPECT_TRUE(lobby.canLeaveLobby(false, false));
}

TEST_F(ExtendedLobbyCommands, AnUnknownButtonShowsItsCaption)
{
    CMainLobbyExtended& lobby = start();
    // The pointer is local, so the button is released when the test body ends, before the fixture
    // destroys the lobby that is its parent. No command belongs to id 12345, which leads to the
    // caption being shown.
    std::unique_ptr<Poker::scl::IButton> stray(Poker::scl::IButton::createInstance(0, &lobby));
    stray->create(Poker::scl::WIN(&lobby), Poker::scl::CPosition(0, 0, 40, 20), "Stray", Poker::scl::CFont(),
                  0, 12345);
    lobby.buttonClicked(stray.get());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "Stray");
}

TEST_F(ExtendedLobbyCommands, ThePlayMoneyInfoPanelClosesOnAnyOtherButton)
{
    CMainLobbyExtended& lobby = start();
    lobby.buttonClicked(lobby.button(10959));
    Poker::gui::IPokerPanel* panel = lobby.playMoneyInfoPanel();
    ASSERT_NE(panel, nullptr);
    // Its own button opens a fresh one.
    lobby.buttonClicked(lobby.button(10959));
    ASSERT_NE(lobby.playMoneyInfoPanel(), nullptr);
    lobby.buttonClicked(lobby.button(10808));
    // The panel closes once its closing animation ends and then leaves the lobby's registry.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lobby.playMoneyInfoPanel() == nullptr; }, 10000));
}

TEST_F(ExtendedLobbyCommands, RegisterLogsInFirstAndAlreadyRegisteredSendsNothing)
{
    CMainLobbyExtended& lobby = start();
    Poker::CTournamentInfoEx spin;
    spin.m_id = 77;
    spin.m_name = "Nightly";
    spin.m_state = 'G';
    spin.m_buyIn = 500;
    spin.m_moneyType = 'R';
    spin.m_entryMethod = 'M';
    m_model.tournaments.setTournamentInfo(spin);
    lobby.gameTypeTabClicked(CMainLobbyExtended::kTournamentsTabId);
    lobby.takeSelectedTournament(77);
    lobby.registerButtonClicked();
    EXPECT_EQ(m_exManager.loginDialogs, 1);
    EXPECT_TRUE(lobby.hasDeferredAction());
    m_exManager.loggedIn = true;
    m_exManager.entries[77] = 1;
    // The player now has one entry, so the lobby answers with a box that names the tournament and
    // its id and sends no registration. The count of 1 also shows that the login step before
    // showed no box.
    lobby.registerButtonClicked();
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_NE(m_boxes.texts()[0].indexOf("Nightly"), -1);
    EXPECT_NE(m_boxes.texts()[0].indexOf("77"), -1);
    EXPECT_TRUE(m_exManager.registrations.empty());
    // Fast registration: 'M' registers at once, another entry method asks for tickets first.
    m_exManager.entries.clear();
    m_exManager.options[40172] = true;
    lobby.registerButtonClicked();
    ASSERT_EQ(m_exManager.registrations.size(), 1u);
    // Entry index 0 and ticket 0: the first entry, without a ticket.
    EXPECT_EQ(m_exManager.registrations[0], (CExManager::CEntry{77, 0, 0}));
    spin.m_entryMethod = 'T';
    m_model.tournaments.setTournamentInfo(spin);
    lobby.registerButtonClicked();
    // The tickets are asked for and the registration waits: tournament 77 and one entry stay
    // pending, since the double never answers the request.
    EXPECT_EQ(m_exManager.ticketRequests, std::vector<uint32_t>{77});
    EXPECT_EQ(lobby.pendingTournamentId(), 77u);
    EXPECT_EQ(lobby.pendingEntryCount(), 1);
    // Fast registration off: the registration dialog.
    m_exManager.options[40172] = false;
    lobby.registerButtonClicked();
    EXPECT_EQ(m_exFactory.registrationDialogs, 1);
}

TEST_F(ExtendedLobbyCommands, UnregisterSendsTheEntriesFromTheLast)
{
    CMainLobbyExtended& lobby = start();
    Poker::CTournamentInfoEx t;
    t.m_id = 78;
    t.m_state = 'G';
    m_model.tournaments.setTournamentInfo(t);
    lobby.gameTypeTabClicked(CMainLobbyExtended::kTournamentsTabId);
    lobby.takeSelectedTournament(78);
    m_exManager.loggedIn = true;
    m_exManager.entries[78] = 2;
    lobby.unregisterButtonClicked();
    // Two entries have the indices 0 and 1; counting down from the last gives 1, then 0. The
    // vector comparison makes this order part of the check.
    const std::vector<CExManager::CEntry> expected = {{78, 1, 0}, {78, 0, 0}};
    EXPECT_EQ(m_exManager.unregistrations, expected);
    // Not registering any more: nothing.
    t.m_state = 'R';
    // The double still reports two entries, so it is the state that stops the second attempt, and
    // the list stays at 2.
    m_model.tournaments.setTournamentInfo(t);
    lobby.unregisterButtonClicked();
    EXPECT_EQ(m_exManager.unregistrations.size(), 2u);
}

TEST_F(ExtendedLobbyCommands, FilterTabsAlreadyPushedDoNothing)
{
    CMainLobbyExtended& lobby = start();
    lobby.potTypeTabClicked(10931);
    const int pushed = lobby.potTypeGroup().getPushedID();
    ASSERT_EQ(pushed, 10931);
    // Removing the stored value makes a write visible: if the click on the pushed tab did
    // anything, the key would be back.
    Poker::cc::CAppSettings().remove("LobbyEx/PotType");
    lobby.potTypeTabClicked(pushed);
    EXPECT_FALSE(Poker::cc::CAppSettings().contains("LobbyEx/PotType"));
    // Picks a tab that is not pushed; with 10931 pushed this is 10929.
    const int other = pushed == 10929 ? 10930 : 10929;
    lobby.potTypeTabClicked(other);
    EXPECT_EQ(stored("LobbyEx/PotType"), other);
    EXPECT_EQ(lobby.potTypeGroup().getPushedID(), other);
}

TEST_F(ExtendedLobbyCommands, ClosingRules)
{
    CMainLobbyExtended& lobby = start();
    // An open leave question keeps the lobby and flags the quit.
    m_exManager.tableQuestions = 1;
    EXPECT_FALSE(lobby.formMayClose());
    EXPECT_TRUE(m_exManager.quitRequested);
    // Confirmed: the tables close (result 7), the flag is cleared again.
    m_exManager.tableQuestions = 0;
    // The refusal before left the flag set; it is reset by hand so the next step starts clean and
    // then has to leave it false.
    m_exManager.quitRequested = false;
    m_boxes.setAccept(true);
    EXPECT_TRUE(lobby.formMayClose());
    EXPECT_EQ(m_exManager.tableClosings, 1);
    EXPECT_FALSE(m_exManager.quitRequested);
    // Declined: no table closes.
    m_boxes.setAccept(false);
    // The closing count stays at 1 from the confirmed step, so a declined question closes nothing.
    EXPECT_FALSE(lobby.formMayClose());
    EXPECT_EQ(m_exManager.tableClosings, 1);
}

TEST_F(ExtendedLobbyCommands, TheStatusBarCountsAsBarHeight)
{
    CMainLobbyExtended& lobby = start();
    ASSERT_TRUE(lobby.statusBar().isWindow());
    const int status = lobby.statusBar().windowRect().height;
    EXPECT_GT(status, 0);
    // The qualified call asks the base class for its own height, without the status bar. With a
    // bar of 20 and a status bar of 22, the lobby must report 42.
    EXPECT_EQ(lobby.menuBarHeight(), lobby.Poker::gui::CWidgetPokerDialog::menuBarHeight() + status);
    lobby.setStatusText("Ready");
    EXPECT_EQ(lobby.statusText(), "Ready");
}

TEST_F(ExtendedLobbyCommands, TheClockShowsTheServerTimeInTheLabel)
{
    CMainLobbyExtended& lobby = start();
    m_model.clockOffset = 0;
    // The timer is only a carrier for its id. The handler is called directly, so the test does not
    // wait for a real tick.
    Poker::scl::CTimer clock(nullptr, CMainLobbyExtended::kClockTimer);
    lobby.onTimerFired(&clock);
    Poker::scl::IStatic* label = lobby.staticAt("/lbltime");
    ASSERT_NE(label, nullptr);
    lum::base::CStringUtf8 text;
    Poker::scl::WIN(label)->getText(text);
    // Searching backwards from position 0 can only match at the very start, so this checks the
    // prefix. The time after it changes from run to run and is left out.
    EXPECT_EQ(text.toStdString().rfind("Time: ", 0), 0u) << text.toStdString();
}

TEST_F(ExtendedLobbyCommands, NoSelectionSendsNoDetailsRequest)
{
    CMainLobbyExtended& lobby = start();
    lobby.gameTypeTabClicked(CMainLobbyExtended::kTournamentsTabId);
    Poker::scl::CTimer selection(nullptr, CMainLobbyExtended::kSelectionTimer);
    // The tab is open but no tournament was selected, so the selection timer has no id to ask for
    // and the request list stays empty.
    lobby.onTimerFired(&selection);
    EXPECT_TRUE(m_exManager.lobbyInfoRequests.empty());
}

TEST_F(ExtendedLobbyCommands, PerGameStaticsPressTheCashTabs)
{
    CMainLobbyExtended& lobby = start();
    lobby.gameTypeTabClicked(CMainLobbyExtended::kCashGamesTabId);
    // The text fields act like tabs: a click moves the pushed tab of the cash group, here to 10993
    // and with the next one to 10995.
    lobby.staticClicked(lobby.staticAt("/st_omaha_tables"));
    EXPECT_EQ(lobby.cashGamesTypeGroup().getPushedID(), 10993);
    lobby.staticClicked(lobby.staticAt("/st_other_tables"));
    EXPECT_EQ(lobby.cashGamesTypeGroup().getPushedID(), 10995);
}

} // namespace

} // namespace lobbytest
