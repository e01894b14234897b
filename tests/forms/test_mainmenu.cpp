// The main menu (offscreen): the pages pushed on the view stack, the information bar, the banner,
// the notifications that close pages, the child panel; the main, games, settings and account
// pages' rows and clicks.
#include "accountfixture.h"
#include "editedskin.h"
#include "mainmenufixture.h"
#include "messageboxresponder.h"
#include "recordingbannerview.h"
#include "timerdriver.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/account/ichangepassworddialog.h"
#include "forms/formskin.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/base/scltimer.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"
#include "table/cgameoptionsholder.h"
#include "utils/ttfilter.h"

#include <QFile>
#include <QTemporaryDir>

namespace formstest
{
namespace
{

using Poker::forms::IMainMenuPanel;
using Poker::scl::WIN;

// --- the panel --------------------------------------------------------------------------------

TEST_P(MainMenuTest, ReopeningTheTopPagePushesNothingAndTheFilterPagesGoBackWithBack)
{
    // Every step below works from the panel returned here. The root stays at the bottom of the
    // stack, so the settings page makes two views.
    IMainMenuPanel* root = open(IMainMenuPanel::mpMain);
    ASSERT_NE(root, nullptr);
    Poker::gui::IPokerPanel* settingsPage =
        root->openPanel(IMainMenuPanel::mpSettings, "Settings", "", false);
    ASSERT_NE(settingsPage, nullptr);
    ASSERT_EQ(stack()->views().size(), 2u);
    EXPECT_EQ(stack()->topInfo()->m_backButtonText.c_str(), std::string("Settings"));
    // The second call for the page already on top returns the same panel pointer and leaves the
    // stack at two views. A caller can therefore repeat the request without building a second
    // panel.
    EXPECT_EQ(root->openPanel(IMainMenuPanel::mpSettings, "Settings", "", false), settingsPage);
    EXPECT_EQ(stack()->views().size(), 2u);

    // Each page is opened from the one on top, so the stack grows by one per turn. The title
    // passed is "Page", yet the back button reads "Back": these pages drop the given title for
    // their button.
    for (IMainMenuPanel::MenuPage page :
         {IMainMenuPanel::mpRingTables, IMainMenuPanel::mpRingTables10, IMainMenuPanel::mpSitAndGo,
          IMainMenuPanel::mpTournaments, IMainMenuPanel::mpGames13})
    {
        ASSERT_NE(top()->openPanel(page, "Page", "", false), nullptr) << page;
        EXPECT_EQ(top()->page(), page);
        EXPECT_EQ(str(stack()->topInfo()->m_backButtonText), "Back") << page;
    }
    // Unlike mpGames13 in the loop, this page keeps the title it was opened with as its button
    // text.
    ASSERT_NE(top()->openPanel(IMainMenuPanel::mpGames14, "Games", "", false), nullptr);
    EXPECT_EQ(str(stack()->topInfo()->m_backButtonText), "Games");
}

TEST_P(MainMenuTest, TheHandHistoryPageKeepsItsRowsAndTheTablePagesHaveNone)
{
    // Five rows are the starting point, so a later count shows whether the rows were kept or
    // cleared.
    IMainMenuPanel* menu = open(IMainMenuPanel::mpGames);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 5);
    // Changing the page and rebuilding the rows are two calls. Both are made before the rows are
    // counted, as the count belongs to the page set last.
    menu->changeCurrentMenuPage(IMainMenuPanel::mpHandsHistory);
    menu->reinitPanelItemHandlers();
    EXPECT_EQ(rows(menu), 5);
    for (IMainMenuPanel::MenuPage page : {IMainMenuPanel::mpOpenTables7, IMainMenuPanel::mpOpenTables8})
    {
        // Going back to the games page first brings the five rows back. Without it the second turn
        // would start with no rows, and a count of 0 would prove nothing.
        menu->changeCurrentMenuPage(IMainMenuPanel::mpGames);
        menu->reinitPanelItemHandlers();
        ASSERT_EQ(rows(menu), 5);
        menu->changeCurrentMenuPage(page);
        menu->reinitPanelItemHandlers();
        EXPECT_EQ(rows(menu), 0) << page;
    }
}

TEST_P(MainMenuTest, TheInformationBarMovesTheListUpOnPagesWithoutItsLabel)
{
    // The list's place as the skin gives it: 36 down from the top and 364 high, so it ends at 36 +
    // 364 = 400.
    const Poker::scl::CPosition skinList(0, 36, 360, 364);
    {
        IMainMenuPanel* main = open(IMainMenuPanel::mpMain);
        ASSERT_NE(main, nullptr);
        EXPECT_FALSE(WIN(main->infoBar())->isWindow());
        const Poker::scl::CPosition list = WIN(main->list())->windowRect();
        // The list moves from 36 to 0 but keeps its height of 364. It is shifted into the bar's
        // space, not stretched over it.
        EXPECT_EQ(list.top(), 0);
        EXPECT_EQ(list.height, skinList.height);
        // The games page keeps its bar, with its text, and the list below it.
        IMainMenuPanel* games =
            dynamic_cast<IMainMenuPanel*>(main->openPanel(IMainMenuPanel::mpGames, "G", "", false));
        ASSERT_NE(games, nullptr);
        EXPECT_TRUE(WIN(games->infoBar())->isWindow());
        EXPECT_EQ(WIN(games->list())->windowRect().top(), 36);
        lum::base::CStringUtf8 info;
        WIN(games->infoLabel())->getText(info);
        EXPECT_EQ(str(info), "Pick a kind of game to see its tables.");
        // The first menu has to go before the skin is edited and the main page is opened again, so
        // that the second menu is built from the edited skin.
        host->removePanel(nav->navigation()->navigationPanel());
    }
    // Declared before the page is opened and kept to the end of the test. With this node gone the
    // main page leaves its list at 36, so the shift depends on the node and not on the page alone.
    const CEditedSkin skin = CEditedSkin::withoutNode("info-bar-tables");
    IMainMenuPanel* main = open(IMainMenuPanel::mpMain);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(WIN(main->list())->windowRect().top(), 36);
}

TEST_P(MainMenuTest, ABannerPageShowsItsBannerOnlyWhenItsTimerFires)
{
    kavtest::CRecordingBannerViews views;
    IMainMenuPanel* root = open(IMainMenuPanel::mpMain);
    ASSERT_NE(root, nullptr);
    // The main page has a banner member but no window behind it, which is why the root adds
    // nothing to the banner page count checked below.
    EXPECT_FALSE(WIN(root->banner())->isWindow());
    auto* page =
        dynamic_cast<IMainMenuPanel*>(root->openPanel(IMainMenuPanel::mpRingTables, "Cash", "", false));
    ASSERT_NE(page, nullptr);
    // A page with a banner is built from a skin node of its own, so its list and banner places
    // differ from those of the plain menu.
    EXPECT_EQ(str(dynamic_cast<Poker::gui::IPokerDialog*>(page->menuPanel())->skinPath()),
              "/mainmenu_bannered");
    ASSERT_TRUE(WIN(page->banner())->isWindow());
    EXPECT_EQ(menuServices.bannerPages, 1);
    auto& timers = *dynamic_cast<Poker::scl::CTimersHolder*>(page->menuPanel());
    Poker::scl::CTimer* timer = timers.findTimer(IMainMenuPanel::kBannerTimerId);
    ASSERT_NE(timer, nullptr);
    // A one-shot timer: the banner is revealed once, and nothing has to stop the timer afterwards.
    EXPECT_FALSE(timer->isRepeating());
    // The window already exists at this point and is only hidden. The timer shows it and does not
    // create it.
    EXPECT_TRUE(WIN(page->banner())->isHidden());
    // The timer is fired by hand, so the test does not depend on real time passing.
    ASSERT_TRUE(Poker::testsupport::fireTimer(timers, IMainMenuPanel::kBannerTimerId));
    EXPECT_FALSE(WIN(page->banner())->isHidden());
    // The node of that page's own banner.
    const Poker::scl::CPosition banner = WIN(page->banner())->windowRect();
    // The banner is 84 high at the foot of a page 400 high, so its top is 316. The bannered list
    // starts at 36 and is 276 high, so it ends at 312, just above.
    EXPECT_EQ(banner.top(), 400 - 84);
}

TEST_P(MainMenuTest, LoggingOutPopsTheAccountPage)
{
    IMainMenuPanel* root = open(IMainMenuPanel::mpMain);
    ASSERT_NE(root, nullptr);
    auto* account =
        dynamic_cast<IMainMenuPanel*>(root->openPanel(IMainMenuPanel::mpAccount, "Account", "", false));
    ASSERT_NE(account, nullptr);
    // The same notification is sent twice. While the session is still authorized it must leave the
    // page alone: the page acts on the session's state, not on the mere arrival of the
    // notification.
    notify(account, Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    EXPECT_EQ(stack()->views().size(), 2u);
    // The state changes before the notification goes out, because the handler reads the session
    // when it is told.
    session.authorized = false;
    notify(account, Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    EXPECT_TRUE(popped(1));
}

TEST_P(MainMenuTest, TheLastTableWindowClosedClosesOnlyTheTablePages)
{
    IMainMenuPanel* root = open(IMainMenuPanel::mpMain);
    ASSERT_NE(root, nullptr);
    auto* games = dynamic_cast<IMainMenuPanel*>(root->openPanel(IMainMenuPanel::mpGames, "Games", "", false));
    ASSERT_NE(games, nullptr);
    // The games page ignores the notification: it is not a page of open tables, so it has no
    // reason to close.
    notify(games, Poker::cdm::CNotification::ntTableDialogClosed);
    ASSERT_EQ(stack()->views().size(), 2u);
    auto* tables =
        dynamic_cast<IMainMenuPanel*>(games->openPanel(IMainMenuPanel::mpOpenTables7, "Tables", "", false));
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(rows(tables), 0);
    // One table is still open, so the tables page stays and the stack keeps its three views. Only
    // with the count at 0 does the same notification pop it, back to the games page.
    menuServices.tables = 1;
    notify(tables, Poker::cdm::CNotification::ntTableDialogClosed);
    EXPECT_EQ(stack()->views().size(), 3u);
    menuServices.tables = 0;
    notify(tables, Poker::cdm::CNotification::ntTableDialogClosed);
    EXPECT_TRUE(popped(2));
}

// A plain panel shown beside the menu, of the back end.
template <typename T> class CBeside : public T
{
public:
    CBeside(Poker::cdm::IClientSessionState* s, Poker::cc::CNotificationPump* p) : T(s, p, nullptr, true)
    {
        // The hidden panel must outlive its closing, since the test still asks the pointer whether
        // it is visible. The T:: prefix is required: the base depends on the template parameter,
        // so the bare name would not be looked up in it.
        T::m_deleteOnClose = false;
    }
    Poker::gui::CResLoader& resLoader() const override { return Poker::forms::clientResLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return Poker::forms::clientStrings(); }
    // Borrows the layout node of an existing panel, so these test panels need no node of their own
    // in the skin.
    lum::base::CStringUtf8 skinPath() const override { return "/tfa_settings"; }
    lum::base::CStringUtf8 placementKey() const override { return "beside"; }
};

// Makes the panel for the back end under test: 1 gives the quick one, any other value the widget
// one. The result is a bare pointer from new that the caller hands on, either to showChildPanel or
// as the answer of a skin selection factory.
Poker::gui::IPokerPanel* besidePanel(int kind, Poker::cdm::IClientSessionState* session,
                                     Poker::cc::CNotificationPump* pump)
{
    if (kind == 1)
        return new CBeside<Poker::gui::CQuickPokerPanel>(session, pump);
    return new CBeside<Poker::gui::CWidgetPokerPanel>(session, pump);
}

TEST_P(MainMenuTest, AClickLeavingNoCurrentRowHidesTheChildPanelButNotOnTheSettingsPage)
{
    IMainMenuPanel* account = open(IMainMenuPanel::mpAccount);
    ASSERT_NE(account, nullptr);
    ASSERT_EQ(rows(account), 9);
    account->showChildPanel(besidePanel(subsystem(), &session, &pump), "", false);
    // The pointer is taken before the click, because childPanel() returns null afterwards and the
    // panel could no longer be asked whether it is hidden.
    auto* child = dynamic_cast<Poker::scl::IWindow*>(account->childPanel());
    ASSERT_TRUE(visible(child));
    // The separator under the account row clears the selection: no row is current.
    click(account, 1);
    EXPECT_EQ(account->list()->selectedIndex(), -1);
    EXPECT_EQ(account->childPanel(), nullptr);
    EXPECT_FALSE(visible(child));

    host->removePanel(nav->navigation()->navigationPanel());
    IMainMenuPanel* settingsPage = open(IMainMenuPanel::mpSettings);
    ASSERT_NE(settingsPage, nullptr);
    settingsPage->showChildPanel(besidePanel(subsystem(), &session, &pump), "", false);
    // Called directly here, with no click. On the settings page the call leaves the child panel
    // both attached and visible.
    settingsPage->hideCurrentPanel();
    EXPECT_TRUE(visible(dynamic_cast<Poker::scl::IWindow*>(settingsPage->childPanel())));
}

TEST_P(MainMenuTest, AnUnknownPageSaysSoAndKeepsTheRows)
{
    // Has to exist before the page is changed, so that the box raised while the rows are rebuilt
    // is counted and its text kept.
    Poker::testsupport::CMessageBoxResponder boxes;
    IMainMenuPanel* menu = open(IMainMenuPanel::mpGames);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 5);
    // The cast forces in a value for which the menu has no rows. The rebuild then reports it once
    // and keeps the five rows it had, rather than leaving an empty list.
    menu->changeCurrentMenuPage(static_cast<IMainMenuPanel::MenuPage>(42));
    menu->reinitPanelItemHandlers();
    EXPECT_EQ(rows(menu), 5);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts().front().toStdString(), "Unknown menu page!");
}

TEST_P(MainMenuTest, APageTheSkinCannotLoadShowsTheErrorAndPushesNothing)
{
    // The bannered twin's list cell loses its background: the loader fails on the cash-games page.
    const std::string list =
        "<list><pos abs=\"true\" x=\"0\" y=\"36\" w=\"360\" h=\"276\"/><font face=\"DejaVu Sans\" "
        "size=\"11\" color=\"#F2F4F7\"/><img w=\"360\" h=\"276\" color=\"#1F2B38\"/><cell><pos "
        "w=\"360\" h=\"36\"/><sel-text color=\"#FFFFFF\"/>";
    // The edit replaces the list with its cell background by the same text without it. The long
    // prefix matters: the height of 276 picks the bannered list, while the plain list, 364 high,
    // is untouched and the main page still loads.
    const CEditedSkin skin(
        SkinEdits{{list + "<bg><normal color=\"#00000000\"/><selected color=\"#2E7DD1\"/></bg>", list}});
    Poker::testsupport::CMessageBoxResponder boxes;
    IMainMenuPanel* root = open(IMainMenuPanel::mpMain);
    ASSERT_NE(root, nullptr);
    // A failed load has to leave no trace: the caller gets null, the stack still holds one view,
    // the root is still on top, and the user sees a single message.
    EXPECT_EQ(root->openPanel(IMainMenuPanel::mpRingTables, "Cash", "", false), nullptr);
    EXPECT_EQ(stack()->views().size(), 1u);
    EXPECT_EQ(top(), root);
    EXPECT_EQ(boxes.count(), 1);
}

TEST(MainMenuCashier, PageNamesAndTheNickAction)
{
    // The index is the kind, so 1 is "status" and 7 is "redeem-codes". The empty ends, 0 and 8,
    // check that kinds just outside the range give an empty name.
    const char* const names[] = {"",         "status",  "deposit",      "cashout", "transfer",
                                 "exchange", "history", "redeem-codes", ""};
    for (int kind = 0; kind <= 8; ++kind)
        EXPECT_EQ(str(Poker::forms::cashierPageName(kind)), names[kind]) << kind;
    // Of the kinds tried, only 4, the transfer page, has a nick action, and the flag picks which
    // of its two names is used. Kind 3, the cashout page, gives an empty string even with the flag
    // set.
    EXPECT_EQ(str(Poker::forms::cashierNickAction(4, true)), "transferNick");
    EXPECT_EQ(str(Poker::forms::cashierNickAction(4, false)), "change-transfer-nick");
    EXPECT_EQ(str(Poker::forms::cashierNickAction(3, true)), "");
}

TEST(MainMenuText, DialogRowsDropTheEllipsisAndTheFirstAmpersand)
{
    // Both forms of the ellipsis go: three dots and the single character, written here as its
    // UTF-8 bytes. Only the first ampersand is removed, so "A&b&c..." becomes "Ab&c", and the
    // doubled one in "Cash && Go" leaves one behind.
    const std::pair<const char*, const char*> cases[] = {{"About Kav Poker...", "About Kav Poker"},
                                                         {"Change password\xE2\x80\xA6", "Change password"},
                                                         {"&Log out", "Log out"},
                                                         {"Cash && Go", "Cash & Go"},
                                                         {"A&b&c...", "Ab&c"},
                                                         {"Plain", "Plain"}};
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(str(Poker::forms::menuItemText(text)), shown) << text;
}

TEST_P(MainMenuTest, TheNavigationMenuPanelMakesBothBackEndsOnly)
{
    // The loop covers the kinds itself, whatever the test's parameter is, and adds 2 as a kind for
    // which there is no panel.
    for (int kind : {0, 1, 2})
    {
        // The stack takes the record; no panel leaves it with the caller.
        auto info = std::make_unique<Poker::scl::CViewStackItemInfo>("Menu", "Menu", "");
        Poker::forms::IMainMenuNavControllerPanel* made = Poker::forms::IMainMenuNavControllerPanel::create(
            kind, &session, &pump, nullptr, info.get(), IMainMenuPanel::mpSettings);
        if (kind == 2)
        {
            // Nothing was made, so info still owns the record and frees it when the turn ends.
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        // Released only after the panel is known to exist. From then on the stack owns the record,
        // and keeping it here as well would delete it twice.
        info.release();
        EXPECT_EQ(made->rootMenu()->page(), IMainMenuPanel::mpSettings);
        // Root menu and navigation must share one stack controller, or pages pushed by a row would
        // not reach the stack that the navigation panel shows.
        EXPECT_EQ(made->rootMenu()->stackController(), made->navigation()->stackController());
        auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(made->navigation()->navigationPanel());
        EXPECT_EQ(str(dialog->skinPath()), "/mainmenunavigationcontroller");
        // This panel was never added to the host, so the test deletes it itself.
        delete made->navigation()->navigationPanel();
    }
}

// --- main and games pages ----------------------------------------------------------------------

TEST_P(MainMenuTest, TheMainPageOpensTheGamesPageAndHidesTheChildPanel)
{
    IMainMenuPanel* main = open(IMainMenuPanel::mpMain);
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(rows(main), 3);
    EXPECT_EQ(cellText(main, 0), "Games");
    EXPECT_EQ(cellText(main, 1), "Settings");
    EXPECT_EQ(cellText(main, 2), "About Kav Poker");
    EXPECT_FALSE(cell(main, 0).rightImage.isEmpty());
    click(main, 0);
    ASSERT_TRUE(idle(main));
    // The games page is a new panel above this one. The main page stays alive below it, which is
    // why its rows can still be clicked further down.
    ASSERT_NE(top(), main);
    EXPECT_EQ(top()->page(), IMainMenuPanel::mpGames);
    EXPECT_EQ(str(stack()->topInfo()->m_title), "Games");
    EXPECT_TRUE(unselected(main));
    // The about row opens the dialog and stays unselected.
    click(main, 2);
    ASSERT_TRUE(idle(main));
    EXPECT_EQ(menuServices.modals, 1);
    EXPECT_TRUE(unselected(main));
}

TEST_P(MainMenuTest, GamesRowsOpenTheirPages)
{
    IMainMenuPanel* games = open(IMainMenuPanel::mpGames);
    ASSERT_NE(games, nullptr);
    ASSERT_EQ(rows(games), 5);
    // The value each row's handler carries, in row order. The numbers are not ascending: row 1
    // holds 12 and row 2 holds 11, so sorting the rows by value would change the menu.
    const int values[] = {9, 12, 11, 13, 15};
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(games->panelItemHandlers()[size_t(row)].value, values[row]) << row;
    EXPECT_EQ(cellText(games, 4), "Hand history");
    click(games, 2);
    ASSERT_TRUE(idle(games));
    EXPECT_EQ(top()->page(), IMainMenuPanel::mpSitAndGo);
    // The stack keeps the title escaped for the bar.
    EXPECT_EQ(str(stack()->topInfo()->m_title), "Sit && Go");
}

// The hand history row depends on its text: when the string is missing the row is left out, not
// shown blank. The test loads a copy of the strings without that entry and counts the rows.
TEST_P(MainMenuTest, WithoutTheHandHistoryTextTheGamesPageHasFourRows)
{
    QTemporaryDir dir;
    const QString original = QString::fromUtf8(KAV_CONTENT_DIR) + "/skins/client/base/strings.txt";
    QFile in(original);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray kept;
    // The line breaks are lost in the split, so each kept line gets its own back. The match is on
    // the start of the line, so any entry whose key begins with this name is dropped too.
    for (const QByteArray& line : in.readAll().split('\n'))
        if (!line.startsWith("dlg.main-menu-panel.home-games.hands-history"))
            kept += line + '\n';
    QFile out(dir.filePath("strings.txt"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kept);
    // Closing writes out what is still buffered. Loading before this could read an incomplete
    // file.
    out.close();
    Poker::forms::clientStrings().load(out.fileName().toUtf8().constData());
    IMainMenuPanel* games = open(IMainMenuPanel::mpGames);
    // A plain count instead of an assertion: an assertion would leave the test here, with the
    // shortened strings still loaded. If the menu did not open, -1 makes the check below fail.
    const int count = games ? rows(games) : -1;
    // The string bundle is shared with the other tests, so the full text is loaded again before
    // the result is judged.
    Poker::forms::clientStrings().load(original.toUtf8().constData());
    EXPECT_EQ(count, 4);
}

TEST_P(MainMenuTest, MyTournamentsTwiceSwitchesOnce)
{
    IMainMenuPanel* games = open(IMainMenuPanel::mpGames);
    ASSERT_NE(games, nullptr);
    // Counts how often the stack reports a view shown. The current page alone could not tell one
    // switch from two.
    struct CShows : Poker::scl::IViewStackControllerEvents
    {
        void viewStackDidShowView(Poker::scl::CViewStackController*, Poker::scl::IWindow*,
                                  const Poker::scl::CViewStackItemInfo*, bool) override
        {
            ++shows;
        }
        int shows = 0;
    } shows;
    // Registered after the menu is open, so the showing of the games page itself is not counted.
    stack()->addListener(&shows);
    click(games, 3);
    click(games, 3);
    // The listener is a local object and the stack was given only its address, so it is taken off
    // before the test returns.
    stack()->removeListener(&shows);
    // This row changes the page inside the same panel, where the Sit and Go row pushes a new one.
    // The second click finds the page already current and switches nothing, so there is one show
    // and not two.
    EXPECT_EQ(games->page(), IMainMenuPanel::mpGames13);
    EXPECT_EQ(shows.shows, 1);
    EXPECT_EQ(games->activeRow(), 3);
    EXPECT_FALSE(cell(games, 3, true).backgroundImage.isEmpty());
    EXPECT_TRUE(cell(games, 3, false).backgroundImage.isEmpty());
    // The session is already authorized, so the row runs without asking for a login.
    EXPECT_EQ(services.logins, 0);
}

TEST_P(MainMenuTest, LoggedOutTheRowRunsAgainAfterTheLoginOnlyWhileTheGamesPageIsCurrent)
{
    session.authorized = false;
    IMainMenuPanel* games = open(IMainMenuPanel::mpGames);
    ASSERT_NE(games, nullptr);
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(games->menuPanel());

    // A refused login must leave nothing behind. If the row were kept anyway, a later login would
    // run a click the user had given up.
    services.loginAnswer = false;
    click(games, 3);
    EXPECT_EQ(services.logins, 1);
    EXPECT_FALSE(dialog->hasDeferredAction());

    services.loginAnswer = true;
    click(games, 3);
    EXPECT_EQ(services.logins, 2);
    ASSERT_TRUE(dialog->hasDeferredAction());
    // After an accepted login the page has not changed yet. The click is only stored, and the
    // switch happens when the deferred action is run with the session authorized.
    EXPECT_EQ(games->page(), IMainMenuPanel::mpGames);
    session.authorized = true;
    dialog->runDeferredAction();
    EXPECT_EQ(games->page(), IMainMenuPanel::mpGames13);

    // Another page by the time the login is through: the row does not run.
    games->changeCurrentMenuPage(IMainMenuPanel::mpGames);
    session.authorized = false;
    click(games, 4);
    ASSERT_TRUE(dialog->hasDeferredAction());
    // The page changes between the click and the end of the login. The stored row checks the
    // current page when it runs, so hand history is not opened over the page the user has moved
    // to.
    games->changeCurrentMenuPage(IMainMenuPanel::mpGames14);
    session.authorized = true;
    dialog->runDeferredAction();
    ASSERT_TRUE(idle(games));
    EXPECT_EQ(games->page(), IMainMenuPanel::mpGames14);
    EXPECT_EQ(top(), games);
}

// --- settings page -------------------------------------------------------------------------------

TEST_P(MainMenuTest, WithoutTheSkinSelectionNodeTheSettingsStartWithAnimation)
{
    const CEditedSkin skin = CEditedSkin::withoutNode("skin_selection_panel");
    // The factory is set even though the node is missing. This shows that the row depends on the
    // skin node as well: being able to make the panel is not enough.
    Poker::forms::setSkinSelectionPanelFactory(
        [](int kind, Poker::cdm::IClientSessionState* s, Poker::cc::CNotificationPump* p, bool,
           Poker::scl::CViewStackController*) { return besidePanel(kind, s, p); });
    IMainMenuPanel* menu = open(IMainMenuPanel::mpSettings);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 6);
    EXPECT_EQ(cellText(menu, 0), "Animation");
    EXPECT_EQ(cellText(menu, 5), "Fold without asking");
}

TEST_P(MainMenuTest, TheTableLooksRowPushesTheSkinSelection)
{
    // The new node is put in front of an existing one, and the replacement repeats the matched tag
    // so that the navigation node stays intact.
    const CEditedSkin skin(
        SkinEdits{{"  <mainmenunavigationcontroller>",
                   "  <skin_selection_panel><pos w=\"360\" h=\"400\"/></skin_selection_panel>\n"
                   "  <mainmenunavigationcontroller>"}});
    // Starts as true so that the false expected below can only come from the factory being called
    // with it.
    bool forTable = true;
    Poker::forms::setSkinSelectionPanelFactory(
        [&](int kind, Poker::cdm::IClientSessionState* s, Poker::cc::CNotificationPump* p, bool table,
            Poker::scl::CViewStackController*)
        {
            forTable = table;
            return besidePanel(kind, s, p);
        });
    IMainMenuPanel* menu = open(IMainMenuPanel::mpSettings);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 7);
    EXPECT_EQ(cellText(menu, 0), "Table looks…");
    EXPECT_FALSE(cell(menu, 0).rightImage.isEmpty());
    click(menu, 0);
    ASSERT_TRUE(idle(menu));
    ASSERT_EQ(stack()->views().size(), 2u);
    // The view on top is a plain panel and not a menu page, so there is no menu page to return,
    // although the stack has two views.
    EXPECT_EQ(top(), nullptr);
    EXPECT_FALSE(forTable);
    EXPECT_EQ(str(stack()->topInfo()->m_title), "Table looks…");
    EXPECT_EQ(str(stack()->topInfo()->m_backButtonText), "Back");
}

TEST_P(MainMenuTest, AtATableAnimationChangesThatTableOnlyAndWritesNothing)
{
    Poker::gui::CGameOptionsHolder table;
    Poker::gui::CGameOptionsHolder other;
    // Both holders hang on the same shared options under different keys, so the test can tell a
    // change to one table from a change to all.
    table.attachTo(options, "1_e");
    other.attachTo(options, "2_e");
    IMainMenuPanel* menu = nullptr;
    host->addPanel(
        [&]
        {
            // Created directly because the menu needs the holder of its table. That pointer is
            // what makes some of the options below local to the table.
            menu = IMainMenuPanel::create(subsystem(), &session, &pump, IMainMenuPanel::mpSettings, &table,
                                          "/mainmenutable");
            return menu ? menu->menuPanel() : nullptr;
        });
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 6);
    // The rows used here and in the next test are: 0 animation, 1 sound, 2 dealer chat messages, 3
    // auto-open, 4 muck losing hand, 5 fold without asking.
    click(menu, 0);
    EXPECT_FALSE(table.isAnimationEnabled());
    EXPECT_TRUE(other.isAnimationEnabled());
    EXPECT_TRUE(options.values().animation);
    // Asks whether the key exists, not for its value: reading a value could not tell a stored
    // default from nothing written.
    EXPECT_FALSE(Poker::cc::CAppSettings().contains("Animation"));
    click(menu, 4);
    EXPECT_TRUE(table.muckLosingHand());
    EXPECT_FALSE(other.muckLosingHand());
    EXPECT_FALSE(Poker::cc::CAppSettings().contains("MuckLosingHand"));

    // Auto-open and don't-confirm-fold are every table's: written, and told to every holder.
    click(menu, 3);
    // The fallback is the opposite of the expected value, so a missing key fails the check. Line
    // by line below, the fallback is false where true is expected, and true where false is
    // expected.
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("AutoOpenTable", false));
    EXPECT_TRUE(options.values().autoOpenTable);
    EXPECT_TRUE(other.autoOpenTable());
    click(menu, 5);
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("DontConfirmFold", false));
    EXPECT_TRUE(other.dontConfirmFold());
    EXPECT_TRUE(table.dontConfirmFold());
    // The state shown, negated: back off.
    click(menu, 5);
    EXPECT_FALSE(Poker::cc::CAppSettings().getBool("DontConfirmFold", true));
    EXPECT_FALSE(table.dontConfirmFold());
}

TEST_P(MainMenuTest, WithoutATableTheOptionsAreStoredAndTwoClicksRestoreThem)
{
    Poker::gui::CGameOptionsHolder table;
    table.attachTo(options, "1_e");
    IMainMenuPanel* menu = open(IMainMenuPanel::mpSettings);
    ASSERT_NE(menu, nullptr);
    // If there is no list, the empty image makes the next assertion fail instead of the code
    // following a null pointer.
    const Poker::scl::CImage on = menu->list() ? cell(menu, 1).rightImage : Poker::scl::CImage();
    ASSERT_FALSE(on.isEmpty());
    click(menu, 1);
    EXPECT_FALSE(options.values().sound);
    // With no table given to the menu, one click changes the shared options, the holder of a table
    // attached to them, and the stored setting.
    EXPECT_FALSE(table.isSoundEnabled());
    EXPECT_FALSE(Poker::cc::CAppSettings().getBool("Sound", true));
    click(menu, 1);
    EXPECT_TRUE(options.values().sound);
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("Sound", false));

    click(menu, 2);
    EXPECT_TRUE(options.values().disableDealerChatMessages);
    EXPECT_TRUE(table.disableDealerChatMessages());
    EXPECT_TRUE(Poker::cc::CAppSettings().getBool("DisableDealerChatMessages", false));
    click(menu, 0);
    EXPECT_FALSE(Poker::cc::CAppSettings().getBool("Animation", true));
    EXPECT_FALSE(table.isAnimationEnabled());
    EXPECT_TRUE(unselected(menu));
}

// --- account page --------------------------------------------------------------------------------

TEST_P(MainMenuTest, TheAccountRowsFollowTheSeparatorImageAndTheAvatarRight)
{
    {
        menuServices.avatar = true;
        IMainMenuPanel* menu = open(IMainMenuPanel::mpAccount);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(rows(menu), 10);
        // Rows 1, 5, 6 and 8 are the separators, two of them next to each other. Without the
        // avatar row there are nine rows, and those from "Two-step verification" on move up by
        // one.
        const char* const texts[] = {
            "Account information",   "", "Change password", "Change e-mail address", "Change avatar", "", "",
            "Two-step verification", "", "Log out"};
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(cellText(menu, row), texts[row]) << row;
        EXPECT_FALSE(cell(menu, 5).backgroundImage.isEmpty());
        EXPECT_FALSE(cell(menu, 2).rightImage.isEmpty());
        host->removePanel(nav->navigation()->navigationPanel());
    }
    // Renaming the tag hides the separator image from the skin loader. The space after the name
    // limits the edit to tags that go on with attributes.
    const CEditedSkin skin(SkinEdits{{"<item-separator ", "<item-separator-gone "}});
    for (bool avatar : {false, true})
    {
        menuServices.avatar = avatar;
        IMainMenuPanel* menu = open(IMainMenuPanel::mpAccount);
        ASSERT_NE(menu, nullptr);
        // All four separators go with their image: 10 - 4 = 6 rows with the avatar, 5 without.
        // Counting from the end finds the two-step row in both cases, at 4 and at 3.
        EXPECT_EQ(rows(menu), avatar ? 6 : 5);
        EXPECT_EQ(cellText(menu, rows(menu) - 2), "Two-step verification");
        host->removePanel(nav->navigation()->navigationPanel());
    }
}

TEST_P(MainMenuTest, TheTwoFactorPanelShowsOnceAndASeparatorKeepsItsRowSelected)
{
    IMainMenuPanel* menu = open(IMainMenuPanel::mpAccount);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(rows(menu), 9);
    // Row 6 because the fixture offers no avatar here; with it the row would be 7. The text check
    // that follows guards this index.
    const int tfa = 6;
    ASSERT_EQ(cellText(menu, tfa), "Two-step verification");
    click(menu, tfa);
    ASSERT_TRUE(idle(menu));
    Poker::gui::IPokerPanel* shown = menu->childPanel();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(visible(dynamic_cast<Poker::scl::IWindow*>(shown)));
    EXPECT_EQ(menu->activeRow(), tfa);
    click(menu, tfa);
    ASSERT_TRUE(idle(menu));
    // The same pointer as before: the second click keeps the panel that is shown and does not
    // build another.
    EXPECT_EQ(menu->childPanel(), shown);
    // A separator, then a dialog row: the two-factor row stays selected, its panel shown.
    click(menu, 4);
    EXPECT_EQ(menu->list()->selectedIndex(), tfa);
    click(menu, 2);
    ASSERT_TRUE(idle(menu));
    EXPECT_EQ(menu->list()->selectedIndex(), tfa);
    EXPECT_TRUE(visible(dynamic_cast<Poker::scl::IWindow*>(shown)));
    EXPECT_FALSE(cell(menu, tfa, true).backgroundImage.isEmpty());
}

// The dialog sends the change itself, under its own name, and stays open for the room's answer;
// the panel sends nothing of its own.
TEST_P(MainMenuTest, APasswordIsSentOnlyWhenTheDialogIsConfirmed)
{
    accounttest::CRecordingAccountServices account;
    // Set before the page is opened, so that anything the dialog sends ends up in the recorder.
    Poker::forms::setAccountServices(&account);
    IMainMenuPanel* menu = open(IMainMenuPanel::mpAccount);
    ASSERT_NE(menu, nullptr);
    click(menu, 2);
    ASSERT_TRUE(idle(menu));
    EXPECT_EQ(menuServices.modals, 1);
    // The dialog was run once but not confirmed, and nothing was sent. Opening it has no effect on
    // the password.
    EXPECT_TRUE(account.passwordChanges.empty());

    const void* sink = nullptr;
    bool waits = false;
    // Plays the user inside the modal call: fills in the fields, confirms, and returns the
    // dialog's result. Any other form is answered with 0.
    menuServices.answer = [&](Poker::scl::IForm& form)
    {
        auto* dialog = dynamic_cast<Poker::forms::IChangePasswordDialog*>(&form);
        if (dialog == nullptr)
            return 0;
        // The edits need their windows before text can be set in them, so the dialog is created
        // first.
        form.createDialog(nullptr);
        // The request records its sender as a bare address. With several base classes the address
        // can differ from one base to another, so the dialog is converted to the sink type before
        // it is compared.
        sink = static_cast<const Poker::cc::IQueuedNotificationSink*>(&dialog->dialog());
        WIN(dialog->currentEdit())->setText("pw-Old-11");
        WIN(dialog->newEdit())->setText("pw-New-22");
        WIN(dialog->confirmationEdit())->setText("pw-New-22");
        form.setModalResult(1);
        // Reads the fields first and asks whether the form may close only if that succeeded. The
        // wait is read afterwards, because it begins with the request sent on confirmation.
        const bool closes = form.updateData(true) && form.formMayClose();
        waits = dialog->waitsForTheRoom();
        return closes ? 1 : 0;
    };
    click(menu, 2);
    ASSERT_TRUE(idle(menu));
    EXPECT_TRUE(waits);
    // Exactly one request: a second one would mean that the panel had also sent the change after
    // the dialog returned.
    ASSERT_EQ(account.passwordChanges.size(), 1u);
    EXPECT_EQ(std::string("pw-Old-11"), account.passwordChanges.front().current.c_str());
    EXPECT_EQ(std::string("pw-New-22"), account.passwordChanges.front().fresh.c_str());
    EXPECT_EQ(sink, account.passwordChanges.front().requester);

    // Replaces the answer that fills in passwords with a plain confirmation. The e-mail row then
    // reports one e-mail change, and the password count stays at one.
    menuServices.answer = [](Poker::scl::IForm&) { return 1; };
    click(menu, 3);
    ASSERT_TRUE(idle(menu));
    EXPECT_EQ(menuServices.emails.size(), 1u);
    EXPECT_EQ(account.passwordChanges.size(), 1u);
    // The recorder is a local object, so the global pointer to it is cleared before it goes out of
    // scope.
    Poker::forms::setAccountServices(nullptr);
}

TEST_P(MainMenuTest, LogoutAsksForConfirmationAndRestoresTheSelection)
{
    IMainMenuPanel* menu = open(IMainMenuPanel::mpAccount);
    ASSERT_NE(menu, nullptr);
    click(menu, 8);
    // A single logout request, made with the flag set. The vector compares both the number of
    // calls and their argument.
    EXPECT_EQ(menuServices.logouts, std::vector<bool>{true});
    EXPECT_TRUE(unselected(menu));
    // The click does not close the page. The page goes later, when the notification about the
    // authorization state finds the session logged out.
    EXPECT_EQ(stack()->views().size(), 1u);
}

// --- filter operations ---------------------------------------------------------------------------

TEST_P(MainMenuTest, FilterChangesAreSavedAndAnnouncedOnceAndNoChangeIsSilent)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "the operations are the back ends' shared logic";
    int32_t& gameType = Poker::utils::tablesGameType();
    const int32_t savedGameType = gameType;
    gameType = 0;
    // A reference to the shared filter, so the changes made through the menu show up here. The
    // copy after it is what the test puts back at the end.
    Poker::utils::TTFilterTables& filter = Poker::utils::currentTablesFilter();
    const Poker::utils::TTFilterTables before = filter;
    filter.m_maxPlayers.clear();
    filter.m_useMoneyType = false;
    filter.m_moneyType = 'R';
    IMainMenuPanel* menu = open(IMainMenuPanel::mpRingTablesNumPlayers);
    ASSERT_NE(menu, nullptr);
    Poker::cdm::CNotificationQueue& queue = session.notificationQueue();
    // Opening the menu may already have queued something, so all counts below are relative to this
    // number.
    const size_t start = queue.count();

    // Three calls that must change nothing and stay silent: a seat count of 0, the money type '_',
    // and a stake passed with false. The stake is compared with the copy to show that 500 was not
    // taken over.
    menu->toggleRingTablesFilterValue(0);
    menu->setFilterMoneyType(filter, '_', Poker::cdm::CNotification::ntTablesFilterChanged);
    menu->setRingTablesStakes(500, false);
    EXPECT_EQ(queue.count(), start);
    EXPECT_EQ(filter.m_baseStake, before.m_baseStake);

    menu->toggleRingTablesFilterValue(6);
    EXPECT_EQ(filter.m_maxPlayers, std::set<uint64_t>{6});
    EXPECT_TRUE(filter.m_useAdvancedOptions);
    ASSERT_EQ(queue.count(), start + 1);
    // The same call takes the value out again and counts as a change of its own. With the first
    // money type call that makes three notifications; the repeated 'P' adds none.
    menu->toggleRingTablesFilterValue(6);
    EXPECT_TRUE(filter.m_maxPlayers.empty());
    menu->setRingTablesMoneyType('P');
    EXPECT_TRUE(filter.m_useMoneyType);
    menu->setRingTablesMoneyType('P');
    ASSERT_EQ(queue.count(), start + 3);
    // Drops what was queued before the test's own changes, so that the loop after it sees only
    // those three.
    for (size_t i = 0; i < start; ++i)
        queue.takeFront();
    while (queue.count() > 0)
        EXPECT_EQ(queue.takeFront()->kind(), Poker::cdm::CNotification::ntTablesFilterChanged);
    // Saved at once: a filter read from the store has the seat count.
    menu->toggleRingTablesFilterValue(9);
    // A second filter with the same name is filled from the store alone, so it shows what was
    // saved and not what is in memory. The set holds only 9, since 6 was toggled off before.
    Poker::utils::TTFilterTables read(filter.m_name, false, '_', false, false, false);
    read.load();
    EXPECT_EQ(read.m_maxPlayers, std::set<uint64_t>{9});
    EXPECT_TRUE(read.m_useMoneyType);
    filter = before;
    gameType = savedGameType;
}

TEST(MainMenuFilterValues, PairsAndPotTypesFollowTheGameFamily)
{
    int32_t& gameType = Poker::utils::tablesGameType();
    const int32_t saved = gameType;
    // The pairs are derived from a global game type, so the test sets it for each case and puts
    // the old value back afterwards.
    gameType = 'U';
    const std::vector<std::pair<int32_t, int32_t>> chinese{{78, 0}, {70, 0}, {73, 0}, {77, 0}, {76, 0}};
    EXPECT_EQ(IMainMenuPanel::gameTypePotTypePairs(), chinese);
    gameType = 'S';
    // For 'S', and for 0 below, the list is empty, so callers have to cope with having no pairs.
    EXPECT_TRUE(IMainMenuPanel::gameTypePotTypePairs().empty());
    gameType = 'J';
    // The extra parentheses around the vector are needed: without them the preprocessor would
    // split the macro's arguments at the commas.
    EXPECT_EQ(IMainMenuPanel::gameTypePotTypePairs(),
              (std::vector<std::pair<int32_t, int32_t>>{{72, 85}, {74, 85}, {54, 85}}));
    gameType = 0;
    EXPECT_TRUE(IMainMenuPanel::gameTypePotTypePairs().empty());
    gameType = saved;
    // For row 2 the result depends on the game type, 84 for 78 and 80 for 72. Row 3 gives 85 even
    // with a game type of 0, and row 4 gives 0.
    EXPECT_EQ(IMainMenuPanel::potTypeForRow(2, 78), 84);
    EXPECT_EQ(IMainMenuPanel::potTypeForRow(2, 72), 80);
    EXPECT_EQ(IMainMenuPanel::potTypeForRow(3, 0), 85);
    EXPECT_EQ(IMainMenuPanel::potTypeForRow(4, 72), 0);
}

// Runs each TEST_P of this suite once for back end 0 and once for 1. The tests declared with plain
// TEST are not part of it and run once.
INSTANTIATE_TEST_SUITE_P(BackEnds, MainMenuTest, ::testing::Values(0, 1), backEndName);

} // namespace
} // namespace formstest
