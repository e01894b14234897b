// The poker table's pre-selected actions when the turn comes, the rules of the seat-option boxes,
// the boxes carried between windows and the automatic seat top-up.
#include "autoactionfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "forms/table/seat/seatcashopener.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icontrol.h"
#include "serializer/cprotocol.h"
#include "table/cgamedatahelper.h"
#include "table/cseatgraphicsdata.h"
#include "table/ctablegraphicsdatabase.h"

#include "../../../stores/fakeserverworld.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace autoactiontest
{

namespace
{

// One row of the table below: the boxes ticked before the turn, the actions the server allows, and
// the play that should result.
struct CAutoCase
{
    const char* name;
    std::vector<const char*> boxes;
    // Matters for the check/call box alone: 1 is check, 2 is call, 3 is all-in. Rows that do not
    // tick that box leave it at 0.
    int checkCallMode;
    std::set<int32_t> allowed;
    const char* expected; // nullptr: nothing performed
    // A played choice is used up and its box cleared, while a choice that did not apply keeps its
    // tick.
    bool cleared;         // the pre-action boxes were unticked afterwards
};

} // namespace

// The rows pair each box with turns where it applies and turns where it does not. Where two boxes
// are ticked, bet/raise wins over call any, so the order of testing is part of the rule.
TEST_F(AutoActionTest, TheFirstTickedBoxThatAppliesPlaysItsAction)
{
    const CAutoCase cases[] = {
        {"bet/raise any with only bet", {"/chkbetraiseany"}, 0, {1, 2, 8}, "act 8 auto", true},
        {"bet/raise with raise", {"/chkbetraise"}, 0, {1, 3, 9}, "act 9 auto", true},
        {"call any calls", {"/chkcheckcallany"}, 0, {1, 3, 9}, "act 3 auto", true},
        {"call any checks", {"/chkcheckcallany"}, 0, {1, 2, 8}, "act 2 auto", true},
        {"check/call in call mode", {"/chkcheckcall"}, 2, {1, 3, 9}, "act 3 auto", true},
        {"check/call in check mode against a bet", {"/chkcheckcall"}, 1, {1, 3, 9}, nullptr, false},
        {"check/fold checks", {"/chkcheckfold"}, 0, {1, 2, 8}, "act 2 auto", true},
        {"check/fold folds", {"/chkcheckfold"}, 0, {1, 3, 9}, "act 1 auto", true},
        {"fold", {"/chkfold"}, 0, {1, 3}, "act 1 auto", true},
        {"ante", {"/chkante"}, 0, {4}, "act 4 auto", true},
        {"all-in mode", {"/chkcheckcall"}, 3, {1, 28}, "act 28 auto", true},
        {"bet/raise before call any", {"/chkbetraise", "/chkcheckcallany"}, 0, {1, 3, 9}, "act 9 auto", true},
        {"nothing ticked", {}, 0, {1, 2, 8}, nullptr, false},
    };
    CRecordingTable& window = openCash('H', 'F');
    for (const CAutoCase& c : cases)
    {
        window.m_calls.clear();
        window.clearAutoActionCheckboxes();
        // Unticked separately, since the ante box is a standing option of the seat and is not
        // among the pre-action boxes examined at the end of the loop.
        window.tick("/chkante", false);
        for (const char* node : c.boxes)
        {
            // A box missing at this table would make its row meaningless, so the test stops and
            // names it.
            ASSERT_NE(window.box(node), nullptr) << c.name << " " << node;
            window.tick(node);
        }
        // The mode is set by hand, so a row can combine it freely with the allowed actions. Mode 1
        // with {1, 3, 9} is the interesting one: the player agreed to check, so the box must not
        // turn into a call.
        window.setCheckCallMode(c.checkCallMode);
        window.show(turnState(c.allowed), true);
        // The result tells whether the decision was made automatically; false leaves it to the
        // player.
        EXPECT_EQ(window.performAutoAction(), c.expected != nullptr) << c.name;
        if (c.expected != nullptr)
        {
            // The whole list is compared, so a second play after the right one would fail too.
            EXPECT_EQ(window.m_calls, std::vector<std::string>{c.expected}) << c.name;
        }
        else
        {
            EXPECT_TRUE(window.m_calls.empty()) << c.name;
        }
        bool anyTicked = false;
        for (const char* node : {"/chkcheckfold", "/chkfold", "/chkcheckcall", "/chkbetraise",
                                 "/chkcheckcallany", "/chkbetraiseany"})
            anyTicked = anyTicked || window.ticked(node);
        // In the check-mode row cleared is false and one box is set, so a tick must remain. With
        // no boxes ticked there is nothing to keep, and the ante box is not in the list searched
        // above. empty() is asked before front(), and the std::string makes the comparison one of
        // text, not of pointers.
        EXPECT_EQ(!anyTicked, c.cleared || c.boxes.empty() || c.boxes.front() == std::string("/chkante"))
            << c.name;
    }
}

// These plays come from standing options and not from a choice for this one turn. They are
// recorded with "confirm", and they leave the pre-action boxes ticked.
TEST_F(AutoActionTest, TheSecondGroupMayConfirmAndKeepsTheBoxes)
{
    CRecordingTable& window = openCash();
    const struct
    {
        const char* name;
        bool muck;
        bool autoBlinds;
        const char* box;
        std::set<int32_t> allowed;
        uint32_t stateFlags;
        // Order matters where two actions are allowed: 16 goes before 11, 13 before 7, and 6
        // before 7. Action 11 by itself also needs the show-cards offer in the state's flags.
        const char* expected;
    } cases[] = {
        {"hide winning before muck", true, false, nullptr, {11, 16}, 0, "act 16 confirm auto"},
        {"muck with the show offer",
         true,
         false,
         nullptr,
         {11},
         Poker::CClientGameStateBase::kShowCardsOffer,
         "act 11 confirm auto"},
        {"muck without the show offer", true, false, nullptr, {11}, 0, nullptr},
        {"muck option off", false, false, nullptr, {11, 16}, 0, nullptr},
        {"sit out at the big blind", false, false, "/chksitoutnextbb", {7, 13}, 0, "act 13 confirm auto"},
        {"small blind first", false, true, nullptr, {6, 7}, 0, "act 6 confirm auto"},
        {"big blind", false, true, nullptr, {7}, 0, "act 7 confirm auto"},
    };
    for (const auto& c : cases)
    {
        window.m_calls.clear();
        // The qualified name calls the base class setter directly and bypasses an override in the
        // recording window. Otherwise a "muck on" entry could end up in the call list compared
        // below.
        window.Poker::gui::CGameOptionsHolder::setMuckLosingHand(c.muck);
        window.setAutoPostBlinds(c.autoBlinds);
        window.tick("/chksitoutnextbb", false);
        if (c.box != nullptr)
            window.tick(c.box);
        // Serves as a witness. No row allows checking or calling, so this box cannot play, and its
        // tick shows afterwards whether the second group cleared anything.
        window.tick("/chkcheckcallany");
        CClientGameState s = turnState(c.allowed);
        s.m_flags |= c.stateFlags;
        window.show(s, true);
        EXPECT_EQ(window.performAutoAction(), c.expected != nullptr) << c.name;
        if (c.expected != nullptr)
        {
            EXPECT_EQ(window.m_calls, std::vector<std::string>{c.expected}) << c.name;
        }
        EXPECT_TRUE(window.ticked("/chkcheckcallany")) << c.name << ": only the first group clears";
    }
}

// Asking repeatedly about one drawn state must not send the play twice. The function still answers
// true, so that the caller does not offer buttons for a decision already made.
TEST_F(AutoActionTest, AnAutomaticPlayIsSentOncePerState)
{
    CRecordingTable& window = openCash();
    const struct
    {
        const char* name;
        bool autoBlinds;
        const char* box;
        std::set<int32_t> allowed;
        const char* expected;
    } cases[] = {
        {"posting the big blind", true, nullptr, {7}, "act 7 confirm auto"},
        {"a ticked check box", false, "/chkcheckfold", {1, 2, 8}, "act 2 auto"},
    };
    // The entry that marks a play for this table as unanswered. It is put in and taken out by hand
    // to act out the reply.
    const std::string pending = "307 " + std::to_string(kTableId) + " 0";
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        window.m_calls.clear();
        window.setAutoPostBlinds(c.autoBlinds);
        if (c.box != nullptr)
            window.tick(c.box);
        window.show(turnState(c.allowed), true);
        m_host.m_services.m_pending.insert(pending);
        EXPECT_TRUE(window.performAutoAction()) << "the decision counts as made";
        EXPECT_TRUE(window.m_calls.empty());
        // The decision was held back while the entry was there and not lost: the next call, for
        // the same state, sends it.
        m_host.m_services.m_pending.erase(pending);
        EXPECT_TRUE(window.performAutoAction());
        EXPECT_EQ(window.m_calls, std::vector<std::string>{c.expected});
        // Answered, but the room's next state is not drawn yet: nothing is sent again.
        EXPECT_TRUE(window.performAutoAction());
        EXPECT_EQ(window.m_calls.size(), 1u);
    }
    // The next state drawn, even with the same choice, plays it again.
    const CClientGameState next = turnState({7});
    // The last row switched blind posting off, so it is switched on again before the next state is
    // drawn.
    window.setAutoPostBlinds(true);
    window.m_calls.clear();
    // Drawing is what opens the way for another automatic play. The content of the state may be
    // the same as before.
    window.show(next, true);
    EXPECT_TRUE(window.performAutoAction());
    EXPECT_EQ(window.m_calls, std::vector<std::string>{"act 7 confirm auto"});
}

// After a refusal the same state has to fall back to the player. Repeating the play would be
// refused again, and answering true would leave him without buttons.
TEST_F(AutoActionTest, ARefusedAutomaticPlayGivesTheButtonsForTheSameStateWithoutSendingAgain)
{
    CRecordingTable& window = openCash();
    window.tick("/chkcheckfold");
    window.show(turnState({1, 2, 8}), true);
    EXPECT_TRUE(window.performAutoAction());
    ASSERT_EQ(window.m_calls, std::vector<std::string>{"act 2 auto"});

    CProtocol protocol;
    // createMessage below looks the message types up by name, so they must be registered first.
    Poker::catalogue::registerCatalogue(protocol);
    auto refusal = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
    // The requester is compared as a bare address. With several base classes the address of the
    // derived object can differ from that of a base, so the pointer is converted to
    // CTableDialogCommon before it becomes void.
    refusal->setRequester(static_cast<const void*>(static_cast<Poker::forms::CTableDialogCommon*>(&window)));
    auto reply = protocol.createMessage(nullptr, protocol.messageType("Result")->id());
    reply->set<int>("resultCode", 3);
    reply->set<lum::base::CStringUtf8>("text", "Not your turn");
    refusal->setMessage(std::move(reply));
    // The second message has the type of the play request, so the window can tell that it was a
    // play that was refused and not some other request.
    refusal->setSecondMessage(protocol.createMessage(nullptr, protocol.messageType("PlayEx")->id()));
    static_cast<Poker::forms::CTableDialogCommon&>(window).onRequestFailed(refusal.get());

    EXPECT_FALSE(window.performAutoAction()) << "the player decides this state";
    EXPECT_EQ(window.m_calls.size(), 1u) << "the refused play is not sent again";
    // The next state plays the automatic action again.
    window.tick("/chkcheckfold");
    window.show(turnState({1, 2, 8}), true);
    EXPECT_TRUE(window.performAutoAction());
    EXPECT_EQ(window.m_calls.size(), 2u);
}

// The box's tick is not enough: the play depends on the box being applicable at that moment.
TEST_F(AutoActionTest, WaitForTheBigBlindPlaysOnlyWhileTheBoxShows)
{
    CRecordingTable& window = openCash();
    window.show(seatedBetweenHands());
    // This update is what shows the box and ticks it, so the test sets neither by hand.
    window.updateSeatOptionControls();
    ASSERT_TRUE(window.shown("/chkwaitbb"));
    ASSERT_TRUE(window.ticked("/chkwaitbb"));
    // Posting the blind, 7, and waiting, 14, are both allowed, and the ticked box decides for 14.
    window.show(turnState({7, 14}), true);
    EXPECT_TRUE(window.performAutoAction());
    EXPECT_EQ(window.m_calls, std::vector<std::string>{"act 14 confirm auto"});
    window.m_calls.clear();
    // Switched off with the box still ticked from before and without another call of
    // updateSeatOptionControls. The play must be withheld all the same.
    m_host.m_model.m_configFlags["WaitBBActionEnabled"] = false;
    window.show(turnState({7, 14}), true);
    EXPECT_FALSE(window.performAutoAction());
}

// Fold has a faster counterpart at such a table, so a ticked fold box is ignored. The ante belongs
// to another decision and is not affected.
TEST_F(AutoActionTest, AtAFastFoldTableFoldIsNeverPreSelectedButTheAnteStillPosts)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    table.m_flags |= Poker::CTableInfoPermanent::flagFastFold;
    m_host.m_options.useFoldAsFastFold = true;
    CRecordingTable& window = open(table);
    window.tick("/chkfold");
    window.show(turnState({1, 27}), true);
    EXPECT_FALSE(window.performAutoAction());
    EXPECT_TRUE(window.m_calls.empty());
    window.tick("/chkante");
    // Fold is allowed and its box is still ticked from the first part, so this also shows that the
    // ignored fold does not block the ante.
    window.show(turnState({1, 4, 27}), true);
    EXPECT_TRUE(window.performAutoAction());
    EXPECT_EQ(window.m_calls, std::vector<std::string>{"act 4 auto"});
}

// A Chinese-poker window: turn controls its skin lacks are made on the window.
class CChineseTable : public CRecordingTable
{
public:
    using CRecordingTable::CRecordingTable;

    // Call it after the window is open and before the first check. Controls the skin already
    // provides are kept; the missing ones are created as children of the window.
    void makeTurnControls()
    {
        const Poker::scl::CFont font;
        // The number is advanced for each control, created or not, so a control's id depends on
        // its place in the list and not on what the skin contains.
        int id = 11699;
        for (Poker::scl::ICheckBox* box : sortCardsBoxes())
        {
            if (!Poker::scl::WIN(box)->isWindow())
                box->create(this, Poker::scl::CPosition(10, 10, 40, 16), "sort", font, 0, id);
            ++id;
            // Hidden at the start, so that whatever is visible later was shown by the window's own
            // code.
            Poker::scl::WIN(box)->showWindow(false);
        }
        for (Poker::scl::IButton* button : chineseTurnButtons())
        {
            if (!Poker::scl::WIN(button)->isWindow())
                button->create(this, Poker::scl::CPosition(10, 10, 24, 18), "x", font, 0, id);
            ++id;
            Poker::scl::WIN(button)->showWindow(false);
        }
    }
    // The three sort boxes and the fourth turn button, which follow one rule of visibility. The
    // other three turn buttons belong to the rows and are in clearButtons().
    std::vector<Poker::scl::IWindow*> sortControls() const
    {
        const auto boxes = sortCardsBoxes();
        return {Poker::scl::WIN(boxes[0]), Poker::scl::WIN(boxes[1]), Poker::scl::WIN(boxes[2]),
                Poker::scl::WIN(chineseTurnButtons()[3])};
    }
    std::vector<Poker::scl::IButton*> clearButtons() const
    {
        const auto buttons = chineseTurnButtons();
        return {buttons[0], buttons[1], buttons[2]};
    }
};

// The own seat is deliberately moved away from index 0, so that code mixing up the seat's index in
// the state with its place on the screen is caught.
TEST_F(AutoActionTest, AChineseTurnShowsTheSortControlsAndTheClearButtonsAtTheOwnRows)
{
    CChineseTable* window = m_host.openAs<CChineseTable>(m_host.cashTable(6, 'F', 'U'));
    ASSERT_NE(window, nullptr);
    window->makeTurnControls();
    // A control that was not created counts as not shown, so isWindow is asked before isHidden.
    const auto shownNow = [](Poker::scl::IWindow* w) { return w->isWindow() && !w->isHidden(); };

    // Another seat's turn: nothing of the turn shows.
    CClientGameState s = handState('F');
    window->show(s);
    window->updateSeatOptionControls();
    for (Poker::scl::IWindow* w : window->sortControls())
        EXPECT_FALSE(shownNow(w));

    // The own turn: the sort controls show, each clear button at its row of the own seat (the
    // own seat drawn at another place than its index).
    Poker::gui::CTableGraphicsDataBase& graphics = *window->graphicsData();
    s.m_clientIdx = 2;
    s.m_activeIdx = 2;
    // The own player id is copied to seat 2 before seat 0 gets another one. In the reverse order
    // both seats would end up with 777.
    s.m_seats[2].m_playerId = s.m_seats[0].m_playerId;
    s.m_seats[0].m_playerId = 777;
    s.m_availableActions = {21};
    const Poker::scl::CPosition rows[] = {Poker::scl::CPosition(300, 100, 24, 18),
                                          Poker::scl::CPosition(300, 130, 24, 18),
                                          Poker::scl::CPosition(300, 160, 24, 18)};
    window->show(s, true);
    // Each seat first gets the same false place at (1, 1). A button placed by the wrong seat lands
    // there and fails the position check below.
    for (Poker::gui::CSeatGraphicsData& seat : graphics.m_seats)
        seat.m_clearFrontButtonPos = seat.m_clearMiddleButtonPos = seat.m_clearBackButtonPos =
            Poker::scl::CPosition(1, 1, 24, 18);
    // Graphics seats are ordered by their place on the screen, so the state's index 2 has to be
    // mapped before it can be used here.
    Poker::gui::CSeatGraphicsData& own = graphics.m_seats[size_t(graphics.mapSeatIndex(2))];
    own.m_clearFrontButtonPos = rows[0];
    own.m_clearMiddleButtonPos = rows[1];
    own.m_clearBackButtonPos = rows[2];
    window->updateSeatOptionControls();
    for (Poker::scl::IWindow* w : window->sortControls())
        EXPECT_TRUE(shownNow(w));
    for (size_t i = 0; i < 3; ++i)
    {
        Poker::scl::IButton* button = window->clearButtons()[i];
        EXPECT_TRUE(shownNow(Poker::scl::WIN(button))) << i;
        // At the row's place; a skin button keeps the size of its picture.
        EXPECT_EQ(Poker::scl::CTRL(button)->originalPosition().topLeft(), rows[i].topLeft()) << i;
        // The position stored in the control is checked above and the real rectangle here, so a
        // button that knows its row but was not moved is noticed.
        EXPECT_EQ(Poker::scl::WIN(button)->windowRect().top(), rows[i].top()) << i;
    }

    // Hiding the action controls hides them all again.
    window->hideActionControls();
    for (Poker::scl::IWindow* w : window->sortControls())
        EXPECT_FALSE(shownNow(w));
    for (Poker::scl::IButton* button : window->clearButtons())
        EXPECT_FALSE(shownNow(Poker::scl::WIN(button)));
}

// --- the option boxes' rules ---------------------------------------------------------------------

TEST_F(AutoActionTest, TheBlindBoxShowsForASeatedPlayerOfABlindGameOnly)
{
    // The first row is the good case, and each other row departs from it in one respect, so a
    // failure points to the rule concerned.
    const struct
    {
        const char* name;
        int32_t game;
        uint32_t tableFlags;
        bool seated;
        bool away;
        bool shown;
    } cases[] = {
        {"hold'em", 'H', 0, true, false, true},
        {"not seated", 'H', 0, false, false, false},
        {"away", 'H', 0, true, true, false},
        {"stud", 'S', 0, true, false, false},
        {"ante-only table", 'H', 0x2000, true, false, false},
        {"turkish", 'K', 0, true, false, false},
    };
    for (const auto& c : cases)
    {
        // Stud is opened as fixed limit, the other games with the 'U' structure.
        Poker::CTableInfoPermanent table = m_host.cashTable(6, c.game, c.game == 'S' ? 'F' : 'U');
        table.m_flags |= c.tableFlags;
        CRecordingTable& window = open(table);
        CClientGameState s = seatedBetweenHands();
        // The table record and the state both name the game. Left unset, the state would keep the
        // fixture's default and contradict the table.
        s.m_gameType = c.game;
        if (!c.seated)
            s.m_clientIdx = Poker::CClientGameStateBase::kNoSeat;
        if (c.away)
            s.m_seats[0].m_stateFlags |= Poker::CBaseSeat::kSittingOut;
        window.show(s);
        window.updateSeatOptionControls();
        // The rule and the box are compared with the same expectation, so neither can change
        // without the other.
        EXPECT_EQ(window.canPostBlind(), c.shown) << c.name;
        EXPECT_EQ(window.shown("/chkblind"), c.shown) << c.name;
        if (!c.shown)
        {
            // Waiting for the big blind makes sense only where a blind can be posted, so that box
            // and its help label go together with the blind box.
            EXPECT_FALSE(window.shown("/chkwaitbb")) << c.name;
            EXPECT_FALSE(window.shown("/label-wait-bb-help")) << c.name;
        }
        // The next row opens another window under the same table id, so this one is closed first;
        // its reference is dead from here on.
        m_host.closeAll();
    }
    CRecordingTable& tournament = open(m_host.tournamentTable(7));
    tournament.show(seatedBetweenHands());
    EXPECT_FALSE(tournament.canPostBlind());
}

// Ticking by itself is a change the server has to learn about, but just at the moment the box
// appears. Later updates must neither repeat the command nor override the player.
TEST_F(AutoActionTest, TheWaitForTheBigBlindBoxTicksShowsAndTellsTheServerOnce)
{
    CRecordingTable& window = openCash();
    // Cleared beforehand, so that the tick found below can come only from the update.
    window.tick("/chkwaitbb", false);
    window.show(seatedBetweenHands());
    // Requests made while opening and showing the table are dropped, which lets the exact
    // comparison of commands below work.
    m_host.m_services.m_requests.clear();
    window.updateSeatOptionControls();
    EXPECT_TRUE(window.shown("/chkwaitbb"));
    EXPECT_TRUE(window.ticked("/chkwaitbb"));
    EXPECT_TRUE(window.shown("/label-wait-bb-help"));
    EXPECT_EQ(window.controlAt("/label-wait-bb-help")->text(),
              window.getText("dlg.table.label-wait-bb-help.on"));
    EXPECT_EQ(commands(), std::vector<std::string>{command(2)});
    // The box is visible by now, so this second update takes the other path and sends nothing.
    window.updateSeatOptionControls();
    EXPECT_EQ(commands().size(), 1u) << "a visible box keeps its state";

    // A seat that may not wait (flag P), the configuration's switch off, or the own turn: hidden.
    const struct
    {
        const char* name;
        // The three switches are independent, and each row sets one of them to its hiding value.
        bool noWait;
        bool enabled;
        bool ownTurn;
    } hidden[] = {
        {"flag P", true, true, false}, {"switch off", false, false, false}, {"own turn", false, true, true}};
    for (const auto& c : hidden)
    {
        m_host.m_model.m_configFlags["WaitBBActionEnabled"] = c.enabled;
        CClientGameState s = c.ownTurn ? turnState({7, 14}) : seatedBetweenHands();
        if (c.noWait)
            s.m_seats[0].m_stateFlags |= Poker::CBaseSeat::kNoWaitBigBlind;
        window.show(s, c.ownTurn);
        window.updateSeatOptionControls();
        EXPECT_FALSE(window.shown("/chkwaitbb")) << c.name;
        // Puts back the good conditions and checks that the box returns. Each row thus begins with
        // a visible box, and its disappearance is really caused by that row.
        m_host.m_model.m_configFlags["WaitBBActionEnabled"] = true;
        window.show(seatedBetweenHands());
        window.updateSeatOptionControls();
        EXPECT_TRUE(window.shown("/chkwaitbb")) << c.name;
    }
}

// One box per row, with the table settings that should bring it up or keep it away. Neighbouring
// rows mostly differ in a single setting, such as 'U' against 'F' for running it twice.
TEST_F(AutoActionTest, TheOtherOptionBoxesFollowTheirRules)
{
    const struct
    {
        const char* name;
        int32_t game;
        int32_t pot;
        int32_t runItTwiceMode;
        int32_t money;
        uint32_t tableFlags;
        int64_t ante;
        bool acceptStraddleDefault;
        const char* node;
        bool shown;
        // The default lets rows about the time between hands leave the value out. The muck rows
        // need it: the box shows at table state 2 but not at state 1 or between hands.
        int32_t handTableState = -1; // -1: between hands; else in the hand at that table state
    } cases[] = {
        {"muck between hands", 'H', 'U', '_', 'R', 0, 0, false, "/chkmuck", false},
        {"muck at the showdown", 'H', 'U', '_', 'R', 0, 0, false, "/chkmuck", true, 2},
        {"muck while betting", 'H', 'U', '_', 'R', 0, 0, false, "/chkmuck", false, 1},
        {"run it twice at no limit", 'H', 'U', 'P', 'R', 0, 0, false, "/chk-run-it-twice", true},
        {"run it twice at fixed limit", 'H', 'F', 'P', 'R', 0, 0, false, "/chk-run-it-twice", false},
        {"run it twice not offered", 'O', 'P', '_', 'R', 0, 0, false, "/chk-run-it-twice", false},
        {"run it twice at stud", 'S', 'F', 'P', 'R', 0, 0, false, "/chk-run-it-twice", false},
        {"ante game", 'H', 'U', '_', 'R', 0, 2, false, "/chkante", true},
        {"no ante", 'H', 'U', '_', 'R', 0, 0, false, "/chkante", false},
        {"stud ante", 'S', 'F', '_', 'R', 0, 0, false, "/chkante", true},
        {"bank up with real money", 'H', 'U', '_', 'R', 0, 0, false, "/chk-bank-up", true},
        {"bank up with play money", 'H', 'U', '_', 'P', 0, 0, false, "/chk-bank-up", false},
        {"straddle table", 'H', 'U', '_', 'R', 0x20, 0, false, "/chk-straddle", true},
        {"straddle is the default", 'H', 'U', '_', 'R', 0x20, 0, true, "/chk-straddle", false},
        {"no straddle", 'H', 'U', '_', 'R', 0, 0, false, "/chk-straddle", false},
    };
    for (const auto& c : cases)
    {
        // Set again in each row, so the value of a straddle row does not carry over to the next.
        m_host.m_model.m_configFlags["AcceptStraddleIsDefaultAutoAct"] = c.acceptStraddleDefault;
        Poker::CTableInfoPermanent table =
            m_host.m_fixtures.addCashTable(kTableId, c.game, c.pot, 5, 10, 6, c.money);
        // Added to the flags the fixture already gave the table, not put in their place.
        table.m_flags |= c.tableFlags;
        table.m_runItTwiceMode = c.runItTwiceMode;
        table.m_ante = c.ante;
        CRecordingTable& window = open(table);
        CClientGameState s = seatedBetweenHands();
        if (c.handTableState >= 0)
        {
            // Replaces the whole state, which is why the game type is set after this block. Set
            // earlier, it would be overwritten here.
            s = handState();
            s.m_tableState = c.handTableState;
        }
        s.m_gameType = c.game;
        window.show(s);
        window.updateSeatOptionControls();
        EXPECT_EQ(window.shown(c.node), c.shown) << c.name;
        m_host.closeAll();
    }
}

// Call any promises to call later bets of any size, which has no meaning where the choices are
// all-in or fold.
TEST_F(AutoActionTest, AnAllInOrFoldTableNeverShowsCallAny)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    table.m_flags |= Poker::CTableInfoPermanent::flagAllInOrFold;
    CRecordingTable& window = open(table);
    window.show(handState());
    // Asks for the boxes directly, while the update further down reaches them through the usual
    // rules. Both ways have to leave call any out.
    window.showAutoActionBoxes(true);
    EXPECT_TRUE(window.shown("/chkcheckcall"));
    EXPECT_FALSE(window.shown("/chkcheckcallany"));
    window.UpdateAutoActionCheckboxes();
    EXPECT_FALSE(window.shown("/chkcheckcallany"));
}

// --- the boxes between windows -------------------------------------------------------------------

TEST_F(AutoActionTest, TheOptionsRecordCarriesTheBoxesAndSendsWhatTheServerMustLearn)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    // The straddle flag, needed at both windows so that the straddle box applies there.
    table.m_flags |= 0x20;
    CRecordingTable& window = open(table);
    window.show(seatedBetweenHands());
    window.tick("/chkcheckfold");
    window.tick("/chk-straddle");
    lum::base::CStringUtf8 options;
    window.getAutoActionOptions(options);
    // Index 21 is the highest one read below, so at least 22 bytes must be there.
    ASSERT_GE(options.size(), 22u);
    EXPECT_EQ(options.c_str()[9], '\1');
    EXPECT_EQ(options.c_str()[21], '\1');
    // A byte whose box was not ticked. It shows that the ones above stand for the two ticks and
    // are not a general filling.
    EXPECT_EQ(options.c_str()[10], '\0');

    CRecordingTable& other = open(table);
    other.show(seatedBetweenHands());
    // Cleared after the window is open and drawn, so that the commands compared below come from
    // applying the record.
    m_host.m_services.m_requests.clear();
    std::string bytes(22, '\0');
    bytes[6] = '\1';  // muck
    bytes[7] = '\1';  // run it twice
    bytes[9] = '\1';  // check/fold
    bytes[21] = '\0'; // straddle off
    // The length is passed along because the record contains zero bytes. Taken as a C string it
    // would end at the first one and appear empty.
    other.setAutoActionOptions(lum::base::CStringUtf8(bytes.data(), bytes.size()));
    EXPECT_TRUE(other.ticked("/chkcheckfold"));
    // Muck is applied before run it twice, and both go through the window's setters, which is how
    // they get into the call list.
    EXPECT_EQ(other.m_calls, (std::vector<std::string>{"muck on", "run it twice on"}));
    // The prize-sharing byte goes first (16: off); muck on reaches the server as its two
    // commands, straddle off as its own.
    EXPECT_EQ(commands(), (std::vector<std::string>{command(16), command(12), command(3), command(28)}));
}

// Byte 6 stays zero here and still yields "muck off": an option that is off in the record is
// applied too, not skipped, so the receiving window cannot keep an older setting.
TEST_F(AutoActionTest, RunItTwiceFromTheRecordAtAStudTableGoesThroughItsSetterAlone)
{
    CRecordingTable& window = open(m_host.cashTable(6, 'S', 'F'));
    CClientGameState s = seatedBetweenHands();
    s.m_gameType = 'S';
    window.show(s);
    m_host.m_services.m_requests.clear();
    // 22 zero bytes mean that everything is off. Just the run-it-twice byte is then set.
    std::string bytes(22, '\0');
    bytes[7] = '\1';
    window.setAutoActionOptions(lum::base::CStringUtf8(bytes.data(), bytes.size()));
    EXPECT_EQ(window.m_calls, (std::vector<std::string>{"muck off", "run it twice on"}));
    // Run it twice at stud sends nothing; after the prize-sharing byte, muck off goes out as its
    // two commands.
    EXPECT_EQ(commands(), (std::vector<std::string>{command(16), command(13), command(4)}));
}

// Commands 19 and 20 are the on and off of one option, so each change sends one command.
TEST_F(AutoActionTest, SittingOutTheNextBigBlindSendsItsCommandExceptAtATournament)
{
    CRecordingTable& window = openCash();
    m_host.m_services.m_requests.clear();
    window.setSitOutNextBigBlind(true);
    EXPECT_TRUE(window.isSitOutNextBigBlindChecked());
    window.setSitOutNextBigBlind(false);
    EXPECT_EQ(commands(), (std::vector<std::string>{command(19), command(20)}));
    window.setSitOutNextBigBlind(true);
    // Clears the tick that was just set again. The commands were compared before this point, so
    // this part is about the box alone.
    window.clearSitOutCheckbox();
    EXPECT_FALSE(window.isSitOutNextBigBlindChecked());
    m_host.closeAll();

    CRecordingTable& tournament = open(m_host.tournamentTable(7));
    m_host.m_services.m_requests.clear();
    // The same call as at the cash table, made after clearing the requests, and here it must stay
    // silent.
    tournament.setSitOutNextBigBlind(true);
    EXPECT_TRUE(commands().empty());
}

// --- buttons enabled and the back button ------------------------------------------------------------

TEST_F(AutoActionTest, AnActionButtonIsEnabledByItsAction)
{
    CRecordingTable& window = openCash();
    Poker::gui::CWidgetActionButton& button = *window.actionButtons().front();
    // The button must be shown first, because the update skips hidden ones.
    button.showWindow(true);
    // Action 0 means that no action is assigned, so there is nothing a click could do.
    button.setAction(0);
    window.updateActionButtonEnabled(&button);
    EXPECT_FALSE(button.isEnabled());
    button.setAction(1);
    window.updateActionButtonEnabled(&button);
    EXPECT_TRUE(button.isEnabled());
    // The button still has action 1, which would enable it if it were looked at. It stays
    // disabled, and that proves the hidden button was skipped.
    button.setEnabled(false);
    button.showWindow(false);
    window.updateActionButtonEnabled(&button);
    EXPECT_FALSE(button.isEnabled()) << "a hidden button is left alone";
}

// --- the seat's top-up -----------------------------------------------------------------------------

TEST_F(AutoActionTest, TheTablesAutoRebuyTopsUpBelowItsThresholdOnly)
{
    const Poker::CTableInfoPermanent table = m_host.m_fixtures.addCashTable(kTableId, 'H', 'U', 1, 2, 6);
    // Far more than any top-up here needs, so a missing request cannot be blamed on the balance.
    m_host.m_services.m_balance = 100000;
    CRecordingTable& window = open(table);
    window.setTableAutoRebuy(50, 100);
    // The limit is exclusive: 99 is topped up and 100 is not. The third value goes below it again,
    // so one refusal does not switch the top-up off.
    for (const auto& [stack, topped] : {std::pair<int64_t, bool>{99, true}, {100, false}, {60, true}})
    {
        m_host.m_services.m_requests.clear();
        CClientGameState s = seatedBetweenHands();
        // The stack is split into cash and a bet of 10 to show that both count. For 100 the cash
        // is 90, which alone would be under the limit, yet no top-up may be sent.
        s.m_seats[0].m_cash = stack - 10;
        s.m_seats[0].m_bet = 10;
        store(window, s);
        window.checkSeatCashTopUp();
        bool sent = false;
        // Searched by the beginning of the text, because the request carries further data and
        // other requests may stand beside it.
        for (const std::string& r : m_host.requests())
            sent = sent || r.rfind("AddSeatCash", 0) == 0;
        EXPECT_EQ(sent, topped) << stack;
    }
    // A sit-down awaiting its reply holds the top-up back.
    m_host.m_services.m_requests.clear();
    // The state is still the one with 60, which did send a top-up in the loop. The pending entry
    // is therefore the reason for the silence.
    m_host.m_services.m_pending.insert("11 " + std::to_string(kTableId));
    window.checkSeatCashTopUp();
    EXPECT_TRUE(m_host.requests().empty());
}

// The game id for which chips were asked is remembered. It blocks a second prompt in that game and
// falls back to 0 once the seat has chips again.
TEST_F(AutoActionTest, AnEmptyStackAsksForChipsOncePerGame)
{
    CRecordingTable& window = openCash();
    CClientGameState s = seatedBetweenHands();
    s.m_gameId = 70;
    s.m_seats[0].m_cash = 0;
    store(window, s);
    window.checkSeatCashTopUp();
    // A repeated check for the same game, before the first prompt has even run, must not queue
    // another one.
    window.checkSeatCashTopUp();
    // The prompt is not opened inside the check but queued, so the event loop has to run before
    // the call shows up.
    QApplication::processEvents();
    EXPECT_EQ(window.m_calls, std::vector<std::string>{"add chips"});
    EXPECT_EQ(window.emptyStackGameId(), 70);

    // A later game with chips on the seat, in the hand: the prompt may come again.
    CClientGameState later = handState();
    later.m_gameId = 71;
    store(window, later);
    window.checkSeatCashTopUp();
    // Back at 0, so the empty stack of game 72 below counts as a new occasion.
    EXPECT_EQ(window.emptyStackGameId(), 0);
    s.m_gameId = 72;
    store(window, s);
    window.checkSeatCashTopUp();
    QApplication::processEvents();
    EXPECT_EQ(window.m_calls.size(), 2u);
}

// A stack lost all in asks for chips once the hand is over as the table draws it: not while the
// hand runs, nor while its run-out is still being drawn although the newest state says it is lost.
TEST_F(AutoActionTest, AStackLostAllInAsksForChipsOnlyOnceTheTableShowsTheHandOver)
{
    // store() changes the newest state the window knows and show() the one it draws. The test lets
    // the two differ in order to catch a prompt that follows the newest state alone.
    CRecordingTable& window = openCash();
    CClientGameState allIn = handState();
    allIn.m_gameId = 70;
    allIn.m_seats[0].m_cash = 0;
    CClientGameState lost = seatedBetweenHands();
    lost.m_tableState = 3;
    lost.m_gameId = 70;
    lost.m_seats[0].m_cash = 0;
    // Returns a copy of the list as it stands after the queued prompts have run. The list is not
    // cleared between the steps.
    const auto check = [&]
    {
        window.checkSeatCashTopUp();
        QApplication::processEvents();
        return window.m_calls;
    };

    store(window, allIn);
    EXPECT_TRUE(check().empty()) << "the whole stack in the pot of a running hand";
    store(window, lost);
    // The drawn state goes back to the running hand while the stored one already has its end.
    window.show(allIn);
    EXPECT_TRUE(check().empty()) << "the run-out is still being drawn";
    // The game must not be marked as asked while the prompt is held back, or the prompt due after
    // the run-out would be suppressed.
    EXPECT_EQ(window.emptyStackGameId(), 0);
    window.show(lost);
    EXPECT_EQ(check(), std::vector<std::string>{"add chips"});
    EXPECT_EQ(window.emptyStackGameId(), 70);
}

// A stack the hands have left below the table's minimum buy-in offers the add-chips dialog once the
// hand is over as the table draws it, and once only until the stack is back at the minimum.
TEST_F(AutoActionTest, AStackBelowTheMinimumBuyInOffersToAddChipsOnceBetweenHands)
{
    Poker::CTableInfoPermanent table = m_host.cashTable();
    table.m_minBuyinAmount = 400;
    table.m_maxBuyinAmount = 1000;
    // The changed limits are put into the table store as well as into the record the window is
    // opened with, so both sources give the same minimum.
    m_host.m_model.m_tables.setTableInfoPermanent(table);
    CRecordingTable& window = open(table);
    // The offers are a running total. 400 is still enough, 390 waits until the hand ends and is
    // offered once, 600 ends that spell, and 150 then starts a new one with the second offer.
    const struct
    {
        const char* step;
        uint32_t game;
        int32_t tableState; // 1: in the hand, 3: its end, 0: between hands
        int64_t stack;
        size_t offers; // add-chips calls made by then
    } steps[] = {
        {"at the minimum between hands", 70, 0, 400, 0},
        {"below it in a running hand", 71, 1, 390, 0},
        {"below it at the hand's end", 71, 3, 390, 1},
        {"still below it at the next deal", 72, 0, 390, 1},
        {"in the next hand", 72, 1, 380, 1},
        {"back at the minimum", 73, 0, 600, 1},
        {"below it again", 74, 0, 150, 2},
    };
    for (const auto& step : steps)
    {
        CClientGameState s = step.tableState == 1 ? handState() : seatedBetweenHands();
        // Set after choosing the base state, because the hand's end, 3, and the pause, 0, both
        // start from the state between hands.
        s.m_tableState = step.tableState;
        s.m_gameId = step.game;
        s.m_seats[0].m_cash = step.stack;
        store(window, s);
        window.checkSeatCashTopUp();
        QApplication::processEvents();
        EXPECT_EQ(window.m_calls.size(), step.offers) << step.step;
    }

    // The drawn table still in the hand: not yet.
    window.m_calls.clear();
    CClientGameState running = handState();
    running.m_gameId = 75;
    CClientGameState ended = seatedBetweenHands();
    ended.m_tableState = 3;
    ended.m_gameId = 75;
    ended.m_seats[0].m_cash = 600;
    store(window, ended);
    // The stack of 600 is checked first to end the spell left over from 150 above. Without this
    // step the drop to 300 would count as already offered.
    window.checkSeatCashTopUp();
    ended.m_seats[0].m_cash = 300;
    store(window, ended);
    // The newest state has the hand over and the stack short, but the table still draws the
    // running hand, so the offer has to wait.
    window.show(running);
    window.checkSeatCashTopUp();
    QApplication::processEvents();
    EXPECT_TRUE(window.m_calls.empty()) << "offered over a hand still drawn as running";
    window.show(ended);
    // Nothing but the drawn state has changed since the silent check, and the waiting offer now
    // comes.
    window.checkSeatCashTopUp();
    QApplication::processEvents();
    EXPECT_EQ(window.m_calls, std::vector<std::string>{"add chips"});

    // The offer's moment passed before it ran (the player stood up): no dialog, and no warning
    // that chips may not be added now.
    window.m_calls.clear();
    ended.m_gameId = 76;
    ended.m_seats[0].m_cash = 600;
    store(window, ended);
    // Again above the minimum for one check, so that the drop that follows is a new occasion.
    window.checkSeatCashTopUp();
    ended.m_seats[0].m_cash = 300;
    store(window, ended);
    // Queues the offer. The event loop is deliberately not run yet, which leaves room for the
    // player to stand up in between.
    window.checkSeatCashTopUp();
    CClientGameState stoodUp = ended;
    // An index equal to the number of seats lies past the last seat, so the state has no seat for
    // the player.
    stoodUp.m_clientIdx = stoodUp.m_seats.size();
    store(window, stoodUp);
    // The queued offer runs here and has to look at the newest state again instead of trusting the
    // one it was queued for.
    QApplication::processEvents();
    EXPECT_TRUE(window.m_calls.empty()) << "an offer run after its moment had passed";

    // A table without a minimum never offers.
    m_host.closeAll();
    CRecordingTable& plain = openCash();
    CClientGameState s = seatedBetweenHands();
    // Short but not empty, so the prompt for an empty stack cannot appear here either and the list
    // must stay clean.
    s.m_seats[0].m_cash = 5;
    store(plain, s);
    plain.checkSeatCashTopUp();
    QApplication::processEvents();
    EXPECT_TRUE(plain.m_calls.empty());
}

// The add-chips offer of a short stack, still open when the next hand brings the player's turn,
// gives way to the turn: a dialog modal over the window would hide the plate and the board and
// hold the action buttons while the clock runs. It closes as cancelled. A dialog the player opened
// with the button stays: he is choosing his chips.
TEST_F(AutoActionTest, AnOpenAddChipsOfferClosesWhenThePlayersTurnComes)
{
    // The other tests just read the recorded "add chips". This one watches a real dialog, so the
    // real one is registered in the window factory.
    Poker::forms::registerSeatCash(Poker::forms::tableWindowFactory());
    // The turn's controls come only while the game server is connected.
    Poker::cdm::test::CFakeWorld world;
    auto server = std::make_shared<Poker::cdm::CServerCB>(&world, "game-1");
    server->connect(Poker::cdm::CServerAddress{"10.0.0.1", 7001}, false);
    m_host.m_services.m_gameServer = server;
    // The clean-up sits in a destructor because a failing ASSERT leaves the test early. It is
    // declared after the server objects and thus runs before they are destroyed, and it closes the
    // windows before taking the server and the dialog factory away.
    struct CDisconnect
    {
        kavtest::CTableHost& host;
        ~CDisconnect()
        {
            host.closeAll();
            host.m_services.m_gameServer.reset();
            Poker::forms::tableWindowFactory().seatCash = nullptr;
        }
    } disconnect{m_host};
    Poker::CTableInfoPermanent table = m_host.cashTable();
    table.m_minBuyinAmount = 400;
    table.m_maxBuyinAmount = 1000;
    m_host.m_model.m_tables.setTableInfoPermanent(table);
    CRecordingTable& window = open(table);
    window.m_openAddChips = true;
    // Looks the dialog up among the window's children each time instead of keeping a pointer,
    // since the dialog may be destroyed between two calls. Null means that none is open.
    auto openDialog = [&window]() -> Poker::forms::CSeatCashDialog*
    {
        for (Poker::scl::IWindow* child : Poker::scl::WIN(&window)->childWindows())
            if (auto* dialog = dynamic_cast<Poker::forms::CSeatCashDialog*>(child);
                dialog != nullptr && dialog->isWindow())
                return dialog;
        return nullptr;
    };
    const struct
    {
        const char* what;
        bool offered; // opened by the table for the short stack, else by the player's button
        bool closes;
    } cases[] = {{"the table's offer", true, true}, {"the player's own dialog", false, false}};
    // Advanced for each hand so that no state looks like a repetition of an earlier one, where an
    // offer might be held back.
    uint32_t game = 80;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CClientGameState between = seatedBetweenHands();
        between.m_gameId = ++game;
        between.m_seats[0].m_cash = 300;
        store(window, between);
        // The two ways lead to the same kind of dialog over the same short stack. Just the origin
        // differs, and it decides whether the turn may close the dialog.
        if (c.offered)
            window.checkSeatCashTopUp();
        else
            window.addMoneyButtonClicked();
        QApplication::processEvents();
        Poker::forms::CSeatCashDialog* dialog = openDialog();
        ASSERT_NE(dialog, nullptr) << "the add-chips dialog over the window";
        ASSERT_TRUE(dialog->addChips());
        // The dialog may be deleted once it closes. QPointer then reads null, and the checks below
        // do not touch freed memory.
        QPointer<QObject> alive(dialog->qObject());

        // Another seat acts: the dialog stays.
        CClientGameState other = handState();
        other.m_gameId = ++game;
        other.m_seats[0].m_cash = 300;
        store(window, other);
        // The notification is the same one that later closes the offer. Here another seat has the
        // turn, so it must have no effect on the dialog.
        window.onGameActionsChanged();
        QApplication::processEvents();
        EXPECT_FALSE(alive.isNull()) << "closed before the player's turn";

        CClientGameState turn = turnState({1, 3, 9});
        // The game id is not advanced: the turn comes in the hand that was already running when
        // the dialog was left open.
        turn.m_gameId = game;
        turn.m_seats[0].m_cash = 300;
        store(window, turn);
        window.show(turn, true);
        window.onGameActionsChanged();
        // Hidden counts as closed too, since deletion may come later. The limits differ on
        // purpose: a closing dialog gets five seconds, while the one that should stay must sit out
        // the full wait, so that is kept to 300 ms.
        const bool gone =
            QTest::qWaitFor([&alive] { return alive.isNull() || !alive->property("visible").toBool(); },
                            c.closes ? 5000 : 300);
        EXPECT_EQ(gone, c.closes);
        // The player's own dialog is still open and is closed by hand, so that the last checks see
        // the window without one in both rows.
        if (!c.closes && !alive.isNull())
            dialog->closeForm(0);
        // The result is not used here. The next line asks again and reports a dialog that is still
        // open.
        QTest::qWaitFor([&openDialog] { return openDialog() == nullptr; }, 5000);
        EXPECT_EQ(openDialog(), nullptr);
        EXPECT_TRUE(window.canAddChips()) << "the button offers chips again after the hand";
    }
}

} // namespace autoactiontest
