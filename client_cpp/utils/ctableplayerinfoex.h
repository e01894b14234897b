#pragma once

#include "records/table/ctableplayerinfo.h"

#include <cstdint>

namespace Poker::utils
{

// A row of the lobby's players list: a seated player (0), the blank separator (1), the wait
// list's title (2) or the n-th waiting player (3 + n).
class CTablePlayerInfoEx : public CTablePlayerInfo
{
public:
    CTablePlayerInfoEx() = default;
    CTablePlayerInfoEx(const CTablePlayerInfo& player, int32_t kind) : CTablePlayerInfo(player), rowKind(kind)
    {
    }

    int32_t rowKind = 0;
};

} // namespace Poker::utils
