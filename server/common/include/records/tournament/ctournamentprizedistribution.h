#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

class CPrizeConfig;
class CTournamentInfoEx;
struct CPrizeOptions;

// One row of a tournament's prizes, for the places m_placeFrom to m_placeTo (0-based,
// inclusive; 0xFFFFFFFF stands for the last place).
class CTournamentPrizeDistribution : public ISerializable
{
public:
    static constexpr uint32_t kLastPlace = 0xFFFFFFFF;

    CTournamentPrizeDistribution() = default;
    // The row of a tournament's places a to b, computed from its pool and prize rules.
    CTournamentPrizeDistribution(const CPrizeConfig& config, const CPrizeOptions& options,
                                 const CTournamentInfoEx& t, uint32_t firstPlace, uint32_t lastPlace);

    KAV_RECORD_OPERATIONS(CTournamentPrizeDistribution)

    // By m_placeFrom, then the larger m_mainPrizeAmount first.
    bool operator<(const CTournamentPrizeDistribution& other) const;

    // Nothing to pay: no amount, ticket, special or fifty-fifty prize.
    bool isEmpty() const;
    // The number of places of the row (64-bit: the open row 0 to 0xFFFFFFFF has 2^32).
    uint64_t placeCount() const;

    uint32_t m_placeFrom = 0;
    uint32_t m_placeTo = 0;
    long long m_mainPrizeAmount = 0;
    lum::base::CStringUtf8 m_mainPrizePercent;
    long long m_secondPrizeAmount = 0;
    lum::base::CStringUtf8 m_secondPrizePercent;
    bool m_satteliteTicket = false;
    bool m_specialPrize = false;
    bool m_payed = false;
    long long m_fiftyFiftyPrizePer100Chips = 0;
};

using CTournamentPrizeDistributions = std::vector<CTournamentPrizeDistribution>;

// The rows of a tournament's prizes.
void buildPrizeDistribution(const CPrizeConfig& config, const CPrizeOptions& options,
                            const CTournamentInfoEx& t, CTournamentPrizeDistributions& out);
// The rows, given the rows already paid.
void buildPrizeDistributionWithPaidPlaces(const CPrizeConfig& config, const CPrizeOptions& options,
                                          const CTournamentInfoEx& t,
                                          const CTournamentPrizeDistributions& paid,
                                          CTournamentPrizeDistributions& out);
// Every paid row with a main or second prize lies inside a computed row of the same main prize.
bool paidPlacesCovered(const CTournamentPrizeDistributions& computed,
                       const CTournamentPrizeDistributions& paid);
// The fixed rows, and the computed rows cut around them; sorted. Replaces out.
void mergePrizeDistributions(const CTournamentPrizeDistributions& computed,
                             const CTournamentPrizeDistributions& fixed, CTournamentPrizeDistributions& out);

} // namespace Poker
