/*
 * Describes CJackpotGameInfo in a single tuple that serves both the bytes and the text: two U32
 * ids, then two P64 values.
 */
#include "records/game/cjackpotgameinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kJackpotGameInfoFields{
    field<U32>("tableId", &CJackpotGameInfo::m_tableId),
    field<U32>("gameId", &CJackpotGameInfo::m_gameId),
    field<P64>("jpp", &CJackpotGameInfo::m_jpp),
    field<P64>("jrp", &CJackpotGameInfo::m_jrp),
};

KAV_RECORD_FROM_FIELDS(CJackpotGameInfo, kJackpotGameInfoFields, "CGameInfo( ", ", ", ")")

} // namespace Poker
