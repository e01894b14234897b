/*
 * Carries a prize scheme's id and name over a stream, reports the encoded length and prints both.
 * A field added to write must also go into read, in the same place, and into size.
 */
#include "records/ctournamentprizescheme.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CTournamentPrizeScheme::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeStr(os, m_name);
}

void CTournamentPrizeScheme::read(std::istream& is)
{
    CTournamentPrizeScheme r;
    r.m_id = readU32(is);
    readStr(is, r.m_name);
    *this = std::move(r);
}

std::uint64_t CTournamentPrizeScheme::size() const
{
    // Four bytes for the U32 id, then the name in its encoded form.
    return 4 + sizeStr(m_name);
}

CString CTournamentPrizeScheme::toString() const
{
    CString text(kRecordTextReserve);
    text += "CTournamentPrizeScheme( id=";
    appendDecimal(text, m_id);
    text += " name=";
    text += m_name;
    text += " )";
    return text;
}

} // namespace Poker
