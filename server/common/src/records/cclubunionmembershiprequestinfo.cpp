#include "records/cclubunionmembershiprequestinfo.h"

#include "clubrequestwire.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubUnionMembershipRequestInfo::write(std::ostream& os) const
{
    clubrequestwire::writeHead(os, *this);
    writeStr(os, m_comment);
    writeStr(os, m_requestText);
    writeStr(os, m_clubName);
    writeU32(os, m_clubAvatarId);
    writeU32(os, m_clubSearchId);
}

void CClubUnionMembershipRequestInfo::read(std::istream& is)
{
    CClubUnionMembershipRequestInfo r(*this);
    clubrequestwire::readHead(is, r);
    readStr(is, r.m_comment);
    readStr(is, r.m_requestText);
    readStr(is, r.m_clubName);
    r.m_clubAvatarId = readU32(is);
    r.m_clubSearchId = readU32(is);
    *this = std::move(r);
}

std::uint64_t CClubUnionMembershipRequestInfo::size() const
{
    return clubrequestwire::headSize(*this) + 8 + sizeStr(m_comment) + sizeStr(m_requestText) +
           sizeStr(m_clubName);
}

CString CClubUnionMembershipRequestInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "ClubUnionMembershipRequestInfo( ";
    clubrequestwire::appendHead(text, *this);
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
        return std::tuple_cat(
            clubrequestwire::headTie(r),
            std::tie(r.m_comment, r.m_requestText, r.m_clubName, r.m_clubAvatarId, r.m_clubSearchId));
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
