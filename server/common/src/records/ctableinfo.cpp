/*
 * Joins three parts of a table's description, permanent, state and group activity, into one record
 * behind a head of table id and change state. An unchanged record consists of the head alone. The
 * parts are written, read and printed in the same order.
 */
#include "records/ctableinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CTableInfo::write(std::ostream& os) const
{
    writeU32(os, m_tableId);
    writeI8(os, m_changeState);
    if (isUnchanged())
    {
        return;
    }
    writePermanentFields(os);
    writeStateFields(os);
    writeGroupActivityFields(os);
}

void CTableInfo::read(std::istream& is)
{
    // A copy of this object, so that a record marked unchanged leaves the values of the three
    // parts as they were.
    CTableInfo r(*this);
    r.m_tableId = readU32(is);
    r.m_changeState = readI8(is);
    if (!r.isUnchanged())
    {
        r.readPermanentFields(is);
        r.readStateFields(is);
        r.readGroupActivityFields(is);
    }
    *this = std::move(r);
}

std::uint64_t CTableInfo::size() const
{
    if (isUnchanged())
    {
        // Table id 4 and change state 1.
        return 5;
    }
    return 5 + permanentFieldsSize() + stateFieldsSize() + groupActivityFieldsSize();
}

CString CTableInfo::toString() const
{
    CString text(kRecordTextReserve);
    appendHead(text);
    if (isUnchanged())
    {
        text += " [UNCHANGED]";
        return text;
    }
    appendPermanentItems(text);
    appendStateItems(text);
    appendGroupActivityItems(text);
    return text;
}

bool CTableInfo::operator==(const CTableInfo& other) const
{
    // The casts pick the comparison of each base; without them the call would come back to this
    // operator and recurse.
    return static_cast<const CTableInfoPermanent&>(*this) == other &&
           static_cast<const CTableInfoState&>(*this) == other &&
           static_cast<const CTableInfoGroupActivity&>(*this) == other;
}

void CTableInfo::resetClubFields()
{
    m_isClubTable = false;
    m_needClubOwnerConfirm = false;
    m_clubIsAutoResumedByNumPlayers = false;
    m_club = 0;
    m_playTimeLimit = 0;
    m_clubAutoResumedNumPlayers = 0;
    m_clubDoneAutoResumeByNumPlayers = false;
    m_clubDoneManualResume = false;
    // The unset stamp is an all-zero date and time, not an empty string.
    m_clubResumeStamp = "0000-00-00 00:00:00";
}

} // namespace Poker
