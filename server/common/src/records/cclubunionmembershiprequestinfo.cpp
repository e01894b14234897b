#include "records/cclubunionmembershiprequestinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubUnionMembershipRequestInfo::write(std::ostream& os) const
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
    writeStr(os, m_clubName);
    writeU32(os, m_clubAvatarId);
    writeU32(os, m_clubSearchId);
}

void CClubUnionMembershipRequestInfo::read(std::istream& is)
{
    CClubUnionMembershipRequestInfo r(*this);
    r.m_id = readU32(is);
    r.m_clubId = readU32(is);
    r.m_playerId = readU32(is);
    r.m_reviewed = readBool(is);
    r.m_accepted = readBool(is);
    readStr(is, r.m_requestTimestamp);
    readStr(is, r.m_decisionTimestamp);
    readStr(is, r.m_comment);
    readStr(is, r.m_requestText);
    readStr(is, r.m_clubName);
    r.m_clubAvatarId = readU32(is);
    r.m_clubSearchId = readU32(is);
    *this = std::move(r);
}

std::uint64_t CClubUnionMembershipRequestInfo::size() const
{
    return 22 + sizeStr(m_requestTimestamp) + sizeStr(m_decisionTimestamp) + sizeStr(m_comment) +
           sizeStr(m_requestText) + sizeStr(m_clubName);
}

CString CClubUnionMembershipRequestInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "ClubUnionMembershipRequestInfo( id=";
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
    text += ",clubName=";
    text += m_clubName;
    text += ",clubAvatarId=";
    appendDecimal(text, static_cast<unsigned long long>(m_clubAvatarId));
    text += ",clubSearchId=";
    appendDecimal(text, static_cast<unsigned long long>(m_clubSearchId));
    text += " )";
    return text;
}

bool CClubUnionMembershipRequestInfo::operator==(const CClubUnionMembershipRequestInfo& o) const
{
    const auto fields = [](const CClubUnionMembershipRequestInfo& r)
    {
        return std::tie(r.m_id, r.m_clubId, r.m_playerId, r.m_reviewed, r.m_accepted, r.m_requestTimestamp,
                        r.m_decisionTimestamp, r.m_comment, r.m_requestText, r.m_clubName, r.m_clubAvatarId,
                        r.m_clubSearchId);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
