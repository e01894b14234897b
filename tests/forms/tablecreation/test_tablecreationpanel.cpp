// The table creation panel on both back ends: its defaults and the rules a change of game type
// runs; in a window, the checks, what it sends, the replies and how it closes its host.
#include "tablecreationfixture.h"

#include "hostwindow.h"

#include "forms/tablecreation/ctablecreationpanelbaseimpl.h"
#include "forms/navigation/inavigationcontrollerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

namespace
{

using logintest::str;
using Poker::forms::ITableCreationPanelBase;
using Poker::scl::WIN;
using tablecreationtest::CRecordingHostPanel;
using tablecreationtest::reply;
using tablecreationtest::TableCreationTest;

// The panel logic is a template over its base class, so the same rules can be tested on the widget
// and the Quick base.
template <typename T> using Panel = Poker::forms::CTableCreationPanelBaseImpl<T>;

// The parameter selects the back end: 0 builds on widgets, any other value on Quick. The panels
// have no host and no window, so these tests touch only the record and the rules.
class TableCreationBackEnds : public TableCreationTest, public ::testing::WithParamInterface<int>
{
protected:
    // A panel without a window on the parameter's back end.
    std::unique_ptr<ITableCreationPanelBase> make(int32_t gameType, uint32_t clubId = 0)
    {
        if (GetParam() == 0)
            return std::make_unique<Panel<Poker::gui::CWidgetPokerPanel>>(&session, &pump, nullptr, gameType,
                                                                          clubId);
        return std::make_unique<Panel<Poker::gui::CQuickPokerPanel>>(&session, &pump, nullptr, gameType,
                                                                     clubId);
    }
};

// Two separate instantiations instead of one with both values, so the prefix in a failing test's
// name tells which back end broke.
INSTANTIATE_TEST_SUITE_P(Widgets, TableCreationBackEnds, ::testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Quick, TableCreationBackEnds, ::testing::Values(1));

TEST_P(TableCreationBackEnds, DefaultsFromTheConfiguration)
{
    // With no low bets configured the blinds fall back to 1 and 2.
    services.cfg.lowBets.clear();
    auto panel = make(0);
    const Poker::CTableInfo& t = panel->table();
    EXPECT_EQ('H', t.m_gameType);
    EXPECT_EQ('U', t.m_potType);
    EXPECT_EQ(1, t.m_smallBlind);
    EXPECT_EQ(2, t.m_bigBlind);
    EXPECT_EQ('R', t.m_moneyType);
    EXPECT_EQ(5, t.m_speed);
    EXPECT_EQ(6u, t.m_seats);
    EXPECT_EQ(0u, t.m_tableId);
    EXPECT_TRUE(t.m_name.empty());
    EXPECT_EQ("HORSE", str(t.m_mixedGameTypeName));

    // The defaults are read when a panel is constructed, so the changed lists need a second panel.
    // The first one keeps the values it started with.
    services.cfg.speeds = {3, 5, 8};
    services.cfg.lowBets = {10, 20};
    auto second = make(0);
    EXPECT_EQ(5, second->table().m_speed);
    // The middle of 50, 100 big blinds of 20.
    EXPECT_EQ(2000, second->table().m_minBuyinAmount);
    EXPECT_EQ(2000, second->table().m_maxBuyinAmount);
    // The temporary panel lives until the end of the full expression, so reading the record
    // through it is valid. The seats already follow the initial game type here, without a call of
    // applyChanges.
    EXPECT_EQ(3u, make('I')->table().m_seats);
    EXPECT_EQ(4u, make('N')->table().m_seats);
}

TEST_P(TableCreationBackEnds, EmptyListsGiveTheServersDefaults)
{
    // An empty list must not be indexed: buy-ins and play time become 0 instead.
    services.cfg.buyInsInBB.clear();
    services.cfg.playTimeSeconds.clear();
    services.cfg.clubChipsMoneyType = 'K';
    auto panel = make(0, 5);
    EXPECT_EQ(0, panel->table().m_minBuyinAmount);
    EXPECT_EQ(0, panel->table().m_maxBuyinAmount);
    EXPECT_EQ(0u, panel->table().m_playTimeLimit);
    EXPECT_EQ(5u, panel->table().m_club);
    EXPECT_EQ('K', panel->table().m_moneyType);
    // With partitioning on, a club table takes the club balance's money type 'Z' instead of the
    // chips' 'K'. Of the two play times the first, 1800, is the default.
    services.cfg.useBalancePartitioningBetweenClubs = true;
    services.cfg.clubBalanceMoneyType = 'Z';
    services.cfg.playTimeSeconds = {1800, 3600};
    auto balance = make(0, 5);
    EXPECT_EQ('Z', balance->table().m_moneyType);
    EXPECT_EQ(1800u, balance->table().m_playTimeLimit);
}

TEST_P(TableCreationBackEnds, PotTypeAndSeatsFollowTheGameType)
{
    // Each row is one change of game type. A change into another family sets a new pot type, as
    // 'H' to 'O' turns 'U' into 'P'. Within a family the choice stays, as 'P' to 'O' keeps 'F'.
    // For 'N' the field holds the scoring method: 'O' if offered, else 'T', else 'W', also when
    // the list is empty.
    const struct
    {
        int32_t from;
        int32_t to;
        std::vector<int32_t> scoring;
        int32_t potBefore;
        int32_t potAfter;
        uint64_t seatsAfter;
    } cases[] = {
        {'H', 'O', {'O'}, 'U', 'P', 6},      {'O', 'H', {'O'}, 'P', 'U', 6},
        {'H', 'S', {'O'}, 'U', 'F', 6},      {'S', 'H', {'O'}, 'F', 'U', 6},
        {'H', 'X', {'O'}, 'U', 'P', 6},      {'O', 'P', {'O'}, 'P', 'P', 6},
        {'P', 'O', {'O'}, 'F', 'F', 6},      {'H', 'N', {'O', 'T'}, 'U', 'O', 4},
        {'H', 'N', {'T', 'W'}, 'U', 'T', 4}, {'H', 'N', {'W'}, 'U', 'W', 4},
        {'H', 'N', {}, 'U', 'W', 4},         {'F', 'N', {'T'}, 'O', 'T', 4},
        {'N', 'N', {'O'}, 'W', 'W', 4},      {'H', 'F', {'O'}, 'U', 'O', 4},
        {'F', 'I', {'O'}, 'O', 'O', 3},      {'I', 'L', {'O'}, 'T', 'T', 3},
        {'H', '#', {'O'}, 'P', 'U', 6},
    };
    for (const auto& c : cases)
    {
        // Set before the panel is built, so the constructor and the rules see the same list for
        // the whole row.
        services.cfg.scoringMethods = c.scoring;
        auto panel = make(c.from);
        // The first call settles the starting type, because a new panel has not yet run its rules.
        // Only then are the pot type and seats of the row written, otherwise this call could
        // replace them.
        panel->applyChanges();
        panel->table().m_potType = c.potBefore;
        // Gives 'I' and 'N' a seat count from their own lists, 3 and 4. The other types start with
        // 6, so moving on to 'N', 'F' or 'I' also has to correct the seats.
        panel->table().m_seats = c.from == 'I' ? 3 : (c.from == 'N' ? 4 : 6);
        // Applying again with the same type must leave the values alone. The row 'N' to 'N' shows
        // it: 'W' stays although only 'O' is on offer.
        panel->applyChanges();
        panel->table().m_gameType = c.to;
        panel->applyChanges();
        // The cast to char makes a failure print the letters instead of their codes.
        EXPECT_EQ(char(c.potAfter), char(panel->table().m_potType)) << char(c.from) << "->" << char(c.to);
        EXPECT_EQ(c.seatsAfter, panel->table().m_seats) << char(c.from) << "->" << char(c.to);
    }
}

TEST_P(TableCreationBackEnds, TheMixTakesNoLimitAndTheFirstMixLeavingClearsIt)
{
    auto panel = make('H');
    // A new panel carries a mix name even for 'H'; the first run of the rules clears it because
    // the type is not '#'.
    panel->applyChanges();
    EXPECT_TRUE(panel->table().m_mixedGameTypeName.empty());
    panel->table().m_gameType = '#';
    panel->applyChanges();
    EXPECT_EQ('U', panel->table().m_potType);
    EXPECT_EQ("HORSE", str(panel->table().m_mixedGameTypeName));
    // The first mix is filled in only on entering '#'. A name chosen afterwards has to survive
    // further calls while the type stays the same.
    panel->table().m_mixedGameTypeName = "8-Game";
    panel->applyChanges();
    EXPECT_EQ("8-Game", str(panel->table().m_mixedGameTypeName));
    panel->table().m_gameType = 'O';
    panel->applyChanges();
    EXPECT_TRUE(panel->table().m_mixedGameTypeName.empty());
}

TEST_P(TableCreationBackEnds, ClosingGoesThroughTheHost)
{
    // Declared before the panel so that it is destroyed after it, since the panel keeps being
    // given this host's address for closing.
    CRecordingHostPanel host(&session, &pump);
    std::unique_ptr<ITableCreationPanelBase> panel;
    if (GetParam() == 0)
        panel = std::make_unique<Panel<Poker::gui::CWidgetPokerPanel>>(&session, &pump, &host, 0, 0);
    else
        panel = std::make_unique<Panel<Poker::gui::CQuickPokerPanel>>(&session, &pump, &host, 0, 0);
    // Both results have to arrive, in order and unchanged. The recording host only notes them, so
    // the panel is still there for the second call.
    panel->closePanel(7);
    panel->closePanel(0);
    EXPECT_EQ((std::vector<int>{7, 0}), host.results);
    auto orphan = make(0);
    // A panel without a host has nobody to close. The check is just that the call returns.
    orphan->closePanel(7);
}

// The widgets panel in a window: its own create and cancel buttons from an edited skin.
class TableCreationPanel : public TableCreationTest
{
protected:
    void SetUp() override
    {
        TableCreationTest::SetUp();
        // The added text repeats the closing tag it replaces, so the three buttons land inside the
        // panel's node. The skin is in place before the window is built.
        skin = std::make_unique<CEditedSkin>(SkinEdits{
            {"  </createtable>",
             "    <btn-cancel><pos x=\"400\" y=\"340\" w=\"100\" h=\"32\"/><img "
             "src=\"button-secondary.png\"><pos "
             "x=\"0\" y=\"0\" w=\"120\" h=\"96\"/></img></btn-cancel>\n"
             "    <btn-create><pos x=\"520\" y=\"340\" w=\"100\" h=\"32\"/><img src=\"button.png\"><pos "
             "x=\"0\" "
             "y=\"0\" w=\"120\" h=\"96\"/></img></btn-create>\n"
             "    <btn-create-and-start><pos x=\"400\" y=\"300\" w=\"220\" h=\"32\"/><img "
             "src=\"button.png\"><pos "
             "x=\"0\" y=\"0\" w=\"120\" h=\"96\"/></img></btn-create-and-start>\n  </createtable>"}});
        hostWindow = std::make_unique<kavtest::CHostWindow>(0, &session, &pump, "/createtabledialog");
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the window and its panels go first, then the skin, then what the
        // base fixture set up.
        hostWindow.reset();
        skin.reset();
        TableCreationTest::TearDown();
    }
    // A club id of 0 makes an ordinary table. Any other id makes a club table, which uses other
    // request names and a longer chain of follow-up requests.
    Panel<Poker::gui::CWidgetPokerPanel>* open(uint32_t clubId = 0)
    {
        auto* made = hostWindow->addPanel(
            [this, clubId]() -> Poker::gui::IPokerPanel*
            { return new Panel<Poker::gui::CWidgetPokerPanel>(&session, &pump, &host, 0, clubId); });
        return dynamic_cast<Panel<Poker::gui::CWidgetPokerPanel>*>(made);
    }
    void type(Poker::scl::IEdit* edit, const char* text) { WIN(edit)->setText(text); }
    // Calls the handler directly, so a test reaches the checks and the request even if the button
    // is disabled.
    void create(ITableCreationPanelBase& panel) { panel.buttonClicked(panel.createButton()); }
    // The tests look at the effects right after this call, so the notification has to be handled
    // before it returns. The callers pass a temporary that lives only until the end of their
    // statement.
    void deliver(ITableCreationPanelBase& panel, const Poker::cdm::CNotification& n)
    {
        panel.panelDialog().queueNotification(&n);
    }

    std::unique_ptr<CEditedSkin> skin;
    std::unique_ptr<kavtest::CHostWindow> hostWindow;
    // The window is reset in TearDown, before this member is destroyed, so panels never outlast
    // the host they report to.
    CRecordingHostPanel host{&session, &pump};
};

TEST_F(TableCreationPanel, TheNameIsCountedInCharacters)
{
    auto* panel = open();
    ASSERT_NE(nullptr, panel);
    // Five characters but six bytes in UTF-8, because "ü" takes two. A byte count would let it
    // pass; the limit of 6 counts characters. "Süßes" is the same case with seven bytes.
    type(panel->nameEdit(), "Fünf!");
    create(*panel);
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ("The table name needs at least 6 characters.", boxes.texts().front().toStdString());
    EXPECT_TRUE(services.created.empty());
    type(panel->nameEdit(), "Süßes");
    create(*panel);
    EXPECT_EQ(2, boxes.count());
    // Exactly six characters is enough, so the count of messages stays at 2 and the request goes
    // out.
    type(panel->nameEdit(), "Süßes!");
    create(*panel);
    EXPECT_EQ(2, boxes.count());
    ASSERT_EQ(1u, services.created.size());
    EXPECT_EQ("Süßes!", str(services.created[0].m_name));
}

TEST_F(TableCreationPanel, ARequiredTagMayBeSpacesButNotEmpty)
{
    auto* panel = open();
    type(panel->nameEdit(), "Friday Game");
    panel->requireTagBox()->setCheckState(true, false);
    create(*panel);
    ASSERT_EQ(1, boxes.count());
    // The expected text is looked up under its key through the panel's own dialog, so the test
    // does not depend on the wording.
    EXPECT_EQ(str(panel->panelDialog().getText("error-message.dialog-data.empty-value")),
              boxes.texts().front().toStdString());
    // Only an empty tag is refused. Spaces count as content and are sent untrimmed, all three of
    // them.
    type(panel->tagEdit(), "   ");
    create(*panel);
    ASSERT_EQ(1u, services.created.size());
    EXPECT_TRUE(services.created[0].m_requirePlayerTag);
    EXPECT_EQ("   ", str(services.created[0].m_tag));
}

TEST_F(TableCreationPanel, AMismatchedConfirmationWarnsAndSendsNothing)
{
    auto* panel = open();
    type(panel->nameEdit(), "Friday Game");
    type(panel->passwordEdit(), "secret-1");
    type(panel->passwordConfirmEdit(), "secret-2");
    create(*panel);
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ("The password and its confirmation differ.", boxes.texts().front().toStdString());
    EXPECT_TRUE(services.created.empty());
    // Only the confirmation is corrected: the name and password must have stayed in their fields
    // after the warning for this second attempt to succeed.
    type(panel->passwordConfirmEdit(), "secret-1");
    create(*panel);
    ASSERT_EQ(1u, services.passwords.size());
    EXPECT_EQ("secret-1", services.passwords[0]);
    // The request carries the dialog's address as a notification sink. With several base classes
    // that address can differ from the dialog's own, so the cast is needed for a correct
    // comparison. Replies are later matched by this address.
    EXPECT_EQ(static_cast<const Poker::cc::IQueuedNotificationSink*>(&panel->panelDialog()),
              services.lastRequester);
}

TEST_F(TableCreationPanel, OptionsSetTheirFlagsWhateverTheyWereAndLabelsToggle)
{
    auto* panel = open();
    type(panel->nameEdit(), "Friday Game");
    // Both flags start opposite to what the boxes will show: anonymous on with its box off,
    // straddle off with its box on. On creation the boxes decide, so the flags must be cleared as
    // well as set.
    panel->table().m_flags |= ITableCreationPanelBase::kAnonymousFlag;
    panel->table().m_flags &= ~ITableCreationPanelBase::kStraddleFlag;
    panel->staticClicked(panel->straddleLabel());
    EXPECT_TRUE(panel->straddleBox()->checkState());
    panel->staticClicked(panel->anonymousLabel());
    // The second click undoes the first, so the box ends unchecked and the flag set above has to
    // disappear from the request.
    panel->staticClicked(panel->anonymousLabel());
    EXPECT_FALSE(panel->anonymousBox()->checkState());
    panel->staticClicked(panel->restraddleLabel());
    create(*panel);
    ASSERT_EQ(1u, services.created.size());
    const uint32_t flags = services.created[0].m_flags;
    EXPECT_NE(0u, flags & ITableCreationPanelBase::kStraddleFlag);
    EXPECT_EQ(0u, flags & ITableCreationPanelBase::kAnonymousFlag);
    // The restraddle box does not become a flag but a count: checked sends 1.
    EXPECT_EQ(1u, services.created[0].m_numRestraddleAllowed);
    EXPECT_EQ('_', services.created[0].m_runItTwiceMode);
}

TEST_F(TableCreationPanel, CreateButtonsAreOffWhileTheRequestIsPending)
{
    auto* panel = open();
    // Changing the pending state in the service notifies nobody, so the controls are refreshed by
    // hand after each change.
    panel->EnableControls();
    EXPECT_TRUE(WIN(panel->createButton())->isEnabled());
    services.pending = true;
    panel->EnableControls();
    EXPECT_FALSE(WIN(panel->createButton())->isEnabled());
    EXPECT_EQ("CreateTable", services.pendingAsked.back());
    services.pending = false;
    // Delivering the reply has to refresh the buttons by itself; no call of EnableControls follows
    // here.
    deliver(*panel, *reply("CreateTable", services.lastRequester, 3));
    EXPECT_TRUE(WIN(panel->createButton())->isEnabled());
}

TEST_F(TableCreationPanel, ASuccessStoresTheTableAndAsksForTheListThenCloses)
{
    auto* panel = open();
    type(panel->nameEdit(), "Friday Game");
    create(*panel);
    // Kept in a local so that both replies carry the address from the create request, whatever
    // later requests record.
    const void* requester = services.lastRequester;
    deliver(*panel, *reply("CreateTable", requester, 0, "17"));
    EXPECT_EQ(17u, panel->table().m_tableId);
    // The table is stored under its new id before the list is asked for again, and the request is
    // forced. The panel waits for that list, so the host has no result yet.
    EXPECT_EQ((std::vector<std::string>{"create", "store 17", "tables H forced"}), services.log);
    EXPECT_TRUE(host.results.empty());
    // Only the arrival of the list closes the panel. 7 is the result for a created table, as
    // against 0 for cancel.
    deliver(*panel, *reply("GetTablesList", requester, 0, "", "TablesList"));
    EXPECT_EQ((std::vector<int>{7}), host.results);
    // Not a club table: no table window.
    EXPECT_EQ(3u, services.log.size());
}

TEST_F(TableCreationPanel, AReplyOfAnotherRequesterIsNotThePanels)
{
    auto* panel = open();
    type(panel->nameEdit(), "Friday Game");
    create(*panel);
    // The address of the services stands for some other requester. A successful reply with an id
    // must then change neither the record nor the log, which keeps its single "create" entry.
    deliver(*panel, *reply("CreateTable", &services, 0, "17"));
    EXPECT_EQ(0u, panel->table().m_tableId);
    EXPECT_EQ(1u, services.log.size());
}

TEST_F(TableCreationPanel, ATextThatIsNoNumberKeepsIdZeroAndWithoutAppServerItClosesAtOnce)
{
    auto* panel = open();
    type(panel->nameEdit(), "Friday Game");
    create(*panel);
    // Without the app server nothing is stored and no list is requested, so there is no second
    // reply to wait for and the panel closes on the first one.
    services.appServer = false;
    deliver(*panel, *reply("CreateTable", services.lastRequester, 0, "x"));
    EXPECT_EQ(0u, panel->table().m_tableId);
    EXPECT_EQ((std::vector<std::string>{"create"}), services.log);
    EXPECT_EQ((std::vector<int>{7}), host.results);
}

TEST_F(TableCreationPanel, ARefusalNamesItsCodeAndKeepsThePanel)
{
    auto* panel = open();
    type(panel->nameEdit(), "Friday Game");
    create(*panel);
    deliver(*panel, *reply("CreateTable", services.lastRequester, 3));
    ASSERT_EQ(1, boxes.count());
    EXPECT_EQ("The room did not create the table (code 3).", boxes.texts().front().toStdString());
    // No result for the host means the panel stays, and the name is still in its field for another
    // attempt.
    EXPECT_TRUE(host.results.empty());
    EXPECT_EQ("Friday Game", str(WIN(panel->nameEdit())->text()));
}

TEST_F(TableCreationPanel, AClubTableIsListedResumedOnlyWithStartAndOpened)
{
    auto* panel = open(5);
    type(panel->nameEdit(), "Club Night");
    create(*panel);
    ASSERT_EQ(1u, services.created.size());
    EXPECT_EQ(5u, services.created[0].m_club);
    // A club table is answered under this type rather than "CreateTable", and the panel has to
    // accept both.
    deliver(*panel, *reply("createTableForClub", services.lastRequester, 0, "21"));
    // The order is part of the check: the table is stored, then tied to the club, then both club
    // lists are asked for. There is no "resume" entry because the plain create button was used.
    EXPECT_EQ((std::vector<std::string>{"create", "store 21", "club table 5 21", "owner clubs forced",
                                        "club tables 5 forced", "table club 21 5"}),
              services.log);
    EXPECT_TRUE(panel->isModifyingTable());
    // The club's table list is the last reply awaited. Only then is the table window opened and
    // the host closed, so the window finds the table already listed.
    deliver(*panel, *reply("getClubTablesList", services.lastRequester, 0, "", "clubTablesList"));
    EXPECT_EQ("window 21", services.log.back());
    EXPECT_EQ((std::vector<int>{7}), host.results);
}

TEST_F(TableCreationPanel, CreateAndStartResumesTheClubTable)
{
    auto* panel = open(5);
    type(panel->nameEdit(), "Club Night");
    ASSERT_TRUE(WIN(panel->createAndStartButton())->isWindow());
    panel->buttonClicked(panel->createAndStartButton());
    // The second button creates like the first but also sets this flag, which the reply handler
    // consults when it decides about resuming.
    EXPECT_TRUE(panel->startFlag());
    deliver(*panel, *reply("createTableForClub", services.lastRequester, 0, "21"));
    // Only the presence of the entry matters here; its place among the other follow-ups is left
    // open.
    EXPECT_NE(std::find(services.log.begin(), services.log.end(), "resume 5 21"), services.log.end());
    // Cancelling works while the list is still awaited and gives the host 0, although the table
    // has been created.
    panel->buttonClicked(panel->cancelButton());
    EXPECT_EQ((std::vector<int>{0}), host.results);
}

// The panel as a view of a navigation stack: over another view it pops itself, as the only view
// it closes the whole stack with its result.
class TableCreationInNavigation : public TableCreationTest
{
protected:
    using WidgetPanel = Panel<Poker::gui::CWidgetPokerPanel>;

    void SetUp() override
    {
        TableCreationTest::SetUp();
        hostWindow = std::make_unique<kavtest::CHostWindow>(0, &session, &pump);
    }
    void TearDown() override
    {
        hostWindow.reset();
        TableCreationTest::TearDown();
    }
    // Depends on nav, which is set only while openWithRoot runs, so that has to be called before
    // push and settled.
    Poker::gui::IPokerDialog* navigationDialog() const
    {
        return dynamic_cast<Poker::gui::IPokerDialog*>(nav->navigationPanel());
    }
    // A navigation panel in the host window with a creation panel as its root view.
    WidgetPanel* openWithRoot()
    {
        WidgetPanel* root = nullptr;
        // The factory captures by reference and fills in root and nav, so both are known once
        // addPanel has returned.
        hostWindow->addPanel(
            [&]() -> Poker::gui::IPokerPanel*
            {
                nav = Poker::forms::INavigationControllerPanel::createInstance(0, &session, &pump, nullptr,
                                                                               nullptr, nullptr);
                // The navigation panel is handed over as the host. That is what sends closePanel
                // to the stack instead of to the outer window.
                root = new WidgetPanel(&session, &pump, navigationDialog(), 0, 0);
                nav->setRootPanel(root, new Poker::scl::CViewStackItemInfo("Create", "Create", ""));
                return nav->navigationPanel();
            });
        return root;
    }
    // A second creation panel pushed over the root.
    WidgetPanel* push()
    {
        // The factory returns a general panel pointer, so the concrete one is kept on the side. If
        // placing fails, nothing is pushed and the caller gets null.
        WidgetPanel* made = nullptr;
        Poker::gui::IPokerPanel* placed = navigationDialog()->createPanel(
            WIN(nav->viewArea()),
            [&]() -> Poker::gui::IPokerPanel*
            { return made = new WidgetPanel(&session, &pump, navigationDialog(), 0, 0); },
            false, true);
        if (placed == nullptr)
            return nullptr;
        nav->stackController()->pushView(WIN(made),
                                         new Poker::scl::CViewStackItemInfo("Second", "Second", ""), true);
        return made;
    }
    bool settled()
    {
        QElapsedTimer timer;
        timer.start();
        // The animation needs a running event loop, so events are handled in slices of up to 20
        // ms. After 5 seconds the wait ends and the result is false, so a stuck animation fails
        // the test instead of hanging it.
        while (nav->stackController()->isAnimating() && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !nav->stackController()->isAnimating();
    }

    std::unique_ptr<kavtest::CHostWindow> hostWindow;
    // A plain pointer without ownership. It must not be used once the window has been reset.
    Poker::forms::INavigationControllerPanel* nav = nullptr;
};

TEST_F(TableCreationInNavigation, TwoViewsPopTheTopOneViewClosesTheStack)
{
    WidgetPanel* root = openWithRoot();
    ASSERT_NE(nullptr, root);
    ASSERT_NE(nullptr, nav);
    WidgetPanel* second = push();
    ASSERT_NE(nullptr, second);
    // Wait for the push to finish first, so that closing starts from a stack at rest with two
    // views.
    ASSERT_TRUE(settled());
    ASSERT_EQ(2u, nav->stackController()->views().size());

    // With another view below, the result does not leave the stack: the view count drops at once,
    // even before the animation ends, and the navigation panel stays open.
    second->closePanel(7);
    EXPECT_EQ(1u, nav->stackController()->views().size());
    EXPECT_FALSE(nav->navigationPanel()->isClosing());
    ASSERT_TRUE(settled());
    EXPECT_EQ(WIN(root), nav->stackController()->views().front());

    // Now it is the only view, so the same call closes the whole navigation panel and passes the 7
    // on. The view itself is not popped, so the count remains 1.
    root->closePanel(7);
    EXPECT_TRUE(nav->navigationPanel()->isClosing());
    EXPECT_EQ(7, dynamic_cast<Poker::scl::IForm*>(nav->navigationPanel())->modalResult());
    EXPECT_EQ(1u, nav->stackController()->views().size());
}

} // namespace

namespace
{

// The password travels to the room but never shows in a dump or a log line of the request.
TEST(TableCreationRequest, ThePasswordStaysOutOfDumps)
{
    CProtocol& protocol = CProtocol::instance();
    // The protocol is one instance for the whole process, and another test may have filled it
    // already. Looking up one type tells whether the catalogue still has to be registered.
    if (protocol.messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(protocol);
    // Both request types carry the password, the ordinary one and the one for clubs, so each has
    // to hide it.
    for (const char* type : {"CreateTable", "createTableForClub"})
    {
        auto message = protocol.createMessage(nullptr, protocol.messageType(type)->id());
        message->set("password", lum::base::CStringUtf8("Fr1day-Secret"));
        // Copied into a string of its own within the statement, because the text returned by
        // toString may be a temporary.
        const std::string dump = message->toString().c_str();
        // Searching for the beginning alone also catches a dump that shows a shortened password.
        EXPECT_EQ(std::string::npos, dump.find("Fr1day")) << type << ": " << dump;
        // Reading the field still gives the full value, so it is hidden only in the dump and not
        // lost from the message.
        EXPECT_EQ("Fr1day-Secret", str(message->get<lum::base::CStringUtf8>("password"))) << type;
    }
}

} // namespace
