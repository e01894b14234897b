/*
 * Holds up to five cards for one half of a poker hand, lets the handcore functions classify them
 * as a numeric kind, and orders such combinations against each other. Cards are stored from high
 * to low with empty slots at the end; evaluateForHigh() or evaluateForLow() then sets the kind.
 * The queries and compare() read kind and cards together, so evaluation has to come before
 * comparison. compare() settles by kind, then by ranks, and turns to compareSuits() where suits
 * break ties. isChineseHandsOrderValid() applies the same order to the three rows of a hand.
 */
#include "logic/ccombination.h"

#include "logic/cardsset.h"
#include "logic/cardutils.h"
#include "logic/cgameparameters.h"
#include "logic/chandevaluator.h"
#include "lum/base/eexception.h"

#include <algorithm>
#include <functional>

namespace Poker
{

using handcore::isLowEvaluation;
using handcore::partGameType;

namespace
{

// Negative codes mark missing cards, which fill the unused slots of a combination.
inline bool isCardCode(int code)
{
    return code >= 0;
}

inline int codeRank(int code)
{
    return cardRank(code);
}

// Suits 2 and 3 change places here: suit 2 gets the top weight 3 and suit 3 gets 2. The suit
// indexes the table directly, so callers test isCardCode() first.
int codeSuitWeight(int code)
{
    static const int weights[4] = {0, 1, 3, 2};
    return weights[cardSuit(code)];
}

int sign(int value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// The five numbers of the rank order of one combination, by its own half.
std::array<int, 5> rankOrderValues(const CCombination& c)
{
    const auto& cards = c.cards();
    std::array<int, 5> values{};
    // An ace in front counts as the lowest card in a low evaluation, so the others move up one
    // place: A-5-4-3-2 has ranks 12,3,2,1,0 and yields 3,2,1,0,-1. Without the shift the ace would
    // make it the highest hand.
    if (isCardCode(cards[0]) && codeRank(cards[0]) == kAceRank && isLowEvaluation(c.gameType(), c.isLow()))
    {
        for (int i = 0; i < 4; ++i)
        {
            values[i] = codeRank(cards[i + 1]);
        }
        values[4] = -1; // below every rank, as a missing card
        return values;
    }
    for (int i = 0; i < 5; ++i)
    {
        values[i] = codeRank(cards[i]);
    }
    return values;
}

// Returns the rank difference at the first unequal place, so only the sign matters to callers, not
// the size.
int rankOrder(const CCombination& a, const CCombination& b)
{
    const auto va = rankOrderValues(a);
    const auto vb = rankOrderValues(b);
    for (int i = 0; i < 5; ++i)
    {
        if (va[i] != vb[i])
        {
            return va[i] - vb[i];
        }
    }
    return 0;
}

// Unlike rankOrder(), leaves an ace in front at its full rank, which is why tail() picks it for
// evaluations where the ace is high.
int positionOrder(const CCombination& a, const CCombination& b)
{
    for (int i = 0; i < 5; ++i)
    {
        const int diff = codeRank(a.cards()[i]) - codeRank(b.cards()[i]);
        if (diff != 0)
        {
            return diff;
        }
    }
    return 0;
}

int tail(const CCombination& a, const CCombination& b, bool lowEvaluation)
{
    return lowEvaluation ? rankOrder(a, b) : positionOrder(a, b);
}

int bestWeightAt(const CCombination& c, const std::vector<int>& positions)
{
    // Stays -1 when none of the positions holds a card, which is below the lowest suit weight 0.
    int best = -1;
    for (int p : positions)
    {
        const int code = c.cards()[static_cast<size_t>(p)];
        if (isCardCode(code))
        {
            best = std::max(best, codeSuitWeight(code));
        }
    }
    return best;
}

int compareWeightsAt(const CCombination& a, const CCombination& b, const std::vector<int>& positions)
{
    return sign(bestWeightAt(a, positions) - bestWeightAt(b, positions));
}

} // namespace

// The 0 means that no lowest card was given; applyGameTypeRules() replaces it with the default of
// the game type.
CCombination::CCombination(int gameType) : CCombination(gameType, 0) {}

CCombination::CCombination(int gameType, int lowerCard) : m_gameType(gameType), m_lowerCard(lowerCard)
{
    // An unknown type does not stop construction: the CGameParameters constructor catches its own
    // ELogicError, logs it and marks only the temporary object as invalid.
    if (!CGameParameters::isValidGameType(gameType))
    {
        // Reports the unknown type through the game parameters' own log.
        const CGameParameters report(gameType);
        (void)report;
    }
    applyGameTypeRules();
}

void CCombination::reportUnknownGameType(int gameType)
{
    if (!CGameParameters::isValidGameType(gameType))
    {
        // Reports the unknown type through the game parameters' own log.
        const CGameParameters report(gameType);
        (void)report;
    }
}

CCombination::CCombination(int gameType, int lowerCard, const std::vector<int>& cards, bool high)
    : CCombination(gameType, lowerCard)
{
    // Has to be set before setSortedCards(), which takes its size limit from the half being
    // filled.
    m_lowPart = !high;
    setSortedCards(cards);
    if (high)
    {
        evaluateForHigh(0, false);
    }
    else
    {
        evaluateForLow();
    }
}

// Evaluates the other combination's cards anew under another game type. combinationCards() hands
// over four or five slots, empty ones included, so moving a five-slot combination into a half of
// type 'B' exceeds its limit of four and throws.
CCombination::CCombination(const CCombination& other, int gameType)
    : CCombination(gameType, other.m_lowerCard, other.combinationCards(), other.isHigh())
{
}

void CCombination::applyGameTypeRules()
{
    m_evaluateRules = handcore::evaluateRulesOf(m_gameType);
    m_suitsBreakTies = handcore::suitsBreakTiesOf(m_gameType);
    if (m_lowerCard == 0)
    {
        m_lowerCard = handcore::defaultLowerCard(m_gameType);
    }
}

handcore::SHalfRules CCombination::rules() const
{
    handcore::SHalfRules r = handcore::makeRules(m_gameType, m_lowerCard, m_lowPart);
    // The object's own copies win over what makeRules() derived from the game type, so evaluation
    // and compare() work with the same settings.
    r.evaluateRules = m_evaluateRules;
    r.suitsBreakTies = m_suitsBreakTies;
    return r;
}

// Part 0 of the game type describes the high half and part 1 the low half; a part of type 'B'
// takes four cards. A game without a low half yields 0, so setSortedCards() then accepts only an
// empty list for it.
int CCombination::maxCards(bool high) const
{
    if (high)
    {
        return partGameType(m_gameType, 0) == 'B' ? 4 : 5;
    }
    if (!handcore::hasLowHalf(m_gameType))
    {
        return 0;
    }
    return partGameType(m_gameType, 1) == 'B' ? 4 : 5;
}

void CCombination::setSortedCards(const std::vector<int>& cards)
{
    const int highLimit = maxCards(true);
    const int lowLimit = maxCards(false);
    const int limit = m_lowPart ? lowLimit : highLimit;
    if (cards.size() > static_cast<size_t>(limit))
    {
        lum::base::CStringUtf8 text("Combination size must be not more than ");
        text += lum::base::CStringUtf8::fromInt32(highLimit);
        // The message names both limits unless the game has a low half with the same limit, where
        // one number says it all.
        if (!(handcore::hasLowHalf(m_gameType) && lowLimit == highLimit))
        {
            text += " for high combination or ";
            text += lum::base::CStringUtf8::fromInt32(lowLimit);
            text += " for low combination";
        }
        throw lum::base::ELogicError(text);
    }
    std::vector<int> sorted(cards);
    // Descending code order puts equal ranks side by side and higher ranks first; the pair, trips
    // and kicker lookups below depend on that. Filling with kUnknownCard first clears slots left
    // over from a longer earlier set.
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    m_cards.fill(kUnknownCard);
    std::copy(sorted.begin(), sorted.end(), m_cards.begin());
}

// Stores a result worked out elsewhere without checking it, so the caller must pass a kind that
// fits these cards and this half.
void CCombination::assignEvaluated(int kind, const Cards& cards, bool low)
{
    m_kind = kind;
    m_cards = cards;
    m_lowPart = low;
}

void CCombination::evaluateForHigh(int targetKind, bool allowShortCombinations)
{
    // rules() reads m_lowPart, so the half is chosen before the evaluation call; evaluateForLow()
    // keeps the same order.
    m_lowPart = false;
    m_kind = handcore::evaluateHigh(rules(), m_cards.data(), targetKind, allowShortCombinations);
}

void CCombination::evaluateForLow()
{
    m_lowPart = true;
    m_kind = handcore::evaluateLow(rules(), m_cards.data());
}

std::vector<int> CCombination::combinationCards() const
{
    if (m_lowPart && !handcore::hasLowHalf(m_gameType))
    {
        return {};
    }
    // Slots are returned by count, not by content, so a short combination still gives four or five
    // entries with kUnknownCard among them.
    const size_t count = evaluationType() == 'B' ? 4 : 5;
    return std::vector<int>(m_cards.begin(), m_cards.begin() + static_cast<std::ptrdiff_t>(count));
}

bool CCombination::hasStraightsAndFlushes() const
{
    const int e = evaluationType();
    return e != 'R' && e != 'B';
}

bool CCombination::hasPairs() const
{
    return evaluationType() != 'B';
}

bool CCombination::isStraight(bool allowShort) const
{
    return handcore::isStraight(rules(), m_cards.data(), allowShort);
}

// The short-combination flag is accepted but has no effect; isStraightFlush() passes it on to both
// tests alike.
bool CCombination::isFlush(bool) const
{
    return handcore::isFlush(m_cards.data());
}

bool CCombination::isStraightFlush(bool allowShort) const
{
    return isStraight(allowShort) && isFlush(allowShort);
}

bool CCombination::isRoyalFlush(bool allowShort) const
{
    // The king check is needed because an ace also stands first in an ace-low straight: in
    // A-5-4-3-2 the second card has rank 3, not 11.
    return isStraightFlush(allowShort) && codeRank(m_cards[0]) == kAceRank &&
           codeRank(m_cards[1]) == kAceRank - 1;
}

bool CCombination::isAceHighStraight(bool allowShort) const
{
    return isStraight(allowShort) && codeRank(m_cards[0]) == kAceRank && codeRank(m_cards[1]) == kAceRank - 1;
}

bool CCombination::isFourOfAKind() const
{
    return handcore::isFourOfAKind(m_cards.data());
}

bool CCombination::isFullHouse() const
{
    return handcore::isFullHouse(m_cards.data());
}

bool CCombination::isThreeOfAKind() const
{
    return handcore::isThreeOfAKind(m_cards.data());
}

bool CCombination::isTwoPairs() const
{
    return handcore::isTwoPairs(m_cards.data());
}

bool CCombination::isPair() const
{
    return handcore::isPair(m_cards.data());
}

int CCombination::firstPairIndex() const
{
    return handcore::firstPairIndex(m_cards.data());
}

int CCombination::secondPairIndex() const
{
    return handcore::secondPairIndex(m_cards.data());
}

int CCombination::firstPairRank() const
{
    const int index = firstPairIndex();
    // Returns -1 when there is no pair, a value below the deuce's rank 0.
    return index < 0 ? -1 : codeRank(m_cards[static_cast<size_t>(index)]);
}

int CCombination::secondPairRank() const
{
    const int index = secondPairIndex();
    return index < 0 ? -1 : codeRank(m_cards[static_cast<size_t>(index)]);
}

int CCombination::tripsRank() const
{
    for (size_t i = 0; i + 2 < m_cards.size(); ++i)
    {
        // Comparing three neighbours is enough because equal ranks are adjacent. Four equal cards
        // match too, so this also answers for four of a kind.
        if (isCardCode(m_cards[i]) && codeRank(m_cards[i]) == codeRank(m_cards[i + 1]) &&
            codeRank(m_cards[i]) == codeRank(m_cards[i + 2]))
        {
            return codeRank(m_cards[i]);
        }
    }
    return -1;
}

// Counts, starting at 1, the cards whose rank differs from both neighbours. For K-K-9-5-2, n = 1
// gives 7 (the nine), n = 2 gives 3 (the five), and n = 4 gives -1 because only three unpaired
// cards exist.
int CCombination::kickerRank(int n) const
{
    int found = 0;
    for (size_t i = 0; i < m_cards.size(); ++i)
    {
        if (!isCardCode(m_cards[i]))
        {
            continue;
        }
        const int rank = codeRank(m_cards[i]);
        const bool before = i > 0 && isCardCode(m_cards[i - 1]) && codeRank(m_cards[i - 1]) == rank;
        const bool after =
            i + 1 < m_cards.size() && isCardCode(m_cards[i + 1]) && codeRank(m_cards[i + 1]) == rank;
        if (!before && !after && ++found == n)
        {
            return rank;
        }
    }
    return -1;
}

int CCombination::countOfRank(int rank) const
{
    return static_cast<int>(std::count_if(m_cards.begin(), m_cards.end(),
                                          [rank](int c) { return isCardCode(c) && codeRank(c) == rank; }));
}

// Shifts ranks up by one so that 0 can mean a missing card: a deuce becomes 1 and an ace 13. In a
// low evaluation a leading ace goes to the end as 0, so A-5-4-3-2 turns from 13,4,3,2,1 into
// 4,3,2,1,0.
CCombination::Cards CCombination::rankValues() const
{
    Cards values{};
    for (size_t i = 0; i < m_cards.size(); ++i)
    {
        values[i] = isCardCode(m_cards[i]) ? codeRank(m_cards[i]) + 1 : 0;
    }
    if (isCardCode(m_cards[0]) && codeRank(m_cards[0]) == kAceRank && isLowEvaluation(m_gameType, m_lowPart))
    {
        std::rotate(values.begin(), values.begin() + 1, values.end());
        values[4] = 0;
    }
    return values;
}

bool CCombination::containsCard(int code) const
{
    // Without the first test the padding of a short combination would be found as if it were a
    // card.
    return code != kUnknownCard && std::find(m_cards.begin(), m_cards.end(), code) != m_cards.end();
}

// Walks the given list, not the combination, so a code repeated in the list is counted each time.
int CCombination::countCardsIn(const std::vector<int>& cards) const
{
    return static_cast<int>(std::count_if(
        cards.begin(), cards.end(),
        [this](int code) { return std::find(m_cards.begin(), m_cards.end(), code) != m_cards.end(); }));
}

bool CCombination::isPairOfKingsOrBetter() const
{
    if (m_kind > 1)
    {
        return true;
    }
    if (m_kind != 1)
    {
        return false;
    }
    const int index = firstPairIndex();
    // Codes hold the rank times four plus the suit, so 43 is the last queen and 44 the first king.
    // Kinds above 1 have already returned true, and negative low kinds false.
    return index >= 0 && m_cards[static_cast<size_t>(index)] > 43;
}

int64_t CCombination::orderKey() const
{
    return handcore::keyOf(rules(), m_kind, m_cards.data());
}

// Also compares the rule settings, so two combinations may tie in compare() and still be unequal
// here, for instance when only their suits differ.
bool CCombination::operator==(const CCombination& other) const
{
    return m_gameType == other.m_gameType && m_kind == other.m_kind && m_cards == other.m_cards &&
           m_lowPart == other.m_lowPart && m_evaluateRules == other.m_evaluateRules &&
           m_suitsBreakTies == other.m_suitsBreakTies && m_lowerCard == other.m_lowerCard;
}

// Gives a positive, zero or negative number whose size has no meaning. Both sides must share game
// type and evaluate rules, or it throws. The half, the lowest card and the suit tie-break are read
// from a alone, so callers should pass combinations that agree in these as well.
int CCombination::compare(const CCombination& a, const CCombination& b)
{
    if (a.m_gameType != b.m_gameType)
    {
        throw lum::base::ELogicError("Cannot compare combinations of different game types");
    }
    if (a.m_evaluateRules != b.m_evaluateRules)
    {
        throw lum::base::ELogicError("Cannot compare combinations with different evaluate rules");
    }
    const bool aEmpty = a.isEmpty();
    const bool bEmpty = b.isEmpty();
    if (aEmpty && bEmpty)
    {
        return 0;
    }
    if (aEmpty)
    {
        // A missing combination orders below a filled high one but above a filled low one, so the
        // filled side decides the sign.
        return b.m_lowPart ? 1 : -1;
    }
    if (bEmpty)
    {
        return a.m_lowPart ? -1 : 1;
    }
    const int gameType = a.m_gameType;
    const bool lowball = handcore::isLowballGame(gameType);
    // In a lowball game the high half runs in reverse. For kind 1 against kind 0, (1 - 0) * -1
    // gives -1, so the hand without a pair comes out ahead.
    const int d = lowball && !a.m_lowPart ? -1 : 1;
    const int ka = a.m_kind;
    const int kb = b.m_kind;
    if (ka != kb)
    {
        int result = (ka - kb) * d;
        const bool tripsAndStraight = (ka == 3 && kb == 4) || (ka == 4 && kb == 3);
        const bool flushAndFull = (ka == 5 && kb == 6) || (ka == 6 && kb == 5);
        // The evaluate rules can swap neighbouring kinds: value 1 swaps 3 with 4 and 5 with 6,
        // value 2 only 5 with 6. Under value 2, kind 5 against 6 starts as -1 and turns into 1, so
        // the flush beats the full house.
        if ((a.m_evaluateRules == 1 && (tripsAndStraight || flushAndFull)) ||
            (a.m_evaluateRules == 2 && flushAndFull))
        {
            result = -result;
        }
        return result;
    }

    const bool lowEvaluation = isLowEvaluation(gameType, a.m_lowPart);
    // A low ace becomes -2, under both the deuce's 0 and the -1 used for a missing card or pair,
    // so a pair of aces is the lowest pair.
    auto aceValue = [lowEvaluation](int rank) { return rank == kAceRank && lowEvaluation ? -2 : rank; };
    auto pairValue = [&](const CCombination& c)
    {
        const int index = c.firstPairIndex();
        return index < 0 ? -1 : aceValue(codeRank(c.m_cards[static_cast<size_t>(index)]));
    };
    const int k = ka;
    if (lowball)
    {
        // Both kinds are already equal here, so two combinations of either of these kinds tie
        // without a look at their cards.
        if (k == -79 || k == -111)
        {
            return 0;
        }
        // This block returns on each path, so lowball hands of type 'B', and those of kind 0 or
        // below, never get to the suit tie-break.
        if (a.evaluationType() == 'B')
        {
            const int size = partGameType(gameType, 0) == 'B' ? 4 : 5;
            for (int i = 0; i < size; ++i)
            {
                if (!isCardCode(a.m_cards[static_cast<size_t>(i)]))
                {
                    return 0;
                }
                const int va = aceValue(codeRank(a.m_cards[static_cast<size_t>(i)]));
                const int vb = aceValue(codeRank(b.m_cards[static_cast<size_t>(i)]));
                if (va != vb)
                {
                    return (va - vb) * d;
                }
            }
            return 0;
        }
        if (k <= 0)
        {
            return rankOrder(a, b) * d;
        }
    }

    int result = 0;
    switch (k)
    {
    case 0:
    case 5:
    case 9:
        result = tail(a, b, lowEvaluation);
        break;
    case 1:
        result = pairValue(a) - pairValue(b);
        if (result == 0)
        {
            // With equal pairs, the tail compares all the cards in order, pair included; the first
            // difference then comes from a kicker. K-K-9-5-2 against A-K-K-3-2 differs at once, 11
            // against 12, and the ace wins.
            result = tail(a, b, lowEvaluation);
        }
        break;
    case 2:
    {
        auto pairs = [&](const CCombination& c)
        {
            const int p = c.firstPairIndex();
            const int q = c.secondPairIndex();
            int first = p < 0 ? -1 : aceValue(codeRank(c.m_cards[static_cast<size_t>(p)]));
            int second = q < 0 ? -1 : aceValue(codeRank(c.m_cards[static_cast<size_t>(q)]));
            // firstPairIndex() finds aces first as they are stored on top, but as low cards they
            // are the smaller pair. Aces and nines give {-2, 7} and are swapped to {7, -2}, so the
            // nines are compared first.
            if (first == -2)
            {
                std::swap(first, second);
            }
            return std::array<int, 2>{{first, second}};
        };
        const auto pa = pairs(a);
        const auto pb = pairs(b);
        result = pa[0] != pb[0] ? pa[0] - pb[0] : pa[1] - pb[1];
        if (result == 0)
        {
            result = tail(a, b, lowEvaluation);
        }
        break;
    }
    case 3:
        // In five sorted cards three equal ones always cover the middle slot, whether they start
        // at index 0, 1 or 2.
        result = aceValue(codeRank(a.m_cards[2])) - aceValue(codeRank(b.m_cards[2]));
        if (result == 0)
        {
            result = pairValue(a) - pairValue(b);
        }
        if (result == 0)
        {
            result = tail(a, b, lowEvaluation);
        }
        break;
    case 4:
    case 8:
    {
        const bool deuceToSevenLow = handcore::isDeuceToSevenLow(gameType, a.m_lowPart);
        const int lowest = a.m_lowerCard / 4;
        auto top = [&](const CCombination& c)
        {
            const auto& cards = c.m_cards;
            // An ace that closes a straight at the bottom must not count as its top. With lowest
            // rank 0, A-5-4-3-2 yields the five's rank 3 and loses to 6-5-4-3-2 with 4. The second
            // test covers three-card straights such as A-3-2, whose last slot is empty. In
            // deuce-to-seven low the ace stays high.
            if (isCardCode(cards[0]) && codeRank(cards[0]) == kAceRank && !deuceToSevenLow &&
                (codeRank(cards[4]) == lowest || (!isCardCode(cards[4]) && codeRank(cards[2]) == lowest)))
            {
                return codeRank(cards[1]);
            }
            return codeRank(cards[0]);
        };
        result = top(a) - top(b);
        break;
    }
    case 6:
    {
        auto pairRank = [](const CCombination& c)
        {
            // The three equal cards lie at either end. If slots 0 and 2 match they come first and
            // the pair starts at slot 3; otherwise the pair is in front.
            return codeRank(c.m_cards[0]) == codeRank(c.m_cards[2]) ? codeRank(c.m_cards[3])
                                                                    : codeRank(c.m_cards[0]);
        };
        result = aceValue(codeRank(a.m_cards[2])) - aceValue(codeRank(b.m_cards[2]));
        if (result == 0)
        {
            result = aceValue(pairRank(a)) - aceValue(pairRank(b));
        }
        break;
    }
    case 7:
        // Slot 1 belongs to the four equal cards whether the odd card comes first or last.
        result = aceValue(codeRank(a.m_cards[1])) - aceValue(codeRank(b.m_cards[1]));
        if (result == 0)
        {
            result = pairValue(a) - pairValue(b);
        }
        if (result == 0)
        {
            result = tail(a, b, lowEvaluation);
        }
        break;
    case -1:
    case -2:
    case -3:
    case -4:
        result = rankOrder(a, b);
        break;
    default:
        result = 0;
        break;
    }
    // Suits count only after a complete tie by rank, and the result still goes through d, so a
    // lowball high half reverses the suit order too.
    if (result == 0 && a.m_suitsBreakTies)
    {
        result = compareSuits(a, b);
    }
    return result * d;
}

// Expects two combinations of the same kind that already tie by rank. That is why positions are
// found in a alone and then used for b: the same slots hold the same ranks in both.
int CCombination::compareSuits(const CCombination& a, const CCombination& b)
{
    if (a.m_kind != b.m_kind)
    {
        throw lum::base::ELogicError("Same combination exepected");
    }
    int result = 0;
    switch (a.m_kind)
    {
    case 1:
    {
        const int p = a.firstPairIndex();
        if (p < 0)
        {
            throw lum::base::ELogicError("Wrong card index");
        }
        result = compareWeightsAt(a, b, {p, p + 1});
        break;
    }
    case 2:
    {
        const int p = a.firstPairIndex();
        const int q = a.secondPairIndex();
        if (p < 0 || q < 0)
        {
            throw lum::base::ELogicError("Wrong card index");
        }
        // The higher pair decides first and the lower one is consulted only if its best suits are
        // equal. Ranks are compared again because the indexes alone do not say which pair is
        // higher.
        const bool firstHigher =
            codeRank(a.m_cards[static_cast<size_t>(p)]) >= codeRank(a.m_cards[static_cast<size_t>(q)]);
        const int high = firstHigher ? p : q;
        const int other = firstHigher ? q : p;
        result = compareWeightsAt(a, b, {high, high + 1});
        if (result == 0)
        {
            result = compareWeightsAt(a, b, {other, other + 1});
        }
        break;
    }
    case 3:
    case 7:
    {
        std::vector<int> positions;
        // Gathers the slots that share the middle card's rank, which yields the three equal cards
        // for kind 3 and all four for kind 7.
        const int rank = codeRank(a.m_cards[2]);
        for (int i = 0; i < 5; ++i)
        {
            if (isCardCode(a.m_cards[static_cast<size_t>(i)]) &&
                codeRank(a.m_cards[static_cast<size_t>(i)]) == rank)
            {
                positions.push_back(i);
            }
        }
        result = compareWeightsAt(a, b, positions);
        break;
    }
    case 6:
    {
        const bool tripsFirst = codeRank(a.m_cards[0]) == codeRank(a.m_cards[2]);
        result = compareWeightsAt(a, b, tripsFirst ? std::vector<int>{0, 1, 2} : std::vector<int>{2, 3, 4});
        if (result == 0)
        {
            result = compareWeightsAt(a, b, tripsFirst ? std::vector<int>{3, 4} : std::vector<int>{0, 1});
        }
        break;
    }
    default:
        break;
    }
    if (result != 0)
    {
        return result;
    }
    // Falls back to the suits card by card from the top, also for kinds without a group such as
    // straights and flushes. A missing card on either side ends it as a tie.
    for (size_t i = 0; i < 5; ++i)
    {
        if (!isCardCode(a.m_cards[i]) || !isCardCode(b.m_cards[i]))
        {
            return 0;
        }
        const int diff = codeSuitWeight(a.m_cards[i]) - codeSuitWeight(b.m_cards[i]);
        if (diff != 0)
        {
            return sign(diff);
        }
    }
    return 0;
}

// Compares only the strongest suit of each list, so lengths and ranks play no part. A list without
// real cards scores -1 and loses to one that has a card; two such lists tie.
int CCombination::compareBestSuits(const std::vector<int>& cardsA, const std::vector<int>& cardsB)
{
    auto best = [](const std::vector<int>& cards)
    {
        int weight = -1;
        for (int code : cards)
        {
            if (isCardCode(code))
            {
                weight = std::max(weight, codeSuitWeight(code));
            }
        }
        return weight;
    };
    return sign(best(cardsA) - best(cardsB));
}

bool isChineseHandsOrderValid(const CGameParameters& gameParams, const std::vector<int>& boardCards,
                              const CCardsSet& cardsSet)
{
    std::vector<CCombination> rows;
    rows.reserve(3);
    for (int hand = 0; hand < 3; ++hand)
    {
        // Each row is evaluated as a high hand of its own; row 0 is the front, 1 the middle and 2
        // the back.
        CHandEvaluator evaluator(gameParams.m_gameType, cardsSet.chineseHandCards(hand), boardCards,
                                 gameParams.m_maxPocketCardsUsed, gameParams.m_maxBoardCardsUsed, 0);
        rows.push_back(evaluator.bestHighCombination());
    }
    const CCombination& front = rows[0];
    const CCombination& middle = rows[1];
    const CCombination& back = rows[2];
    // In game 'L' the middle row is not ranked against the others: it must have kind 0 and a top
    // card under code 36, so rank 8 (a ten) at most, while the back must strictly beat the front.
    // Elsewhere equal neighbouring rows are allowed.
    if (gameParams.m_gameType == 'L')
    {
        return CCombination::compare(back, front) > 0 && middle.kind() == 0 && middle.cards()[0] < 36;
    }
    return CCombination::compare(back, middle) >= 0 && CCombination::compare(middle, front) >= 0;
}

} // namespace Poker
