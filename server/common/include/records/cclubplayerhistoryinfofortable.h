#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One stay of a player at a club table: stakes, times and money in and out.
class CClubPlayerHistoryInfoForTable : public ISerializable
{
public:
    CClubPlayerHistoryInfoForTable() = default;
    CClubPlayerHistoryInfoForTable(const CClubPlayerHistoryInfoForTable&) = default;
    CClubPlayerHistoryInfoForTable& operator=(const CClubPlayerHistoryInfoForTable&) = default;
    ~CClubPlayerHistoryInfoForTable() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CClubPlayerHistoryInfoForTable& other) const;
    bool operator!=(const CClubPlayerHistoryInfoForTable& other) const { return !(*this == other); }

    uint32_t m_tableId = 0;
    lum::base::CStringUtf8 m_tableName;
    uint32_t m_clubId = 0;
    lum::base::CStringUtf8 m_clubName;
    int32_t m_gameType = 0;
    long long m_lowBet = 0;
    long long m_highBet = 0;
    lum::base::CStringUtf8 m_startedStamp;
    lum::base::CStringUtf8 m_endedStamp;
    long long m_toTable = 0;
    long long m_commission = 0;
    long long m_fromTable = 0;
    int32_t m_potType = 'F';
    int32_t m_moneyType = '_';
    long long m_sumRake = 0;
};

} // namespace Poker
