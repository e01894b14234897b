#include "records/cclubtournamentregistrationrequestinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubTournamentRegistrationRequestInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeU32(os, m_clubId);
    writeU32(os, m_tournamentId);
    writeU32(os, m_playerId);
    writeU8(os, m_playerEntryIdx);
    writeBool(os, m_reviewed);
    writeBool(os, m_accepted);
    writeStr(os, m_requestTimestamp);
    writeStr(os, m_decisionTimestamp);
    writeStr(os, m_playerNick);
    writeU32(os, m_playerAvatarId);
}

void CClubTournamentRegistrationRequestInfo::read(std::istream& is)
{
    CClubTournamentRegistrationRequestInfo r(*this);
    r.m_id = readU32(is);
    r.m_clubId = readU32(is);
    r.m_tournamentId = readU32(is);
    r.m_playerId = readU32(is);
    r.m_playerEntryIdx = readU8(is);
    r.m_reviewed = readBool(is);
    r.m_accepted = readBool(is);
    readStr(is, r.m_requestTimestamp);
    readStr(is, r.m_decisionTimestamp);
    readStr(is, r.m_playerNick);
    r.m_playerAvatarId = readU32(is);
    *this = std::move(r);
}

std::uint64_t CClubTournamentRegistrationRequestInfo::size() const
{
    return 23 + sizeStr(m_requestTimestamp) + sizeStr(m_decisionTimestamp) + sizeStr(m_playerNick);
}

CString CClubTournamentRegistrationRequestInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "ClubTournamentRegistrationRequestInfo( id=";
    appendDecimal(text, static_cast<unsigned long long>(m_id));
    text += ",clubId=";
    appendDecimal(text, static_cast<unsigned long long>(m_clubId));
    text += ",playerId=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerId));
    text += ",playerEntryIdx=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerEntryIdx));
    text += ",reviewed=";
    appendDecimal(text, m_reviewed ? 1 : 0);
    text += ",accepted=";
    appendDecimal(text, m_accepted ? 1 : 0);
    text += ",requestTimestamp=";
    text += m_requestTimestamp;
    text += ",decisionTimestamp=";
    text += m_decisionTimestamp;
    text += ",playerNick=";
    text += m_playerNick;
    text += ",playerAvatarId=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerAvatarId));
    text += " )";
    return text;
}

bool CClubTournamentRegistrationRequestInfo::operator==(const CClubTournamentRegistrationRequestInfo& o) const
{
    const auto fields = [](const CClubTournamentRegistrationRequestInfo& r)
    {
        return std::tie(r.m_id, r.m_clubId, r.m_tournamentId, r.m_playerId, r.m_playerEntryIdx, r.m_reviewed,
                        r.m_accepted, r.m_requestTimestamp, r.m_decisionTimestamp, r.m_playerNick,
                        r.m_playerAvatarId);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
