/*
 * Moves a record that ties a tournament id to a group activity id, with its own id and an archived
 * flag, to and from a byte stream and prints it.
 */
#include "records/ctournamentgroupactivityassignementinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

void CTournamentGroupActivityAssignementInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeU32(os, m_tournamentId);
    writeU32(os, m_groupActivityId);
    writeBool(os, m_archived);
}

// Takes the fields in the order write sends them, into a local record, so an exception from the
// stream leaves this object as it was.
void CTournamentGroupActivityAssignementInfo::read(std::istream& is)
{
    CTournamentGroupActivityAssignementInfo r;
    r.m_id = readU32(is);
    r.m_tournamentId = readU32(is);
    r.m_groupActivityId = readU32(is);
    r.m_archived = readBool(is);
    *this = r;
}

CString CTournamentGroupActivityAssignementInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CTournamentGroupActivityAssignementInfo( id=";
    appendDecimal(text, m_id);
    text += ", tournamentId=";
    appendDecimal(text, m_tournamentId);
    text += ", groupActivityId=";
    appendDecimal(text, m_groupActivityId);
    text += ", archived=";
    text += m_archived ? "1" : "0";
    text += " )";
    return text;
}

} // namespace Poker
