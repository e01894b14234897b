// The stake controls on the table host: the presets of a decision, the field and the slider,
// where the controls go, and the pop-up's OK, Return, Cancel, outside click and logout.
#include "stakesfixture.h"

#include "cdm/cnotification.h"
#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "forms/table/seat/cchangecashbuttons.h"
#include "gui/ui/ichangecashbutton.h"
#include "scl/ui/iedit.h"

#include <QApplication>
#include <QValidator>
#include <QWidget>

#include <Qt>

namespace stakestest
{

using Poker::scl::IWindow;
using Poker::scl::WIN;

namespace
{

// The table skin without the pop-up node: the controls sit on the table window.
SkinEdits inlineSkin()
{
    // With this node gone a horizontal table embeds the controls, so the tests below can use them
    // without opening the pop-up first. ThePlaceFollowsTheSkinAndTheLayout checks that rule.
    return CEditedLayout::without("stake_controls");
}

} // namespace

// One panel is taken through two streets. Before the flop the second preset counts big blinds;
// after it the same button turns into a share of the pot, with no new window and no new button.
TEST_F(StakeControlsTest, ThePresetsOfADecisionFollowTheStreet)
{
    // The edited skin has to exist before the table opens, because the panel's kind is chosen from
    // the skin while the window is made.
    CEditedTableSkin skin(inlineSkin());
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    // An ASSERT inside openTable only leaves openTable. The wrapper ends the test as well, so
    // window and panel are never used while null.
    ASSERT_NO_FATAL_FAILURE(openTable(m_host.cashTable(), window, panel));
    EXPECT_EQ(panel->kind(), ITableStakeControls::kindEmbedded);
    Poker::forms::CChangeCashButtons& presets = panel->stakeControls().presets();
    ASSERT_EQ(presets.count(), 4u);

    setState(*window, preFlop());
    decide(*panel, 20);
    // Blinds of 5 and 10 plus the call of 10 make a pot of 25, and the largest bet of 10 on top
    // gives 35 for Pot. 2.5 BB is 2.5 x 10 = 25, and Min is the smallest raise of 20 with nothing
    // in yet.
    const char* preFlopCaptions[] = {"Min\n$0.20", "2.5 BB\n$0.25", "Pot\n$0.35", "All-in\n$10.00"};
    for (size_t i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        IWindow* button = WIN(presets.buttonControl(i));
        EXPECT_EQ(button->ctrlID(), 12501 + int(i));
        EXPECT_EQ(caption(button), preFlopCaptions[i]);
        EXPECT_TRUE(shows(button));
        EXPECT_TRUE(button->isEnabled());
    }

    setState(*window, afterFlop());
    // The controls are already active and shown, so only the preparation is repeated. It is this
    // call that switches the presets to the new round's rules.
    panel->stakeControls().prepareForDecision(10);
    EXPECT_EQ(presets.button(1).type(), 5);
    // Half of the 100 in the pot, with no bet to add. Min is now the step of 10, as the state
    // allows a bet and its smallest raise is 0.
    EXPECT_EQ(caption(WIN(presets.buttonControl(1))), "1/2 Pot\n$0.50");
    EXPECT_EQ(caption(WIN(presets.buttonControl(0))), "Min\n$0.10");
}

// A short stack: the pot-sized bet already takes the whole stack, and the player sees one All-in
// preset, not two reading the same.
TEST_F(StakeControlsTest, PresetsThatTakeTheWholeStackShowOneAllIn)
{
    CEditedTableSkin skin(inlineSkin());
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(m_host.cashTable(), window, panel));
    Poker::forms::CChangeCashButtons& presets = panel->stakeControls().presets();
    ASSERT_EQ(presets.count(), 4u);

    Poker::CClientGameState shortStack = preFlop();
    shortStack.m_seats[0].m_cash = 30;
    // Both the stack and the largest raise go down to 30. Pot would be 10 + 25 = 35 and is cut to
    // 30, while Min (20) and 2.5 BB (25) stay below it and keep their own captions.
    shortStack.m_maxRaiseFunds = 30;
    setState(*window, shortStack);
    decide(*panel, 20);
    int allIns = 0;
    for (size_t i = 0; i < 4; ++i)
        if (shows(WIN(presets.buttonControl(i))) && caption(WIN(presets.buttonControl(i))) == "All-in\n$0.30")
            ++allIns;
    EXPECT_EQ(allIns, 1);
    // Button 2 is the pot preset under its new caption; button 3, the real all-in preset, is the
    // one that goes.
    EXPECT_EQ(caption(WIN(presets.buttonControl(2))), "All-in\n$0.30");
    EXPECT_TRUE(shows(WIN(presets.buttonControl(2))));
    EXPECT_FALSE(shows(WIN(presets.buttonControl(3))));
    for (size_t i : {size_t(0), size_t(1)})
        EXPECT_TRUE(shows(WIN(presets.buttonControl(i)))) << i;

    // The whole stack behind again: all four are offered.
    setState(*window, preFlop());
    // Hiding lasts for one decision only: the next preparation has to bring button 3 back.
    decide(*panel, 20);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(shows(WIN(presets.buttonControl(i)))) << i;
}

// Two things that decide which rule a button uses: the kind of game and the settings held by the
// window.
TEST_F(StakeControlsTest, NewSettingsAndGamesWithoutCommunityCards)
{
    CEditedTableSkin skin(inlineSkin());
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(m_host.cashTable(6, 'S', 'U'), window, panel));
    Poker::CClientGameState state = afterFlop();
    // The state has to name the same game as the table opened above. The round stays at 2, so a
    // panel that looked at the round alone would pick the post-flop rule.
    state.m_gameType = 'S';
    setState(*window, state);
    decide(*panel, 10);
    Poker::forms::CChangeCashButtons& presets = panel->stakeControls().presets();
    EXPECT_EQ(presets.button(1).type(), 4); // still the pre-flop rule

    // Settings stored in the window's options reach the next decision.
    Poker::cc::CChangeCashButtons settings = window->changeCashButtons();
    // The settings are a copy, so the change does nothing until it is handed back to the window.
    // The buttons then pick it up in prepareForDecision, not at the moment it is stored.
    settings.preFlopTypes[1] = "cbt.allin";
    window->setChangeCashButtons(settings);
    panel->stakeControls().prepareForDecision(10);
    EXPECT_EQ(presets.button(1).type(), 3);
    EXPECT_EQ(caption(WIN(presets.buttonControl(1))), "All-in\n$10.00");
}

// The field holds the total for the round, including the 5 the client has already put in, so each
// preset has to account for that bet in its own way.
TEST_F(StakeControlsTest, ClicksWriteTheTotalIntoTheField)
{
    CEditedTableSkin skin(inlineSkin());
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(m_host.cashTable(), window, panel));
    Poker::CClientGameState state = preFlop();
    state.m_seats[0].m_bet = 5;
    // The call shrinks with the bet: 5 in and 5 to call still meet the largest bet of 10. decide
    // gets the same 5 as the round bet, so the field and the presets start from one figure.
    state.m_callFunds = 5;
    setState(*window, state);
    decide(*panel, 20, 5);
    auto& controls = panel->stakeControls();
    const struct
    {
        size_t button;
        int64_t total;
    } clicks[] = {{0, 25}, {1, 25}, {3, 1005}, {2, 35}};
    for (const auto& c : clicks)
    {
        SCOPED_TRACE(c.button);
        controls.buttonClicked(controls.presets().buttonControl(c.button));
        EXPECT_EQ(controls.enteredAmount(), c.total);
    }
}

// The big blind limped to: the field opens at the round's total of a minimum raise, and every
// preset's caption shows the total its click writes into the field ("Min $0.10" beside 0.20 was
// the fault).
TEST_F(StakeControlsTest, ABigBlindPresetBelowTheSmallestRaiseIsNotOffered)
{
    CEditedTableSkin skin(inlineSkin());
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(m_host.cashTable(), window, panel));
    Poker::forms::CChangeCashButtons& presets = panel->stakeControls().presets();

    // After a raise the smallest raise is 6 big blinds: 2.5 big blinds is no raise at all.
    Poker::CClientGameState raised = preFlop();
    // 2.5 x 10 = 25 is below 60, so the preset is hidden and not quietly raised to the minimum.
    // The pot rule comes to only 10 + 25 = 35 here, yet that button stays: the withholding applies
    // to big-blind multiples alone.
    raised.m_minRaiseFunds = 60;
    setState(*window, raised);
    decide(*panel, 60);
    ASSERT_EQ(presets.button(1).type(), 4);
    EXPECT_EQ(caption(WIN(presets.buttonControl(0))), "Min\n$0.60");
    EXPECT_FALSE(shows(WIN(presets.buttonControl(1))));
    for (size_t i : {size_t(0), size_t(2), size_t(3)})
        EXPECT_TRUE(shows(WIN(presets.buttonControl(i)))) << i;

    // Back at a raise of two big blinds it is offered again.
    setState(*window, preFlop());
    // The same button returns as soon as its amount is a legal raise again, 25 against a minimum
    // of 20.
    decide(*panel, 20);
    EXPECT_TRUE(shows(WIN(presets.buttonControl(1))));
    EXPECT_EQ(caption(WIN(presets.buttonControl(1))), "2.5 BB\n$0.25");
}

// Captions and clicks are compared through the same money formatting, so the test holds for
// whatever presets are enabled and needs no table of expected amounts.
TEST_F(StakeControlsTest, EachCaptionShowsTheTotalItsClickWrites)
{
    CEditedTableSkin skin(inlineSkin());
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(m_host.cashTable(), window, panel));
    Poker::CClientGameState state = preFlop();
    for (size_t i = 0; i < state.m_seats.size(); ++i)
        state.m_seats[i].m_bet = i == 1 ? 5 : 10;
    // The client moves to the big blind's seat, where its 10 already matches the largest bet:
    // nothing to call, and a round bet that is not zero. Only then do the amount to add and the
    // round's total differ.
    state.m_clientIdx = 2;
    state.m_activeIdx = 2;
    state.m_callFunds = 0;
    state.m_minRaiseFunds = 10;
    setState(*window, state);
    decide(*panel, 10, 10);
    auto& controls = panel->stakeControls();
    // 10 already in plus the smallest raise of 10. The caption of Min has to show this 20 as well,
    // not the 10 still to be added.
    EXPECT_EQ(controls.enteredAmount(), 20);
    EXPECT_EQ(caption(WIN(controls.presets().buttonControl(0))), "Min\n$0.20");
    const auto* helper = static_cast<const Poker::gui::CGameDataHelper*>(window->dataHelper());
    for (size_t b = 0; b < controls.presets().count(); ++b)
    {
        SCOPED_TRACE(b);
        IWindow* button = WIN(controls.presets().buttonControl(b));
        if (!button->isEnabled())
            continue;
        // The caption is read before the click, so that the click cannot change what it is
        // compared with.
        const std::string shown = caption(button);
        controls.buttonClicked(controls.presets().buttonControl(b));
        const std::string field = helper->formatFunds(controls.enteredAmount()).c_str();
        // A caption is two lines, the preset's name and the money; only the part after the line
        // break is compared.
        EXPECT_EQ(shown.substr(shown.find('\n') + 1), field) << shown;
    }
}

// The skin decides how many buttons exist, the settings how many are used. A button beyond the
// fourth is created and gets its control id, but with no setting behind it, it stays hidden.
TEST_F(StakeControlsTest, SixNodesGiveSixButtonsAndOnlyFourTakeSettings)
{
    const std::string fifth = "<btn_change_cash_5><pos x=\"488\" y=\"400\" w=\"72\" h=\"24\"/><img "
                              "src=\"table-button.png\"/></btn_change_cash_5>"
                              "<btn_change_cash_6><pos x=\"564\" y=\"400\" w=\"72\" h=\"24\"/><img "
                              "src=\"table-button.png\"/></btn_change_cash_6>";
    SkinEdits edits = inlineSkin();
    // The replacement starts with the matched closing tag, so the fourth node stays whole and the
    // new ones follow it. The edit is added to those of inlineSkin, so both changes end up in one
    // skin.
    edits.push_back({"</btn_change_cash_4>", "</btn_change_cash_4>" + fifth});
    CEditedTableSkin skin(edits);
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(m_host.cashTable(), window, panel));
    setState(*window, preFlop());
    decide(*panel, 20);
    Poker::forms::CChangeCashButtons& presets = panel->stakeControls().presets();
    ASSERT_EQ(presets.count(), 6u);
    for (size_t i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(WIN(presets.buttonControl(i))->ctrlID(), 12501 + int(i));
        EXPECT_EQ(shows(WIN(presets.buttonControl(i))), i < 4);
    }
}

// Preset ids run from 12501, so the tenth button has 12510 and the plus button follows at 12511.
// An eleventh preset would get 12501 + 10 = 12511 and share the id of the plus button, which is
// why loading stops at ten.
TEST_F(StakeControlsTest, AnEleventhPresetNodeIsNotLoaded)
{
    std::string more;
    // Seven nodes after the skin's own four make eleven, one more than the limit.
    for (int i = 5; i <= 11; ++i)
        more += "<btn_change_cash_" + std::to_string(i) + "><pos x=\"8\" y=\"8\" w=\"20\" h=\"20\"/>" +
                "<img src=\"table-button.png\"/></btn_change_cash_" + std::to_string(i) + ">";
    SkinEdits edits = inlineSkin();
    edits.push_back({"</btn_change_cash_4>", "</btn_change_cash_4>" + more});
    CEditedTableSkin skin(edits);
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(m_host.cashTable(), window, panel));
    Poker::forms::CChangeCashButtons& presets = panel->stakeControls().presets();
    ASSERT_EQ(presets.count(), 10u);
    EXPECT_EQ(WIN(presets.buttonControl(9))->ctrlID(), 12510);
    EXPECT_EQ(WIN(&panel->stakeControls().plusButton())->ctrlID(), 12511);
}

TEST_F(StakeControlsTest, TheOptionHidesThePresetsButNotFieldAndSlider)
{
    CEditedTableSkin skin(inlineSkin());
    // The option is set before the table opens, so the panel is built and prepared with it.
    m_host.m_options.showRatesSliderButtons = false;
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(m_host.cashTable(), window, panel));
    setState(*window, preFlop());
    decide(*panel, 20);
    auto& controls = panel->stakeControls();
    for (size_t i = 0; i < controls.presets().count(); ++i)
        EXPECT_FALSE(shows(WIN(controls.presets().buttonControl(i))));
    EXPECT_TRUE(shows(WIN(&controls.cashEdit())));
    EXPECT_TRUE(shows(WIN(&controls.cashSlider())));
    EXPECT_TRUE(shows(WIN(&controls.plusButton())));
}

TEST_F(StakeControlsTest, AnteOnlyTablesAndAKeyNotAllowedInItsSlot)
{
    CEditedTableSkin skin(inlineSkin());
    // This key is known but not permitted before the flop. It must cost only its own slot: the
    // button gets type 0 and hides, while its post-flop rule and the other buttons are untouched.
    m_host.m_options.changeCashButtons.preFlopTypes[2] = "cbt.12";
    Poker::CTableInfoPermanent table = m_host.cashTable();
    // The flag is set on a local copy of the table's data, which is then the one opened.
    table.m_flags |= Poker::CTableInfoPermanent::flagAnteOnly;
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(table, window, panel));
    setState(*window, preFlop());
    decide(*panel, 20);
    Poker::forms::CChangeCashButtons& presets = panel->stakeControls().presets();
    // rfind with position 0 matches only at the start of the string, so this checks the caption's
    // first line and leaves the amount open.
    EXPECT_EQ(caption(WIN(presets.buttonControl(1))).rfind("2.5 Ante\n", 0), 0u);
    // The post-flop rule as a pre-flop key: that button hides before the flop, the others load.
    EXPECT_EQ(presets.button(2).preFlopType(), 0);
    EXPECT_FALSE(shows(WIN(presets.buttonControl(2))));
    EXPECT_TRUE(shows(WIN(presets.buttonControl(3))));
    EXPECT_EQ(presets.button(2).postFlopType(), 2);
}

// Field and slider drive each other: moving the slider writes an amount, and typing one moves the
// slider. The field may hold a total the slider cannot reach; the slider then rests at its end and
// leaves the text alone.
TEST_F(StakeControlsTest, TheSliderStepsTheFieldAndFollowsIt)
{
    CEditedTableSkin skin(inlineSkin());
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(
        m_host.m_fixtures.addCashTable(kavtest::CTableHost::kTableId, 'H', 'U', 10, 20, 6), window, panel));
    Poker::CClientGameState state = afterFlop();
    state.m_stepFunds = 20;
    // The stack is put well above the largest raise of 1000, so the raise limit sets the end of
    // the slider: (1000 - 20) / 20 + 1 = 50 positions.
    state.m_seats[0].m_cash = 5000;
    setState(*window, state);
    decide(*panel, 20);
    auto& controls = panel->stakeControls();
    int minimum = 0;
    int maximum = 0;
    controls.sliderRange(minimum, maximum);
    EXPECT_EQ(minimum, 1);
    EXPECT_EQ(maximum, 50);
    EXPECT_EQ(controls.amountAtPosition(50), 1000);

    // Plus, minus and the steps move one position each.
    controls.buttonClicked(&controls.plusButton());
    EXPECT_EQ(controls.cashSlider().value(), 2);
    EXPECT_EQ(controls.enteredAmount(), 40);
    controls.stepUp(1);
    EXPECT_EQ(controls.enteredAmount(), 60);
    controls.buttonClicked(&controls.minusButton());
    // A negative count still moves one position down, from 40 to 20; the sign does not turn the
    // step round.
    controls.stepDown(-1);
    EXPECT_EQ(controls.cashSlider().value(), 1);
    EXPECT_EQ(controls.enteredAmount(), 20);
    // At the first position a further step down changes nothing.
    controls.stepDown(1);
    EXPECT_EQ(controls.cashSlider().value(), 1);

    // Typed totals: the slider follows, cut to its ends.
    controls.setAmountText("12.5");
    // 1250 is beyond the largest raise, but the field keeps what was typed; only the slider is
    // cut, to position 50.
    EXPECT_EQ(controls.enteredAmount(), 1250);
    EXPECT_EQ(controls.cashSlider().value(), 50);
    controls.setAmountText("0.05");
    EXPECT_EQ(controls.cashSlider().value(), 1);
    controls.setAmountText("5.20");
    // 520 is 500 above the minimum, which is 25 steps of 20, so the slider stands at 1 + 25 = 26.
    EXPECT_EQ(controls.cashSlider().value(), 26);
    controls.setAmountText("1x");
    EXPECT_EQ(controls.enteredAmount(), 0);

    // Two decimals in dollars: a third one is refused.
    QValidator* validator = controls.cashEdit().validator();
    ASSERT_NE(validator, nullptr);
    // validate takes its text and cursor by reference and may change them, so both need variables.
    // Invalid, unlike Intermediate, makes a Qt line edit refuse the key.
    QString typed = "12.55";
    int at = 0;
    EXPECT_EQ(validator->validate(typed, at), QValidator::Acceptable);
    typed = "12.555";
    EXPECT_EQ(validator->validate(typed, at), QValidator::Invalid);
    EXPECT_EQ(controls.cashEdit().maxLength(), 13);
    // The label: the skin's text for a plain format, else the currency's word.
    EXPECT_EQ(caption(WIN(&controls.cashLabel())), "Bet");
    Poker::CValueTextConverter& moneyTypes = Poker::moneyTypeConverter();
    std::vector<lum::base::CStringUtf8> keys;
    moneyTypes.getKeys(keys);
    std::vector<Poker::CValueTextItem> items;
    // setItems takes the whole list, so every item is collected first and handed back with only
    // the format of 'R' changed.
    for (const auto& key : keys)
        items.push_back(moneyTypes.findByKey(key));
    for (auto& item : items)
        if (item.value == 'R')
            item.format = "%1 BTC";
    moneyTypes.setItems(items);
    // The label does not follow the converter by itself; it is worked out again on this call.
    controls.updateCurrencyLabel();
    EXPECT_EQ(caption(WIN(&controls.cashLabel())), "BTC");
    // The converter is shared by the whole process, so the default formats have to come back
    // before the next test. Nothing between the change and this line can end the test early.
    Poker::setDefaultConverters();
}

// The counterpart of the slider test above: the same blinds of 10 and 20 and the same range, but
// with the option off the step is 10. That gives (1000 - 20) / 10 + 1 = 99 positions, with the
// second at 20 + 10 = 30, although the state's own step is 20.
TEST_F(StakeControlsTest, TheSmallBlindStepsWithoutTheOption)
{
    CEditedTableSkin skin(inlineSkin());
    m_host.m_options.ratesSliderWheelStepEqualBB = false;
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(
        m_host.m_fixtures.addCashTable(kavtest::CTableHost::kTableId, 'H', 'U', 10, 20, 6), window, panel));
    Poker::CClientGameState state = afterFlop();
    state.m_stepFunds = 20;
    setState(*window, state);
    decide(*panel, 20);
    int minimum = 0;
    int maximum = 0;
    panel->stakeControls().sliderRange(minimum, maximum);
    EXPECT_EQ(maximum, 99);
    EXPECT_EQ(panel->stakeControls().amountAtPosition(2), 30);
}

// The amount is remembered together with the game id and the round taken from the state, here 4100
// and 1. An amount from before the flop therefore cannot come back on a later street of the same
// game.
TEST_F(StakeControlsTest, TheRememberedAmountBelongsToItsGameAndRound)
{
    CEditedTableSkin skin(inlineSkin());
    Poker::forms::CTableDialog* window = nullptr;
    CTableStakeControlsPanel* panel = nullptr;
    ASSERT_NO_FATAL_FAILURE(openTable(m_host.cashTable(), window, panel));
    setState(*window, preFlop());
    decide(*panel, 20);
    auto& controls = panel->stakeControls();
    controls.setAmountText("1.40");
    controls.rememberAmount();
    EXPECT_TRUE(controls.hasRememberedAmountFor(4100, 1));
    EXPECT_FALSE(controls.hasRememberedAmountFor(4100, 2));
    // Puts another amount in the field, so that the 140 below can only come from the remembered
    // one.
    controls.setAmount(20, 0);
    controls.restoreRememberedAmount();
    EXPECT_EQ(controls.enteredAmount(), 140);
    controls.clearRememberedAmount();
    EXPECT_FALSE(controls.hasRememberedAmountFor(4100, 1));
}

// --- where the controls go --------------------------------------------------------------------

TEST_F(StakeControlsTest, ThePlaceFollowsTheSkinAndTheLayout)
{
    const struct
    {
        const char* name;
        bool vertical;
        bool plainNode;
        bool verticalNode;
        ITableStakeControls::Kind kind;
    } cases[] = {
        {"horizontal without a node", false, false, false, ITableStakeControls::kindEmbedded},
        {"horizontal with the node", false, true, false, ITableStakeControls::kindSeparate},
        {"vertical with only the plain node", true, true, false, ITableStakeControls::kindEmbedded},
        {"vertical with the vertical node", true, true, true, ITableStakeControls::kindSeparate},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // verticalLayout is assigned and the other edits are appended, so it has to come first or
        // it would wipe them out.
        SkinEdits edits;
        if (c.vertical)
            edits = verticalLayout();
        if (!c.plainNode)
            for (const auto& e : inlineSkin())
                edits.push_back(e);
        if (c.verticalNode)
            for (const auto& e : verticalStakeControls())
                edits.push_back(e);
        CEditedTableSkin skin(edits);
        // The screen has to be portrait before the window opens; the vertical node in the skin is
        // not enough by itself.
        if (c.vertical)
            usePortraitScreen();
        Poker::forms::CTableDialog* window = m_host.open(m_host.cashTable());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->isVerticalWindow(), c.vertical);
        ASSERT_NE(panelOf(*window), nullptr);
        EXPECT_EQ(panelOf(*window)->kind(), c.kind);
        if (c.kind == ITableStakeControls::kindSeparate)
            EXPECT_TRUE(panelOf(*window)->isHidden());
        else
            EXPECT_TRUE(WIN(&panelOf(*window)->stakeControls().cashEdit())->isWindow());
        // The window is closed while its edited skin still exists, and the orientation is reset
        // here because TearDown runs only once, after the last case.
        m_host.closeAll();
        Poker::gui::CTableDialogBase::setScreenOrientationSource({});
    }
}

// --- the pop-up ---------------------------------------------------------------------------------

class StakePopupTest : public StakeControlsTest
{
protected:
    // Uses the unedited skin, whose node makes the panel separate. The decision is prepared, but
    // the pop-up is still closed. ASSERT macros need a void function, so a failure is reported as
    // null and each test checks for it.
    CTableStakeControlsPanel* openPopup()
    {
        Poker::forms::CTableDialog* window = m_host.open(m_host.cashTable());
        if (window == nullptr)
            return nullptr;
        CTableStakeControlsPanel* panel = panelOf(*window);
        if (panel == nullptr || panel->kind() != ITableStakeControls::kindSeparate)
            return nullptr;
        setState(*window, preFlop());
        decide(*panel, 20);
        return panel;
    }
    // A point of the panel outside its text background, and one inside.
    static Poker::scl::CPoint outside() { return Poker::scl::CPoint(2, 2); }
    static Poker::scl::CPoint inside(CTableStakeControlsPanel& panel)
    {
        return WIN(&panel.textBackground())->windowRect().center();
    }
};

TEST_F(StakePopupTest, RaiseOpensItAndReturnPerformsAndClosesIt)
{
    CTableStakeControlsPanel* panel = openPopup();
    ASSERT_NE(panel, nullptr);
    // Preparing the decision shows the controls inside the panel but not the panel itself; that
    // takes openForAction.
    EXPECT_TRUE(panel->isHidden());
    panel->openForAction(CTableStakeControlsPanel::kRaise);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(caption(WIN(&panel->okButton())), "Raise");
    auto* edit = qobject_cast<QWidget*>(WIN(&panel->stakeControls().cashEdit())->qObject());
    ASSERT_NE(edit, nullptr);
    // Asks the window which widget holds its focus, not the application, so the check does not
    // depend on the test window being the active one.
    EXPECT_EQ(edit->window()->focusWidget(), edit);

    // Return counts only without Shift. The pending action must survive the refused key, or the
    // plain Return after it would have nothing to perform.
    panel->keyPressed(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(m_performed.empty());
    EXPECT_EQ(panel->pendingAction(), CTableStakeControlsPanel::kRaise);
    EXPECT_TRUE(panel->keyPressed(Qt::Key_Return, Qt::NoModifier));
    EXPECT_EQ(m_performed, std::vector<int>{CTableStakeControlsPanel::kRaise});
    EXPECT_EQ(panel->pendingAction(), 0);
    EXPECT_TRUE(panel->isClosing());

    // Opened again with no wait for the slide-out to end. The OK button takes its caption from the
    // new action and performs that one, by the same route as Return.
    panel->openForAction(CTableStakeControlsPanel::kBet);
    EXPECT_EQ(caption(WIN(&panel->okButton())), "Bet");
    panel->buttonClicked(&panel->okButton());
    EXPECT_EQ(m_performed.back(), CTableStakeControlsPanel::kBet);
}

// The next turn may come while the pop-up still slides out: it counts as closed, so that Bet
// opens it again instead of sending the last amount.
TEST_F(StakePopupTest, APopUpSlidingOutNoLongerShowsTheControls)
{
    CTableStakeControlsPanel* panel = openPopup();
    ASSERT_NE(panel, nullptr);
    panel->openForAction(CTableStakeControlsPanel::kRaise);
    EXPECT_TRUE(panel->controlsVisible());
    EXPECT_TRUE(panel->keyPressed(Qt::Key_Return, Qt::NoModifier));
    // Both conditions are ASSERTs because the check after them means something only in this state,
    // closing but not yet hidden. No events are processed after the key, which leaves the
    // slide-out no time to finish.
    ASSERT_TRUE(panel->isClosing());
    ASSERT_FALSE(panel->isHidden()) << "the slide-out is still running";
    EXPECT_FALSE(panel->controlsVisible());

    // Opening has to cancel the slide-out, not only show the panel, or it would go on to hide a
    // pop-up that is in use.
    panel->openForAction(CTableStakeControlsPanel::kBet);
    EXPECT_FALSE(panel->isClosing());
    EXPECT_TRUE(panel->controlsVisible());
}

TEST_F(StakePopupTest, ADeclinedActionKeepsItOpen)
{
    CTableStakeControlsPanel* panel = openPopup();
    ASSERT_NE(panel, nullptr);
    // The fixture's callback reads this flag when it is called, so it also works for a panel that
    // already exists. The action is still recorded before it is declined.
    m_accept = false;
    panel->openForAction(CTableStakeControlsPanel::kBet);
    // Qt reports the keypad's Enter as a key of its own with KeypadModifier; unlike Shift, this
    // modifier must not block it.
    panel->keyPressed(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(m_performed, std::vector<int>{CTableStakeControlsPanel::kBet});
    EXPECT_EQ(panel->pendingAction(), CTableStakeControlsPanel::kBet);
    EXPECT_FALSE(panel->isClosing());
    EXPECT_FALSE(panel->isHidden());
}

// The pop-up is opened again for each way out, so every one starts with Raise pending and has to
// clear it. The empty list at the end covers them all: none may reach the perform callback.
TEST_F(StakePopupTest, AClickOutsideCancelOrALogoutClosesItWithoutActing)
{
    CTableStakeControlsPanel* panel = openPopup();
    ASSERT_NE(panel, nullptr);
    panel->openForAction(CTableStakeControlsPanel::kRaise);
    // A press on the text background counts as inside and changes nothing. The point is computed
    // after opening, when the panel is in place.
    panel->mousePressed(inside(*panel), true, false);
    EXPECT_FALSE(panel->isClosing());
    EXPECT_EQ(panel->pendingAction(), CTableStakeControlsPanel::kRaise);
    panel->mousePressed(outside(), true, false);
    EXPECT_TRUE(panel->isClosing());
    EXPECT_EQ(panel->pendingAction(), 0);

    panel->openForAction(CTableStakeControlsPanel::kRaise);
    panel->buttonClicked(&panel->cancelButton());
    EXPECT_TRUE(panel->isClosing());
    EXPECT_EQ(panel->pendingAction(), 0);

    panel->openForAction(CTableStakeControlsPanel::kRaise);
    Poker::cdm::CNotification update(Poker::cdm::CNotification::ntAuthorizationStateUpdated);
    panel->queueNotification(&update);
    // The notification says only that the authorization state was updated. The panel looks at the
    // session itself, so the same object sent twice gives two results, depending on m_authorized.
    EXPECT_FALSE(panel->isClosing()); // still logged in
    m_host.m_session.m_authorized = false;
    panel->queueNotification(&update);
    EXPECT_TRUE(panel->isClosing());
    EXPECT_EQ(panel->pendingAction(), 0);
    EXPECT_TRUE(m_performed.empty());
}

} // namespace stakestest
