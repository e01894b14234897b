#pragma once

// The head that the club membership, union membership and table participation requests share,
// in wire order.

#include "../base/recordfields.h"

#include <tuple>

namespace Poker::clubrequestwire
{

template <class R> constexpr auto head()
{
    using namespace recordfields;
    return std::tuple{
        field<U32>("id", &R::m_id),
        field<U32>("clubId", &R::m_clubId),
        field<U32>("playerId", &R::m_playerId),
        field<Bool>("reviewed", &R::m_reviewed),
        field<Bool>("accepted", &R::m_accepted),
        field<Str>("requestTimestamp", &R::m_requestTimestamp),
        field<Str>("decisionTimestamp", &R::m_decisionTimestamp),
    };
}

} // namespace Poker::clubrequestwire
