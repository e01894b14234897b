/*
 * Evaluates a hand of card codes and turns the result into one integer that can be compared.
 * makeRules prepares the rules for one half of a game, evaluateHigh or evaluateLow finds the kind,
 * and keyOf packs that kind with the tie-breaking ranks. The evaluators work on five entries
 * sorted from high rank to low, with a negative code for a missing card. A badugi evaluation
 * rewrites the array with the chosen cards, so keyOf must get the array as it is after evaluation.
 * Keys are meant to be compared among hands under the same rules.
 */
#include "logic/handcore.h"

#include "logic/cardutils.h"
#include "lum/base/eexception.h"

#include <cstdint>
#include <limits>

namespace Poker::handcore
{

namespace
{

constexpr int kAce = kAceRank;

inline bool isCard(int code)
{
    return code >= 0;
}

inline int rankOf(int code)
{
    return cardRank(code);
}

inline bool pairAt(const int* cards, int position)
{
    // Reads position + 1, so the highest position in five cards is 3. A missing second card needs
    // no check: its negative code shifts to a negative rank that can't equal a known one.
    return cards[position] >= 0 && (cards[position] >> 2) == (cards[position + 1] >> 2);
}

inline int firstPair(const int* cards)
{
    return pairAt(cards, 0) ? 0 : pairAt(cards, 1) ? 1 : pairAt(cards, 2) ? 2 : pairAt(cards, 3) ? 3 : -1;
}

inline int secondPair(const int* cards, int first)
{
    // Two separate pairs in five cards start at 0 and 2, 0 and 3, or 1 and 3, so a first pair at 2
    // or 3 rules out another. Four of a kind and a full house pass as two pairs as well, which is
    // why evaluateHigh tests those first.
    if (first == 0 || first == 1)
    {
        if (pairAt(cards, first + 2))
        {
            return first + 2;
        }
        if (first == 0 && pairAt(cards, 3))
        {
            return 3;
        }
    }
    return -1;
}

// Named 2-7 hands, ranks high to low, and their kinds.
struct SNamedHand
{
    int ranks[5];
    int kind;
};
// Ranks as indexes: 0 deuce .. 7 nine.
const SNamedHand kNamedHands[] = {
    {{5, 3, 2, 1, 0}, -111}, {{5, 4, 2, 1, 0}, -110}, {{5, 4, 3, 1, 0}, -109}, {{5, 4, 3, 2, 0}, -108},
    {{6, 3, 2, 1, 0}, -107}, {{6, 4, 2, 1, 0}, -106}, {{6, 4, 3, 1, 0}, -105}, {{6, 4, 3, 2, 0}, -104},
    {{6, 4, 3, 2, 1}, -103}, {{6, 5, 2, 1, 0}, -102}, {{6, 5, 3, 1, 0}, -101}, {{6, 5, 3, 2, 0}, -100},
    {{6, 5, 3, 2, 1}, -99},  {{6, 5, 4, 1, 0}, -98},  {{6, 5, 4, 2, 0}, -97},  {{6, 5, 4, 2, 1}, -96},
    {{6, 5, 4, 3, 0}, -95},  {{6, 5, 4, 3, 1}, -94},  {{7, 3, 2, 1, 0}, -93},
};

// Suit weights of the Turkish tie-break: clubs 0, diamonds 1, spades 2, hearts 3.
inline int suitWeight(int code)
{
    static const int weights[4] = {0, 1, 3, 2};
    return weights[cardSuit(code)];
}

// Ace value: the rank, an ace counting -2 when aces play low.
inline int aceValue(const SHalfRules& rules, int rank)
{
    return rank == kAce && rules.lowEvaluation ? -2 : rank;
}

// Packs small values (each -3..28) into a key, most significant first.
struct SPacker
{
    uint64_t bits = 0;
    int used = 0;
    void put(int value, int width)
    {
        // The value must be non-negative and fit in width bits, or it would spill into earlier
        // ones; callers add 3 to ranks for that reason. Putting 7 and then 5 with width 5 gives 7
        // * 32 + 5 = 229.
        bits = (bits << width) | static_cast<uint64_t>(value);
        used += width;
    }
};

constexpr int kValueBits = 5;
// The ties and suits together take 54 bits, with the kind above them. Kinds -111 to 9 become 17 to
// 137 after adding 128, so a key stays under 2^62 and its sign is free for the direction.
constexpr int kTieBits = 40;  // eight values of five bits
constexpr int kSuitBits = 14; // seven weights of two bits

void putRankOrder(const SHalfRules& rules, const int* cards, SPacker& packer)
{
    // Ace first in a low evaluation: it moves to the end, below every rank, as a missing card does.
    if (isCard(cards[0]) && rankOf(cards[0]) == kAce && rules.lowEvaluation)
    {
        // Ace, 5, 4, 3, 2 has ranks 3, 2, 1, 0 behind the ace and packs as 6, 5, 4, 3, 2.
        for (int i = 1; i < 5; ++i)
        {
            packer.put(rankOf(cards[i]) + 3, kValueBits);
        }
        packer.put(-1 + 3, kValueBits);
        return;
    }
    for (int i = 0; i < 5; ++i)
    {
        packer.put(rankOf(cards[i]) + 3, kValueBits);
    }
}

void putPositionOrder(const int* cards, SPacker& packer)
{
    for (int i = 0; i < 5; ++i)
    {
        packer.put(rankOf(cards[i]) + 3, kValueBits);
    }
}

void putTail(const SHalfRules& rules, const int* cards, SPacker& packer)
{
    if (rules.lowEvaluation)
    {
        putRankOrder(rules, cards, packer);
    }
    else
    {
        putPositionOrder(cards, packer);
    }
}

int pairValue(const SHalfRules& rules, const int* cards)
{
    const int first = firstPair(cards);
    return first < 0 ? -1 : aceValue(rules, rankOf(cards[first]));
}

int bestWeight(const int* cards, int from, int to)
{
    int best = -1;
    for (int i = from; i <= to; ++i)
    {
        if (isCard(cards[i]) && suitWeight(cards[i]) > best)
        {
            best = suitWeight(cards[i]);
        }
    }
    return best < 0 ? 0 : best;
}

// The Turkish suit tie-break as key bits.
uint64_t suitBits(int kind, const int* cards)
{
    // The weights of the paired groups go in first, then those of the cards in order. A pair with
    // weights 0 and 3 therefore starts with 3, before any single card counts.
    SPacker packer;
    switch (kind)
    {
    case 1:
    {
        const int p = firstPair(cards);
        packer.put(p < 0 ? 0 : bestWeight(cards, p, p + 1), 2);
        break;
    }
    case 2:
    {
        const int p = firstPair(cards);
        const int q = secondPair(cards, firstPair(cards));
        if (p < 0 || q < 0)
        {
            packer.put(0, 4);
            break;
        }
        const bool firstHigher = rankOf(cards[p]) >= rankOf(cards[q]);
        const int high = firstHigher ? p : q;
        const int other = firstHigher ? q : p;
        packer.put(bestWeight(cards, high, high + 1), 2);
        packer.put(bestWeight(cards, other, other + 1), 2);
        break;
    }
    case 3:
    case 7:
    {
        int best = 0;
        // In sorted cards, three or four of a kind always cover the middle position.
        const int rank = rankOf(cards[2]);
        for (int i = 0; i < 5; ++i)
        {
            if (isCard(cards[i]) && rankOf(cards[i]) == rank && suitWeight(cards[i]) > best)
            {
                best = suitWeight(cards[i]);
            }
        }
        packer.put(best, 2);
        break;
    }
    case 6:
    {
        const bool tripsFirst = rankOf(cards[0]) == rankOf(cards[2]);
        packer.put(tripsFirst ? bestWeight(cards, 0, 2) : bestWeight(cards, 2, 4), 2);
        packer.put(tripsFirst ? bestWeight(cards, 3, 4) : bestWeight(cards, 0, 1), 2);
        break;
    }
    default:
        break;
    }
    bool stopped = false;
    for (int i = 0; i < 5; ++i)
    {
        // Weights count up to the first missing card; from there on zeros fill the fixed width.
        stopped = stopped || !isCard(cards[i]);
        packer.put(stopped ? 0 : suitWeight(cards[i]), 2);
    }
    return packer.bits << (kSuitBits - packer.used);
}

// Badugi: the best group of cards of distinct ranks and suits. Groups are built as copies
// that drop a conflicting card, so that every candidate is visited in a fixed order.
int evaluateBadugi(const SHalfRules& rules, int* cards)
{
    // Looks at the first four entries but writes five when it finds a group, so the array needs
    // room for five.
    int present[4];
    int count = 0;
    int last = -1;
    for (int i = 0; i < 4; ++i)
    {
        if (isCard(cards[i]))
        {
            last = i;
        }
    }
    const int n = last + 1;
    if (rules.lowEvaluation)
    {
        for (int i = 0; i < n; ++i)
        {
            if (!isCard(cards[i]) || rankOf(cards[i]) != kAce)
            {
                present[count++] = cards[i];
            }
        }
        // Aces go to the end, the first ace met last.
        for (int i = n - 1; i >= 0; --i)
        {
            if (isCard(cards[i]) && rankOf(cards[i]) == kAce)
            {
                present[count++] = cards[i];
            }
        }
    }
    else
    {
        for (int i = 0; i < n; ++i)
        {
            present[count++] = cards[i];
        }
    }

    struct SGroup
    {
        int cards[4];
        int size;
    };
    constexpr int kMaxGroups = 96;
    SGroup groups[kMaxGroups];
    // Begins with one empty group. groupCount grows while the inner loop runs, so a copy made for
    // card x is itself visited with x and either takes it or is copied again with one card fewer.
    // An empty group accepts any card, which ends the chain.
    int groupCount = 1;
    groups[0].size = 0;
    for (int c = 0; c < count; ++c)
    {
        const int x = present[c];
        for (int g = 0; g < groupCount; ++g)
        {
            SGroup& group = groups[g];
            if (group.size == 0)
            {
                group.cards[group.size++] = x;
                continue;
            }
            int conflict = -1;
            // The last card of the group is enough to find a rank clash because the cards arrive
            // in rank order, with equal ranks side by side. Suits have no such order and need the
            // whole group.
            if (rankOf(x) == rankOf(group.cards[group.size - 1]))
            {
                conflict = group.size - 1;
            }
            else
            {
                for (int j = group.size - 1; j >= 0; --j)
                {
                    if (cardSuit(group.cards[j]) == cardSuit(x))
                    {
                        conflict = j;
                        break;
                    }
                }
            }
            if (conflict < 0)
            {
                group.cards[group.size++] = x;
                continue;
            }
            if (groupCount == kMaxGroups)
            {
                throw lum::base::ELogicError("Badugi evaluation: too many candidate groups");
            }
            // The old group stays without x. King and nine of one suit lead to the groups {king}
            // and {nine}; with a seven and a four of two other suits, both grow to three cards.
            SGroup& copy = groups[groupCount++];
            copy.size = 0;
            for (int j = 0; j < group.size; ++j)
            {
                if (j != conflict)
                {
                    copy.cards[copy.size++] = group.cards[j];
                }
            }
        }
    }

    auto kindOf = [](int size)
    {
        switch (size)
        {
        case 4:
            return -89;
        case 3:
            return -88;
        case 2:
            return -87;
        case 1:
            return -86;
        default:
            return 0;
        }
    };
    auto value = [&](int code)
    {
        const int rank = rankOf(code);
        return rank == kAce && rules.lowEvaluation ? -1 : rank;
    };
    int best = -1;
    int bestKind = 0;
    // More cards win first, as a larger group has a lower kind; then the first differing card
    // decides, lower being better. King, seven, four loses to nine, seven, four. On a full tie the
    // earlier group stays.
    for (int g = 0; g < groupCount; ++g)
    {
        const int kind = kindOf(groups[g].size);
        if (kind < bestKind)
        {
            best = g;
            bestKind = kind;
        }
        else if (kind == bestKind && best >= 0)
        {
            for (int j = 0; j < groups[g].size; ++j)
            {
                const int a = value(groups[g].cards[j]);
                const int b = value(groups[best].cards[j]);
                if (a != b)
                {
                    if (a < b)
                    {
                        best = g;
                    }
                    break;
                }
            }
        }
    }
    if (best < 0)
    {
        return 0;
    }
    // Slots beyond the group are cleared up to the fifth, because the badugi branch of keyOf reads
    // this array and stops counting at the first missing card.
    for (int i = 0; i < 5; ++i)
    {
        cards[i] = i < groups[best].size ? groups[best].cards[i] : kUnknownCard;
    }
    return bestKind;
}

} // namespace

int partGameType(int gameType, int part)
{
    // 'C' and 'E' are split games with a badugi first part; their second part is evaluated as 'R'
    // or 'D'. Every other type evaluates as itself in both parts.
    if (gameType == 'C')
    {
        return part == 0 ? 'B' : 'R';
    }
    if (gameType == 'E')
    {
        return part == 0 ? 'B' : 'D';
    }
    return gameType;
}

bool isDeuceToSevenLow(int gameType, bool secondPart)
{
    if (gameType == '1' || gameType == 'D')
    {
        return true;
    }
    return gameType == 'E' && secondPart;
}

bool isLowEvaluation(int gameType, bool lowPart)
{
    // Tells whether aces count low. 'E' is absent, so its aces stay high in both halves, while 'C'
    // has low aces in both.
    switch (gameType)
    {
    case 'B':
    case 'C':
    case 'R':
        return true;
    case '3':
    case 'G':
    case 'P':
    case 'T':
        return lowPart;
    default:
        return false;
    }
}

bool hasLowHalf(int gameType)
{
    switch (gameType)
    {
    case '3':
    case '4':
    case 'C':
    case 'E':
    case 'G':
    case 'P':
    case 'T':
        return true;
    default:
        return false;
    }
}

bool isLowballGame(int gameType)
{
    switch (gameType)
    {
    case '1':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'R':
        return true;
    default:
        return false;
    }
}

SHalfRules makeRules(int gameType, int lowerCard, bool low)
{
    SHalfRules rules;
    rules.gameType = gameType;
    rules.low = low;
    // The order matters: badugi needs evalType, and direction needs lowball. For 'C' the first
    // half gives evalType 'B' and direction -1, the low half 'R' and direction 1.
    rules.evalType = partGameType(gameType, low ? 1 : 0);
    rules.lowEvaluation = isLowEvaluation(gameType, low);
    rules.deuceToSevenLow = isDeuceToSevenLow(gameType, low);
    rules.lowball = isLowballGame(gameType);
    rules.badugi = rules.evalType == 'B';
    rules.badugiHigh = partGameType(gameType, 0) == 'B';
    rules.evaluateRules = evaluateRulesOf(gameType);
    rules.suitsBreakTies = suitsBreakTiesOf(gameType);
    rules.lowerCard = lowerCard;
    rules.direction = rules.lowball && !low ? -1 : 1;
    return rules;
}

bool isPairAt(const int* cards, int position)
{
    return pairAt(cards, position);
}

int firstPairIndex(const int* cards)
{
    return firstPair(cards);
}

int secondPairIndex(const int* cards)
{
    return secondPair(cards, firstPair(cards));
}

namespace
{
int countOfThirdRank(const int* cards)
{
    const int rank = rankOf(cards[2]);
    int count = 0;
    for (int i = 0; i < 5; ++i)
    {
        if (i != 2 && isCard(cards[i]) && rankOf(cards[i]) == rank)
        {
            ++count;
        }
    }
    return count;
}
} // namespace

bool isFourOfAKind(const int* cards)
{
    // cards[2] is not counted itself, so four of a kind means three others.
    return isCard(cards[2]) && countOfThirdRank(cards) == 3;
}

bool isFullHouse(const int* cards)
{
    if (!isCard(cards[2]) || countOfThirdRank(cards) != 2)
    {
        return false;
    }
    const int rank = rankOf(cards[2]);
    int rest[2];
    int n = 0;
    for (int i = 0; i < 5; ++i)
    {
        if (i != 2 && !(isCard(cards[i]) && rankOf(cards[i]) == rank))
        {
            rest[n++] = cards[i];
        }
    }
    return n == 2 && isCard(rest[0]) && isCard(rest[1]) && rankOf(rest[0]) == rankOf(rest[1]);
}

bool isThreeOfAKind(const int* cards)
{
    // Also true for a full house, which evaluateHigh has to test first.
    return isCard(cards[2]) && countOfThirdRank(cards) == 2;
}

bool isTwoPairs(const int* cards)
{
    return secondPair(cards, firstPair(cards)) >= 0;
}

bool isPair(const int* cards)
{
    return firstPair(cards) >= 0;
}

bool isFlush(const int* cards)
{
    for (int i = 0; i < 5; ++i)
    {
        // A missing card fails the test, so a short hand is not a flush and a short straight can't
        // become a straight flush.
        if (!isCard(cards[i]) || cardSuit(cards[i]) != cardSuit(cards[0]))
        {
            return false;
        }
    }
    return true;
}

bool isStraight(const SHalfRules& rules, const int* cards, bool allowShort)
{
    if (!isCard(cards[0]) || !isCard(cards[1]) || !isCard(cards[2]))
    {
        return false;
    }
    const int r0 = rankOf(cards[0]);
    const int r1 = rankOf(cards[1]);
    const int r2 = rankOf(cards[2]);
    const bool has3 = isCard(cards[3]);
    const bool has4 = isCard(cards[4]);
    if (r1 == r0 - 1 && r2 == r0 - 2 && ((has3 && rankOf(cards[3]) == r0 - 3) || (!has3 && allowShort)) &&
        ((!has4 && allowShort) || (has4 && rankOf(cards[4]) == r0 - 4)))
    {
        return true;
    }
    if (r0 != kAce || rules.deuceToSevenLow)
    {
        return false;
    }
    if (has3 && has4)
    {
        // The ace below the deuce: A 5 4 3 2. Not reached for deuce-to-seven, where the ace is
        // high only.
        if (r1 == 3 && r2 == 2 && rankOf(cards[3]) == 1 && rankOf(cards[4]) == 0)
        {
            return true;
        }
        // The same for a deck that starts higher: with lowerCard 16 the lowest rank is 4, and A 9
        // 8 7 6 is a straight.
        const int lowest = rules.lowerCard / 4;
        if (r1 == lowest + 3 && r2 == lowest + 2 && rankOf(cards[3]) == lowest + 1 &&
            rankOf(cards[4]) == lowest)
        {
            return true;
        }
    }
    return r1 == 1 && r2 == 0 && allowShort && !has3 && !has4;
}

int namedDeuceToSevenKind(const int* cards)
{
    // The table covers the unpaired seven-high and eight-high hands apart from straights, plus 9 5
    // 4 3 2. Suits aren't compared, so a flush has to be sorted out by the caller's earlier tests.
    for (const SNamedHand& hand : kNamedHands)
    {
        bool equal = true;
        for (int i = 0; i < 5 && equal; ++i)
        {
            equal = isCard(cards[i]) && rankOf(cards[i]) == hand.ranks[i];
        }
        if (equal)
        {
            return hand.kind;
        }
    }
    return 0;
}

int evaluateHigh(const SHalfRules& rules, int* cards, int targetKind, bool allowShort)
{
    const int e = partGameType(rules.gameType, 0);
    const bool straightsAndFlushes = e != 'R' && e != 'B';
    const bool pairs = e != 'B';
    // targetKind 0 accepts any kind. With another value the tests for other kinds are skipped, so
    // a weaker pattern can be asked for: a full house checked for kind 2 returns 2.
    auto wants = [targetKind](int kind) { return targetKind == 0 || targetKind == kind; };
    int kind = 0;
    if (straightsAndFlushes && (wants(9) || wants(8)) && isFlush(cards) &&
        isStraight(rules, cards, allowShort))
    {
        // A 5 4 3 2 has an ace in front but no king, so it is a plain straight flush. With
        // targetKind 8 a royal flush is reported as 8 too.
        const bool royal = rankOf(cards[0]) == kAce && rankOf(cards[1]) == kAce - 1;
        if (royal && wants(9))
        {
            kind = 9;
        }
        else if (wants(8))
        {
            kind = 8;
        }
    }
    if (kind == 0 && pairs && wants(7) && isFourOfAKind(cards))
    {
        kind = 7;
    }
    else if (kind == 0 && pairs && wants(6) && isFullHouse(cards))
    {
        kind = 6;
    }
    else if (kind == 0 && straightsAndFlushes && wants(5) && isFlush(cards))
    {
        kind = 5;
    }
    else if (kind == 0 && straightsAndFlushes && wants(4) && isStraight(rules, cards, allowShort))
    {
        kind = 4;
    }
    else if (kind == 0 && pairs && wants(3) && isThreeOfAKind(cards))
    {
        kind = 3;
    }
    else if (kind == 0 && pairs && wants(2) && isTwoPairs(cards))
    {
        kind = 2;
    }
    else if (kind == 0 && pairs && wants(1) && isPair(cards))
    {
        kind = 1;
    }
    if (kind == 0 && isLowballGame(rules.gameType))
    {
        if (e == 'R')
        {
            int r = rankOf(cards[0]);
            if (r == kAce)
            {
                r = rankOf(cards[1]);
            }
            // With no pair in the hand, a five as the highest card below the ace and five known
            // cards leave A 5 4 3 2 as the one possibility.
            if (r == 3 && isCard(cards[4]))
            {
                kind = -79;
            }
        }
        else if (e == 'D' || e == '1')
        {
            kind = namedDeuceToSevenKind(cards);
        }
        else if (e == 'B')
        {
            SHalfRules highRules = rules;
            highRules.lowEvaluation = isLowEvaluation(rules.gameType, false);
            kind = evaluateBadugi(highRules, cards);
        }
        else
        {
            throw lum::base::ELogicError("evaluateForHigh( ) - invalid game type");
        }
    }
    return kind;
}

int evaluateLow(const SHalfRules& rules, int* cards)
{
    const int gameType = rules.gameType;
    if (!isLowballGame(gameType))
    {
        for (int i = 0; i < 4; ++i)
        {
            if (pairAt(cards, i))
            {
                return 0;
            }
        }
        // The kind follows the highest card apart from a leading ace: A 7 5 4 2 gives rank 5 and
        // so -2.
        int r = rankOf(cards[0]);
        if (isCard(cards[0]) && r == kAce)
        {
            r = rankOf(cards[1]);
        }
        switch (r)
        {
        case 5:
            return -2;
        case 4:
            return -3;
        case 3:
            return -4;
        case 6:
            return -1;
        default:
            return 0;
        }
    }
    // Single-part lowball games have no second half to evaluate. For 'C' and 'E' the second part
    // is run as a game of its own, so 'E' is evaluated as 'D'.
    const int lowType = partGameType(gameType, 1);
    if (lowType == gameType)
    {
        return 0;
    }
    return evaluateHigh(makeRules(lowType, rules.lowerCard, false), cards, 0, false);
}

int64_t keyOf(const SHalfRules& rules, int kind, const int* cards)
{
    // A hand with no cards goes to the losing end: low keys are better when smaller, the others
    // when greater.
    if (kind == 0 && cards[0] == kUnknownCard)
    {
        return rules.low ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    int order = kind;
    if (rules.evaluateRules == 1)
    {
        if (kind == 3 || kind == 4)
        {
            // Rule set 1 swaps three of a kind with a straight and a flush with a full house: 7 -
            // 3 = 4 and 11 - 5 = 6. Rule set 2 swaps the second couple only.
            order = 7 - kind;
        }
        else if (kind == 5 || kind == 6)
        {
            order = 11 - kind;
        }
    }
    else if (rules.evaluateRules == 2 && (kind == 5 || kind == 6))
    {
        order = 11 - kind;
    }

    SPacker tie;
    bool done = false;
    if (rules.lowball)
    {
        // These kinds stand for one exact set of ranks, so there is nothing left to break a tie
        // with.
        if (kind == -79 || kind == -111)
        {
            done = true;
        }
        else if (rules.badugi)
        {
            const int size = rules.badugiHigh ? 4 : 5;
            bool stopped = false;
            for (int i = 0; i < size; ++i)
            {
                stopped = stopped || !isCard(cards[i]);
                // A low ace packs as 1 and a deuce as 3, which keeps both above the 0 of a missing
                // card.
                tie.put(stopped ? 0 : aceValue(rules, rankOf(cards[i])) + 3, kValueBits);
            }
            done = true;
        }
        else if (kind <= 0)
        {
            putRankOrder(rules, cards, tie);
            done = true;
        }
    }
    if (!done)
    {
        switch (kind)
        {
        case 0:
        case 5:
        case 9:
            putTail(rules, cards, tie);
            break;
        case 1:
            tie.put(pairValue(rules, cards) + 3, kValueBits);
            putTail(rules, cards, tie);
            break;
        case 2:
        {
            const int p = firstPair(cards);
            const int q = secondPair(cards, p);
            int first = p < 0 ? -1 : aceValue(rules, rankOf(cards[p]));
            int second = q < 0 ? -1 : aceValue(rules, rankOf(cards[q]));
            // Sorting put the aces in front, but as low cards they are the smaller pair. Aces and
            // fives become 3, -2 and pack as 6, 1.
            if (first == -2)
            {
                const int swap = first;
                first = second;
                second = swap;
            }
            tie.put(first + 3, kValueBits);
            tie.put(second + 3, kValueBits);
            putTail(rules, cards, tie);
            break;
        }
        case 3:
            tie.put(aceValue(rules, rankOf(cards[2])) + 3, kValueBits);
            tie.put(pairValue(rules, cards) + 3, kValueBits);
            putTail(rules, cards, tie);
            break;
        case 4:
        case 8:
        {
            int top = rankOf(cards[0]);
            const int lowest = rules.lowerCard / 4;
            // An ace at the bottom must not count as the top: A 5 4 3 2 takes the five's rank 3
            // and so ranks below a six-high straight. The last test covers the short A 3 2.
            if (isCard(cards[0]) && top == kAce && !rules.deuceToSevenLow &&
                (rankOf(cards[4]) == lowest || (!isCard(cards[4]) && rankOf(cards[2]) == lowest)))
            {
                top = rankOf(cards[1]);
            }
            tie.put(top + 3, kValueBits);
            break;
        }
        case 6:
        {
            const int tripsRank = rankOf(cards[2]);
            const int pairRank = rankOf(cards[0]) == tripsRank ? rankOf(cards[3]) : rankOf(cards[0]);
            tie.put(aceValue(rules, tripsRank) + 3, kValueBits);
            tie.put(aceValue(rules, pairRank) + 3, kValueBits);
            break;
        }
        case 7:
            tie.put(aceValue(rules, rankOf(cards[1])) + 3, kValueBits);
            tie.put(pairValue(rules, cards) + 3, kValueBits);
            putTail(rules, cards, tie);
            break;
        case -1:
        case -2:
        case -3:
        case -4:
            putRankOrder(rules, cards, tie);
            break;
        default:
            break;
        }
    }
    uint64_t suits = 0;
    if (!rules.lowball && rules.suitsBreakTies)
    {
        suits = suitBits(kind, cards);
    }
    // Left-aligned, so that the first packed value lands in the top tie bits: five values use 25
    // bits and move up by 15.
    const uint64_t tieBits = tie.bits << (kTieBits - tie.used);
    const uint64_t magnitude =
        (static_cast<uint64_t>(order + 128) << (kTieBits + kSuitBits)) | (tieBits << kSuitBits) | suits;
    // The minus sign of a lowball first half turns the order round: kind -111 has 17 in its top
    // bits and -110 has 18, so after negation the key of -111 is the greater one.
    return rules.direction * static_cast<int64_t>(magnitude);
}

} // namespace Poker::handcore
