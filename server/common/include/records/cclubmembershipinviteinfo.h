#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// An invitation of a player into a club and its answer.
class CClubMembershipInviteInfo : public ISerializable
{
public:
    CClubMembershipInviteInfo() = default;
    CClubMembershipInviteInfo(const CClubMembershipInviteInfo&) = default;
    CClubMembershipInviteInfo& operator=(const CClubMembershipInviteInfo&) = default;
    ~CClubMembershipInviteInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CClubMembershipInviteInfo& other) const;
    bool operator!=(const CClubMembershipInviteInfo& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    uint32_t m_clubId = 0;
    uint32_t m_playerId = 0;
    bool m_reviewed = false;
    bool m_accepted = false;
    lum::base::CStringUtf8 m_comment;
    lum::base::CStringUtf8 m_inviteTimestamp;
    lum::base::CStringUtf8 m_decisionTimestamp;
};

} // namespace Poker
