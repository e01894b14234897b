// The poker table's keyboard: the game hot keys in their order, digits into the bet amount,
// Return, Escape and the back key, and the bank-up display's timer that holds the tournament end.
#include "autoactionfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/play/ctablestakecontrolscontainer.h"
#include "forms/table/play/ctablestakecontrolspanel.h"
#include "forms/table/window/itablewindowservices.h"
#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "scl/ui/iedit.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"
#include "serializer/cprotocol.h"
#include "timerdriver.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QWidget>

#include <string>
#include <vector>

namespace pokerkeystest
{

using autoactiontest::CRecordingTable;
using lum::base::CStringUtf8;
using Poker::CClientGameState;
using Poker::forms::ETablePanelKind;

// Records the lobby button's road and the pressed actions.
class CKeysTable : public CRecordingTable
{
public:
    using CRecordingTable::CRecordingTable;
    using CTableDialogCommon::m_panels;
    using CTableDialogCommon::m_pendingFocusWidget;
    // Replaces the way to the lobby with a record in m_calls, the list that also holds the pressed
    // actions, so one comparison shows both what happened and what did not.
    void lobbyButtonClicked(bool straightToLobby) override
    {
        m_calls.push_back(straightToLobby ? "lobby straight" : "lobby");
    }
};

// A plain child panel that tells the kind it stands for.
class CKindPanel : public Poker::forms::CTableExitPanel, public Poker::forms::ITablePanelKind
{
public:
    // Builds a real exit panel on the window, so closing it works as usual, while the second base
    // lets each test choose the kind it reports.
    CKindPanel(Poker::forms::CTableDialog* window, ETablePanelKind kind)
        : CTableExitPanel(window), m_kind(kind)
    {
    }
    ETablePanelKind tablePanelKind() const override { return m_kind; }
    ETablePanelKind m_kind;
};

class PokerKeysTest : public autoactiontest::AutoActionTest
{
protected:
    // Fills in the options before any window opens, so every table of these tests starts with the
    // same keys. "G" is left without a function, and the automatic bet is not switched on here.
    PokerKeysTest()
    {
        // The stake controls must be known to the factory before a window is created, or the
        // amount tests would have no edit and slider to work on.
        Poker::forms::registerStakeControls(Poker::forms::tableWindowFactory());
        // A reference, so the assignments below change the host's options themselves and not a
        // copy.
        Poker::cc::CTableHotKeys& keys = m_host.m_options.tableHotKeys;
        keys.useHotKeys = true;
        keys.check = "C";
        keys.fold = "F";
        keys.bet = "R";
        keys.call = "K";
        keys.allIn = "A";
        keys.incrementBetAmount = "Up";
        keys.decrementBetAmount = "Down";
        keys.extraEntry = "S";
    }
    // Opens a recording table and empties its calls, so that a test sees only what its own keys
    // caused. The check is an EXPECT because gtest's fatal assertions cannot be used in a function
    // that returns a value; its message lists the boxes shown while opening.
    CKeysTable& openKeys(const Poker::CTableInfoPermanent& table)
    {
        CKeysTable* window = m_host.openAs<CKeysTable>(table);
        EXPECT_NE(window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
        window->m_calls.clear();
        return *window;
    }
    // The player's turn with the actions; the action controls follow.
    static void turn(CKeysTable& window, std::set<int32_t> actions, int64_t ownBet = 0)
    {
        // The actions differ from test to test while the amounts below stay fixed, so expected
        // totals can be worked out from them: with 10 already bet, a raise of 400 gives 410.
        CClientGameState s = turnState(std::move(actions));
        s.m_callFunds = 10;
        s.m_minRaiseFunds = 20;
        s.m_maxRaiseFunds = 400;
        s.m_stepFunds = 10;
        s.m_seats[0].m_bet = ownBet;
        window.show(s, true);
        // After show(), because the buttons are laid out for the state the window holds at that
        // moment.
        window.SetActionControls(true);
    }
    // Feeds the layout hot key handler only a key sequence and leaves the other key details empty.
    // The keys are read from the window's current values, so a test can change them while the
    // window is open. The result tells whether the key was used, which is not the same as a button
    // having been pressed.
    static bool hotKey(CKeysTable& window, const char* sequence)
    {
        return window.handleLayoutHotKey(
            0, 0, CStringUtf8(), 0, window.values().tableHotKeys,
            QKeySequence(QString::fromLatin1(sequence), QKeySequence::PortableText));
    }
    // Null when the window has no stake controls; the tests assert on it before using the edit or
    // the slider.
    static Poker::forms::CTableStakeControlsContainer* amount(CKeysTable& window)
    {
        return window.stakeControls() != nullptr ? window.stakeControls()->container() : nullptr;
    }
    // Focus checks need an active window. Setting it through QApplication as well avoids waiting
    // for the window system to activate it.
    static void activate(CKeysTable& window)
    {
        auto* widget = qobject_cast<QWidget*>(window.qObject());
        widget->activateWindow();
        QApplication::setActiveWindow(widget);
    }
};

// The window's clock ends the turn 2 s before the room's: the fold key pressed once it reads "0 s"
// still folds while the room's newest state waits for the player, and sends nothing once the room
// has moved on.
TEST_F(PokerKeysTest, TheFoldKeyAfterTheWindowsClockRanOutGoesWhileTheRoomStillWaits)
{
    // The window's clock and the room's state vary separately. In the last two rows the clock is
    // at 0 s, and only the room's newest state decides whether the fold goes.
    const struct
    {
        const char* what;
        bool clockRunning;
        bool roomMovedOn;
        bool sent;
    } cases[] = {
        {"the clock running", true, false, true},
        {"the clock at 0 s, the room still waiting", false, false, true},
        {"the clock at 0 s, the room past the turn", false, true, false},
    };
    for (const auto& c : cases)
    {
        CKeysTable& window = openKeys(m_host.cashTable());
        // Lets a pressed action go on to the services as a request, where the other tests are
        // content with the recorded call.
        window.m_sendActions = true;
        CClientGameState s = turnState({1, 3, 9});
        s.m_callFunds = 10;
        s.m_minRaiseFunds = 20;
        s.m_maxRaiseFunds = 400;
        s.m_stepFunds = 10;
        // Two states are kept apart: s is the turn the window draws, latest is what the room has
        // stored. They are equal unless the room has moved on.
        CClientGameState latest = s;
        if (c.roomMovedOn)
        {
            // The next seat acts, no action is left to the player and seat 0 is folded, so the
            // stored state clearly contradicts the buttons still on screen.
            latest.m_activeIdx = 1;
            latest.m_availableActions.clear();
            latest.m_seats[0].m_stateFlags |= Poker::CBaseSeat::kFolded;
        }
        // The turn drawn with the buttons up, then the window's clock as the case has it.
        store(window, latest);
        // Shown with the clock running first, so the buttons come up as in a live turn.
        window.show(s, true);
        window.SetActionControls(true);
        // The same state again with the case's clock. Doing this before the buttons exist would
        // test a turn that never offered a fold.
        window.show(s, c.clockRunning);
        // Opening the table makes requests of its own; they must not be searched for the fold.
        m_host.m_services.m_requests.clear();
        hotKey(window, "F");
        // Looks for the fold among all requests by its beginning. The blank after the action
        // number matters: without it, actions such as 14 or 15 would match too.
        bool folded = false;
        for (const std::string& r : m_host.requests())
            folded = folded || r.rfind("PlayEx " + std::to_string(kTableId) + " 0 1 ", 0) == 0;
        EXPECT_EQ(folded, c.sent) << c.what;
        m_host.closeAll();
    }
}

TEST_F(PokerKeysTest, EachHotKeyPressesItsShownButton)
{
    CKeysTable& window = openKeys(m_host.cashTable());
    turn(window, {1, 3, 9});
    // Without a raise button the "R" row would fail for a reason that has nothing to do with the
    // key.
    ASSERT_NE(window.findActionButton(9), nullptr);
    const struct
    {
        // For each key, whether the handler reports it used and which action it presses. "C" is a
        // configured key but goes unused, as no check is offered in this turn.
        const char* key;
        bool used;
        const char* pressed; // empty: nothing pressed
    } rows[] = {
        {"C", false, ""}, // no check button shows
        {"F", true, "act 1 confirm"},
        {"R", true, "act 9 confirm"}, // no bet: the raise
        {"K", true, "act 3 confirm"},
        {"G", false, ""}, // no hot key
    };
    for (const auto& r : rows)
    {
        window.m_calls.clear();
        EXPECT_EQ(hotKey(window, r.key), r.used) << r.key;
        // An empty text becomes an empty list, so the row also proves that no other button was
        // pressed.
        const std::vector<std::string> expected =
            *r.pressed != 0 ? std::vector<std::string>{r.pressed} : std::vector<std::string>{};
        EXPECT_EQ(window.m_calls, expected) << r.key;
    }
    // A check turn: the check key presses check, the bet key the bet.
    turn(window, {2, 8});
    window.m_calls.clear();
    EXPECT_TRUE(hotKey(window, "C"));
    // The same key that raised above now bets: it presses action 9 or 8, whichever button is
    // there.
    EXPECT_TRUE(hotKey(window, "R"));
    EXPECT_EQ(window.m_calls, (std::vector<std::string>{"act 2 confirm", "act 8 confirm"}));
    // Through the window's own key handling.
    window.m_calls.clear();
    // Enters one level higher, with a key code and the typed text, to prove that a plain key press
    // reaches the hot keys.
    EXPECT_TRUE(window.handleKey(Qt::Key_C, 0, "c"));
    EXPECT_EQ(window.m_calls, (std::vector<std::string>{"act 2 confirm"}));
}

TEST_F(PokerKeysTest, AHiddenOrDisabledButtonIsNotPressed)
{
    CKeysTable& window = openKeys(m_host.cashTable());
    turn(window, {1, 3, 9});
    Poker::gui::IActionButton* call = window.findActionButton(3);
    ASSERT_NE(call, nullptr);
    // The button interface has no enabling or showing of its own here, so the same object is
    // reached through its window interface.
    auto* callWindow = dynamic_cast<Poker::scl::IWindow*>(call);
    callWindow->setEnabled(false);
    EXPECT_FALSE(hotKey(window, "K"));
    // Enabled again before hiding, so the second check fails only if the hidden state is ignored.
    callWindow->setEnabled(true);
    callWindow->showWindow(false);
    EXPECT_FALSE(hotKey(window, "K"));
    EXPECT_TRUE(window.m_calls.empty());
}

TEST_F(PokerKeysTest, FoldOnAFastFoldTableWithoutAFoldButtonPressesFastFold)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    // The flag is added to the others, so the table stays an ordinary cash table in every other
    // respect.
    table.m_flags |= Poker::CTableInfoPermanent::flagFastFold;
    CKeysTable& window = openKeys(table);
    turn(window, {27, 3});
    // Not every skin draws this button; without it there is nothing to press, so the test is
    // skipped, not failed.
    if (window.findActionButton(27) == nullptr)
        GTEST_SKIP() << "the skin has no fast-fold button";
    // Both buttons at once would leave open which of them the fold key chose.
    ASSERT_EQ(window.findActionButton(1), nullptr);
    EXPECT_TRUE(hotKey(window, "F"));
    EXPECT_EQ(window.m_calls, (std::vector<std::string>{"act 27 confirm"}));
}

TEST_F(PokerKeysTest, AllInFillsTheAmountAndPressesOnlyWithTheAutomaticBet)
{
    CKeysTable& window = openKeys(m_host.cashTable());
    Poker::forms::CTableStakeControlsContainer* c = amount(window);
    ASSERT_NE(c, nullptr);
    // Cash 1000, most to raise 400, 10 already in: the edit holds the round's total 410.
    turn(window, {1, 3, 9}, 10);
    // The key counts as used although it only fills the amount; the player still has to press the
    // raise.
    EXPECT_TRUE(hotKey(window, "A"));
    EXPECT_EQ(c->enteredAmount(), 410);
    EXPECT_TRUE(window.m_calls.empty()) << "without the automatic bet nothing is pressed";

    // Takes the current keys, turns on the automatic bet and stores the whole set again. The
    // qualified name calls the options holder's own setter, even if the table class overrides it.
    window.Poker::gui::CGameOptionsHolder::setTableHotKeys(
        [&]
        {
            Poker::cc::CTableHotKeys keys = window.values().tableHotKeys;
            keys.useAutoBet = true;
            return keys;
        }());
    EXPECT_TRUE(hotKey(window, "A"));
    // The same key now also presses the raise, after the amount has been filled.
    EXPECT_EQ(window.m_calls, (std::vector<std::string>{"act 9 confirm"}));
    // Only a call left: the call button goes all in.
    turn(window, {1, 3});
    window.m_calls.clear();
    // With neither bet nor raise allowed the key falls back to the call, still under the automatic
    // bet set above.
    EXPECT_TRUE(hotKey(window, "A"));
    EXPECT_EQ(window.m_calls, (std::vector<std::string>{"act 3 confirm"}));
}

TEST_F(PokerKeysTest, TheAmountKeysStepTheSliderAndTheExtraEntryKeyIsNeverUsed)
{
    CKeysTable& window = openKeys(m_host.cashTable());
    Poker::forms::CTableStakeControlsContainer* c = amount(window);
    ASSERT_NE(c, nullptr);
    turn(window, {1, 3, 9});
    // The starting value depends on the table, so the steps are compared with it and not with
    // fixed numbers.
    const int before = c->cashSlider().value();
    EXPECT_TRUE(hotKey(window, "Up"));
    EXPECT_EQ(c->cashSlider().value(), before + 1);
    EXPECT_TRUE(hotKey(window, "Down"));
    EXPECT_EQ(c->cashSlider().value(), before);
    // At an ordinary cash table the key is configured but has no effect: not used, and nothing
    // pressed.
    EXPECT_FALSE(hotKey(window, "S"));
    EXPECT_TRUE(window.m_calls.empty());
}

TEST_F(PokerKeysTest, TheExtraEntryKeyOpensAPoolEntryButNeverRegistersAgain)
{
    // Keeps only the two kinds of entry request, so requests from opening or closing a table do
    // not disturb the comparison.
    const auto entryRequests = [this]
    {
        std::vector<std::string> out;
        for (const std::string& r : m_host.requests())
            if (r.rfind("PendingExtraEntry", 0) == 0 || r.rfind("RegisterAgain", 0) == 0)
                out.push_back(r);
        return out;
    };
    // A cash table with the fast-fold flag serves as the pool; without the flag the same key does
    // nothing.
    Poker::CTableInfoPermanent pool = m_host.cashTable();
    pool.m_flags |= Poker::CTableInfoPermanent::flagFastFold;
    CKeysTable& window = openKeys(pool);
    Poker::CTablePlayerInfo own;
    // The entry belongs to the client, with one entry so far; the extra entry's index 1 is the
    // last number expected in the request.
    own.m_playerId = Poker::testsupport::CTableFixtures::kClientPlayerId;
    own.m_entryCnt = 1;
    own.m_extraEntryIdx = 1;
    m_host.m_model.m_tables.setSeatedPlayers(kTableId, {own});
    // False although the request goes out, so the result must not be read as "nothing happened".
    // The request list checked next is the real proof.
    EXPECT_FALSE(hotKey(window, "S"));
    EXPECT_EQ(entryRequests(),
              (std::vector<std::string>{"PendingExtraEntry " + std::to_string(kTableId) + " 1"}));
    m_host.closeAll();

    // Removes the pool's request, which would otherwise be counted against the tournament table.
    m_host.m_services.m_requests.clear();
    CKeysTable& tournament = openKeys(m_host.tournamentTable(7));
    // The same player record as at the pool, so only the kind of table can explain the different
    // result.
    m_host.m_model.m_tables.setSeatedPlayers(kTableId, {own});
    EXPECT_FALSE(hotKey(tournament, "S"));
    EXPECT_TRUE(entryRequests().empty()) << "a key buys no tournament entry";
}

TEST_F(PokerKeysTest, DigitsGoToTheAmountUnlessTheChatHasTheFocus)
{
    CKeysTable& window = openKeys(m_host.cashTable());
    Poker::forms::CTableStakeControlsContainer* c = amount(window);
    ASSERT_NE(c, nullptr);
    turn(window, {1, 3, 9});
    // Key focus can move only in an active window, and the digits depend on where the focus is.
    activate(window);
    Poker::scl::IWindow* edit = Poker::scl::WIN(&c->cashEdit());
    // Shown while the pop-up is closed: not on screen, so no amount.
    EXPECT_FALSE(window.handleGameHotKey(Qt::Key_4, 0, "4"));
    // Opens the pop-up, after which the edit is really on screen; the assertion below makes sure
    // of it before digits are tried.
    window.stakeControls()->openForAction(9);
    ASSERT_TRUE(qobject_cast<QWidget*>(edit->qObject())->isVisible());
    // The focus elsewhere on the table.
    qobject_cast<QWidget*>(window.qObject())->setFocus();
    ASSERT_TRUE(window.isActive());
    // The focus is on the table, not the edit, so the window must pass the digit on. The edit then
    // reads just "5": the old amount is replaced, not extended.
    EXPECT_TRUE(window.handleGameHotKey(Qt::Key_5, 0, "5"));
    EXPECT_EQ(edit->text().toStdString(), "5");
    EXPECT_TRUE(edit->hasFocus()) << "the amount edit takes the focus";
    // With Control held a digit is no amount.
    qobject_cast<QWidget*>(window.qObject())->setFocus();
    // The focus was put back on the table first, so a refusal comes from the Control key and not
    // from the edit already having the focus.
    EXPECT_FALSE(window.handleGameHotKey(Qt::Key_7, Qt::ControlModifier, "7"));
    EXPECT_EQ(edit->text().toStdString(), "5");

    Poker::scl::IWindow* chat = at(window, "/chatedit");
    ASSERT_NE(chat, nullptr);
    // Qt gives no keyboard focus to a hidden or disabled widget, so the chat edit must be both
    // shown and enabled.
    chat->showWindow(true);
    chat->setEnabled(true);
    qobject_cast<QWidget*>(chat->qObject())->setFocus();
    ASSERT_TRUE(chat->hasFocus());
    EXPECT_FALSE(window.handleGameHotKey(Qt::Key_8, 0, "8"));
    EXPECT_EQ(edit->text().toStdString(), "5") << "the chat keeps its digits";
}

TEST_F(PokerKeysTest, ReturnBetsFromTheAmountAndIsUsedWhenNoBetIsAllowed)
{
    // Set before opening, since Return bets only with this option on.
    m_host.m_options.betOnEnterPressed = true;
    CKeysTable& window = openKeys(m_host.cashTable());
    Poker::forms::CTableStakeControlsContainer* c = amount(window);
    ASSERT_NE(c, nullptr);
    turn(window, {1, 3, 9});
    activate(window);
    window.stakeControls()->openForAction(9);
    // Return counts as a bet only from the amount edit, so the focus is moved there and checked
    // before the key is sent.
    qobject_cast<QWidget*>(Poker::scl::WIN(&c->cashEdit())->qObject())->setFocus();
    ASSERT_TRUE(Poker::scl::WIN(&c->cashEdit())->hasFocus());
    EXPECT_TRUE(window.handleGameHotKey(Qt::Key_Return, 0, "\r"));
    EXPECT_EQ(window.m_calls, (std::vector<std::string>{"act 9 confirm"}));

    // The turn changes under the focused edit: neither bet nor raise.
    window.m_calls.clear();
    // Only the state changes. SetActionControls() is not called again, so the edit and its focus
    // stay as the previous turn left them.
    CClientGameState s = turnState({1, 3});
    window.show(s, true);
    // True with no action pressed: the window takes the key but finds neither bet nor raise in the
    // state.
    EXPECT_TRUE(window.handleGameHotKey(Qt::Key_Return, 0, "\r"));
    EXPECT_TRUE(window.m_calls.empty());
    // Shift+Return is not the window's.
    EXPECT_FALSE(window.handleGameHotKey(Qt::Key_Return, Qt::ShiftModifier, "\r"));
}

TEST_F(PokerKeysTest, EscapeCancelsADragAndElsePassesOn)
{
    CKeysTable& window = openKeys(m_host.cashTable());
    activate(window);
    // No card is being dragged, so the key is left for others to handle.
    EXPECT_FALSE(window.handleGameHotKey(Qt::Key_Escape, 0, "\x1b"));
    window.graphicsData()->m_draggedCard = 1;
    EXPECT_TRUE(window.handleGameHotKey(Qt::Key_Escape, 0, "\x1b"));
    // -1 means that no card is dragged; Escape only ends the drag and closes nothing.
    EXPECT_EQ(window.graphicsData()->m_draggedCard, -1);
}

TEST_F(PokerKeysTest, TheBackRequestClosesTheFirstPanelElseLeavesForTheLobby)
{
    CKeysTable& window = openKeys(m_host.cashTable());
    // With no panel open the request goes to the lobby. "lobby" and not "lobby straight" shows
    // that the button's ordinary way was taken.
    EXPECT_TRUE(window.handleBackRequest());
    EXPECT_EQ(window.m_calls, (std::vector<std::string>{"lobby"}));

    CKindPanel custom(&window, ETablePanelKind::customTextMessage);
    CKindPanel other(&window, ETablePanelKind::other);
    // Replaces the window's panel list directly. The order counts, as the request looks from the
    // front for a panel it may close.
    window.m_panels = {&custom, &other};
    window.m_calls.clear();
    EXPECT_TRUE(window.handleBackRequest());
    EXPECT_TRUE(other.isClosing());
    EXPECT_FALSE(custom.isClosing()) << "a custom text message is passed over";
    EXPECT_TRUE(window.m_calls.empty());

    // These two kinds end the search: neither the page nor the panel behind it closes, and the
    // player leaves for the lobby instead.
    for (ETablePanelKind kind : {ETablePanelKind::goldHand, ETablePanelKind::insuranceMini})
    {
        CKindPanel page(&window, kind);
        CKindPanel behind(&window, ETablePanelKind::other);
        // The text message stays in front, so the loop also shows that it is passed over on the
        // way to a page.
        window.m_panels = {&custom, &page, &behind};
        window.m_calls.clear();
        EXPECT_TRUE(window.handleBackRequest());
        EXPECT_FALSE(page.isClosing());
        EXPECT_FALSE(behind.isClosing());
        EXPECT_EQ(window.m_calls, (std::vector<std::string>{"lobby"}));
    }
    // The back key reaches it while a panel holds the other keys.
    window.m_calls.clear();
    CKindPanel second(&window, ETablePanelKind::other);
    window.m_panels = {&second};
    EXPECT_TRUE(window.handleKey(Qt::Key_Back, 0, ""));
    EXPECT_TRUE(second.isClosing());
    // Empties the list, so the next back key finds no panel and must go to the lobby. It also
    // drops the pointers to panels that live only in this test.
    window.m_panels.clear();
    EXPECT_TRUE(window.handleKey(Qt::Key_Back, 0, ""));
    EXPECT_EQ(window.m_calls, (std::vector<std::string>{"lobby"}));
}

class BankUpTimerTest : public PokerKeysTest
{
protected:
    // Message types are looked up by name below, so the catalogue has to be registered before the
    // first event is built.
    BankUpTimerTest() { Poker::catalogue::registerCatalogue(m_protocol); }

    // Builds a genuine table event and hands it to the window's handler, as if it had arrived from
    // the server. The table id can be changed to play an event meant for another table.
    void sendEvent(CKeysTable& window, int type, const char* text, uint32_t table = kTableId)
    {
        const CMessageType* t = m_protocol.messageType("TableEvent");
        ASSERT_NE(t, nullptr);
        // The numeric type comes from the protocol's lookup by name, so the test holds no message
        // number of its own.
        std::unique_ptr<Poker::CMessage> m = m_protocol.createMessage(nullptr, t->id());
        Poker::CTableEvent e;
        e.m_tableId = table;
        e.m_eventType = type;
        e.m_text = text;
        m->set("event", e);
        window.onTableEvent(*m);
    }
    CProtocol m_protocol;
};

TEST_F(BankUpTimerTest, TheTournamentEndWaitsForTheBankUpDisplay)
{
    CKeysTable& window = openKeys(m_host.cashTable());
    const char* const statics[] = {"/bank_up_background", "/st_bank_up_multiplier", "/st_bank_up_jackpot"};
    // A skin may lack some of these controls; those are left out here and in the check after the
    // timer.
    for (const char* node : statics)
        if (Poker::scl::IWindow* w = at(window, node))
            w->showWindow(true);
    // The running timer is what marks the display as showing. The test starts it by hand and later
    // fires it, so nobody waits for it to run out.
    window.setTimer(CKeysTable::kBankUpDisplayTimer, 3000, false);

    // An end for another table comes first. It must be neither shown nor kept, or a second box
    // would appear once the timer has fired.
    sendEvent(window, 5, "First place", kTableId + 1);
    sendEvent(window, 5, "You finished first");
    // Gives a wrongly posted box the chance to appear before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_host.m_boxes.count(), 0) << "the bank-up display shows";
    EXPECT_TRUE(window.tournamentEndShown() == false);

    // Fired by the test, which ends the bank-up display and releases the end held back until now.
    ASSERT_TRUE(Poker::testsupport::fireTimer(window, CKeysTable::kBankUpDisplayTimer));
    // The timer must be gone after firing, since as long as it exists later ends would be held
    // back too.
    EXPECT_EQ(window.findTimer(CKeysTable::kBankUpDisplayTimer), nullptr);
    for (const char* node : statics)
        if (Poker::scl::IWindow* w = at(window, node))
        {
            EXPECT_TRUE(w->isHidden()) << node;
        }
    // The box comes through the event loop, so the count is polled for a while and not read once.
    // Exactly 1 also rules out the other table's event.
    QTRY_COMPARE(m_host.m_boxes.count(), 1);
    EXPECT_EQ(m_host.m_boxes.texts().front().toStdString(), "You finished first");

    // Without the display the end shows at once.
    m_host.m_boxes.clear();
    // No display timer runs any more, so this end needs no firing and only the event loop has to
    // turn.
    sendEvent(window, 5, "Second");
    QTRY_COMPARE(m_host.m_boxes.count(), 1);
}

} // namespace pokerkeystest
