/*
 * Holds a fixed-size block of bytes and hands it out as 32-bit values, with m_pos marking how far
 * it has been consumed. Only the bytes are serialized, so a block that was read back starts again
 * from its first value.
 */
#include "logic/crndblock.h"

#include "serializer/streamio.h"

#include "lum/base/eexception.h"

#include <cstring>

namespace Poker
{

CRndBlock::CRndBlock() = default;

CRndBlock::CRndBlock(const CBytes& bytes) : m_data(bytes), m_pos(0) {}

CRndBlock::CRndBlock(const uint8_t* bytes) : m_pos(0)
{
    std::memcpy(m_data.data(), bytes, rndBlockSizeInBytes);
}

void CRndBlock::write(std::ostream& os) const
{
    writeRaw(os, m_data.data(), m_data.size());
}

void CRndBlock::read(std::istream& is)
{
    CBytes data;
    // Reading into a local first means that an exception from readRaw leaves the old bytes and
    // position untouched.
    readRaw(is, data.data(), data.size());
    m_data = data;
    m_pos = 0;
}

lum::base::CStringUtf8 CRndBlock::toString() const
{
    if (remainingValues() == 0)
    {
        return lum::base::CStringUtf8("CRndBlock( empty )");
    }
    static const char kHex[] = "0123456789ABCDEF";
    char text[] = "CRndBlock( 00000000...00000000 )";
    char* p = text + std::strlen("CRndBlock( ");
    auto hexBytes = [&p](const uint8_t* bytes)
    {
        for (int i = 0; i < 4; ++i)
        {
            *p++ = kHex[bytes[i] >> 4];
            *p++ = kHex[bytes[i] & 0xF];
        }
    };
    hexBytes(m_data.data());
    // Steps over the three dots already in the template.
    p += 3;
    hexBytes(m_data.data() + rndBlockSizeInBytes - 4);
    return lum::base::CStringUtf8(text);
}

uint32_t CRndBlock::nextValue()
{
    if (m_pos + 4 > rndBlockSizeInBytes)
    {
        throw lum::base::ELogicError("m_pos < rndBlockSizeInBytes");
    }
    const uint8_t* b = m_data.data() + m_pos;
    m_pos += 4;
    // Least significant byte first on any host: bytes 01 02 00 00 give 513.
    return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
           static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

} // namespace Poker
