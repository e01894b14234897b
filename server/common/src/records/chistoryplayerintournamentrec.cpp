/*
 * Carries one player's result in a tournament over a binary stream and prints it. The write order
 * defines the format: read repeats it and size adds up the same fields, so a new field has to
 * enter all three together. The text is built separately, from name and value pairs.
 */
#include "records/chistoryplayerintournamentrec.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

namespace
{

// The comma belongs to the item, so the list ends with one too: a set ticket flag closes the text
// as "isTicket=1,)".
template <class T> void appendItem(CString& text, const char* name, const T& value)
{
    text += name;
    text += "=";
    appendDecimal(text, value);
    text += ",";
}

// For a CString argument the compiler prefers this plain function to the template, so text is
// appended as it is and does not go to appendDecimal.
void appendItem(CString& text, const char* name, const CString& value)
{
    text += name;
    text += "=";
    text += value;
    text += ",";
}

} // namespace

void CHistoryPlayerInTournamentRec::write(std::ostream& os) const
{
    writeU32(os, m_tournamentId);
    writeStr(os, m_startDate);
    writeStr(os, m_tournamentName);
    writeI8(os, m_tournamentType);
    writeI8(os, m_moneyType);
    writeP64(os, m_totalBuyIn);
    writeP64(os, m_mainPrizeAmount);
    writeI8(os, m_secondPrizeMoneyType);
    writeP64(os, m_secondPrizeAmount);
    writeI32(os, m_placeFrom);
    writeI32(os, m_placeTo);
    writeBool(os, m_isTicket);
}

void CHistoryPlayerInTournamentRec::read(std::istream& is)
{
    CHistoryPlayerInTournamentRec r;
    r.m_tournamentId = readU32(is);
    readStr(is, r.m_startDate);
    readStr(is, r.m_tournamentName);
    r.m_tournamentType = readI8(is);
    r.m_moneyType = readI8(is);
    r.m_totalBuyIn = readP64(is);
    r.m_mainPrizeAmount = readP64(is);
    r.m_secondPrizeMoneyType = readI8(is);
    r.m_secondPrizeAmount = readP64(is);
    r.m_placeFrom = readI32(is);
    r.m_placeTo = readI32(is);
    r.m_isTicket = readBool(is);
    *this = std::move(r);
}

std::uint64_t CHistoryPlayerInTournamentRec::size() const
{
    // The 4 is the tournament id and the 2 its type and money type codes. Further on, 1 is the
    // second prize's money type, 8 the two places and the last 1 the ticket flag.
    return 4 + sizeStr(m_startDate) + sizeStr(m_tournamentName) + 2 + sizeP64(m_totalBuyIn) +
           sizeP64(m_mainPrizeAmount) + 1 + sizeP64(m_secondPrizeAmount) + 8 + 1;
}

// Character codes print as signed decimal numbers.
CString CHistoryPlayerInTournamentRec::toString() const
{
    CString text(kRecordTextReserve);
    text += "CHistoryPlayerInTournamentRec(";
    appendItem(text, "tournamentId", m_tournamentId);
    appendItem(text, "startDate", m_startDate);
    appendItem(text, "tournamentName", m_tournamentName);
    appendItem(text, "tournamentType", m_tournamentType);
    appendItem(text, "moneyType", m_moneyType);
    appendItem(text, "totalBuyIn", m_totalBuyIn);
    appendItem(text, "mainPrizeAmount", m_mainPrizeAmount);
    appendItem(text, "secondPrizeMoneyType", m_secondPrizeMoneyType);
    appendItem(text, "secondPrizeAmount", m_secondPrizeAmount);
    appendItem(text, "placeFrom", m_placeFrom);
    appendItem(text, "placeTo", m_placeTo);
    // Turned into an int so that the flag prints as a number.
    appendItem(text, "isTicket", m_isTicket ? 1 : 0);
    text += ")";
    return text;
}

} // namespace Poker
