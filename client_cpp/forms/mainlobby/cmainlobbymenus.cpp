// The lobby's menu bar, hot keys, menu commands and buttons: what a chosen item or a pressed button
// opens, logging the player in first where the action needs it.

#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbymoremenupanel.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "forms/mainlobby/lobbymenubar.h"

#include "cdm/stores/ctablesstore.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "gui/base/cskinls.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/widgets/cwidgetmenu.h"

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <vector>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_menusLogger("Forms.MainLobby");

// Request type ids that enableMenuItems passes to hasPendingRequest. While a request of such a
// type is pending, its menu item is greyed out, so the command can't be sent twice from the bar.
constexpr int kMenuLogoutRequest = 5;
constexpr int kMenuLoginRequest = 4;
constexpr int kMenuHandsHistoryRequest = 138;
constexpr int kMenuGameReportRequest = 43;
// The button that toggles the "more" panel. buttonClicked tests this id in two places: to spare
// the panel from the general closing, and to run the toggle.
constexpr int kMoreButton = 12868;

// Pairs a command id with the key of its caption. menuTextId finds the key and buildMainMenu turns
// it into shown text through gui::CSkinLS::getText.
struct CMenuText
{
    unsigned id;
    const char* textId;
};

// Id 0 is a real entry, the exit item, and not an end mark. Id 40000, which the layout repeats,
// has no entry here, so menuTextId gives an empty string for it.
const CMenuText kMenuTexts[] = {
    {40001, "dlg.mainlobby.menu.lobby"},
    {40101, "dlg.mainlobby.menu.lobby.login"},
    {40111, "dlg.mainlobby.menu.lobby.logout"},
    {40105, "dlg.mainlobby.menu.lobby.cashier"},
    {0, "dlg.mainlobby.menu.lobby.exit"},
    {40002, "dlg.mainlobby.menu.account"},
    {40102, "dlg.mainlobby.menu.account.create-account"},
    {40108, "dlg.mainlobby.menu.account.change-password"},
    {40110, "dlg.mainlobby.menu.account.change-email"},
    {40109, "dlg.mainlobby.menu.account.change-address"},
    {40124, "dlg.mainlobby.menu.account.personal-info"},
    {40121, "dlg.mainlobby.menu.account.avatarmngr"},
    {40199, "dlg.mainlobby.menu.account.tfa-settings"},
    {40169, "dlg.mainlobby.menu.account.verification"},
    {40193, "dlg.mainlobby.menu.account.responsible-gaming"},
    {40003, "dlg.mainlobby.menu.game"},
    {40119, "dlg.mainlobby.menu.game.find-player"},
    {40120, "dlg.mainlobby.menu.game.find-tournament"},
    {40118, "dlg.mainlobby.menu.game.hands-history"},
    {40115, "dlg.mainlobby.menu.game.hand-by-number"},
    {40122, "dlg.mainlobby.menu.game.statistic"},
    {40147, "dlg.mainlobby.menu.game.hands-history-options"},
    {40148, "dlg.mainlobby.menu.game.my-tournaments"},
    {40150, "dlg.mainlobby.menu.game.tile-tables"},
    {40151, "dlg.mainlobby.menu.game.cascade-tables"},
    {40004, "dlg.mainlobby.menu.options"},
    {40103, "dlg.mainlobby.menu.options.animation"},
    {40104, "dlg.mainlobby.menu.options.sound"},
    {40117, "dlg.mainlobby.menu.options.auto-open-table"},
    {40145, "dlg.mainlobby.menu.options.bet-on-enter-pressed"},
    {40171, "dlg.mainlobby.menu.options.dont-open-tournament-lobby-on-start"},
    {40172, "dlg.mainlobby.menu.options.fast-tournament-registration"},
    {40113, "dlg.mainlobby.menu.options.auto-muck"},
    {40152, "dlg.mainlobby.menu.options.run-it-twice"},
    {40179, "dlg.mainlobby.menu.options.dont-confirm-fold"},
    {40197, "dlg.mainlobby.menu.options.auto-straddle"},
    {40173, "dlg.mainlobby.menu.options.disable-pop-up-chat-messages"},
    {40174, "dlg.mainlobby.menu.options.disable-dealer-chat-messages"},
    {40164, "dlg.mainlobby.menu.options.system-notifications"},
    {40165, "dlg.mainlobby.menu.options.info-notifications"},
    {40176, "dlg.mainlobby.menu.options.chinese-leaved-cards-display-option.full-deck"},
    {40196, "dlg.mainlobby.menu.options.settings-dialog"},
    {40006, "dlg.mainlobby.menu.help"},
    {40156, "dlg.mainlobby.menu.help.connection-state"},
    {40155, "dlg.mainlobby.menu.help.support"},
    {40149, "dlg.mainlobby.menu.help.about"}};

// The option items of the bar (their settings keys: lobbyOptionSettingsKey).
const unsigned kOptionCommands[] = {40103, 40104, 40117, 40145, 40171, 40113, 40179,
                                    40173, 40152, 40174, 40197, 40176, 40172};

// menuCommand asks this before its switch, so an id in the list never reaches a case there. The
// notification items 40164 and 40165 are checkable too but stay out of the list, because their
// state lives in the manager's subscriptions and not in a game option.
bool isOptionCommand(unsigned id)
{
    return std::find(std::begin(kOptionCommands), std::end(kOptionCommands), id) != std::end(kOptionCommands);
}

// Ids of the layout that make no item.
bool makesNoItem(unsigned id)
{
    // All ten ids stand in kMainMenuLayout and have no caption in kMenuTexts. They stay in the
    // layout array and are dropped only by the filter that buildMainMenu hands to
    // fillLobbyMenuBar.
    for (unsigned skipped : {40146u, 40178u, 40202u, 40125u, 40168u, 40170u, 40157u, 40005u, 40166u, 40167u})
        if (id == skipped)
            return true;
    return false;
}

// Items the bar shows beyond the layout, after the layout's item in this order: the postal address
// and the personal information after the e-mail address, the account verification and the
// responsible-gaming limits after the two-factor settings, a hand by its number and the player's own
// statistics after the hands history, a tournament by its id after the player search.
struct CFollowingItem
{
    unsigned after;
    unsigned id;
};

// Pairs with the same first id are appended in the order written here: 40110 is followed by 40109
// and then 40124, and only then comes 40121 from the layout. The first id must stand in
// kMainMenuLayout itself. A follower of another follower would not be inserted, since
// buildMainMenu walks the layout only.
const CFollowingItem kFollowingItems[] = {{40110, 40109}, {40110, 40124}, {40199, 40169}, {40199, 40193},
                                          {40118, 40115}, {40118, 40122}, {40119, 40120}};

// Accepts null, so the result of scl::WIN can be passed straight in for a button that was not
// created.
bool menuHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// Gives the words for the log line of openLobbyForm.
const char* lobbyFormName(IMainLobbyFactory::ELobbyForm form)
{
    // The position in this array is the numeric value of ELobbyForm, so a form added to or moved
    // in the enum needs the same change here, or the log names the wrong form.
    static const char* const kNames[] = {"options",
                                         "create account",
                                         "change password",
                                         "change e-mail",
                                         "avatar manager",
                                         "two-factor settings",
                                         "find player",
                                         "hand history options",
                                         "connection state",
                                         "support",
                                         "about",
                                         "change address",
                                         "hand number",
                                         "hand history",
                                         "tournament search",
                                         "my tournaments",
                                         "hot keys",
                                         "account activation",
                                         "verification",
                                         "quick seating",
                                         "VIP status",
                                         "personal statistics",
                                         "table themes",
                                         "bet slider",
                                         "responsible gaming",
                                         "lucky spin",
                                         "personal information"};
    // The unsigned cast lets one comparison cover both ends: a negative value turns into a huge
    // index and yields "unknown", as does 27 or more, the array having 27 names.
    const auto index = static_cast<size_t>(form);
    return index < sizeof(kNames) / sizeof(kNames[0]) ? kNames[index] : "unknown";
}

} // namespace

// The size must match the list exactly. std::array fills missing entries with 0, and 0 is the exit
// item here, so removing an id without lowering 65 would put a further exit entry at the end.
const std::array<unsigned, 65> CMainLobby::kMainMenuLayout = {
    40001, 40101, 40111, 40000, 40105, 40000, 0,     40002, 40102, 40000, 40108, 40110, 40121,
    40000, 40199, 40003, 40119, 40000, 40118, 40000, 40147, 40000, 40148, 40000, 40150, 40151,
    40004, 40103, 40104, 40117, 40145, 40000, 40146, 40178, 40000, 40171, 40172, 40000, 40113,
    40152, 40179, 40197, 40000, 40000, 40173, 40174, 40202, 40000, 40164, 40165, 40000, 40125,
    40168, 40170, 40157, 40000, 40176, 40196, 40005, 40166, 40167, 40006, 40156, 40155, 40149};

CStringUtf8 CMainLobby::menuTextId(unsigned commandId)
{
    for (const CMenuText& t : kMenuTexts)
        if (t.id == commandId)
            return t.textId;
    // An id without a caption gives an empty string and not an error, so a new menu item needs a
    // line in kMenuTexts as well as its place in the layout.
    return {};
}

// Null means that the command is no option item. menuCommand checks isOptionCommand before it
// comes here by way of applyOptionCommand.
const char* CMainLobby::optionSettingsKey(unsigned commandId)
{
    return isOptionCommand(commandId) ? lobbyOptionSettingsKey(commandId) : nullptr;
}

// --- the bar --------------------------------------------------------------------------------

void CMainLobby::buildMainMenu()
{
    const int kind = subsystem();
    // The menu object is made once and kept, so a later call refills the same bar that the window
    // already holds.
    if (!m_mainMenu)
        m_mainMenu.reset(scl::IMenu::createInstance(kind, true));
    if (!m_mainMenu)
        return;
    // A rebuild starts from an empty bar, otherwise the items of the previous build would stay
    // beside the new ones.
    m_mainMenu->clear();
    // The layout with the items that follow a layout entry.
    std::vector<unsigned> layout;
    // Room for 65 layout entries and 7 followers. Each id that has followers occurs once in the
    // layout, so the result is 72 ids long.
    layout.reserve(kMainMenuLayout.size() + std::size(kFollowingItems));
    for (const unsigned id : kMainMenuLayout)
    {
        layout.push_back(id);
        for (const CFollowingItem& following : kFollowingItems)
            if (following.after == id)
                layout.push_back(following.id);
    }
    // The callbacks supply the caption and the filter for an id, and this object is passed as the
    // receiver of the menu's events. The captions come from the skin texts at the time of the
    // build, so showing other texts takes another buildMainMenu.
    fillLobbyMenuBar(
        *m_mainMenu, kind, layout.data(), layout.size(),
        [this](unsigned id) { return gui::CSkinLS::getText(menuTextId(id)); },
        [](unsigned id) { return !makesNoItem(id); }, this,
        gui::CSkinLS::getText("common-string.tournament.fast-registration-info"));
    // A menu bar can be attached only to an existing window. A call before that just fills the
    // menu, and a later one attaches it. The flag keeps further rebuilds from attaching the same
    // bar again and placing the background anew.
    if (!m_mainMenuInstalled && isWindow())
    {
        setMenuBar(m_mainMenu.get());
        m_mainMenuInstalled = true;
        placeLobbyBackground();
    }
    // The new items take their states at once.
    enableMenuItems();
}

void CMainLobby::menuAboutToShow(scl::IMenu*)
{
    // The option items show the stored values as a menu opens (another window may have changed them).
    enableMenuItems();
    // The language list and the "more" panel give way to the opening menu, as they do for a
    // pressed button in buttonClicked.
    closeLanguageList();
    if (m_moreMenuPanel)
        m_moreMenuPanel->ClosePanel(0);
}

bool CMainLobby::handleKey(int key, int modifiers, const CStringUtf8& text)
{
    // The keypad modifier is left out of the mask on purpose of the test below: keypad Enter
    // arrives as Key_Enter with KeypadModifier, for which held is still 0, while Ctrl+Enter gives
    // a non-zero value and goes to the base class.
    const int held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == 0 && isActiveForm(false))
    {
        if (key == Qt::Key_Escape)
        {
            // Escape closes one thing at a time. An open language list uses the key up.
            if (m_languageButtonPanel)
            {
                closeLanguageList();
                return true;
            }
            // After closing the "more" panel the key is not used up: it goes on to the base class
            // at the end of the method.
            if (m_moreMenuPanel)
                m_moreMenuPanel->ClosePanel(0);
        }
        else if (key == Qt::Key_Return || (key == Qt::Key_Enter && (modifiers & Qt::KeypadModifier) != 0))
        {
            // Without a visible grid the pointer is null and the key opens nothing.
            scl::CGrid* grid = isGridVisible() ? visibleGrid(m_activeTabIndex) : nullptr;
            // The grid's table view takes the focus inside its window.
            if (grid && grid->isWindow() &&
                (grid->hasFocus() || (grid->tableView() && grid->tableView()->hasFocus())))
                gotoTable();
            // Return and keypad Enter count as handled even when the grid has no focus and no
            // table was opened, so the base class does not see them.
            return true;
        }
    }
    return gui::CWidgetPokerDialog::handleKey(key, modifiers, text);
}

// --- commands -------------------------------------------------------------------------------

void CMainLobby::menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* item, int commandId)
{
    // Must come before the cast: -1 would become 4294967295 and run through menuCommand as an
    // unknown command. Zero passes, being the exit command.
    if (commandId < 0)
        return;
    menuCommand(menu, item, unsigned(commandId));
}

// Hands the action to runAfterLogin together with the way to ask for a login, which reports false
// when there is no manager. The action may run later than the click, so actions given here look up
// the manager or factory when they run and do not capture them.
void CMainLobby::loginFirst(const std::function<void()>& action)
{
    runAfterLogin(*this, action,
                  [this]
                  {
                      IMainLobbyManager* manager = mainLobbyManager();
                      return manager && manager->askLogin(*this);
                  });
}

void CMainLobby::menuCommand(scl::IMenu* menu, scl::IMenuItem* item, unsigned commandId)
{
    // Events of other menus are ignored unless their item is the very one the bar holds under that
    // id. Comparing the item pointer and not just the id keeps a foreign menu with an equal id
    // from starting a lobby command. A null menu is accepted as a direct call.
    if (menu != nullptr && menu != m_mainMenu.get() &&
        !(m_mainMenu && item != nullptr && m_mainMenu->findItem(int(commandId)) == item))
        return;
    IMainLobbyManager* manager = mainLobbyManager();
    if (isOptionCommand(commandId))
    {
        // With an item, its check mark is the wanted state. Without one the stored option is
        // inverted: stored on gives false, stored off gives true. A missing manager reads as off,
        // so the result is true.
        const bool checked =
            item != nullptr ? item->isChecked() : !(manager != nullptr && manager->gameOption(commandId));
        applyOptionCommand(commandId, checked);
        return;
    }
    switch (commandId)
    {
    case 0:
        closeDialog(0);
        break;
    case 40101:
        if (manager)
            manager->askLogin(*this);
        break;
    case 40111:
        logoutCommand();
        break;
    case 40105:
        showCashier();
        break;
    case 40199:
        openLobbyForm(IMainLobbyFactory::formTwoFactorSettings);
        break;
    case 40193:
        openResponsibleGaming();
        break;
    case 40119:
        // The player search is enabled in the bar before login, so the login is asked for here.
        // The tournament search below opens without one.
        loginFirst([this] { openLobbyForm(IMainLobbyFactory::formFindPlayer); });
        break;
    case 40120:
        openLobbyForm(IMainLobbyFactory::formTournamentSearch);
        break;
    case 40118:
        showHandHistory();
        break;
    case 40115:
        showHandByNumber();
        break;
    case 40148:
        openMyTournaments(false);
        break;
    case 40164:
    case 40165:
        // Both notification items share this code, and the comparison picks the subscription: true
        // for 40164, false for 40165. enableMenuItems uses the same pairing for the check marks.
        // With no item given, the stored subscription is inverted.
        if (manager)
            manager->setNotificationSubscription(
                commandId == 40164,
                item != nullptr ? item->isChecked() : !manager->notificationSubscription(commandId == 40164));
        break;
    default:
        // The remaining commands are left to the shared handler, which gets this lobby's ways of
        // opening a form and of logging in first. An id it does not take either is only logged, so
        // a new item without an action shows up in the log and nowhere else.
        if (!runSharedLobbyCommand(
                commandId, [this](IMainLobbyFactory::ELobbyForm form) { openLobbyForm(form); },
                [this](const std::function<void()>& action) { loginFirst(action); }))
            LUM_LOG_INFO(s_menusLogger,
                         "A menu command without an action: " + CStringUtf8::fromUInt32(commandId, 10));
        break;
    }
}

void CMainLobby::applyOptionCommand(unsigned commandId, bool checked)
{
    applyLobbyOption(commandId, optionSettingsKey(commandId), checked);
}

void CMainLobby::logoutCommand()
{
    IMainLobbyManager* manager = mainLobbyManager();
    // confirmClose is reached only with a manager present, and the logout goes ahead only if it
    // returns true. On false the session stays as it is.
    if (manager && confirmClose(false, true))
        manager->logout(*this);
}

// Serves both the menu item and the button with id 40105.
void CMainLobby::showCashier()
{
    loginFirst(
        []
        {
            if (IMainLobbyManager* manager = mainLobbyManager())
                manager->openCashier();
        });
}

void CMainLobby::showHandHistory()
{
    // The factory is looked up inside the action, so it is the one current when the login is done.
    // A missing factory and a failed open end in the same log line, and nothing is shown to the
    // player here.
    loginFirst(
        [this]
        {
            IMainLobbyFactory* factory = mainLobbyFactory();
            if (!factory || !factory->openHandHistory(*this))
                LUM_LOG_INFO(s_menusLogger, "The hand history window is not available");
        });
}

void CMainLobby::showHandByNumber()
{
    loginFirst(
        [this]
        {
            IMainLobbyFactory* factory = mainLobbyFactory();
            if (!factory || !factory->runHandNumberDialog(*this))
                LUM_LOG_INFO(s_menusLogger, "The hand-number dialog is not available");
        });
}

// Asks for no login itself. From the bar the item can be chosen only while logged in, because
// enableMenuItems disables 40193 otherwise.
void CMainLobby::openResponsibleGaming()
{
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory || !factory->openResponsibleGaming(*this))
        LUM_LOG_INFO(s_menusLogger, "The lobby has no responsible-gaming dialog");
}

// Opens the form with no login check, so a caller whose form needs a player wraps the call in
// loginFirst, as the player search does.
void CMainLobby::openLobbyForm(IMainLobbyFactory::ELobbyForm form)
{
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory || !factory->openLobbyForm(*this, form))
        LUM_LOG_INFO(s_menusLogger, CStringUtf8("The lobby has no ") + lobbyFormName(form) + " form");
}

// The button 12862 passes true, while the menu item and the button 40148 pass false. The flag also
// chooses the log text when no window opens.
void CMainLobby::openMyTournaments(bool spinOnly)
{
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory || !factory->openMyTournaments(*this, spinOnly))
        LUM_LOG_INFO(s_menusLogger, spinOnly ? "The lobby has no my-spin-tournaments window"
                                             : "The lobby has no my-tournaments window");
}

void CMainLobby::showNotImplemented()
{
    showWarning("Not implemented yet!", "Kav Poker");
}

void CMainLobby::toggleCustomMoney()
{
    if (!menuHasWindow(scl::WIN(m_btnCustMoney1.get())))
        return;
    // The button is switched before the refresh, so the list is refreshed with the new state in
    // place.
    m_btnCustMoney1->setPushed(!m_btnCustMoney1->isPushed());
    refreshList();
}

// --- buttons --------------------------------------------------------------------------------

void CMainLobby::buttonClicked(scl::IButton* button)
{
    if (!button)
        return;
    const int id = scl::WIN(button)->ctrlID();
    closeLanguageList();
    // The "more" button is spared here so that moreButtonClicked finds the panel as the player saw
    // it and can tell closing from opening.
    if (id != kMoreButton && m_moreMenuPanel)
        m_moreMenuPanel->ClosePanel(0);
    // Compares the button object and not its id, so an id that also occurs elsewhere can't put a
    // button into the wrong group.
    const auto inGroup = [button](const scl::CButtonsGroup& group)
    {
        for (size_t i = 0; i < group.size(); ++i)
            if (group.buttonAt(i) == button)
                return true;
        return false;
    };
    // The tab rows go by their group first: the money-type tabs 11997 and 11998 stay with it.
    using CHandler = void (CMainLobby::*)(int);
    // Each tab group goes with the method that handles a press in it. They are tried from top to
    // bottom and the first group that holds the button wins.
    const std::pair<scl::CButtonsGroup*, CHandler> rows[] = {
        {&m_lobbyTypeTabs, &CMainLobby::lobbyTypeTabPressed},
        {&m_gameTypeTabs, &CMainLobby::gameTypeTabPressed},
        {&m_potTypeTabs, &CMainLobby::potTypeTabPressed},
        {&m_scheduledTypeTabs, &CMainLobby::scheduledTypeTabPressed},
        {&m_sngTypeTabs, &CMainLobby::sngTypeTabPressed},
        {&m_specialTournTypeTabs, &CMainLobby::specialTournTypeTabPressed},
        {&m_stakesTabs, &CMainLobby::stakesTabPressed},
        {&m_groupActivityTabs, &CMainLobby::groupActivityTabPressed},
        {&m_moneyTypeTabs, &CMainLobby::moneyTypeTabPressed},
        {&m_casinoTabs, &CMainLobby::casinoTabPressed}};
    // A button found in a group never reaches the id tests further down. A tab of m_moneyTypeTabs
    // with an id other than 11995 and 11996, such as 11997, ends here with nothing done.
    for (const auto& [group, handler] : rows)
    {
        if (!inGroup(*group))
            continue;
        // Of the money-type tabs only play and real money choose a view.
        if (group == &m_moneyTypeTabs && id != 11995 && id != 11996)
            return;
        (this->*handler)(id);
        return;
    }
    IMainLobbyManager* manager = mainLobbyManager();
    // Both ends belong to the range, eleven ids in all. 12862 is already a case of the switch
    // below.
    if (id >= 12851 && id <= 12861)
    {
        webButtonClicked(id);
        return;
    }
    switch (id)
    {
    case 10808:
    case 12869:
        gotoTable();
        return;
    case 10810:
        waitListButtonClicked();
        return;
    case 10963:
        registerForTournament();
        return;
    case 10964:
        unregisterFromTournament();
        return;
    case 12870:
        reEnterTournament();
        return;
    case 10949:
        showFilterDialog();
        return;
    case 10957:
        togglePlayMoney();
        // Stored after the toggle, so the setting holds the value that togglePlayMoney leaves and
        // not the one before the press.
        cc::CAppSettings().setBool(kPlayMoneyShownKey, m_playMoneyShown);
        return;
    case 10985:
        if (manager)
            manager->openEndpoint("SpinAndGoRulesURL");
        return;
    case 10991:
        toggleCustomMoney();
        return;
    case 12862:
        openMyTournaments(true);
        return;
    case 12863:
        if (IMainLobbyFactory* factory = mainLobbyFactory())
            factory->openLobbyChat(*this);
        return;
    case 12864:
        // Unlike the rules page above, this page is opened after a login, and the manager is
        // fetched again when that action runs.
        loginFirst(
            []
            {
                if (IMainLobbyManager* m = mainLobbyManager())
                    m->openEndpoint("OffersURL");
            });
        return;
    case 12865:
        walletButtonClicked();
        return;
    case 12866:
        openLobbyForm(IMainLobbyFactory::formOptions);
        return;
    case 12867:
        showNotImplemented();
        return;
    case kMoreButton:
        moreButtonClicked();
        return;
    case 40101:
        if (manager)
            manager->askLogin(*this);
        return;
    case 40105:
        showCashier();
        return;
    case 40111:
        logoutCommand();
        return;
    case 40148:
        openMyTournaments(false);
        return;
    case 40155:
        openLobbyForm(IMainLobbyFactory::formSupport);
        return;
    default:
        break;
    }
    // A button that no branch knows shows its own caption in a message, so a press is never
    // silently lost here.
    CStringUtf8 text;
    scl::WIN(button)->getText(text);
    showInformation(text, "Kav Poker");
}

void CMainLobby::moreButtonClicked()
{
    // The button is a toggle: a second press closes the open panel and creates nothing.
    if (m_moreMenuPanel)
    {
        m_moreMenuPanel->ClosePanel(0);
        return;
    }
    m_moreMenuPanel = createPanel(
        this,
        [this]() -> gui::IPokerPanel*
        {
            return new CMainLobbyMoreMenuPanel(m_lobbySession, m_notificationPump, this,
                                               static_cast<scl::IMenuEvents*>(this), CStringUtf8());
        },
        true, true);
    // createPanel may give no panel, and then there is nothing to raise or to tell that it is
    // shown.
    if (m_moreMenuPanel)
    {
        // Above the banners and panels the lobby made before it.
        scl::WIN(m_moreMenuPanel)->raise();
        m_moreMenuPanel->PanelShown();
    }
}

void CMainLobby::waitListButtonClicked()
{
    if (!isTablesTab(m_activeTabIndex))
        return;
    scl::CGrid* grid = isGridVisible() ? visibleGrid(m_activeTabIndex) : nullptr;
    // -1 stands for no usable selection, whether the grid is hidden, has no window or has no
    // selected row.
    const int row = grid && grid->isWindow() ? grid->selectedRow() : -1;
    // The row is an index into the filtered list, so it is checked against FltCount before FltAt:
    // with 5 filtered tables, row 4 is the last one allowed and row 5 is refused.
    if (row < 0 || static_cast<size_t>(row) >= m_tables.FltCount())
        return;
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager)
        return;
    if (!manager->isLoggedIn())
    {
        // The whole press is repeated after the login and not just the rest of it, so the tab, the
        // selected row and the table are read afresh from a list that may have changed meanwhile.
        loginFirst([this] { buttonClicked(m_btnWaitList.get()); });
        return;
    }
    // A copy of the entry. The password answer below may come after the list has changed, so its
    // callback keeps the table id and neither a row nor a reference into the list.
    const CTableInfo table = m_tables.FltAt(static_cast<size_t>(row));
    const uint32_t tableId = table.m_tableId;
    // Tables with this flag ask for a password first. If the answer is not ok, the wait list stays
    // untouched. Other tables go on with an empty password.
    if (table.hasFlag(0x1))
        manager->askTablePassword(tableId, this,
                                  [this, tableId](bool ok, const CStringUtf8& password)
                                  {
                                      if (ok)
                                          toggleWaitList(tableId, password);
                                  });
    else
        toggleWaitList(tableId, CStringUtf8());
}

void CMainLobby::webButtonClicked(int ctrlId)
{
    // The id is captured and not the button, and the search runs inside the action, so a button
    // that is gone by then is simply not found. The first match opens its page.
    loginFirst(
        [this, ctrlId]
        {
            for (const auto& web : m_webButtons)
                if (web && web->button && menuHasWindow(scl::WIN(web->button.get())) &&
                    scl::WIN(web->button.get())->ctrlID() == ctrlId)
                {
                    if (IMainLobbyManager* manager = mainLobbyManager())
                        manager->openEndpoint(web->urlKey);
                    return;
                }
        });
}

void CMainLobby::forgetTableItemPanel(gui::IPokerDialog* dialog)
{
    // Other kinds of dialog may be passed in and are left alone.
    auto* item = dynamic_cast<CTablesListItemBuiltInPanel*>(dialog);
    if (item == nullptr)
        return;
    // The map may hold a different panel for the same table by now, so the entry must be this very
    // dialog before anything is removed. This also stops a second call for the same panel, whose
    // entry is already erased, from posting a second delete.
    const auto found = m_tableItemPanels.find(item->tableId());
    if (found == m_tableItemPanels.end() || dynamic_cast<gui::IPokerDialog*>(found->second) != dialog)
        return;
    // Out of the map at once; the panel goes once its own close is over.
    m_tableItemPanels.erase(found);
    if (const auto cell = m_tableItemCells.find(item->tableId()); cell != m_tableItemCells.end())
    {
        // Copied out first, because erasing the entry destroys the stored function. It is run
        // after the erase, so code it calls no longer finds this cell in the map.
        const std::function<void()> release = cell->second;
        m_tableItemCells.erase(cell);
        release();
    }
    // Deleting here would destroy the panel while its own code may still be on the call stack. The
    // posted call closes a window that is still there with -1 and then deletes the object.
    postCall(
        [item]
        {
            if (item->isWindow())
                item->closeForm(-1);
            delete item;
        },
        false);
}

// --- item states ----------------------------------------------------------------------------

void CMainLobby::enableMenuItems()
{
    // Works out every state afresh from the model and the manager and keeps nothing between calls,
    // so it can be called at any time. Before the bar is filled there is nothing to do.
    if (!m_mainMenu || m_mainMenu->isEmpty())
        return;
    // A modal dialog of the lobby locks the bar until it hides.
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* self = isWindow() ? qWidget() : nullptr;
    // Only a modal dialog whose direct parent is the lobby window locks the bar. One that belongs
    // to another window, or a lobby without a window yet, leaves it usable.
    const bool locked = modal != nullptr && self != nullptr && modal != self && modal->parentWidget() == self;
    scl::IMenu& bar = *m_mainMenu;
    if (locked)
    {
        setLobbyMenuBarEnabled(bar, false);
        // One watcher is made on first need and reused. When the watched dialog ends, this method
        // runs again and tests anew, so a further modal dialog of the lobby keeps the bar locked.
        if (!m_menuUnlock)
            m_menuUnlock = std::make_unique<CModalEndWatcher>();
        m_menuUnlock->watch(const_cast<QWidget*>(modal), [this] { enableMenuItems(); });
        return;
    }

    IMainLobbyModel* model = lobbyModel();
    IMainLobbyManager* manager = mainLobbyManager();
    // Until the model is ready both login flags are false, so neither login nor logout is offered.
    // Once ready, exactly one of them is true: a logged-out player gets 40101 and 40102 enabled
    // and 40111 disabled.
    const bool ready = model && model->isReady();
    const bool loggedIn = ready && model->isLoggedIn();
    const bool mayLogIn = ready && !model->isLoggedIn();
    const auto pending = [model](int type) { return model && model->hasPendingRequest(type); };
    // Of the option items only 40172 and 40152 need a login; the others are not listed. The
    // cashier and the two searches need just a ready model, since a choice there can lead to the
    // login.
    const std::pair<unsigned, bool> enabled[] = {{40111, loggedIn && !pending(kMenuLogoutRequest)},
                                                 {40101, mayLogIn && !pending(kMenuLoginRequest)},
                                                 {40105, ready},
                                                 {40102, mayLogIn},
                                                 {40108, loggedIn},
                                                 {40110, loggedIn},
                                                 {40121, loggedIn && manager && manager->allowChangeAvatar()},
                                                 {40109, loggedIn},
                                                 {40124, loggedIn},
                                                 {40199, loggedIn},
                                                 {40169, loggedIn},
                                                 {40193, loggedIn},
                                                 {40122, loggedIn},
                                                 {40115, loggedIn && !pending(kMenuGameReportRequest)},
                                                 {40118, loggedIn && !pending(kMenuHandsHistoryRequest)},
                                                 {40147, loggedIn},
                                                 {40148, loggedIn},
                                                 {40119, ready},
                                                 {40120, ready},
                                                 {40172, loggedIn},
                                                 {40152, loggedIn},
                                                 {40164, loggedIn},
                                                 {40165, loggedIn}};
    // The bar as a whole is enabled first, so that the states set one by one after it are the ones
    // that remain.
    setLobbyMenuBarEnabled(bar, true, lobbyMenuItemStates(enabled));
    for (const auto& [id, on] : enabled)
        bar.setItemEnabled(int(id), on);
    // The button follows the login state like its menu item 40148, and is touched only when its
    // state really differs.
    if (scl::IWindow* mine = scl::WIN(m_btnMyTournaments.get());
        menuHasWindow(mine) && mine->isEnabled() != loggedIn)
        mine->setEnabled(loggedIn);
    // Without a manager all option items show as unchecked.
    for (unsigned id : kOptionCommands)
        bar.setItemChecked(int(id), manager && manager->gameOption(id));
    bar.setItemChecked(40164, manager && manager->notificationSubscription(true));
    bar.setItemChecked(40165, manager && manager->notificationSubscription(false));
}

} // namespace Poker::forms
