#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One tournament of a player's history: what he paid, what he won and where he finished.
class CHistoryPlayerInTournamentRec : public ISerializable
{
public:
    CHistoryPlayerInTournamentRec() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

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
