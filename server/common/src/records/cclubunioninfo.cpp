#include "records/cclubunioninfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

#include <tuple>

namespace Poker
{

using namespace lobbywire;

void CClubUnionInfo::write(std::ostream& os) const
{
    writeU32(os, m_id);
    writeStr(os, m_name);
    writeU32(os, m_unionOwnerClubId);
    writeP64(os, m_unionJackpot);
    writeI8(os, m_gamePermissionSchema);
    writeBool(os, m_archived);
    writeU32(os, m_searchId);
    writeU32(os, m_maxClubsPerUnion);
    writeF64(os, m_tableCreationComissionPart);
    writeF64(os, m_tournamentCreationComissionPart);
    writeU32(os, m_groupActivityId);
    writeI8(os, m_maxRoleForUnionMembers);
}

void CClubUnionInfo::read(std::istream& is)
{
    CClubUnionInfo r;
    r.m_id = readU32(is);
    readStr(is, r.m_name);
    r.m_unionOwnerClubId = readU32(is);
    r.m_unionJackpot = readP64(is);
    r.m_gamePermissionSchema = static_cast<int8_t>(readI8(is));
    r.m_archived = readBool(is);
    r.m_searchId = readU32(is);
    r.m_maxClubsPerUnion = readU32(is);
    r.m_tableCreationComissionPart = readF64(is);
    r.m_tournamentCreationComissionPart = readF64(is);
    r.m_groupActivityId = readU32(is);
    r.m_maxRoleForUnionMembers = static_cast<int8_t>(readI8(is));
    *this = std::move(r);
}

std::uint64_t CClubUnionInfo::size() const
{
    // Five uint32, two float64, two int8 codes and the flag.
    return 39 + sizeStr(m_name) + sizeP64(m_unionJackpot);
}

CString CClubUnionInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "ClubUnionInfo( id=";
    appendDecimal(text, m_id);
    text += ", name=";
    text += m_name;
    text += ", unionOwnerClubId=";
    appendDecimal(text, m_unionOwnerClubId);
    text += ", unionJackpot=";
    appendDecimal(text, m_unionJackpot);
    text += ", gamePermissionSchema=";
    appendDecimal(text, static_cast<int>(m_gamePermissionSchema));
    text += ", archived=";
    appendDecimal(text, m_archived ? 1 : 0);
    text += ", searchId=";
    appendDecimal(text, m_searchId);
    text += ", maxClubsPerUnion=";
    appendDecimal(text, static_cast<unsigned long long>(m_maxClubsPerUnion));
    text += ", tableCreationComissionPart=";
    text += CString::fromDouble(m_tableCreationComissionPart);
    text += ", tournamentCreationComissionPart=";
    text += CString::fromDouble(m_tournamentCreationComissionPart);
    text += ", groupActivityId=";
    appendDecimal(text, m_groupActivityId);
    text += ", maxRoleForUnionMembers=";
    appendDecimal(text, static_cast<int>(m_maxRoleForUnionMembers));
    return text;
}

bool CClubUnionInfo::operator==(const CClubUnionInfo& o) const
{
    const auto fields = [](const CClubUnionInfo& r)
    {
        return std::tie(r.m_id, r.m_name, r.m_unionOwnerClubId, r.m_unionJackpot, r.m_gamePermissionSchema,
                        r.m_archived, r.m_searchId, r.m_maxClubsPerUnion, r.m_tableCreationComissionPart,
                        r.m_tournamentCreationComissionPart, r.m_groupActivityId, r.m_maxRoleForUnionMembers);
    };
    return fields(*this) == fields(o);
}

} // namespace Poker
