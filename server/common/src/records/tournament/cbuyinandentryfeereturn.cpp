/*
 * Describes the amounts and transaction ids of a returned buy-in and entry fee in one ordered
 * field list, used for bytes and text.
 */
#include "records/tournament/cbuyinandentryfeereturn.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

constexpr std::tuple kBuyInAndEntryFeeReturnFields{
    field<U32>("playerId", &CBuyInAndEntryFeeReturn::m_playerId),
    field<U8>("plEntryIdx", &CBuyInAndEntryFeeReturn::m_plEntryIdx),
    field<P64>("buyIn", &CBuyInAndEntryFeeReturn::m_buyIn),
    field<P64>("entryFee", &CBuyInAndEntryFeeReturn::m_entryFee),
    field<U32>("entryFeeTransactionId", &CBuyInAndEntryFeeReturn::m_entryFeeTransactionId),
    field<U32>("secondEntryFeeTransactionId", &CBuyInAndEntryFeeReturn::m_secondEntryFeeTransactionId),
    field<P64>("bnty_knockoutValue", &CBuyInAndEntryFeeReturn::m_bnty_knockoutValue),
    field<P64>("extraBuyIn", &CBuyInAndEntryFeeReturn::m_extraBuyIn),
    field<P64>("rebuyFee", &CBuyInAndEntryFeeReturn::m_rebuyFee),
    field<P64>("addonFee", &CBuyInAndEntryFeeReturn::m_addonFee),
};

// The items are separated by a single space, not by the ", " of the neighbouring records, so text
// parsing can't be shared without allowing for it.
KAV_RECORD_WIRE_FROM_FIELDS(CBuyInAndEntryFeeReturn, kBuyInAndEntryFeeReturnFields,
                            "CBuyInAndEntryFeeReturn( ", " ", " )")

} // namespace Poker
