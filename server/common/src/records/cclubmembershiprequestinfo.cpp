#include "records/cclubmembershiprequestinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubMembershipRequestInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeU32(os, m_clubId);
    writeU32(os, m_playerId);
    writeBool(os, m_reviewed);
    writeBool(os, m_accepted);
    writeStr(os, m_requestTimestamp);
    writeStr(os, m_decisionTimestamp);
    writeStr(os, m_comment);
    writeStr(os, m_requestText);
    writeStr(os, m_playerNick);
    writeU32(os, m_playerAvatarId);
}

void CClubMembershipRequestInfo::read(std::istream& is)
{
    CClubMembershipRequestInfo r(*this);
    r.m_id = readU32(is);
    r.m_clubId = readU32(is);
    r.m_playerId = readU32(is);
    r.m_reviewed = readBool(is);
    r.m_accepted = readBool(is);
    readStr(is, r.m_requestTimestamp);
    readStr(is, r.m_decisionTimestamp);
    readStr(is, r.m_comment);
    readStr(is, r.m_requestText);
    readStr(is, r.m_playerNick);
    r.m_playerAvatarId = readU32(is);
    *this = std::move(r);
}

std::uint64_t CClubMembershipRequestInfo::size() const
{
    return 18 + sizeStr(m_requestTimestamp) + sizeStr(m_decisionTimestamp) + sizeStr(m_comment) +
           sizeStr(m_requestText) + sizeStr(m_playerNick);
}

CString CClubMembershipRequestInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "ClubMembershipRequestInfo( id=";
    appendDecimal(text, static_cast<unsigned long long>(m_id));
    text += ",clubId=";
    appendDecimal(text, static_cast<unsigned long long>(m_clubId));
    text += ",playerId=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerId));
    text += ",reviewed=";
    appendDecimal(text, m_reviewed ? 1 : 0);
    text += ",accepted=";
    appendDecimal(text, m_accepted ? 1 : 0);
    text += ",requestTimestamp=";
    text += m_requestTimestamp;
    text += ",decisionTimestamp=";
    text += m_decisionTimestamp;
    text += ",comment=";
    text += m_comment;
    text += ",requestText=";
    text += m_requestText;
    text += ",playerNick=";
    text += m_playerNick;
    text += ",playerAvatarId=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerAvatarId));
    text += " )";
    return text;
}

bool CClubMembershipRequestInfo::operator==(const CClubMembershipRequestInfo& o) const
{
    const auto fields = [](const CClubMembershipRequestInfo& r)
    {
        return std::tie(r.m_id, r.m_clubId, r.m_playerId, r.m_reviewed, r.m_accepted, r.m_requestTimestamp,
                        r.m_decisionTimestamp, r.m_comment, r.m_requestText, r.m_playerNick,
                        r.m_playerAvatarId);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
