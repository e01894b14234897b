#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

class CPrizeConfig;
class CTournamentInfoEx;

// For a range of entrant counts, how many places will be paid and how many win tickets.
class CTournamentFuturePrizeDistribution : public ISerializable
{
public:
    static constexpr uint32_t kOpen = 0xFFFFFFFF;

    CTournamentFuturePrizeDistribution() = default;
    CTournamentFuturePrizeDistribution(uint32_t playersFrom, uint32_t playersTo, uint32_t numPrizePlaces,
                                       uint32_t numTicketPlacesFrom, uint32_t numTicketPlacesTo)
        : m_playersFrom(playersFrom), m_playersTo(playersTo), m_numPrizePlaces(numPrizePlaces),
          m_numTicketPlacesFrom(numTicketPlacesFrom), m_numTicketPlacesTo(numTicketPlacesTo)
    {
    }

    KAV_RECORD_OPERATIONS(CTournamentFuturePrizeDistribution)

    uint32_t m_playersFrom = 0;
    uint32_t m_playersTo = 0;
    uint32_t m_numPrizePlaces = 0;
    uint32_t m_numTicketPlacesFrom = 0;
    uint32_t m_numTicketPlacesTo = 0;
};

// The prize outlook of a tournament by ranges of entrant counts. Replaces out.
void buildFuturePrizeDistribution(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                  std::vector<CTournamentFuturePrizeDistribution>& out);

} // namespace Poker
