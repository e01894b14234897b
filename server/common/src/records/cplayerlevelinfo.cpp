/*
 * Serializes a player level and prints it, with its permissions packed into a single word on the
 * stream and held as three flags in memory. setPermissions() splits the word and permissions()
 * joins it again, and the custom entry in the field table calls them when reading, writing and
 * measuring. Bits without a flag of their own are carried along unchanged.
 */
#include "records/cplayerlevelinfo.h"

#include "recordfields.h"

namespace Poker
{

using namespace recordfields;

namespace
{

constexpr uint32_t kUseChat = 1u << 0;
constexpr uint32_t kChangeChatColor = 1u << 1;
constexpr uint32_t kChangeAvatar = 1u << 2;
// A new flag must be added to this mask too, or its bit would also be kept among the other bits
// and could not be cleared.
constexpr uint32_t kKnownPermissions = kUseChat | kChangeChatColor | kChangeAvatar;

} // namespace

// The stored extra bits are masked first, so that only the flags decide the known bits.
uint32_t CPlayerLevelInfo::permissions() const
{
    return (m_otherPermissionBits & ~kKnownPermissions) | (m_allowUseChat ? kUseChat : 0u) |
           (m_allowChangeChatColor ? kChangeChatColor : 0u) | (m_allowChangeAvatar ? kChangeAvatar : 0u);
}

// For word 13 (binary 1101) chat and avatar become true, color false, and 8 is kept as the other
// bits; permissions() then gives 8 + 1 + 4 = 13 again.
void CPlayerLevelInfo::setPermissions(uint32_t word)
{
    m_allowUseChat = (word & kUseChat) != 0;
    m_allowChangeChatColor = (word & kChangeChatColor) != 0;
    m_allowChangeAvatar = (word & kChangeAvatar) != 0;
    m_otherPermissionBits = word & ~kKnownPermissions;
}

namespace
{

using C = CPlayerLevelInfo;

// The permission word: the three known flags and the other bits as they came.
void writePermissions(std::ostream& os, const C& r)
{
    VU32::write(os, r.permissions());
}
void readPermissions(std::istream& is, C& r)
{
    uint32_t word = 0;
    VU32::read(is, word);
    r.setPermissions(word);
}
std::uint64_t permissionsSize(const C& r)
{
    return VU32::size(r.permissions());
}

constexpr std::tuple kFields{
    wire<VU32>(&C::m_id),
    wire<VU32>(&C::m_order),
    custom<C>(writePermissions, readPermissions, permissionsSize),
    wire<P64>(&C::m_minCashAmount),
    wire<Str>(&C::m_name),
};

// Separate from kFields because the text has its own order and shows the flags one by one.
constexpr std::tuple kTextItems{
    textOnly<Dec>("id", &C::m_id),
    textItem<C>("",
                [](CString& t, const C& r)
                {
                    t += "order=";
                    appendDecimal(t, r.m_order);
                }),
    textOnly<Text>("name", &C::m_name),
    textOnly<Dec>("minCashAmount", &C::m_minCashAmount),
    textOnly<Digit>("allowUseChat", &C::m_allowUseChat),
    textOnly<Digit>("allowChangeChatColor", &C::m_allowChangeChatColor),
    textOnly<Digit>("allowChangeAvatar", &C::m_allowChangeAvatar),
};

} // namespace

KAV_RECORD_BYTES_FROM_FIELDS(C, kFields)

CString CPlayerLevelInfo::toString() const
{
    return text("CPlayerLevelInfo( ", *this, kTextItems, " )", {", ", " = "});
}

} // namespace Poker
