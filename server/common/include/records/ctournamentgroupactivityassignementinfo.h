/*
 * Ties a tournament id to a group activity id under an id of its own, with a flag for archived
 * links. Two links between the same tournament and activity still differ when their own ids or
 * archived flags differ.
 */
#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A tournament that belongs to a group activity.
class CTournamentGroupActivityAssignementInfo : public ISerializable
{
public:
    CTournamentGroupActivityAssignementInfo() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    // Three 4-byte ids and a one-byte flag: 3 * 4 + 1 = 13. It must change together with write and
    // read.
    std::uint64_t size() const override { return 13; }
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CTournamentGroupActivityAssignementInfo& other) const
    {
        return m_id == other.m_id && m_tournamentId == other.m_tournamentId &&
               m_groupActivityId == other.m_groupActivityId && m_archived == other.m_archived;
    }
    bool operator!=(const CTournamentGroupActivityAssignementInfo& other) const { return !(*this == other); }

    uint32_t m_id = 0;
    uint32_t m_tournamentId = 0;
    uint32_t m_groupActivityId = 0;
    bool m_archived = false;
};

} // namespace Poker
