#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>

namespace Poker
{

// A player who is online: id, nickname and address text.
class CConnectedPlayerInfo : public ISerializable
{
public:
    CConnectedPlayerInfo() = default;
    CConnectedPlayerInfo(const CConnectedPlayerInfo&) = default;
    CConnectedPlayerInfo& operator=(const CConnectedPlayerInfo&) = default;
    ~CConnectedPlayerInfo() override = default;

    void write(std::ostream& os) const override;
    // On failure the record keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    lum::base::CStringUtf8 toString() const override;

    uint32_t m_id = 0;
    lum::base::CStringUtf8 m_nick;
    lum::base::CStringUtf8 m_ip;
};

} // namespace Poker
