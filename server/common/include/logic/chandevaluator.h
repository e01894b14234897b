#pragma once

#include "logic/ccombination.h"
#include "logic/chandtables.h"
#include "logic/handcore.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker
{

// Finds the best high and low combinations of a player's pocket cards and the board for one
// game type, walking the card subsets that the limits allow (at most maxPocketCardsUsed pocket
// and maxBoardCardsUsed board cards per combination). Each subset is scored with an integer key
// that orders as CCombination::compare; only the winner becomes a CCombination. With equal
// combinations the first one found stays.
//
// Where CHandTables covers the half's rules, the best high and low come from the tables
// instead of the walk, with the same result: hands of five to seven cards that may use any
// five of them, and two pocket cards with three board cards. The walk serves the rest.
class CHandEvaluator
{
public:
    static constexpr size_t kMaxCards = 18;

    // Throws lum::base::EInvalidArgument "Invalid cards sets for evaluate." for more than 18 cards.
    CHandEvaluator(int gameType, const std::vector<int>& pocketCards, const std::vector<int>& boardCards,
                   uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed, int lowerCard = 0);
    // The same over cards held elsewhere: pocketCount cards at pocketCards, boardCount at
    // boardCards (either pointer may be null with a count of 0). The cards are read here, not kept.
    CHandEvaluator(int gameType, const int* pocketCards, size_t pocketCount, const int* boardCards,
                   size_t boardCount, uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed,
                   int lowerCard = 0);

    // The best high or low combination of the cards, as bestHighCombination() and
    // bestLowCombination() of an evaluator built over them give (and throwing as it throws);
    // where the tables cover the rules and the cards, read from them without building one.
    // Inline: the tables' way for any five of five to seven cards.
    static inline CCombination bestHighOf(int gameType, const int* pocketCards, size_t pocketCount,
                                          const int* boardCards, size_t boardCount,
                                          uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed,
                                          int lowerCard = 0);
    // As high = bestHighOf(...), the tables' way writing the fields in place: a combination
    // returned and then copied is read back by wide loads over its fresh narrow stores, which
    // wait (about a third of the call's time).
    static inline void bestHighInto(int gameType, const int* pocketCards, size_t pocketCount,
                                    const int* boardCards, size_t boardCount, uint64_t maxPocketCardsUsed,
                                    uint64_t maxBoardCardsUsed, int lowerCard, CCombination& high);
    static CCombination bestLowOf(int gameType, const int* pocketCards, size_t pocketCount,
                                  const int* boardCards, size_t boardCount, uint64_t maxPocketCardsUsed,
                                  uint64_t maxBoardCardsUsed, int lowerCard = 0);

    CCombination bestHighCombination();
    // For a game type without a low half: an empty low combination.
    CCombination bestLowCombination();
    // Every combination of the kind, in walk order. Keeps the kind and the short-straight
    // flag for later walks on this evaluator.
    std::vector<CCombination> combinationsOfKind(int kind, bool allowShortCombinations);

    // With tables off every best combination comes from the walk (the reference in tests).
    void setTablesEnabled(bool enabled) { m_tablesEnabled = enabled; }

    uint64_t cardsCount() const { return m_cardsCount; }

private:
    struct SSlot
    {
        int card;
        int source; // 1 pocket, 2 board
    };

    enum class EWalk
    {
        High,
        Low,
        Kind
    };

    // The cards as bits: mask 0 unless all are distinct cards 0..51.
    struct SCardsBits
    {
        uint64_t mask;
        uint64_t pocketMask; // of them the pocket cards
        uint64_t pocketCount;
        uint64_t boardCount;
    };

    // The cards as bits, 0 if one is outside 0..51; a repeated card leaves fewer bits than cards.
    // At most seven cards in each part.
    __attribute__((always_inline)) static inline uint64_t
    cardsMask(const int* pocketCards, size_t pocketCount, const int* boardCards, size_t boardCount);
    // The bits of Count cards (codes below 64 as given) and the or of their codes into all.
    template <size_t Count> static inline uint64_t bitsOf(const int* cards, unsigned& all);
    // bitsOf for a count of at most seven; for more, no bits and all set to ~0. Always inline, as
    // cardsMask: left out of line, the mask waits on two calls.
    __attribute__((always_inline)) static inline uint64_t bitsOf(const int* cards, size_t count,
                                                                 unsigned& all);
    static inline SCardsBits cardsBits(const int* pocketCards, size_t pocketCount, const int* boardCards,
                                       size_t boardCount);
    // The best high's kind and five from the tables for any five of five to seven cards of a type
    // with the plain rules; false where they do not answer. Always inline: both callers keep the
    // result in registers.
    __attribute__((always_inline)) static inline bool
    plainBestHigh(int gameType, const int* pocketCards, size_t pocketCount, const int* boardCards,
                  size_t boardCount, uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed, int lowerCard,
                  int& kind, CCombination::Cards& best);
    // The arguments of a best-hand question, for the general way.
    struct SQuestion
    {
        int gameType;
        int lowerCard;
        const int* pocketCards;
        size_t pocketCount;
        const int* boardCards;
        size_t boardCount;
        uint64_t maxPocketCardsUsed;
        uint64_t maxBoardCardsUsed;
    };
    // bestHighOf or bestLowOf by the tables where they cover the rules and the cards, else by walkedBest.
    static CCombination bestOf(bool low, int gameType, const int* pocketCards, size_t pocketCount,
                               const int* boardCards, size_t boardCount, uint64_t maxPocketCardsUsed,
                               uint64_t maxBoardCardsUsed, int lowerCard);
    // bestHighOf or bestLowOf through an evaluator: the cards walked (or refused) as the constructor takes
    // them.
    static CCombination walkedBest(bool low, int gameType, const int* pocketCards, size_t pocketCount,
                                   const int* boardCards, size_t boardCount, uint64_t maxPocketCardsUsed,
                                   uint64_t maxBoardCardsUsed, int lowerCard);
    // The best five of the half and its kind from the tables; false where they do not cover the
    // rules or the cards.
    static inline bool bestByTables(int gameType, int lowerCard, bool low, const SCardsBits& cards,
                                    uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed, int& kind,
                                    CCombination::Cards& best);
    bool evaluateByTables(bool low);
    void walk(EWalk mode);
    void choose(uint64_t pocketUsed, uint64_t boardUsed, uint64_t start, int depth);
    void visit();

    int m_gameType;
    int m_targetKind = 0;
    bool m_allowShortCombinations = false;
    uint64_t m_cardsCount = 0;
    uint64_t m_maxPocketCardsUsed;
    uint64_t m_maxBoardCardsUsed;
    uint64_t m_pocketCardsCount = 0;
    uint64_t m_boardCardsCount = 0;
    uint64_t m_cardsMask = 0;  // the cards as bits when all are distinct cards 0..51, else 0
    uint64_t m_pocketMask = 0; // of them the pocket cards
    bool m_firstCombination = true;
    int m_lowerCard;
    bool m_tablesEnabled = true;
    // The first m_cardsCount: the cards as given until the walk sorts them, or once it starts
    // from the masks of distinct cards.
    std::array<SSlot, kMaxCards> m_slots;
    bool m_slotsSet = false;

    // State of the running walk, set as it starts (the best cards also by the tables).
    EWalk m_mode = EWalk::High;
    int m_size = 5;
    handcore::SHalfRules m_rules;
    CCombination::Cards m_working;
    CCombination::Cards m_best;
    int m_bestKind = 0;
    int64_t m_bestKey = 0;
    std::vector<CCombination>* m_found = nullptr;
    // Pocket and board slots from each position to the end, to skip subtrees without a subset.
    std::array<uint8_t, kMaxCards + 1> m_pocketLeft;
    std::array<uint8_t, kMaxCards + 1> m_boardLeft;
};

inline CHandEvaluator::SCardsBits CHandEvaluator::cardsBits(const int* pocketCards, size_t pocketCount,
                                                            const int* boardCards, size_t boardCount)
{
    // Each card on its own, the only chains the or and the sum: the sum of the bits equals their
    // or when no card repeats, and a card outside 0..63 leaves a bit above 63 in the or of all.
    uint64_t mask = 0;
    uint64_t sum = 0;
    unsigned all = 0;
    auto add = [&](int card)
    {
        const uint64_t bit = uint64_t{1} << (card & 63);
        all |= static_cast<unsigned>(card);
        mask |= bit;
        sum += bit;
    };
    for (size_t i = 0; i < pocketCount; ++i)
    {
        add(pocketCards[i]);
    }
    const uint64_t pocket = mask;
    for (size_t i = 0; i < boardCount; ++i)
    {
        add(boardCards[i]);
    }
    // Below 52 the sum of at most 18 bits cannot overflow.
    if ((all & ~63u) != 0 || mask >> 52 != 0 || sum != mask)
    {
        return SCardsBits{0, 0, pocketCount, boardCount};
    }
    return SCardsBits{mask, pocket, pocketCount, boardCount};
}

template <size_t Count> inline uint64_t CHandEvaluator::bitsOf(const int* cards, unsigned& all)
{
    if constexpr (Count == 0)
    {
        return 0;
    }
    else if constexpr (Count == 1)
    {
        all |= static_cast<unsigned>(cards[0]);
        return uint64_t{1} << (cards[0] & 63);
    }
    else
    {
        // The halves apart: neither chain of ors runs through every card.
        unsigned upper = 0;
        const uint64_t low = bitsOf<Count / 2>(cards, all);
        const uint64_t high = bitsOf<Count - Count / 2>(cards + Count / 2, upper);
        all |= upper;
        return low | high;
    }
}

__attribute__((always_inline)) inline uint64_t CHandEvaluator::bitsOf(const int* cards, size_t count,
                                                                      unsigned& all)
{
    // Each count unrolled: a loop over a count known only here waits on every card in turn.
    switch (count)
    {
    case 0:
        return 0;
    case 1:
        return bitsOf<1>(cards, all);
    case 2:
        return bitsOf<2>(cards, all);
    case 3:
        return bitsOf<3>(cards, all);
    case 4:
        return bitsOf<4>(cards, all);
    case 5:
        return bitsOf<5>(cards, all);
    case 6:
        return bitsOf<6>(cards, all);
    case 7:
        return bitsOf<7>(cards, all);
    default:
        // More than seven: no bits, and the codes' or refuses them.
        all = ~0u;
        return 0;
    }
}

__attribute__((always_inline)) inline uint64_t CHandEvaluator::cardsMask(const int* pocketCards,
                                                                         size_t pocketCount,
                                                                         const int* boardCards,
                                                                         size_t boardCount)
{
    unsigned all = 0;
    const uint64_t mask = bitsOf(pocketCards, pocketCount, all) | bitsOf(boardCards, boardCount, all);
    // A card outside 0..63 leaves a bit above 63 in the or of all.
    return (all & ~63u) != 0 || mask >> 52 != 0 ? 0 : mask;
}

__attribute__((always_inline)) inline bool
CHandEvaluator::plainBestHigh(int gameType, const int* pocketCards, size_t pocketCount, const int* boardCards,
                              size_t boardCount, uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed,
                              int lowerCard, int& kind, CCombination::Cards& best)
{
    // Any five of five to seven cards (the table's usual question): the tables' entry gives the
    // value and the five at once.
    const size_t count = pocketCount + boardCount;
    if (pocketCount <= 7 && boardCount <= 7 && count - 5 <= 2 &&
        (pocketCount <= maxPocketCardsUsed || 5 <= maxPocketCardsUsed) &&
        (boardCount <= maxBoardCardsUsed || 5 <= maxBoardCardsUsed))
    {
        const CHandTables* tables = CHandTables::forPlainGameType(gameType, lowerCard, false);
        if (tables != nullptr && (count == 5 || tables->flushNeverWorse()))
        {
            // A repeated card leaves fewer bits than cards: no value, and the general way refuses them.
            return tables->bestFiveOf(cardsMask(pocketCards, pocketCount, boardCards, boardCount), count,
                                      best, kind) != 0;
        }
    }
    return false;
}

inline CCombination CHandEvaluator::bestHighOf(int gameType, const int* pocketCards, size_t pocketCount,
                                               const int* boardCards, size_t boardCount,
                                               uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed,
                                               int lowerCard)
{
    CCombination::Cards best;
    int kind;
    if (plainBestHigh(gameType, pocketCards, pocketCount, boardCards, boardCount, maxPocketCardsUsed,
                      maxBoardCardsUsed, lowerCard, kind, best))
    {
        return CCombination(CCombination::SPlainType{}, gameType, lowerCard, kind, best, false);
    }
    return bestOf(false, gameType, pocketCards, pocketCount, boardCards, boardCount, maxPocketCardsUsed,
                  maxBoardCardsUsed, lowerCard);
}

inline void CHandEvaluator::bestHighInto(int gameType, const int* pocketCards, size_t pocketCount,
                                         const int* boardCards, size_t boardCount,
                                         uint64_t maxPocketCardsUsed, uint64_t maxBoardCardsUsed,
                                         int lowerCard, CCombination& high)
{
    // GCC: the question stored for the general way and read back from memory there (the empty asm
    // may have changed it), so no register holds the arguments across the tables' walk, whose card
    // codes otherwise go to the stack and back on their way to the terms. Clang keeps the walk in
    // registers without it, and its general way ran slower with it.
    SQuestion question{gameType,   lowerCard,  pocketCards,        pocketCount,
                       boardCards, boardCount, maxPocketCardsUsed, maxBoardCardsUsed};
#if defined(__GNUC__) && !defined(__clang__)
    asm volatile("" : "+m"(question));
#endif
    CCombination::Cards best;
    int kind;
    if (plainBestHigh(gameType, pocketCards, pocketCount, boardCards, boardCount, maxPocketCardsUsed,
                      maxBoardCardsUsed, lowerCard, kind, best))
    {
        high.assignPlain(gameType, lowerCard, kind, best, false);
        return;
    }
    high = bestOf(false, question.gameType, question.pocketCards, question.pocketCount, question.boardCards,
                  question.boardCount, question.maxPocketCardsUsed, question.maxBoardCardsUsed,
                  question.lowerCard);
}

} // namespace Poker
