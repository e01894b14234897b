/*
 * Turns a table's drawing state into the whole minor-unit amounts behind the bet-size controls.
 * readInputs copies what the rules need into a CStakeInputs, and the preset and slider functions
 * then work on that copy or on plain numbers, keeping no state between calls. Two kinds of amount
 * occur and must not be mixed: money added from the stack (presetAmount, amountAtPosition,
 * sliderPositionFor) and the total bet of the round (presetClickTotal), which also contains
 * roundBet. Where an amount is raised to the minimum and cut to the stack, the cut comes last, so
 * a short stack wins over the minimum.
 */
#include "forms/table/play/stakeamounts.h"

#include "gamestate/cclientgamestate.h"
#include "table/cgamedatahelper.h"
#include "logic/fundsformat.h"
#include "scl/ui/iform.h"

#include <algorithm>
#include <exception>

namespace Poker::forms::stakes
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kStakeBetAction = 8;
constexpr int kStakeRaiseAction = 9;

// The cast drops the fraction towards zero, so 333.9 gives 333 and a computed stake is never
// rounded up past its rule.
int64_t truncatedAmount(double value)
{
    return static_cast<int64_t>(value);
}

// The smallest amount a bet or raise adds.
int64_t lowerStakeAmount(const CStakeInputs& in)
{
    // With a raise on offer the minimum is the smallest raise; in any other state it is stepFunds,
    // even when no bet is available either.
    return in.raiseAvailable ? in.minRaiseFunds : in.stepFunds;
}

double presetPotFraction(int type, uint32_t percent)
{
    // The percentage counts for type 8 only. Types without a fraction of their own, such as the
    // full-pot type 2, take the whole pot.
    switch (type)
    {
    case 5:
        return 0.5;
    case 6:
        return 0.6666666666666666;
    case 7:
        return 0.75;
    case 8:
        return percent / 100.0;
    default:
        return 1.0;
    }
}

} // namespace

bool isAnteOnly(const gui::CGameDataHelper& helper)
{
    return helper.tableInfo().hasFlag(CTableInfoPermanent::flagAnteOnly) ||
           helper.tableInfo().m_gameType == 'K';
}

void sliderBlinds(const gui::CGameDataHelper& helper, int64_t& smallBlind, int64_t& bigBlind)
{
    if (helper.isTournamentTable())
    {
        // The small blind is settled first because the big blind's fallback doubles it. With both
        // units unknown the result is 1 and 2, so a tournament slider never gets a zero step from
        // here.
        smallBlind = helper.smallStakeUnit() > 0 ? helper.smallStakeUnit() : 1;
        bigBlind = helper.stakeUnit() > 0 ? helper.stakeUnit() : 2 * smallBlind;
        return;
    }
    smallBlind = helper.gameParams().m_smallBlind;
    bigBlind = helper.gameParams().m_bigBlind;
}

CStakeInputs readInputs(const gui::CGameDataHelper& helper)
{
    const CClientGameState& s = helper.drawingState();
    CStakeInputs in;
    // An index outside the seats means the client has no seat. Stack and round bet then stay 0,
    // and amounts cut to the stack cannot exceed 0.
    if (s.m_clientIdx < s.m_seats.size())
    {
        in.stack = s.m_seats[s.m_clientIdx].m_cash;
        in.roundBet = s.m_seats[s.m_clientIdx].m_bet;
    }
    in.callFunds = s.m_callFunds;
    in.minRaiseFunds = s.m_minRaiseFunds;
    in.maxRaiseFunds = s.m_maxRaiseFunds;
    in.stepFunds = s.m_stepFunds;
    in.betAvailable = s.m_availableActions.count(kStakeBetAction) != 0;
    in.raiseAvailable = s.m_availableActions.count(kStakeRaiseAction) != 0;
    in.potType = helper.tableInfo().m_potType;
    in.potAfterCall = helper.potAfterCall();
    // Only occupied seats count, so a bet left on a seat without a player does not raise the
    // maximum.
    for (const CClientSeat& seat : s.m_seats)
        if (seat.m_playerId != 0)
            in.maxBet = std::max<int64_t>(in.maxBet, seat.m_bet);
    const CGameParameters& params = helper.gameParams();
    // The first test keeps games without board cards from ever counting as post-flop; the second
    // needs more cards on the board than the game deals before the flop.
    in.postFlop = params.m_boardCards > 0 && s.m_desk.m_board.size() > params.m_preflopBoardCards;
    // Unlike sliderBlinds, this takes the tournament units as they are, without replacing unknown
    // ones.
    in.bigBlind = helper.isTournamentTable() ? helper.stakeUnit() : params.m_bigBlind;
    in.smallBlind = helper.isTournamentTable() ? helper.smallStakeUnit() : params.m_smallBlind;
    in.anteOnly = isAnteOnly(helper);
    return in;
}

int64_t presetPot(const CStakeInputs& in)
{
    // At pot limit the largest raise already contains the call, so it is taken off again: a
    // maximum of 700 with 200 to call leaves a pot of 500.
    return in.potType == 'P' ? in.maxRaiseFunds - in.callFunds : in.potAfterCall;
}

CPresetAmount presetAmount(int type, double multiple, uint32_t percent, const CStakeInputs& in)
{
    const int64_t pot = presetPot(in);
    CPresetAmount out;
    int64_t a = 0;
    switch (type)
    {
    case 1:
        a = lowerStakeAmount(in);
        out.enabled = in.stack >= a;
        break;
    case 2:
        a = in.callFunds + pot;
        out.enabled = in.stack >= a;
        break;
    case 3:
        a = in.maxRaiseFunds;
        // At no limit this preset is open only when the largest raise covers the whole stack. Pot
        // types other than 'P' and 'U' disable it.
        out.enabled = in.potType == 'P' || (in.potType == 'U' && in.stack <= in.maxRaiseFunds);
        break;
    case 4:
        // The multiple names a total for the round, so what the player has already bet is
        // subtracted: big blind 100, multiple 2.5 and round bet 50 add 200.
        a = truncatedAmount(double(in.bigBlind) * multiple - double(in.roundBet));
        out.enabled = in.minRaiseFunds <= a && a <= in.stack && a <= in.maxRaiseFunds;
        out.belowMinimum = a < lowerStakeAmount(in);
        break;
    case 5:
    case 6:
    case 7:
        a = in.callFunds + truncatedAmount(double(pot) * presetPotFraction(type, percent));
        out.enabled = in.stack >= a;
        break;
    case 8:
        a = in.callFunds + truncatedAmount(presetPotFraction(type, percent) * double(pot));
        out.enabled = in.stack >= a;
        break;
    default:
        a = in.stepFunds;
        break;
    }
    // The cut comes after enabled was decided on the uncut amount. With 200 to call, a pot of 500
    // and a stack of 300, the pot preset wants 700: it is disabled, yet its amount reads 300.
    out.amount = std::min(std::max(a, lowerStakeAmount(in)), in.stack);
    return out;
}

int64_t presetClickTotal(int type, double multiple, uint32_t percent, const CStakeInputs& in)
{
    switch (type)
    {
    case 1:
        return in.roundBet + lowerStakeAmount(in);
    case 3:
        // Only the stack limits the largest raise here; it is not lifted to the minimum.
        return in.roundBet + std::min(in.maxRaiseFunds, in.stack);
    case 4:
    {
        int64_t add = truncatedAmount(double(in.bigBlind) * multiple) - in.roundBet;
        add = std::min(std::max(add, lowerStakeAmount(in)), in.stack);
        return in.roundBet + add;
    }
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
    {
        // The fraction is laid on top of the largest bet at the table, not on the player's own.
        // With maxBet 200, a pot of 500 and one half, the total is 450; a player who already has
        // 50 in adds 400.
        const int64_t total =
            in.maxBet + truncatedAmount(double(presetPot(in)) * presetPotFraction(type, percent));
        int64_t add = std::max(total - in.roundBet, lowerStakeAmount(in));
        add = std::min(add, in.stack);
        return in.roundBet + add;
    }
    default:
        return in.roundBet + in.stepFunds;
    }
}

int64_t sliderStep(bool stepEqualsBigBlind, bool anteOnly, int64_t smallBlind, int64_t bigBlind)
{
    return stepEqualsBigBlind && !anteOnly ? bigBlind : smallBlind;
}

int sliderPositions(int64_t maxRaiseFunds, int64_t smallestAdd, int64_t step)
{
    // Without a step there is nothing to divide by, so a fixed count is returned before the
    // division.
    if (step == 0)
        return 10;
    // A remainder gets one extra position so that the largest raise stays reachable: from 200 to
    // 1000 in steps of 300 gives 2 + 1 positions and one more for the remaining 200. A negative
    // span ends up as 1 position, and the upper bound keeps the result within int.
    const int64_t span = maxRaiseFunds - smallestAdd;
    int64_t positions = span / step + 1;
    if (span % step != 0)
        ++positions;
    return static_cast<int>(std::clamp<int64_t>(positions, 1, 1000000));
}

int64_t amountAtPosition(int position, int64_t step, const CStakeInputs& in)
{
    // Position 1 is the base amount itself. The last position may overshoot and is cut back: base
    // 200, step 300 and position 4 give 1100, which a largest raise of 1000 limits to 1000.
    const int64_t base = in.betAvailable ? in.stepFunds : in.minRaiseFunds;
    int64_t amount = base + int64_t(position - 1) * step;
    amount = std::min(amount, in.stack);
    return std::min(amount, in.maxRaiseFunds);
}

int sliderPositionFor(int64_t add, int64_t lowAmount, int64_t highAmount, int minimum, int maximum)
{
    add = std::max(add, lowAmount);
    // Equal or reversed ends leave no range to scale over; returning here also avoids dividing by
    // zero.
    if (highAmount <= lowAmount)
        return 1;
    const int64_t product = (add - lowAmount) * int64_t(maximum - minimum);
    // Maps the amount linearly and truncates to the lower position: 600 between 200 and 1000 on
    // positions 1 to 4 is 400 * 3 / 800 = 1.5, hence position 2.
    const int64_t position = minimum + truncatedAmount(double(product) / double(highAmount - lowAmount));
    return static_cast<int>(std::clamp<int64_t>(position, minimum, maximum));
}

int64_t parseEnteredAmount(const CStringUtf8& text, bool inBigBlinds, int64_t bigBlind, int32_t currency)
{
    try
    {
        // Both conversions sit inside the try, so a standard exception from either one gives 0. In
        // big blinds, "2.5" at a big blind of 100 becomes 250.
        const double value = scl::stringToDouble(text);
        const double minor = inBigBlinds ? value * double(bigBlind) : toMinorUnits(currency, value);
        return roundHalfUp(static_cast<long double>(minor));
    }
    catch (const std::exception&)
    {
        return 0;
    }
}

CStringUtf8 currencyLabelFromFormat(const CStringUtf8& format)
{
    QString rest = QString::fromUtf8(format.c_str());
    for (int i = 1; i <= 10; ++i)
    {
        // The first percent sign is literal and arg fills in the number, giving "%1", "%2" and so
        // on. The search stops at the first number that is absent, so placeholders after a gap
        // stay in the label.
        const QString placeholder = QStringLiteral("%%1").arg(i);
        const int at = rest.indexOf(placeholder);
        if (at < 0)
            break;
        rest.remove(at, placeholder.size());
    }
    return CStringUtf8(rest.trimmed().toUtf8().constData());
}

} // namespace Poker::forms::stakes
