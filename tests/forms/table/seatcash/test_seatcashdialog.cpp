// The seat-cash dialog over the recording seat-cash services: its amounts, validation, countdown,
// currency conversion, settings and cashier link.
#include "seatcashfixture.h"

#include "testcurrencies.h"
#include "timerdriver.h"

#include "config/clocalizedstringbundle.h"
#include "gamestate/cbaseseat.h"
#include "gamestate/cclientgamestate.h"
#include "gui/base/cskinsmanagers.h"
#include "records/table/ctableinfopermanent.h"

#include <QLineEdit>
#include <QTest>

namespace seatcashtest
{

namespace
{

using Poker::scl::WIN;

TEST_F(SeatCashTest, OpensWithTwiceTheMinimumOnTheTablesRange)
{
    // A range of zeros means that the server sets no limits, so the table's 4000 to 20000 apply.
    // The opening amount is twice the minimum: 2 times 4000 is 8000, shown as 80.
    CSeatCashDialog& d = open(range(0, 0, 0));
    EXPECT_EQ(edit(), "80");
    EXPECT_EQ(d.slider()->minimum(), 4000);
    EXPECT_EQ(d.slider()->maximum(), 20000);
    EXPECT_EQ(d.slider()->value(), 8000);
    EXPECT_TRUE(WIN(d.button(1))->isEnabled());
    EXPECT_FALSE(WIN(d.warningLine())->isVisible());
    EXPECT_EQ(text(WIN(d.balanceLine())), "$500");
    EXPECT_EQ(text(WIN(d.button(CSeatCashDialog::kIntermediate1Id))), "50 BB");
    // Opening asks for both lists, once each and in this order. The comparison is exact, so an
    // additional request would fail here too.
    EXPECT_EQ(m_services.m_requests, (std::vector<std::string>{"CurrencyList", "CurrencyExchangeRateList"}));
}

TEST_F(SeatCashTest, ButtonsSetTheirAmounts)
{
    CSeatCashDialog& d = open(range(0, 0, 0));
    // Big blind 2.00: the intermediate amounts count big blinds (45 and 70) and set money.
    d.buttonClicked(d.button(CSeatCashDialog::kIntermediate1Id));
    // 50 big blinds of 2.00 are 100, and 70 are 140. Both lie between 40 and 200, so neither is
    // cut to an end of the range.
    EXPECT_EQ(edit(), "100");
    d.buttonClicked(d.button(CSeatCashDialog::kIntermediate2Id));
    EXPECT_EQ(edit(), "140");
    d.buttonClicked(d.button(CSeatCashDialog::kMaxButtonId));
    EXPECT_EQ(edit(), "200");
    d.buttonClicked(d.button(CSeatCashDialog::kMinButtonId));
    EXPECT_EQ(edit(), "40");
}

// The game line and the intermediate buttons speak the table's game: a poker table counts big
// blinds (fixed limit: the small bet), a rummy table has no limit and no blinds, so its buttons say
// the chips each puts.
struct CGameWordsCase
{
    // Becomes the end of the test's name, so it must be unique in its list and made of letters,
    // digits or underscores, as GoogleTest demands.
    const char* name;
    int32_t gameType;
    int32_t potType;
    // For a fixed limit game the buttons count in this value: 90 times 1.00 is 90. For no limit
    // they count in bigBlind: 50 times 2.00 is 100.
    int64_t smallBlind;
    int64_t bigBlind;
    const char* gameLine;
    // The label as shown, with its unit or currency sign. The edit fields below hold the bare
    // number that the click puts into the amount field.
    const char* button1;
    const char* edit1;
    const char* button2;
    const char* edit2;
};

class SeatCashGameWords : public SeatCashTest, public ::testing::WithParamInterface<CGameWordsCase>
{
};

TEST_P(SeatCashGameWords, ButtonsSayWhatTheyPut)
{
    const CGameWordsCase& c = GetParam();
    // Enters the table under the fixture's own id with the game of the case, then gives it its
    // range. Both come before open(), which builds the game line and the labels from them.
    m_fixtures.addCashTable(kTableId, c.gameType, c.potType, c.smallBlind, c.bigBlind, 4, 'R');
    m_model.m_tables.setBuyInRange(kTableId, 4000, 20000);
    CSeatCashDialog& d = open(range(0, 0, 0));
    EXPECT_EQ(text(WIN(d.gameLine())), c.gameLine);
    EXPECT_EQ(text(WIN(d.button(CSeatCashDialog::kIntermediate1Id))), c.button1);
    EXPECT_EQ(text(WIN(d.button(CSeatCashDialog::kIntermediate2Id))), c.button2);
    // Both clicks act on one dialog, so the second also shows that a new choice replaces the
    // earlier amount.
    d.buttonClicked(d.button(CSeatCashDialog::kIntermediate1Id));
    EXPECT_EQ(edit(), c.edit1);
    d.buttonClicked(d.button(CSeatCashDialog::kIntermediate2Id));
    EXPECT_EQ(edit(), c.edit2);
}

// The pool case has pot type 'U' like the no limit case and still gets 90 and 150, so for rummy
// the pot type does not pick the amounts. Its labels show money because there is no blind to
// count.
INSTANTIATE_TEST_SUITE_P(
    Games, SeatCashGameWords,
    ::testing::Values(
        CGameWordsCase{"HoldemNoLimit", 'H', 'U', 100, 200, "NL Hold'em", "50 BB", "100", "70 BB", "140"},
        CGameWordsCase{"HoldemFixedLimit", 'H', 'F', 100, 200, "F Hold'em", "90 BB", "90", "150 BB", "150"},
        CGameWordsCase{"RummyPoints", 'A', 'F', 100, 200, "Rummy Points", "$90", "90", "$150", "150"},
        CGameWordsCase{"RummyDeals", 'V', 'F', 100, 200, "Rummy Deals", "$90", "90", "$150", "150"},
        CGameWordsCase{"RummyPool", 'W', 'U', 100, 200, "Rummy Pool", "$90", "90", "$150", "150"}),
    [](const ::testing::TestParamInfo<CGameWordsCase>& info) { return std::string(info.param.name); });

// The game line names a mix, a Chinese or a rummy game in the skin's language, as the lobby does,
// not by the room's English word.
struct CGameLineCase
{
    const char* name;
    // Suffix for the string stores. The empty one gives the English words.
    const char* language;
    int32_t gameType;
    int32_t potType;
    const char* line;
};

class SeatCashGameLineInLanguage : public SeatCashTest, public ::testing::WithParamInterface<CGameLineCase>
{
protected:
    // The language lives in two process-wide objects, so it would carry over into later tests that
    // expect English. GoogleTest runs this after a failed assertion as well, which a reset at the
    // end of the test body would not guarantee.
    void TearDown() override
    {
        SeatCashTest::TearDown();
        Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
};

TEST_P(SeatCashGameLineInLanguage, NamesTheGameInTheSkinsLanguage)
{
    const CGameLineCase& c = GetParam();
    // Both stores are switched before open(), because the dialog's texts are read right after it
    // and nothing here asks for a new translation.
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(c.language);
    Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
    m_fixtures.addCashTable(kTableId, c.gameType, c.potType, 100, 200, 6, 'R');
    m_model.m_tables.setBuyInRange(kTableId, 4000, 20000);
    CSeatCashDialog& d = open(range(0, 0, 0));
    EXPECT_EQ(text(WIN(d.gameLine())), c.line);
}

// English and German cases stand side by side so that a line stuck in one language fails. Open
// Face reads the same in German. The last case has an accented letter, so this source must stay in
// UTF-8 to match the dialog's text.
INSTANTIATE_TEST_SUITE_P(
    Games, SeatCashGameLineInLanguage,
    ::testing::Values(CGameLineCase{"MixedEnglish", "", '#', 'F', "Mixed"},
                      CGameLineCase{"MixedGerman", "de", '#', 'F', "Gemischt"},
                      CGameLineCase{"ChineseEnglish", "", 'N', 'O', "1-6 Chinese"},
                      CGameLineCase{"ChineseGerman", "de", 'N', 'O', "1-6 Chinesisch"},
                      CGameLineCase{"OpenFaceGerman", "de", 'F', 'O', "Open Face"},
                      CGameLineCase{"ProgressiveGerman", "de", 'M', 'O', "OFC Progressiv"},
                      CGameLineCase{"RummyPointsGerman", "de", 'A', 'F', "Punkte-Rommé"}),
    [](const ::testing::TestParamInfo<CGameLineCase>& info) { return std::string(info.param.name); });

// The line under the game names the stakes the table plays for: a poker table its blinds, a points
// rummy table what a point is worth, a pool or deals table the entry a seat pays (its least
// buy-in, as the lobby's rummy list names it); in the skin's language.
class SeatCashStakesLine : public SeatCashGameLineInLanguage
{
};

// The fixture inherits the language reset along with the parameter type. GoogleTest binds cases to
// the suite name, so the game line test of the parent does not run again with this list.
TEST_P(SeatCashStakesLine, NamesWhatTheTablePlaysFor)
{
    const CGameLineCase& c = GetParam();
    Poker::gui::CClientSkinsManager::instance().m_strings.setSuffix(c.language);
    Poker::CLocalizedStringBundle::instance().setSuffix(c.language);
    m_fixtures.addCashTable(kTableId, c.gameType, c.potType, 100, 200, 4, 'R');
    m_model.m_tables.setBuyInRange(kTableId, 4000, 20000);
    CSeatCashDialog& d = open(range(0, 0, 0));
    EXPECT_EQ(text(WIN(d.stakesLine())), c.line);
}

// All cases use blinds of 100 and 200 and a minimum of 4000. Hold'em shows both blinds, points
// rummy takes the 200 as the value of a point, and pool and deals show the 4000 as an entry of
// $40.
INSTANTIATE_TEST_SUITE_P(Games, SeatCashStakesLine,
                         ::testing::Values(CGameLineCase{"HoldemEnglish", "", 'H', 'U', "$1/$2"},
                                           CGameLineCase{"RummyPointsEnglish", "", 'A', 'F',
                                                         "Point value $2"},
                                           CGameLineCase{"RummyPointsGerman", "de", 'A', 'F', "Punktwert $2"},
                                           CGameLineCase{"RummyPoolEnglish", "", 'W', 'U', "Entry $40"},
                                           CGameLineCase{"RummyDealsGerman", "de", 'V', 'F', "Einsatz $40"}),
                         [](const ::testing::TestParamInfo<CGameLineCase>& info)
                         { return std::string(info.param.name); });

// The slider stands at the amount the field shows when the dialog opens, and follows the amount as
// the player types it key by key, whether sitting down, adding chips to a seat below the minimum or
// adding them in the middle of a deal (any amount up to the maximum).
struct CSliderFieldCase
{
    // Also the ending of the test's name, under the same naming rule as in the tables above.
    const char* name;
    int32_t gameType;
    // Chips already on the seat, in hundredths. They reduce what may be added: with 1200 seated,
    // the range of 4000 to 20000 becomes 2800 to 18800.
    int64_t seatCash; // 0: not seated
    bool handInPlay;
    // Expected text of the field at opening. This and the typed text must be whole units, since
    // the slider's value is divided by 100 before it is compared.
    const char* opened;
    const char* typed;
};

class SeatCashSliderAndField : public SeatCashTest, public ::testing::WithParamInterface<CSliderFieldCase>
{
};

TEST_P(SeatCashSliderAndField, AgreeAtOpeningAndWhileTheAmountIsTyped)
{
    const CSliderFieldCase& c = GetParam();
    m_fixtures.addCashTable(kTableId, c.gameType, 'F', 100, 200, 4, 'R');
    m_model.m_tables.setBuyInRange(kTableId, 4000, 20000);
    // Without chips the client gets neither an id nor a seat, and open() is later told that no
    // chips are being added.
    if (c.seatCash != 0)
    {
        m_model.m_playerId = CTableFixtures::kClientPlayerId;
        seatPlayer(c.seatCash);
    }
    // Puts the client into a running hand with the same chips as at the table. That lifts the
    // minimum, so amounts below 40 become possible.
    if (c.handInPlay)
    {
        Poker::CClientGameState state(4);
        state.m_tableId = kTableId;
        state.m_gameId = 9100;
        state.m_gameType = c.gameType;
        state.m_tableState = 1;
        state.m_clientIdx = 0;
        state.m_seats[0].m_playerId = m_model.m_playerId;
        state.m_seats[0].m_cash = c.seatCash;
        state.m_seats[0].m_stateFlags = Poker::CBaseSeat::kDealt;
        m_model.m_games.addGameState({}, state);
        m_model.m_tables.addTableGame(kTableId, 0, 9100);
    }
    CSeatCashDialog& d = open(range(0, 0, 0), c.seatCash != 0);
    // The slider counts in hundredths and the field in whole units. The integer division hides a
    // remainder, so 12399 would also pass as 123.
    const auto sliderAmount = [&d]
    { return lum::base::CStringUtf8::fromInt64(d.slider()->value() / 100).toStdString(); };
    EXPECT_EQ(edit(), c.opened);
    EXPECT_EQ(sliderAmount(), c.opened) << "at opening";
    auto* field = qobject_cast<QLineEdit*>(WIN(d.moneyEdit())->qObject());
    ASSERT_NE(field, nullptr);
    // Selecting everything lets the first key replace the old text. Otherwise the digits would be
    // added to the amount already there.
    field->selectAll();
    // Each key is a change of its own, so the slider passes through unfinished amounts. For 28 it
    // first sees 2, which is below the range, and must still arrive at 28.
    QTest::keyClicks(field, c.typed);
    EXPECT_EQ(edit(), c.typed);
    EXPECT_EQ(sliderAmount(), c.typed) << "after typing";
    // Back from the slider to the field.
    d.trackBarValueChanged(d.slider(), d.slider()->maximum());
    EXPECT_EQ(edit(), lum::base::CStringUtf8::fromInt64(d.maxBuyInAmount() / 100).toStdString());
    // Puts the slider itself at its end. When the amount is typed again, agreement then proves
    // that the slider moved back and did not just stay where it was.
    d.slider()->setValue(d.slider()->maximum());
    field->selectAll();
    QTest::keyClicks(field, c.typed);
    EXPECT_EQ(sliderAmount(), c.typed) << "typed again after the slider moved";
}

// Sitting down opens at twice 40. With 12 on the seat, the least to add is 28 and twice that is
// 56. In the middle of a deal with 160 on the seat, 40 is both the table's minimum and all that
// fits under 200, and 20 is accepted because no minimum holds.
INSTANTIATE_TEST_SUITE_P(
    Seats, SeatCashSliderAndField,
    ::testing::Values(CSliderFieldCase{"HoldemSitDown", 'H', 0, false, "80", "123"},
                      CSliderFieldCase{"RummySitDown", 'A', 0, false, "80", "40"},
                      CSliderFieldCase{"RummyAddChipsBelowTheMinimum", 'A', 1200, false, "56", "28"},
                      CSliderFieldCase{"RummyAddChipsMidDeal", 'A', 16000, true, "40", "20"}),
    [](const ::testing::TestParamInfo<CSliderFieldCase>& info) { return std::string(info.param.name); });

// During his hand a seated player may add any amount up to the table's maximum: too much is
// refused naming that maximum, not a range from nothing.
TEST_F(SeatCashTest, TooMuchAddedDuringTheHandIsRefusedNamingWhatMayStillCome)
{
    m_fixtures.addCashTable(kTableId, 'H', 'F', 100, 200, 4, 'R');
    m_model.m_tables.setBuyInRange(kTableId, 4000, 20000);
    m_model.m_playerId = CTableFixtures::kClientPlayerId;
    seatPlayer(16000);
    Poker::CClientGameState state(4);
    state.m_tableId = kTableId;
    state.m_gameId = 9100;
    state.m_gameType = 'H';
    state.m_tableState = 1;
    state.m_clientIdx = 0;
    state.m_seats[0].m_playerId = m_model.m_playerId;
    state.m_seats[0].m_cash = 16000;
    state.m_seats[0].m_stateFlags = Poker::CBaseSeat::kDealt;
    m_model.m_games.addGameState({}, state);
    m_model.m_tables.addTableGame(kTableId, 0, 9100);
    CSeatCashDialog& d = open(range(0, 0, 0), true);
    // The table's maximum of 20000 less the 16000 on the seat. The test stops here if this is
    // wrong, since the message below depends on it.
    ASSERT_EQ(d.maxBuyInAmount(), 4000);
    typeAmount("50");
    m_boxes.clear();
    // Asks for the check that OK makes without closing the window, so the refusal can be examined
    // on an open dialog.
    EXPECT_FALSE(d.formMayClose(1));
    ASSERT_EQ(m_boxes.count(), 1);
    const std::string text = m_boxes.texts().front().toStdString();
    EXPECT_EQ(text.find("between"), std::string::npos) << text;
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the rest of the sentence open.
    EXPECT_EQ(text.rfind("You can add up to $40", 0), 0u) << text;
}

// Play money counts whole chips: at Orkney (160 to 200 chips) the slider's middle is 180, a step
// one chip, and no place on it gives an amount outside the range.
TEST_F(SeatCashTest, APlayMoneySliderStepsWholeChipsWithinTheRange)
{
    m_fixtures.addCashTable(kTableId, 'A', 'F', 1, 2, 4, 'P');
    m_model.m_tables.setBuyInRange(kTableId, 160, 200);
    // Plenty of play money, so that the table's range alone limits the amount.
    m_services.m_money['P'] = 1000000;
    CSeatCashDialog& d = open(range(0, 0, 0));
    auto* slider = d.slider();
    // Walks over each position of the slider, not just its ends. Snapping to hundreds, as for real
    // money, would turn 180 into 100 or 200 and leave the range or skip its middle.
    for (int value = slider->minimum(); value <= slider->maximum(); ++value)
    {
        d.trackBarValueChanged(slider, value);
        // The field must hold plain digits here. An empty text would make the conversion throw and
        // end the test.
        const long long amount = std::stoll(edit());
        EXPECT_GE(amount, 160) << "slider at " << value;
        EXPECT_LE(amount, 200) << "slider at " << value;
    }
    d.trackBarValueChanged(slider, (slider->minimum() + slider->maximum()) / 2);
    EXPECT_EQ(edit(), "180");
    EXPECT_EQ(slider->singleStep(), 1);
    // One step above the minimum has to change the amount by exactly one chip, from 160 to 161.
    d.trackBarValueChanged(slider, slider->minimum() + slider->singleStep());
    EXPECT_EQ(edit(), "161");
}

TEST_F(SeatCashTest, SliderStepsWholeHundredsWithExactEnds)
{
    // Neither end is a whole hundred. Rounded, 1001 could become 1000 and 19999 could become
    // 20000, both outside the range, so the ends are given back exactly while 1234 between them
    // becomes 1200.
    m_model.m_tables.setBuyInRange(kTableId, 1001, 19999);
    CSeatCashDialog& d = open(range(0, 0, 0));
    d.trackBarValueChanged(d.slider(), 1234);
    EXPECT_EQ(edit(), "12");
    d.trackBarValueChanged(d.slider(), d.slider()->maximum());
    EXPECT_EQ(edit(), "199.99");
    d.trackBarValueChanged(d.slider(), d.slider()->minimum());
    EXPECT_EQ(edit(), "10.01");
}

struct ValidationCase
{
    const char* name;
    const char* amount;
    // State of the quick seating box. The text for its amount is typed whether the box is on or
    // off.
    bool quickSeating;
    const char* quickAmount;
    bool autoRebuy;
    const char* threshold;
    const char* rebuyAmount;
    // The one message expected, or null when the dialog should accept the input.
    const char* message;
};

class SeatCashValidation : public SeatCashTest, public ::testing::WithParamInterface<ValidationCase>
{
};

// The first failing check speaks: range, quick seating, threshold, amount; all edits are read.
TEST_P(SeatCashValidation, RefusesWithTheFirstFailure)
{
    const ValidationCase& c = GetParam();
    CSeatCashDialog& d = open(range(0, 0, 0));
    typeAmount(c.amount);
    check(CSeatCashDialog::kQuickSeatingBoxId, c.quickSeating);
    check(CSeatCashDialog::kAutoRebuyBoxId, c.autoRebuy);
    typeSetting(CSeatCashDialog::kQuickSeatingAmountId, c.quickAmount);
    typeSetting(CSeatCashDialog::kAutoRebuyMinLimitId, c.threshold);
    typeSetting(CSeatCashDialog::kAutoRebuyAmountId, c.rebuyAmount);
    // Drops whatever was shown while the fields were being filled, so the count below covers the
    // check alone.
    m_boxes.clear();
    const bool accepted = d.formMayClose(1);
    // An accepted case must also stay silent, so it checks for zero messages and leaves before the
    // text comparison, which needs one.
    if (c.message == nullptr)
    {
        EXPECT_TRUE(accepted);
        EXPECT_EQ(m_boxes.count(), 0);
        return;
    }
    EXPECT_FALSE(accepted);
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(m_boxes.texts().front().toStdString(), c.message);
}

// Several cases contain more than one error to prove the order. BelowRange also has zeros in the
// three settings, yet only the range is reported. Zero asks for a value, while a negative number
// is told to be above 0. A zero behind an unchecked box is ignored, but an empty text there is
// still refused, because each edit is read as a number before the boxes count.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeatCashValidation,
    ::testing::Values(ValidationCase{"Accepted", "55.50", true, "30", true, "20", "100", nullptr},
                      ValidationCase{"BelowRange", "39.99", true, "0", true, "0", "0",
                                     "The amount must lie between $40 and $200."},
                      ValidationCase{"EmptyAmountIsZero", "", false, "0", false, "0", "0",
                                     "The amount must lie between $40 and $200."},
                      ValidationCase{"QuickSeatingZero", "50", true, "0", true, "0", "0",
                                     "Enter the quick seating buy-in."},
                      ValidationCase{"QuickSeatingNegative", "50", true, "-3", true, "0", "0",
                                     "The quick seating buy-in must be above 0."},
                      ValidationCase{"QuickSeatingOffIgnored", "50", false, "0", true, "0", "0",
                                     "Enter the auto-rebuy minimum stack."},
                      ValidationCase{"ThresholdNegative", "50", false, "0", true, "-1", "0",
                                     "The auto-rebuy minimum stack must be above 0."},
                      ValidationCase{"AmountZero", "50", false, "0", true, "20", "0",
                                     "Enter the auto-rebuy amount."},
                      ValidationCase{"AmountNegative", "50", false, "0", true, "20", "-9",
                                     "The auto-rebuy amount must be above 0."},
                      ValidationCase{"EmptyIntegerEdit", "50", false, "", false, "0", "0",
                                     "The value entered is not correct."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeatCashTest, ApplyToAllAndAutoRebuyAreCoupled)
{
    // Applying to all tables makes sense only with auto-rebuy on, so checking it switches
    // auto-rebuy on, and switching auto-rebuy off clears it. Switching auto-rebuy on again does
    // not bring it back: the player has to choose it anew.
    open(range(0, 0, 0));
    check(CSeatCashDialog::kAutoRebuyBoxId, false);
    check(CSeatCashDialog::kApplyToAllBoxId, true);
    EXPECT_TRUE(checked(CSeatCashDialog::kAutoRebuyBoxId));
    check(CSeatCashDialog::kAutoRebuyBoxId, false);
    EXPECT_FALSE(checked(CSeatCashDialog::kApplyToAllBoxId));
    check(CSeatCashDialog::kAutoRebuyBoxId, true);
    EXPECT_FALSE(checked(CSeatCashDialog::kApplyToAllBoxId));
}

TEST_F(SeatCashTest, CountdownRunsThenTheTablesRangeApplies)
{
    // The server's range replaces the table's for 90 seconds. Its minimum of 6000 sets the opening
    // amount to 120, again twice the minimum.
    CSeatCashDialog& d = open(range(6000, 30000, 90));
    EXPECT_EQ(text(WIN(d.timeoutValue())), "1:30");
    EXPECT_TRUE(WIN(d.timeoutLine())->isVisible());
    EXPECT_EQ(edit(), "120");
    m_clock.advanceSeconds(25);
    // Moving the clock does not fire the timer, so the test fires it by hand. One tick after 25
    // seconds shows 1:05, which means the rest is taken from the clock and not counted in ticks. A
    // late tick therefore does no harm.
    ASSERT_TRUE(Poker::testsupport::fireTimer(d, CSeatCashDialog::kRangeTimer));
    EXPECT_EQ(text(WIN(d.timeoutValue())), "1:05");
    // Together with the 25 seconds before, 91 have passed, one more than the range lasts. This
    // tick brings back the table's limits and with them the opening amount of 80.
    m_clock.advanceSeconds(66);
    ASSERT_TRUE(Poker::testsupport::fireTimer(d, CSeatCashDialog::kRangeTimer));
    EXPECT_FALSE(WIN(d.timeoutLine())->isVisible());
    EXPECT_EQ(edit(), "80");
    EXPECT_EQ(d.slider()->maximum(), 20000);
    // Expiry has stopped the timer, so there is nothing left to fire.
    EXPECT_FALSE(Poker::testsupport::fireTimer(d, CSeatCashDialog::kRangeTimer));
}

TEST_F(SeatCashTest, FixedAmountTableIsReadOnly)
{
    // The stored record is read, given one more flag and written back, so its other values stay as
    // the fixture made them.
    Poker::CTableInfoPermanent table = m_model.m_tables.getTableInfoPermanent(kTableId);
    table.m_flags |= Poker::CTableInfoPermanent::flagAllInOrFold;
    m_model.m_tables.setTableInfoPermanent(table);
    m_model.m_tables.setBuyInRange(kTableId, 4000, 4000);
    CSeatCashDialog& d = open(range(0, 0, 0));
    // The field is read-only but still enabled, so the amount stays readable. The Qt property on
    // the widget tells the two states apart.
    EXPECT_TRUE(WIN(d.moneyEdit())->isEnabled());
    EXPECT_TRUE(WIN(d.moneyEdit())->qObject()->property("readOnly").toBool());
    EXPECT_FALSE(WIN(d.slider())->isEnabled());
    for (int id : {CSeatCashDialog::kMinButtonId, CSeatCashDialog::kIntermediate1Id,
                   CSeatCashDialog::kIntermediate2Id, CSeatCashDialog::kMaxButtonId})
        EXPECT_FALSE(WIN(d.button(id))->isEnabled()) << id;
    EXPECT_TRUE(WIN(d.button(1))->isEnabled());
    // OK still works with every amount control locked, and the dialog returns the single amount of
    // 4000.
    EXPECT_TRUE(d.formMayClose(1));
    EXPECT_EQ(d.amount(), 4000);
}

TEST_F(SeatCashTest, SettingsAreStoredOnOkOnly)
{
    CSeatCashDialog& d = open(range(0, 0, 0));
    check(CSeatCashDialog::kQuickSeatingBoxId, true);
    // Also switches auto-rebuy on through the coupling of the two boxes, which is why that box is
    // not checked separately.
    check(CSeatCashDialog::kApplyToAllBoxId, true);
    typeSetting(CSeatCashDialog::kQuickSeatingAmountId, "30");
    typeSetting(CSeatCashDialog::kAutoRebuyMinLimitId, "20");
    typeSetting(CSeatCashDialog::kAutoRebuyAmountId, "100");
    // Button 0 cancels. The options are looked at after settle(), once the closing has finished.
    d.buttonClicked(d.button(0));
    settle();
    EXPECT_FALSE(m_options.isQuickSeatingEnabled());
    EXPECT_FALSE(m_options.isAutoRebuyEnabled());

    // The same entries are made in a new dialog, so the button pressed is the only difference
    // between the two halves.
    CSeatCashDialog& again = open(range(0, 0, 0));
    check(CSeatCashDialog::kQuickSeatingBoxId, true);
    check(CSeatCashDialog::kApplyToAllBoxId, true);
    typeSetting(CSeatCashDialog::kQuickSeatingAmountId, "30");
    typeSetting(CSeatCashDialog::kAutoRebuyMinLimitId, "20");
    typeSetting(CSeatCashDialog::kAutoRebuyAmountId, "100");
    // A value that neither button gives, so the later 1 proves that the callback ran.
    int closedWith = -1;
    // The callback writes to a local variable by reference. That holds because the dialog closes
    // within the settle() below, before the test returns.
    again.setOnClosed([&closedWith](int result) { closedWith = result; });
    again.buttonClicked(again.button(1));
    settle();
    EXPECT_EQ(closedWith, 1);
    // The dialog object outlives its window, so the caller can still fetch the chosen amount after
    // closing.
    EXPECT_EQ(again.amount(), 8000);
    EXPECT_TRUE(m_options.isQuickSeatingEnabled());
    EXPECT_EQ(m_options.quickSeatingAmountInBb(), 30);
    EXPECT_TRUE(m_options.isAutoRebuyEnabled());
    EXPECT_EQ(m_options.autoRebuyMinLimitInBb(), 20);
    EXPECT_EQ(m_options.autoRebuyAmountInBb(), 100);
}

TEST_F(SeatCashTest, WithoutApplyToAllTheManagersAutoRebuyStays)
{
    CSeatCashDialog& d = open(range(0, 0, 0));
    check(CSeatCashDialog::kAutoRebuyBoxId, true);
    typeSetting(CSeatCashDialog::kAutoRebuyMinLimitId, "20");
    typeSetting(CSeatCashDialog::kAutoRebuyAmountId, "100");
    d.buttonClicked(d.button(1));
    settle();
    // Without the box for all tables the shared options stay untouched, and the choice is kept in
    // the dialog. The caller has to read it from there, or it is lost.
    EXPECT_FALSE(m_options.isAutoRebuyEnabled());
    EXPECT_TRUE(d.autoRebuyChecked());
    EXPECT_EQ(d.autoRebuyAmountInBb(), 100);
}

class SeatCashConversion : public SeatCashTest, public ::testing::WithParamInterface<bool>
{
};

// Euros on the account, no dollars: the conversion is offered whichever list comes first.
TEST_P(SeatCashConversion, IsOfferedWhicheverListArrivesFirst)
{
    // 100.00 euros and no dollars: only a conversion can pay for the seat, so OK stays disabled
    // until one is offered.
    m_services.m_money['R'] = 0;
    m_services.m_money['f'] = 10000;
    m_services.m_accountCurrencyId = 2;
    // The last argument leaves the two lists unanswered, so the test decides which one arrives
    // first.
    CSeatCashDialog& d = open(range(0, 0, 0), false, false);
    EXPECT_FALSE(WIN(d.button(1))->isEnabled());
    if (GetParam())
    {
        answerRates();
        // A rate alone names currencies by id. Until the list explains those ids, no conversion
        // may be offered.
        EXPECT_FALSE(d.useCurrencyConversion());
        answerCurrencies();
    }
    else
    {
        answerCurrencies();
        answerRates();
    }
    EXPECT_TRUE(d.useCurrencyConversion());
    EXPECT_EQ(d.exchangeRate().m_cf, 2u);
    // 108696 with 5 decimals is a rate of 1.08696 dollars for a euro.
    EXPECT_EQ(d.exchangeRate().m_er, 108696);
    EXPECT_EQ(d.exchangeRate().m_prec, 5u);
    // 10000 times 1.08696 is 10869.6 cents. The fraction is cut off, not rounded up, so the player
    // is never shown a cent more than the balance is worth. The rate line likewise cuts 1.08696 to
    // 1.08.
    EXPECT_EQ(text(WIN(d.balanceLine())), "$108.69");
    EXPECT_TRUE(WIN(d.conversionLine(0))->isVisible());
    EXPECT_EQ(text(WIN(d.conversionLine(2))), "1 EUR = 1.08 USD");
    // The converted balance of 108.69 covers both the minimum of 40 and the opening amount of 80.
    EXPECT_TRUE(WIN(d.button(1))->isEnabled());
    EXPECT_EQ(edit(), "80");
}

INSTANTIATE_TEST_SUITE_P(Orders, SeatCashConversion, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "RatesFirst" : "CurrenciesFirst"; });

TEST_F(SeatCashTest, DepositLinkOpensTheCashiersDepositPage)
{
    std::vector<int> pages;
    // The handler sits in an object shared beyond this test and refers to the local list. It must
    // be removed before the test ends, or a later click would write to a list that no longer
    // exists.
    Poker::forms::tableWindowFactory().cashier = [&pages](int page, const CStringUtf8& data)
    {
        EXPECT_TRUE(data.empty());
        pages.push_back(page);
    };
    CSeatCashDialog& d = open(range(0, 0, 0));
    EXPECT_TRUE(d.hyperLinkClicked(d.cashierLink()));
    EXPECT_EQ(pages, std::vector<int>{2});
    Poker::forms::tableWindowFactory().cashier = nullptr;
    // With no handler set the link still counts as handled, and the list keeps its single entry.
    EXPECT_TRUE(d.hyperLinkClicked(d.cashierLink()));
    EXPECT_EQ(pages.size(), 1u);
}

TEST_F(SeatCashTest, AccountUpdateReadsTheBalancesAgain)
{
    // 10 dollars are under the minimum of 40, so the dialog opens with OK disabled and the reason
    // in the warning line.
    m_services.m_money['R'] = 1000;
    CSeatCashDialog& d = open(range(0, 0, 0));
    EXPECT_FALSE(WIN(d.button(1))->isEnabled());
    EXPECT_EQ(text(WIN(d.warningLine())),
              "Your balance is not enough to sit down. The minimum buy-in is $40.");
    // Changing the service alone does nothing to the open dialog. The notification makes it read
    // the balance again.
    m_services.m_money['R'] = 50000;
    notify(Poker::cdm::CNotification::ntAccountUpdated);
    EXPECT_TRUE(WIN(d.button(1))->isEnabled());
    EXPECT_FALSE(WIN(d.warningLine())->isVisible());
}

TEST_F(SeatCashTest, ABalanceUpdateKeepsTheTypedAmountAndMovesItOnlyWhenItNoLongerFits)
{
    CSeatCashDialog& d = open(range(0, 0, 0));
    // Not chosen yet: the update puts the starting amount back.
    notify(Poker::cdm::CNotification::ntAccountUpdated);
    EXPECT_EQ(edit(), "80");
    // Decides what an update may do: while this is false the opening amount is set afresh, and
    // once it is true the player's amount stays as long as it fits.
    EXPECT_FALSE(d.amountChosen());
    // Typed key by key, as the player does.
    auto* field = qobject_cast<QLineEdit*>(WIN(d.moneyEdit())->qObject());
    ASSERT_NE(field, nullptr);
    field->selectAll();
    // Real key presses are used because typing is what marks the amount as chosen.
    QTest::keyClicks(field, "123");
    EXPECT_TRUE(d.amountChosen());
    notify(Poker::cdm::CNotification::ntAccountUpdated);
    EXPECT_EQ(edit(), "123");
    EXPECT_FALSE(WIN(d.warningLine())->isVisible());
    // The balance drops under the typed amount: the largest allowed one, said in the dialog.
    m_services.m_money['R'] = 10000;
    // The balance of 100 is now the upper limit, below the typed 123, so the amount moves down to
    // 100. That is still above the minimum of 40, which is why OK remains enabled beside the
    // warning.
    notify(Poker::cdm::CNotification::ntAccountUpdated);
    EXPECT_EQ(edit(), "100");
    EXPECT_TRUE(WIN(d.warningLine())->isVisible());
    EXPECT_EQ(text(WIN(d.warningLine())), "Your amount no longer fits the allowed range: it is now $100.");
    EXPECT_TRUE(WIN(d.button(1))->isEnabled());
    // A button chosen afterwards clears the note.
    d.buttonClicked(d.button(CSeatCashDialog::kMinButtonId));
    // Any fitting choice by the player makes the note out of date, so it goes away with the click.
    EXPECT_EQ(edit(), "40");
    EXPECT_FALSE(WIN(d.warningLine())->isVisible());
}

TEST_F(SeatCashTest, AddingChipsAtTheMaximumIsRefused)
{
    m_model.m_playerId = CTableFixtures::kClientPlayerId;
    // The seat already holds the table's maximum, which leaves 20000 less 20000, nothing, to add.
    // The dialog still opens, but only to say why OK is disabled.
    seatPlayer(20000);
    CSeatCashDialog& d = open(range(0, 0, 0), true);
    EXPECT_TRUE(d.addChips());
    EXPECT_FALSE(WIN(d.button(1))->isEnabled());
    EXPECT_EQ(text(WIN(d.warningLine())), "Your chips at the table already reach the maximum buy-in.");
    EXPECT_FALSE(WIN(d.timeoutLine())->isVisible());
}

TEST_F(SeatCashTest, SectionLinkOpensAndClosesTheSettings)
{
    CSeatCashDialog& d = open(range(0, 0, 0));
    Poker::scl::IWindow* box = WIN(d.checkBox(CSeatCashDialog::kQuickSeatingBoxId));
    EXPECT_FALSE(box->isVisible());
    // Height with the settings folded, taken before the click as the measure for the comparison
    // below.
    const int folded = d.dialogWindow()->windowRect().height;
    EXPECT_TRUE(d.hyperLinkClicked(d.sectionLink()));
    // The window is measured only after queued work has run, so that the new layout is in place.
    settle();
    EXPECT_TRUE(box->isVisible());
    EXPECT_GT(d.dialogWindow()->windowRect().height, folded);
    // The same link works as a switch, so the second click must hide the settings again.
    EXPECT_TRUE(d.hyperLinkClicked(d.sectionLink()));
    settle();
    EXPECT_FALSE(box->isVisible());
}

} // namespace

} // namespace seatcashtest
