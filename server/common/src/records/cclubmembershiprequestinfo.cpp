/*
 * Handles a request to join a club, whose leading fields are delegated to the clubrequestwire
 * helpers. Each method deals with that head first and then adds the comment, request text, nick
 * and avatar id itself.
 */
#include "records/cclubmembershiprequestinfo.h"

#include "clubrequestwire.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubMembershipRequestInfo::write(std::ostream& os) const
{
    // The head has to come first here and in read, since nothing in the bytes marks where it ends.
    clubrequestwire::writeHead(os, *this);
    writeStr(os, m_comment);
    writeStr(os, m_requestText);
    writeStr(os, m_playerNick);
    writeU32(os, m_playerAvatarId);
}

void CClubMembershipRequestInfo::read(std::istream& is)
{
    // The copy receives the head and the remaining fields, and replaces this object only when all
    // of them are in.
    CClubMembershipRequestInfo r(*this);
    clubrequestwire::readHead(is, r);
    readStr(is, r.m_comment);
    readStr(is, r.m_requestText);
    readStr(is, r.m_playerNick);
    r.m_playerAvatarId = readU32(is);
    *this = std::move(r);
}

std::uint64_t CClubMembershipRequestInfo::size() const
{
    // The 4 is the avatar id; the head reports its own length.
    return clubrequestwire::headSize(*this) + 4 + sizeStr(m_comment) + sizeStr(m_requestText) +
           sizeStr(m_playerNick);
}

CString CClubMembershipRequestInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "ClubMembershipRequestInfo( ";
    clubrequestwire::appendHead(text, *this);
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
        // Joins the head's tuple with the four local fields, so a field added to headTie takes
        // part in this comparison without a change here.
        return std::tuple_cat(clubrequestwire::headTie(r),
                              std::tie(r.m_comment, r.m_requestText, r.m_playerNick, r.m_playerAvatarId));
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
