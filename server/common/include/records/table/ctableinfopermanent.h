/*
 * Carries a table's settings as one serializable part of a larger table record. The table id sits
 * in a virtual base, so a class that combines several parts can share a single id. The stream
 * methods are virtual and CTableInfo overrides them, while the comparisons are not virtual:
 * comparing through this type covers the id and the settings alone, even when the object is a
 * whole CTableInfo.
 */
#pragma once

#include "records/table/ctableinfobase.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A table's settings, which change rarely: its game, stakes, seats and feature bits.
class CTableInfoPermanent : public virtual CTableInfoBase
{
public:
    // Feature bits of m_flags.
    enum Flag : uint32_t
    {
        flagPrivate = 0x1,
        flagM = 0x2,
        flagJackpot = 0x8,
        flagRakeFree = 0x10,
        flagStraddle = 0x20,
        flagAnonymous = 0x40,
        flagFastFold = 0x100,
        flagAllInOrFold = 0x400,
        flagJackpot2 = 0x800,
        flagJackpot3 = 0x1000,
        flagAnteOnly = 0x2000,
        flagInsurance = 0x4000,
        flagWildJokersMarked = 0x40000,
    };
    static constexpr uint32_t kJackpotFlags = flagJackpot | flagJackpot2 | flagJackpot3;

    CTableInfoPermanent() = default;
    // The id is copied only when the new object is itself a CTableInfoPermanent. Inside a further
    // derived class that class initializes the virtual base, so CTableInfo built from its parts
    // starts with id 0.
    CTableInfoPermanent(const CTableInfoPermanent&) = default;
    CTableInfoPermanent& operator=(const CTableInfoPermanent&) = default;
    CTableInfoPermanent(CTableInfoPermanent&&) noexcept = default;
    CTableInfoPermanent& operator=(CTableInfoPermanent&&) noexcept = default;
    ~CTableInfoPermanent() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // Compares the table id and every field (a NaN fixed rake part is never equal).
    bool operator==(const CTableInfoPermanent& other) const;
    bool operator!=(const CTableInfoPermanent& other) const { return !(*this == other); }

    // True when at least one bit of the mask is set, not necessarily all: with m_flags 0x40800,
    // hasFlag(kJackpotFlags) tests 0x40800 & 0x1808 = 0x800 and succeeds.
    bool hasFlag(uint32_t flag) const { return (m_flags & flag) != 0; }
    // A named mixed game plays as game type '#' with pot type 'F'.
    void markAsMixedGame();

    uint32_t m_tour = 0;
    int32_t m_gameType = 'H';
    lum::base::CStringUtf8 m_name = "Unnamed table";
    long long m_smallBlind = 1;
    long long m_bigBlind = 2;
    long long m_ante = 0;
    int32_t m_potType = 'F';
    int32_t m_moneyType = 'P';
    int32_t m_speed = 5;
    uint64_t m_seats = 6;
    // A new record starts with this bit set, so add a flag with |= (0x40000 | 0x1 = 0x40001);
    // plain assignment would drop it.
    uint32_t m_flags = flagWildJokersMarked;
    lum::base::CStringUtf8 m_tag;
    bool m_requirePlayerTag = false;
    uint32_t m_templateTableId = 0;
    uint32_t m_numRestraddleAllowed = 0;
    uint32_t m_creatorId = 0;
    lum::base::CStringUtf8 m_rakeTN;
    uint64_t m_decks = 1;
    uint64_t m_ffMaxEntries = 4;
    uint64_t m_ffOccupancy = 50;
    uint64_t m_ffMinPlayers = 2;
    bool m_useGroupActivityFilter = false;
    lum::base::CStringUtf8 m_style;
    bool m_isClubTable = false;
    bool m_needClubOwnerConfirm = false;
    uint32_t m_club = 0;
    uint64_t m_playTimeLimit = 0;
    long long m_minBuyinAmount = 0;
    long long m_maxBuyinAmount = 0;
    lum::base::CStringUtf8 m_mixedGameTypeName;
    lum::base::CStringUtf8 m_cashTableName;
    char m_ipRestrictionMode = '_';
    char m_gpsRestrictionMode = '_';
    bool m_useFixedRake = false;
    double m_fixedRakePart = 0.0;
    long long m_fixedRakeCap = 0;
    char m_chineseContinuousPlay = '_';
    lum::base::CStringUtf8 m_expectingStopStamp = "0000-00-00 00:00:00";
    bool m_clubIsAutoResumedByNumPlayers = false;
    int32_t m_clubAutoResumedNumPlayers = 0;
    char m_runItTwiceMode = '_';
    int32_t m_balancedMode = '_';
    uint64_t m_rummyCardsOnHand = 13;
    uint64_t m_rummyNumDeals = 1;
    long long m_rabbitHuntingPrice = 0;
    int32_t m_rummyPoolType = 1;

protected:
    // The text items after the "Table[<id>]" head.
    void appendPermanentItems(lum::base::CStringUtf8& text) const;
};

} // namespace Poker
