/*
 * Handles one player's line in an owner's table history: identity, money moved, play times and
 * totals. Write and read use the same order, with the avatar id and display name placed after the
 * two stamps, away from the player id and nick. Money values are packed, so the length of a line
 * depends on their size as well as on its strings.
 */
#include "records/cclubownerhistoryplayerinfofortable.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubOwnerHistoryPlayerInfoForTable::write(std::ostream& os) const
{
    writeU32(os, m_playerId);
    writeStr(os, m_playerNick);
    writeP64(os, m_toTable);
    writeP64(os, m_commission);
    writeP64(os, m_fromTable);
    writeStr(os, m_startedStamp);
    writeStr(os, m_endedStamp);
    // These fields stand after the stamps, and moving them up beside the nick would make read take
    // stamp bytes for an avatar id.
    writeU32(os, m_avatarId);
    writeStr(os, m_displayName);
    writeP64(os, m_sumRake);
    writeU32(os, m_sumHands);
    writeP64(os, m_sumIns);
}

void CClubOwnerHistoryPlayerInfoForTable::read(std::istream& is)
{
    // The line is rebuilt in a copy and moved over this object last, so a throwing read never
    // leaves a mix of old and new fields.
    CClubOwnerHistoryPlayerInfoForTable r(*this);
    r.m_playerId = readU32(is);
    readStr(is, r.m_playerNick);
    r.m_toTable = readP64(is);
    r.m_commission = readP64(is);
    r.m_fromTable = readP64(is);
    readStr(is, r.m_startedStamp);
    readStr(is, r.m_endedStamp);
    r.m_avatarId = readU32(is);
    readStr(is, r.m_displayName);
    r.m_sumRake = readP64(is);
    r.m_sumHands = readU32(is);
    r.m_sumIns = readP64(is);
    *this = std::move(r);
}

std::uint64_t CClubOwnerHistoryPlayerInfoForTable::size() const
{
    // The 12 stands for the player id, avatar id and hand count at four bytes each. The four
    // strings and five packed values are measured, so a larger amount can lengthen the record.
    return 12 + sizeStr(m_playerNick) + sizeP64(m_toTable) + sizeP64(m_commission) + sizeP64(m_fromTable) +
           sizeStr(m_startedStamp) + sizeStr(m_endedStamp) + sizeStr(m_displayName) + sizeP64(m_sumRake) +
           sizeP64(m_sumIns);
}

CString CClubOwnerHistoryPlayerInfoForTable::toString() const
{
    CString text(kRecordTextReserve);
    text += "CClubOwnerHistoryPlayerInfoForTable(playerId=";
    appendDecimal(text, static_cast<unsigned long long>(m_playerId));
    text += ", playerNick=";
    text += m_playerNick;
    text += ", toTable=";
    // The money fields are cast to a signed type, so a negative amount prints with its minus sign;
    // ids and the hand count use the unsigned form.
    appendDecimal(text, static_cast<long long>(m_toTable));
    text += ", commission=";
    appendDecimal(text, static_cast<long long>(m_commission));
    text += ", fromTable=";
    appendDecimal(text, static_cast<long long>(m_fromTable));
    text += ", startedStamp=";
    text += m_startedStamp;
    text += ", endedStamp=";
    text += m_endedStamp;
    text += ", avatarId=";
    appendDecimal(text, static_cast<unsigned long long>(m_avatarId));
    text += ", displayName=";
    text += m_displayName;
    text += ", sumRake=";
    appendDecimal(text, static_cast<long long>(m_sumRake));
    text += ", sumHands=";
    appendDecimal(text, static_cast<unsigned long long>(m_sumHands));
    text += ", sumIns=";
    appendDecimal(text, static_cast<long long>(m_sumIns));
    text += ")";
    return text;
}

bool CClubOwnerHistoryPlayerInfoForTable::operator==(const CClubOwnerHistoryPlayerInfoForTable& o) const
{
    const auto fields = [](const CClubOwnerHistoryPlayerInfoForTable& r)
    {
        // All twelve stored fields count, including nick, display name and avatar, so the same
        // player with a changed nick gives an unequal line.
        return std::tie(r.m_playerId, r.m_playerNick, r.m_toTable, r.m_commission, r.m_fromTable,
                        r.m_startedStamp, r.m_endedStamp, r.m_avatarId, r.m_displayName, r.m_sumRake,
                        r.m_sumHands, r.m_sumIns);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
