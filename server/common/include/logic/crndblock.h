#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"

#include <array>
#include <cstdint>

namespace Poker
{

constexpr std::size_t rndBlockSizeInBytes = 256;

// A block of random bytes handed out by a server, consumed as 32-bit values.
// On the wire: the 256 bytes, raw; the read position does not travel.
class CRndBlock : public ISerializable
{
public:
    using CBytes = std::array<uint8_t, rndBlockSizeInBytes>;

    // An empty block: zero bytes, no value remaining.
    CRndBlock();
    explicit CRndBlock(const CBytes& bytes);
    explicit CRndBlock(const uint8_t* bytes);

    void write(std::ostream& os) const override;
    // Replaces the bytes and starts at the first value; on failure the block is unchanged.
    void read(std::istream& is) override;
    std::uint64_t size() const override { return rndBlockSizeInBytes; }
    lum::base::CStringUtf8 toString() const override;

    // The next value, little-endian; throws lum::base::ELogicError when none is left.
    uint32_t nextValue();
    uint64_t remainingValues() const { return (rndBlockSizeInBytes - m_pos) / 4; }

    const CBytes& bytes() const { return m_data; }

    bool operator==(const CRndBlock& other) const { return m_data == other.m_data && m_pos == other.m_pos; }
    bool operator!=(const CRndBlock& other) const { return !(*this == other); }

private:
    CBytes m_data{};
    uint64_t m_pos = rndBlockSizeInBytes;
};

} // namespace Poker
