/*
 * Works out how much a player may bring to a cash table from one snapshot of facts, and keeps no
 * state of its own. The server's range replaces the table's while it holds, and chips already at
 * the table lower both limits. The minimum feeds the available balance, the balance feeds the
 * maximum, and both limits feed the range check, the intermediate amounts and the opening offer.
 */
#include "forms/table/seat/seatcashrules.h"

#include "gamestate/cbaseseat.h"
#include "gamestate/cclientgamestatebase.h"
#include "logic/fundsformat.h"
#include "utils/convertedbalance.h"

#include <algorithm>
#include <limits>

namespace Poker::forms
{

namespace
{

// Table states of a game state: no game yet, and between two hands.
constexpr int32_t kTableIdle = 0;
constexpr int32_t kTableBetweenHands = 3;

const CClientSeat* ownSeat(const CClientGameStateBase& state)
{
    // An index past the seats counts as no seat. The returned pointer leads into the state's own
    // seats and lives no longer than they do.
    if (state.m_clientIdx == CClientGameStateBase::kNoSeat || state.m_clientIdx >= state.m_seats.size())
        return nullptr;
    return &state.m_seats[state.m_clientIdx];
}

} // namespace

bool isServerRangeValid(const CSeatCashFacts& facts)
{
    // The last second is included: a range of 30 seconds still holds at 30 elapsed, with 0
    // remaining, and ends at 31.
    return facts.secondsRangeValid != 0 && facts.elapsedSeconds <= int64_t(facts.secondsRangeValid);
}

uint32_t remainingRangeSeconds(const CSeatCashFacts& facts)
{
    if (!isServerRangeValid(facts))
        return 0;
    // A negative elapsed time, as after a clock set back, counts as 0: with 30 seconds valid and
    // -5 elapsed the answer is 30, not 35.
    return uint32_t(int64_t(facts.secondsRangeValid) - std::max<int64_t>(facts.elapsedSeconds, 0));
}

int64_t buyInCap(const CSeatCashFacts& facts)
{
    return isServerRangeValid(facts) ? facts.serverMax : facts.tableMax;
}

int64_t rawMinimum(const CSeatCashFacts& facts)
{
    return isServerRangeValid(facts) ? facts.serverMin : facts.tableMin;
}

int64_t minBuyInAmount(const CSeatCashFacts& facts, bool& raisedByServer)
{
    raisedByServer = false;
    // During a hand no minimum is asked, and the server's range is not reported as raising it.
    if (facts.handInPlay)
        return 0;
    int64_t base = facts.tableMin;
    if (isServerRangeValid(facts))
    {
        raisedByServer = facts.tableMin < facts.serverMin;
        base = facts.serverMin;
    }
    // Taking a seat needs the minimum for each entry. With a minimum of 400, 2 entries and 300
    // chips held, the result is 800 - 300 = 500; adding chips gives 400 - 300 = 100.
    if (!facts.addChips)
        base *= facts.entryCnt;
    return std::max<int64_t>(base - facts.ownCash, 0);
}

int64_t minBuyInAmount(const CSeatCashFacts& facts)
{
    bool raised = false;
    return minBuyInAmount(facts, raised);
}

int64_t availableBalance(const CSeatCashFacts& facts)
{
    int64_t b = facts.balance;
    // The converted account balance replaces the table-money balance and is not added to it. With
    // 50 in table money, a minimum of 100 and a rate, the 50 is left out.
    if ((b == 0 || b < minBuyInAmount(facts)) && facts.hasExchangeRate)
        b = utils::convertedBalance(facts.rate, facts.ratePrecision, facts.accountBalance,
                                    facts.accountDecimals, facts.tableDecimals);
    return b;
}

bool hasEnoughMoney(const CSeatCashFacts& facts, int64_t amount)
{
    const int64_t b = availableBalance(facts);
    return amount > 0 ? b >= amount : b != 0;
}

int64_t maxBuyInAmount(const CSeatCashFacts& facts)
{
    int64_t c = availableBalance(facts);
    const int64_t cap = buyInCap(facts);
    if (cap < 0)
        return std::max<int64_t>(c, 0);
    // For a cap of 1000, 2 entries and 300 chips held, the limit is 1700 when taking a seat and
    // 700 when adding chips; the balance can lower it further.
    const int64_t limit = facts.addChips ? cap - facts.ownCash : cap * facts.entryCnt - facts.ownCash;
    c = std::min(c, limit);
    return std::max<int64_t>(c, 0);
}

bool isMaxBuyInExceeded(const CSeatCashFacts& facts)
{
    const int64_t cap = buyInCap(facts);
    if (cap < 0)
        return false;
    return facts.ownCash >= (facts.addChips ? cap : cap * facts.entryCnt);
}

bool isAmountInRange(const CSeatCashFacts& facts, int64_t amount)
{
    // When the balance lies below the minimum, the maximum does too, and no amount passes.
    return minBuyInAmount(facts) <= amount && amount <= maxBuyInAmount(facts);
}

// In money with multiplier 100, minimum 4000 and maximum 20000, k 1 gives 9333, rounded to 9000,
// and k 2 gives 14666, rounded to 15000.
int64_t intermediateAmount(const CSeatCashFacts& facts, int k, bool raw)
{
    const int64_t m = minBuyInAmount(facts);
    const int64_t top = std::max(maxBuyInAmount(facts), m);
    const int64_t span = k == 2 ? (top - m) * 2 : top - m;
    double x = double(m) + double(span) / 3.0;
    const bool bigBlindMode = facts.bigBlind != 0;
    if (bigBlindMode)
        x /= double(facts.bigBlind);
    const int64_t v = static_cast<int64_t>(x);
    int64_t q = 0;
    int64_t r = 0;
    if (bigBlindMode)
    {
        q = roundHalfUp(static_cast<long double>(v) / 10);
        r = q * 10;
    }
    else
    {
        const int64_t f = std::max<int64_t>(facts.currencyMultiplier, 1);
        q = roundHalfUp(static_cast<long double>(v) / 10 / f);
        r = q * f * 10;
    }
    if (raw)
        return r;
    // Asking for the other amount raw ends the recursion after one level. From 20 to 40 big
    // blinds, 26 and 33 both round to 30, so the unrounded 26 and 33 are returned.
    const int64_t other = intermediateAmount(facts, k == 1 ? 2 : 1, true);
    return other != 0 && q != 0 && r != other ? r : v;
}

int64_t startAmount(const CSeatCashFacts& facts)
{
    const int64_t minimum = minBuyInAmount(facts);
    if (minimum != 0)
        return minimum;
    const int64_t maximum = maxBuyInAmount(facts);
    const int64_t raw = rawMinimum(facts);
    return raw > 0 ? std::min(raw, maximum) : maximum;
}

int64_t offeredAmount(const CSeatCashFacts& facts)
{
    const int64_t minimum = minBuyInAmount(facts);
    const int64_t top = std::max(maxBuyInAmount(facts), minimum);
    const int64_t start = startAmount(facts);
    // A minimum of 4000 under a maximum of 20000 offers 8000. With a minimum of 0, a start amount
    // above 0 is offered as it is.
    return 2 * minimum >= start ? std::min(2 * minimum, top) : start;
}

int64_t sliderScale(int64_t top)
{
    int64_t scale = 1;
    // A top of 5000000000 exceeds 2147483647, but a tenth of it fits, so the scale is 10.
    while (top / scale > std::numeric_limits<int32_t>::max())
        scale *= 10;
    return scale;
}

bool isOwnHandInPlay(const CClientGameStateBase& state, bool sitDownPending)
{
    const CClientSeat* seat = ownSeat(state);
    if (seat == nullptr || sitDownPending || state.m_tournId != 0)
        return false;
    if ((seat->m_stateFlags & CBaseSeat::kReserved) != 0 || (seat->m_stateFlags & CBaseSeat::kDealt) == 0)
        return false;
    // Every state other than these two counts as play, including values not named here.
    return state.m_tableState != kTableIdle && state.m_tableState != kTableBetweenHands;
}

bool isSeatAskedToStart(const CClientGameStateBase& state)
{
    const CClientSeat* seat = ownSeat(state);
    if (seat == nullptr || state.m_tableState != kTableIdle)
        return false;
    return (seat->m_stateFlags & CBaseSeat::kAskedReady) != 0 &&
           (seat->m_stateFlags & CBaseSeat::kConfirmedReady) == 0;
}

bool isChineseGameType(int32_t gameType)
{
    switch (gameType)
    {
    case 'F':
    case 'I':
    case 'L':
    case 'M':
    case 'N':
    case 'U':
        return true;
    default:
        return false;
    }
}

bool isRummyGameType(int32_t gameType)
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

} // namespace Poker::forms
