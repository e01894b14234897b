#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One player at a table as the lobby and the table window see him: identity, chips,
// seat and the player's entries in a multi-entry game.
class CTablePlayerInfo : public ISerializable
{
public:
    static constexpr uint64_t kNoSeat = 255;

    CTablePlayerInfo() = default;
    CTablePlayerInfo(const CTablePlayerInfo&) = default;
    // Copies, like the copy constructor.
    CTablePlayerInfo(CTablePlayerInfo&& other) : CTablePlayerInfo(static_cast<const CTablePlayerInfo&>(other))
    {
    }
    CTablePlayerInfo& operator=(const CTablePlayerInfo&) = default;
    ~CTablePlayerInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    // The class name, "( ", toStringFields() of the most derived class and " )".
    lum::base::CStringUtf8 toString() const override;
    virtual lum::base::CStringUtf8 toStringFields() const;

    bool operator==(const CTablePlayerInfo& other) const;
    bool operator!=(const CTablePlayerInfo& other) const { return !(*this == other); }

    bool hasEntriesLeft() const { return m_playerEntryIdx < m_entryCnt; }

    uint64_t m_playerEntryIdx = 0;
    uint32_t m_playerId = 0;
    lum::base::CStringUtf8 m_playerNick;
    lum::base::CStringUtf8 m_playerCity;
    long long m_cash = 0;
    uint32_t m_playerRate = 0;
    uint32_t m_playerAvatar = 0;
    uint32_t m_playerLevel = 0;
    bool m_pro = false;
    int32_t m_proColor = 0xFF0000;
    lum::base::CStringUtf8 m_displayName;
    lum::base::CStringUtf8 m_playerCountry;
    uint64_t m_entryCnt = 1;
    uint64_t m_extraEntryIdx = 1;
    bool m_bounty = false;
    long long m_bntyKnockoutReward = 0;
    int32_t m_entryState = 0;
    uint8_t m_leavedEntriesMask = 0;
    uint64_t m_seatIdx = kNoSeat;
    bool m_isSeatReserved = false;
    lum::base::CStringUtf8 m_playerName;
    lum::base::CStringUtf8 m_playerFamilyName;
    lum::base::CStringUtf8 m_tag2;
    lum::base::CStringUtf8 m_lastPlayerActivity = "0000-00-00 00:00:00";
    bool m_isRabbitHuntingPurchased = false;

protected:
    virtual const char* className() const { return "CTablePlayerInfo"; }
};

// A table player with the state of his chat (servers' table player lists).
class CTablePlayerInfoEx : public CTablePlayerInfo
{
public:
    CTablePlayerInfoEx() = default;
    CTablePlayerInfoEx(const CTablePlayerInfoEx&) = default;
    CTablePlayerInfoEx(CTablePlayerInfoEx&& other)
        : CTablePlayerInfoEx(static_cast<const CTablePlayerInfoEx&>(other))
    {
    }
    CTablePlayerInfoEx& operator=(const CTablePlayerInfoEx&) = default;
    ~CTablePlayerInfoEx() override = default;

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toStringFields() const override;

    bool operator==(const CTablePlayerInfoEx& other) const;
    bool operator!=(const CTablePlayerInfoEx& other) const { return !(*this == other); }

    bool m_chatDisabled = false;

protected:
    const char* className() const override { return "CTablePlayerInfoEx"; }
};

} // namespace Poker
