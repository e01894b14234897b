// The lobby's menu bar, hot keys, commands and buttons, and its more menu panel (offscreen, over
// the recording model, manager and factory).
#include "mainlobbymodel.h"

#include "forms/mainlobby/cmainlobbymoremenupanel.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/base/conversions.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenuBar>

#include <chrono>

using namespace lobbytest;
using Poker::forms::CMainLobby;
using Poker::forms::CMainLobbyMoreMenuPanel;
using Poker::forms::IMainLobbyFactory;
using Poker::gui::IPokerDialog;
using Poker::scl::WIN;

namespace
{

std::string menuText(Poker::scl::IMenuItem* item)
{
    return item->text().c_str();
}

// Expected texts are looked up in the lobby's own skin, so the tests compare against the skin's
// words and need no change when the wording does.
lum::base::CStringUtf8 skinText(CMainLobby& lobby, const char* id)
{
    return static_cast<const Poker::gui::CSkinLS&>(lobby).getText(id);
}

// Adds to the list tests' fixture a clock that the tests move by hand and shortcuts for pressing
// buttons, finding menu items and opening or closing the more menu.
class MainLobbyMenus : public MainLobbyLists
{
protected:
    MainLobbyMenus()
    {
        // The clock is shared by all dialogs and the function captures this fixture, so the
        // destructor has to take it out again; a later test would otherwise call into a destroyed
        // object.
        IPokerDialog::setSteadyClock([this] { return m_now; });
    }
    ~MainLobbyMenus() override { IPokerDialog::setSteadyClock(nullptr); }

    // Time stands still between calls, so the clock is moved on a second before each pass. No two
    // passes then see the same time, and a pass held back by the time since the last one would
    // still run.
    void enable(CMainLobby& lobby)
    {
        m_now += std::chrono::seconds(1);
        lobby.EnableControls();
    }
    static void press(CMainLobby& lobby, int id) { lobby.buttonClicked(lobby.button(id)); }
    static Poker::scl::IMenuItem* item(CMainLobby& lobby, int id) { return lobby.mainMenu()->findItem(id); }
    // The menu's entries: the command ids, -2 for a separator.
    static std::vector<int> entries(Poker::scl::IMenu* menu)
    {
        // A separator is written as -2 because 0 is a real command here, the exit item's.
        std::vector<int> ids;
        for (Poker::scl::IMenuItem* i : menu->items())
            ids.push_back(i->isSeparator() ? -2 : i->commandId());
        return ids;
    }
    // Gives null both when no menu is open and when the open panel is of another type.
    CMainLobbyMoreMenuPanel* morePanel(CMainLobby& lobby)
    {
        return dynamic_cast<CMainLobbyMoreMenuPanel*>(lobby.moreMenuPanel());
    }
    // The more menu opened by its button and its rows built.
    CMainLobbyMoreMenuPanel* openMore(CMainLobby& lobby)
    {
        // The press alone is not enough: the posted calls have to run before the rows can be read.
        // The result is null if the menu did not open, so callers assert it first.
        press(lobby, 12868);
        runPosted();
        return morePanel(lobby);
    }
    std::vector<bool> enabledRows(CMainLobbyMoreMenuPanel& panel)
    {
        std::vector<bool> on;
        for (const auto& h : panel.menuItemHandlers())
            on.push_back(h.enabled);
        return on;
    }

    // A closing panel slides out first: whether the more menu has gone.
    static bool moreClosed(CMainLobby& lobby)
    {
        // The wait runs the event loop, which the sliding panel needs to move, and gives up after
        // five seconds. The answer is kept in a variable because the posted deletion still has to
        // run before returning.
        const bool closed = QTest::qWaitFor([&] { return lobby.moreMenuPanel() == nullptr; }, 5000);
        // The closed panel deletes itself by a posted call, while the fixture's pump still lives.
        runPosted();
        return closed;
    }

    // Starts an hour after the clock's zero, so a time stamp that was never set lies far in the
    // past and not at the present moment.
    std::chrono::steady_clock::time_point m_now{std::chrono::hours(1)};
};

} // namespace

// --- the bar

TEST_F(MainLobbyMenus, TheBarHasFiveMenusInTheirOrderWithCollapsedSeparators)
{
    CMainLobby& lobby = start();
    Poker::scl::IMenu* bar = lobby.mainMenu();
    ASSERT_NE(bar, nullptr);
    // The checks below index the menus from 0 to 4, so a wrong count must end the test here.
    ASSERT_EQ(bar->items().size(), 5u);
    const char* titles[] = {"dlg.mainlobby.menu.lobby", "dlg.mainlobby.menu.account",
                            "dlg.mainlobby.menu.game", "dlg.mainlobby.menu.options",
                            "dlg.mainlobby.menu.help"};
    for (size_t i = 0; i < 5; ++i)
    {
        ASSERT_NE(bar->items()[i]->subMenu(), nullptr);
        EXPECT_EQ(bar->items()[i]->subMenu()->title(), skinText(lobby, titles[i]));
    }
    // The closing 0 is the exit command, which is a real entry and not an end mark.
    EXPECT_EQ(entries(bar->items()[0]->subMenu()), (std::vector<int>{40101, 40111, -2, 40105, -2, 0}));
    EXPECT_EQ(entries(bar->items()[1]->subMenu()),
              (std::vector<int>{40102, -2, 40108, 40110, 40109, 40124, 40121, -2, 40199, 40169, 40193}));
    EXPECT_EQ(
        entries(bar->items()[2]->subMenu()),
        (std::vector<int>{40119, 40120, -2, 40118, 40115, 40122, -2, 40147, -2, 40148, -2, 40150, 40151}));
    const std::pair<int, const char*> accountTexts[] = {{40109, "dlg.mainlobby.menu.account.change-address"},
                                                        {40124, "dlg.mainlobby.menu.account.personal-info"},
                                                        {40169, "dlg.mainlobby.menu.account.verification"},
                                                        {40122, "dlg.mainlobby.menu.game.statistic"}};
    for (const auto& [id, textId] : accountTexts)
        EXPECT_EQ(menuText(item(lobby, id)), skinText(lobby, textId).c_str()) << id;
    // Five separators, none doubled, none for the ids that make nothing; then help (no language menu).
    EXPECT_EQ(entries(bar->items()[3]->subMenu()),
              (std::vector<int>{40103, 40104, 40117, 40145, -2, 40171, 40172, -2, 40113, 40152, 40179,
                                40197, -2,    40173, 40174, -2, 40164, 40165, -2, 40176, 40196}));
    EXPECT_EQ(entries(bar->items()[4]->subMenu()), (std::vector<int>{40156, 40155, 40149}));
    EXPECT_EQ(menuText(item(lobby, 40118)), skinText(lobby, "dlg.mainlobby.menu.game.hands-history").c_str());
    // The shortcuts are application-wide; exit and about take the platform roles.
    const std::pair<int, const char*> keys[] = {
        {40119, "Ctrl+F"}, {40148, "Ctrl+R"}, {40150, "Ctrl+9"}, {40151, "Ctrl+0"}};
    for (const auto& [id, key] : keys)
    {
        // The cast works only while each menu item is backed by a Qt action; shortcuts and roles
        // are read from that action, as Qt itself uses them.
        auto* action = qobject_cast<QAction*>(item(lobby, id)->qObject());
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(key)) << id;
        EXPECT_EQ(action->shortcutContext(), Qt::ApplicationShortcut) << id;
    }
    EXPECT_EQ(qobject_cast<QAction*>(item(lobby, 0)->qObject())->menuRole(), QAction::QuitRole);
    EXPECT_EQ(qobject_cast<QAction*>(item(lobby, 40149)->qObject())->menuRole(), QAction::AboutRole);
    // The bar sits on the window; a second skin load rebuilds it in place.
    auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->menuBar()->actions().size(), 5);
    // Both the window's menu bar and the lobby's own menu object are counted again. A reload that
    // added to the old bar would give ten.
    lobby.ReloadSkin(false);
    EXPECT_EQ(window->menuBar()->actions().size(), 5);
    EXPECT_EQ(lobby.mainMenu()->items().size(), 5u);
}

TEST_F(MainLobbyMenus, TheBackgroundStandsRightBelowTheBarAndAboveTheStatusBar)
{
    CMainLobby& lobby = start();
    lobby.showWindow(true);
    // Lets the layout settle; the positions read before the events are handled could be those from
    // before the window was shown.
    QApplication::processEvents();
    Poker::scl::IWindow* background = lobby.backgroundControl();
    ASSERT_NE(background, nullptr);
    // With a bar height of 0 the position checks below could hold without any bar, so both heights
    // are proved first.
    ASSERT_GT(lobby.mainMenuBarHeight(), 0);
    // The status bar counts in the frame's height but not above the background.
    ASSERT_GT(lobby.menuBarHeight(), lobby.mainMenuBarHeight());
    EXPECT_EQ(background->windowRect().top(), lobby.mainMenuBarHeight());
    // For instance, with a client height of 700, a menu bar of 20 and a combined height of 45, the
    // background starts at 20 and is 655 high, leaving 25 at the bottom for the status bar.
    EXPECT_EQ(background->windowRect().height, lobby.clientRect().height - lobby.menuBarHeight());
    lobby.ReloadSkin(false);
    EXPECT_EQ(background->windowRect().top(), lobby.mainMenuBarHeight());
}

TEST_F(MainLobbyMenus, CtrlRWorksWithAnotherWindowActive)
{
    // The command is enabled only for a ready client with a player logged in, and Qt does not fire
    // the shortcut of a disabled action.
    m_model.ready = m_model.loggedIn = m_manager.loggedIn = true;
    CMainLobby& lobby = start();
    lobby.showWindow(true);
    // Has no parent, so it is a window of its own, like a table beside the lobby.
    QWidget table;
    table.resize(200, 100);
    table.show();
    table.activateWindow();
    // The key press proves something only while the lobby is not the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    QTest::keyClick(&table, Qt::Key_R, Qt::ControlModifier);
    runPosted();
    EXPECT_EQ(m_factory.myTournaments, std::vector<bool>{false});
}

TEST_F(MainLobbyMenus, ReturnOpensOnlyFromTheFocusedGridAndIsSwallowedOtherwise)
{
    m_model.loggedIn = m_manager.loggedIn = true;
    CMainLobby& lobby = start();
    m_model.tables.applyTables({table(7, 'H')}, 'H', false);
    showTab(lobby, 1);
    lobby.queueNotification(tablesReply('H').get());
    lobby.showWindow(true);
    lobby.activate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(qobject_cast<QWidget*>(lobby.qObject())));
    Poker::scl::CGrid* grid = lobby.visibleGrid(1);
    ASSERT_NE(grid, nullptr);
    // The tab's grid as the navigation shows it, in use.
    WIN(grid)->showWindow(true);
    grid->tableView()->setEnabled(true);
    grid->selectRow(0);
    // Tells the lobby of the selection directly, as the grid would: row 0 is now selected and none
    // was before.
    lobby.gridSelChanged(grid, 0, -1);
    // Not focused: swallowed, nothing opens.
    WIN(lobby.button(10949))->setFocus();
    // The result true means the key was taken, although nothing opened. This keeps Return from
    // going on to the framework when the focus is on a button.
    EXPECT_TRUE(lobby.handleKey(Qt::Key_Return, 0, ""));
    EXPECT_TRUE(m_manager.openedTables.empty());
    grid->tableView()->setFocus();
    ASSERT_TRUE(grid->tableView()->hasFocus());
    EXPECT_TRUE(lobby.handleKey(Qt::Key_Return, 0, ""));
    // The table opens within the key call, without runPosted(), unlike a double click, whose
    // opening is posted.
    EXPECT_EQ(m_manager.openedTables, std::vector<uint32_t>{7});
    // Shift+Return goes on to the framework, which does not take it.
    EXPECT_FALSE(lobby.handleKey(Qt::Key_Return, Qt::ShiftModifier, ""));
    EXPECT_EQ(m_manager.openedTables.size(), 1u);
}

TEST_F(MainLobbyMenus, AModalDialogOfTheLobbyLocksTheMenusTillTheNextPass)
{
    m_model.ready = true;
    CMainLobby& lobby = start();
    // The item states are set by the enabling pass, so one has to run before the first check.
    enable(lobby);
    Poker::scl::IMenu* bar = lobby.mainMenu();
    EXPECT_TRUE(bar->items()[0]->isEnabled());
    {
        // The dialog is owned by this block and is a child of the lobby's window, so it is gone
        // before the last pass.
        QDialog dialog(qobject_cast<QWidget*>(lobby.qObject()));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
        enable(lobby);
        for (Poker::scl::IMenuItem* menu : bar->items())
            EXPECT_FALSE(menu->isEnabled());
        // Exit and about are checked one by one because they carry platform roles: on macOS Qt
        // moves such items to the application menu, where disabling the lobby's own menu would not
        // reach them.
        EXPECT_FALSE(item(lobby, 0)->isEnabled());
        EXPECT_FALSE(item(lobby, 40149)->isEnabled());
        dialog.hide();
    }
    // Hiding the dialog does not unlock anything by itself; the menus come back with this pass.
    enable(lobby);
    for (Poker::scl::IMenuItem* menu : bar->items())
        EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(item(lobby, 0)->isEnabled());
    EXPECT_TRUE(item(lobby, 40149)->isEnabled());
}

// --- enabling

TEST_F(MainLobbyMenus, MenuItemsFollowReadinessAndLogin)
{
    CMainLobby& lobby = start();
    struct CRow
    {
        bool ready, loggedIn;
        // Expected state by command id. Ids left out of a row are not checked for that state.
        std::map<int, bool> expected;
    };
    // Login 40101 is on only when the client is ready and nobody is logged in, logout 40111 only
    // after the login. The table arrangement 40150 is on even before readiness, and the avatar
    // item 40121 stays off after the login until the level grants the right.
    const CRow rows[] = {
        {false,
         false,
         {{40111, false},
          {40101, false},
          {40105, false},
          {40102, false},
          {40108, false},
          {40118, false},
          {40148, false},
          {40119, false},
          {40199, false},
          {40193, false},
          {40115, false},
          {40109, false},
          {40124, false},
          {40169, false},
          {40122, false},
          {40150, true}}},
        {true,
         false,
         {{40111, false},
          {40101, true},
          {40105, true},
          {40102, true},
          {40108, false},
          {40110, false},
          {40118, false},
          {40147, false},
          {40119, true},
          {40193, false},
          {40115, false},
          {40109, false},
          {40124, false},
          {40169, false},
          {40122, false},
          {40172, false}}},
        {true, true, {{40111, true}, {40101, false}, {40105, true}, {40102, false}, {40108, true},
                      {40110, true}, {40199, true},  {40118, true}, {40147, true},  {40148, true},
                      {40172, true}, {40152, true},  {40164, true}, {40193, true},  {40115, true},
                      {40109, true}, {40124, true},  {40169, true}, {40122, true},  {40121, false}}}};
    for (const CRow& row : rows)
    {
        m_model.ready = row.ready;
        m_model.loggedIn = row.loggedIn;
        enable(lobby);
        for (const auto& [id, on] : row.expected)
            EXPECT_EQ(item(lobby, id)->isEnabled(), on)
                << id << " ready " << row.ready << " in " << row.loggedIn;
    }
    // Pending requests and the level's avatar right.
    m_model.pending = {5, 138, 43};
    m_manager.avatarAllowed = true;
    enable(lobby);
    EXPECT_FALSE(item(lobby, 40111)->isEnabled());
    EXPECT_FALSE(item(lobby, 40118)->isEnabled());
    EXPECT_FALSE(item(lobby, 40115)->isEnabled());
    EXPECT_TRUE(item(lobby, 40121)->isEnabled());
    // Option items show the options' values.
    m_manager.options[40104] = true;
    m_manager.infoNotes = true;
    enable(lobby);
    EXPECT_TRUE(item(lobby, 40104)->isChecked());
    EXPECT_FALSE(item(lobby, 40103)->isChecked());
    EXPECT_TRUE(item(lobby, 40165)->isChecked());
    EXPECT_FALSE(item(lobby, 40164)->isChecked());
}

// --- commands

TEST_F(MainLobbyMenus, EveryCommandReachesItsAction)
{
    // All conditions are met at once, so no command is stopped by readiness, login or level and
    // each one reaches its action directly.
    m_model.ready = m_model.loggedIn = m_manager.loggedIn = true;
    m_manager.avatarAllowed = true;
    CMainLobby& lobby = start();
    using F = IMainLobbyFactory;
    const std::pair<int, F::ELobbyForm> forms[] = {{40102, F::formCreateAccount},
                                                   {40108, F::formChangePassword},
                                                   {40110, F::formChangeEmail},
                                                   {40121, F::formAvatarManager},
                                                   {40199, F::formTwoFactorSettings},
                                                   {40109, F::formChangeAddress},
                                                   {40124, F::formPersonalInfo},
                                                   {40169, F::formVerification},
                                                   {40122, F::formPersonalStatistics},
                                                   {40119, F::formFindPlayer},
                                                   {40147, F::formHandsHistoryOptions},
                                                   {40196, F::formOptions},
                                                   {40156, F::formConnectionState},
                                                   {40155, F::formSupport},
                                                   {40149, F::formAbout}};
    for (const auto& [id, form] : forms)
    {
        // Emptied for each command, so the comparison also fails when a command opens its form
        // twice.
        m_factory.openedForms.clear();
        lobby.menuItemTriggered(lobby.mainMenu(), item(lobby, id), id);
        EXPECT_EQ(m_factory.openedForms, std::vector<F::ELobbyForm>{form}) << id;
    }
    // The bare command without menu or item leads to the same action as a click in the menu; the
    // test uses both ways in.
    lobby.menuCommand(nullptr, nullptr, 40118);
    EXPECT_EQ(m_factory.handHistoryOpenings, 1);
    lobby.menuItemTriggered(lobby.mainMenu(), item(lobby, 40115), 40115);
    EXPECT_EQ(m_factory.handNumberRuns, 1);
    lobby.menuItemTriggered(lobby.mainMenu(), item(lobby, 40193), 40193);
    EXPECT_EQ(m_factory.responsibleGamingRuns, 1);
    lobby.menuCommand(nullptr, nullptr, 40148);
    EXPECT_EQ(m_factory.myTournaments, std::vector<bool>{false});
    lobby.menuCommand(nullptr, nullptr, 40105);
    EXPECT_EQ(m_manager.cashierOpenings, 1);
    lobby.menuCommand(nullptr, nullptr, 40150);
    lobby.menuCommand(nullptr, nullptr, 40151);
    // One manager call serves both commands and the flag tells them apart: true for 40150, false
    // for 40151.
    EXPECT_EQ(m_manager.arrangements, (std::vector<bool>{true, false}));
    lobby.menuCommand(nullptr, nullptr, 40111);
    EXPECT_EQ(m_manager.logouts, 1);
    lobby.menuCommand(nullptr, nullptr, 40101);
    EXPECT_EQ(m_manager.loginDialogs, 1);
    // The item is checked before it is triggered, as Qt does with a clicked item, because the
    // handler works from the new state.
    item(lobby, 40164)->setChecked(true);
    lobby.menuItemTriggered(lobby.mainMenu(), item(lobby, 40164), 40164);
    EXPECT_EQ(m_manager.subscriptions, (std::vector<std::pair<bool, bool>>{{true, true}}));
    // A menu that is not the lobby's is ignored.
    std::unique_ptr<Poker::scl::IMenu> other(Poker::scl::IMenu::createInstance(0, "other"));
    m_factory.openedForms.clear();
    lobby.menuItemTriggered(other.get(), nullptr, 40196);
    EXPECT_TRUE(m_factory.openedForms.empty());
}

TEST_F(MainLobbyMenus, LoginFirstStoresTheActionOnceAndACancelledLoginNone)
{
    CMainLobby& lobby = start();
    // The login dialog will be shown but cancelled. Its action must not be stored, or it would run
    // after some later, unrelated login.
    m_manager.loginConfirmed = false;
    lobby.menuCommand(nullptr, nullptr, 40118);
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_FALSE(lobby.hasDeferredAction());
    m_manager.loginConfirmed = true;
    lobby.menuCommand(nullptr, nullptr, 40118);
    EXPECT_EQ(m_manager.loginDialogs, 2);
    // A confirmed login dialog does not yet mean a finished login, so the history waits in the
    // stored action.
    EXPECT_EQ(m_factory.handHistoryOpenings, 0);
    ASSERT_TRUE(lobby.hasDeferredAction());
    m_manager.loggedIn = true;
    lobby.runDeferredAction();
    // The second run must find nothing: the action is used up by the first, and the history opens
    // once.
    lobby.runDeferredAction();
    EXPECT_EQ(m_factory.handHistoryOpenings, 1);
}

TEST_F(MainLobbyMenus, OptionCommandsWriteTheirKeyBeforeTheManagerIsTold)
{
    CMainLobby& lobby = start();
    for (int id : {40103, 40104, 40117, 40145, 40171, 40113, 40179, 40173, 40152, 40174, 40197, 40176, 40172})
    {
        Poker::scl::IMenuItem* option = item(lobby, id);
        // Turns each item to the opposite of its stored value. Every option starts off, so every
        // call below is expected to carry true.
        option->setChecked(!m_manager.gameOption(unsigned(id)));
        lobby.menuItemTriggered(lobby.mainMenu(), option, id);
    }
    ASSERT_EQ(m_manager.optionCalls.size(), 13u);
    for (const auto& call : m_manager.optionCalls)
    {
        EXPECT_EQ(call.value, true) << call.id;
        // Compares the value stored at the moment of the manager's call with the value passed. If
        // the manager were told first, the stored value would still be the old false.
        EXPECT_EQ(call.storedAtCall, call.value) << call.id;
    }
    // The default given is false, so true can only come from a key that was really written.
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("MuckLosingHand", false));
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("DontOpenTournLobbyOnStart", false));
}

TEST_F(MainLobbyMenus, SettingsButtonAndCommandOpenTheOptionsWindow)
{
    CMainLobby& lobby = start();
    // The button and the menu command must end in the same form, so the record holds it twice.
    press(lobby, 12866);
    lobby.menuItemTriggered(lobby.mainMenu(), item(lobby, 40196), 40196);
    EXPECT_EQ(m_factory.openedForms, (std::vector<IMainLobbyFactory::ELobbyForm>{
                                         IMainLobbyFactory::formOptions, IMainLobbyFactory::formOptions}));
}

TEST_F(MainLobbyMenus, NoAvatarCommandWithoutTheLevelsRight)
{
    m_manager.loggedIn = true;
    CMainLobby& lobby = start();
    // Sends the command directly, past the disabled menu item, so the action itself has to check
    // the right. The player is logged in, which leaves the level as the only obstacle.
    lobby.menuCommand(nullptr, nullptr, 40121);
    EXPECT_TRUE(m_factory.openedForms.empty());
}

TEST_F(MainLobbyMenus, ButtonsReachTheirActions)
{
    m_manager.loggedIn = true;
    CMainLobby& lobby = start();
    press(lobby, 12867);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "Not implemented yet!");
    press(lobby, 12863);
    EXPECT_EQ(m_factory.chatOpenings, 1);
    press(lobby, 12864);
    EXPECT_EQ(m_manager.openedEndpoints, std::vector<std::string>{"OffersURL"});
    // Play money twice: the skin's colour comes back.
    const uint32_t colour = WIN(lobby.button(10957))->font().color().value;
    press(lobby, 10957);
    EXPECT_EQ(WIN(lobby.button(10957))->font().color().value, 0xFFFFFFFFu);
    press(lobby, 10957);
    EXPECT_EQ(WIN(lobby.button(10957))->font().color().value, colour);
    // Two presses cancel out, so play money is shown at the end just as it was at the start.
    EXPECT_TRUE(lobby.playMoneyShown());
}

TEST_F(MainLobbyMenus, AnUnknownButtonShowsItsText)
{
    CMainLobby& lobby = start();
    std::unique_ptr<Poker::scl::IButton> stray(Poker::scl::IButton::createInstance(0, &lobby));
    // Loads the stray button with the look of a known one but with an id that no action has. The
    // lobby then falls back to showing the button's text in a message box.
    lobby.resLoader().loadButton(&lobby, 4242, "/mainlobby/btn_more", 0, "Stray", *stray);
    lobby.buttonClicked(stray.get());
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts()[0].toStdString(), "Stray");
}

// --- panels

TEST_F(MainLobbyMenus, TheMoreButtonTogglesTheMenuAndAnotherButtonClosesItFirst)
{
    CMainLobby& lobby = start();
    ASSERT_NE(openMore(lobby), nullptr);
    // A second press of the same button closes the menu instead of opening it anew. The panel
    // slides out, so its end has to be waited for.
    press(lobby, 12868);
    EXPECT_TRUE(moreClosed(lobby));
    ASSERT_NE(openMore(lobby), nullptr);
    press(lobby, 12866);
    // The options open at once, while the menu may still be sliding out; the button's action does
    // not wait for the panel to go.
    EXPECT_EQ(m_factory.openedForms.size(), 1u);
    EXPECT_TRUE(moreClosed(lobby));
}

TEST_F(MainLobbyMenus, TheWalletWhileLoggedOutOpensAfterTheLoginOnce)
{
    CMainLobby& lobby = start();
    press(lobby, 12865);
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_TRUE(lobby.hasDeferredAction());
    // The login state has to be set before the stored action runs, because the action is the one
    // that needed the login.
    m_manager.loggedIn = true;
    lobby.runDeferredAction();
    EXPECT_FALSE(lobby.hasDeferredAction());
    // Still 1: the stored action does not ask for the login a second time.
    EXPECT_EQ(m_manager.loginDialogs, 1);
}

// --- the more menu panel

TEST_F(MainLobbyMenus, TheMoreMenuHasSixRowsFollowingTheLoginState)
{
    m_model.ready = false;
    CMainLobby& lobby = start();
    CMainLobbyMoreMenuPanel* panel = openMore(lobby);
    ASSERT_NE(panel, nullptr);
    std::vector<unsigned> ids;
    for (const auto& h : panel->menuItemHandlers())
        ids.push_back(h.commandId);
    // This order gives the positions in the enabled lists below: two-factor settings, hand
    // history, my tournaments, support, login, logout.
    EXPECT_EQ(ids, (std::vector<unsigned>{40199, 40118, 40148, 40155, 40101, 40111}));
    // Asks through the list's event processor, the way the list itself gets its row count, so the
    // panel's handlers and the shown rows are known to agree.
    EXPECT_EQ(panel->menuList().eventProcessor()->listViewRowCount(&panel->menuList()), 6);
    // Each row shows its own icon from the skin beside its text.
    for (int row = 0; row < 6; ++row)
    {
        // A fresh cell for every row, so that an icon or text left by the row before cannot hide a
        // missing one.
        Poker::scl::CTouchedListViewCellData cell;
        panel->listViewCellData(&panel->menuList(), row, 0, false, cell);
        EXPECT_FALSE(cell.leftImage.isEmpty()) << ids[size_t(row)];
        EXPECT_FALSE(cell.leftText.empty()) << ids[size_t(row)];
    }
    EXPECT_NE(panel->rowIcon(40199)->fileName(), panel->rowIcon(40111)->fileName());
    // Not ready: only support.
    EXPECT_EQ(enabledRows(*panel), (std::vector<bool>{false, false, false, true, false, false}));
    // Ready and logged out: support and login; login off while a login is pending.
    m_model.ready = true;
    // An account update rebuilds the rows (as an authorization change does).
    Poker::cdm::CNotification account(Poker::cdm::CNotification::ntAccountUpdated);
    panel->queueNotification(&account);
    EXPECT_EQ(enabledRows(*panel), (std::vector<bool>{false, false, false, true, true, false}));
    // Request 4 is the login's: only the fifth place changes, from true to false.
    m_model.pending = {4};
    panel->queueNotification(&account);
    EXPECT_EQ(enabledRows(*panel), (std::vector<bool>{false, false, false, true, false, false}));
    // Logged in: logout and history off while their requests are pending.
    m_model.loggedIn = true;
    m_model.pending = {5, 138};
    panel->queueNotification(&account);
    // History, in second place, is off for request 138 and logout, in last place, for request 5.
    // Login is off simply because the player is already logged in.
    EXPECT_EQ(enabledRows(*panel), (std::vector<bool>{true, false, true, true, false, false}));
    m_model.pending.clear();
    panel->queueNotification(&account);
    EXPECT_EQ(enabledRows(*panel), (std::vector<bool>{true, true, true, true, false, true}));
    // A dimmed row's text is the list's colour at alpha 0x90.
    m_model.loggedIn = false;
    panel->queueNotification(&account);
    Poker::scl::CTouchedListViewCellData data;
    panel->listViewCellData(&panel->menuList(), 0, 0, false, data);
    EXPECT_EQ(data.leftText, skinText(lobby, "dlg.mainlobby.menu.account.tfa-settings"));
    // The alpha is the top byte of the colour value: 0x90FFFFFF shifted right by 24 bits gives
    // 0x90.
    EXPECT_EQ(data.leftTextColor.value >> 24, 0x90u);
}

TEST_F(MainLobbyMenus, ADimmedRowOnlyClearsTheSelectionAndAnEnabledOneForwardsAndCloses)
{
    m_model.ready = true;
    CMainLobby& lobby = start();
    CMainLobbyMoreMenuPanel* panel = openMore(lobby);
    ASSERT_NE(panel, nullptr);
    // Row 0 needs a login and nobody is logged in, so it is dimmed. It is selected first so that
    // the clearing can be seen.
    panel->menuList().setSelectedIndex(0);
    panel->listViewCellClicked(&panel->menuList(), 0, 0, Poker::scl::CPoint());
    runPosted();
    // The same panel is still open after the posted calls, so the click neither closed the menu
    // nor sent a command.
    EXPECT_EQ(lobby.moreMenuPanel(), panel);
    EXPECT_EQ(panel->menuList().selectedIndex(), -1);
    EXPECT_EQ(m_manager.loginDialogs, 0);
    // Login (row 4) closes the menu and reaches the lobby's command.
    panel->listViewCellClicked(&panel->menuList(), 4, 0, Poker::scl::CPoint());
    runPosted();
    EXPECT_EQ(m_manager.loginDialogs, 1);
    EXPECT_TRUE(moreClosed(lobby));
}

TEST_F(MainLobbyMenus, APressInTheBackgroundKeepsTheMenuElsewhereClosesIt)
{
    CMainLobby& lobby = start();
    CMainLobbyMoreMenuPanel* panel = openMore(lobby);
    ASSERT_NE(panel, nullptr);
    const Poker::scl::CPosition bg = WIN(&panel->textBackground())->windowRect();
    // Five pixels inside the background's top left corner, in the same coordinates as the
    // background's rectangle.
    panel->mousePressed(Poker::scl::CPoint(bg.left() + 5, bg.top() + 5), true, false);
    EXPECT_EQ(lobby.moreMenuPanel(), panel);
    // A point by the panel's own corner, outside the background, counts as a press elsewhere and
    // starts the closing.
    panel->mousePressed(Poker::scl::CPoint(1, 1), true, false);
    EXPECT_TRUE(moreClosed(lobby));
}

TEST_F(MainLobbyMenus, TheVersionLineFillsBothVersions)
{
    CMainLobby& lobby = start();
    CMainLobbyMoreMenuPanel* panel = openMore(lobby);
    ASSERT_NE(panel, nullptr);
    lum::base::CStringUtf8 text;
    WIN(&panel->versionLine())->getText(text);
    EXPECT_EQ(text,
              lum::base::formatPlaceholders(skinText(lobby, "dlg.account-panel.lbl-version"),
                                            Poker::cc::getClientVersion(), Poker::cc::getShortVersion()));
    // The comparison above would also hold if the skin's text had no placeholders at all, so the
    // short version must be found in the line itself.
    EXPECT_NE(text.toStdString().find(Poker::cc::getShortVersion().toStdString()), std::string::npos);
}

TEST_F(MainLobbyMenus, AClosedRowPanelLeavesTheMapAtOnceAndGoesWithThePostedCall)
{
    m_model.loggedIn = true;
    CMainLobby& lobby = start();
    m_model.tables.applyTables({table(4, 'H')}, 'H', false);
    showTab(lobby, 1);
    lobby.queueNotification(tablesReply('H').get());
    Poker::scl::CGrid* grid = lobby.visibleGrid(1);
    ASSERT_NE(grid, nullptr);
    // Asking for this cell has a side effect the test needs: the lobby creates the row's panel and
    // keeps it under the table's id. The returned text is not used.
    lobby.gridRowColData(grid, 0, "control");
    ASSERT_EQ(lobby.tableItemPanels().count(4), 1u);
    Poker::gui::IPokerPanel* panel = lobby.tableItemPanels().at(4);
    // Turns null by itself when Qt destroys the widget, so the end of the panel can be watched
    // without touching the panel pointer, which is then no longer valid.
    QPointer<QObject> widget(WIN(panel)->qObject());
    // The panel's close unregisters it from the lobby's holder.
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(panel);
    lobby.unregisterPokerDialog(dialog, dialog->placementKey(), 0);
    EXPECT_EQ(lobby.tableItemPanels().count(4), 0u);
    // The panel must outlive this call, because in real use the call comes from the panel's own
    // close, and deleting it here would destroy an object whose method is still running.
    EXPECT_FALSE(widget.isNull());
    // The waiting runs the event loop, and with it the posted call that deletes the panel.
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.isNull(); }, 5000));
}
