#pragma once

#include "logic/cardsset.h"
#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One player's part in a finished game: bets, pot, rake, points, insurance and cards.
class CParticipationInfo : public ISerializable
{
public:
    CParticipationInfo() = default;
    CParticipationInfo(const CParticipationInfo&) = default;
    CParticipationInfo& operator=(const CParticipationInfo&) = default;
    ~CParticipationInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    // rake and ratePoints are in thousandths and print divided by 1000.
    lum::base::CStringUtf8 toString() const override;

    uint32_t m_plId = 0;
    // Only the low byte travels.
    uint64_t m_plEntryIdx = 0;
    long long m_bet = 0;
    long long m_pot = 0;
    bool m_isOut = false;
    bool m_isWin = false;
    // Betting round in which the player went out; only the low byte travels.
    uint64_t m_outRnd = 0;
    long long m_rake = 0;
    long long m_ratePoints = 0;
    CCardsSet m_cards;
    long long m_lastCashAmount = 0;
    bool m_lastCashValid = false;
    bool m_cardsShown = false;
    bool m_isAway = false;
    bool m_isSB = false;
    bool m_isBB = false;
    long long m_insuranceCommission = 0;
    long long m_insurancePayment = 0;
    int m_scorePoints = 0;
    int m_wonPoints = 0;
    int m_totalPoints = 0;
};

} // namespace Poker
