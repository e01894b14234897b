#include "gamestate/cclientseat.h"

#include "../records/wirehelpers.h"

#include <gtest/gtest.h>

namespace Poker::test
{
namespace
{

TEST(ClientSeat, DefaultSeatIsOneEmptyByte)
{
    const CClientSeat seat;
    EXPECT_EQ(toHex(wireOf(seat)), "00");
    EXPECT_EQ(seat.size(), 1u);
    EXPECT_EQ(std::string(seat.toString().c_str()), "--EMPTY--");
}

} // namespace
} // namespace Poker::test
