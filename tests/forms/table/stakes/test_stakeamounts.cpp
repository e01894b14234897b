// The amount rules of the stake controls, without widgets: presets, clicks, slider positions,
// typed amounts and the field's text.
#include "forms/table/play/stakeamounts.h"

#include "logic/fundsformat.h"
#include "records/money/ccurrencyinfo.h"
#include "testcurrencies.h"
#include "utils/qtpokerutils.h"

#include <gtest/gtest.h>

namespace
{

using namespace Poker::forms::stakes;

// No limit, 1000 behind, raise 20 over a call of 10; the pot after the call is 500.
CStakeInputs decision()
{
    // The call equals maxBet because the player has nothing in yet (roundBet 0). The pot-limit
    // case of ClickTotals keeps the same relation with other numbers: 10 + 20 = 30. The opening
    // case is a raise; tests about a bet switch both availability flags.
    CStakeInputs in;
    in.stack = 1000;
    in.roundBet = 0;
    in.callFunds = 10;
    in.minRaiseFunds = 20;
    in.maxRaiseFunds = 1000;
    in.stepFunds = 10;
    in.raiseAvailable = true;
    in.potType = 'U';
    in.potAfterCall = 500;
    in.maxBet = 10;
    in.bigBlind = 10;
    in.smallBlind = 5;
    return in;
}

// Each row changes a fresh decision(), so nothing carries over to the next. The amounts are what
// the player would still add, without the round bet: 3 big blinds with 5 already in give 3 x 10 -
// 5 = 25.
TEST(StakeAmounts, PresetAmountsAndTheirEnabling)
{
    struct Case
    {
        const char* name;
        int type;
        double multiple;
        uint32_t percent;
        // A plain function pointer, so a row can only pass a lambda that captures nothing.
        void (*change)(CStakeInputs&);
        int64_t amount;
        bool enabled;
    };
    // The pot shares are added to the call: half is 10 + 250 = 260, two thirds 10 + 333 = 343,
    // three quarters 10 + 375 = 385.
    const Case cases[] = {
        {"min raises by the minimum", 1, 0, 0, [](CStakeInputs&) {}, 20, true},
        {"min bets the step without a raise", 1, 0, 0,
         [](CStakeInputs& in)
         {
             // With a bet in place of a raise the minimum comes from stepFunds (10), not from
             // minRaiseFunds (20).
             in.raiseAvailable = false;
             in.betAvailable = true;
         },
         10, true},
        {"pot adds call and pot", 2, 0, 0, [](CStakeInputs&) {}, 510, true},
        {"pot beyond the stack: disabled, cut to the stack", 2, 0, 0,
         [](CStakeInputs& in)
         {
             // The pot of 500 is more than the 300 behind: the amount is cut for display, and the
             // preset is disabled instead of passing for a pot-sized bet.
             in.stack = 300;
             in.callFunds = 0;
         },
         300, false},
        {"all-in at no limit with more behind than allowed", 3, 0, 0,
         [](CStakeInputs& in) { in.stack = 5000; }, 1000, false},
        {"all-in at no limit within the largest raise", 3, 0, 0, [](CStakeInputs& in) { in.stack = 800; },
         800, true},
        {"all-in at pot limit always", 3, 0, 0,
         [](CStakeInputs& in)
         {
             // The amount stops at the largest raise, 1000, as in the no-limit row with the same
             // stack, but here the preset stays enabled.
             in.potType = 'P';
             in.stack = 5000;
         },
         1000, true},
        {"all-in never at fixed limit", 3, 0, 0, [](CStakeInputs& in) { in.potType = 'F'; }, 1000, false},
        {"2.5 big blinds", 4, 2.5, 0, [](CStakeInputs&) {}, 25, true},
        {"big blinds below the minimum: raised for the caption, disabled", 4, 1.5, 0, [](CStakeInputs&) {},
         20, false},
        {"big blinds less the round bet", 4, 3, 0, [](CStakeInputs& in) { in.roundBet = 5; }, 25, true},
        {"big blinds beyond the stack: cut, disabled", 4, 50, 0, [](CStakeInputs& in) { in.stack = 300; },
         300, false},
        {"half pot", 5, 0, 0, [](CStakeInputs&) {}, 260, true},
        {"two thirds of the pot, truncated", 6, 0, 0, [](CStakeInputs&) {}, 343, true},
        {"three quarters of the pot", 7, 0, 0, [](CStakeInputs&) {}, 385, true},
        {"60 % of a pot of 1000 adds the call and 600", 8, 0, 60,
         [](CStakeInputs& in) { in.potAfterCall = 1000; }, 610, true},
        {"pot limit works on the largest raise less the call", 2, 0, 0,
         [](CStakeInputs& in)
         {
             // potAfterCall (500) plays no part at pot limit: the pot is taken as 90 - 10 = 80,
             // and the call brings it back to 90.
             in.potType = 'P';
             in.maxRaiseFunds = 90;
         },
         90, true},
    };
    // The last check picks out its row by type 4 and multiple 1.5; a new row with another multiple
    // under the minimum needs that condition widened.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CStakeInputs in = decision();
        c.change(in);
        const CPresetAmount preset = presetAmount(c.type, c.multiple, c.percent, in);
        EXPECT_EQ(preset.amount, c.amount);
        EXPECT_EQ(preset.enabled, c.enabled);
        // Only a big-blind multiple under the smallest raise is withheld.
        EXPECT_EQ(preset.belowMinimum, c.type == 4 && c.multiple == 1.5);
    }
}

// A click gives the total for the round, so the round bet counts here, unlike in the preset
// amounts.
TEST(StakeAmounts, ClickTotals)
{
    CStakeInputs in = decision();
    in.roundBet = 10;
    in.minRaiseFunds = 40;
    in.stack = 600;
    EXPECT_EQ(presetClickTotal(1, 0, 0, in), 50);  // round bet + minimum raise
    EXPECT_EQ(presetClickTotal(3, 0, 0, in), 610); // round bet + the stack below the largest raise
    in.stack = 5000;
    EXPECT_EQ(presetClickTotal(3, 0, 0, in), 1010); // round bet + the largest raise
    // Multiple x big blind by the field's rule: raised to the minimum raise, cut to the stack.
    EXPECT_EQ(presetClickTotal(4, 1.5, 0, in), 50);
    // 6 x 10 = 60 is already a round total, so the round bet is not added again.
    EXPECT_EQ(presetClickTotal(4, 6, 0, in), 60);
    in.stack = 30;
    // The stack has the last word: 60 is cut to 10 + 30 = 40, although the minimum raise would ask
    // for 50.
    EXPECT_EQ(presetClickTotal(4, 6, 0, in), 40);
    in.stack = 5000;
    // Pot limit: the pot rule adds exactly the largest raise.
    CStakeInputs pot = decision();
    // The pot is 100 - 20 = 80; on top of the largest bet of 30 that makes 110, the same as 10 +
    // 100.
    pot.potType = 'P';
    pot.roundBet = 10;
    pot.callFunds = 20;
    pot.maxBet = 30;
    pot.maxRaiseFunds = 100;
    EXPECT_EQ(presetClickTotal(2, 0, 0, pot), pot.roundBet + pot.maxRaiseFunds);
    // Half pot: the largest bet plus half the pot; at most the stack.
    CStakeInputs half = decision();
    EXPECT_EQ(presetClickTotal(5, 0, 0, half), 10 + 250);
    half.stack = 100;
    EXPECT_EQ(presetClickTotal(5, 0, 0, half), 100);
}

// Positions count from 1, and position 1 is the minimum: position 50 is 20 + 49 x 20 = 1000.
TEST(StakeAmounts, SliderPositionsAndAmounts)
{
    CStakeInputs in = decision();
    in.betAvailable = true;
    in.raiseAvailable = false;
    in.stepFunds = 20;
    in.stack = 5000;
    EXPECT_EQ(sliderPositions(1000, 20, 20), 50);
    EXPECT_EQ(amountAtPosition(1, 20, in), 20);
    EXPECT_EQ(amountAtPosition(50, 20, in), 1000);
    // A range that is no whole number of steps gets one more position: 51 would be 1020 and is cut
    // to the maximum.
    in.maxRaiseFunds = 1010;
    EXPECT_EQ(sliderPositions(1010, 20, 20), 51);
    EXPECT_EQ(amountAtPosition(51, 20, in), 1010);
    // A step of zero falls back to ten positions.
    EXPECT_EQ(sliderPositions(1000, 20, 0), 10);
    in.stack = 300;
    EXPECT_EQ(amountAtPosition(40, 20, in), 300);

    // The first flag selects the last argument as the step, unless the second flag is set too.
    EXPECT_EQ(sliderStep(true, false, 10, 20), 20);
    EXPECT_EQ(sliderStep(false, false, 10, 20), 10);
    EXPECT_EQ(sliderStep(true, true, 10, 20), 10);

    EXPECT_EQ(sliderPositionFor(5, 20, 1000, 1, 50), 1);     // below the minimum
    EXPECT_EQ(sliderPositionFor(5000, 20, 1000, 1, 50), 50); // above the maximum
    // 500 of the 980 above the minimum, spread over 49 intervals, is 25 positions past the first.
    EXPECT_EQ(sliderPositionFor(520, 20, 1000, 1, 50), 26);
    // A range of no width gives the first position.
    EXPECT_EQ(sliderPositionFor(520, 20, 20, 1, 50), 1);
}

TEST(StakeAmounts, TypedAmountsAndLabels)
{
    Poker::testsupport::CTestCurrencies currencies;
    EXPECT_EQ(parseEnteredAmount("12.5", false, 10, 'R'), 1250);
    // With the flag set the text counts big blinds: 2.5 x 50 = 125. Empty or unreadable text gives
    // 0.
    EXPECT_EQ(parseEnteredAmount("2.5", true, 50, 'R'), 125);
    EXPECT_EQ(parseEnteredAmount("300", false, 10, 'T'), 300);
    EXPECT_EQ(parseEnteredAmount("", false, 10, 'R'), 0);
    EXPECT_EQ(parseEnteredAmount("1x", false, 10, 'R'), 0);

    EXPECT_STREQ(currencyLabelFromFormat("%1 BTC").c_str(), "BTC");
    EXPECT_STREQ(currencyLabelFromFormat("$%1").c_str(), "$");
    EXPECT_TRUE(currencyLabelFromFormat("%1").empty());
}

// The table amounts of one test: currency 'R', big blind 50 unless asked otherwise.
class CAmounts : public Poker::utils::ITableAmounts
{
public:
    explicit CAmounts(bool inBigBlinds) : m_inBigBlinds(inBigBlinds) {}
    bool showsAmountsInBigBlinds() const override { return m_inBigBlinds; }
    int64_t tableBigBlind() const override { return 50; }
    int32_t currencyId() const override { return 'R'; }
    // The field's text is built without this call; the word would show up in TheFieldText if that
    // changed.
    lum::base::CStringUtf8 formatInBigBlinds(int64_t, int64_t, const Poker::CCurrencyInfo&) const override
    {
        return "unused";
    }
    bool m_inBigBlinds;
};

// A last argument of 0 uses the table's big blind, 125 / 50 = 2.50; another value replaces it, 125
// / 100 = 1.25. The round trip takes 1999 because 19.99 x 100 falls just under 1999 in floating
// point, so a parser that truncates would lose a unit.
TEST(StakeAmounts, TheFieldText)
{
    Poker::testsupport::CTestCurrencies currencies;
    EXPECT_STREQ(Poker::utils::formatEditAmount(1250, CAmounts(false), 0).c_str(), "12.50");
    EXPECT_STREQ(Poker::utils::formatEditAmount(125, CAmounts(true), 0).c_str(), "2.50");
    EXPECT_STREQ(Poker::utils::formatEditAmount(125, CAmounts(true), 100).c_str(), "1.25");
    // What the field shows reads back as the same amount.
    EXPECT_EQ(parseEnteredAmount(Poker::utils::formatEditAmount(1999, CAmounts(false), 0), false, 50, 'R'),
              1999);
}

} // namespace
