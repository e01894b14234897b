/*
 * Derives the byte form and text of a player's statistics from one field table.
 */
#include "records/cplayerstatisticinfo.h"

#include "recordfields.h"
#include "records/codekeys.h"

namespace Poker
{

using namespace recordfields;

namespace
{

using C = CPlayerStatisticInfo;

// GT is an I8 code on the stream, while the text shows it through gameTypeKey(); the remaining
// fields are U32 counters or ids.
constexpr std::tuple kFields{
    field<U32>("plr1", &C::m_plr1),
    field<U32>("plr2", &C::m_plr2),
    field<I8, Key<gameTypeKey>>("GT", &C::m_GT),
    field<U32>("numHands", &C::m_numHands),
    field<U32>("vpip", &C::m_vpip),
    field<U32>("pfr", &C::m_pfr),
    field<U32>("bet3", &C::m_bet3),
    field<U32>("foldToBet3", &C::m_foldToBet3),
    field<U32>("afq", &C::m_afq),
    field<U32>("cbet", &C::m_cbet),
    field<U32>("wtsd", &C::m_wtsd),
    field<U32>("wsd", &C::m_wsd),
};

} // namespace

// toStringFields() below reuses the same table without the type name and brackets.
KAV_RECORD_FROM_FIELDS(CPlayerStatisticInfo, kFields, "CPlayerStatisticInfo( ", ", ", " )")

CString CPlayerStatisticInfo::toStringFields() const
{
    return text("", *this, kFields, "");
}

} // namespace Poker
