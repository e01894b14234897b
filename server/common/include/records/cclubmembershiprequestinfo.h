#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player's request to join a club and its decision.
class CClubMembershipRequestInfo : public ISerializable
{
public:
    CClubMembershipRequestInfo() = default;
    CClubMembershipRequestInfo(const CClubMembershipRequestInfo&) = default;
    CClubMembershipRequestInfo& operator=(const CClubMembershipRequestInfo&) = default;
    ~CClubMembershipRequestInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CClubMembershipRequestInfo& other) const;
    bool operator!=(const CClubMembershipRequestInfo& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    uint32_t m_clubId = 0;
    uint32_t m_playerId = 0;
    bool m_reviewed = false;
    bool m_accepted = false;
    lum::base::CStringUtf8 m_requestTimestamp;
    lum::base::CStringUtf8 m_decisionTimestamp;
    lum::base::CStringUtf8 m_comment;
    lum::base::CStringUtf8 m_requestText;
    lum::base::CStringUtf8 m_playerNick;
    uint32_t m_playerAvatarId = 0;
};

} // namespace Poker
