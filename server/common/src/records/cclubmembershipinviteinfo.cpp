/*
 * Stores, restores, prints and compares an invitation of a player to a club. Ids and the two flags
 * come first in the bytes, followed by three strings, and write and read share that order. Its
 * size is a fixed part plus the measured strings.
 */
#include "records/cclubmembershipinviteinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubMembershipInviteInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeU32(os, m_clubId);
    writeU32(os, m_playerId);
    // The two flags are stored independently, so the format itself can hold any combination of
    // reviewed and accepted.
    writeBool(os, m_reviewed);
    writeBool(os, m_accepted);
    writeStr(os, m_comment);
    writeStr(os, m_inviteTimestamp);
    writeStr(os, m_decisionTimestamp);
}

void CClubMembershipInviteInfo::read(std::istream& is)
{
    // Works on a copy of this record and moves it back at the end; an exception from a read in
    // between leaves this object unchanged.
    CClubMembershipInviteInfo r(*this);
    r.m_id = readU32(is);
    r.m_clubId = readU32(is);
    r.m_playerId = readU32(is);
    r.m_reviewed = readBool(is);
    r.m_accepted = readBool(is);
    readStr(is, r.m_comment);
    readStr(is, r.m_inviteTimestamp);
    readStr(is, r.m_decisionTimestamp);
    *this = std::move(r);
}

std::uint64_t CClubMembershipInviteInfo::size() const
{
    // Three four-byte ids and two one-byte flags make 3 x 4 + 2 = 14.
    return 14 + sizeStr(m_comment) + sizeStr(m_inviteTimestamp) + sizeStr(m_decisionTimestamp);
}

CString CClubMembershipInviteInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "ClubMembershipInviteInfo( id=";
    appendDecimal(text, static_cast<unsigned long long>(m_id));
    // Separators in this text are commas without a space, so a parser or test that expects ", "
    // will not match.
    text += ",clubId=";
    appendDecimal(text, static_cast<unsigned long long>(m_clubId));
    text += ",playerId=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerId));
    text += ",reviewed=";
    appendDecimal(text, m_reviewed ? 1 : 0);
    text += ",accepted=";
    appendDecimal(text, m_accepted ? 1 : 0);
    text += ",comment=";
    text += m_comment;
    text += ",inviteTimestamp=";
    text += m_inviteTimestamp;
    text += ",decisionTimestamp=";
    text += m_decisionTimestamp;
    text += " )";
    return text;
}

bool CClubMembershipInviteInfo::operator==(const CClubMembershipInviteInfo& o) const
{
    const auto fields = [](const CClubMembershipInviteInfo& r)
    {
        // Takes in all eight fields that write emits, so two records that differ only in a
        // timestamp are unequal.
        return std::tie(r.m_id, r.m_clubId, r.m_playerId, r.m_reviewed, r.m_accepted, r.m_comment,
                        r.m_inviteTimestamp, r.m_decisionTimestamp);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
