#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player level of the room: its place in the order, what its players may do and the money it needs.
class CPlayerLevelInfo : public ISerializable
{
public:
    CPlayerLevelInfo() = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    // The permission word as it travels: bit 0 chat, bit 1 chat colour, bit 2 avatar, other bits as received.
    uint32_t permissions() const;
    void setPermissions(uint32_t word);

    uint32_t m_id = 0;
    uint32_t m_order = 0;
    bool m_allowUseChat = false;
    bool m_allowChangeChatColor = false;
    bool m_allowChangeAvatar = false;
    // Bits of the permission word beyond the three above, kept so that the word travels back whole.
    uint32_t m_otherPermissionBits = 0;
    long long m_minCashAmount = 0;
    lum::base::CStringUtf8 m_name;
};

} // namespace Poker
