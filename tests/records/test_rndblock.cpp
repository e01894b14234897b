#include "logic/crndblock.h"

#include "wirehelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using Poker::CRndBlock;
using Poker::test::wireOf;

namespace
{

std::string countingBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
    {
        bytes.push_back(static_cast<char>(i));
    }
    return bytes;
}

TEST(RndBlock, ReadBlockGivesLittleEndianValuesUntilExhausted)
{
    CRndBlock block;
    std::istringstream in(countingBytes());
    block.read(in);
    EXPECT_EQ(block.remainingValues(), 64u);
    EXPECT_EQ(block.size(), 256u);
    EXPECT_EQ(std::string(block.toString().c_str()), "CRndBlock( 00010203...FCFDFEFF )");

    EXPECT_EQ(block.nextValue(), 0x03020100u);
    for (int i = 1; i < 63; ++i)
    {
        block.nextValue();
    }
    EXPECT_EQ(block.remainingValues(), 1u);
    EXPECT_EQ(block.nextValue(), 0xFFFEFDFCu);
    EXPECT_EQ(block.remainingValues(), 0u);
    EXPECT_EQ(std::string(block.toString().c_str()), "CRndBlock( empty )");
    EXPECT_THROW(block.nextValue(), lum::base::ELogicError);
    EXPECT_EQ(wireOf(block), countingBytes());
}

TEST(RndBlock, DefaultBlockIsEmptyAndWritesZeros)
{
    const CRndBlock block;
    EXPECT_EQ(block.remainingValues(), 0u);
    EXPECT_EQ(std::string(block.toString().c_str()), "CRndBlock( empty )");
    EXPECT_EQ(wireOf(block), std::string(256, '\0'));
}

TEST(RndBlock, ShortInputFailsAndKeepsTheBlock)
{
    CRndBlock::CBytes bytes{};
    bytes[0] = 0xAB;
    CRndBlock block(bytes);
    block.nextValue();
    std::istringstream in(countingBytes().substr(0, 255));
    EXPECT_THROW(block.read(in), lum::base::ELogicError);
    EXPECT_EQ(block.bytes()[0], 0xAB);
    EXPECT_EQ(block.remainingValues(), 63u);
}

TEST(RndBlock, ConstructedFromBytesStartsAtTheFirstValue)
{
    const std::string source = countingBytes();
    CRndBlock block(reinterpret_cast<const uint8_t*>(source.data()));
    EXPECT_EQ(block.remainingValues(), 64u);
    EXPECT_EQ(block.nextValue(), 0x03020100u);
    CRndBlock copy = block;
    EXPECT_EQ(copy, block);
    EXPECT_EQ(copy.nextValue(), 0x07060504u);
}

} // namespace
