#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player's request to take part at a club table with a buy-in, and its decision.
class CClubTableParticipationRequestInfo : public ISerializable
{
public:
    CClubTableParticipationRequestInfo() = default;
    CClubTableParticipationRequestInfo(const CClubTableParticipationRequestInfo&) = default;
    CClubTableParticipationRequestInfo& operator=(const CClubTableParticipationRequestInfo&) = default;
    ~CClubTableParticipationRequestInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // Compares the fields that travel.
    bool operator==(const CClubTableParticipationRequestInfo& other) const;
    bool operator!=(const CClubTableParticipationRequestInfo& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    uint32_t m_clubId = 0;
    uint32_t m_playerId = 0;
    bool m_reviewed = false;
    bool m_accepted = false;
    lum::base::CStringUtf8 m_requestTimestamp;
    lum::base::CStringUtf8 m_decisionTimestamp;
    long long m_buyIn = 0;
    lum::base::CStringUtf8 m_playerNick;
    uint32_t m_playerAvatarId = 0;
    // The table the request concerns; kept by the client, not on the wire.
    uint32_t m_tableId = 0;
};

} // namespace Poker
