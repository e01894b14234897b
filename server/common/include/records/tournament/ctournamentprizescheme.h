#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// The id and name of a prize scheme.
class CTournamentPrizeScheme : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CTournamentPrizeScheme)

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_name;
};

} // namespace Poker
