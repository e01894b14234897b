#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <set>

namespace Poker
{

// The lobby's record of one tournament: name, kind, state, start, buy-in, player
// counters, bounty, fast-fold and club settings. A record whose m_changeState is 2
// stands for a tournament that has not changed: only the id and that byte travel.
class CTournamentInfo : public ISerializable
{
public:
    static constexpr int32_t kUnchanged = 2;

    // Bits of m_flags.
    enum Flag : uint32_t
    {
        flagBr = 0x1,
        flagPasswordProtected = 0x2,
        flagRe = 0x4,
        flagBa = 0x8,
        flagAc = 0x10,
        flagAp = 0x20,
        flagSatellite = 0x40,
        flagPa = 0x80,
        flagSpecialPrize = 0x100,
        flagLateRegistration = 0x200,
        flagShootout = 0x400,
        flagRebuy = 0x1000,
        flagRebuy2 = 0x2000,
        flagAddon = 0x4000,
        flagRapid = 0x100000,
        flagReEntry = 0x200000,
        flag400000 = 0x400000,
        flagAh = 0x2000000,
    };

    CTournamentInfo() = default;
    CTournamentInfo(const CTournamentInfo&) = default;
    CTournamentInfo& operator=(const CTournamentInfo&) = default;
    // Takes over the group activities (the source is left without any) and copies the rest.
    CTournamentInfo& operator=(CTournamentInfo&& other);
    CTournamentInfo(CTournamentInfo&&) = default;
    ~CTournamentInfo() override = default;

    void write(std::ostream& os) const override;
    // A record marked unchanged leaves every other field as it was. On failure the record
    // keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    // The class name, "( ", toStringFields() of the most derived class and " )".
    lum::base::CStringUtf8 toString() const override;
    virtual lum::base::CStringUtf8 toStringFields() const;

    // Every field but m_changeState.
    bool operator==(const CTournamentInfo& other) const;
    bool operator!=(const CTournamentInfo& other) const { return !(*this == other); }

    bool isUnchanged() const { return m_changeState == kUnchanged; }
    bool hasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }

    // maxPl for a sit-and-go ('G'), else the registered entries.
    uint32_t entrants() const { return m_tournamentType == 'G' ? m_maxPl : m_numPlayersRegistered; }
    // 0 for a spin ('P'); else the larger of the guarantee and entrants() x buyIn.
    long long prizePool() const;
    long long feeWithoutShare() const;
    long long feeShare() const;
    long long sitAndGoKnockoutPool() const;
    bool hasSpecialPrize(uint32_t firstPlace, uint32_t lastPlace) const;

    uint32_t m_id = 0;
    int32_t m_changeState = 1;
    lum::base::CStringUtf8 m_name;
    int32_t m_state = 'A';
    lum::base::CStringUtf8 m_start;
    long long m_buyIn = 0;
    long long m_fee = -1;
    uint32_t m_numPlayersRegistered = 0;
    uint32_t m_numPlayersLeft = 0;
    int32_t m_gameType = 'H';
    int32_t m_moneyType = 'P';
    int32_t m_speed = 5;
    int32_t m_potType = 'F';
    int32_t m_tournamentType = 'S';
    uint32_t m_maxPl = 0;
    uint32_t m_flags = 0;
    long long m_guaranteedPrizePool = 0;
    uint32_t m_tblSize = 6;
    uint32_t m_numPlayersWithTickets = 0;
    uint32_t m_numPlayersNotParticipated = 0;
    uint32_t m_numPlayersKicked = 0;
    int32_t m_prizeDistribution = 'T';
    int32_t m_auxType = 'P';
    uint32_t m_feeSharePercent = 0;
    bool m_playerRegistered = false;
    bool m_playerReEntryPossible = false;
    lum::base::CStringUtf8 m_grantTicketTName;
    int32_t m_entryMethod = 'M';
    lum::base::CStringUtf8 m_colorMark;
    uint32_t m_grantTicketTId = 0;
    uint32_t m_lvlTime = 300;
    lum::base::CStringUtf8 m_style;
    bool m_bnty_useKnockout = false;
    long long m_bnty_knockoutValue = 0;
    bool m_bnty_useProgressiveKnockout = false;
    double m_bnty_progressiveKnockoutPart = 0.0;
    bool m_bnty_useBounty = false;
    long long m_bnty_bountyValue = 0;
    bool m_bnty_useBountyPro = false;
    long long m_bnty_bountyProValue = 0;
    int32_t m_bnty_MoneyType = 'P';
    uint32_t m_maxEntries = 1;
    uint32_t m_entryUnionNumPlayers = 18;
    uint32_t m_fastFoldOccupancy = 10;
    uint32_t m_fastFoldMinPlayers = 2;
    uint32_t m_fastFoldFinalStageNumPlayers = 18;
    uint32_t m_reEntryTimeLimit = 0;
    uint32_t m_gameServerId = 0;
    std::set<uint32_t> m_groupActivities;
    lum::base::CStringUtf8 m_mixedGameTypeName;
    char m_ipRestrictionMode = '_';
    char m_gpsRestrictionMode = '_';
    char m_chineseContinuousPlay = '_';
    bool m_needClubOwnerConfirm = false;
    uint32_t m_club = 0;
    long long m_clubBuyinCommission = 0;

protected:
    virtual const char* className() const { return "CTournamentInfo"; }
};

} // namespace Poker
