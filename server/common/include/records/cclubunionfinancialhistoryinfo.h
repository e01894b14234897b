#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One money transaction between the clubs of a union.
class CClubUnionFinancialHistoryInfo : public ISerializable
{
public:
    CClubUnionFinancialHistoryInfo() = default;
    CClubUnionFinancialHistoryInfo(const CClubUnionFinancialHistoryInfo&) = default;
    CClubUnionFinancialHistoryInfo& operator=(const CClubUnionFinancialHistoryInfo&) = default;
    ~CClubUnionFinancialHistoryInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    // Ends with the last value, without a closing parenthesis.
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CClubUnionFinancialHistoryInfo& other) const;
    bool operator!=(const CClubUnionFinancialHistoryInfo& other) const { return !(*this == other); }

    lum::base::CStringUtf8 m_transactionStamp;
    long long m_amount = 0;
    int32_t m_moneyType = '_';
    int32_t m_transactionType = '_';
    int32_t m_transactionSubtype = 0;
    uint32_t m_toClubId = 0;
    lum::base::CStringUtf8 m_toClubName;
    uint32_t m_initPlayerId = 0;
    lum::base::CStringUtf8 m_initPlayerNick;
    uint32_t m_initPlayerAvatarId = 0;
    lum::base::CStringUtf8 m_initPlayerDisplayName;
};

} // namespace Poker
