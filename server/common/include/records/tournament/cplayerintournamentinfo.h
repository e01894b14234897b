#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One entry of a player in a tournament: standing, chips, prizes, re-entries and bounties.
// An entry is identified by the player's id and m_plEntryIdx. A record whose m_changeState
// is 2 stands for an unchanged entry: only its first six fields travel.
class CPlayerInTournamentInfo : public ISerializable
{
public:
    static constexpr int32_t kUnchanged = 2;

    CPlayerInTournamentInfo() = default;
    CPlayerInTournamentInfo(const CPlayerInTournamentInfo&) = default;
    CPlayerInTournamentInfo& operator=(const CPlayerInTournamentInfo&) = default;
    ~CPlayerInTournamentInfo() override = default;

    void write(std::ostream& os) const override;
    // An entry marked unchanged leaves the later fields as they were. On failure the record
    // keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // Every field but m_tournamentId.
    bool operator==(const CPlayerInTournamentInfo& other) const;
    bool operator!=(const CPlayerInTournamentInfo& other) const { return !(*this == other); }

    bool isUnchanged() const { return m_changeState == kUnchanged; }

    uint32_t m_recordId = 0;
    uint32_t m_id = 0;
    uint32_t m_tournamentId = 0;
    uint64_t m_plEntryIdx = 0;
    uint64_t m_entryCnt = 0;
    int32_t m_changeState = 1;
    lum::base::CStringUtf8 m_nick;
    lum::base::CStringUtf8 m_city;
    uint32_t m_level = 0;
    int32_t m_outLevel = -1;
    long long m_cash = 0;
    int32_t m_place = -1;
    int32_t m_placeTo = -1;
    bool m_participated = false;
    uint32_t m_playerRate = 0;
    uint32_t m_tableId = 0;
    long long m_mainPrizeAmount = 0;
    long long m_secondPrizeAmount = 0;
    long long m_extraBuyIn = 0;
    long long m_rebuyFee = 0;
    long long m_addonFee = 0;
    uint32_t m_numberRebuy = 0;
    uint32_t m_numberAddon = 0;
    int32_t m_expectedPlace = -1;
    int32_t m_expectedPlaceTo = -1;
    bool m_withTicket = false;
    bool m_pro = false;
    int32_t m_proColor = 0xFF0000;
    uint32_t m_satelliteId = 0;
    lum::base::CStringUtf8 m_displayName;
    lum::base::CStringUtf8 m_playerCountry;
    lum::base::CStringUtf8 m_playerName;
    lum::base::CStringUtf8 m_playerFamilyName;
    lum::base::CStringUtf8 m_tag2;
    uint32_t m_tableIdAtLeavingTournament = 0;
    bool m_wonTicket = false;
    uint32_t m_avatar = 0;
    int32_t m_gender = ' ';
    uint32_t m_entryFeeTransactionId = 0;
    uint32_t m_secondEntryFeeTransactionId = 0;
    bool m_wonGrantTicket = false;
    bool m_bounty = false;
    bool m_tournamentKnockout = false;
    long long m_bntyKnockoutReward = 0;
    long long m_bntyPrize = 0;
    bool m_isRabbitHuntingPurchased = false;
};

} // namespace Poker
