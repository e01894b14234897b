/*
 * Writes, reads, sizes and prints a fixed-width record made of a type and two scores; read has to
 * take the fields in the order write emits them.
 */
#include "records/cchineseplayerhandresult.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CChinesePlayerHandResult::write(std::ostream& os) const
{
    writeI8(os, m_handType);
    writeI16(os, m_points);
    writeI16(os, m_bonusPoints);
}

void CChinesePlayerHandResult::read(std::istream& is)
{
    // Filling a local first means an exception thrown part-way leaves this object as it was.
    CChinesePlayerHandResult r;
    r.m_handType = readI8(is);
    r.m_points = readI16(is);
    r.m_bonusPoints = readI16(is);
    *this = r;
}

std::uint64_t CChinesePlayerHandResult::size() const
{
    // One byte for the type and two for each score: 1 + 2 + 2 = 5.
    return 5;
}

CString CChinesePlayerHandResult::toString() const
{
    CString text(kRecordTextReserve);
    text += "CChinesePlayerHandResult( handType=";
    appendDecimal(text, m_handType);
    text += ", points=";
    appendDecimal(text, m_points);
    text += ", bonusPoints=";
    appendDecimal(text, m_bonusPoints);
    text += " )";
    return text;
}

} // namespace Poker
