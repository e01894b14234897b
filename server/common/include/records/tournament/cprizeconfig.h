#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Poker
{

class CTournamentInfoEx;

// An inclusive range of places or entrant counts. Values compare as unsigned 32-bit
// numbers, so a m_to of -1 leaves the range open upwards.
struct CPrizeRange
{
    int32_t m_from = 0;
    int32_t m_to = 0;

    uint32_t first() const { return static_cast<uint32_t>(m_from); }
    uint32_t last() const { return static_cast<uint32_t>(m_to); }
    bool isOpen() const { return m_to == -1; }
    bool contains(uint32_t value) const { return first() <= value && value <= last(); }
    // to + 1 - from in 64 bits: the open range from 150 counts 2^32 - 150; 0 when to < from.
    uint64_t count() const { return last() >= first() ? uint64_t{last()} - first() + 1 : 0; }

    bool operator==(const CPrizeRange& other) const { return m_from == other.m_from && m_to == other.m_to; }
    bool operator!=(const CPrizeRange& other) const { return !(*this == other); }
};

// For tournaments of a number of entrants, the share of the prize pool that each place
// of a place range receives: m_shares[size range][place range].
struct CPrizeTable
{
    std::vector<CPrizeRange> m_placeRanges;
    std::vector<CPrizeRange> m_sizeRanges;
    std::vector<std::vector<double>> m_shares;

    // A missing value counts as 0.
    double share(std::size_t sizeIndex, std::size_t placeIndex) const;
    // The sum of the shares of the places first to last (64-bit bounds) in a row, run by run.
    double sumOfShares(std::size_t sizeIndex, uint64_t firstPlace, uint64_t lastPlace) const;

    bool operator==(const CPrizeTable& other) const
    {
        return m_placeRanges == other.m_placeRanges && m_sizeRanges == other.m_sizeRanges &&
               m_shares == other.m_shares;
    }
    bool operator!=(const CPrizeTable& other) const { return !(*this == other); }
};

// Options of the main-prize operations.
struct CPrizeOptions
{
    // Under distribution 'P': ten twelfths of the spin prize to the winner, the rest in two
    // equal parts to places 1 and 2.
    bool m_spinPrizeSplit = false;
};

// A standing of a player for the 'D' and 'F' distributions.
struct CPrizeStanding
{
    long long m_stack = 0;
    uint64_t m_order = 0;
    int32_t m_placeIndex = 0;
};

// The room's catalogue of prize tables (the "prizeConfig" of "RulesConfig") with the share
// queries over a tournament and the prize computation of every distribution type.
class CPrizeConfig : public ISerializable
{
public:
    static constexpr const char* kDefaultTableName = "Default";
    // Longest span of places that the list operations build.
    static constexpr uint32_t kMaxListedPlaces = 100000;

    // One table, "Default", with 21 place ranges and 15 size ranges.
    CPrizeConfig();
    CPrizeConfig(const CPrizeConfig&) = default;
    CPrizeConfig& operator=(const CPrizeConfig&) = default;
    ~CPrizeConfig() override = default;

    // Every table once, in the order of m_prizeTableNames.
    void write(std::ostream& os) const override;
    // Replaces the catalogue; a second table of a name already read is dropped. On failure
    // the catalogue keeps its previous content.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CPrizeConfig& other) const
    {
        return m_prizeTables == other.m_prizeTables && m_prizeTableNames == other.m_prizeTableNames;
    }
    bool operator!=(const CPrizeConfig& other) const { return !(*this == other); }

    // Adds or replaces a table; a new name goes to the end of the name list.
    void setPrizeTable(const lum::base::CStringUtf8& name, const CPrizeTable& table);

    // --- share queries ----------------------------------------------------------------
    // The table of that name, else "Default", else an empty table.
    CPrizeTable prizeTable(const lum::base::CStringUtf8& name) const;
    bool hasPrizeTable(const lum::base::CStringUtf8& name) const;
    static std::size_t rangeIndex(uint32_t value, const std::vector<CPrizeRange>& ranges);
    std::vector<CPrizeRange> placeRanges(const CTournamentInfoEx& t) const;
    std::vector<CPrizeRange> sizeRanges(const CTournamentInfoEx& t) const;
    std::vector<double> placeShares(const CTournamentInfoEx& t, uint32_t entrants) const;
    double totalShare(const CTournamentInfoEx& t, uint32_t entrants) const;
    bool isFullyDistributed(const CTournamentInfoEx& t, uint32_t entrants) const;
    double averageShare(const CTournamentInfoEx& t, uint32_t firstPlace, uint32_t lastPlace,
                        uint32_t entrants) const;
    uint32_t paidPlaces(const CTournamentInfoEx& t, uint32_t entrants) const;
    uint32_t minimumEntrants(const CTournamentInfoEx& t, uint64_t places) const;
    static uint32_t prizeEntrants(const CTournamentInfoEx& t);

    // --- prize computation -------------------------------------------------------------
    long long mainPrize(const CTournamentInfoEx& t, const CPrizeOptions& options, long long pool,
                        uint32_t firstPlace, uint32_t lastPlace, double& share, long long stack,
                        const std::vector<CPrizeStanding>& standings) const;
    long long mainPrizeWithTickets(const CTournamentInfoEx& t, const CPrizeOptions& options, long long pool,
                                   uint32_t firstPlace, uint32_t lastPlace, double& share, long long stack,
                                   const std::vector<CPrizeStanding>& standings) const;
    long long mainPrizeOfTournament(const CTournamentInfoEx& t, const CPrizeOptions& options,
                                    uint32_t firstPlace, uint32_t lastPlace) const;
    long long mainPrizeOfPool(const CTournamentInfoEx& t, const CPrizeOptions& options, long long pool,
                              uint32_t firstPlace, uint32_t lastPlace) const;
    // One prize per place of the span, the remainder spread from place 0. A span whose last
    // place is below the first gives an empty list; a span of more than kMaxListedPlaces
    // places throws lum::base::EInvalidArgument.
    std::vector<long long> mainPrizes(const CTournamentInfoEx& t, const CPrizeOptions& options,
                                      long long pool, long long targetTotal, long long deduction,
                                      uint32_t firstPlace, uint32_t lastPlace, long long stack,
                                      const std::vector<CPrizeStanding>& standings) const;
    long long secondPrize(const CTournamentInfoEx& t, uint32_t firstPlace, uint32_t lastPlace,
                          uint32_t entrants, double& share) const;
    long long secondPrizeOnly(const CTournamentInfoEx& t, uint32_t firstPlace, uint32_t lastPlace,
                              uint32_t entrants) const;
    std::vector<long long> secondPrizes(const CTournamentInfoEx& t, long long deduction, uint32_t firstPlace,
                                        uint32_t lastPlace, uint32_t entrants) const;
    // The list moved toward the target by at most maxSteps units of 1, from element 0 on.
    static std::vector<long long> spreadRemainder(long long target, long long maxSteps,
                                                  const std::vector<long long>& amounts);
    double firstPlacesShare(const CTournamentInfoEx& t, uint32_t places) const;
    long long scaledPrizePool(const CTournamentInfoEx& t, uint32_t places, long long amount) const;

    std::map<lum::base::CStringUtf8, CPrizeTable> m_prizeTables;
    std::vector<lum::base::CStringUtf8> m_prizeTableNames;

private:
    const CPrizeTable* findTable(const lum::base::CStringUtf8& name) const;
    const CPrizeTable& tableOf(const CTournamentInfoEx& t) const;
    // The names in write order: the name list without repeats or unknown names, then any
    // table missing from the list.
    std::vector<const lum::base::CStringUtf8*> namesToWrite() const;
};

} // namespace Poker
