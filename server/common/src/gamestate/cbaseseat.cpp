/*
 * Keeps the chips, flags and cards of one seat and moves chips between its cash, bet and ante. The
 * field table drives reading, writing, sizing and comparing, while toString prints a compact line
 * of its own. The methods that change a single amount end with markChanged; reset and standUp
 * instead leave the flags at zero. A hand starts with prepareForNewHand, which settles leftovers
 * and decides whether the seat is dealt in.
 */
#include "gamestate/cbaseseat.h"

#include "../records/base/recordfields.h"
#include "../records/tournament/prizemath.h"
#include "logic/cardutils.h"
#include "logic/fundsformat.h"
#include "records/base/recordtext.h"

#include <algorithm>

namespace Poker
{

using namespace recordfields;

namespace
{

struct CFlagLetter
{
    bool extra;
    uint32_t mask;
    char letter;
};

// The order in which the text form prints the flags.
constexpr CFlagLetter kFlagLetters[] = {
    {false, CBaseSeat::kSittingOut, 'A'}, {false, CBaseSeat::kDealt, 'D'},
    {false, CBaseSeat::kHasBet, 'B'},     {false, CBaseSeat::kNoWaitBigBlind, 'P'},
    {false, CBaseSeat::kReserved, 'R'},   {false, CBaseSeat::kDisconnected, 'T'},
    {false, CBaseSeat::kWaiting, 'W'},    {false, CBaseSeat::kMarkX, 'X'},
    {false, CBaseSeat::kAskedReady, 'S'}, {false, CBaseSeat::kConfirmedReady, 'C'},
    {false, CBaseSeat::kSharePrize, 'H'}, {false, CBaseSeat::kMarkO, 'O'},
    {false, CBaseSeat::kMarkI, 'I'},      {false, CBaseSeat::kUsingTimeBank, 'U'},
    {false, CBaseSeat::kHandMarkY, 'Y'},  {false, CBaseSeat::kLevelMask, 'L'},
    {false, CBaseSeat::kFolded, 'F'},     {true, CBaseSeat::kExtraZ, 'Z'},
};

} // namespace

namespace
{

constexpr std::tuple kBaseSeatFields{
    wire<U32>(&CBaseSeat::m_stateFlags), wire<U32>(&CBaseSeat::m_extraFlags), wire<P64>(&CBaseSeat::m_cash),
    wire<P64>(&CBaseSeat::m_bet),        wire<P64>(&CBaseSeat::m_ante),       wire<I16>(&CBaseSeat::m_points),
    wire<U16>(&CBaseSeat::m_secUsed),    wire<VU32>(&CBaseSeat::m_level),     wire<Rec>(&CBaseSeat::m_cards),
};

} // namespace

void CBaseSeat::write(std::ostream& os) const
{
    recordfields::write(os, *this, kBaseSeatFields);
}

// The seat is abstract and cannot be read into a copy.
void CBaseSeat::read(std::istream& is)
{
    readStaged(is, *this, kBaseSeatFields);
}

std::uint64_t CBaseSeat::size() const
{
    return recordfields::size(*this, kBaseSeatFields);
}

lum::base::CStringUtf8 CBaseSeat::toString() const
{
    lum::base::CStringUtf8 text(kRecordTextReserve);
    text += "[";
    for (const auto& flag : kFlagLetters)
    {
        const uint32_t bits = flag.extra ? m_extraFlags : m_stateFlags;
        // Each flag has a fixed place, with an underscore when it is off, so lines can be compared
        // column by column. A mask of several bits shows its letter when at least one is set.
        text.appendAsciiChar((bits & flag.mask) != 0 ? flag.letter : '_');
    }
    text += " ";
    appendDecimal(text, m_level);
    text += " ";
    text += formatFundsPadded(m_cash, kMoneyTypeNone, 7);
    text += " ";
    text += formatFundsPadded(m_bet, kMoneyTypeNone, 7);
    text += " ";
    text += formatFundsWithCurrency(m_ante, kMoneyTypeNone, true, true, false);
    text += " ";
    text += cardsSetAsStringNoNLS(m_cards);
    text += " ";
    appendDecimal(text, m_points);
    text += " ";
    appendDecimal(text, m_secUsed);
    text += "]";
    return text;
}

bool CBaseSeat::canPlay(bool allowSittingOut, long long minCash) const
{
    if (!isOccupied())
    {
        return false;
    }
    // A short stack rules the seat out only while it has nothing in play: with minCash 100, a seat
    // with cash 0 and a bet of 50 still gets past this test.
    if (m_cash < minCash && m_bet <= 0 && m_ante <= 0 && m_cards.empty())
    {
        return false;
    }
    if ((m_stateFlags & kWaiting) != 0)
    {
        return false;
    }
    if ((m_stateFlags & kSittingOut) != 0 && !allowSittingOut && (m_extraFlags & kExtraPlaySittingOut) == 0)
    {
        return false;
    }
    return (m_stateFlags & kReserved) == 0;
}

bool CBaseSeat::isBlank() const
{
    // kChanged is masked out, so a seat that has merely been marked changed still counts as blank.
    return !isOccupied() && (m_stateFlags & ~kChanged) == 0 && m_bet == 0 && m_cash == 0 && m_cards.empty();
}

bool CBaseSeat::hasOpenCards() const
{
    // The empty case has to be caught here: none_of is true on an empty range, which would report
    // open cards where there are none. Below, one card of -1 is enough for a false result.
    if (!isDealt() || m_cards.empty())
    {
        return false;
    }
    const auto& cards = m_cards.cards();
    return std::none_of(cards.begin(), cards.end(), [](int card) { return card == -1; });
}

void CBaseSeat::reset()
{
    m_stateFlags = 0;
    m_extraFlags = 0;
    m_cash = 0;
    m_bet = 0;
    m_ante = 0;
    m_points = 0;
    m_secUsed = 0;
    m_cards.clear();
}

// m_bet, m_ante and m_secUsed are left as they were, unlike in reset, so chips already put in stay
// on the seat.
void CBaseSeat::standUp()
{
    m_stateFlags = 0;
    m_extraFlags = 0;
    m_cash = 0;
    m_points = 0;
    m_cards.clear();
}

void CBaseSeat::sitDown(long long cash, long long minCash, bool dealIn)
{
    m_extraFlags = 0;
    m_stateFlags = kChanged;
    if (cash >= minCash && dealIn)
    {
        m_stateFlags |= kDealt;
    }
    m_cash = cash;
    m_bet = 0;
    m_ante = 0;
    m_points = 0;
    m_secUsed = 0;
    m_cards.clear();
}

void CBaseSeat::prepareForNewHand(bool dealSittingOut, long long minCash)
{
    m_ante = 0;
    m_stateFlags &= ~kHasBet;
    // Both cash limits are inclusive. kReserved is tested separately below, and a seat that fails
    // any test loses a kDealt left from the last hand.
    const bool dealIn = m_cash >= minCash && m_cash <= kMaxDealtCash && isOccupied() &&
                        ((m_stateFlags & kSittingOut) == 0 || dealSittingOut);
    if (dealIn && (m_stateFlags & kReserved) == 0)
    {
        m_stateFlags |= kDealt;
    }
    else
    {
        m_stateFlags &= ~kDealt;
    }
    // The bet goes back to cash before it is zeroed, or its chips would be lost; the ante above is
    // simply dropped.
    m_cash = prizemath::add(m_cash, m_bet);
    m_bet = 0;
    m_secUsed = 0;
    m_cards.clear();
    m_stateFlags &= ~kHandMarks;
    m_extraFlags &= ~kExtraHandBits;
    markChanged();
}

void CBaseSeat::setWaiting(bool wait, bool extra)
{
    // extra wins over wait: setWaiting(false, true) still sets kExtraWaiting. This method leaves
    // at most one of the two flags set, and canPlay looks at kWaiting only.
    if (extra)
    {
        m_extraFlags |= kExtraWaiting;
        m_stateFlags &= ~kWaiting;
    }
    else
    {
        m_extraFlags &= ~kExtraWaiting;
        m_stateFlags = wait ? (m_stateFlags | kWaiting) : (m_stateFlags & ~kWaiting);
    }
    markChanged();
}

void CBaseSeat::clearHandMarks()
{
    m_stateFlags &= ~kHandMarks;
    markChanged();
}

void CBaseSeat::returnBet()
{
    m_cash = prizemath::add(m_cash, m_bet);
    m_bet = 0;
    markChanged();
}

long long CBaseSeat::placeBet(long long amount)
{
    // The inner max keeps the upper bound from going below zero, which std::clamp does not allow.
    // With cash 300, asking for 500 moves 300, and a negative amount moves nothing; callers have
    // to go by the returned amount, not the one they asked for.
    const long long moved = std::clamp(amount, 0LL, std::max(m_cash, 0LL));
    m_bet = prizemath::add(m_bet, moved);
    m_cash -= moved;
    markChanged();
    return moved;
}

long long CBaseSeat::postAnte(long long amount)
{
    const long long moved = std::clamp(amount, 0LL, std::max(m_cash, 0LL));
    m_ante = prizemath::add(m_ante, moved);
    m_cash -= moved;
    markChanged();
    return moved;
}

long long CBaseSeat::takeBackBet(long long amount)
{
    // The limit is the bet here: with a bet of 200, asking for 500 gives 200 back to cash.
    const long long moved = std::clamp(amount, 0LL, std::max(m_bet, 0LL));
    m_bet -= moved;
    m_cash = prizemath::add(m_cash, moved);
    markChanged();
    return moved;
}

void CBaseSeat::subtractCash(long long amount)
{
    m_cash = prizemath::sub(m_cash, amount);
    markChanged();
}

void CBaseSeat::addBet(long long amount)
{
    m_bet = prizemath::add(m_bet, amount);
    markChanged();
}

void CBaseSeat::addAnte(long long amount)
{
    m_ante = prizemath::add(m_ante, amount);
    markChanged();
}

// Zero and negative amounts add nothing, yet the seat is still marked changed.
void CBaseSeat::addCash(long long amount)
{
    if (amount > 0)
    {
        m_cash = prizemath::add(m_cash, amount);
    }
    markChanged();
}

void CBaseSeat::clearBet()
{
    m_bet = 0;
    markChanged();
}

void CBaseSeat::clearAnte()
{
    m_ante = 0;
    markChanged();
}

void CBaseSeat::reduceBet(long long amount)
{
    // Cut to the bet, so 500 off a bet of 200 leaves 0. The chips do not return to cash as they do
    // in takeBackBet.
    m_bet = prizemath::sub(m_bet, std::min(amount, m_bet));
    markChanged();
}

KAV_RECORD_EQUALITY_FROM_FIELDS(CBaseSeat, kBaseSeatFields)

} // namespace Poker
