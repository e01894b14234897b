#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player's request to register for a club tournament, and its decision.
// The tournament id travels but is not printed.
class CClubTournamentRegistrationRequestInfo : public ISerializable
{
public:
    CClubTournamentRegistrationRequestInfo() = default;
    CClubTournamentRegistrationRequestInfo(const CClubTournamentRegistrationRequestInfo&) = default;
    CClubTournamentRegistrationRequestInfo&
    operator=(const CClubTournamentRegistrationRequestInfo&) = default;
    ~CClubTournamentRegistrationRequestInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CClubTournamentRegistrationRequestInfo& other) const;
    bool operator!=(const CClubTournamentRegistrationRequestInfo& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    uint32_t m_clubId = 0;
    uint32_t m_tournamentId = 0;
    uint32_t m_playerId = 0;
    uint64_t m_playerEntryIdx = 0;
    bool m_reviewed = false;
    bool m_accepted = false;
    lum::base::CStringUtf8 m_requestTimestamp;
    lum::base::CStringUtf8 m_decisionTimestamp;
    lum::base::CStringUtf8 m_playerNick;
    uint32_t m_playerAvatarId = 0;
};

} // namespace Poker
