#pragma once
// Which tables the lobbies offer a wait list for.

#include <cstdint>

namespace Poker::forms
{

// A rummy table (points, pool or deals) seats its players at once and keeps no wait list: the room
// refuses to put anyone on one.
inline bool keepsWaitList(int32_t gameType)
{
    return gameType != 'A' && gameType != 'V' && gameType != 'W';
}

} // namespace Poker::forms
