/*
 * Carries the summary of one club tournament between bytes, memory and text, and compares two
 * summaries. Write and read follow one fixed order, while the text uses an order of its own. The
 * four type codes are single bytes in the stream and become keys when printed.
 */
#include "records/cclubownerhistoryinfofortournament.h"

#include "lobbywire.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubOwnerHistoryInfoForTournament::write(std::ostream& os) const
{
    writeU32(os, m_tournamentId);
    writeStr(os, m_tournamentName);
    writeU32(os, m_clubId);
    writeStr(os, m_clubName);
    writeI8(os, m_gameType);
    writeI8(os, m_potType);
    writeP64(os, m_sumBuyIns);
    writeP64(os, m_sumCommission);
    writeI8(os, m_moneyType);
    writeStr(os, m_endedStamp);
    // The tournament type is the last byte of the record, although the text shows it next to the
    // other codes.
    writeI8(os, m_tourType);
}

void CClubOwnerHistoryInfoForTournament::read(std::istream& is)
{
    // Changes are collected in a copy, so this object keeps its old values if a read throws.
    CClubOwnerHistoryInfoForTournament r(*this);
    r.m_tournamentId = readU32(is);
    readStr(is, r.m_tournamentName);
    r.m_clubId = readU32(is);
    readStr(is, r.m_clubName);
    r.m_gameType = readI8(is);
    r.m_potType = readI8(is);
    r.m_sumBuyIns = readP64(is);
    r.m_sumCommission = readP64(is);
    r.m_moneyType = readI8(is);
    readStr(is, r.m_endedStamp);
    r.m_tourType = readI8(is);
    *this = std::move(r);
}

std::uint64_t CClubOwnerHistoryInfoForTournament::size() const
{
    // Two four-byte ids and four one-byte codes: 2 x 4 + 4 = 12. The names, the stamp and the
    // packed sums vary in length and are added separately.
    return 12 + sizeStr(m_tournamentName) + sizeStr(m_clubName) + sizeP64(m_sumBuyIns) +
           sizeP64(m_sumCommission) + sizeStr(m_endedStamp);
}

CString CClubOwnerHistoryInfoForTournament::toString() const
{
    CString text(kRecordTextReserve);
    text += "CClubOwnerHistoryInfoForTournament( tournamentId=";
    appendDecimal(text, static_cast<unsigned long long>(m_tournamentId));
    text += ", tournamentName=";
    text += m_tournamentName;
    text += ", clubId=";
    appendDecimal(text, static_cast<unsigned long long>(m_clubId));
    text += ", clubName=";
    text += m_clubName;
    text += ", gameType=";
    // Groups all four codes together ahead of the sums; this affects the text alone, so it is no
    // guide to the byte layout.
    text += gameTypeKey(m_gameType);
    text += ", potType=";
    text += potTypeKey(m_potType);
    text += ", moneyType=";
    text += moneyTypeKey(m_moneyType);
    text += ", tourType=";
    text += tournamentTypeKey(m_tourType);
    text += ", sumBuyIns=";
    appendDecimal(text, static_cast<long long>(m_sumBuyIns));
    text += ", sumCommission=";
    appendDecimal(text, static_cast<long long>(m_sumCommission));
    text += ", endedStamp=";
    text += m_endedStamp;
    text += ")";
    return text;
}

bool CClubOwnerHistoryInfoForTournament::operator==(const CClubOwnerHistoryInfoForTournament& o) const
{
    const auto fields = [](const CClubOwnerHistoryInfoForTournament& r)
    {
        // Lists the eleven fields in byte order, which makes it easy to check against write when a
        // field is added.
        return std::tie(r.m_tournamentId, r.m_tournamentName, r.m_clubId, r.m_clubName, r.m_gameType,
                        r.m_potType, r.m_sumBuyIns, r.m_sumCommission, r.m_moneyType, r.m_endedStamp,
                        r.m_tourType);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
