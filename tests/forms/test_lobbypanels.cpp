// The lobby's side panels (offscreen): the jackpot panel's amount per type and its connection
// states, the jackpot carousel's walk, buttons and timer, the cashier corner's layouts and clicks,
// and the navigation controller's back and right buttons, caption and closing.

#include "editedskin.h"
#include "lobbypanelsfixture.h"
#include "messageboxresponder.h"

#include "config/clocalizedstringbundle.h"
#include "forms/formskin.h"
#include "forms/lobbypanels/cinfopanel.h"
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/iform.h"

#include <algorithm>
#include <set>

namespace formstest
{
namespace
{

using Poker::cdm::CNotification;
using Poker::forms::IJackPotContainerPanel;
using Poker::forms::IJackPotInfoPanel;

// The jackpot panel's node in the client skin. The table skin test below uses a path of its own,
// which the client skin does not have.
constexpr const char* kPanelPath = "/mainlobby/jackpot-container-panel/jackpot-panel";

class JackpotPanel : public LobbyPanelsTest
{
protected:
    // The host calls the factory during addPanel and deals in IPokerPanel, while the tests need
    // the jackpot interface, so the factory leaves it in made. The result is null both when
    // creation fails and when the host does not place the panel.
    IJackPotInfoPanel* add(int type)
    {
        IJackPotInfoPanel* made = nullptr;
        Poker::gui::IPokerPanel* placed = host->addPanel(
            [&]
            {
                made = IJackPotInfoPanel::createInstance(subsystem(), &session, &pump, type, 0, kPanelPath);
                return made ? made->jackpotPanel() : nullptr;
            });
        return placed ? made : nullptr;
    }
    static std::string value(IJackPotInfoPanel* panel)
    {
        return text(Poker::scl::WIN(panel->m_jackpotValue.get()));
    }
};

TEST_P(JackpotPanel, ShowsTheAmountOfItsTypeWithItsCaptionAndValueText)
{
    // Each amount is different, so a panel that reads the wrong field shows up. Type 3 takes its
    // amount from the field called reserved; types 4 and 5 have nothing set here and must show a
    // formatted zero instead of an empty text.
    panels.state.badBeatJackpot = 2500000;
    panels.state.monteCarloBoardJackpot = 120000;
    panels.state.smartJackpot = 45000;
    panels.state.reserved = 999;
    const struct
    {
        int type;
        const char* suffix;
        std::string value;
    } cases[] = {{0, ".badbeat", money(2500000)}, {1, ".montecarloboard", money(120000) + " to win"},
                 {2, ".smart", money(45000)},     {3, ".winup", money(999)},
                 {4, ".jacktwin", money(0)},      {5, ".topspins", money(0)}};
    // The value text comes from the type's own string: type 1 adds words after the amount, the
    // others show it bare. Each panel is removed before the next type is placed at the same node.
    for (const auto& c : cases)
    {
        IJackPotInfoPanel* panel = add(c.type);
        ASSERT_NE(panel, nullptr) << c.type;
        EXPECT_EQ(str(Poker::forms::jackpotTypeSuffix(c.type)), c.suffix);
        EXPECT_EQ(value(panel), c.value) << c.type;
        const std::string caption = text(
            Poker::scl::WIN(dynamic_cast<Poker::gui::IPokerDialog*>(panel->jackpotPanel())->captionStatic()));
        EXPECT_NE(caption.find("Jackpot"), std::string::npos) << c.type << ": " << caption;
        host->removePanel(panel->jackpotPanel());
    }
    // Type 6 is one past the last known type. Both helpers must answer it with an empty suffix and
    // a zero amount.
    EXPECT_EQ(str(Poker::forms::jackpotTypeSuffix(6)), "");
    EXPECT_EQ(Poker::forms::jackpotAmount(6, &panels), 0);
}

TEST_P(JackpotPanel, IsEmptyUntilTheModelIsReadyAndALobbyDisconnectEmptiesIt)
{
    // Until the model is ready the value is an empty text, which differs from a formatted zero: no
    // amount is known yet, rather than an amount of nothing.
    panels.ready = false;
    panels.state.badBeatJackpot = 2500000;
    IJackPotInfoPanel* panel = add(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(value(panel), "");
    panels.ready = true;
    // Setting the flag alone changes nothing on screen; the panel reads the model again when the
    // notification arrives.
    notify(panel->jackpotPanel(), CNotification::ntLobbyStateUpdated);
    EXPECT_EQ(value(panel), money(2500000));
    // A game server's connection is not the lobby's: the amount stays.
    notify(panel->jackpotPanel(), CNotification::ntDisconnected, "game-7");
    EXPECT_EQ(value(panel), money(2500000));
    // The second argument names the connection, and the same notification that left the amount
    // alone for a game server must empty it for the lobby.
    notify(panel->jackpotPanel(), CNotification::ntDisconnected, "lobby");
    EXPECT_EQ(value(panel), "");
}

// A table's panel reads the layout and the texts of the table skin manager its key names.
TEST_P(JackpotPanel, ATableSkinKeyTakesThatManagersLoaderAndStrings)
{
    auto& tables = Poker::gui::CClientTableSkinsManager::instance();
    // The skin managers live in a process-wide singleton, so the one added here under key 7 has to
    // be taken out again when the test ends.
    tables.addManager(7);
    // A guard whose destructor removes the manager, so that it also goes when an ASSERT leaves the
    // test early.
    struct CDrop
    {
        ~CDrop() { Poker::gui::CClientTableSkinsManager::instance().removeManager(7); }
    } drop;
    Poker::gui::CTableSkinsManager* table = tables.getManager(7);
    ASSERT_NE(table, nullptr);
    table->loadSelectedSkin(KAV_CONTENT_DIR, Poker::gui::CSkinsHolder::tableSkins().defaultSkinPath());
    // Loaded after the skin so that these lines are the ones in force. The amount takes the place
    // of %1, which turns the second line into "At seven: " followed by the formatted 2500000.
    table->m_strings.loadLines({"dlg.jackpot-info-panel.badbeat.st-jackpot-caption:=Table seven bad beat",
                                "dlg.jackpot-info-panel.badbeat.st-jackpot-val:=At seven: %1"});
    panels.state.badBeatJackpot = 2500000;
    // The table window places it with its own layout, as the host does here.
    IJackPotInfoPanel* made = IJackPotInfoPanel::createInstance(
        subsystem(), &session, &pump, 0, 7, "/table/jackpot-container-panel/jackpot-panel");
    ASSERT_NE(made, nullptr);
    Poker::gui::IPokerPanel* placed = made->jackpotPanel();
    table->m_resLoader.loadControl(&host->window(), -1, 0, placed);
    ASSERT_TRUE(Poker::scl::WIN(placed)->isWindow());
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(made->jackpotPanel());
    // Addresses are compared, since the panel must use this very manager's loader and strings and
    // not others with equal contents.
    EXPECT_EQ(&dialog->resLoader(), &table->m_resLoader);
    EXPECT_EQ(&dialog->stringBundle(), &table->m_strings);
    EXPECT_EQ(str(dialog->captionText()), "Table seven bad beat");
    EXPECT_EQ(value(made), "At seven: " + money(2500000));
    // The client skin has no such node: the table skin's layout placed it.
    EXPECT_FALSE(Poker::forms::clientResLoader().hasNode("/table/jackpot-container-panel/jackpot-panel"));
    // The panel refers to the manager's loader and strings, so it is destroyed here, before the
    // guard removes the manager at the end of the test.
    Poker::gui::IPokerDialog::destroyPanel(placed);
}

// The parameter is the back end that subsystem() reports, so each jackpot panel test runs once for
// either value.
INSTANTIATE_TEST_SUITE_P(BackEnds, JackpotPanel, ::testing::Values(0, 1), backEndName);

class JackpotCarousel : public LobbyPanelsTest
{
};

TEST_P(JackpotCarousel, WithMoneyOnOneTypeOnlyShowsItWithoutButtonsOrTimer)
{
    // Of the types 0, 1 and 2 only type 1 has money, so there is nothing to walk to: the carousel
    // shows it, hides both arrows and starts no timer.
    panels.state.monteCarloBoardJackpot = 120000;
    IJackPotContainerPanel* carousel = addCarousel({0, 1, 2});
    ASSERT_NE(carousel, nullptr);
    notify(carousel->containerPanel(), CNotification::ntLobbyStateUpdated);
    ASSERT_TRUE(settle([&] { return !animating(carousel); }));
    EXPECT_EQ(topType(carousel), 1);
    EXPECT_TRUE(visible(Poker::scl::WIN(carousel->containerPanel())));
    EXPECT_FALSE(visible(Poker::scl::WIN(carousel->navigation()->backButton())));
    EXPECT_FALSE(visible(Poker::scl::WIN(carousel->m_forwardButton.get())));
    EXPECT_EQ(timers(carousel).findTimer(IJackPotContainerPanel::kAutoScrollTimerId), nullptr);
}

TEST_P(JackpotCarousel, HiddenWithoutMoneyAndShownAtTheTypeThatGetsSome)
{
    IJackPotContainerPanel* carousel = addCarousel({0, 1, 2});
    ASSERT_NE(carousel, nullptr);
    // An update with every amount at zero hides the whole carousel. Money for type 2 alone must
    // then bring it back at that type, although it is the last in the list.
    notify(carousel->containerPanel(), CNotification::ntLobbyStateUpdated);
    EXPECT_FALSE(visible(Poker::scl::WIN(carousel->containerPanel())));
    panels.state.smartJackpot = 45000;
    notify(carousel->containerPanel(), CNotification::ntLobbyStateUpdated);
    // Waits for the type as well as for the end of the slide, because a carousel whose slide has
    // not begun is not animating either.
    ASSERT_TRUE(settle([&] { return !animating(carousel) && topType(carousel) == 2; }));
    EXPECT_TRUE(visible(Poker::scl::WIN(carousel->containerPanel())));
    EXPECT_EQ(topType(carousel), 2);
}

TEST_P(JackpotCarousel, AlternatesTwoJackpotsOnItsTimerNeverHoldingOneTwice)
{
    // Types 0 and 2 have money and type 1 has none, so the walk must skip it: from 0 the four
    // timer steps give 2, 0, 2, 0.
    panels.state.badBeatJackpot = 2500000;
    panels.state.smartJackpot = 45000;
    IJackPotContainerPanel* carousel = addCarousel({0, 1, 2});
    ASSERT_NE(carousel, nullptr);
    notify(carousel->containerPanel(), CNotification::ntLobbyStateUpdated);
    ASSERT_EQ(topType(carousel), 0);
    Poker::scl::CTimer* timer = timers(carousel).findTimer(IJackPotContainerPanel::kAutoScrollTimerId);
    ASSERT_NE(timer, nullptr);
    // The interval in milliseconds comes from the auto-scroll-interval attribute of the skin's
    // container node, the one the zero interval test edits.
    EXPECT_EQ(carousel->m_autoScrollInterval, 5000);
    EXPECT_TRUE(visible(Poker::scl::WIN(carousel->m_forwardButton.get())));
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i)
    {
        // The timer is fired by hand, so the test does not wait five seconds a step. Each slide
        // must end before the top type is read.
        ASSERT_TRUE(
            Poker::testsupport::fireTimer(timers(carousel), IJackPotContainerPanel::kAutoScrollTimerId));
        ASSERT_TRUE(settle([&] { return !animating(carousel); }));
        shown.push_back(topType(carousel));
        const std::vector<int> types = stackedTypes(carousel);
        // A set drops duplicates, so equal sizes mean that no type is stacked twice. With two
        // types the next one may well be in the stack already, which makes this the case to watch.
        EXPECT_EQ(std::set<int>(types.begin(), types.end()).size(), types.size()) << i;
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 2, 0}));
}

TEST_P(JackpotCarousel, BackStopsTheAutoScrollAndForwardResumesIt)
{
    panels.state.badBeatJackpot = 2500000;
    panels.state.smartJackpot = 45000;
    IJackPotContainerPanel* carousel = addCarousel({0, 1, 2});
    ASSERT_NE(carousel, nullptr);
    notify(carousel->containerPanel(), CNotification::ntLobbyStateUpdated);
    // Back from the first type wraps round to the last one with money, from 0 to 2. It also counts
    // as taking over by hand and switches the auto scroll off.
    carousel->navigation()->buttonClicked(carousel->navigation()->backButton());
    ASSERT_TRUE(settle([&] { return !animating(carousel); }));
    EXPECT_EQ(topType(carousel), 2);
    EXPECT_FALSE(carousel->m_autoScroll);
    // State updates are what start the timer, so one is sent to prove that the player's choice
    // holds and the timer stays away.
    notify(carousel->containerPanel(), CNotification::ntLobbyStateUpdated);
    EXPECT_EQ(timers(carousel).findTimer(IJackPotContainerPanel::kAutoScrollTimerId), nullptr);
    // Forward from 2 wraps to 0 and switches the auto scroll on again; the timer is looked for
    // after the next update.
    carousel->navigation()->buttonClicked(carousel->m_forwardButton.get());
    ASSERT_TRUE(settle([&] { return !animating(carousel); }));
    EXPECT_EQ(topType(carousel), 0);
    EXPECT_TRUE(carousel->m_autoScroll);
    notify(carousel->containerPanel(), CNotification::ntLobbyStateUpdated);
    EXPECT_NE(timers(carousel).findTimer(IJackPotContainerPanel::kAutoScrollTimerId), nullptr);
}

TEST_P(JackpotCarousel, AnIntervalOfZeroKeepsItStill)
{
    // Edited before the carousel is made, so that the carousel reads the zero from the skin. The
    // search text has to match the skin file to the letter.
    const CEditedSkin skin(SkinEdits{{R"(<jackpot-container-panel auto-scroll-interval="5000")",
                                      R"(<jackpot-container-panel auto-scroll-interval="0")"}});
    panels.state.badBeatJackpot = 2500000;
    panels.state.smartJackpot = 45000;
    IJackPotContainerPanel* carousel = addCarousel({0, 1, 2});
    ASSERT_NE(carousel, nullptr);
    notify(carousel->containerPanel(), CNotification::ntLobbyStateUpdated);
    EXPECT_EQ(carousel->m_autoScrollInterval, 0);
    EXPECT_EQ(topType(carousel), 0);
    EXPECT_EQ(timers(carousel).findTimer(IJackPotContainerPanel::kAutoScrollTimerId), nullptr);
    // The arrows still walk it.
    EXPECT_TRUE(visible(Poker::scl::WIN(carousel->m_forwardButton.get())));
    carousel->navigation()->buttonClicked(carousel->m_forwardButton.get());
    ASSERT_TRUE(settle([&] { return !animating(carousel); }));
    EXPECT_EQ(topType(carousel), 2);
    // Forward resumes the auto scroll in the test above, but with an interval of zero neither the
    // click nor the update after it may start a timer.
    notify(carousel->containerPanel(), CNotification::ntLobbyStateUpdated);
    EXPECT_EQ(timers(carousel).findTimer(IJackPotContainerPanel::kAutoScrollTimerId), nullptr);
}

// The slides run on the widgets back end, which the program uses (the Quick scene does not animate
// on the offscreen platform).
INSTANTIATE_TEST_SUITE_P(BackEnds, JackpotCarousel, ::testing::Values(0), backEndName);

class CashierCorner : public LobbyPanelsTest
{
protected:
    // Returns what the factory made and does not look at the host's answer, so a non-null result
    // proves that the corner was created, not that it was placed.
    Poker::forms::CCashierButtonPanel* add()
    {
        Poker::forms::CCashierButtonPanel* made = nullptr;
        host->addPanel(
            [&]
            {
                made = new Poker::forms::CCashierButtonPanel(&session, &pump);
                return made;
            });
        return made;
    }
    // Carries no state of its own: the corner reads the login from the model when the notification
    // arrives, so a test sets panels.loggedIn first.
    static void authorization(Poker::forms::CCashierButtonPanel* panel)
    {
        notify(panel, CNotification::ntAuthorizationStateUpdated);
    }
};

TEST_P(CashierCorner, LoggedOutAClickOpensTheLoginAndIsRepeatedAfterIt)
{
    panels.loggedIn = false;
    Poker::forms::CCashierButtonPanel* corner = add();
    ASSERT_NE(corner, nullptr);
    EXPECT_FALSE(corner->isExpanded());
    // Logged out, the click leads to the login instead of the cashier. The login is refused in
    // this first round, so the click is forgotten.
    corner->buttonClicked(&corner->cashierButton());
    EXPECT_EQ(panels.loginShown, 1);
    EXPECT_FALSE(corner->hasDeferredAction()) << "a refused login stores nothing";
    panels.loginSucceeds = true;
    // Set again so that the second click surely starts logged out too; otherwise it could open the
    // cashier directly and store no action.
    panels.loggedIn = false;
    corner->buttonClicked(&corner->cashierButton());
    EXPECT_EQ(panels.loginShown, 2);
    // With the login accepted the click is kept as a deferred action. The cashier does not open
    // yet; that happens when the action is run.
    ASSERT_TRUE(corner->hasDeferredAction());
    EXPECT_EQ(panels.cashierOpened, 0);
    corner->runDeferredAction();
    EXPECT_EQ(panels.cashierOpened, 1);
}

TEST_P(CashierCorner, FollowsTheLoginUnlessToggledByHandAndLogoutAlwaysCollapses)
{
    panels.loggedIn = false;
    Poker::forms::CCashierButtonPanel* corner = add();
    ASSERT_NE(corner, nullptr);
    // The corner has two cashier buttons, one for each layout, and shows the one that belongs to
    // the current layout. The balance line is part of the expanded one.
    EXPECT_TRUE(visible(Poker::scl::WIN(&corner->cashierButton())));
    EXPECT_FALSE(visible(Poker::scl::WIN(&corner->cashierExButton())));
    panels.loggedIn = true;
    authorization(corner);
    EXPECT_TRUE(corner->isExpanded());
    EXPECT_TRUE(visible(Poker::scl::WIN(&corner->cashierExButton())));
    EXPECT_TRUE(visible(Poker::scl::WIN(&corner->balanceLabel())));
    EXPECT_FALSE(visible(Poker::scl::WIN(&corner->cashierButton())));
    // Collapsed by hand, it stays collapsed across a logout and a login.
    corner->buttonClicked(&corner->collapseButton());
    // From here on the player's own choice outranks the login: the logout and login that follow
    // would otherwise expand the corner again.
    EXPECT_FALSE(corner->isExpanded());
    EXPECT_TRUE(corner->isUserToggled());
    panels.loggedIn = false;
    authorization(corner);
    panels.loggedIn = true;
    authorization(corner);
    EXPECT_FALSE(corner->isExpanded());
    // Expanded by hand, a logout still collapses it.
    corner->buttonClicked(&corner->expandButton());
    EXPECT_TRUE(corner->isExpanded());
    // Logout is stronger than a toggle by hand, since there is no account left to show. The label
    // keeps its caption but loses the amount, unlike the formatted zero of a logged-in player
    // without money.
    panels.loggedIn = false;
    authorization(corner);
    EXPECT_FALSE(corner->isExpanded());
    EXPECT_EQ(text(Poker::scl::WIN(&corner->balanceLabel())), "Balance: ");
}

TEST_P(CashierCorner, ShowsAZeroBalanceAndEnablesTheCashierOnceTheLobbyStateArrived)
{
    // Until the lobby state has arrived the cashier button is disabled, and a balance of zero must
    // not be mistaken for a missing state afterwards.
    panels.stateReceived = false;
    Poker::forms::CCashierButtonPanel* corner = add();
    ASSERT_NE(corner, nullptr);
    EXPECT_FALSE(Poker::scl::WIN(&corner->cashierButton())->isEnabled());
    panels.stateReceived = true;
    authorization(corner);
    EXPECT_TRUE(Poker::scl::WIN(&corner->cashierExButton())->isEnabled());
    EXPECT_EQ(text(Poker::scl::WIN(&corner->balanceLabel())), "Balance: " + money(0));
    panels.realMoney = 123456;
    notify(corner, CNotification::ntAccountUpdated);
    // The whole line where it fits the corner, else the amount with the whole line as its tooltip:
    // never a cut figure.
    Poker::scl::IWindow* label = Poker::scl::WIN(&corner->balanceLabel());
    const std::string full = "Balance: " + money(123456);
    // Text width depends on the fonts of the machine, so the test measures the line and works out
    // which of the two forms to expect. The tooltip is empty when the full line is shown.
    const bool fits = label->calcTextSize(full.c_str(), 0).width <= label->windowRect().width;
    EXPECT_EQ(text(label), fits ? full : money(123456));
    EXPECT_EQ(std::string(Poker::scl::CTRL(&corner->balanceLabel())->toolTip().c_str()), fits ? "" : full);
    corner->buttonClicked(&corner->cashierExButton());
    EXPECT_EQ(panels.cashierOpened, 1);
}

// The open corner's balance line keeps its caption in each language for a balance of four figures
// and cents, the room's test account's $2,500 among them: never the bare amount.
TEST_P(CashierCorner, TheBalanceLineKeepsItsCaptionInEachLanguage)
{
    // Balances are in cents, so 250000 is 2,500.00 and 999999 is 9,999.99. The longer German
    // caption is the harder one to fit.
    const struct
    {
        const char* suffix;
        const char* caption;
        int64_t balance;
    } cases[] = {{"", "Balance: ", 250000},
                 {"", "Balance: ", 999999},
                 {"de", "Guthaben: ", 250000},
                 {"de", "Guthaben: ", 999999}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.suffix) + " " + std::to_string(c.balance));
        // The client skin's strings and the general bundle each hold a language suffix, and both
        // are set before the corner is made, so that it is built with the texts of that language.
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(c.suffix);
        Poker::CLocalizedStringBundle::instance().setSuffix(c.suffix);
        panels.realMoney = c.balance;
        Poker::forms::CCashierButtonPanel* corner = add();
        ASSERT_NE(corner, nullptr);
        authorization(corner);
        ASSERT_TRUE(corner->isExpanded());
        Poker::scl::IWindow* label = Poker::scl::WIN(&corner->balanceLabel());
        const std::string shown = text(label);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with the caption. The message gives the widths needed and available when
        // it does not.
        EXPECT_EQ(shown.rfind(c.caption, 0), 0u)
            << "\"" << shown << "\", the whole line needs "
            << label->calcTextSize(Poker::scl::CTRL(&corner->balanceLabel())->toolTip(), 0).width << " of "
            << label->windowRect().width << " px";
        EXPECT_EQ(std::string(Poker::scl::CTRL(&corner->balanceLabel())->toolTip().c_str()), "");
        host->removePanel(corner);
    }
    // Both bundles are shared by the whole process, so the default language is put back for the
    // tests that follow.
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

INSTANTIATE_TEST_SUITE_P(BackEnds, CashierCorner, ::testing::Values(0), backEndName);

// A stacked view that records the right button's clicks.
template <typename T> class CRecordingView : public T, public Poker::scl::IButtonEvents
{
public:
    CRecordingView(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump, int* clicks,
                   int* closedWith)
        : T(session, pump, nullptr, true), m_clicks(clicks), m_closedWith(closedWith)
    {
        // Closing the view must not delete it, because the tests go on using the views after a
        // close. The member belongs to a base that depends on T, so it needs the T:: prefix to be
        // found.
        T::m_deleteOnClose = false;
    }
    Poker::gui::CResLoader& resLoader() const override { return Poker::forms::clientResLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return Poker::forms::clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return "/navigationcontroller/view-area"; }
    lum::base::CStringUtf8 placementKey() const override { return "view"; }
    void buttonClicked(Poker::scl::IButton*) override { ++*m_clicks; }
    // Notes the result before the base handles the close, so the record does not depend on what
    // the base does next.
    void formClosed(int result) override
    {
        *m_closedWith = result;
        T::formClosed(result);
    }

private:
    int* m_clicks;
    int* m_closedWith;
};

class NavigationController : public LobbyPanelsTest
{
protected:
    // The index picks the view's slot in clicks and closed, which is how a test tells the views
    // apart. The two back ends have no common panel class below IPokerPanel, so that is what is
    // returned.
    Poker::gui::IPokerPanel* view(int index)
    {
        if (subsystem() == 1)
            return new CRecordingView<Poker::gui::CQuickPokerPanel>(&session, &pump, &clicks[index],
                                                                    &closed[index]);
        return new CRecordingView<Poker::gui::CWidgetPokerPanel>(&session, &pump, &clicks[index],
                                                                 &closed[index]);
    }
    // The root view is made in slot 0 inside the factory and handed to the controller together
    // with its stack entry. Its empty third text leaves the root without a right button title.
    Poker::forms::INavigationControllerPanel* add()
    {
        Poker::forms::INavigationControllerPanel* made = nullptr;
        host->addPanel(
            [&]
            {
                made = Poker::forms::INavigationControllerPanel::createInstance(
                    subsystem(), &session, &pump, view(0),
                    new Poker::scl::CViewStackItemInfo("Lobby", "Lobby", ""), nullptr);
                return made ? made->navigationPanel() : nullptr;
            });
        return made;
    }
    void push(Poker::forms::INavigationControllerPanel* nav, int index, const char* title, const char* right)
    {
        Poker::gui::IPokerPanel* panel = view(index);
        auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(nav->navigationPanel());
        // The view's window has to be created inside the controller's view area before the stack
        // can take it. A failure here leaves this helper only, not the test that called it.
        ASSERT_NE(dialog->createPanel(
                      Poker::scl::WIN(nav->viewArea()), [panel] { return panel; }, false, true),
                  nullptr);
        nav->stackController()->pushView(dynamic_cast<Poker::scl::IWindow*>(panel),
                                         new Poker::scl::CViewStackItemInfo(title, title, right), true);
    }
    static std::string caption(Poker::forms::INavigationControllerPanel* nav)
    {
        return str(dynamic_cast<Poker::gui::IPokerDialog*>(nav->navigationPanel())->captionText());
    }

    // One slot for each view, the root first. A closed view is expected to record -1, so the
    // initial 0 stands out as a view that was not closed that way.
    int clicks[3] = {0, 0, 0};
    int closed[3] = {0, 0, 0};
};

TEST_P(NavigationController, BackPopsOnceAndNeverTheRoot)
{
    Poker::forms::INavigationControllerPanel* nav = add();
    ASSERT_NE(nav, nullptr);
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(nav->navigationPanel());
    // The placement key joins the skin path and the root's title with a tab. It must stay the same
    // however deep the stack gets, while the caption follows the top view; both are checked again
    // with Sounds on top.
    EXPECT_EQ(str(dialog->placementKey()), "/navigationcontroller\tLobby");
    EXPECT_EQ(caption(nav), "Lobby");
    // With the root alone in the stack, Back has nothing to pop and must leave it there.
    nav->buttonClicked(nav->backButton());
    EXPECT_EQ(nav->stackController()->views().size(), 1u);
    push(nav, 1, "Options", "Save");
    // The slide has to end before the next step, because the controller ignores Back while it is
    // animating.
    ASSERT_TRUE(settle([&] { return !nav->stackController()->isAnimating(); }));
    push(nav, 2, "Sounds", "");
    ASSERT_TRUE(settle([&] { return !nav->stackController()->isAnimating(); }));
    EXPECT_EQ(caption(nav), "Sounds");
    EXPECT_EQ(str(dialog->placementKey()), "/navigationcontroller\tLobby");
    // Two quick backs: the second comes while the first slides and is ignored.
    nav->buttonClicked(nav->backButton());
    nav->buttonClicked(nav->backButton());
    ASSERT_TRUE(settle([&] { return !nav->stackController()->isAnimating(); }));
    // Three views and two quick clicks leave two views, not one, and Options is back on top.
    EXPECT_EQ(nav->stackController()->views().size(), 2u);
    EXPECT_EQ(caption(nav), "Options");
    // The right button reaches the top view.
    nav->buttonClicked(nav->rightButton());
    // The controller's own right button is passed on to the view on top, here slot 1; the root
    // below must not hear it.
    EXPECT_EQ(clicks[1], 1);
    EXPECT_EQ(clicks[0], 0);
}

TEST_P(NavigationController, ClosingThreeDeepClosesTheUpperViewsAndTheRoot)
{
    Poker::forms::INavigationControllerPanel* nav = add();
    ASSERT_NE(nav, nullptr);
    push(nav, 1, "Options", "");
    ASSERT_TRUE(settle([&] { return !nav->stackController()->isAnimating(); }));
    push(nav, 2, "Sounds", "");
    ASSERT_TRUE(settle([&] { return !nav->stackController()->isAnimating(); }));
    ASSERT_EQ(nav->stackController()->views().size(), 3u);
    // The controller itself is closed with 0, but its views are closed with -1, the root among
    // them. The upper two leave the stack, while the root stays listed as its one entry.
    dynamic_cast<Poker::scl::IForm*>(nav->navigationPanel())->closeForm(0);
    EXPECT_EQ(nav->stackController()->views().size(), 1u);
    EXPECT_EQ(closed[1], -1);
    EXPECT_EQ(closed[2], -1);
    EXPECT_EQ(closed[0], -1);
}

TEST_P(NavigationController, AReloadKeepsTheStackedObjects)
{
    Poker::forms::INavigationControllerPanel* nav = add();
    ASSERT_NE(nav, nullptr);
    push(nav, 1, "Options", "Save");
    ASSERT_TRUE(settle([&] { return !nav->stackController()->isAnimating(); }));
    push(nav, 2, "Sounds", "");
    ASSERT_TRUE(settle([&] { return !nav->stackController()->isAnimating(); }));
    // The pointers are kept so that the reload can be checked for identity: rebuilt views would
    // give a list of the same length with other addresses, and would lose their state.
    const std::vector<Poker::scl::IWindow*> before = nav->stackController()->views();
    ASSERT_EQ(before.size(), 3u);
    host->reloadSkin();
    ASSERT_TRUE(settle([&] { return !nav->stackController()->isAnimating(); }));
    EXPECT_EQ(nav->stackController()->views(), before);
    for (Poker::scl::IWindow* view : before)
        EXPECT_TRUE(view->isWindow());
    // All three views have a window again, but the top one must be the one on display, with its
    // caption and the Back button to match.
    EXPECT_FALSE(before.back()->isHidden());
    EXPECT_EQ(caption(nav), "Sounds");
    EXPECT_TRUE(visible(Poker::scl::WIN(nav->backButton())));
    // One more Back shows that the entries survived too: the title of the view below comes from
    // the stack and not from the skin.
    nav->buttonClicked(nav->backButton());
    ASSERT_TRUE(settle([&] { return !nav->stackController()->isAnimating(); }));
    EXPECT_EQ(nav->stackController()->views().size(), 2u);
    EXPECT_EQ(caption(nav), "Options");
}

TEST_P(NavigationController, WithoutABackButtonAnErrorBoxClosesItWithZero)
{
    // The controller's own back button (the one followed by its right button) renamed away.
    const std::string back =
        R"(<btn-back useText="true"><pos abs="true" x="8" y="6" w="80" h="28"/><font face="DejaVu Sans" )"
        R"(size="9" bold="true" color="#F2F4F7"/><img src="nav-back.png" hasHot="true" hasDisabled="true">)"
        R"(<pos x="0" y="0" w="80" h="112"/></img></btn-back>)";
    // The text of the next node is added to the search so that the edit finds the controller's own
    // button and not another btn-back in the skin.
    const std::string right = "\n    <btn-right useText=\"true\"><pos abs=\"true\" x=\"272\"";
    std::string gone = back;
    // The counts are the lengths of the replaced pieces: "<btn-back " with its space is 10
    // characters and "</btn-back>" is 11. Both tags are renamed together, or the skin would no
    // longer be well-formed XML.
    gone.replace(gone.find("<btn-back "), 10, "<btn-back-gone ");
    gone.replace(gone.find("</btn-back>"), 11, "</btn-back-gone>");
    const CEditedSkin skin(SkinEdits{{back + right, gone + right}});
    Poker::testsupport::CMessageBoxResponder boxes;
    Poker::forms::INavigationControllerPanel* made = nullptr;
    Poker::gui::IPokerPanel* placed = host->addPanel(
        [&]
        {
            made = Poker::forms::INavigationControllerPanel::createInstance(
                subsystem(), &session, &pump, view(0),
                new Poker::scl::CViewStackItemInfo("Lobby", "Lobby", ""), nullptr);
            return made ? made->navigationPanel() : nullptr;
        });
    EXPECT_EQ(boxes.count(), 1);
    // The host may return no panel after the failed start. If it does return one, it must already
    // be closed with 0 and hidden.
    if (placed != nullptr)
    {
        auto* form = dynamic_cast<Poker::scl::IForm*>(placed);
        EXPECT_EQ(form->modalResult(), 0);
        EXPECT_FALSE(visible(Poker::scl::WIN(placed)));
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, NavigationController, ::testing::Values(0), backEndName);

class InfoPanel : public LobbyPanelsTest
{
protected:
    // The callback counts in the fixture, so the tests can tell one close from two. The pinned
    // flag decides whether the panel may close by itself.
    Poker::forms::CInfoPanel* add(bool pinned)
    {
        Poker::forms::CInfoPanel* made = nullptr;
        host->addPanel(
            [&]
            {
                made = new Poker::forms::CInfoPanel(
                    &session, &pump, nullptr, "/play_money_info_panel", "dlg.play-money-info-panel.caption",
                    "dlg.play-money-info-panel.info", [this] { ++callbacks; }, pinned);
                return made;
            });
        return made;
    }
    // The panel's timer is found by its ID only while it is set, so finding it means that the
    // countdown runs.
    static bool timerRuns(Poker::forms::CInfoPanel* panel)
    {
        return panel->findTimer(Poker::forms::CInfoPanel::kAutoCloseTimerId) != nullptr;
    }
    int callbacks = 0;
};

TEST_P(InfoPanel, ClosesASecondAfterTheMouseLeftUnlessItComesBack)
{
    Poker::forms::CInfoPanel* panel = add(false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(text(Poker::scl::WIN(&panel->infoLabel())).rfind("Play money has no value", 0), 0u);
    panel->mouseLeft();
    ASSERT_TRUE(timerRuns(panel));
    // The timer must fire once: a repeating one could ask for the close again while the panel
    // slides away.
    EXPECT_FALSE(panel->findTimer(Poker::forms::CInfoPanel::kAutoCloseTimerId)->isRepeating());
    // Coming back stops the countdown without running the callback, and leaving again has to start
    // a fresh one.
    panel->mouseEntered(Poker::scl::CPoint(5, 5));
    EXPECT_FALSE(timerRuns(panel));
    EXPECT_EQ(callbacks, 0);
    panel->mouseLeft();
    // Fired by hand instead of waiting out the second.
    ASSERT_TRUE(Poker::testsupport::fireTimer(*panel, Poker::forms::CInfoPanel::kAutoCloseTimerId));
    EXPECT_EQ(callbacks, 1);
    // A second click while it slides away runs the callback no more.
    panel->buttonClicked(&panel->closeButton());
    EXPECT_EQ(callbacks, 1);
}

TEST_P(InfoPanel, PinnedNeverClosesByItselfAndItsCloseButtonIsChecked)
{
    Poker::forms::CInfoPanel* panel = add(true);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->closeButton().isChecked());
    // The same event that starts the countdown of an ordinary panel must start nothing here; the
    // button is the way out and still runs the callback once.
    panel->mouseLeft();
    EXPECT_FALSE(timerRuns(panel));
    panel->buttonClicked(&panel->closeButton());
    EXPECT_EQ(callbacks, 1);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, InfoPanel, ::testing::Values(0), backEndName);

class MoreLessBar : public LobbyPanelsTest
{
protected:
    // The bar is made once here for all tests of the class. The fatal check makes GoogleTest skip
    // the test body if the bar could not be created.
    void SetUp() override
    {
        LobbyPanelsTest::SetUp();
        host->addPanel(
            [this]
            {
                bar = new Poker::forms::CToggledControlsBarPanel(&session, &pump,
                                                                 "/mainlobby/gtype-tab-bar-omaha");
                return bar;
            });
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override
    {
        // The order matters: the bar holds plain pointers to the tabs, so it forgets them first,
        // then the vector destroys the buttons, and last the base takes down the host with the
        // bar's window.
        bar->clearControls();
        buttons.clear();
        LobbyPanelsTest::TearDown();
    }
    // A tab of the bar: a button made in the bar's window at x, then handed to the bar.
    Poker::scl::IButton* tab(int x, bool regular)
    {
        buttons.emplace_back(Poker::scl::IButton::createInstance(0, bar));
        Poker::scl::IButton* button = buttons.back().get();
        Poker::forms::clientResLoader().loadButton(&host->window(), -1, "/navigationcontroller/btn-right", 0,
                                                   "Tab", *button);
        const Poker::scl::CPosition barRect = Poker::scl::WIN(bar)->windowRect();
        // The rectangle is counted from the bar's own left edge and set before addControl, so that
        // the bar receives a tab already in its place. At 60 pixels wide, tabs at 0 and 70 do not
        // overlap.
        Poker::scl::WIN(button)->setWindowRect(Poker::scl::CPosition(barRect.x + x, barRect.y, 60, 24));
        bar->addControl(button, regular);
        return button;
    }
    bool slideDone() const
    {
        return settle([this] { return !bar->isSliding(); });
    }

    Poker::forms::CToggledControlsBarPanel* bar = nullptr;
    std::vector<std::unique_ptr<Poker::scl::IButton>> buttons;
};

TEST_P(MoreLessBar, OnlyCollapsedControlsShowNoMoreButtonAndMoreDoesNothing)
{
    Poker::scl::IButton* first = tab(0, true);
    tab(70, true);
    EXPECT_FALSE(visible(Poker::scl::WIN(&bar->moreButton())));
    bar->showOverflowTabs(false);
    // The handler is called directly, so the click arrives even though the button is hidden. With
    // nothing to expand to, the bar must stay collapsed and keep its tabs in view.
    bar->buttonClicked(&bar->moreButton());
    EXPECT_TRUE(bar->isCollapsed());
    EXPECT_TRUE(visible(Poker::scl::WIN(first)));
    EXPECT_FALSE(visible(Poker::scl::WIN(&bar->lessButton())));
    // The first expanded-state control brings the more button.
    tab(0, false);
    EXPECT_TRUE(visible(Poker::scl::WIN(&bar->moreButton())));
}

TEST_P(MoreLessBar, ADoubleClickMakesOneSwitchAndASlideAndBackLeavesEveryTabInItsPlace)
{
    Poker::scl::IButton* first = tab(0, true);
    Poker::scl::IButton* second = tab(70, true);
    // Shares its place at x = 0 with the first tab, which works because the two belong to
    // different states and are not shown together once a slide has ended.
    Poker::scl::IButton* overflow = tab(0, false);
    ASSERT_TRUE(visible(Poker::scl::WIN(&bar->moreButton())));
    const Poker::scl::CPosition more = Poker::scl::WIN(&bar->moreButton())->windowRect();
    // Records where each tab stands before the first slide. The comparison at the end walks the
    // same list in the same order, so the index pairs each tab with its own rectangle.
    std::vector<Poker::scl::CPosition> placed;
    for (Poker::scl::IButton* b : {first, second, overflow})
        placed.push_back(Poker::scl::WIN(b)->windowRect());
    bar->buttonClicked(&bar->moreButton());
    // Comes while the first switch is still sliding and must not start another. The state itself
    // changes at once, so it is checked before the slide is done.
    bar->buttonClicked(&bar->moreButton());
    EXPECT_FALSE(bar->isCollapsed());
    ASSERT_TRUE(slideDone());
    EXPECT_TRUE(visible(Poker::scl::WIN(overflow)));
    EXPECT_FALSE(visible(Poker::scl::WIN(first)));
    EXPECT_TRUE(visible(Poker::scl::WIN(&bar->lessButton())));
    EXPECT_FALSE(visible(Poker::scl::WIN(&bar->moreButton())));
    bar->buttonClicked(&bar->lessButton());
    ASSERT_TRUE(slideDone());
    EXPECT_TRUE(bar->isCollapsed());
    EXPECT_TRUE(visible(Poker::scl::WIN(first)));
    EXPECT_FALSE(visible(Poker::scl::WIN(overflow)));
    size_t i = 0;
    for (Poker::scl::IButton* b : {first, second, overflow})
    {
        // Checks the hidden overflow tab too: each slide moves the tabs, and one that came back a
        // little off would drift further with every round.
        const Poker::scl::CPosition now = Poker::scl::WIN(b)->windowRect();
        EXPECT_EQ(now.x, placed[i].x) << i;
        EXPECT_EQ(now.y, placed[i].y) << i;
        ++i;
    }
    EXPECT_EQ(Poker::scl::WIN(&bar->moreButton())->windowRect().x, more.x);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, MoreLessBar, ::testing::Values(0), backEndName);

} // namespace
} // namespace formstest
