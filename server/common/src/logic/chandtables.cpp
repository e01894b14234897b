/*
 * Ranks hands by lookup instead of evaluation. build evaluates every five-card rank list and every
 * flush once, sorts them by key and numbers them, so that a greater value is a better hand in high
 * and low halves alike and 0 means no hand. Tables for six and seven cards and for pair plus
 * triple derive from these and are built at most once, by their own once-functions. forRules
 * shares one set per signature for the whole process through a registry read without a lock, and
 * lookUpGameType remembers the answer by game type.
 */
#include "logic/chandtables.h"

#include "logic/cgameparameters.h"

#include <algorithm>
#include <atomic>

namespace Poker
{

namespace
{

// Multiplying before dividing keeps each step exact, as the result after step i is itself a
// binomial. For binomial(17, 5) it runs 13, 91, 455, 1820, 6188. The zero for k > n is what gives
// rank 0 a term of 0 at each position.
constexpr uint32_t binomial(uint32_t n, uint32_t k)
{
    if (k > n)
    {
        return 0;
    }
    uint64_t result = 1;
    for (uint32_t i = 1; i <= k; ++i)
    {
        result = result * (n - k + i) / i;
    }
    return static_cast<uint32_t>(result);
}

constexpr std::array<std::array<uint32_t, 13>, 7> makeIndexTerms()
{
    std::array<std::array<uint32_t, 13>, 7> terms{};
    for (uint32_t position = 0; position < 7; ++position)
    {
        for (uint32_t rank = 0; rank < 13; ++rank)
        {
            // Summed over an ascending rank list, the terms number rank multisets without gaps.
            // Ranks 0, 0, 1, 5, 12 give 0 + 0 + 1 + 70 + 4368 = 4439; five times rank 12 gives
            // 6187, the last of 6188. The ranks must be ascending, or the sum names another list.
            terms[position][rank] = binomial(rank + position, position + 1);
        }
    }
    return terms;
}

// Index sizes of rank multisets of 5, 6 and 7 cards.
constexpr uint32_t kFiveIndexes = binomial(17, 5);
// The sizes also count lists with a rank more than four times, which forEachMultiset leaves out,
// so those slots keep the 0 they were assigned.
constexpr uint32_t kSixIndexes = binomial(18, 6);
constexpr uint32_t kSevenIndexes = binomial(19, 7);

static_assert(binomial(19, 7) <= 0x10000u, "rank indexes of seven cards fit in 16 bits");

// Needs a nonzero argument, since the builtin is undefined for 0.
inline int lowestBit(uint64_t bits)
{
    return __builtin_ctzll(bits);
}

// Calls f(ranks) for every ascending rank list of count cards with no rank more than four times.
template <typename F> void forEachMultiset(int count, F&& f)
{
    // One buffer serves all calls of f, so a callback must read the ranks before it returns.
    std::array<int, 7> ranks{};
    auto next = [&](auto&& self, int position, int from) -> void
    {
        if (position == count)
        {
            f(static_cast<const int*>(ranks.data()));
            return;
        }
        if (position >= static_cast<int>(ranks.size()))
        {
            return; // more cards than a hand holds
        }
        for (int rank = from; rank < 13; ++rank)
        {
            // The list ascends, so an equal rank four positions back means that four copies are
            // already in it. After 2, 2, 2, 2 the fifth position starts at 3.
            if (position >= 4 && ranks[static_cast<size_t>(position - 4)] == rank)
            {
                continue;
            }
            ranks[static_cast<size_t>(position)] = rank;
            // Passing the same rank on, not rank + 1, is what allows repeated ranks.
            self(self, position + 1, rank);
        }
    };
    next(next, 0, 0);
}

// Packed form of the rules fields the evaluation reads; 0 never occurs.
uint32_t signatureOf(const handcore::SHalfRules& rules)
{
    const bool lowballGame = handcore::isLowballGame(rules.gameType);
    // Games other than lowball get the letter 'H' for their high half, so types that differ in
    // name but not in the packed fields share one set of tables.
    int highType = lowballGame ? handcore::partGameType(rules.gameType, 0) : 'H';
    int lowType = handcore::partGameType(rules.gameType, 1);
    lowType = lowballGame && lowType != rules.gameType ? lowType : 0;
    // The type of the half that is not evaluated is cleared, as it would otherwise split equal
    // rules into separate registry slots.
    if (rules.low)
    {
        highType = 0;
    }
    else
    {
        lowType = 0;
    }
    // Bit 31 keeps the signature different from 0, which marks a free registry slot. Flags fill
    // bits 0 to 6, the evaluate rules bits 7 and 8, the high type bits 9 to 15 and the low type
    // bits 16 to 22.
    uint32_t signature = 1u << 31;
    signature |= (rules.low ? 1u : 0u) | (rules.lowEvaluation ? 2u : 0u) | (rules.deuceToSevenLow ? 4u : 0u) |
                 (rules.lowball ? 8u : 0u) | (rules.badugiHigh ? 16u : 0u) |
                 (rules.direction < 0 ? 32u : 0u) | (lowballGame ? 64u : 0u);
    signature |= static_cast<uint32_t>(rules.evaluateRules & 3) << 7;
    signature |= static_cast<uint32_t>(highType & 0x7f) << 9;
    signature |= static_cast<uint32_t>(lowType & 0x7f) << 16;
    return signature;
}

// Slots are taken from the front and never freed or changed afterwards. A nonzero signature beside
// a null table pointer records that these rules have no tables.
struct SRegistrySlot
{
    std::atomic<uint32_t> signature{0};
    std::atomic<const CHandTables*> tables{nullptr};
};

// Once all slots are taken, forRules returns null for further signatures.
constexpr size_t kRegistrySlots = 32;
SRegistrySlot g_registry[kRegistrySlots];
// Serialises the builders; finding an existing slot does not need it.
std::mutex g_registryMutex;

} // namespace

const std::array<std::array<uint32_t, 13>, 7> CHandTables::kIndexTerms = makeIndexTerms();

namespace
{

constexpr CHandTables::SCardBits makeCardBits()
{
    CHandTables::SCardBits bits{};
    for (uint32_t code = 0; code < 52; ++code)
    {
        const uint32_t rank = code >> 2;
        const uint32_t suit = code & 3;
        for (uint32_t position = 0; position < 7; ++position)
        {
            // Packs the index term into the low 16 bits and a count of one into the suit's four
            // bits above. Card 38, rank 9 and suit 2, holds 45 and bit 24 at position 1. Summing
            // one entry per card for up to seven cards gives index and suit counts together: the
            // index stays below 2^16 and a count at 7 or less, so no field carries into the next.
            bits.termAndCount[position][code] =
                binomial(rank + position, position + 1) | 1u << (16 + suit * 4);
        }
    }
    return bits;
}

} // namespace

const CHandTables::SCardBits CHandTables::kCardBits = makeCardBits();

const CHandTables* CHandTables::forRules(const handcore::SHalfRules& rules)
{
    // Five-card values know ranks and whether the hand is a flush, but not which suit, so rules
    // where suits break ties have no tables. signatureOf leaves lowerCard out, so lower cards of 4
    // and above must be refused here or they would share a set with the others.
    if (rules.suitsBreakTies || rules.badugi || rules.lowerCard >= 4)
    {
        return nullptr;
    }
    const uint32_t signature = signatureOf(rules);
    // The path without a lock. The acquire load pairs with the release store of the signature, so
    // a matching signature guarantees a stored pointer and finished tables. Slots fill in order,
    // so the first free one ends the search.
    for (SRegistrySlot& slot : g_registry)
    {
        const uint32_t stored = slot.signature.load(std::memory_order_acquire);
        if (stored == signature)
        {
            return slot.tables.load(std::memory_order_acquire);
        }
        if (stored == 0)
        {
            break;
        }
    }
    // Another thread may have added the signature since the first pass, so the search starts again
    // under the lock.
    std::lock_guard<std::mutex> lock(g_registryMutex);
    for (SRegistrySlot& slot : g_registry)
    {
        const uint32_t stored = slot.signature.load(std::memory_order_acquire);
        if (stored == signature)
        {
            return slot.tables.load(std::memory_order_acquire);
        }
        if (stored != 0)
        {
            continue;
        }
        // Kept for the life of the process: evaluators on any thread read them without a lock.
        static std::vector<std::unique_ptr<CHandTables>> owned;
        auto tables = std::make_unique<CHandTables>(rules);
        // Where build fails, null is stored under the signature, so the costly attempt is not
        // repeated.
        const CHandTables* result = tables->m_valid ? tables.get() : nullptr;
        // The raw pointer stays valid when the vector grows, as the vector moves the owners and
        // not the tables.
        owned.push_back(std::move(tables));
        // The pointer must be stored before the signature; in the other order a reader could match
        // the signature and still find null.
        slot.tables.store(result, std::memory_order_release);
        slot.signature.store(signature, std::memory_order_release);
        return result;
    }
    return nullptr;
}

// Holds 0 until a lookup, then 1 for no tables, 2 for tables and 3 for tables of a plain game
// type. The second index is 1 for the low half.
std::atomic<uint8_t> CHandTables::s_typeStates[128][2];
std::atomic<const CHandTables*> CHandTables::s_typeTables[128][2];

const CHandTables* CHandTables::lookUpGameType(int gameType, int lowerCard, bool low)
{
    // Game types outside the arrays and lower cards outside 0 to 3 are looked up anew each time,
    // since an entry has no place for the lower card.
    const bool cached = gameType >= 0 && gameType < 128 && lowerCard >= 0 && lowerCard < 4;
    const int lower = lowerCard == 0 ? handcore::defaultLowerCard(gameType) : lowerCard;
    // A half without five-card hands gets no tables: a missing low half, or a high part of type
    // 'B', which the evaluator plays with four cards.
    const bool half = low ? handcore::hasLowHalf(gameType) : handcore::partGameType(gameType, 0) != 'B';
    const CHandTables* tables = half ? forRules(handcore::makeRules(gameType, lower, low)) : nullptr;
    if (cached)
    {
        // A relaxed store is enough here, because the release store of the state follows it and
        // publishes the pointer to readers that acquire the state.
        s_typeTables[gameType][low ? 1 : 0].store(tables, std::memory_order_relaxed);
        const bool plain = CGameParameters::isValidGameType(gameType) &&
                           handcore::evaluateRulesOf(gameType) == 0 &&
                           !handcore::suitsBreakTiesOf(gameType) && handcore::defaultLowerCard(gameType) == 0;
        const uint8_t state = tables == nullptr ? 1 : plain ? 3 : 2;
        s_typeStates[gameType][low ? 1 : 0].store(state, std::memory_order_release);
    }
    return tables;
}

// build may give up; m_valid then stays false and forRules hands out null instead of this object.
CHandTables::CHandTables(const handcore::SHalfRules& rules) : m_rules(rules)
{
    m_valid = build();
}

// Fills m_five, m_flush, m_classes and m_kinds, from which the larger tables are derived later.
// Returns false when the rules do not fit the scheme of one rank list per value.
bool CHandTables::build()
{
    struct SEntry
    {
        int64_t key;
        uint32_t slot; // five-card index, or the rank mask of a flush
        bool flush;
        SClass hand;
    };
    std::vector<SEntry> entries;
    // 1287 is the number of ways to choose five different ranks out of 13, one flush for each.
    entries.reserve(kFiveIndexes + 1287);
    // Key and ranks are read from the array after the evaluation, so the class keeps the ranks in
    // the order the evaluation leaves them.
    auto evaluate = [this](int* cards, uint32_t slot, bool flush, std::vector<SEntry>& out)
    {
        const int kind = m_rules.low ? handcore::evaluateLow(m_rules, cards)
                                     : handcore::evaluateHigh(m_rules, cards, 0, false);
        SEntry entry{handcore::keyOf(m_rules, kind, cards), slot, flush, {}};
        entry.hand.kind = static_cast<int16_t>(kind);
        for (size_t i = 0; i < 5; ++i)
        {
            entry.hand.ranks[i] = static_cast<int8_t>(cards[i] >> 2);
        }
        out.push_back(entry);
    };
    forEachMultiset(5,
                    [&](const int* ascending)
                    {
                        uint32_t index = 0;
                        for (size_t i = 0; i < 5; ++i)
                        {
                            index += indexTerm(i, ascending[i]);
                        }
                        // Descending codes; equal ranks take suits 3, 2, ... so a pair is never suited.
                        int cards[5];
                        bool distinct = true;
                        int suit = 3;
                        // Ranks 2, 2, 5, 7, 9 become the codes 39, 31, 23, 11, 10: the second 2
                        // drops to suit 2. At most four copies exist, so the suit never falls
                        // below 0.
                        for (size_t j = 0; j < 5; ++j)
                        {
                            const int rank = ascending[4 - j];
                            if (j > 0 && rank == cards[j - 1] >> 2)
                            {
                                distinct = false;
                                --suit;
                            }
                            else
                            {
                                suit = 3;
                            }
                            cards[j] = rank * 4 + suit;
                        }
                        if (distinct)
                        {
                            uint32_t mask = 0;
                            for (size_t j = 0; j < 5; ++j)
                            {
                                // Five different ranks all received suit 3 above, which would be a
                                // flush. The highest card now gets suit 1 and the others suit 0,
                                // so the hand is evaluated as unsuited; the copy in suited keeps
                                // suit 0 throughout.
                                cards[j] = ascending[4 - j] * 4 + (j == 0 ? 1 : 0);
                                mask |= 1u << ascending[j];
                            }
                            int suited[5];
                            for (size_t j = 0; j < 5; ++j)
                            {
                                suited[j] = ascending[4 - j] * 4;
                            }
                            evaluate(suited, mask, true, entries);
                        }
                        evaluate(cards, index, false, entries);
                    });

    // Values follow the walk's preference: the higher key in a high half, the lower in a low one.
    const bool low = m_rules.low;
    // The worst hand comes first, so that numbering in this order gives better hands greater
    // values.
    std::stable_sort(entries.begin(), entries.end(),
                     [low](const SEntry& a, const SEntry& b) { return low ? a.key > b.key : a.key < b.key; });
    m_five.assign(kFiveIndexes, 0);
    m_flush.assign(1u << 13, 0);
    // Class 0 is a placeholder. Real values start at 1, and an empty table slot loses against them
    // in any maximum.
    m_classes.assign(1, SClass{});
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const SEntry& entry = entries[i];
        // A new key opens a new class. A flush and the same ranks unsuited share a class when the
        // rules give them equal keys.
        if (i == 0 || entry.key != entries[i - 1].key)
        {
            m_classes.push_back(entry.hand);
        }
        else if (entry.hand.ranks != m_classes.back().ranks)
        {
            // Equal hands of different ranks: the cards would not follow from the value.
            return false;
        }
        // The value is the index of the class, so m_classes leads from a value back to its kind
        // and ranks.
        const Value value = static_cast<Value>(m_classes.size() - 1);
        (entry.flush ? m_flush : m_five)[entry.slot] = value;
    }
    if (m_classes.size() > 0x2000u)
    {
        // Values beyond the 13 bits of a pick entry.
        return false;
    }
    m_kinds.resize(m_classes.size());
    // Entries of the pick tables have four bits for the kind. One kind outside 0 to 15 turns this
    // off for the whole set.
    m_kindsInPicks = true;
    for (size_t i = 0; i < m_classes.size(); ++i)
    {
        m_kinds[i] = m_classes[i].kind;
        m_kindsInPicks = m_kindsInPicks && m_kinds[i] >= 0 && m_kinds[i] < 16;
    }
    forEachMultiset(5,
                    [&](const int* ascending)
                    {
                        uint32_t index = 0;
                        uint32_t mask = 0;
                        for (size_t i = 0; i < 5; ++i)
                        {
                            index += indexTerm(i, ascending[i]);
                            mask |= 1u << ascending[i];
                        }
                        // Lists with a repeated rank have fewer than five mask bits, and their
                        // flush slot is 0, so they are passed over. One flush below its unsuited
                        // twin is enough to clear the flag and rule out the shortcut for six and
                        // seven cards.
                        if (m_flush[mask] != 0 && m_flush[mask] < m_five[index])
                        {
                            m_flushNeverWorse = false;
                        }
                    });
    return true;
}

void CHandTables::buildWide() const
{
    // The best five of a list are also the best five of at least one list with a card left out, so
    // the maximum over those shorter lists suffices. No rank occurs more than four times in them,
    // so their slots are filled.
    auto widen = [](int count, const std::vector<Value>& narrower, std::vector<Value>& wider, uint32_t size)
    {
        wider.assign(size, 0);
        forEachMultiset(count,
                        [&](const int* ascending)
                        {
                            uint32_t index = 0;
                            for (size_t i = 0; i < static_cast<size_t>(count); ++i)
                            {
                                index += indexTerm(i, ascending[i]);
                            }
                            Value best = 0;
                            for (int skip = 0; skip < count; ++skip)
                            {
                                uint32_t rest = 0;
                                size_t position = 0;
                                for (int i = 0; i < count; ++i)
                                {
                                    if (i != skip)
                                    {
                                        // The remaining ranks move up to close the gap, so their
                                        // terms are taken at new positions and cannot be had by
                                        // subtracting the skipped term.
                                        rest += indexTerm(position++, ascending[i]);
                                    }
                                }
                                best = std::max(best, narrower[rest]);
                            }
                            wider[index] = best;
                        });
    };
    // The order matters: six cards are derived from m_five, seven cards from the finished m_six,
    // and the picks below from both.
    widen(6, m_five, m_six, kSixIndexes);
    widen(7, m_six, m_seven, kSevenIndexes);
    // A value's class holds five of the count ranks (the best of some five): each of its ranks, in
    // the class's descending order, takes the highest position of that rank not yet taken.
    auto pick =
        [this](int count, const std::vector<Value>& values, std::vector<uint32_t>& picks, uint32_t size)
    {
        picks.assign(size, 0);
        forEachMultiset(count,
                        [&](const int* ascending)
                        {
                            uint32_t index = 0;
                            for (size_t i = 0; i < static_cast<size_t>(count); ++i)
                            {
                                index += indexTerm(i, ascending[i]);
                            }
                            const SClass& hand = m_classes[values[index]];
                            uint32_t taken = 0;
                            uint32_t positions = 0;
                            for (size_t i = 0; i < 5; ++i)
                            {
                                // For ranks 1, 1, 4, 6, 6, 6, 9 and a class of 6, 6, 6, 1, 1 the
                                // positions are 5, 4, 3, 1, 0. Among cards sorted by code, the
                                // highest position of a rank is its highest suit. The taken bits
                                // stop a position from being used twice.
                                int position = count - 1;
                                while (position > 0 && (ascending[position] != hand.ranks[i] ||
                                                        (taken >> position & 1u) != 0))
                                {
                                    --position;
                                }
                                taken |= 1u << position;
                                positions |= static_cast<uint32_t>(position) << (3 * i);
                            }
                            const uint32_t kind = m_kindsInPicks ? static_cast<uint32_t>(hand.kind) : 0u;
                            // Bits 0 to 12 hold the value, bits 13 to 27 five positions of three
                            // bits, and bits 28 to 31 the kind, or 0 when the kinds do not fit.
                            picks[index] = kind << 28 | positions << 13 | values[index];
                        });
    };
    pick(6, m_six, m_sixPicks, kSixIndexes);
    pick(7, m_seven, m_sevenPicks, kSevenIndexes);
    m_bestFlush.assign(1u << 13, 0);
    // Masks are visited in ascending order, so a mask with one bit removed, which is a smaller
    // number, is already done. Masks with fewer than five ranks stay 0.
    for (uint32_t mask = 0; mask < (1u << 13); ++mask)
    {
        const int bits = __builtin_popcount(mask);
        if (bits == 5)
        {
            m_bestFlush[mask] = m_flush[mask];
        }
        else if (bits > 5)
        {
            Value best = 0;
            for (uint32_t rest = mask; rest != 0; rest &= rest - 1)
            {
                // rest & (0u - rest) isolates the lowest bit left, so each rank is removed from
                // the mask in turn.
                best = std::max(best, m_bestFlush[mask & ~(rest & (0u - rest))]);
            }
            m_bestFlush[mask] = best;
        }
    }
}

// Rows are pairs and columns are triples, the layout in which bestOfPairTriple reads them. Needs
// m_five from build and holds unsuited values.
void CHandTables::buildPairTriple() const
{
    m_pairTriple.assign(kPairIndexes * kTripleIndexes, 0);
    for (int p0 = 0; p0 < 13; ++p0)
    {
        for (int p1 = p0; p1 < 13; ++p1)
        {
            const uint32_t pair = indexTerm(0, p0) + indexTerm(1, p1);
            forEachMultiset(3,
                            [&](const int* triple)
                            {
                                const uint32_t tripleIndex = indexTerm(0, triple[0]) +
                                                             indexTerm(1, triple[1]) +
                                                             indexTerm(2, triple[2]);
                                int merged[5] = {p0, p1, triple[0], triple[1], triple[2]};
                                // The index in m_five needs ascending ranks, so both parts are
                                // merged first. Pair 3, 7 with triple 2, 7, 7 becomes 2, 3, 7, 7,
                                // 7, index 2 + 6 + 84 + 210 + 462 = 764.
                                std::sort(merged, merged + 5);
                                // One deck cannot supply five cards of a rank, so the slot stays
                                // 0.
                                if (merged[0] == merged[4])
                                {
                                    return;
                                }
                                uint32_t index = 0;
                                for (size_t i = 0; i < 5; ++i)
                                {
                                    index += indexTerm(i, merged[i]);
                                }
                                m_pairTriple[pair * kTripleIndexes + tripleIndex] = m_five[index];
                            });
        }
    }
}

// Concurrent callers wait until the first has finished. The flag is set after the tables are
// complete, so a reader that sees it with acquire order may use them without going through
// call_once.
void CHandTables::buildWideOnce() const
{
    std::call_once(m_wideOnce,
                   [this]
                   {
                       buildWide();
                       m_wideBuilt.store(true, std::memory_order_release);
                   });
}

// The same scheme with its own flag, so wide and pair-triple tables are paid for separately.
void CHandTables::buildPairTripleOnce() const
{
    std::call_once(m_pairTripleOnce,
                   [this]
                   {
                       buildPairTriple();
                       m_pairTripleBuilt.store(true, std::memory_order_release);
                   });
}

// Gives the value of the best five of five to seven cards, in whatever order they come. Returns 0
// for another count, a repeated card or a code outside 0 to 51.
CHandTables::Value CHandTables::bestOf(const int* cards, size_t count) const
{
    if (count < 5 || count > 7)
    {
        return 0;
    }
    uint64_t mask = 0;
    uint32_t suits[4] = {0, 0, 0, 0};
    int suitCounts[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < count; ++i)
    {
        const int code = cards[i];
        // The range is tested before the shift, which would be undefined for a negative code or
        // one of 64 and more.
        if (code < 0 || code > 51 || (mask >> code & 1u) != 0)
        {
            return 0;
        }
        mask |= uint64_t{1} << code;
        suits[code & 3] |= 1u << (code >> 2);
        ++suitCounts[code & 3];
    }
    if (count > 5 && !m_flushNeverWorse)
    {
        // Each five on its own: a flush may stand below the same ranks unsuited.
        Value best = 0;
        // Each bit pattern with five bits set names one subset: 21 of the 128 patterns for seven
        // cards. The recursive call gets five cards and so does not come back here.
        for (uint32_t pick = 0; pick < (1u << count); ++pick)
        {
            if (__builtin_popcount(pick) != 5)
            {
                continue;
            }
            int five[5];
            size_t n = 0;
            for (size_t i = 0; i < count; ++i)
            {
                if ((pick >> i & 1u) != 0)
                {
                    five[n++] = cards[i];
                }
            }
            best = std::max(best, bestOf(five, 5));
        }
        return best;
    }
    uint32_t index = 0;
    size_t position = 0;
    // Bits are taken from the lowest up, so the ranks ascend as the terms require.
    for (uint64_t rest = mask; rest != 0; rest &= rest - 1)
    {
        index += kIndexTerms[position++][static_cast<size_t>(lowestBit(rest) >> 2)];
    }
    // A five-card flush takes its own value, not the greater of two, as it may rank below the same
    // ranks unsuited.
    if (count == 5)
    {
        for (size_t s = 0; s < 4; ++s)
        {
            if (suitCounts[s] == 5)
            {
                return m_flush[suits[s]];
            }
        }
        return m_five[index];
    }
    // Counts suited fives as unsuited ones, which cannot raise the result because a flush is never
    // worse here. Of seven cards at most one suit can have five, so the loop applies at most one
    // flush value.
    Value best = unsuitedTable(count)[index];
    for (size_t s = 0; s < 4; ++s)
    {
        if (suitCounts[s] >= 5)
        {
            best = std::max(best, bestFlushTable()[suits[s]]);
        }
    }
    return best;
}

// Counts reserved capacity, not just used elements, and leaves out the allocator's own overhead.
// Tables not built yet add nothing beyond the object itself.
size_t CHandTables::memoryBytes() const
{
    const size_t values = m_five.capacity() + m_flush.capacity() + m_six.capacity() + m_seven.capacity() +
                          m_bestFlush.capacity() + m_pairTriple.capacity();
    const size_t picks = m_sixPicks.capacity() + m_sevenPicks.capacity();
    return sizeof(*this) + values * sizeof(Value) + m_kinds.capacity() * sizeof(int16_t) +
           picks * sizeof(uint32_t) + m_classes.capacity() * sizeof(SClass);
}

} // namespace Poker
