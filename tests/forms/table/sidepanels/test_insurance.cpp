// The insurance offer and its full panel on the table host: the amounts of the slider, the odds
// texts, the decisions sent, a repeated offer, the seat rows, unticking outs and the closing rules.
#include "sidepanelsfixture.h"

#include "forms/table/panels/cinsurancefullpanel.h"
#include "forms/table/panels/cinsuranceminipanel.h"
#include "gamestate/cclientgamestate.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"
#include "table/cgamedatahelperbase.h"

#include <algorithm>

namespace sidepanelstest
{

using Poker::forms::CInsuranceFullPanel;
using Poker::forms::CInsuranceMiniPanel;

// The step is the bound divided by twenty, rounded to a round amount, and the bound itself closes
// the list when the steps don't meet it. For 2050 the steps run from 0 to 2000, which is 21
// positions, and 2050 is added as the 22nd.
TEST(InsuranceAmounts, StepsOfATwentiethEndingWithTheBound)
{
    const struct
    {
        int64_t bound;
        int64_t multiplier;
        size_t positions;
        int64_t step;
    } cases[] = {
        {20000, 100, 21, 1000}, // 200.00: steps of 10.00
        {150, 100, 16, 10},     // 1.50: steps of 0.10
        {1000, 100, 11, 100},   // 10.00: f = 0.5, steps of 1.00
        {2050, 100, 22, 100},   // 20.50: f = 1.025, steps of 1.00, then the bound
        {7, 1, 8, 1},           // chips without decimals: one unit, never 0
    };
    for (const auto& c : cases)
    {
        const std::vector<int64_t> amounts = Poker::forms::insuranceAmounts(c.bound, c.multiplier);
        // Fatal, because front, back and the index 1 below would be undefined on an empty vector.
        ASSERT_FALSE(amounts.empty());
        EXPECT_EQ(amounts.front(), 0) << c.bound;
        EXPECT_EQ(amounts.back(), c.bound) << c.bound;
        EXPECT_EQ(amounts.size(), c.positions) << c.bound;
        EXPECT_EQ(amounts[1], c.step) << c.bound;
    }
    // A zero or negative bound still yields one position, 0, so the callers of the function get a
    // list they can index at 0.
    EXPECT_EQ(Poker::forms::insuranceAmounts(0, 100), std::vector<int64_t>{0});
    EXPECT_EQ(Poker::forms::insuranceAmounts(-5, 100), std::vector<int64_t>{0});
}

// Whole odds are written without a decimal point, and the -1 that stands at index 0 of the
// fixture's odds table is printed as it is.
TEST(InsuranceAmounts, OddsTexts)
{
    EXPECT_EQ(CInsuranceMiniPanel::oddsText(1.5).toStdString(), "1.5");
    EXPECT_EQ(CInsuranceMiniPanel::oddsText(30).toStdString(), "30");
    EXPECT_EQ(CInsuranceMiniPanel::oddsText(-1).toStdString(), "-1");
    EXPECT_EQ(CInsuranceMiniPanel::oddsText(0).toStdString(), "0");
}

// Opens a cash table whose drawing state has three named seats and an insurance pause, and
// supplies one standard offer that the tests alter where they need to. Requests made by the panels
// are read back as text from m_services.m_calls, and time passes only when a test moves
// m_services.m_monotonic.
class InsuranceTest : public SidePanelsTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the lines below already use the services double and the
        // table host.
        SidePanelsTest::SetUp();
        // Odds by the number of outs: 1 → 30, 2 → 16, 3 → 10, 4 → 8, 5 → 6, 6 → 4.
        m_services.m_odds = {-1, 30, 16, 10, 8, 6, 4};
        m_window = open(m_host.cashTable());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use m_window
        // without checking it.
        ASSERT_NE(m_window, nullptr);
        Poker::CClientGameState state(6);
        state.m_tableId = kavtest::CTableHost::kTableId;
        state.m_tablePauseType = 'I';
        const char* names[] = {"Bob", "Alice", "Carol"};
        for (size_t i = 0; i < 3; ++i)
            state.m_seats[i].m_nick = names[i];
        // Three cards on the first board make this the flop; the next-street test below adds a
        // fourth.
        state.m_desk.cards(0) = {0, 17, 34};
        // The helper gets a clone of its own, because the local state ends with SetUp while the
        // window goes on drawing from the helper.
        m_window->dataHelper()->setDrawingState(
            std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
    }
    // The figures are chosen to work together. With six outs the odds are 4, so the pot allows
    // 100000 / 4 = 25000, and m_max of 20000 is the lower bound. With four outs the odds are 8 and
    // the pot's 12500 becomes the bound instead. The seats are deliberately not in order of win
    // chance, so that the full panel has to sort them.
    static Poker::CInsuranceOffer offer()
    {
        Poker::CInsuranceOffer o;
        o.m_favSeatIdx = 0;
        o.m_potIdx = 1;
        o.m_pot = 100000;
        o.m_timeout = 20;
        o.m_secure = 5000;
        o.m_max = 20000;
        o.m_outs = {8, 9, 10, 11, 44, 45};
        o.m_seats = {{2, 0.1f, 2}, {0, 0.7f, 0}, {1, 0.2f, 4}};
        return o;
    }
    // Goes through the factory, as a real offer does. The result is null when no new panel was
    // made, which includes a repeat of the offer already shown, so callers check it before use.
    CInsuranceMiniPanel* offerMini(const Poker::CInsuranceOffer& o)
    {
        return dynamic_cast<CInsuranceMiniPanel*>(
            Poker::forms::tableWindowFactory().insuranceOffer(*m_window, o));
    }
    // The last argument asks for the full panel; the cast gives null if another kind or nothing
    // came back.
    CInsuranceFullPanel* openFull(const Poker::CInsuranceOffer& o)
    {
        return dynamic_cast<CInsuranceFullPanel*>(Poker::forms::openInsurancePanel(*m_window, o, true));
    }
    static std::string text(Poker::scl::IWindow* w) { return w->text().toStdString(); }
    // The table's game advanced (the stored hand has no insurance pause).
    void gameUpdated(CInsuranceMiniPanel& panel, int32_t /*unused*/)
    {
        // The notification carries only the table's id. What the panel makes of it depends on the
        // stored state of that table, which the test prepares beforehand.
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntGameUpdated);
        n.setObjectId(kavtest::CTableHost::kTableId);
        panel.queueNotification(&n);
    }
    // The conversion to the sink's base class happens at the call, before the address becomes a
    // void pointer. With several base classes that address can differ from the panel's own, so
    // passing the panel directly could name a different address than the one the sink is known by.
    static const void* sinkOf(Poker::cc::IQueuedNotificationSink* sink) { return sink; }
    // Plays the server's reply to a request of this panel. The result code 0 accepts the decision
    // and 2 is used as a refusal; another request type checks that the panel looks at which
    // request was answered.
    void answer(CInsuranceMiniPanel& panel, int resultCode, const char* requestType = "InsuranceDecision")
    {
        auto reply = message("Result");
        reply->set<int>("resultCode", resultCode);
        panel.queueNotification(response(std::move(reply), requestType, sinkOf(&panel)).get());
    }

    CRecordingTableWindow* m_window = nullptr;
};

// Follows one panel through a refused decision and an accepted one. The recorded call lists the
// table, the pot index, the amount and the outs, so Pass is a decision with the amount 0 and not
// merely a closed panel.
TEST_F(InsuranceTest, TheOfferShowsPotOutsOddsAndItsChoicesSendTheirDecisions)
{
    CInsuranceMiniPanel* panel = offerMini(offer());
    ASSERT_NE(panel, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(text(Poker::scl::WIN(&panel->outsLabel())), "Outs: 6");
    EXPECT_EQ(text(Poker::scl::WIN(&panel->oddsLabel())), "Odds: 4");
    // Only the digits are searched for, which leaves the currency sign and the grouping of the
    // pot's text open.
    EXPECT_NE(text(Poker::scl::WIN(&panel->potLabel())).find("1000"), std::string::npos)
        << text(Poker::scl::WIN(&panel->potLabel()));
    panel->buttonClicked(&panel->button(CInsuranceMiniPanel::kPassId));
    EXPECT_EQ(m_services.m_calls.back(), "decision 31 1 0 [8 9 10 11 44 45]");
    // No second decision while one waits for its answer.
    panel->buttonClicked(&panel->button(CInsuranceMiniPanel::kMaxId));
    // The count is compared rather than the last call, because a second decision would otherwise
    // have to be told from the first by its text alone.
    EXPECT_EQ(m_services.m_calls.size(), 1u);
    // A refusal leaves the panel open and lifts the block on its buttons, which the click on Max
    // after it proves.
    answer(*panel, 2);
    EXPECT_FALSE(panel->isClosing());
    panel->buttonClicked(&panel->button(CInsuranceMiniPanel::kMaxId));
    EXPECT_EQ(m_services.m_calls.back(), "decision 31 1 20000 [8 9 10 11 44 45]");
    // Answers to other requests change nothing; the accepted decision closes the panel.
    answer(*panel, 0, "GetHandsHistory");
    EXPECT_FALSE(panel->isClosing());
    answer(*panel, 0);
    EXPECT_TRUE(panel->isClosing());
    // The result 1 marks a panel closed by an accepted decision; a panel closed because the game
    // went on ends with 0.
    EXPECT_EQ(resultOf(panel), 1);
}

// The amounts of Secure and Max come straight from the offer, so a value below zero has to be
// stopped at the click. Zero is different: it is the valid amount that Pass sends.
TEST_F(InsuranceTest, NegativeAmountsSendNothing)
{
    Poker::CInsuranceOffer o = offer();
    o.m_secure = -1;
    o.m_max = -1;
    CInsuranceMiniPanel* panel = offerMini(o);
    ASSERT_NE(panel, nullptr);
    panel->buttonClicked(&panel->button(CInsuranceMiniPanel::kSecureId));
    panel->buttonClicked(&panel->button(CInsuranceMiniPanel::kMaxId));
    EXPECT_TRUE(m_services.m_calls.empty());
}

// An offer that repeats the shown one brings no second panel. Its time is taken over and its other
// figures are ignored, even when the countdown had already ended and its timer was gone.
TEST_F(InsuranceTest, ARepeatedOfferOnlyRestartsTheCountdownEvenAStoppedOne)
{
    CInsuranceMiniPanel* panel = offerMini(offer());
    ASSERT_NE(panel, nullptr);
    // 25 seconds pass on an offer of 20. The time left is unsigned, so it has to stop at 0 instead
    // of wrapping round to a huge value.
    m_services.m_monotonic += 25 * 1000000LL;
    EXPECT_TRUE(Poker::testsupport::fireTimer(*panel, CInsuranceMiniPanel::kCountdownTimer));
    EXPECT_EQ(panel->findTimer(CInsuranceMiniPanel::kCountdownTimer), nullptr);
    EXPECT_EQ(panel->currentOffer().m_timeout, 0u);
    Poker::CInsuranceOffer again = offer();
    // The changed pot shows below which fields are taken over: the panel keeps 100000 while the
    // time becomes 15.
    again.m_pot = 1;
    again.m_timeout = 15;
    EXPECT_EQ(Poker::forms::tableWindowFactory().insuranceOffer(*m_window, again), nullptr);
    EXPECT_EQ(panel->offer().m_pot, 100000);
    EXPECT_EQ(panel->currentOffer().m_timeout, 15u);
    // The timer was removed when the time ran out, so the new time would stand still if the panel
    // did not start it again.
    EXPECT_NE(panel->findTimer(CInsuranceMiniPanel::kCountdownTimer), nullptr);
}

// Without a listed time product the panel lists them once and gets its prolong button with the
// list; the time bought comes as a further offer, which restarts the countdown and the button.
TEST_F(InsuranceTest, TheListedTimeProductBringsTheProlongButtonAndTheBoughtTimeRestartsTheCountdown)
{
    CInsuranceMiniPanel* panel = offerMini(offer());
    ASSERT_NE(panel, nullptr);
    // The button object exists from the start, but it has no window until a time product is known.
    // That is why isWindow is checked here and not visibility.
    Poker::scl::IWindow* prolong = Poker::scl::WIN(&panel->button(CInsuranceMiniPanel::kProlongId));
    EXPECT_FALSE(prolong->isWindow());
    EXPECT_EQ(m_services.m_timeProductRequests, 1);
    EXPECT_TRUE(m_services.m_listening) << "the list's outcome reaches registered listeners only";

    // Another list, or a failed one, changes nothing.
    Poker::cc::CClubPurchasingProduct product;
    product.id = 21;
    product.type = "I";
    // The price is in hundredths, so 50 is shown as $0.50, and the time is in seconds.
    product.price = "50";
    product.time = "30";
    m_services.m_products = {product};
    // The kind 2 is not the time products' kind. The services double already holds the product at
    // this point, so only the checks on kind and success keep the button away.
    panel->onClubProductsReceived(nullptr, 2, true, CStringUtf8());
    panel->onClubProductsReceived(nullptr, Poker::forms::ITableSidePanelServices::kTimeProductsKind, false,
                                  "down");
    EXPECT_FALSE(prolong->isWindow());
    panel->onClubProductsReceived(nullptr, Poker::forms::ITableSidePanelServices::kTimeProductsKind, true,
                                  CStringUtf8());
    ASSERT_TRUE(prolong->isWindow());
    EXPECT_FALSE(prolong->isHidden());
    EXPECT_EQ(text(prolong), "+30 s for $0.50");

    panel->buttonClicked(&panel->button(CInsuranceMiniPanel::kProlongId));
    EXPECT_EQ(m_services.m_calls, std::vector<std::string>{"purchase 21 {\"tableId\": 31}"});
    // The button stays disabled after the purchase until the next offer arrives, so one click
    // cannot buy twice.
    EXPECT_FALSE(prolong->isEnabled());
    m_services.m_monotonic += 18 * 1000000LL;
    Poker::CInsuranceOffer more = offer();
    // Of the 20 seconds 18 have gone, and the 30 bought are added to the 2 left, which makes 32.
    more.m_timeout = 32;
    EXPECT_EQ(Poker::forms::tableWindowFactory().insuranceOffer(*m_window, more), nullptr);
    EXPECT_EQ(panel->currentOffer().m_timeout, 32u);
    EXPECT_TRUE(prolong->isEnabled());
    // The list was asked for once.
    EXPECT_EQ(m_services.m_timeProductRequests, 1);
}

// Each step changes one condition: first there is no stored state, then a state but a hidden
// panel, and last a state and a shown panel. Only the last one closes it, with the result 0, as no
// decision was accepted.
TEST_F(InsuranceTest, AGameWithoutTheInsurancePauseClosesAShownPanelOnly)
{
    CInsuranceMiniPanel* panel = offerMini(offer());
    ASSERT_NE(panel, nullptr);
    // No stored state of the table: nothing to judge by.
    gameUpdated(*panel, 'N');
    EXPECT_FALSE(panel->isClosing());
    m_host.m_fixtures.recordHoldemHand();
    panel->showWindowImmediately(false);
    gameUpdated(*panel, 'N');
    EXPECT_FALSE(panel->isClosing());
    panel->showWindowImmediately(true);
    gameUpdated(*panel, 'N');
    EXPECT_TRUE(panel->isClosing());
    EXPECT_EQ(resultOf(panel), 0);
}

TEST_F(InsuranceTest, SelectHandsTheOfferWithTheTimeLeftToTheFullPanel)
{
    CInsuranceMiniPanel* mini = offerMini(offer());
    ASSERT_NE(mini, nullptr);
    // 5.4 of the 20 seconds have passed, which leaves 14.6. The full panel receives whole seconds,
    // cut down to 14, so the player is never shown more time than remains.
    m_services.m_monotonic += 5 * 1000000LL + 400000;
    mini->buttonClicked(&mini->button(CInsuranceMiniPanel::kSelectId));
    EXPECT_TRUE(mini->isClosing());
    auto* full = dynamic_cast<CInsuranceFullPanel*>(Poker::forms::findInsurancePanel(*m_window));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->offer().m_timeout, 14u);
}

// Seats 2, 0 and 1 have the chances 0.1, 0.7 and 0.2, so the rows come out as seats 0, 1 and 2:
// Bob, Alice, Carol.
TEST_F(InsuranceTest, FullPanelRowsByWinChanceAndTheSliderOverTheBoundedAmounts)
{
    CInsuranceFullPanel* panel = openFull(offer());
    ASSERT_NE(panel, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
    ASSERT_EQ(panel->playerRows().size(), 3u);
    EXPECT_EQ(text(Poker::scl::WIN(panel->playerRows()[0]->name.get())), "Bob");
    EXPECT_EQ(text(Poker::scl::WIN(panel->playerRows()[1]->name.get())), "Alice");
    EXPECT_EQ(text(Poker::scl::WIN(panel->playerRows()[2]->name.get())), "Carol");
    EXPECT_EQ(text(Poker::scl::WIN(panel->playerRows()[1]->outs.get())), "4 outs · wins 20%");
    ASSERT_EQ(panel->outsView().checkBoxes.size(), 6u);
    // Six outs: odds 4, cap 1000.00 / 4 = 250.00, max 200.00: 21 positions of 10.00.
    EXPECT_EQ(panel->amounts().size(), 21u);
    EXPECT_EQ(panel->amounts()[1], 1000);
    EXPECT_EQ(panel->amounts().back(), 20000);
    // Position 3 is 30.00, and at odds of 4 it pays 120.00. The test calls the listener itself
    // after setting the position, so the texts are brought up to date within the test.
    panel->slider().setValue(3);
    panel->trackBarValueChanged(&panel->slider(), 3);
    EXPECT_EQ(text(Poker::scl::WIN(&panel->oddsValue())), "4");
    EXPECT_NE(text(Poker::scl::WIN(&panel->payoutValue())).find("120"), std::string::npos)
        << text(Poker::scl::WIN(&panel->payoutValue()));
    // Untick the fifth and sixth: four outs, odds 8, bound 125.00 in steps of 6.00.
    for (size_t i : {4u, 5u})
    {
        panel->outsView().checkBoxes[i]->setCheckState(false, false);
        panel->checkBoxStateChanged(panel->outsView().checkBoxes[i].get());
    }
    // Odds of 8 lower the pot's cap to 100000 / 8 = 12500, below the offer's maximum of 20000, so
    // the slider's amounts have to be built again whenever an out is ticked or unticked.
    EXPECT_EQ(panel->amounts().back(), 12500);
    // A twentieth of 125.00 is 6.25, rounded to a step of 6.00. Position 1 is therefore 600, and
    // the decision names only the four outs still ticked.
    panel->slider().setValue(1);
    panel->buttonClicked(&panel->button(CInsuranceMiniPanel::kSelectId));
    EXPECT_EQ(m_services.m_calls.back(), "decision 31 1 600 [8 9 10 11]");
}

// With no outs there are no odds and the list of amounts is empty, unlike the single 0 that
// insuranceAmounts gives for a zero bound. The panel has to keep the slider at 0 and must not read
// an amount from the list when the decision is sent.
TEST_F(InsuranceTest, UntickingEveryOutLeavesTheSinglePositionZero)
{
    CInsuranceFullPanel* panel = openFull(offer());
    ASSERT_NE(panel, nullptr);
    for (const auto& box : panel->outsView().checkBoxes)
    {
        box->setCheckState(false, false);
        panel->checkBoxStateChanged(box.get());
    }
    EXPECT_TRUE(panel->amounts().empty());
    EXPECT_EQ(panel->slider().value(), 0);
    EXPECT_EQ(text(Poker::scl::WIN(&panel->oddsValue())), "0");
    EXPECT_EQ(text(Poker::scl::WIN(&panel->outsLabel())), "Outs chosen: 0");
    panel->buttonClicked(&panel->button(CInsuranceMiniPanel::kSelectId));
    EXPECT_EQ(m_services.m_calls.back(), "decision 31 1 0 []");
}

TEST_F(InsuranceTest, ASeatEntryNamingNoSeatLeavesAnEmptyRow)
{
    Poker::CInsuranceOffer o = offer();
    // The state has six seats, 0 to 5, so 255 and 40 lie outside it. Their rows stay, with an
    // empty name, and still take their places by win chance, so Alice with the lowest chance comes
    // third.
    o.m_seats = {{255, 0.9f, 1}, {40, 0.5f, 1}, {1, 0.1f, 3}};
    CInsuranceFullPanel* panel = openFull(o);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->playerRows().size(), 3u);
    EXPECT_EQ(text(Poker::scl::WIN(panel->playerRows()[0]->name.get())), "");
    EXPECT_EQ(text(Poker::scl::WIN(panel->playerRows()[1]->name.get())), "");
    EXPECT_EQ(text(Poker::scl::WIN(panel->playerRows()[2]->name.get())), "Alice");
}

// The game server's "InsuranceOffer" reaching the poker window as a received message.
std::unique_ptr<Poker::cdm::CNotification> offerMessage(uint32_t tableId, const Poker::CInsuranceOffer& o)
{
    // The message is created by the id of its registered type, so its fields tableId and offer are
    // those the protocol defines for it.
    auto m = CProtocol::instance().createMessage(nullptr,
                                                 CProtocol::instance().messageType("InsuranceOffer")->id());
    m->set<unsigned int>("tableId", tableId);
    m->set("offer", o);
    auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntMessage);
    // The notification takes over the message, so handing out the notification alone is enough to
    // keep both alive during handling.
    n->setMessage(std::move(m));
    return n;
}

// Takes the whole path from a received message through the window's handler to the panel, where
// the tests above call the factory directly. The window has to compare the table id before it
// opens anything.
TEST_F(InsuranceTest, TheWindowOpensItsTablesOfferOnceAndRestartsTheCountdownOnTheNext)
{
    Poker::CInsuranceOffer o = offer();
    m_window->handleNotification(offerMessage(kavtest::CTableHost::kTableId + 1, o).get());
    EXPECT_EQ(Poker::forms::findInsurancePanel(*m_window), nullptr) << "another table's offer";
    m_window->handleNotification(offerMessage(kavtest::CTableHost::kTableId, o).get());
    CInsuranceMiniPanel* panel = Poker::forms::findInsurancePanel(*m_window);
    ASSERT_NE(panel, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(panel->panelKind().toStdString(), "mini");

    m_services.m_monotonic += 9 * 1000000LL;
    EXPECT_EQ(panel->currentOffer().m_timeout, 11u);
    o.m_timeout = 30;
    o.m_pot = 1;
    m_window->handleNotification(offerMessage(kavtest::CTableHost::kTableId, o).get());
    EXPECT_EQ(Poker::forms::findInsurancePanel(*m_window), panel);
    EXPECT_EQ(panel->currentOffer().m_timeout, 30u);
    EXPECT_EQ(panel->offer().m_pot, 100000) << "only the time of a further offer counts";
    size_t insurancePanels = 0;
    // The full panel is also a mini panel by type, so this counts insurance panels of both kinds.
    for (Poker::gui::IPokerPanel* p : m_window->panels())
        insurancePanels += dynamic_cast<CInsuranceMiniPanel*>(p) != nullptr ? 1 : 0;
    EXPECT_EQ(insurancePanels, 1u);
}

// The flop's offer left unanswered until the table went on: the turn's offer, with more outs and
// other amounts, opens its own panel with its own figures, not the countdown of the flop's.
TEST_F(InsuranceTest, TheNextStreetsOfferShowsItsOwnFiguresOverAnUnansweredPanel)
{
    // The table from SetUp ends at six outs. Eight outs need an entry at index 8, here 2.5, which
    // the odds label shows.
    m_services.m_odds = {-1, 30, 16, 10, 8, 6, 4, 3, 2.5f, 2};
    m_window->handleNotification(offerMessage(kavtest::CTableHost::kTableId, offer()).get());
    CInsuranceMiniPanel* flop = Poker::forms::findInsurancePanel(*m_window);
    ASSERT_NE(flop, nullptr);
    m_services.m_monotonic += 25 * 1000000LL; // the flop's time ran out
    EXPECT_TRUE(Poker::testsupport::fireTimer(*flop, CInsuranceMiniPanel::kCountdownTimer));

    // The drawing state is shared and const, so the turn is made on a clone and set as a new
    // state. The fourth card is what tells this street from the flop.
    std::unique_ptr<Poker::CClientGameStateBase> turn = m_window->dataHelper()->drawingStateBase().clone();
    turn->m_desk.cards(0).push_back(51);
    m_window->dataHelper()->setDrawingState(
        std::shared_ptr<const Poker::CClientGameStateBase>(turn.release()));
    Poker::CInsuranceOffer next = offer();
    next.m_timeout = 20;
    next.m_secure = 12500;
    next.m_max = 50000;
    next.m_outs = {8, 9, 10, 11, 44, 45, 20, 21};
    next.m_seats = {{2, 8.0f / 44.0f, 8}};
    m_window->handleNotification(offerMessage(kavtest::CTableHost::kTableId, next).get());

    CInsuranceMiniPanel* shown = Poker::forms::findInsurancePanel(*m_window);
    ASSERT_NE(shown, nullptr);
    // Only the pointer's value is compared. The flop's panel has been replaced and must not be
    // dereferenced any more.
    EXPECT_NE(shown, flop);
    EXPECT_EQ(shown->offer().m_outs, next.m_outs);
    EXPECT_EQ(text(Poker::scl::WIN(&shown->outsLabel())), "Outs: 8");
    EXPECT_EQ(text(Poker::scl::WIN(&shown->oddsLabel())), "Odds: 2.5");
    EXPECT_EQ(text(Poker::scl::WIN(&shown->button(CInsuranceMiniPanel::kSecureId))), "Secure $125");
    EXPECT_EQ(text(Poker::scl::WIN(&shown->button(CInsuranceMiniPanel::kMaxId))), "Max $500");
    EXPECT_EQ(shown->currentOffer().m_timeout, 20u);
    size_t insurancePanels = 0;
    for (Poker::gui::IPokerPanel* p : m_window->panels())
        insurancePanels += dynamic_cast<CInsuranceMiniPanel*>(p) != nullptr ? 1 : 0;
    // The unanswered panel has to be gone and not just covered, or findInsurancePanel could return
    // either of the two.
    EXPECT_EQ(insurancePanels, 1u);
}

// Reloading the skin replaces the panel with a new one of the same kind that goes on with the time
// left. Whole seconds decide: 20 - 18.5 leaves 1 and reopens, while 20 - 19.999999 leaves 0 and
// does not.
TEST_F(InsuranceTest, ASkinLoadReopensThePanelOfTheSameKindWithTheTimeLeftButNotARunOutOne)
{
    const struct
    {
        bool full;
        int64_t elapsedMicros;
        unsigned left;
    } cases[] = {
        {false, 7600000, 12}, // 20 - 7.6, truncated
        {true, 18500000, 1},
        {true, 19999999, 0},  // less than a second: run out
        {false, 25000000, 0}, // run out: not opened again
    };
    for (const auto& c : cases)
    {
        CInsuranceMiniPanel* before =
            dynamic_cast<CInsuranceMiniPanel*>(m_window->showInsurancePanel(offer(), c.full));
        ASSERT_NE(before, nullptr);
        m_services.m_monotonic += c.elapsedMicros;
        m_window->ReloadSkin(false);
        CInsuranceMiniPanel* after = Poker::forms::findInsurancePanel(*m_window);
        // The old pointer serves only as a key to search for, since its panel may no longer exist
        // after the reload.
        EXPECT_EQ(std::count(m_window->panels().begin(), m_window->panels().end(), before), 0);
        if (c.left == 0)
        {
            EXPECT_EQ(after, nullptr) << c.elapsedMicros;
            settle();
            continue;
        }
        ASSERT_NE(after, nullptr) << c.elapsedMicros;
        EXPECT_NE(after, before);
        EXPECT_EQ(std::count(m_window->panels().begin(), m_window->panels().end(), after), 1);
        EXPECT_EQ(after->panelKind().toStdString(), c.full ? "full" : "mini");
        // The offer itself is checked and not currentOffer, because the new panel has to be built
        // with the reduced time, as its countdown starts from there.
        EXPECT_EQ(after->offer().m_timeout, c.left) << c.elapsedMicros;
        EXPECT_EQ(after->offer().m_pot, 100000);
        dynamic_cast<Poker::scl::IForm*>(after)->closeForm(0);
        // Closed and taken off the window by hand, so that the next case starts without a panel
        // and findInsurancePanel cannot return this one.
        m_window->removePanel(after);
        settle();
    }
}

} // namespace sidepanelstest
