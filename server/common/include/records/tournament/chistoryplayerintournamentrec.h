#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One tournament of a player's history: what he paid, what he won and where he finished.
class CHistoryPlayerInTournamentRec : public ISerializable
{
public:
    KAV_RECORD_WIRE_OPERATIONS()

    uint32_t m_tournamentId = 0;
    lum::base::CStringUtf8 m_startDate;
    lum::base::CStringUtf8 m_tournamentName;
    int32_t m_tournamentType = -1;
    int32_t m_moneyType = '_';
    long long m_totalBuyIn = 0;
    long long m_mainPrizeAmount = 0;
    int32_t m_secondPrizeMoneyType = '_';
    long long m_secondPrizeAmount = 0;
    int32_t m_placeFrom = -1;
    int32_t m_placeTo = -1;
    bool m_isTicket = false;
};

} // namespace Poker
