/*
 * Carries a player's statistics, with one table behind the bytes and both texts. The full text
 * wraps the items in the type's name, while toStringFields() prints the same items bare.
 */
#include "records/player/cplayerstatisticinfo.h"

#include "../base/recordfields.h"
#include "records/base/codekeys.h"

namespace Poker
{

using namespace recordfields;

namespace
{

// GT travels as a single byte but prints as the key that gameTypeKey gives for it.
constexpr std::tuple kPlayerStatisticInfoFields{
    field<U32>("plr1", &CPlayerStatisticInfo::m_plr1),
    field<U32>("plr2", &CPlayerStatisticInfo::m_plr2),
    field<I8, Key<gameTypeKey>>("GT", &CPlayerStatisticInfo::m_GT),
    field<U32>("numHands", &CPlayerStatisticInfo::m_numHands),
    field<U32>("vpip", &CPlayerStatisticInfo::m_vpip),
    field<U32>("pfr", &CPlayerStatisticInfo::m_pfr),
    field<U32>("bet3", &CPlayerStatisticInfo::m_bet3),
    field<U32>("foldToBet3", &CPlayerStatisticInfo::m_foldToBet3),
    field<U32>("afq", &CPlayerStatisticInfo::m_afq),
    field<U32>("cbet", &CPlayerStatisticInfo::m_cbet),
    field<U32>("wtsd", &CPlayerStatisticInfo::m_wtsd),
    field<U32>("wsd", &CPlayerStatisticInfo::m_wsd),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CPlayerStatisticInfo, kPlayerStatisticInfoFields, "CPlayerStatisticInfo( ", ", ", " )")

CString CPlayerStatisticInfo::toStringFields() const
{
    // The empty head and tail let a caller place the items inside a text of its own.
    return text("", *this, kPlayerStatisticInfoFields, "");
}

} // namespace Poker
