#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player's rights on an object of a group activity.
class CPlayerGroupAssignment : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CPlayerGroupAssignment)

    virtual lum::base::CStringUtf8 toStringFields() const;

    uint32_t m_playerId = 0;
    uint32_t m_objectId = 0;
    bool m_canObserve = false;
    bool m_canPlay = false;
};

} // namespace Poker
