/*
 * Describes CConnectedPlayerInfo in one tuple, so that its id, nick and ip appear in the same
 * order in the bytes and in the text.
 */
#include "records/player/cconnectedplayerinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kConnectedPlayerInfoFields{
    field<U32>("id", &CConnectedPlayerInfo::m_id),
    field<Str>("nick", &CConnectedPlayerInfo::m_nick),
    field<Str>("ip", &CConnectedPlayerInfo::m_ip),
};

KAV_RECORD_WIRE_FROM_FIELDS(CConnectedPlayerInfo, kConnectedPlayerInfoFields, "CConnectedPlayerInfo( ", ", ",
                            " )")

} // namespace Poker
