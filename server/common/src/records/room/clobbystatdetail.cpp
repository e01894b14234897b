/*
 * Carries one set of lobby counts, with a single table for bytes and text.
 */
#include "records/room/clobbystatdetail.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

// dt and mt travel as a byte each and print as decimal numbers, not as characters or keys.
constexpr std::tuple kLobbyStatDetailFields{
    field<I8, Dec>("dt", &CLobbyStatDetail::m_dt),
    field<I8, Dec>("mt", &CLobbyStatDetail::m_mt),
    field<U32>("n_tables", &CLobbyStatDetail::m_n_tables),
    field<U32>("n_players", &CLobbyStatDetail::m_n_players),
    field<U32>("n_countries", &CLobbyStatDetail::m_n_countries),
};

KAV_RECORD_BYTES_FROM_FIELDS(CLobbyStatDetail, kLobbyStatDetailFields)

KAV_RECORD_TEXT_THROUGH_FIELDS(CLobbyStatDetail, kLobbyStatDetailFields, " ")

} // namespace Poker
