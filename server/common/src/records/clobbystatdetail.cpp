/*
 * Carries a small set of lobby counters, keyed by two one-byte codes, through a binary stream in a
 * fixed order, and offers their text with or without the record's name around it.
 */
#include "records/clobbystatdetail.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CLobbyStatDetail::write(std::ostream& os) const
{
    writeI8(os, m_dt);
    writeI8(os, m_mt);
    writeU32(os, m_n_tables);
    writeU32(os, m_n_players);
    writeU32(os, m_n_countries);
}

void CLobbyStatDetail::read(std::istream& is)
{
    // Takes the values in write's order and replaces this object last.
    CLobbyStatDetail r;
    r.m_dt = readI8(is);
    r.m_mt = readI8(is);
    r.m_n_tables = readU32(is);
    r.m_n_players = readU32(is);
    r.m_n_countries = readU32(is);
    *this = r;
}

// The bare list, separated by spaces, lets a caller place the fields inside its own text; toString
// only adds the head and the tail.
CString CLobbyStatDetail::toStringFields() const
{
    CString text(kRecordTextReserve);
    text += "dt=";
    appendDecimal(text, m_dt);
    text += " mt=";
    appendDecimal(text, m_mt);
    text += " n_tables=";
    appendDecimal(text, m_n_tables);
    text += " n_players=";
    appendDecimal(text, m_n_players);
    text += " n_countries=";
    appendDecimal(text, m_n_countries);
    return text;
}

CString CLobbyStatDetail::toString() const
{
    CString text(kRecordTextReserve);
    text += "CLobbyStatDetail( ";
    text += toStringFields();
    text += " )";
    return text;
}

} // namespace Poker
