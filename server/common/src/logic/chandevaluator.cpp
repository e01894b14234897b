/*
 * Finds the best high or low hand, or the hands of one kind, that pocket and board cards can form
 * under a limit on how many of each may be used. bestByTables answers from ready tables where they
 * apply; otherwise a recursive search does, in which walk prepares sorted slots, choose fills one
 * position at a time and visit judges a finished hand. bestOf asks the tables before any evaluator
 * object exists and builds one when they refuse. On equal hands the search keeps the first it
 * meets, from slots sorted highest card first, and bestOfPairTriple must follow the same rule.
 */
#include "logic/chandevaluator.h"

#include "logic/cardutils.h"
#include "logic/chandtables.h"
#include "lum/base/eexception.h"

#include <algorithm>

namespace Poker
{

namespace
{

using Value = CHandTables::Value;

// Two pocket or three board cards; no initialisers, every member is set before use.
struct SPart
{
    uint32_t index;    // rank multiset index
    uint32_t rankMask; // ranks as bits
    uint32_t suit;     // the suit's bit when all cards share it
    uint64_t cards;    // the cards as bits
};

// The best of two pocket and three board cards, the cards in any order. Among equal values the
// walk keeps the five whose descending codes are the greatest sequence, which is the greatest of
// their card masks (sets of equal size first differ at the highest card in one of them): value and
// mask rank as one number.
Value bestOfPairTriple(const CHandTables& tables, const int* pocket, size_t pocketCount, const int* board,
                       size_t boardCount, CCombination::Cards& best)
{
    // Room for the two-card picks of eight pocket cards, 8 * 7 / 2 = 28, and the three-card picks
    // of eight board cards, 8 * 7 * 6 / 6 = 56. The counts are not checked here; bestByTables
    // admits two to eight pocket and three to eight board cards.
    SPart pairs[28];
    SPart triples[56];
    size_t pairCount = 0;
    size_t tripleCount = 0;
    for (size_t a = 0; a < pocketCount; ++a)
    {
        for (size_t b = a + 1; b < pocketCount; ++b)
        {
            SPart& part = pairs[pairCount++];
            const int x = pocket[a];
            const int y = pocket[b];
            // Index terms depend on a rank's position in ascending order, so the pair is ordered
            // first. Ranks 7 and 3 become low 3 and high 7, and the index is 3 + 28 = 31.
            const int low = std::min(x >> 2, y >> 2);
            const int high = std::max(x >> 2, y >> 2);
            part.index = CHandTables::indexTerm(0, low) + CHandTables::indexTerm(1, high);
            part.rankMask = 1u << low | 1u << high;
            part.suit = (x & 3) == (y & 3) ? 1u << (x & 3) : 0u;
            part.cards = uint64_t{1} << x | uint64_t{1} << y;
        }
    }
    for (size_t a = 0; a < boardCount; ++a)
    {
        for (size_t b = a + 1; b < boardCount; ++b)
        {
            for (size_t c = b + 1; c < boardCount; ++c)
            {
                SPart& part = triples[tripleCount++];
                const int x = board[a];
                const int y = board[b];
                const int z = board[c];
                // The ranks ascending.
                const int r0 = std::min(x >> 2, y >> 2);
                const int r1 = std::max(x >> 2, y >> 2);
                const int low = std::min(r0, z >> 2);
                const int high = std::max(r1, z >> 2);
                // The middle of three: for ranks 9, 4 and 6, r0 is 4 and r1 is 9, min(9, 6) is 6,
                // and max(4, 6) gives 6.
                const int middle = std::max(r0, std::min(r1, z >> 2));
                part.index = CHandTables::indexTerm(0, low) + CHandTables::indexTerm(1, middle) +
                             CHandTables::indexTerm(2, high);
                part.rankMask = 1u << (x >> 2) | 1u << (y >> 2) | 1u << (z >> 2);
                part.suit = (x & 3) == (y & 3) && (y & 3) == (z & 3) ? 1u << (x & 3) : 0u;
                part.cards = uint64_t{1} << x | uint64_t{1} << y | uint64_t{1} << z;
            }
        }
    }
    // Value and mask as one 64-bit number: values stay below 2^13 (7,462 classes of five cards)
    // and the mask drops its lowest bit, which two different fives never differ in alone.
    const Value* unsuited = tables.pairTripleTable();
    const Value* flushes = tables.flushTable();
    // Zero stands below the key of a real hand, whose card bits are not all zero. At least one
    // pair and one triple must exist, or the decoding below would look for the highest bit of an
    // empty mask.
    uint64_t bestKey = 0;
    for (size_t p = 0; p < pairCount; ++p)
    {
        const SPart& pair = pairs[p];
        // A row holds this pair's values with the possible triples, so the inner loops need just
        // the triple's index.
        const Value* row = unsuited + pair.index * CHandTables::kTripleIndexes;
        const uint64_t pairCards = pair.cards >> 1;
        if (pair.suit == 0)
        {
            // No flush with this pair.
            for (size_t t = 0; t < tripleCount; ++t)
            {
                const uint64_t key =
                    uint64_t{row[triples[t].index]} << 51 | pairCards | triples[t].cards >> 1;
                bestKey = key > bestKey ? key : bestKey;
            }
            continue;
        }
        for (size_t t = 0; t < tripleCount; ++t)
        {
            const SPart& triple = triples[t];
            // The suit bits meet only when all five cards share a suit. Their ranks are then five
            // different ones, so the joined rank mask addresses the flush table. A real flush is
            // read from there even if it ranks below the same ranks unsuited.
            const Value value =
                (pair.suit & triple.suit) != 0 ? flushes[pair.rankMask | triple.rankMask] : row[triple.index];
            const uint64_t key = uint64_t{value} << 51 | pairCards | triple.cards >> 1;
            bestKey = key > bestKey ? key : bestKey;
        }
    }
    // The low 51 bits of the key are the card mask shifted down by one; shifting back restores
    // every card but card 0.
    uint64_t rest = (bestKey & ((uint64_t{1} << 51) - 1)) << 1;
    // Four bits left mean that the fifth card was card 0, whose bit the key had dropped. Cards 0,
    // 9, 20, 33 and 51 come back as 9, 20, 33 and 51, and bit 0 is added again.
    if (__builtin_popcountll(rest) == 4)
    {
        rest |= 1u;
    }
    // Takes the highest bit first, so the codes in best descend.
    for (size_t i = 0; i < 5; ++i)
    {
        const int code = 63 - __builtin_clzll(rest);
        best[i] = code;
        rest &= ~(uint64_t{1} << code);
    }
    return static_cast<Value>(bestKey >> 51);
}

// The same over the cards as bits: the pocket's and the board's.
__attribute__((noinline)) Value bestOfPocketPairBoardTriple(const CHandTables& tables, uint64_t cards,
                                                            uint64_t pocketCards, CCombination::Cards& best)
{
    // The caller lets at most eight cards of either source through, which is what these arrays
    // hold.
    int pocket[8];
    int board[8];
    size_t pocketCount = 0;
    size_t boardCount = 0;
    for (uint64_t rest = pocketCards; rest != 0; rest &= rest - 1)
    {
        pocket[pocketCount++] = __builtin_ctzll(rest);
    }
    // The board is whatever the pocket mask leaves of the cards. Clearing the lowest set bit each
    // time makes the loop run once per card.
    for (uint64_t rest = cards & ~pocketCards; rest != 0; rest &= rest - 1)
    {
        board[boardCount++] = __builtin_ctzll(rest);
    }
    return bestOfPairTriple(tables, pocket, pocketCount, board, boardCount, best);
}

} // namespace

// Returns false, with kind and best untouched, when the tables cannot stand in for the search; the
// caller then has to walk.
bool CHandEvaluator::bestByTables(int gameType, int lowerCard, bool low, const SCardsBits& cards,
                                  uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed, int& kind,
                                  CCombination::Cards& best)
{
    const uint64_t count = cards.pocketCount + cards.boardCount;
    // No tables without distinct cards 0..51 (mask 0), nor for fewer than five.
    if (cards.mask == 0 || count < 5)
    {
        return false;
    }
    const CHandTables* tables = CHandTables::forGameType(gameType, lowerCard, low);
    if (tables == nullptr)
    {
        return false;
    }
    Value value = 0;
    // Tests that neither limit can bind, as five cards never take more than min(5, count) from one
    // source. Two pocket and five board cards under limits 2 and 5 pass; four pocket cards under a
    // limit of 2 do not.
    if (count <= 7 && std::min<uint64_t>(5, cards.pocketCount) <= maxPocketCardsUsed &&
        std::min<uint64_t>(5, cards.boardCount) <= maxBoardCardsUsed)
    {
        // Any five of the cards, and only fives: the walk ends no subset early.
        if (count > 5 && !tables->flushNeverWorse())
        {
            return false;
        }
        value = tables->bestFiveOf(cards.mask, count, best);
    }
    else if (maxPocketCardsUsed == 2 && maxBoardCardsUsed == 3 && cards.pocketCount >= 2 &&
             cards.pocketCount <= 8 && cards.boardCount >= 3 && cards.boardCount <= 8)
    {
        // Under limits 2 and 3 a full hand takes exactly two pocket and three board cards. Each
        // such hand is valued by its own suits, so flushNeverWorse plays no part here.
        value = bestOfPocketPairBoardTriple(*tables, cards.mask, cards.pocketMask, best);
    }
    else
    {
        return false;
    }
    kind = tables->kindOf(value);
    return true;
}

CHandEvaluator::CHandEvaluator(int gameType, const std::vector<int>& pocketCards,
                               const std::vector<int>& boardCards, uint64_t maxPocketCardsUsed,
                               uint64_t maxBoardCardsUsed, int lowerCard)
    : CHandEvaluator(gameType, pocketCards.data(), pocketCards.size(), boardCards.data(), boardCards.size(),
                     maxPocketCardsUsed, maxBoardCardsUsed, lowerCard)
{
}

// Keeps the cards in one of two forms: bits when cardsBits yields a mask, slots otherwise. walk
// turns bits into slots on demand, so a result from the tables never pays for them.
CHandEvaluator::CHandEvaluator(int gameType, const int* pocketCards, size_t pocketCount,
                               const int* boardCards, size_t boardCount, uint64_t maxPocketCardsUsed,
                               uint64_t maxBoardCardsUsed, int lowerCard)
    : m_gameType(gameType), m_maxPocketCardsUsed(maxPocketCardsUsed), m_maxBoardCardsUsed(maxBoardCardsUsed),
      m_lowerCard(lowerCard)
{
    // The second test subtracts rather than adding the counts. It runs only once pocketCount is
    // known to be within kMaxCards, so the difference cannot wrap, while a sum of huge counts
    // could.
    if (pocketCount > kMaxCards || boardCount > kMaxCards - pocketCount)
    {
        throw lum::base::EInvalidArgument("Invalid cards sets for evaluate.");
    }
    m_pocketCardsCount = pocketCount;
    m_boardCardsCount = boardCount;
    m_cardsCount = m_pocketCardsCount + m_boardCardsCount;
    // Distinct known cards are kept as bits alone: the walk's slots, sorted, follow from them.
    const SCardsBits cards = cardsBits(pocketCards, pocketCount, boardCards, boardCount);
    if (cards.mask != 0)
    {
        m_cardsMask = cards.mask;
        m_pocketMask = cards.pocketMask;
        return;
    }
    // Cards without a bit form are kept one by one, with source 1 for the pocket and 2 for the
    // board. Pocket cards go in first, and the stable sort in walk keeps that order among equal
    // cards.
    SSlot* slot = m_slots.data();
    for (size_t i = 0; i < pocketCount; ++i)
    {
        *slot++ = SSlot{pocketCards[i], 1};
    }
    for (size_t i = 0; i < boardCount; ++i)
    {
        *slot++ = SSlot{boardCards[i], 2};
    }
    m_slotsSet = true;
}

CCombination CHandEvaluator::bestLowOf(int gameType, const int* pocketCards, size_t pocketCount,
                                       const int* boardCards, size_t boardCount, uint64_t maxPocketCardsUsed,
                                       uint64_t maxBoardCardsUsed, int lowerCard)
{
    return bestOf(true, gameType, pocketCards, pocketCount, boardCards, boardCount, maxPocketCardsUsed,
                  maxBoardCardsUsed, lowerCard);
}

// Out of line: bestHighOf's way through the tables keeps a small frame.
__attribute__((noinline)) CCombination CHandEvaluator::bestOf(bool low, int gameType, const int* pocketCards,
                                                              size_t pocketCount, const int* boardCards,
                                                              size_t boardCount, uint64_t maxPocketCardsUsed,
                                                              uint64_t maxBoardCardsUsed, int lowerCard)
{
    // Too many cards pass by the tables and reach walkedBest, where the evaluator's constructor
    // throws EInvalidArgument.
    if (pocketCount <= kMaxCards && boardCount <= kMaxCards - pocketCount)
    {
        const SCardsBits cards = cardsBits(pocketCards, pocketCount, boardCards, boardCount);
        int kind;
        CCombination::Cards best;
        if (bestByTables(gameType, lowerCard, low, cards, maxPocketCardsUsed, maxBoardCardsUsed, kind, best))
        {
            return CCombination(gameType, lowerCard, kind, best, low);
        }
    }
    return walkedBest(low, gameType, pocketCards, pocketCount, boardCards, boardCount, maxPocketCardsUsed,
                      maxBoardCardsUsed, lowerCard);
}

// The evaluator object with its slots lives in this function's stack frame, so bestOf does not
// carry it when the tables answer.
__attribute__((noinline)) CCombination CHandEvaluator::walkedBest(bool low, int gameType,
                                                                  const int* pocketCards, size_t pocketCount,
                                                                  const int* boardCards, size_t boardCount,
                                                                  uint64_t maxPocketCardsUsed,
                                                                  uint64_t maxBoardCardsUsed, int lowerCard)
{
    CHandEvaluator evaluator(gameType, pocketCards, pocketCount, boardCards, boardCount, maxPocketCardsUsed,
                             maxBoardCardsUsed, lowerCard);
    return low ? evaluator.bestLowCombination() : evaluator.bestHighCombination();
}

// m_firstCombination turns false once the tables or the walk have supplied a hand. While it is
// still true, m_best is no result and a combination without cards is returned.
CCombination CHandEvaluator::bestHighCombination()
{
    if (!evaluateByTables(false))
    {
        walk(EWalk::High);
    }
    if (m_firstCombination)
    {
        return CCombination(m_gameType, m_lowerCard);
    }
    return CCombination(m_gameType, m_lowerCard, m_bestKind, m_best, false);
}

CCombination CHandEvaluator::bestLowCombination()
{
    if (!evaluateByTables(true))
    {
        walk(EWalk::Low);
    }
    if (m_firstCombination)
    {
        return CCombination(m_gameType, m_lowerCard);
    }
    return CCombination(m_gameType, m_lowerCard, m_bestKind, m_best, true);
}

// Goes straight to the walk and returns hands in the order visited. The kind and the switch for
// short hands stay set on the object, so a later best-hand call skips the tables if either is
// nonzero, and the high evaluation receives both.
std::vector<CCombination> CHandEvaluator::combinationsOfKind(int kind, bool allowShortCombinations)
{
    m_targetKind = kind;
    m_allowShortCombinations = allowShortCombinations;
    std::vector<CCombination> found;
    // visit appends through this pointer to the local vector; it is cleared after the walk because
    // the vector leaves with the return.
    m_found = &found;
    walk(EWalk::Kind);
    m_found = nullptr;
    return found;
}

// Table values know neither a wanted kind nor short hands, so either setting forces the walk.
bool CHandEvaluator::evaluateByTables(bool low)
{
    if (!m_tablesEnabled || m_targetKind != 0 || m_allowShortCombinations)
    {
        return false;
    }
    const SCardsBits cards{m_cardsMask, m_pocketMask, m_pocketCardsCount, m_boardCardsCount};
    if (!bestByTables(m_gameType, m_lowerCard, low, cards, m_maxPocketCardsUsed, m_maxBoardCardsUsed,
                      m_bestKind, m_best))
    {
        return false;
    }
    // Marks m_best and m_bestKind as a result. m_bestKey is not set here, since walk resets it
    // before comparing keys.
    m_firstCombination = false;
    return true;
}

// Resets the search state on entry, so one object can be walked again in another mode; slots built
// once are reused.
void CHandEvaluator::walk(EWalk mode)
{
    m_mode = mode;
    // The rules take the lower card that an empty combination reports for this game, not
    // m_lowerCard directly.
    const CCombination working(m_gameType, m_lowerCard);
    const bool low = mode == EWalk::Low;
    m_rules = handcore::makeRules(m_gameType, working.lowerCard(), low);
    if (low)
    {
        // Without a low half the size is 0, so choose visits once at depth 0 with five unknown
        // cards.
        m_size = handcore::hasLowHalf(m_gameType) ? 5 : 0;
    }
    else
    {
        m_size = m_rules.evalType == 'B' ? 4 : 5;
    }
    if (!m_slotsSet)
    {
        // Distinct cards: highest first, as the sort below leaves them.
        SSlot* slot = m_slots.data();
        for (uint64_t rest = m_cardsMask; rest != 0;)
        {
            const int card = 63 - __builtin_clzll(rest);
            rest ^= uint64_t{1} << card;
            *slot++ = SSlot{card, (m_pocketMask >> card & 1u) != 0 ? 1 : 2};
        }
        m_slotsSet = true;
    }
    // Stable insertion sort, highest card first: no allocation for at most 18 slots.
    for (size_t i = 1; i < m_cardsCount; ++i)
    {
        const SSlot slot = m_slots[i];
        size_t j = i;
        // The strict comparison leaves equal cards in their order of entry. Descending slots also
        // decide ties, because visit keeps the first of several equal hands.
        for (; j > 0 && m_slots[j - 1].card < slot.card; --j)
        {
            m_slots[j] = m_slots[j - 1];
        }
        m_slots[j] = slot;
    }
    // Counts the pocket and board slots from each position to the end, which lets choose see what
    // a subtree can still supply. Slots pocket, board, pocket give 2, 1, 1, 0 and 1, 1, 0, 0.
    m_pocketLeft[m_cardsCount] = 0;
    m_boardLeft[m_cardsCount] = 0;
    for (size_t i = m_cardsCount; i > 0; --i)
    {
        const bool pocket = m_slots[i - 1].source == 1;
        m_pocketLeft[i - 1] = static_cast<uint8_t>(m_pocketLeft[i] + (pocket ? 1 : 0));
        m_boardLeft[i - 1] = static_cast<uint8_t>(m_boardLeft[i] + (pocket ? 0 : 1));
    }
    // Positions that a short hand does not fill must read as unknown cards, so the buffer starts
    // that way.
    m_working.fill(kUnknownCard);
    m_best.fill(kUnknownCard);
    m_bestKind = 0;
    m_bestKey = 0;
    m_firstCombination = true;
    choose(0, 0, 0, 0);
}

// Extends the hand in m_working, whose first depth positions are filled, with slots from start
// onward. Going on from i + 1 keeps the slots in order and reaches each set of slots once.
void CHandEvaluator::choose(uint64_t pocketUsed, uint64_t boardUsed, uint64_t start, int depth)
{
    if (depth == m_size)
    {
        visit();
        return;
    }
    const bool morePocket = pocketUsed < m_maxPocketCardsUsed && pocketUsed < m_pocketCardsCount;
    const bool moreBoard = boardUsed < m_maxBoardCardsUsed && boardUsed < m_boardCardsCount;
    // Both sources are used up before the hand is full, so it is judged short. One pocket and two
    // board cards under limits 2 and 3 give a hand of three cards and two unknown ones.
    if (!morePocket && !moreBoard)
    {
        visit();
        return;
    }
    // A subset ends at the full size or when both limits are used up; skip a subtree whose
    // remaining slots reach neither (it would visit nothing).
    if (start < m_cardsCount)
    {
        const uint64_t pocketTarget = std::min(m_maxPocketCardsUsed, m_pocketCardsCount);
        const uint64_t boardTarget = std::min(m_maxBoardCardsUsed, m_boardCardsCount);
        // The used counts never exceed their limits, because the loop below skips a source that
        // has reached its limit; these differences therefore cannot wrap.
        const uint64_t pocketMore =
            std::min<uint64_t>(m_maxPocketCardsUsed - pocketUsed, m_pocketLeft[start]);
        const uint64_t boardMore = std::min<uint64_t>(m_maxBoardCardsUsed - boardUsed, m_boardLeft[start]);
        // Example with limits 2 and 3, four pocket and five board cards: two pocket cards are
        // taken and two board slots remain. Two more cards cannot fill the three open positions,
        // nor reach the board target of three, so the branch ends.
        const bool fillsSize = pocketMore + boardMore >= static_cast<uint64_t>(m_size - depth);
        const bool usesLimits =
            pocketUsed + pocketMore >= pocketTarget && boardUsed + boardMore >= boardTarget;
        if (!fillsSize && !usesLimits)
        {
            return;
        }
    }
    for (uint64_t i = start; i < m_cardsCount; ++i)
    {
        const SSlot& slot = m_slots[i];
        const bool pocket = slot.source == 1;
        if ((pocket && pocketUsed == m_maxPocketCardsUsed) || (!pocket && boardUsed == m_maxBoardCardsUsed))
        {
            continue;
        }
        m_working[static_cast<size_t>(depth)] = slot.card;
        choose(pocketUsed + (pocket ? 1 : 0), boardUsed + (pocket ? 0 : 1), i + 1, depth + 1);
        // Restores the unknown card, so that a shorter hand visited later does not carry a
        // leftover from this branch.
        m_working[static_cast<size_t>(depth)] = kUnknownCard;
    }
}

void CHandEvaluator::visit()
{
    // Evaluation gets a pointer to a copy, because choose is still filling m_working by position.
    // The key is computed from that copy after evaluation.
    CCombination::Cards cards = m_working;
    switch (m_mode)
    {
    case EWalk::High:
    {
        const int kind =
            handcore::evaluateHigh(m_rules, cards.data(), m_targetKind, m_allowShortCombinations);
        const int64_t key = handcore::keyOf(m_rules, kind, cards.data());
        // The first hand is taken whatever its key, so the initial m_bestKey of 0 is never
        // compared. A tie keeps the earlier hand.
        if (m_firstCombination || key > m_bestKey)
        {
            m_best = cards;
            m_bestKind = kind;
            m_bestKey = key;
        }
        break;
    }
    case EWalk::Low:
    {
        const int kind = handcore::evaluateLow(m_rules, cards.data());
        const int64_t key = handcore::keyOf(m_rules, kind, cards.data());
        // In a low half the lower key wins; ties again keep the earlier hand.
        if (m_firstCombination || key < m_bestKey)
        {
            m_best = cards;
            m_bestKind = kind;
            m_bestKey = key;
        }
        break;
    }
    case EWalk::Kind:
    {
        const int kind =
            handcore::evaluateHigh(m_rules, cards.data(), m_targetKind, m_allowShortCombinations);
        // Collects each matching subset, so equal hands made of different cards all appear in the
        // result.
        if (kind == m_targetKind)
        {
            CCombination combination(m_gameType, m_lowerCard);
            combination.assignEvaluated(kind, cards, false);
            m_found->push_back(combination);
        }
        break;
    }
    }
    m_firstCombination = false;
}

} // namespace Poker
