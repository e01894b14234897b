#include "records/cclubtableparticipationrequestinfo.h"

#include "clubrequestwire.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubTableParticipationRequestInfo::write(std::ostream& os) const
{
    clubrequestwire::writeHead(os, *this);
    writeP64(os, m_buyIn);
    writeStr(os, m_playerNick);
    writeU32(os, m_playerAvatarId);
}

void CClubTableParticipationRequestInfo::read(std::istream& is)
{
    CClubTableParticipationRequestInfo r(*this);
    clubrequestwire::readHead(is, r);
    r.m_buyIn = readP64(is);
    readStr(is, r.m_playerNick);
    r.m_playerAvatarId = readU32(is);
    *this = std::move(r);
}

std::uint64_t CClubTableParticipationRequestInfo::size() const
{
    return clubrequestwire::headSize(*this) + 4 + sizeP64(m_buyIn) + sizeStr(m_playerNick);
}

CString CClubTableParticipationRequestInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "ClubTableParticipationRequestInfo( ";
    clubrequestwire::appendHead(text, *this);
    text += ",buyIn=";
    appendDecimal(text, static_cast<long long>(m_buyIn));
    text += ",playerNick=";
    text += m_playerNick;
    text += ",playerAvatarId=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerAvatarId));
    text += " )";
    return text;
}

bool CClubTableParticipationRequestInfo::operator==(const CClubTableParticipationRequestInfo& o) const
{
    const auto fields = [](const CClubTableParticipationRequestInfo& r)
    {
        return std::tuple_cat(clubrequestwire::headTie(r),
                              std::tie(r.m_buyIn, r.m_playerNick, r.m_playerAvatarId));
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
