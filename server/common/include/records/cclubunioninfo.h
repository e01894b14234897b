#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One union of clubs: its owner club, jackpot, permission scheme and limits.
class CClubUnionInfo : public ISerializable
{
public:
    CClubUnionInfo() = default;
    CClubUnionInfo(const CClubUnionInfo&) = default;
    CClubUnionInfo& operator=(const CClubUnionInfo&) = default;
    ~CClubUnionInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    // Ends with the last value, without a closing parenthesis.
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CClubUnionInfo& other) const;
    bool operator!=(const CClubUnionInfo& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_name;
    uint32_t m_unionOwnerClubId = 0;
    long long m_unionJackpot = 0;
    int8_t m_gamePermissionSchema = 'U';
    bool m_archived = false;
    uint32_t m_searchId = 0;
    uint64_t m_maxClubsPerUnion = 0;
    double m_tableCreationComissionPart = 0.0;
    double m_tournamentCreationComissionPart = 0.0;
    uint32_t m_groupActivityId = 0;
    int8_t m_maxRoleForUnionMembers = 'X';
};

} // namespace Poker
