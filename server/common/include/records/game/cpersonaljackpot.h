/*
 * Describes a jackpot share as public fields with defaults and takes its record operations from a
 * macro.
 */
#pragma once

#include "records/base/recordapi.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// One player's share of an awarded jackpot.
class CPersonalJackpot : public ISerializable
{
public:
    KAV_RECORD_OPERATIONS(CPersonalJackpot)

    uint32_t m_playerId = 0;
    uint64_t m_playerEntryIdx = 0;
    lum::base::CStringUtf8 m_playerNickOrDisplayName;
    long long m_amount = 0;
    // Defaults to the character code 95, as does the player type below.
    int32_t m_jackpotType = '_';
    int32_t m_jackpotPlayerType = '_';
    lum::base::CStringUtf8 m_combination;
};

} // namespace Poker
