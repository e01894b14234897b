/*
 * Sends an insurance offer in a compact binary form and prints it. The fixed part holds indexes,
 * amounts and a timeout, followed by a card list and a counted list of seats. Writing refuses
 * lists that are too long for their count, and reading builds a new offer that replaces this one
 * only when all of it has been read. Win chances are floats in memory but doubles on the wire,
 * which is why reading converts them with care.
 */
#include "records/cinsuranceoffer.h"

#include "historywire.h"
#include "logic/cardutils.h"
#include "records/recordtext.h"

#include "lum/base/eexception.h"

#include <cmath>
#include <limits>

namespace Poker
{

using namespace historywire;

namespace
{

// One byte for the seat index, eight for the win chance and one for the outs; three seats take 30
// bytes.
constexpr std::uint64_t kSeatEntrySize = 1 + 8 + 1;

// The wire carries a double. Not a number reads as 0, the default: it would never compare equal
// to itself, so a record holding it would never equal its own copy. Values beyond the float range
// become infinities (converting them would be undefined).
float winChanceOf(double value)
{
    // This test comes first: comparisons with not a number are false, so such a value would slip
    // past both range checks and reach the cast.
    if (std::isnan(value))
    {
        return 0.0f;
    }
    if (value > std::numeric_limits<float>::max())
    {
        return std::numeric_limits<float>::infinity();
    }
    // lowest() is the most negative float. min() is the smallest positive normal one, and with it
    // a chance of 0 would become minus infinity.
    if (value < std::numeric_limits<float>::lowest())
    {
        return -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

} // namespace

void CInsuranceOffer::write(std::ostream& os) const
{
    // The seat count travels in one byte, so a larger list would wrap: 256 seats would be
    // announced as 0. Checking before the first write keeps a refused offer from leaving a partial
    // record in the stream.
    if (m_outs.size() > kMaxListSize || m_seats.size() > kMaxListSize)
    {
        throw lum::base::ELogicError("CInsuranceOffer: more than 255 outs or seats cannot be written.");
    }
    writeU8(os, m_favSeatIdx);
    writeU8(os, m_potIdx);
    writeP64(os, m_pot);
    writeVU32(os, m_timeout);
    writeP64(os, m_mandatory);
    writeP64(os, m_secure);
    writeP64(os, m_max);
    writeCardList(os, m_outs);
    writeU8(os, m_seats.size());
    for (const CSeat& seat : m_seats)
    {
        writeU8(os, seat.m_idx);
        writeF64(os, static_cast<double>(seat.m_win));
        writeU8(os, seat.m_outs);
    }
}

void CInsuranceOffer::read(std::istream& is)
{
    CInsuranceOffer r;
    r.m_favSeatIdx = readU8(is);
    r.m_potIdx = readU8(is);
    r.m_pot = readP64(is);
    r.m_timeout = readVU32(is);
    r.m_mandatory = readP64(is);
    r.m_secure = readP64(is);
    r.m_max = readP64(is);
    readCardList(is, r.m_outs, 0);
    const unsigned seatCount = readU8(is);
    for (unsigned i = 0; i < seatCount; ++i)
    {
        CSeat seat;
        seat.m_idx = readU8(is);
        // A float widened by write returns as the same float here, infinities included.
        seat.m_win = winChanceOf(readF64(is));
        seat.m_outs = readU8(is);
        r.m_seats.push_back(seat);
    }
    *this = std::move(r);
}

std::uint64_t CInsuranceOffer::size() const
{
    // The 2 stands for the seat and pot indexes, the lone 1 for the seat count.
    return 2 + sizeP64(m_pot) + sizeVU32(m_timeout) + sizeP64(m_mandatory) + sizeP64(m_secure) +
           sizeP64(m_max) + sizeCardList(m_outs) + 1 + kSeatEntrySize * m_seats.size();
}

bool CInsuranceOffer::operator==(const CInsuranceOffer& other) const
{
    return m_favSeatIdx == other.m_favSeatIdx && m_potIdx == other.m_potIdx && m_pot == other.m_pot &&
           m_timeout == other.m_timeout && m_mandatory == other.m_mandatory && m_secure == other.m_secure &&
           m_max == other.m_max && m_outs == other.m_outs && m_seats == other.m_seats;
}

CString CInsuranceOffer::toString() const
{
    CString text(kRecordTextReserve);
    text += "InsuranceOffer( favSeatIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_favSeatIdx));
    text += ", potIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_potIdx));
    text += ", pot=";
    appendDecimal(text, m_pot);
    text += ", timeout=";
    appendDecimal(text, m_timeout);
    text += ", mandatory=";
    appendDecimal(text, m_mandatory);
    text += ", secure=";
    appendDecimal(text, m_secure);
    text += ", max=";
    appendDecimal(text, m_max);
    text += ", outs=";
    text += cardsToString(m_outs);
    text += ", seats=[";
    for (const CSeat& seat : m_seats)
    {
        text += "( idx=";
        appendDecimal(text, seat.m_idx);
        text += ", win=";
        text += CString::fromDouble(static_cast<double>(seat.m_win));
        text += ", outs=";
        appendDecimal(text, seat.m_outs);
        text += ") ";
    }
    text += "]";
    return text;
}

} // namespace Poker
