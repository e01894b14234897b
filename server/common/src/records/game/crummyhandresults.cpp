/*
 * Streams, prints and stores per-seat results of a rummy hand, kept in a map from seat index to
 * result. Seat count and seat index each take one byte in the stream, so checkSeats guards the
 * field tuple against a map that would not fit. The text prints the hand number, then one
 * bracketed group per seat in rising seat order.
 */
#include "records/game/crummyhandresults.h"

#include "../base/recordfields.h"

#include "lum/base/eexception.h"

namespace Poker
{

using namespace recordfields;

namespace
{

constexpr std::tuple kRummyHandResultsSeatFields{
    wire<I16>(&CRummySeatResult::m_won),
    wire<I16>(&CRummySeatResult::m_score),
    wire<P64>(&CRummySeatResult::m_funds),
    wire<U8>(&CRummySeatResult::m_type),
};

// ", [seat=.., type=.., score=.., won=.., funds=..]" a seat.
struct SeatsText
{
    static void append(CString& text, const std::map<uint64_t, CRummySeatResult>& seats)
    {
        for (const auto& [seat, result] : seats)
        {
            text += ", [seat=";
            appendDecimal(text, static_cast<unsigned long long>(seat));
            text += ", type=";
            appendDecimal(text, result.m_type);
            text += ", score=";
            appendDecimal(text, result.m_score);
            text += ", won=";
            appendDecimal(text, result.m_won);
            text += ", funds=";
            appendDecimal(text, result.m_funds);
            text += "]";
        }
    }
};

void checkSeats(const CRummyHandResults& r)
{
    // The map is sorted, so its last key is the highest seat: 255 passes and 256 throws. The empty
    // test comes first because rbegin() of an empty map must not be dereferenced.
    if (r.m_seats.size() > CRummyHandResults::kMaxSeats ||
        (!r.m_seats.empty() && r.m_seats.rbegin()->first > 0xFF))
    {
        throw lum::base::ELogicError(
            "CRummyHandResults: more seats or a higher seat index than one byte holds");
    }
}

constexpr std::tuple kRummyHandResultsFields{
    guard<CRummyHandResults>(checkSeats),
    field<U8>("handNumber", &CRummyHandResults::m_handNumber),
    wire<Map<U8, U8, Struct<kRummyHandResultsSeatFields>>>(&CRummyHandResults::m_seats),
    attached<SeatsText>(&CRummyHandResults::m_seats),
};

} // namespace

KAV_RECORD_FROM_FIELDS(CRummyHandResults, kRummyHandResultsFields, "CRummyHandResults( ", ", ", " )")

CRummySeatResult CRummyHandResults::seatResult(uint64_t seat) const
{
    // Looks up with find, as operator[] would insert a seat; an unknown seat gives a default
    // result.
    const auto found = m_seats.find(seat);
    return found == m_seats.end() ? CRummySeatResult() : found->second;
}

void CRummyHandResults::setSeatResult(uint64_t seat, int32_t score, int32_t won, long long funds,
                                      int32_t type)
{
    // Replaces any earlier result of the seat. Values are listed in member order, which differs
    // from the stream order, where won precedes score.
    m_seats[seat] = CRummySeatResult{score, won, funds, type};
}

} // namespace Poker
