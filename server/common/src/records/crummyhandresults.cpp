/*
 * Holds the results of one rummy hand by seat and moves them to and from a stream as a hand
 * number, a seat count and one entry for each seat. The seat index and the count take one byte
 * each, so write() checks both before it emits anything. Seats are set and looked up by index, and
 * the limits are enforced only on writing.
 */
#include "records/crummyhandresults.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include "lum/base/eexception.h"

namespace Poker
{

using namespace lobbywire;

void CRummyHandResults::write(std::ostream& os) const
{
    // The map is ordered by seat, so its last key is the highest index and one look covers all
    // seats. The empty check must come first, since rbegin() of an empty map can't be
    // dereferenced. Seat 255 passes, 256 throws.
    if (m_seats.size() > kMaxSeats || (!m_seats.empty() && m_seats.rbegin()->first > 0xFF))
    {
        throw lum::base::ELogicError(
            "CRummyHandResults: more seats or a higher seat index than one byte holds");
    }
    writeU8(os, static_cast<uint64_t>(m_handNumber));
    writeU8(os, m_seats.size());
    for (const auto& [seat, result] : m_seats)
    {
        writeU8(os, seat);
        writeI16(os, result.m_won);
        writeI16(os, result.m_score);
        writeP64(os, result.m_funds);
        writeU8(os, static_cast<uint64_t>(result.m_type));
    }
}

void CRummyHandResults::read(std::istream& is)
{
    CRummyHandResults r;
    r.m_handNumber = readU8(is);
    const unsigned count = readU8(is);
    for (unsigned i = 0; i < count; ++i)
    {
        const uint64_t seat = readU8(is);
        CRummySeatResult result;
        result.m_won = readI16(is);
        result.m_score = readI16(is);
        result.m_funds = readP64(is);
        result.m_type = readU8(is);
        // A seat that occurs twice in the stream keeps its last result.
        r.m_seats[seat] = result;
    }
    *this = std::move(r);
}

std::uint64_t CRummyHandResults::size() const
{
    // One byte for the hand number and one for the count. Each entry adds seat 1, won 2, score 2
    // and type 1, which is 6, plus its funds.
    std::uint64_t total = 2;
    for (const auto& entry : m_seats)
    {
        total += 6 + sizeP64(entry.second.m_funds);
    }
    return total;
}

CString CRummyHandResults::toString() const
{
    CString text(kRecordTextReserve);
    text += "CRummyHandResults( handNumber=";
    appendDecimal(text, m_handNumber);
    for (const auto& [seat, result] : m_seats)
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
    text += " )";
    return text;
}

// A seat without a result yields a default one, and the map is not changed.
CRummySeatResult CRummyHandResults::seatResult(uint64_t seat) const
{
    const auto found = m_seats.find(seat);
    return found == m_seats.end() ? CRummySeatResult() : found->second;
}

void CRummyHandResults::setSeatResult(uint64_t seat, int32_t score, int32_t won, long long funds,
                                      int32_t type)
{
    // Adds the seat or replaces its earlier result. The order is score, won, whereas the stream
    // has won first.
    m_seats[seat] = CRummySeatResult{score, won, funds, type};
}

} // namespace Poker
