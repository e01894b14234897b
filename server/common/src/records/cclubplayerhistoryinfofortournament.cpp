#include "records/cclubplayerhistoryinfofortournament.h"

#include "lobbywire.h"
#include "records/codekeys.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubPlayerHistoryInfoForTournament::write(std::ostream& os) const
{
    writeU32(os, m_tournamentId);
    writeStr(os, m_tournamentName);
    writeU32(os, m_clubId);
    writeStr(os, m_clubName);
    writeI8(os, m_gameType);
    writeI8(os, m_potType);
    writeStr(os, m_startedStamp);
    writeStr(os, m_endedStamp);
    writeP64(os, m_buyin);
    writeP64(os, m_prize);
    writeI8(os, m_moneyType);
    writeI32(os, m_place);
    writeI8(os, m_tournamentType);
}

void CClubPlayerHistoryInfoForTournament::read(std::istream& is)
{
    CClubPlayerHistoryInfoForTournament r(*this);
    r.m_tournamentId = readU32(is);
    readStr(is, r.m_tournamentName);
    r.m_clubId = readU32(is);
    readStr(is, r.m_clubName);
    r.m_gameType = readI8(is);
    r.m_potType = readI8(is);
    readStr(is, r.m_startedStamp);
    readStr(is, r.m_endedStamp);
    r.m_buyin = readP64(is);
    r.m_prize = readP64(is);
    r.m_moneyType = readI8(is);
    r.m_place = readI32(is);
    r.m_tournamentType = readI8(is);
    *this = std::move(r);
}

std::uint64_t CClubPlayerHistoryInfoForTournament::size() const
{
    return 16 + sizeStr(m_tournamentName) + sizeStr(m_clubName) + sizeStr(m_startedStamp) +
           sizeStr(m_endedStamp) + sizeP64(m_buyin) + sizeP64(m_prize);
}

CString CClubPlayerHistoryInfoForTournament::toString() const
{
    CString text(kRecordTextReserve);
    text += "CClubPlayerHistoryInfoForTournament( tournamentId=";
    appendDecimal(text, static_cast<unsigned long long>(m_tournamentId));
    text += ", tournamentName=";
    text += m_tournamentName;
    text += ", clubId=";
    appendDecimal(text, static_cast<unsigned long long>(m_clubId));
    text += ", clubName=";
    text += m_clubName;
    text += ", gameType=";
    text += gameTypeKey(m_gameType);
    text += ", potType=";
    text += potTypeKey(m_potType);
    text += ", startedStamp=";
    text += m_startedStamp;
    text += ", endedStamp=";
    text += m_endedStamp;
    text += ", buyin=";
    appendDecimal(text, static_cast<long long>(m_buyin));
    text += ", prize=";
    appendDecimal(text, static_cast<long long>(m_prize));
    text += ", moneyType=";
    text += moneyTypeKey(m_moneyType);
    text += ", place=";
    appendDecimal(text, static_cast<long long>(m_place));
    text += ", tournamentType=";
    appendDecimal(text, static_cast<long long>(m_tournamentType));
    text += ")";
    return text;
}

bool CClubPlayerHistoryInfoForTournament::operator==(const CClubPlayerHistoryInfoForTournament& o) const
{
    const auto fields = [](const CClubPlayerHistoryInfoForTournament& r)
    {
        return std::tie(r.m_tournamentId, r.m_tournamentName, r.m_clubId, r.m_clubName, r.m_gameType,
                        r.m_potType, r.m_startedStamp, r.m_endedStamp, r.m_buyin, r.m_prize, r.m_moneyType,
                        r.m_place, r.m_tournamentType);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
