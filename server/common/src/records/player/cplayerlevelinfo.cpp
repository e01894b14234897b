/*
 * Sends a player level as bytes and prints it as text, from two tables with orders of their own.
 * The three permission booleans and the leftover bits travel as one word: writing and sizing take
 * it from permissions(), and reading hands it to setPermissions(), which splits it again. The text
 * shows the booleans one by one and leaves the leftover bits out.
 */
#include "records/player/cplayerlevelinfo.h"

#include "../base/recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

constexpr uint32_t kUseChat = 1u << 0;
constexpr uint32_t kChangeChatColor = 1u << 1;
constexpr uint32_t kChangeAvatar = 1u << 2;
constexpr uint32_t kKnownPermissions = kUseChat | kChangeChatColor | kChangeAvatar;

} // namespace

uint32_t CPlayerLevelInfo::permissions() const
{
    // The known bits are masked out of the leftovers, so a cleared boolean cannot come back
    // through them. With leftovers 0x10 and chat and avatar allowed, the word is 0x10 | 1 | 4 =
    // 0x15.
    return (m_otherPermissionBits & ~kKnownPermissions) | (m_allowUseChat ? kUseChat : 0u) |
           (m_allowChangeChatColor ? kChangeChatColor : 0u) | (m_allowChangeAvatar ? kChangeAvatar : 0u);
}

void CPlayerLevelInfo::setPermissions(uint32_t word)
{
    m_allowUseChat = (word & kUseChat) != 0;
    m_allowChangeChatColor = (word & kChangeChatColor) != 0;
    m_allowChangeAvatar = (word & kChangeAvatar) != 0;
    // Bits without a boolean are kept, so a word such as 0x15 comes back from permissions()
    // unchanged.
    m_otherPermissionBits = word & ~kKnownPermissions;
}

namespace
{

// The permission word: the three known flags and the other bits as they came.
void writePermissions(std::ostream& os, const CPlayerLevelInfo& r)
{
    VU32::write(os, r.permissions());
}
void readPermissions(std::istream& is, CPlayerLevelInfo& r)
{
    uint32_t word = 0;
    VU32::read(is, word);
    r.setPermissions(word);
}
std::uint64_t permissionsSize(const CPlayerLevelInfo& r)
{
    // Measures the same joined word that writePermissions sends, so size and bytes agree.
    return VU32::size(r.permissions());
}

constexpr std::tuple kPlayerLevelInfoFields{
    wire<VU32>(&CPlayerLevelInfo::m_id),
    wire<VU32>(&CPlayerLevelInfo::m_order),
    custom<CPlayerLevelInfo>(writePermissions, readPermissions, permissionsSize),
    wire<P64>(&CPlayerLevelInfo::m_minCashAmount),
    wire<Str>(&CPlayerLevelInfo::m_name),
};

constexpr std::tuple kPlayerLevelInfoTextItems{
    textOnly<Dec>("id", &CPlayerLevelInfo::m_id),
    textItem<CPlayerLevelInfo>("",
                               [](CString& t, const CPlayerLevelInfo& r)
                               {
                                   // The label is added by hand, giving "order=3" where the other
                                   // items use the " = " that toString() passes.
                                   t += "order=";
                                   appendDecimal(t, r.m_order);
                               }),
    textOnly<Text>("name", &CPlayerLevelInfo::m_name),
    textOnly<Dec>("minCashAmount", &CPlayerLevelInfo::m_minCashAmount),
    textOnly<Digit>("allowUseChat", &CPlayerLevelInfo::m_allowUseChat),
    textOnly<Digit>("allowChangeChatColor", &CPlayerLevelInfo::m_allowChangeChatColor),
    textOnly<Digit>("allowChangeAvatar", &CPlayerLevelInfo::m_allowChangeAvatar),
};

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(CPlayerLevelInfo, kPlayerLevelInfoFields)

CString CPlayerLevelInfo::toString() const
{
    return text("CPlayerLevelInfo( ", *this, kPlayerLevelInfoTextItems, " )", {", ", " = "});
}

} // namespace Poker
