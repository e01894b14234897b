#pragma once

#include "logic/handcore.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Poker
{

// Hand values of one half's rules read from tables, for the rules under which the order of five
// cards depends only on their ranks and on whether the five share a suit: the standard high
// hands and the A-5, Razz and 2-7 lows. A value numbers the classes of equal hands: a higher
// value is the hand CHandEvaluator prefers in that half (the higher key of a high half, the lower
// of a low half), equal values are hands that compare equal, and 0 is no hand.
//
// The tables are built from handcore's own evaluation of one hand per class of ranks, on first
// use of the rules; a rank multiset is found by its combinatorial index (the ascending ranks
// r0 <= r1 <= ... map to the distinct numbers r_i + i).
class CHandTables
{
public:
    using Value = uint16_t;
    // Five card codes (as CCombination::Cards).
    using Five = std::array<int, 5>;

    // The evaluated hand of a value: its kind and its five ranks in the order of the cards
    // (descending codes).
    struct SClass
    {
        int16_t kind = 0;
        std::array<int8_t, 5> ranks{};
    };

    static constexpr uint32_t kPairIndexes = 91;    // rank multisets of two cards
    static constexpr uint32_t kTripleIndexes = 455; // of three cards

    // Per card code, at each position of the ascending cards: its rank's term of the rank index
    // (below 2^16) with a count in its suit's 4-bit lane above.
    struct SCardBits
    {
        std::array<std::array<uint32_t, 52>, 7> termAndCount;
    };

    // The tables of the rules, or nullptr when the order needs more than ranks and a flush (the
    // suit tie-break, Badugi) or straights reach up from a lower card.
    static const CHandTables* forRules(const handcore::SHalfRules& rules);
    // The same for a half of a game type as a CCombination of the type and lower card evaluates
    // it (0 for the type's default lower card); nullptr also for a half the type does not have.
    static const CHandTables* forGameType(int gameType, int lowerCard, bool low)
    {
        if (gameType >= 0 && gameType < 128 && lowerCard >= 0 && lowerCard < 4)
        {
            const uint8_t state = s_typeStates[gameType][low ? 1 : 0].load(std::memory_order_acquire);
            if (state != 0)
            {
                return state >= 2 ? s_typeTables[gameType][low ? 1 : 0].load(std::memory_order_relaxed)
                                  : nullptr;
            }
        }
        return lookUpGameType(gameType, lowerCard, low);
    }
    // forGameType's tables for a game type CGameParameters knows and whose combinations take the
    // plain rules (handcore's evaluateRulesOf 0, no suit tie-break, no default lower card), once
    // forGameType has answered for the type and half; else nullptr.
    static const CHandTables* forPlainGameType(int gameType, int lowerCard, bool low)
    {
        if (gameType >= 0 && gameType < 128 && lowerCard >= 0 && lowerCard < 4 &&
            s_typeStates[gameType][low ? 1 : 0].load(std::memory_order_acquire) == 3)
        {
            return s_typeTables[gameType][low ? 1 : 0].load(std::memory_order_relaxed);
        }
        return nullptr;
    }

    // Term of a rank at a position of the ascending ranks in the combinatorial index.
    static uint32_t indexTerm(size_t position, int rank)
    {
        return kIndexTerms[position][static_cast<size_t>(rank)];
    }

    // The best five of 5..7 distinct cards 0..51; 0 for any other input.
    Value bestOf(const int* cards, size_t count) const;
    // The same of count (5..7) distinct cards 0..51 given as bits (card c at bit c, at most count
    // bits), with the five cards CHandEvaluator's walk keeps first: for five cards all of them by
    // descending code, else the class's ranks, each from the highest suit of that rank not yet
    // taken (the flush's suit for a flush). For six and seven cards the rules must have
    // flushNeverWorse(). 0, and no cards written, for any other count or for fewer bits than
    // count (the or of cards where one repeats). Inline: the evaluator reads it where it made the
    // cards' bits.
    inline Value bestFiveOf(uint64_t cards, size_t count, Five& five) const;
    // The same with kindOf(value), 0 without a value.
    inline Value bestFiveOf(uint64_t cards, size_t count, Five& five, int& kind) const;

    // Best five of a rank multiset of count (5..7) cards, by its index, taken as no five of them
    // sharing a suit.
    const Value* unsuitedTable(size_t count) const
    {
        if (count == 5)
        {
            return m_five.data();
        }
        ensureWide();
        return count == 6 ? m_six.data() : m_seven.data();
    }
    // The flush of a suit's rank mask of exactly five ranks.
    const Value* flushTable() const { return m_flush.data(); }
    // The best flush inside a suit's rank mask of 5 to 13 ranks.
    const Value* bestFlushTable() const
    {
        ensureWide();
        return m_bestFlush.data();
    }
    // Two cards and three cards as unsuited five, at pairIndex * kTripleIndexes + tripleIndex.
    const Value* pairTripleTable() const
    {
        if (!m_pairTripleBuilt.load(std::memory_order_acquire))
        {
            buildPairTripleOnce();
        }
        return m_pairTriple.data();
    }
    // Whether a flush never stands below the same ranks unsuited (not so in 2-7).
    bool flushNeverWorse() const { return m_flushNeverWorse; }

    const SClass& classOf(Value value) const { return m_classes[value]; }
    // classOf(value).kind from a compact copy.
    int kindOf(Value value) const { return m_kinds[value]; }
    size_t classCount() const { return m_classes.size() - 1; }
    // Bytes held by the tables built so far.
    size_t memoryBytes() const;

    explicit CHandTables(const handcore::SHalfRules& rules);

private:
    static const std::array<std::array<uint32_t, 13>, 7> kIndexTerms;
    static const SCardBits kCardBits;
    // forGameType's answers per type and half, for the lower cards below a three: state 0 not looked
    // up, 1 none, 2 tables, 3 tables of a type forPlainGameType answers.
    static std::atomic<uint8_t> s_typeStates[128][2];
    static std::atomic<const CHandTables*> s_typeTables[128][2];

    static const CHandTables* lookUpGameType(int gameType, int lowerCard, bool low);

    bool build();
    // The tables built on first use: once built, a use reads only a flag.
    void ensureWide() const
    {
        if (!m_wideBuilt.load(std::memory_order_acquire))
        {
            buildWideOnce();
        }
    }
    void buildWideOnce() const;
    template <size_t Count>
    __attribute__((always_inline)) inline Value bestFiveOfCount(uint64_t cards, Five& five, int* kind) const;
    void buildWide() const;
    void buildPairTripleOnce() const;
    void buildPairTriple() const;

    handcore::SHalfRules m_rules;
    bool m_valid = false;
    bool m_flushNeverWorse = true;
    bool m_kindsInPicks = false; // every kind in 0..15
    std::vector<SClass> m_classes;
    std::vector<int16_t> m_kinds; // by value
    std::vector<Value> m_five;    // by 5-card index
    std::vector<Value> m_flush;   // by 13-bit rank mask of exactly five ranks

    // Built on first use of six- or seven-card hands, and of two-plus-three hands.
    mutable std::once_flag m_wideOnce;
    mutable std::atomic<bool> m_wideBuilt{false};
    mutable std::vector<Value> m_six;
    mutable std::vector<Value> m_seven;
    mutable std::vector<Value> m_bestFlush;
    // unsuitedTable(count) for 6 and 7 cards in the low 13 bits; in the 15 bits above where the
    // value's five stand among the cards in ascending code order: highest card first, three bits
    // each from the lowest; of equal ranks the highest codes are taken. In the top 4 bits the
    // value's kind where m_kindsInPicks.
    mutable std::vector<uint32_t> m_sixPicks;
    mutable std::vector<uint32_t> m_sevenPicks;
    mutable std::once_flag m_pairTripleOnce;
    mutable std::atomic<bool> m_pairTripleBuilt{false};
    mutable std::vector<Value> m_pairTriple;
};

__attribute__((always_inline)) inline CHandTables::Value CHandTables::bestFiveOf(uint64_t cards, size_t count,
                                                                                 Five& five) const
{
    switch (count)
    {
    case 5:
        return bestFiveOfCount<5>(cards, five, nullptr);
    case 6:
        return bestFiveOfCount<6>(cards, five, nullptr);
    case 7:
        return bestFiveOfCount<7>(cards, five, nullptr);
    default:
        return 0;
    }
}

__attribute__((always_inline)) inline CHandTables::Value CHandTables::bestFiveOf(uint64_t cards, size_t count,
                                                                                 Five& five, int& kind) const
{
    kind = 0;
    switch (count)
    {
    case 5:
        return bestFiveOfCount<5>(cards, five, &kind);
    case 6:
        return bestFiveOfCount<6>(cards, five, &kind);
    case 7:
        return bestFiveOfCount<7>(cards, five, &kind);
    default:
        return 0;
    }
}

template <size_t Count>
__attribute__((always_inline)) inline CHandTables::Value
CHandTables::bestFiveOfCount(uint64_t cards, Five& five, int* kind) const
{
    // The cards ascending; fewer bits than Count leave nothing at the last. Bit 63 (never a card)
    // keeps the count of trailing zeros defined once the bits run out early.
    uint32_t codes[Count];
    uint64_t rest = cards;
    for (size_t position = 0; position + 1 < Count; ++position)
    {
        codes[position] = static_cast<uint32_t>(__builtin_ctzll(rest | (uint64_t(1) << 63)));
        rest &= rest - 1;
    }
    if (rest == 0)
    {
        return 0;
    }
    codes[Count - 1] = static_cast<uint32_t>(__builtin_ctzll(rest));
    // The rank index and each suit's count (4-bit lanes) as one sum, the terms added pairwise.
    uint32_t terms[Count];
    for (size_t position = 0; position < Count; ++position)
    {
        terms[position] = kCardBits.termAndCount[position][codes[position]];
    }
    uint32_t termsAndCounts = (terms[0] + terms[1]) + (terms[2] + terms[3]);
    for (size_t position = 4; position < Count; ++position)
    {
        termsAndCounts += terms[position];
    }
    const uint32_t index = termsAndCounts & 0xffffu;
    // The lane of a suit with five cards or more; of seven cards at most one suit has five.
    const uint32_t flushLanes = ((termsAndCounts >> 16) + 0x3333u) & 0x8888u;
    // The flush suit's ranks, read only for a flush.
    auto flushRanks = [&codes](uint32_t suit)
    {
        uint32_t ranks = 0;
        for (size_t position = 0; position < Count; ++position)
        {
            ranks |= (codes[position] & 3) == suit ? 1u << (codes[position] >> 2) : 0u;
        }
        return ranks;
    };
    if (Count == 5)
    {
        for (size_t i = 0; i < 5; ++i)
        {
            five[i] = static_cast<int>(codes[4 - i]);
        }
        const Value value = flushLanes != 0
                                ? m_flush[flushRanks(static_cast<uint32_t>(__builtin_ctz(flushLanes)) >> 2)]
                                : m_five[index];
        if (kind != nullptr)
        {
            *kind = m_kinds[value];
        }
        return value;
    }
    ensureWide();
    const uint32_t entry = (Count == 6 ? m_sixPicks : m_sevenPicks)[index];
    const Value unsuited = static_cast<Value>(entry & 0x1fffu);
    if (flushLanes != 0)
    {
        const uint32_t flushSuit = static_cast<uint32_t>(__builtin_ctz(flushLanes)) >> 2;
        const Value flush = m_bestFlush[flushRanks(flushSuit)];
        if (flush > unsuited)
        {
            const SClass& hand = m_classes[flush];
            for (size_t i = 0; i < 5; ++i)
            {
                five[i] = hand.ranks[i] * 4 + static_cast<int>(flushSuit);
            }
            if (kind != nullptr)
            {
                *kind = hand.kind;
            }
            return flush;
        }
    }
    // The ranks of the class, each from its highest suits: the first such five in the walk. Were
    // they suited, a flush would stand higher.
    for (size_t i = 0; i < 5; ++i)
    {
        five[i] = static_cast<int>(codes[entry >> (13 + 3 * i) & 7u]);
    }
    if (kind != nullptr)
    {
        *kind = m_kindsInPicks ? static_cast<int>(entry >> 28) : m_kinds[unsuited];
    }
    return unsuited;
}

} // namespace Poker
