#pragma once

#include "records/club/cclubownerhistoryplayerinfofortable.h"
#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Poker
{

// A club owner's view of one club table: stakes, sums over all players and a line per player.
class CClubOwnerHistoryInfoForTable : public ISerializable
{
public:
    // Most player lines a record writes or reads; more fail with lum::base::ELogicError.
    static constexpr std::size_t kMaxPlayerLines = 10000;

    CClubOwnerHistoryInfoForTable() = default;
    CClubOwnerHistoryInfoForTable(const CClubOwnerHistoryInfoForTable&) = default;
    CClubOwnerHistoryInfoForTable& operator=(const CClubOwnerHistoryInfoForTable&) = default;
    ~CClubOwnerHistoryInfoForTable() override = default;

    // Throws lum::base::ELogicError, writing nothing, for more than kMaxPlayerLines lines.
    void write(std::ostream& os) const override;
    // Replaces the player lines by those read. A count above kMaxPlayerLines throws
    // lum::base::ELogicError. On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CClubOwnerHistoryInfoForTable& other) const;
    bool operator!=(const CClubOwnerHistoryInfoForTable& other) const { return !(*this == other); }

    uint32_t m_tableId = 0;
    lum::base::CStringUtf8 m_tableName;
    uint32_t m_clubId = 0;
    lum::base::CStringUtf8 m_clubName;
    int32_t m_gameType = 0;
    long long m_lowBet = 0;
    long long m_highBet = 0;
    long long m_sumToTable = 0;
    long long m_sumCommission = 0;
    lum::base::CStringUtf8 m_resumeStamp;
    uint32_t m_playTimeLimit = 0;
    int32_t m_potType = 'F';
    int32_t m_moneyType = '_';
    lum::base::CStringUtf8 m_endedStamp;
    long long m_sumRake = 0;
    long long m_sumInsurance = 0;
    std::vector<CClubOwnerHistoryPlayerInfoForTable> m_playersInfo;
};

} // namespace Poker
