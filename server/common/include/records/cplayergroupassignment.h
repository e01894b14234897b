/*
 * Links a player id to an object id with two independent flags, one for observing and one for
 * playing. Equality covers all four fields, so the same pair with different rights compares
 * unequal.
 */
#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player's rights on an object of a group activity.
class CPlayerGroupAssignment : public ISerializable
{
public:
    CPlayerGroupAssignment() = default;
    CPlayerGroupAssignment(const CPlayerGroupAssignment&) = default;
    CPlayerGroupAssignment& operator=(const CPlayerGroupAssignment&) = default;
    ~CPlayerGroupAssignment() override = default;

    void write(std::ostream& os) const override;
    void read(std::istream& is) override;
    // Fixed because no field varies in length: 4 + 4 bytes for the ids and 1 + 1 for the flags. A
    // further field on the wire must raise it.
    std::uint64_t size() const override { return 10; }
    lum::base::CStringUtf8 toString() const override;
    virtual lum::base::CStringUtf8 toStringFields() const;

    bool operator==(const CPlayerGroupAssignment& other) const
    {
        return m_playerId == other.m_playerId && m_objectId == other.m_objectId &&
               m_canObserve == other.m_canObserve && m_canPlay == other.m_canPlay;
    }
    bool operator!=(const CPlayerGroupAssignment& other) const { return !(*this == other); }

    uint32_t m_playerId = 0;
    uint32_t m_objectId = 0;
    bool m_canObserve = false;
    bool m_canPlay = false;
};

} // namespace Poker
