// The table window keeps its controls in step: the throttled refresh, the connection row, the
// sit-out box and the away button, the option bytes, the action buttons with their captions,
// sound, foreground push and layout, the context menu's states, the time bank caption and the
// anti-bot prompt.
#include "controlsfixture.h"

#include "forms/table/panels/cantibotcodedialog.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "table/cforegroundqueue.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace tabletest
{

using lum::base::CStringUtf8;
using Poker::forms::CTableDialogCommon;

namespace
{

// A dynamic_cast gives null both for a null window and for a control that is not a check box, so a
// caller that expects the box has to test the result before using it.
Poker::scl::ICheckBox* box(Poker::scl::IWindow* window)
{
    return dynamic_cast<Poker::scl::ICheckBox*>(window);
}

} // namespace

// --- the refresh -------------------------------------------------------------------------------

TEST_F(TableControlsTest, ASecondRefreshWithinHalfASecondRunsOnlyTheBase)
{
    // Opening a window clears the recorded calls but not the button counter, so the counts below
    // are measured against afterFull and not against zero.
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    const int buttons = int(m_window->actionButtons().size());
    m_window->enableControlsNow();
    const int afterFull = m_window->m_buttonUpdates;
    // A full refresh updates each action button once. The remainder is checked because opening the
    // window may already have run full refreshes of its own; whatever their number, the total has
    // to be a multiple of the button count.
    EXPECT_EQ(afterFull % buttons, 0);

    // The interval is counted from the last full refresh and its end is inclusive: at 499 ms the
    // call is held back, at exactly 500 ms it runs.
    advance(499);
    m_window->EnableControls();
    EXPECT_EQ(m_window->m_buttonUpdates, afterFull);
    advance(1);
    m_window->EnableControls();
    EXPECT_EQ(m_window->m_buttonUpdates, afterFull + buttons);
    // The clock has not moved since the run at 500 ms, so this call falls into a new interval and
    // updates no button. enableControlsNow ignores the interval and runs at the same instant.
    m_window->EnableControls();
    EXPECT_EQ(m_window->m_buttonUpdates, afterFull + buttons);
    m_window->enableControlsNow();
    EXPECT_EQ(m_window->m_buttonUpdates, afterFull + 2 * buttons);
}

// The test's steady clock stands still here, so the late refresh can only come from the event
// loop. That is why this test waits in real time where the one before it advances the clock.
TEST_F(TableControlsTest, ASkippedRefreshRunsOnceAtTheEndOfItsInterval)
{
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    const int buttons = int(m_window->actionButtons().size());
    m_window->enableControlsNow();
    // Lets events left over from opening the window run first, so that they are part of the
    // baseline and not mistaken for the late refresh.
    QTest::qWait(0);
    const int afterFull = m_window->m_buttonUpdates;
    // Two skipped calls share one late refresh: the count later rises by one round of buttons, not
    // by two.
    m_window->EnableControls();
    m_window->EnableControls();
    EXPECT_EQ(m_window->m_buttonUpdates, afterFull);
    QTRY_COMPARE_WITH_TIMEOUT(m_window->m_buttonUpdates, afterFull + buttons, 5000);
    // Waits longer than the half-second interval again, so a second late refresh, or one that
    // keeps rescheduling itself, would show in the count.
    QTest::qWait(600);
    EXPECT_EQ(m_window->m_buttonUpdates, afterFull + buttons);
}

TEST_F(TableControlsTest, TheConnectionIndicatorShowsTheRowOfTheQuality)
{
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    auto* indicator = dynamic_cast<Poker::scl::IStatic*>(control("/st_connection_state"));
    ASSERT_NE(indicator, nullptr);
    // The row is 4 minus the quality, with the quality first held to 0..4. Quality 1 gives row 3,
    // 9 counts as 4 and gives row 0, and -3 counts as 0 and gives row 4.
    const struct
    {
        int quality;
        int row;
    } cases[] = {{0, 4}, {4, 0}, {2, 2}, {1, 3}, {9, 0}, {-3, 4}};
    for (const auto& c : cases)
    {
        m_controls.m_quality = c.quality;
        m_window->enableControlsNow();
        EXPECT_EQ(indicator->stateRow(), c.row) << "quality " << c.quality;
    }
    // A higher quality number means a worse connection: 4, the upper end of the range, reads "very
    // poor" in the tool tip.
    m_controls.m_quality = 4;
    m_window->enableControlsNow();
    auto* tip = dynamic_cast<Poker::scl::IControl*>(control("/st_connection_state"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->toolTip().toStdString(), "Connection: very poor");
}

// Each step changes one condition and refreshes without the throttle, so a changed button state
// can be put down to that condition alone.
TEST_F(TableControlsTest, TheRefreshFollowsLoginSeatAndPendingRequests)
{
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    m_controls.m_configured = false;
    m_window->enableControlsNow();
    // A skin may have no account button. The check then passes without one, as does the guarded
    // check after the configuration has arrived.
    EXPECT_FALSE(control("/btnaccount") != nullptr && control("/btnaccount")->isEnabled());
    m_controls.m_configured = true;
    m_window->enableControlsNow();
    if (Poker::scl::IWindow* account = control("/btnaccount"))
    {
        EXPECT_TRUE(account->isEnabled());
    }

    Poker::scl::IWindow* standUp = control("/btn-standup");
    ASSERT_NE(standUp, nullptr);
    seat(0);
    m_window->enableControlsNow();
    EXPECT_TRUE(standUp->isEnabled());
    // A pending request 227 for this table disables standing up although the player still has the
    // seat, so the request cannot be sent twice from this button.
    m_host.m_services.m_pending.insert("227 " + std::to_string(kTableId));
    m_window->enableControlsNow();
    EXPECT_FALSE(standUp->isEnabled());
    // The pending request is removed before the login is dropped; otherwise the button would stay
    // disabled for the earlier reason and the login would go untested.
    m_host.m_services.m_pending.clear();
    m_host.m_services.m_loggedIn = false;
    m_window->enableControlsNow();
    EXPECT_FALSE(standUp->isEnabled());
}

// The hooks are looked for only after the event loop has run, because the refresh posts them. They
// must be neighbours in the record, with B directly before A.
TEST_F(TableControlsTest, ATournamentRefreshPostsBothHooksInTheirOrder)
{
    ASSERT_NE(open(m_host.tournamentTable(7)), nullptr);
    m_window->enableControlsNow();
    QApplication::processEvents();
    const auto b = std::find(m_window->m_calls.begin(), m_window->m_calls.end(), "hook B");
    ASSERT_NE(b, m_window->m_calls.end());
    ASSERT_NE(b + 1, m_window->m_calls.end());
    EXPECT_EQ(*(b + 1), "hook A");
}

// --- sit-out and away --------------------------------------------------------------------------

TEST_F(TableControlsTest, TheSitOutBoxSendsGoToAwayWhenTheHandAllowsIt)
{
    // "applied" is what applySitOutCheckbox returns and "sent" is whether a request went out. They
    // differ in the last row: a request already pending counts as applied, but no second one is
    // sent.
    const struct
    {
        bool ticked;
        bool seated;
        uint32_t flags;
        int32_t tableState;
        bool pending;
        bool applied;
        bool sent;
    } cases[] = {
        {false, true, 0, 1, false, false, false},   // the box is not ticked
        {true, false, 0, 1, false, false, false},   // no own seat
        {true, true, 0x02, 1, false, false, false}, // still in the hand while it is played
        {true, true, 0x02, 3, false, true, true},   // in the hand, table state 3
        {true, true, 0x02, 0, false, true, true},   // in the hand, table state 0
        {true, true, 0x0A, 1, false, true, true},   // folded
        {true, true, 0x00, 1, false, true, true},   // not in the hand
        {true, true, 0x00, 1, true, true, false},   // a "GoToAway" is pending already
    };
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    Poker::scl::ICheckBox* sitOut = box(control("/chksitout"));
    ASSERT_NE(sitOut, nullptr);
    int row = 0;
    for (const auto& c : cases)
    {
        // The recording services mark a sent GoToAway as pending, so both lists are emptied for
        // each row. Without that, the row after a successful one would find a request pending and
        // send nothing.
        m_controls.m_requests.clear();
        m_host.m_services.m_pending.clear();
        if (c.pending)
            m_host.m_services.m_pending.insert("16 " + std::to_string(kTableId) + " 0");
        Poker::CClientGameStateBase& s = seat(c.flags, c.tableState);
        // seat() puts the player at seat 2, so the row without an own seat has to undo that
        // afterwards, on the state that seat() returned.
        if (!c.seated)
            s.m_clientIdx = Poker::CClientGameStateBase::kNoSeat;
        sitOut->setCheckState(c.ticked, false);
        EXPECT_EQ(m_window->applySitOutCheckbox(), c.applied) << "row " << row;
        EXPECT_EQ(m_controls.m_requests.size(), c.sent ? 1u : 0u) << "row " << row;
        ++row;
    }
}

// Ticking the box by sitOutHere and then applying it must give one request in total. The first
// GoToAway becomes pending in the recording services, and this holds back the second while
// applySitOutCheckbox still reports success.
TEST_F(TableControlsTest, AtTableStateThreeGoToAwayIsSentOnce)
{
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    seat(0x02, 3);
    m_window->sitOutHere();
    EXPECT_TRUE(m_window->isSitOutBoxTicked());
    EXPECT_TRUE(m_window->applySitOutCheckbox());
    EXPECT_EQ(m_controls.m_requests, std::vector<std::string>{"GoToAway " + std::to_string(kTableId) + " 0"});
}

// Clearing the box returns the player only when the own seat carries the away flag 0x01. With
// flags 0 it just removes the tick.
TEST_F(TableControlsTest, ClearingTheSitOutBoxReturnsAnAwaySeat)
{
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    seat(0x00);
    m_window->sitOutHere();
    m_window->clearSitOutCheckbox();
    EXPECT_FALSE(m_window->isSitOutBoxTicked());
    EXPECT_EQ(m_window->count("return 11613"), 0);

    seat(0x01);
    EXPECT_TRUE(m_window->isOwnSeatAway());
    // The box is already clear at this point, so the return is triggered by the away flag and not
    // by the change of the tick.
    m_window->clearSitOutCheckbox();
    EXPECT_EQ(m_window->count("return 11613"), 1);
}

TEST_F(TableControlsTest, TheBackButtonAppearsWithTheAwaySoundOnceAndGoesWithTheFlag)
{
    // The server has to be connected before the window opens, because a window takes the server
    // that the services hold at that time. Without it the back buttons stay hidden.
    connectServer();
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    Poker::scl::IWindow* back = control("/btnback");
    Poker::scl::IWindow* anywhere = control("/btnbackanywhere");
    ASSERT_NE(back, nullptr);
    ASSERT_NE(anywhere, nullptr);

    seat(0x01);
    m_controls.m_sittingOut = 1;
    // The result is false while the own seat is away and its back button shows, and true further
    // down where there is no own seat.
    EXPECT_FALSE(m_window->updateBackButton());
    EXPECT_FALSE(back->isHidden());
    EXPECT_TRUE(anywhere->isHidden());
    // One table sitting out shows only the button for this table; from two on, the button for
    // returning everywhere appears as well. The back button was visible already, so the second
    // update plays no further sound.
    m_controls.m_sittingOut = 2;
    m_window->updateBackButton();
    EXPECT_FALSE(anywhere->isHidden());
    EXPECT_EQ(m_window->count("sound 4"), 1);

    // A pending request 17 for the table hides both buttons even though the away flag is still set
    // and two tables are sitting out.
    m_host.m_services.m_pending.insert("17 " + std::to_string(kTableId));
    m_window->updateBackButton();
    EXPECT_TRUE(back->isHidden());
    EXPECT_TRUE(anywhere->isHidden());
    m_host.m_services.m_pending.clear();

    // Once the flag has gone and come back, the button counts as newly shown, and the away sound
    // plays a second time.
    seat(0x00);
    m_window->updateBackButton();
    EXPECT_TRUE(back->isHidden());
    seat(0x01);
    m_window->updateBackButton();
    EXPECT_EQ(m_window->count("sound 4"), 2);

    // Seat 2 keeps its away flag, but it is no longer the player's own seat, so the flag must not
    // bring the button back.
    seat(0x01).m_clientIdx = Poker::CClientGameStateBase::kNoSeat;
    EXPECT_TRUE(m_window->updateBackButton());
    EXPECT_TRUE(back->isHidden());
}

// The seat is away as in the test before, but connectServer is not called: the update returns
// true, the button stays hidden and the away sound is not used up.
TEST_F(TableControlsTest, WithoutTheGameServerNoBackButtonShows)
{
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    seat(0x01);
    EXPECT_TRUE(m_window->updateBackButton());
    EXPECT_TRUE(control("/btnback")->isHidden());
    EXPECT_EQ(m_window->count("sound 4"), 0);
}

// --- the option bytes --------------------------------------------------------------------------

TEST_F(TableControlsTest, TheSharePrizeByteSendsItsPlayerCommand)
{
    ASSERT_NE(open(m_host.tournamentTable(7)), nullptr);
    // Byte 20 holds the share-prize choice: 1 sends player command 15 and 0 sends 16. Turning it
    // off is therefore a command of its own and not the absence of one.
    const struct
    {
        char value;
        const char* command;
    } cases[] = {{1, "15"}, {0, "16"}};
    for (const auto& c : cases)
    {
        m_host.m_services.m_requests.clear();
        // Index 20 needs a record of at least 21 bytes. The size is passed along with the data
        // because the zero bytes would otherwise end the string early.
        std::string bytes(21, '\0');
        bytes[20] = c.value;
        m_window->setAutoActionOptions(CStringUtf8(bytes.data(), bytes.size()));
        EXPECT_EQ(playerCommands(),
                  std::vector<std::string>{"PlayerCommand " + std::to_string(kTableId) + " 0 " + c.command});
        EXPECT_EQ(box(control("/chk-share-prize"))->checkState(), c.value != 0);
    }
    // A record of two bytes ends before index 20. A missing byte means "leave as it is", not 0, so
    // command 16 must not go out.
    m_host.m_services.m_requests.clear();
    m_window->setAutoActionOptions(CStringUtf8("\x01\x01", 2));
    EXPECT_TRUE(playerCommands().empty());
}

// The byte is set to 1, which sends command 15 where the box exists. The edited skin has to be in
// place before the window opens, since the window builds its controls from it.
TEST_F(TableControlsTest, WithoutTheSharePrizeBoxNothingIsSent)
{
    const CEditedTableSkin skin(CEditedLayout::without("chk-share-prize"));
    ASSERT_NE(open(m_host.tournamentTable(7)), nullptr);
    std::string bytes(21, '\0');
    bytes[20] = 1;
    m_host.m_services.m_requests.clear();
    m_window->setAutoActionOptions(CStringUtf8(bytes.data(), bytes.size()));
    EXPECT_TRUE(playerCommands().empty());
}

TEST_F(TableControlsTest, TheOptionBytesCarryTheBoxesToTheNextWindow)
{
    ASSERT_NE(open(m_host.tournamentTable(7)), nullptr);
    std::string bytes(24, '\x07');
    bytes[0] = 0;
    bytes[2] = 1;
    bytes[16] = 1;
    bytes[17] = 0;
    bytes[19] = 0;
    bytes[20] = 1;
    m_window->setAutoActionOptions(CStringUtf8(bytes.data(), bytes.size()));
    EXPECT_TRUE(m_window->isSitOutBoxTicked());
    EXPECT_FALSE(m_window->sound());

    // The output starts out filled with 5, a value the window was not given, so a byte it writes
    // can be told from one it leaves alone.
    CStringUtf8 out(std::string(24, '\x05'));
    m_window->getAutoActionOptions(out);
    const std::string read(out.data(), out.size());
    ASSERT_EQ(read.size(), 24u);
    EXPECT_EQ(read[23], '\x05'); // a byte no window owns stays
    EXPECT_EQ(read[2], 1);
    EXPECT_EQ(read[16], 1);
    EXPECT_EQ(read[17], 0);
    EXPECT_EQ(read[19], 0);
    EXPECT_EQ(read[20], 1);

    // An empty record is grown only as far as the last byte the window owns: index 21 gives 22
    // bytes. The longer record above kept its 24.
    CStringUtf8 shortRecord;
    m_window->getAutoActionOptions(shortRecord);
    // The poker window's straddle box owns byte 21.
    EXPECT_EQ(shortRecord.size(), 22u);
}

// --- the action buttons ------------------------------------------------------------------------

TEST_F(TableControlsTest, EachAllowedActionTakesItsButtonWithASecondLine)
{
    // The edit adds a second action to the button that holds pa.muck, so that a button serving
    // more than one action is covered; it is the eighth button that takes the fold-and-show
    // caption.
    const CEditedTableSkin skin(SkinEdits{
        {"<action type=\"pa.muck\"/>", "<action type=\"pa.muck\"/><action type=\"pa.fold-show\"/>"}});
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    seat(0x02, 1, {1, 3, 9, 17, 33});
    // The qualified name bypasses virtual dispatch, so the version in CTableDialogCommon runs by
    // itself, without what a derived window might add. The later tests call it this way for the
    // same reason.
    m_window->Poker::forms::CTableDialogCommon::SetActionControls(false);
    // The line break divides the caption from its second line, which is present but empty here.
    EXPECT_EQ(textOf("/btnaction1"), "Fold\n");
    EXPECT_EQ(textOf("/btnaction2"), "Call\n");
    EXPECT_EQ(textOf("/btnaction3"), "Raise\n");
    EXPECT_EQ(textOf("/btnaction8"), "Fold&&Show\n");
    // Action 0 marks a button as unused, and a button is hidden exactly when it is unused. Code
    // that sets one of the two has to keep the other in step.
    for (const auto& button : m_window->actionButtons())
    {
        const bool used = button->action() != 0;
        EXPECT_EQ(button->isHidden(), !used) << button->ctrlTag().toStdString();
    }
    EXPECT_EQ(m_window->actionButtons()[0]->action(), 1);
    EXPECT_EQ(m_window->count("auto boxes hidden"), 1);

    // Check takes the second button, where Call was before. The first button loses its action and
    // its text as well as being hidden, so no old Fold can be left on it.
    seat(0x02, 1, {2});
    m_window->Poker::forms::CTableDialogCommon::SetActionControls(false);
    EXPECT_EQ(textOf("/btnaction2"), "Check\n");
    EXPECT_TRUE(control("/btnaction1") == nullptr || control("/btnaction1")->isHidden());
    EXPECT_EQ(m_window->actionButtons()[0]->action(), 0);
    EXPECT_EQ(textOf("/btnaction1"), "");
}

TEST_F(TableControlsTest, TheTurnSoundAndTheForegroundPushComeOncePerChange)
{
    // The foreground push depends on this option. It is set before the window opens, so the window
    // has it from the start.
    m_host.m_options.autoOpenTable = true;
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    Poker::gui::CForegroundQueue& queue = Poker::gui::CForegroundQueue::instance();
    seat(0x02, 1, {1, 3});
    m_window->Poker::forms::CTableDialogCommon::SetActionControls(false);
    EXPECT_EQ(m_window->count("sound 8"), 1);
    EXPECT_TRUE(queue.contains(m_window));

    // The window is taken out of the queue so that a repeated push would be noticed. The allowed
    // actions are the same as before, so neither the sound nor the push comes again.
    queue.remove(m_window);
    m_window->Poker::forms::CTableDialogCommon::SetActionControls(false);
    EXPECT_EQ(m_window->count("sound 8"), 1);
    EXPECT_FALSE(queue.contains(m_window));

    // The allowed actions change from {1, 3} to {1, 9}, which counts as a new turn. The true
    // argument suppresses the sound only; the window is still pushed.
    seat(0x02, 1, {1, 9});
    m_window->Poker::forms::CTableDialogCommon::SetActionControls(true);
    EXPECT_EQ(m_window->count("sound 8"), 1); // silent
    EXPECT_TRUE(queue.contains(m_window));
    queue.remove(m_window);

    // Hiding the controls also forgets the last set of actions. The same {1, 9} then counts as a
    // change once more and sounds again.
    m_window->hideActionControls();
    m_window->Poker::forms::CTableDialogCommon::SetActionControls(false);
    EXPECT_EQ(m_window->count("sound 8"), 2);
    // The queue is one shared instance that outlives the test, so the window is removed before it
    // is destroyed.
    queue.remove(m_window);
}

// While play request 307 is pending, the buttons are not filled again from the drawing state: the
// first one keeps action 0 and no turn sound plays, although it is the player's turn.
TEST_F(TableControlsTest, APendingPlayLeavesTheButtonsAlone)
{
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    seat(0x02, 1, {1, 3});
    m_host.m_services.m_pending.insert("307 " + std::to_string(kTableId) + " 0");
    m_window->Poker::forms::CTableDialogCommon::SetActionControls(false);
    EXPECT_EQ(m_window->count("sound 8"), 0);
    EXPECT_EQ(m_window->actionButtons()[0]->action(), 0);
}

TEST_F(TableControlsTest, LeftAlignmentMovesTheShownButtonsIntoTheFreePlaces)
{
    const CEditedTableSkin skin(
        SkinEdits{{"<table hide-checkboxes-on-action=\"true\">",
                   "<table hide-checkboxes-on-action=\"true\" action-buttons-alignment=\"left\">"}});
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    ASSERT_EQ(m_window->actionButtonsAlignment(), 0);
    // The skin places are read before any action is shown, because afterwards the buttons may have
    // moved.
    const int a = control("/btnaction1")->windowRect().left();
    const int b = control("/btnaction2")->windowRect().left();
    const int c = control("/btnaction3")->windowRect().left();
    ASSERT_LT(a, b);
    ASSERT_LT(b, c);

    seat(0x02, 1, {3, 9}); // call and raise: the fold button (A) stays hidden
    m_window->Poker::forms::CTableDialogCommon::SetActionControls(false);
    // The shown buttons close up in order: Call goes from b to a, and Raise from c to b.
    EXPECT_EQ(control("/btnaction2")->windowRect().left(), a);
    EXPECT_EQ(control("/btnaction3")->windowRect().left(), b);

    // The buttons start from their moved places here, so the layout has to be worked out from the
    // skin places. Working from the current ones would make the buttons drift with each turn.
    seat(0x02, 1, {1, 3, 9}); // all three: back at their own places
    m_window->Poker::forms::CTableDialogCommon::SetActionControls(false);
    EXPECT_EQ(control("/btnaction1")->windowRect().left(), a);
    EXPECT_EQ(control("/btnaction2")->windowRect().left(), b);
    EXPECT_EQ(control("/btnaction3")->windowRect().left(), c);
}

TEST_F(TableControlsTest, DefaultAndRightAlignmentKeepTheSkinPlaces)
{
    // The left place is free in both passes, since Fold is not allowed, and the Call button must
    // still not move into it.
    for (const char* attribute : {"", " action-buttons-alignment=\"right\""})
    {
        const CEditedTableSkin skin(
            SkinEdits{{"<table hide-checkboxes-on-action=\"true\">",
                       std::string("<table hide-checkboxes-on-action=\"true\"") + attribute + ">"}});
        ASSERT_NE(open(m_host.cashTable(6)), nullptr);
        const int b = control("/btnaction2")->windowRect().left();
        seat(0x02, 1, {3, 9});
        m_window->Poker::forms::CTableDialogCommon::SetActionControls(false);
        EXPECT_EQ(control("/btnaction2")->windowRect().left(), b) << attribute;
        // The window is closed within the pass, while the skin it was built from is still in
        // force; the next pass opens a new one with its own edit.
        m_host.closeAll();
    }
}

// On the player's turn an automatic action is tried first, and the buttons appear only if none was
// performed. This needs the connected server.
TEST_F(TableControlsTest, ActionsChangedShowTheButtonsOnTheTurnAndHideThemOtherwise)
{
    connectServer();
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    seat(0x02, 1, {1, 3});
    m_window->dataHelper()->m_turnTimeLeftMs = 30000;
    m_window->onGameActionsChanged();
    EXPECT_EQ(m_window->count("auto action"), 1);
    EXPECT_EQ(m_window->count("update auto boxes"), 1);
    EXPECT_FALSE(control("/btnaction1")->isHidden());

    // It is still the player's turn with the same actions, but the automatic action has now
    // answered for the player, so the buttons have to go.
    m_window->m_autoActionPerformed = true;
    m_window->onGameActionsChanged();
    EXPECT_TRUE(control("/btnaction1")->isHidden());
}

TEST_F(TableControlsTest, ActionsChangedWithoutTheServerHideEverything)
{
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    seat(0x02, 1, {1, 3});
    // The buttons are shown first so that the hiding can be seen. This call records "auto boxes
    // hidden" too, so the record is cleared before the count is taken.
    m_window->Poker::forms::CTableDialogCommon::SetActionControls(true);
    ASSERT_FALSE(control("/btnaction1")->isHidden());
    m_window->m_calls.clear();
    m_window->onGameActionsChanged();
    EXPECT_TRUE(control("/btnaction1")->isHidden());
    EXPECT_EQ(m_window->count("auto boxes hidden"), 1);
    // Without the server the automatic action is not even tried, as there would be nothing to
    // answer to.
    EXPECT_EQ(m_window->count("auto action"), 0);
}

// --- time bank, small operations ---------------------------------------------------------------

TEST_F(TableControlsTest, TheTimeBankCaptionFollowsTheSkinFormat)
{
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    EXPECT_EQ(m_window->timeBankText(75).toStdString(), "1:15");
    // A single %d takes the whole time in seconds, so 75 stays "75"; two take minutes and seconds,
    // so 125 becomes 2 and 5. Formats with %s or %n give the plain minutes and seconds form, 1:15.
    // A negative time counts as 0, and a text without a number is kept.
    const struct
    {
        const char* format;
        int seconds;
        const char* text;
    } cases[] = {
        {"%d:%02d", 75, "1:15"}, {"%d", 75, "75"},      {"%ds", 5, "5s"},
        {"%s", 75, "1:15"},      {"%d:%s", 75, "1:15"}, {"%d min %d s", 125, "2 min 5 s"},
        {"%d:%02d", -4, "0:00"}, {"%n", 75, "1:15"},    {"no number", 75, "no number"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTableDialogCommon::formatTimeBank(c.format, c.seconds).toStdString(), c.text) << c.format;
}

TEST_F(TableControlsTest, AmountActionsAndRanges)
{
    // The actions that carry an amount are 3 to 9, 24 and 25. The loop also covers the numbers
    // around them, so a range that is too wide by one is caught.
    for (int action = 0; action <= 37; ++action)
        EXPECT_EQ(CTableDialogCommon::actionHasAmount(action),
                  (action >= 3 && action <= 9) || action == 24 || action == 25)
            << action;
    // The value comes first and both bounds belong to the range, so a range of a single value, 5
    // to 5, still contains 5.
    EXPECT_TRUE(CTableDialogCommon::isInRange(5, 5, 5));
    EXPECT_FALSE(CTableDialogCommon::isInRange(4, 5, 10));
    EXPECT_TRUE(CTableDialogCommon::isInRange(10, 5, 10));
    EXPECT_FALSE(CTableDialogCommon::isInRange(11, 5, 10));
}

TEST_F(TableControlsTest, TournamentBlindsFallBackToTheTableStakes)
{
    // Each value falls back separately. A current blind of 0 becomes the table's stake, so 0/40
    // gives 5/40. A next blind of 0 takes the current one after that step, so 20/40 gives 20/40
    // again, and an empty level gives 5/10 for both.
    const struct
    {
        Poker::cdm::CTournamentLevelInfo level;
        int64_t blind, bigBlind, nextBlind, nextBigBlind;
    } cases[] = {
        {{}, 5, 10, 5, 10},
        {{3, 20, 40, 0, 10, 20, 0, 0, 0, 0, 0, 1}, 20, 40, 10, 20}, // all positive: kept
        {{3, 20, 40, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 20, 40, 20, 40},
        {{3, 20, 40, 0, 30, 60, 0, 0, 0, 0, 0, 1}, 20, 40, 30, 60},
        {{3, 0, 40, 0, 30, 60, 0, 0, 0, 0, 0, 1}, 5, 40, 30, 60},
    };
    for (const auto& c : cases)
    {
        m_host.m_model.m_tournaments.setLevel(7, c.level);
        ASSERT_NE(open(m_host.tournamentTable(7)), nullptr);
        m_window->refreshTournamentBlinds(true);
        const Poker::cdm::CTournamentLevelInfo& got = m_window->dataHelper()->m_tournamentLevel;
        EXPECT_EQ(got.currentBlind, c.blind);
        EXPECT_EQ(got.currentBigBlind, c.bigBlind);
        EXPECT_EQ(got.nextBlind, c.nextBlind);
        EXPECT_EQ(got.nextBigBlind, c.nextBigBlind);
        // An empty level is not remembered as seen: the mark stays at -1, so it cannot be confused
        // with a real level number.
        EXPECT_EQ(m_window->dataHelper()->m_levelSeen, c.level.isZero() ? -1 : c.level.level);
        m_host.closeAll();
    }
}

// --- the context menu --------------------------------------------------------------------------

TEST_F(TableControlsTest, TheContextMenuStatesFollowTheirRules)
{
    m_host.m_options.autoOpenTable = true;
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    const auto states = [this](const char* id)
    {
        // The list is built anew on each call, so a lookup shows the settings as they are at that
        // moment. An id that is not in the list fails the test and does not pass as a disabled
        // item.
        for (const auto& item : m_window->contextMenuStates(Poker::scl::CPoint(-50, -50)))
            if (item.textId == id)
                return item;
        ADD_FAILURE() << id;
        return CTableDialogCommon::CContextMenuItemState{};
    };
    // With no table in play and one sitting out, both items for all tables are disabled; with a
    // table in play and two sitting out, both are enabled.
    m_controls.m_inPlay = false;
    m_controls.m_sittingOut = 1;
    EXPECT_FALSE(states("dlg.table.context-menu.sit-out-on-all-tables").enabled);
    EXPECT_FALSE(states("dlg.table.context-menu.sit-in-on-all-tables").enabled);
    m_controls.m_inPlay = true;
    m_controls.m_sittingOut = 2;
    EXPECT_TRUE(states("dlg.table.context-menu.sit-out-on-all-tables").enabled);
    EXPECT_TRUE(states("dlg.table.context-menu.sit-in-on-all-tables").enabled);

    EXPECT_TRUE(states("dlg.mainlobby.menu.options.sound").checked);
    EXPECT_TRUE(states("dlg.mainlobby.menu.options.auto-open-table").checked);
    m_window->setSound(false);
    EXPECT_FALSE(states("dlg.mainlobby.menu.options.sound").checked);
    // "Show bet amounts" reads the stored option, as the options dialog shows it.
    m_window->setDisplayBetAmounts(true);
    EXPECT_TRUE(states("dlg.mainlobby.menu.options.bet-amounts").checked);
    m_window->setDisplayBetAmounts(false);
    EXPECT_FALSE(states("dlg.mainlobby.menu.options.bet-amounts").checked);

    // No seat under the point: the seat items are off.
    seat(0);
    // The state has occupied seats, the player's own among them, so these items are off because of
    // the point and not because the table is empty.
    for (const char* id : {"dlg.table.context-menu.player-note", "dlg.table.context-menu.sit-down-here",
                           "dlg.table.context-menu.favorite-seat", "dlg.table.context-menu.backlight-avatar",
                           "dlg.table.context-menu.block-player-chat-messages"})
        EXPECT_FALSE(states(id).enabled) << id;
    EXPECT_FALSE(states("dlg.table.context-menu.rebuy").enabled); // a cash table
}

// --- the anti-bot prompt -----------------------------------------------------------------------

TEST_F(TableControlsTest, AFailedAntiBotPromptLeavesOneTryLessAndRestartsTheWait)
{
    std::vector<int> attempts;
    int answer = 0;
    Poker::forms::tableWindowFactory().antiBotPrompt = [&](Poker::forms::CTableDialog&, int attempt)
    {
        attempts.push_back(attempt);
        return answer;
    };
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    ASSERT_EQ(m_window->antiBotAttemptsLeft(), 3);
    // The argument is the number of tries left, while the prompt receives the number already used:
    // 3 left gives attempt 0, and 2 left gives attempt 1. A failed answer also sets the start time
    // back to 0.
    m_window->showAntiBotPrompt(3);
    EXPECT_EQ(m_window->antiBotAttemptsLeft(), 2);
    EXPECT_EQ(m_window->antiBotStartTime(), 0);
    EXPECT_FALSE(m_controls.m_antiBotPassed);

    // An answer of 5 is a pass. It brings the tries left to 0 and reports the success to the
    // services, so 0 tries here does not mean that they were used up.
    answer = 5;
    m_window->showAntiBotPrompt(2);
    EXPECT_EQ(m_window->antiBotAttemptsLeft(), 0);
    EXPECT_TRUE(m_controls.m_antiBotPassed);
    EXPECT_EQ(attempts, (std::vector<int>{0, 1}));
}

// The prompt open as the player's turn comes and as the next hand is dealt stays open with its
// countdown: the table does not close it, and asks nothing more while it is open.
TEST_F(TableControlsTest, APromptOpenAsTheTurnComesAndTheNextHandIsDealtStaysOpen)
{
    // The wall clock counts in microseconds, so a second is 1000000. It is separate from the
    // fixture's steady clock, which this test does not move.
    int64_t now = int64_t(1000) * 1000000;
    CTableDialogCommon::setWallClockSource([&now] { return now; });
    ASSERT_NE(open(m_host.cashTable(6)), nullptr);
    // The drawn hand, the player to act in it or not, as the window draws it.
    const auto draw = [this](uint32_t hand, bool toAct)
    {
        // With actions 2 and 3 allowed the player's seat becomes the active one; with an empty set
        // the turn belongs to seat 4. The hand number is set on the same state before the window
        // draws it.
        seat(Poker::CBaseSeat::kDealt, 2, toAct ? std::set<int32_t>{2, 3} : std::set<int32_t>{}).m_gameId =
            hand;
        m_window->updateWithDrawingGameState(false, false);
    };
    int prompts = 0;
    std::vector<int> closedWhileOpen;
    Poker::forms::tableWindowFactory().antiBotPrompt = [&](Poker::forms::CTableDialog& window, int attempt)
    {
        ++prompts;
        Poker::forms::CAntiBotCodeDialog dialog(&m_host.m_session, nullptr,
                                                window.dataHelper()->tableInfo().m_tableId, attempt,
                                                window.playerEntryIdx());
        // doModal blocks until the dialog closes, so the steps are queued beforehand and run
        // inside its event loop. The locals captured by reference are still alive then.
        QTimer::singleShot(
            0,
            [&]
            {
                // The steps are the turn coming in hand 10, the turn passing, hand 11 being dealt
                // and the turn coming again, each two seconds after the last.
                for (const auto& [hand, toAct] :
                     {std::pair<uint32_t, bool>{10, true}, {10, false}, {11, false}, {11, true}})
                {
                    now += int64_t(2) * 1000000;
                    draw(hand, toAct);
                    // Gives anything the drawing has posted, such as a close or another prompt,
                    // the chance to run before the dialog's state is noted. A value of -2 means it
                    // is still open.
                    QApplication::processEvents();
                    closedWhileOpen.push_back(dialog.closedWith());
                }
                // Ends the modal loop with a pass; without this doModal would not return and the
                // test would hang.
                dialog.closeForm(Poker::forms::CAntiBotCodeDialog::kPassed);
            });
        return dialog.doModal(&window);
    };
    // The first draw puts the player into play and starts the wait. The second comes 61 seconds
    // later, just over the minute after which the prompt is due.
    draw(10, false);
    now += int64_t(61) * 1000000;
    draw(10, false);
    QApplication::processEvents();
    EXPECT_EQ(prompts, 1) << "no prompt a minute into play, or more than one";
    EXPECT_EQ(closedWhileOpen, (std::vector<int>{-2, -2, -2, -2}))
        << "the table closed the open prompt at the turn or the deal";
    EXPECT_TRUE(m_controls.m_antiBotPassed);
    // The clock source refers to a local variable, so it is removed before that variable goes out
    // of scope.
    CTableDialogCommon::setWallClockSource({});
}

} // namespace tabletest
