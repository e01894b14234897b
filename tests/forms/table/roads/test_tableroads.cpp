// The table window's buttons, boxes and note edit: which road each control reaches, what each
// road checks and sends, the panels they toggle, the login-first roads and the exit panel.
#include "roadsfixture.h"

#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/panels/tablesidepanels.h"
#include "forms/table/replay/igamereplayservices.h"

#include "clientcore/settings/cappsettings.h"
#include "scl/base/scltimer.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/irichedit.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace roadstest
{

using Poker::forms::CTableDialog;
using Poker::forms::ETableRoadPanel;
using Lines = std::vector<std::string>;

namespace
{

// The id the host gives its tables; it turns up in the expected lines of the cash table requests.
constexpr uint32_t kTable = kavtest::CTableHost::kTableId;
// Written out as 77 in several expected lines, so the two have to change together.
constexpr uint32_t kTournament = 77;

// Notes the road each control reaches instead of taking it.
class CRoutedWindow : public CTableDialog
{
public:
    using CTableDialog::CTableDialog;
    using CTableDialog::m_rebuyButtonActions;

    // None of these overrides calls the base, so a click ends here: no request is sent and no
    // panel opens. A call leaves one entry in roads, with the arguments that tell similar controls
    // apart.
    void menuButtonClicked() override { roads.push_back("menu"); }
    void accountButtonClicked() override { roads.push_back("account"); }
    void walletButtonClicked() override { roads.push_back("wallet"); }
    void rebuyAddonButtonClicked(Poker::scl::IButton* /*button*/) override { roads.push_back("rebuy-addon"); }
    void returnFromAway(int ctrlId) override { roads.push_back("return " + std::to_string(ctrlId)); }
    void lobbyButtonClicked(bool straight) override { roads.push_back("lobby " + std::to_string(straight)); }
    void joinWaitListButtonClicked() override { roads.push_back("join"); }
    void leaveWaitListButtonClicked() override { roads.push_back("leave"); }
    void standUpButtonClicked() override { roads.push_back("standup"); }
    void goToAway() override { roads.push_back("away"); }
    void rabbitHuntingButtonClicked() override { roads.push_back("rabbit"); }
    void tableSkinsButtonClicked() override { roads.push_back("skins"); }
    void takeRandomSeat(int attempt) override { roads.push_back("random " + std::to_string(attempt)); }
    void emoticonsButtonClicked() override { roads.push_back("emoticons"); }
    void sitOutBoxClicked(Poker::scl::ICheckBox* /*box*/, bool checked) override
    {
        roads.push_back("sitout " + std::to_string(checked));
    }
    // The three numbers are the action, the confirm flag and the automatic flag. Returning true
    // reports the action as done, though nothing is played.
    bool performPlayerAction(int action, bool confirm, bool automatic) override
    {
        roads.push_back("perform " + std::to_string(action) + " " + std::to_string(confirm) + " " +
                        std::to_string(automatic));
        return true;
    }

    Lines roads;
};

// The real roads, with the played actions noted.
class CRoadsWindow : public CTableDialog
{
public:
    using CTableDialog::CTableDialog;
    using CTableDialog::drawingState;
    using CTableDialog::m_previousHand;
    using CTableDialog::m_previousHandValue;
    using CTableDialog::m_rebuyButtonActions;
    using CTableDialog::roadPanel;
    // Changes the record the open window holds, which lets one kind of window be opened and then
    // treated as another kind of game.
    void setTableGameType(int32_t gameType) { m_tableInfo.m_gameType = gameType; }
    // The controls as the test set them: no refresh (the window's player is not seated, which would
    // disable the stand-up button while its question is open).
    bool m_freezeControls = false;
    void EnableControls() override
    {
        if (!m_freezeControls)
            CTableDialog::EnableControls();
    }

    // The kind's panel is open and not closing.
    bool isOpen(ETableRoadPanel kind) const
    {
        // A closed panel keeps its place until the event loop deletes it, so a pointer alone does
        // not mean that the panel is open.
        const Poker::gui::IPokerPanel* panel = roadPanel(kind);
        return panel != nullptr && !panel->isClosing();
    }
};

} // namespace

TEST_F(RoadsTest, EachControlReachesItsRoad)
{
    CRoutedWindow* window = m_host.openAs<CRoutedWindow>(m_host.tournamentTable(kTournament));
    ASSERT_NE(window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
    // Some controls share a road and differ only in its argument: /btngoto and /btnhome both reach
    // the lobby, with straight 0 and 1, and the two back buttons both return from away, told apart
    // by control id 11613 or 11724.
    const struct
    {
        const char* node;
        const char* road;
    } rows[] = {
        {"/btngoto", "lobby 0"},
        {"/btnhome", "lobby 1"},
        {"/btnback", "return 11613"},
        {"/btnbackanywhere", "return 11724"},
        {"/btn-join-wait-list", "join"},
        {"/btn-leave-wait-list", "leave"},
        {"/btn-standup", "standup"},
        {"/btn-sit-out", "away"},
        {"/btnmenu", "menu"},
        {"/btn_table_skins", "skins"},
        {"/btn_rebuy_addon_1", "rebuy-addon"},
        {"/btnaccount", "account"},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.node);
        window->roads.clear();
        ASSERT_TRUE(press(*window, r.node));
        EXPECT_EQ(window->roads, Lines{r.road});
    }
}

TEST_F(RoadsTest, ActionButtonsPlayTheirActionAndTheEmoticonsButtonFollowsTheSetting)
{
    CRoutedWindow* window = m_host.openAs<CRoutedWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    // A pressed action button asks for confirmation and does not count as automatic, hence 1 and 0
    // after the action 3.
    window->actionButtonClicked(3);
    EXPECT_EQ(window->roads, Lines{"perform 3 1 0"});

    window->roads.clear();
    // The window is already open when the setting changes, and it obeys both values, so the
    // setting is read at the click. The test ends with it switched on.
    Poker::cc::CAppSettings().setBool("Settings/Chat/UseEmoticons", false);
    auto* emoticons = dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btn_emoticons"));
    ASSERT_NE(emoticons, nullptr);
    window->buttonClicked(emoticons);
    EXPECT_TRUE(window->roads.empty());
    Poker::cc::CAppSettings().setBool("Settings/Chat/UseEmoticons", true);
    window->buttonClicked(emoticons);
    EXPECT_EQ(window->roads, Lines{"emoticons"});
}

TEST_F(RoadsTest, AnyClickClosesTheMenuAndASecondPressClosesIt)
{
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(press(*window, "/btnmenu"));
    // The window gets the panel from makePanel of the recorder and keeps it in two places the test
    // checks: under its kind and in the list of panels.
    Poker::gui::IPokerPanel* menu = window->roadPanel(ETableRoadPanel::menu);
    ASSERT_NE(menu, nullptr) << "the stand-in loaded";
    EXPECT_NE(std::find(window->panels().begin(), window->panels().end(), menu), window->panels().end());
    // The second press closes it and makes none.
    m_roads.lines.clear();
    ASSERT_TRUE(press(*window, "/btnmenu"));
    EXPECT_FALSE(window->isOpen(ETableRoadPanel::menu));
    EXPECT_TRUE(m_roads.lines.empty());

    // Another button closes it too.
    const auto listed = [&] { return !window->panels().empty(); };
    // Closing finishes on a later turn of the event loop. The wait lets the old panel go, so that
    // the next press starts from an empty list and opens a menu.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !listed(); }, 5000)) << "the closed menu leaves the list";
    ASSERT_TRUE(press(*window, "/btnmenu"));
    ASSERT_TRUE(window->isOpen(ETableRoadPanel::menu));
    ASSERT_TRUE(press(*window, "/btn_table_skins"));
    EXPECT_FALSE(window->isOpen(ETableRoadPanel::menu));
    EXPECT_EQ(m_roads.lines.back(), "TableSkins " + std::to_string(kTable));
}

TEST_F(RoadsTest, AutoRebuyBoxesSendTheirCommandAndWaitForTheAnswer)
{
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.tournamentTable(kTournament));
    ASSERT_NE(window, nullptr);
    auto box = [&](const char* node) { return dynamic_cast<Poker::scl::ICheckBox*>(at(*window, node)); };
    Poker::scl::ICheckBox* rebuy = box("/chk-auto-rebuy");
    Poker::scl::ICheckBox* rebuy2x = box("/chk-auto-rebuy2x");
    Poker::scl::ICheckBox* addon = box("/chk-auto-addon");
    ASSERT_TRUE(rebuy != nullptr && rebuy2x != nullptr && addon != nullptr);
    // The command depends on the box and on its new state: rebuy sends 1 when checked and 3 when
    // unchecked, the double rebuy 2 when checked, the add-on 4 and 5.
    const struct
    {
        Poker::scl::ICheckBox* box;
        bool checked;
        int command;
    } rows[] = {{rebuy, true, 1}, {rebuy2x, true, 2}, {rebuy, false, 3}, {addon, true, 4}, {addon, false, 5}};
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.command);
        // A sent command leaves the three boxes disabled until an answer comes, and none comes
        // here, so each row switches them on again by hand.
        for (Poker::scl::ICheckBox* b : {rebuy, rebuy2x, addon})
            Poker::scl::WIN(b)->setEnabled(true);
        m_roads.lines.clear();
        // The state is set before the handler is called, as the handler gets just the box and has
        // to read the new state from it.
        r.box->setCheckState(r.checked, false);
        window->checkBoxStateChanged(r.box);
        EXPECT_EQ(m_roads.lines, Lines{"TournamentPlayerCommand 77 0 " + std::to_string(r.command)});
        for (Poker::scl::ICheckBox* b : {rebuy, rebuy2x, addon})
            EXPECT_FALSE(Poker::scl::WIN(b)->isEnabled());
    }
    // Checking the rebuy box unchecks the double one.
    rebuy2x->setCheckState(true, false);
    // Both boxes are checked at this point; the handler, called for the rebuy box, settles it in
    // favour of the one just clicked.
    rebuy->setCheckState(true, false);
    window->checkBoxStateChanged(rebuy);
    EXPECT_FALSE(rebuy2x->checkState());
}

TEST_F(RoadsTest, TheSharePrizeBoxSendsItsPlayerCommand)
{
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.tournamentTable(kTournament));
    ASSERT_NE(window, nullptr);
    auto* box = dynamic_cast<Poker::scl::ICheckBox*>(window->controlAt("/chk-share-prize"));
    ASSERT_NE(box, nullptr);
    box->setCheckState(true, false);
    window->checkBoxStateChanged(box);
    box->setCheckState(false, false);
    window->checkBoxStateChanged(box);
    // Unlike the rebuy boxes, this one addresses the table and not the tournament: 15 when checked
    // and 16 when unchecked, for entry 0.
    const std::string table = std::to_string(kTable);
    EXPECT_EQ(m_roads.lines, (Lines{"PlayerCommand " + table + " 0 15", "PlayerCommand " + table + " 0 16"}));
}

TEST_F(RoadsTest, ANoteEditStartsTheSaveTimerAndOtherEditsDoNot)
{
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    auto* chat = dynamic_cast<Poker::scl::IRichEdit*>(window->controlAt("/chatedit"));
    auto* note = dynamic_cast<Poker::scl::IRichEdit*>(window->controlAt("/note_window"));
    ASSERT_TRUE(chat != nullptr && note != nullptr);
    // The chat edit is tested only where it has a window. It has to come before the note: once the
    // note has started the timer, looking for no timer would fail.
    if (chat != nullptr && Poker::scl::WIN(chat)->isWindow())
    {
        window->richEditTextChanged(chat);
        EXPECT_EQ(window->findTimer(CTableDialog::kNoteSaveTimer), nullptr);
    }
    ASSERT_TRUE(Poker::scl::WIN(note)->isWindow());
    window->richEditTextChanged(note);
    Poker::scl::CTimer* timer = window->findTimer(CTableDialog::kNoteSaveTimer);
    ASSERT_NE(timer, nullptr);
}

TEST_F(RoadsTest, ALoginFirstRoadRunsOnceAfterTheLogin)
{
    m_host.m_services.m_loggedIn = false;
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    // Refused login: nothing stored.
    m_roads.m_loginConfirmed = false;
    window->accountButtonClicked();
    EXPECT_EQ(m_roads.lines, Lines{"Login"});
    EXPECT_FALSE(window->hasDeferredAction());

    m_roads.m_loginConfirmed = true;
    m_roads.lines.clear();
    // A confirmed login does not run the road at once. The road is stored, and the account panel
    // stays closed until runDeferredAction is called.
    window->accountButtonClicked();
    EXPECT_EQ(m_roads.lines, Lines{"Login"});
    EXPECT_FALSE(window->isOpen(ETableRoadPanel::account));
    ASSERT_TRUE(window->hasDeferredAction());

    // Logged in first, because the road asks for a login while the session has none.
    m_host.m_services.m_loggedIn = true;
    m_roads.lines.clear();
    window->runDeferredAction();
    EXPECT_EQ(m_roads.lines, Lines{"Panel 1 255"});
    EXPECT_TRUE(window->isOpen(ETableRoadPanel::account));
    EXPECT_FALSE(window->hasDeferredAction()) << "once";
}

TEST_F(RoadsTest, TheExitPanelComesBeforeTheLobby)
{
    // The exit panel is made by the window factory and not by makePanel, so it has to be
    // registered before the lobby button is pressed, and opening it adds no line to the recorder.
    Poker::forms::registerTableSidePanels(Poker::forms::tableWindowFactory());
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    const auto exitPanels = [&]
    {
        int n = 0;
        for (Poker::gui::IPokerPanel* p : window->panels())
            n += dynamic_cast<Poker::forms::CTableExitPanel*>(p) != nullptr && !p->isClosing() ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(press(*window, "/btngoto"));
    EXPECT_EQ(exitPanels(), 1);
    EXPECT_TRUE(m_roads.lines.empty());
    // Pressed again with the panel open: the lobby.
    ASSERT_TRUE(press(*window, "/btngoto"));
    EXPECT_EQ(m_roads.lines, Lines{"MainLobby"});
    // Home goes at once.
    m_roads.lines.clear();
    // Going straight sends the request at once and leaves the open exit panel where it is.
    window->lobbyButtonClicked(true);
    EXPECT_EQ(m_roads.lines, Lines{"MainLobby"});
    EXPECT_EQ(exitPanels(), 1);
}

TEST_F(RoadsTest, TheExitPanelsLobbyButtonGoesToTheLobbyWithoutAnotherPanel)
{
    Poker::forms::registerTableSidePanels(Poker::forms::tableWindowFactory());
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(press(*window, "/btngoto"));
    Poker::forms::CTableExitPanel* panel = nullptr;
    for (Poker::gui::IPokerPanel* p : window->panels())
        if (auto* exit = dynamic_cast<Poker::forms::CTableExitPanel*>(p))
            panel = exit;
    ASSERT_NE(panel, nullptr);
    // The panel closes and hands its lobby button to the window.
    panel->buttonClicked(&panel->lobbyButton());
    // The request comes after the panel has handed its button over, which may take a later turn of
    // the event loop, so the test waits for the line instead of expecting it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_roads.lines.empty(); }, 5000));
    EXPECT_EQ(m_roads.lines, Lines{"MainLobby"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->panels().empty(); }, 5000)) << "no second exit panel";
}

TEST_F(RoadsTest, ATournamentTableGoesToItsTournamentLobby)
{
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.tournamentTable(kTournament));
    ASSERT_NE(window, nullptr);
    // No exit panel in the factory: the lobby at once.
    window->lobbyButtonClicked(false);
    // The tournament's id takes the place of the table's, and the 0 says that the player is not
    // seated.
    EXPECT_EQ(m_roads.lines, Lines{"TournamentLobby 77 0"});
}

TEST_F(RoadsTest, TheWaitListTakesAPasswordWhereNeeded)
{
    const std::string join = "JoinWaitList " + std::to_string(kTable);
    {
        CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
        ASSERT_NE(window, nullptr);
        window->joinWaitListButtonClicked();
        EXPECT_EQ(m_roads.lines, Lines{join + " ''"});
        // Already listed, or a join pending: nothing.
        m_roads.lines.clear();
        // The two reasons to do nothing are tried one at a time: the list flag is taken back
        // before the pending join goes in, so that the second press is stopped by the pending
        // request alone.
        m_roads.m_onWaitList = true;
        window->joinWaitListButtonClicked();
        m_roads.m_onWaitList = false;
        m_host.m_services.m_pending.insert("12 " + std::to_string(kTable) + " 1");
        window->joinWaitListButtonClicked();
        m_host.m_services.m_pending.clear();
        EXPECT_TRUE(m_roads.lines.empty());
        m_host.closeAll();
    }
    Poker::CTableInfoPermanent table = m_host.cashTable();
    // The private flag is what makes the join ask for a password, and it is put in the record
    // before the window opens with it.
    table.m_flags |= Poker::CTableInfoPermanent::flagPrivate;
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(table);
    ASSERT_NE(window, nullptr);
    window->joinWaitListButtonClicked();
    EXPECT_EQ(m_roads.lines, Lines{"Password " + std::to_string(kTable)});
    ASSERT_TRUE(m_roads.m_passwordCompletion);
    // The flag decides, not the text: a password given with false is dropped.
    m_roads.m_passwordCompletion(false, "wrong");
    EXPECT_EQ(m_roads.lines.size(), 1u) << "a cancelled prompt sends nothing";
    // The prompt has to be asked for anew, which adds another Password line; the join is therefore
    // looked for at the end of the list.
    window->joinWaitListButtonClicked();
    m_roads.m_passwordCompletion(true, "s3cret");
    EXPECT_EQ(m_roads.lines.back(), join + " 's3cret'");
}

TEST_F(RoadsTest, TheWaitListWaitsForTheLoginAndIsNoneAtATournament)
{
    m_host.m_services.m_loggedIn = false;
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    window->joinWaitListButtonClicked();
    EXPECT_EQ(m_roads.lines, Lines{"Login"});
    m_host.m_services.m_loggedIn = true;
    ASSERT_TRUE(window->hasDeferredAction());
    Poker::scl::WIN(window->controlAt("/btn-join-wait-list"))->showWindow(true);
    window->runDeferredAction();
    EXPECT_EQ(m_roads.lines.back(), "JoinWaitList " + std::to_string(kTable) + " ''");
    // Leaving: only while listed.
    m_roads.lines.clear();
    window->leaveWaitListButtonClicked();
    EXPECT_TRUE(m_roads.lines.empty());
    m_roads.m_onWaitList = true;
    window->leaveWaitListButtonClicked();
    EXPECT_EQ(m_roads.lines, Lines{"LeaveWaitList " + std::to_string(kTable)});
    m_host.closeAll();

    m_roads.lines.clear();
    // Taken off the list, so that a join at the tournament cannot be stopped by being listed
    // already; what stops it is the kind of table.
    m_roads.m_onWaitList = false;
    CRoadsWindow* tournament = m_host.openAs<CRoadsWindow>(m_host.tournamentTable(kTournament));
    ASSERT_NE(tournament, nullptr);
    tournament->joinWaitListButtonClicked();
    tournament->leaveWaitListButtonClicked();
    EXPECT_TRUE(m_roads.lines.empty());
}

TEST_F(RoadsTest, StandingUpAsksUnlessTheTableIsChinese)
{
    const std::string standUp = "StandUp " + std::to_string(kTable) + " 0";
    // 'H' asks first and 'N' sends at once, whatever the answer would be. In the last row the
    // question is accepted but the button is disabled: the box still appears and nothing is sent,
    // so an accepted question is not enough without an enabled button.
    const struct
    {
        int32_t gameType;
        bool accept;
        bool enabled;
        int boxes;
        bool sent;
    } rows[] = {
        {'H', true, true, 1, true}, {'H', false, true, 1, false}, {'N', false, true, 0, true},
        {'N', true, true, 0, true}, {'H', true, false, 1, false},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(std::string(1, char(r.gameType)) + " accept " + std::to_string(r.accept));
        m_host.closeAll();
        m_host.m_boxes.clear();
        // Boxes that come up while the window opens are accepted and then cleared, so that the
        // count below covers the stand-up question alone.
        m_host.m_boxes.setAccept(true);
        m_roads.lines.clear();
        // The skin has no Chinese action buttons: a Hold'em window takes the Chinese table's record.
        CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
        ASSERT_NE(window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
        window->setTableGameType(r.gameType);
        // The freeze has to come before setEnabled below, or a refresh could overwrite the state
        // the row asks for.
        window->m_freezeControls = true;
        m_host.m_boxes.clear();
        m_host.m_boxes.setAccept(r.accept);
        Poker::scl::IWindow* button = at(*window, "/btn-standup");
        ASSERT_NE(button, nullptr);
        button->setEnabled(r.enabled);
        window->standUpButtonClicked();
        QTest::qWait(50);
        EXPECT_EQ(m_host.m_boxes.count(), r.boxes) << m_host.m_boxes.texts().join(" | ").toStdString();
        if (r.boxes != 0)
        {
            EXPECT_TRUE(m_host.m_boxes.texts().contains("Do you want to stand up from the table?"));
        }
        EXPECT_EQ(m_roads.lines, r.sent ? Lines{standUp} : Lines{});
    }
}

TEST_F(RoadsTest, PendingRequestsAreNotRepeated)
{
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    const std::string table = std::to_string(kTable);
    auto& pending = m_host.m_services.m_pending;
    // The keys name the pending request as the host's services look it up. Both ways back share
    // the key that starts with 17, so a pending return from this table also holds back
    // BackAtEveryTable, whose line carries no table id. The rabbit hunting request has its command
    // 31 in the key as well.
    const struct
    {
        std::function<void()> press;
        std::string pendingKey;
        std::string sent;
    } rows[] = {
        {[&] { window->goToAway(); }, "16 " + table + " 0", "GoToAway " + table + " 0"},
        {[&] { window->returnFromAway(11613); }, "17 " + table + " 0", "ReturnFromAway " + table + " 0"},
        {[&] { window->returnFromAway(11724); }, "17 " + table + " 0", "BackAtEveryTable"},
        {[&] { window->rabbitHuntingButtonClicked(); }, "161 " + table + " 31",
         "PlayerCommand " + table + " 0 31"},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.sent);
        m_roads.lines.clear();
        // The same press is tried twice: with the request pending it sends nothing, and with the
        // pending set empty it sends exactly one line.
        pending.insert(r.pendingKey);
        r.press();
        EXPECT_TRUE(m_roads.lines.empty());
        pending.clear();
        r.press();
        EXPECT_EQ(m_roads.lines, Lines{r.sent});
    }
}

TEST_F(RoadsTest, ARebuyButtonSendsItsStoredActionNotItsCaption)
{
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.tournamentTable(kTournament));
    ASSERT_NE(window, nullptr);
    auto* button = dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btn_rebuy_addon_1"));
    ASSERT_NE(button, nullptr);
    // Both captions read "Rebuy" (equal translations); the stored action decides.
    Poker::scl::WIN(button)->setText(window->getText("dlg.table.btn-rebuy"));
    // The codes 'A', '2' and 'R' are passed on as the rebuy type; 7 goes out as a tournament
    // player command with that number; 0 means that the button has no action, and the click sends
    // nothing.
    const struct
    {
        int action;
        Lines sent;
    } rows[] = {
        {'A', {"Rebuy 77 0 A"}},
        {'2', {"Rebuy 77 0 2"}},
        {'R', {"Rebuy 77 0 R"}},
        {7, {"TournamentPlayerCommand 77 0 7"}},
        {0, {}},
    };
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.action);
        m_roads.lines.clear();
        // The action is looked up by the button's pointer, and this map entry is what changes from
        // row to row.
        window->m_rebuyButtonActions[button] = r.action;
        window->rebuyAddonButtonClicked(button);
        EXPECT_EQ(m_roads.lines, r.sent);
    }
}

TEST_F(RoadsTest, RebuyAndAddMoneyWarnWhenNotAllowed)
{
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    // Not seated: no chips to add.
    window->addMoneyButtonClicked();
    window->confirmRebuy();
    window->confirmDoubleRebuy();
    QTest::qWait(50);
    EXPECT_EQ(m_host.m_boxes.texts(),
              (QStringList{"You cannot add chips now.", "You cannot make a rebuy now.",
                           "You cannot make a double rebuy now."}));
    EXPECT_TRUE(m_roads.lines.empty());
}

TEST_F(RoadsTest, ThePlayerMenuIsOfferedOnlyForAnotherPlayerAtANamedTable)
{
    m_host.m_options.animation = false;
    Poker::CTableInfoPermanent table = m_host.cashTable();
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(table);
    ASSERT_NE(window, nullptr);
    // The seats come from a recorded hand: it takes moveToNextStep to bring them into the drawing
    // state.
    m_host.m_fixtures.recordHoldemHand();
    window->moveToNextStep(false);
    const Poker::CClientGameStateBase& state = window->drawingState();
    ASSERT_FALSE(state.m_seats.empty());
    // kNoSeat marks that nothing was found. For the occupied seat this ends the test; for the
    // empty one it does not, as a full table just tries kNoSeat twice.
    uint64_t other = CTableDialog::kNoSeat;
    uint64_t empty = CTableDialog::kNoSeat;
    for (uint64_t i = 0; i < state.m_seats.size(); ++i)
    {
        if (i != state.m_clientIdx && state.m_seats[i].isOccupied() && other == CTableDialog::kNoSeat)
            other = i;
        if (!state.m_seats[i].isOccupied() && empty == CTableDialog::kNoSeat)
            empty = i;
    }
    ASSERT_NE(other, CTableDialog::kNoSeat);
    // No seat, the own seat (when the hand seats the player) and an empty seat: none.
    for (uint64_t seat : {CTableDialog::kNoSeat, state.m_clientIdx, empty})
        window->playerMenuButtonClicked(seat);
    EXPECT_TRUE(m_roads.lines.empty());
    window->playerMenuButtonClicked(other);
    EXPECT_EQ(m_roads.lines, Lines{"Panel 4 " + std::to_string(other)});
    ASSERT_TRUE(window->isOpen(ETableRoadPanel::playerMenu));
    // A second press closes it.
    window->playerMenuButtonClicked(other);
    EXPECT_FALSE(window->isOpen(ETableRoadPanel::playerMenu));
    EXPECT_EQ(m_roads.lines.size(), 1u);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window->roadPanel(ETableRoadPanel::playerMenu) == nullptr; }, 5000));
    m_host.closeAll();

    // An anonymous table: none.
    m_roads.lines.clear();
    table.m_flags |= Poker::CTableInfoPermanent::flagAnonymous;
    CRoadsWindow* anonymous = m_host.openAs<CRoadsWindow>(table);
    ASSERT_NE(anonymous, nullptr);
    m_host.m_fixtures.recordHoldemHand();
    anonymous->moveToNextStep(false);
    // The same hand is recorded again, so this seat once more holds another player; the anonymous
    // flag is what keeps the menu away.
    anonymous->playerMenuButtonClicked(other);
    EXPECT_TRUE(m_roads.lines.empty());
}

TEST_F(RoadsTest, TheClubResumeAndTableThemesButtonsSendTheirRequests)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    // The resume request takes its club from the table record, hence the 5 in the line.
    table.m_club = 5;
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(table);
    ASSERT_NE(window, nullptr);
    window->resumeClubButtonClicked();
    window->tableSkinsButtonClicked();
    EXPECT_EQ(m_roads.lines,
              (Lines{"ResumeClub 5 " + std::to_string(kTable), "TableSkins " + std::to_string(kTable)}));
}

TEST_F(RoadsTest, TheWaitListLabelShowsThePlaceOfTheCountOrTheNextNumber)
{
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    Poker::scl::IWindow* label = at(*window, "/label-wait-list-state");
    Poker::scl::IWindow* join = at(*window, "/btn-join-wait-list");
    Poker::scl::IWindow* leave = at(*window, "/btn-leave-wait-list");
    ASSERT_TRUE(label != nullptr && join != nullptr && leave != nullptr);
    const uint32_t own = m_host.m_model.playerId();
    ASSERT_NE(own, 0u);
    // Builds a list of five with the ids 900 to 904 and, if asked, puts the player's own id at
    // index 2, which is place 3. The own id must be none of the others, or the player would count
    // as listed in both cases.
    const auto listWith = [&](bool ownThird)
    {
        std::vector<Poker::CTablePlayerInfo> list(5);
        for (size_t i = 0; i < list.size(); ++i)
            list[i].m_playerId = uint32_t(900 + i);
        if (ownThird)
            list[2].m_playerId = own;
        m_host.m_model.m_tables.setWaitList(kTable, list);
    };
    // Listed third of five, with the leave button.
    listWith(true);
    // The test sets by hand which button shows, and the label goes with it: beside the leave
    // button it gives the place, 3 of 5, and beside the join button the next number, 5 + 1 = 6.
    label->showWindow(true);
    join->showWindow(false);
    leave->showWindow(true);
    window->updateWaitListLabel();
    EXPECT_EQ(label->text().toStdString(), "You are 3 of 5 on the waiting list");
    // Not listed, with the join button: the next number.
    listWith(false);
    join->showWindow(true);
    leave->showWindow(false);
    window->updateWaitListLabel();
    EXPECT_EQ(label->text().toStdString(), "Join the waiting list as number 6");
}

// The previous-hand links replay the last finished hand; other links are not the window's.
class CReplayRecorder : public Poker::forms::IGameReplayServices
{
public:
    void requestHandsHistory(uint32_t, const void*) override {}
    void requestGameReplay(uint32_t, const void*) override {}
    Poker::forms::CTableReplayDialog* showTableReplayDialog(const Poker::CTableInfoPermanent& table,
                                                            uint32_t entryIdx, uint32_t gameId) override
    {
        // The line holds table, entry and game. Null is returned, so no replay window opens.
        replays.push_back(std::to_string(table.m_tableId) + " " + std::to_string(entryIdx) + " " +
                          std::to_string(gameId));
        return nullptr;
    }
    bool activateTableWindow(uint32_t, uint32_t) override { return false; }
    void showMainLobby() override {}
    void showTournamentLobby(uint32_t, bool) override {}
    Lines replays;
};

TEST_F(RoadsTest, ThePreviousHandLinksReplayTheLastFinishedHand)
{
    // The source hands out the address of this local recorder, so it is taken back at the end of
    // the test before the recorder goes.
    CReplayRecorder recorder;
    Poker::forms::setGameReplayServicesSource([&recorder](Poker::cdm::IClientSessionState*)
                                              { return &recorder; });
    m_host.m_options.animation = false;
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    m_host.m_fixtures.recordHoldemHand();
    window->moveToNextStep(false);
    const uint32_t gameId = window->replayGameId();
    // True means that the window took the click as its own, and both links lead to the same game.
    EXPECT_TRUE(window->hyperLinkClicked(window->m_previousHand.get()));
    EXPECT_TRUE(window->hyperLinkClicked(window->m_previousHandValue.get()));
    ASSERT_NE(gameId, 0u) << "the fixtures' hand is finished";
    const std::string replay = std::to_string(kTable) + " 0 " + std::to_string(gameId);
    EXPECT_EQ(recorder.replays, (Lines{replay, replay}));
    Poker::forms::setGameReplayServicesSource({});
}

TEST_F(RoadsTest, AnotherWindowTakingTheFocusClosesTheMenu)
{
    CRoadsWindow* window = m_host.openAs<CRoadsWindow>(m_host.cashTable());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(press(*window, "/btnmenu"));
    ASSERT_TRUE(window->isOpen(ETableRoadPanel::menu));
    // No other window active: it stays.
    QApplication::setActiveWindow(nullptr);
    // The test reports the deactivation itself. Losing the focus is not enough to close the menu:
    // with no active window it stays, and with another window active it closes.
    window->formDeactivated();
    EXPECT_TRUE(window->isOpen(ETableRoadPanel::menu));

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    window->formDeactivated();
    EXPECT_FALSE(window->isOpen(ETableRoadPanel::menu));
    // The wait lets the closed panel be deleted while the window and the fixture are still there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->roadPanel(ETableRoadPanel::menu) == nullptr; }, 5000));
}

} // namespace roadstest
