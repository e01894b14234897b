#include "records/cplayerlevelinfo.h"

#include "lobbywire.h"
#include "records/recordtext.h"

namespace Poker
{

using namespace lobbywire;

namespace
{

constexpr uint32_t kUseChat = 1u << 0;
constexpr uint32_t kChangeChatColor = 1u << 1;
constexpr uint32_t kChangeAvatar = 1u << 2;
constexpr uint32_t kKnownPermissions = kUseChat | kChangeChatColor | kChangeAvatar;

} // namespace

uint32_t CPlayerLevelInfo::permissions() const
{
    return (m_otherPermissionBits & ~kKnownPermissions) | (m_allowUseChat ? kUseChat : 0u) |
           (m_allowChangeChatColor ? kChangeChatColor : 0u) | (m_allowChangeAvatar ? kChangeAvatar : 0u);
}

void CPlayerLevelInfo::setPermissions(uint32_t word)
{
    m_allowUseChat = (word & kUseChat) != 0;
    m_allowChangeChatColor = (word & kChangeChatColor) != 0;
    m_allowChangeAvatar = (word & kChangeAvatar) != 0;
    m_otherPermissionBits = word & ~kKnownPermissions;
}

void CPlayerLevelInfo::write(std::ostream& os) const
{
    writeVU32(os, m_id);
    writeVU32(os, m_order);
    writeVU32(os, permissions());
    writeP64(os, m_minCashAmount);
    writeStr(os, m_name);
}

void CPlayerLevelInfo::read(std::istream& is)
{
    CPlayerLevelInfo r;
    r.m_id = readVU32(is);
    r.m_order = readVU32(is);
    r.setPermissions(readVU32(is));
    r.m_minCashAmount = readP64(is);
    readStr(is, r.m_name);
    *this = std::move(r);
}

std::uint64_t CPlayerLevelInfo::size() const
{
    return sizeVU32(m_id) + sizeVU32(m_order) + sizeVU32(permissions()) + sizeP64(m_minCashAmount) +
           sizeStr(m_name);
}

CString CPlayerLevelInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CPlayerLevelInfo( id = ";
    appendDecimal(text, m_id);
    text += ", order=";
    appendDecimal(text, m_order);
    text += ", name = ";
    text += m_name;
    text += ", minCashAmount = ";
    appendDecimal(text, m_minCashAmount);
    text += ", allowUseChat = ";
    text += m_allowUseChat ? "1" : "0";
    text += ", allowChangeChatColor = ";
    text += m_allowChangeChatColor ? "1" : "0";
    text += ", allowChangeAvatar = ";
    text += m_allowChangeAvatar ? "1" : "0";
    text += " )";
    return text;
}

} // namespace Poker
