/*
 * Moves a player's own history entry for one table between bytes, memory and text. The entry joins
 * the table and club, the bet limits, the playing period and the money taken in and out. Bytes,
 * text and comparison all go through the fifteen fields in the same order. Type codes stay numeric
 * in the stream and are looked up only for printing.
 */
#include "records/cclubplayerhistoryinfofortable.h"

#include "lobbywire.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubPlayerHistoryInfoForTable::write(std::ostream& os) const
{
    writeU32(os, m_tableId);
    writeStr(os, m_tableName);
    writeU32(os, m_clubId);
    writeStr(os, m_clubName);
    // The game type is written here, while the pot and money types come only after the amounts;
    // read depends on that split.
    writeI8(os, m_gameType);
    writeP64(os, m_lowBet);
    writeP64(os, m_highBet);
    writeStr(os, m_startedStamp);
    writeStr(os, m_endedStamp);
    writeP64(os, m_toTable);
    writeP64(os, m_commission);
    writeP64(os, m_fromTable);
    writeI8(os, m_potType);
    writeI8(os, m_moneyType);
    writeP64(os, m_sumRake);
}

void CClubPlayerHistoryInfoForTable::read(std::istream& is)
{
    // Starting from a copy keeps the present value of any member not assigned below, and the final
    // move makes the update all or nothing when a read throws.
    CClubPlayerHistoryInfoForTable r(*this);
    r.m_tableId = readU32(is);
    readStr(is, r.m_tableName);
    r.m_clubId = readU32(is);
    readStr(is, r.m_clubName);
    r.m_gameType = readI8(is);
    r.m_lowBet = readP64(is);
    r.m_highBet = readP64(is);
    readStr(is, r.m_startedStamp);
    readStr(is, r.m_endedStamp);
    r.m_toTable = readP64(is);
    r.m_commission = readP64(is);
    // The three money values are read in the order to table, commission, from table; they share
    // one encoding, so a swap would go unnoticed by the reader and only mix up the figures.
    r.m_fromTable = readP64(is);
    r.m_potType = readI8(is);
    r.m_moneyType = readI8(is);
    r.m_sumRake = readP64(is);
    *this = std::move(r);
}

std::uint64_t CClubPlayerHistoryInfoForTable::size() const
{
    // The constant is two four-byte ids plus three one-byte codes: 2 x 4 + 3 = 11. Four strings
    // and six packed amounts make up the rest, each measured from its current value.
    return 11 + sizeStr(m_tableName) + sizeStr(m_clubName) + sizeP64(m_lowBet) + sizeP64(m_highBet) +
           sizeStr(m_startedStamp) + sizeStr(m_endedStamp) + sizeP64(m_toTable) + sizeP64(m_commission) +
           sizeP64(m_fromTable) + sizeP64(m_sumRake);
}

CString CClubPlayerHistoryInfoForTable::toString() const
{
    CString text(kRecordTextReserve);
    text += "CClubPlayerHistoryInfoForTable( tableId=";
    appendDecimal(text, static_cast<unsigned long long>(m_tableId));
    text += ", tableName=";
    text += m_tableName;
    text += ", clubId=";
    appendDecimal(text, static_cast<unsigned long long>(m_clubId));
    text += ", clubName=";
    text += m_clubName;
    text += ", gameType=";
    text += gameTypeKey(m_gameType);
    text += ", lowBet=";
    // Bets and sums are printed as the raw stored integers, with no scaling or currency; the money
    // type appears as its own item near the end.
    appendDecimal(text, static_cast<long long>(m_lowBet));
    text += ", highBet=";
    appendDecimal(text, static_cast<long long>(m_highBet));
    text += ", startedStamp=";
    text += m_startedStamp;
    text += ", endedStamp=";
    text += m_endedStamp;
    text += ", toTable=";
    appendDecimal(text, static_cast<long long>(m_toTable));
    text += ", commission=";
    appendDecimal(text, static_cast<long long>(m_commission));
    text += ", fromTable=";
    appendDecimal(text, static_cast<long long>(m_fromTable));
    text += ", potType=";
    text += potTypeKey(m_potType);
    text += ", moneyType=";
    text += moneyTypeKey(m_moneyType);
    text += ", sumRake=";
    appendDecimal(text, static_cast<long long>(m_sumRake));
    text += ")";
    return text;
}

bool CClubPlayerHistoryInfoForTable::operator==(const CClubPlayerHistoryInfoForTable& o) const
{
    const auto fields = [](const CClubPlayerHistoryInfoForTable& r)
    {
        // Ties references instead of copying values. A new stored field has to be added here as
        // well as in write, read, size and toString, or two entries that differ only in it would
        // compare equal.
        return std::tie(r.m_tableId, r.m_tableName, r.m_clubId, r.m_clubName, r.m_gameType, r.m_lowBet,
                        r.m_highBet, r.m_startedStamp, r.m_endedStamp, r.m_toTable, r.m_commission,
                        r.m_fromTable, r.m_potType, r.m_moneyType, r.m_sumRake);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
