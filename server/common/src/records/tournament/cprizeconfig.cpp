/*
 * Holds named prize tables and answers how a tournament's prize money is split by finishing place
 * and number of entrants. A query picks the tournament's table by name, with the default table as
 * fallback, turns the entrant count into a size range, and then reads or sums the shares of that
 * row. Places count from 0, so the winner is place 0. The table map and the list of names are kept
 * side by side: the list gives the order on the wire, the map gives the content. Writing and
 * sizing walk the same name selection, which keeps the announced size in step with the bytes.
 */
#include "records/tournament/cprizeconfig.h"

#include "../base/recordfields.h"
#include "prizemath.h"
#include "records/tournament/ctournamentinfoex.h"

#include <cmath>
#include <set>

namespace Poker
{

using namespace recordfields;

namespace
{

// Both ends of a range are inclusive and places start at 0, so {10, 14} covers five places, the
// 11th to the 15th. The position of a range here is its row in kDefaultShares, so the two must be
// changed together.
const CPrizeRange kDefaultPlaceRanges[] = {{0, 0},    {1, 1},     {2, 2},   {3, 3},   {4, 4},   {5, 5},
                                           {6, 6},    {7, 7},     {8, 8},   {9, 9},   {10, 14}, {15, 19},
                                           {20, 29},  {30, 39},   {40, 49}, {50, 59}, {60, 69}, {70, 89},
                                           {90, 109}, {110, 149}, {150, -1}};

// Ranges of entrant counts; the position of each one is its column in kDefaultShares. For example,
// 150 entrants fall in {101, 200}, which is column 6.
const CPrizeRange kDefaultSizeRanges[] = {{0, 3},     {4, 7},     {8, 20},     {21, 30},     {31, 50},
                                          {51, 100},  {101, 200}, {201, 300},  {301, 400},   {401, 500},
                                          {501, 600}, {601, 800}, {801, 1000}, {1001, 1500}, {1501, -1}};

// The counts come from the range lists and set the dimensions of the share matrix. A range added
// without its row or column of shares would still compile, and its shares would be zero.
constexpr std::size_t kDefaultPlaces = std::size(kDefaultPlaceRanges);
constexpr std::size_t kDefaultSizes = std::size(kDefaultSizeRanges);

// A row per place range, a column per size range.
const double kDefaultShares[kDefaultPlaces][kDefaultSizes] = {
    {1.0, 0.65, 0.46, 0.43, 0.36, 0.3, 0.275, 0.27, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.23},
    {0, 0.35, 0.29, 0.24, 0.21, 0.2, 0.17, 0.165, 0.16, 0.15, 0.15, 0.145, 0.14, 0.14, 0.13},
    {0, 0, 0.16, 0.15, 0.14, 0.12, 0.115, 0.11, 0.105, 0.1, 0.095, 0.0925, 0.09, 0.085, 0.08},
    {0, 0, 0.09, 0.1, 0.11, 0.0925, 0.085, 0.08, 0.08, 0.075, 0.07, 0.0675, 0.065, 0.065, 0.06},
    {0, 0, 0, 0.05, 0.08, 0.075, 0.0725, 0.07, 0.07, 0.065, 0.06, 0.0575, 0.055, 0.0525, 0.0525},
    {0, 0, 0, 0.03, 0.05, 0.0625, 0.0575, 0.055, 0.055, 0.055, 0.05, 0.0475, 0.045, 0.0425, 0.0425},
    {0, 0, 0, 0, 0.03, 0.0525, 0.045, 0.045, 0.045, 0.045, 0.04, 0.0375, 0.035, 0.0325, 0.0325},
    {0, 0, 0, 0, 0.02, 0.0425, 0.03, 0.03, 0.03, 0.03, 0.03, 0.0275, 0.025, 0.0225, 0.0225},
    {0, 0, 0, 0, 0, 0.0325, 0.02, 0.0175, 0.0175, 0.0175, 0.0175, 0.0175, 0.015, 0.015, 0.015},
    {0, 0, 0, 0, 0, 0.0225, 0.015, 0.0125, 0.0125, 0.0125, 0.0125, 0.0125, 0.01, 0.01, 0.01},
    {0, 0, 0, 0, 0, 0, 0.012, 0.0095, 0.0095, 0.0095, 0.0095, 0.0095, 0.009, 0.0085, 0.0085},
    {0, 0, 0, 0, 0, 0, 0.011, 0.0075, 0.0075, 0.0075, 0.0075, 0.0075, 0.007, 0.0065, 0.0065},
    {0, 0, 0, 0, 0, 0, 0, 0.006, 0.005, 0.005, 0.005, 0.005, 0.005, 0.0045, 0.0045},
    {0, 0, 0, 0, 0, 0, 0, 0, 0.004, 0.0035, 0.0035, 0.0035, 0.0035, 0.0035, 0.0035},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.003, 0.003, 0.003, 0.003, 0.003, 0.003},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0025, 0.0025, 0.0025, 0.0025, 0.0025},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.002, 0.002, 0.002, 0.002},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0015, 0.0015, 0.0015},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.00125, 0.00125},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.001},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

CPrizeTable defaultPrizeTable()
{
    CPrizeTable table;
    table.m_placeRanges.assign(std::begin(kDefaultPlaceRanges), std::end(kDefaultPlaceRanges));
    table.m_sizeRanges.assign(std::begin(kDefaultSizeRanges), std::end(kDefaultSizeRanges));
    // The shares are stored by size first, the other way round from the constant.
    // kDefaultShares[1][2], which is 0.29, becomes m_shares[2][1]: second place with 8 to 20
    // entrants.
    table.m_shares.assign(kDefaultSizes, std::vector<double>(kDefaultPlaces, 0.0));
    for (std::size_t size = 0; size < kDefaultSizes; ++size)
    {
        for (std::size_t place = 0; place < kDefaultPlaces; ++place)
        {
            table.m_shares[size][place] = kDefaultShares[place][size];
        }
    }
    return table;
}

// Lives as long as the program, so tableOf() can hand out a reference to it when there is no table
// at all. With no ranges and no shares, it makes share() return 0.
const CPrizeTable kEmptyTable;

// The bounds travel as signed numbers, so the -1 that ends the last default range survives the
// trip.
constexpr std::tuple kRangeFields{
    wire<I32>(&CPrizeRange::m_from),
    wire<I32>(&CPrizeRange::m_to),
};
using Ranges = Seq<U32, Struct<kRangeFields>>;
// A table on the wire after its name.
constexpr std::tuple kTableFields{
    wire<Ranges>(&CPrizeTable::m_placeRanges),
    wire<Ranges>(&CPrizeTable::m_sizeRanges),
    wire<Seq<U32, Seq<U32, F64>>>(&CPrizeTable::m_shares),
};
using Table = Struct<kTableFields>;

} // namespace

// Both indexes are checked because the rows come from the wire with their own lengths and need not
// match the range lists. A missing entry counts as a share of 0.
double CPrizeTable::share(std::size_t sizeIndex, std::size_t placeIndex) const
{
    if (sizeIndex >= m_shares.size() || placeIndex >= m_shares[sizeIndex].size())
    {
        return 0.0;
    }
    return m_shares[sizeIndex][placeIndex];
}

// Sums the shares of the places firstPlace to lastPlace, both included, one run of equal shares at
// a time, so a huge span costs a few steps and not one per place. With the default table and size
// index 6, places 8 to 12 give 0.02 + 0.015 + 3 * 0.012 = 0.071.
double CPrizeTable::sumOfShares(std::size_t sizeIndex, uint64_t firstPlace, uint64_t lastPlace) const
{
    double sum = 0.0;
    // Kept in 64 bits so that the step past 0xFFFFFFFF ends the loop; a 32-bit counter would wrap
    // to 0 and start again.
    uint64_t place = firstPlace;
    while (place <= lastPlace && place <= 0xFFFFFFFFu)
    {
        const std::size_t k = CPrizeConfig::rangeIndex(static_cast<uint32_t>(place), m_placeRanges);
        const double value = share(sizeIndex, k);
        // The run of places that take the same share: the rest of the range that holds the
        // place, or (for a place outside every range) the places up to the next range.
        uint64_t runEnd = lastPlace;
        // rangeIndex() also returns 0 when nothing matches, so the range has to be asked again
        // whether it really holds the place.
        if (k < m_placeRanges.size() && m_placeRanges[k].contains(static_cast<uint32_t>(place)))
        {
            runEnd = std::min<uint64_t>(runEnd, m_placeRanges[k].last());
        }
        else
        {
            for (const CPrizeRange& range : m_placeRanges)
            {
                if (range.first() > place)
                {
                    // The range starts above place, so first() is at least 1 and the subtraction
                    // can't wrap. The run also ends no earlier than place, which keeps the loop
                    // moving forward.
                    runEnd = std::min<uint64_t>(runEnd, uint64_t{range.first()} - 1);
                }
            }
        }
        if (value != 0.0)
        {
            sum += value * static_cast<double>(runEnd - place + 1);
        }
        place = runEnd + 1;
    }
    return sum;
}

CPrizeConfig::CPrizeConfig()
{
    m_prizeTables.emplace(kDefaultTableName, defaultPrizeTable());
    m_prizeTableNames.emplace_back(kDefaultTableName);
}

// A new name goes to the end of the name list; replacing a table leaves its name where it was, so
// the order on the wire doesn't change.
void CPrizeConfig::setPrizeTable(const CString& name, const CPrizeTable& table)
{
    if (m_prizeTables.count(name) == 0)
    {
        m_prizeTableNames.push_back(name);
    }
    m_prizeTables[name] = table;
}

// Lists the names that have a table, in list order and without repeats, followed by tables that
// the list doesn't mention, in map order. The pointers lead into the two members, so they must not
// be used after either has changed.
std::vector<const CString*> CPrizeConfig::namesToWrite() const
{
    std::vector<const CString*> names;
    std::set<CString> seen;
    for (const CString& name : m_prizeTableNames)
    {
        if (m_prizeTables.count(name) != 0 && seen.insert(name).second)
        {
            names.push_back(&name);
        }
    }
    for (const auto& entry : m_prizeTables)
    {
        if (seen.count(entry.first) == 0)
        {
            names.push_back(&entry.first);
        }
    }
    return names;
}

void CPrizeConfig::write(std::ostream& os) const
{
    // Each table once, so that the count and the tables written always agree.
    const std::vector<const CString*> names = namesToWrite();
    U32::write(os, names.size());
    for (const CString* name : names)
    {
        Str::write(os, *name);
        Table::write(os, m_prizeTables.at(*name));
    }
}

// Everything is read into locals and moved in at the end, so a read that throws leaves the old
// tables in place. The old set is replaced, not merged, so the default table is gone if the stream
// doesn't carry it.
void CPrizeConfig::read(std::istream& is)
{
    std::map<CString, CPrizeTable> tables;
    std::vector<CString> names;
    uint32_t count = 0;
    U32::read(is, count);
    for (uint32_t i = 0; i < count; ++i)
    {
        CString name;
        Str::read(is, name);
        CPrizeTable table;
        // The table is read before its name is checked, since even a repeat must be consumed for
        // the next entry to start at the right position.
        Table::read(is, table);
        // The first table of a name is kept; a repeat is dropped, also from the name list.
        if (tables.emplace(name, std::move(table)).second)
        {
            names.push_back(std::move(name));
        }
    }
    m_prizeTables = std::move(tables);
    m_prizeTableNames = std::move(names);
}

std::uint64_t CPrizeConfig::size() const
{
    // The 4 bytes are the table count that write() puts first.
    std::uint64_t total = 4;
    for (const CString* name : namesToWrite())
    {
        total += Str::size(*name) + Table::size(m_prizeTables.at(*name));
    }
    return total;
}

CString CPrizeConfig::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPrizeConfig(";
    for (const auto& [name, table] : m_prizeTables)
    {
        text += name;
        text += " placeRanges=";
        appendDecimal(text, static_cast<unsigned long long>(table.m_placeRanges.size()));
        text += ", sizeRanges";
        appendDecimal(text, static_cast<unsigned long long>(table.m_sizeRanges.size()));
    }
    text += ")";
    return text;
}

// An unknown name gets the default table. The result is null only if that one is absent too, which
// can happen after read().
const CPrizeTable* CPrizeConfig::findTable(const CString& name) const
{
    auto found = m_prizeTables.find(name);
    if (found == m_prizeTables.end())
    {
        found = m_prizeTables.find(kDefaultTableName);
    }
    return found == m_prizeTables.end() ? nullptr : &found->second;
}

const CPrizeTable& CPrizeConfig::tableOf(const CTournamentInfoEx& t) const
{
    const CPrizeTable* table = findTable(t.m_prizeTableName);
    return table != nullptr ? *table : kEmptyTable;
}

CPrizeTable CPrizeConfig::prizeTable(const CString& name) const
{
    const CPrizeTable* table = findTable(name);
    return table != nullptr ? *table : CPrizeTable();
}

// Unlike findTable(), this doesn't fall back for an unknown name, so it can tell such a name from
// a stored one. An empty name is accepted without a lookup.
bool CPrizeConfig::hasPrizeTable(const CString& name) const
{
    return name.empty() || m_prizeTables.count(name) != 0;
}

// The first matching range wins if ranges overlap. The result is 0 both for a match in the first
// range and for no match, even with an empty list, so callers must check the index before using
// it.
std::size_t CPrizeConfig::rangeIndex(uint32_t value, const std::vector<CPrizeRange>& ranges)
{
    for (std::size_t i = 0; i < ranges.size(); ++i)
    {
        if (ranges[i].contains(value))
        {
            return i;
        }
    }
    return 0;
}

std::vector<CPrizeRange> CPrizeConfig::placeRanges(const CTournamentInfoEx& t) const
{
    return tableOf(t).m_placeRanges;
}

std::vector<CPrizeRange> CPrizeConfig::sizeRanges(const CTournamentInfoEx& t) const
{
    return tableOf(t).m_sizeRanges;
}

std::vector<double> CPrizeConfig::placeShares(const CTournamentInfoEx& t, uint32_t entrants) const
{
    const CPrizeTable& table = tableOf(t);
    const std::size_t i = rangeIndex(entrants, table.m_sizeRanges);
    return i < table.m_shares.size() ? table.m_shares[i] : std::vector<double>();
}

double CPrizeConfig::totalShare(const CTournamentInfoEx& t, uint32_t entrants) const
{
    const CPrizeTable& table = tableOf(t);
    const std::size_t i = rangeIndex(entrants, table.m_sizeRanges);
    double sum = 0.0;
    for (std::size_t j = 0; j < table.m_placeRanges.size(); ++j)
    {
        const CPrizeRange& range = table.m_placeRanges[j];
        // An open range pays at most the places that the entrants can take.
        uint64_t places = range.count();
        if (range.isOpen())
        {
            places = entrants > range.first() ? entrants - range.first() : 0;
        }
        sum += static_cast<double>(places) * table.share(i, j);
    }
    // Adding many decimal fractions leaves rounding errors, so a sum within a millionth of 1 is
    // returned as exactly 1.
    return std::fabs(sum - 1.0) < 0.000001 ? 1.0 : sum;
}

bool CPrizeConfig::isFullyDistributed(const CTournamentInfoEx& t, uint32_t entrants) const
{
    return std::fabs(totalShare(t, entrants) - 1.0) < 0.000001;
}

// The mean share of a span of places, as for players who tie. With 10 entrants and the default
// table, places 0 to 3 give (0.46 + 0.29 + 0.16 + 0.09) / 4 = 0.25.
double CPrizeConfig::averageShare(const CTournamentInfoEx& t, uint32_t firstPlace, uint32_t lastPlace,
                                  uint32_t entrants) const
{
    if (lastPlace < firstPlace)
    {
        return 0.0;
    }
    const CPrizeTable& table = tableOf(t);
    const std::size_t i = rangeIndex(entrants, table.m_sizeRanges);
    const double sum = table.sumOfShares(i, firstPlace, lastPlace);
    // Widened before the subtraction, because the span 0 to 0xFFFFFFFF has 2^32 places, which
    // would be 0 in 32 bits.
    return sum / static_cast<double>(uint64_t{lastPlace} - firstPlace + 1);
}

uint32_t CPrizeConfig::paidPlaces(const CTournamentInfoEx& t, uint32_t entrants) const
{
    switch (t.m_prizeDistribution)
    {
    case 'D':
    case 'F':
        return entrants / 2;
    case 'S':
        return entrants < 3 ? entrants : 3;
    case 'W':
        return 1;
    case 'T':
    {
        const CPrizeTable& table = tableOf(t);
        const std::size_t i = rangeIndex(entrants, table.m_sizeRanges);
        if (i >= table.m_shares.size() || table.m_shares[i].empty())
        {
            return 0;
        }
        const std::vector<double>& row = table.m_shares[i];
        std::size_t j = 0;
        // Walks to the last range before the first zero share. With 10 entrants the default row is
        // positive up to index 3, whose range ends at place 3, and adding 1 turns that place into
        // a count of 4.
        while (j + 1 < row.size() && row[0] > 0.0 && row[j + 1] > 0.0)
        {
            ++j;
        }
        return j < table.m_placeRanges.size() ? table.m_placeRanges[j].last() + 1 : 0;
    }
    default:
        return 0;
    }
}

// Finds the first size range whose paid places reach the wanted number and returns its lower end.
// By default, 4 places give 8, since the rows for fewer entrants pay only 1 and 2. If no row pays
// enough, the start of the last size range is returned, or 1 without any ranges.
uint32_t CPrizeConfig::minimumEntrants(const CTournamentInfoEx& t, uint64_t places) const
{
    const CPrizeTable& table = tableOf(t);
    for (std::size_t i = 0; i < table.m_sizeRanges.size(); ++i)
    {
        uint64_t count = 0;
        for (std::size_t j = 0; j < table.m_placeRanges.size(); ++j)
        {
            if (table.share(i, j) > 0.0)
            {
                count += table.m_placeRanges[j].count();
            }
            if (count >= places)
            {
                return table.m_sizeRanges[i].first();
            }
        }
    }
    return table.m_sizeRanges.empty() ? 1 : table.m_sizeRanges.back().first();
}

uint32_t CPrizeConfig::prizeEntrants(const CTournamentInfoEx& t)
{
    return prizemath::countLess(t.entrants(), t.m_numPlayersNotParticipated, t.m_numPlayersKicked);
}

} // namespace Poker
