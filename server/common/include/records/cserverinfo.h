#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// One server of the room: its role slot, address and the game types it runs.
class CServerInfo : public ISerializable
{
public:
    CServerInfo() = default;
    CServerInfo(const CServerInfo&) = default;
    CServerInfo& operator=(const CServerInfo&) = default;
    ~CServerInfo() override = default;

    void write(std::ostream& os) const override;
    // Replaces the game types by those read. On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    bool operator==(const CServerInfo& other) const;
    bool operator!=(const CServerInfo& other) const { return !(*this == other); }

    bool servesGameType(int32_t gameType) const;

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_slot;
    bool m_terminating = false;
    bool m_isAppServer = false;
    uint32_t m_upTime = 0;
    lum::base::CStringUtf8 m_host;
    uint32_t m_port = 0;
    std::vector<int32_t> m_gameTypes;
};

} // namespace Poker
