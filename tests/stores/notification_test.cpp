/*
 * Tests the parameters a notification carries and the queue that collects notifications. The
 * numeric getters run over a table of texts, each read as unsigned, signed and 64-bit funds. The
 * other tests write the well-known parameters and read them back, and check the order of the
 * queue.
 */
#include "cdm/cnotification.h"

#include "capturingqueue.h"

#include <gtest/gtest.h>

namespace
{

using Poker::cdm::CNotification;

struct NumericCase
{
    const char* name;
    const char* text;
    uint32_t asUInt;
    int32_t asInt;
    int64_t asFunds;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const NumericCase& c, std::ostream* os)
{
    *os << c.name;
}

class NotificationNumbers : public ::testing::TestWithParam<NumericCase>
{
};

// Text that does not fit the requested type reads as 0 and is neither wrapped nor cut short: "-1"
// as unsigned gives 0, not 4294967295, "12x" gives 0, not 12, and 5000000000 survives only as
// funds.
TEST_P(NotificationNumbers, ReadBackOrZero)
{
    const NumericCase& c = GetParam();
    CNotification n(CNotification::ntTableUpdated);
    n.setParam("p", c.text);
    EXPECT_EQ(n.getParamAsUInt("p"), c.asUInt);
    EXPECT_EQ(n.getParamAsObjectId("p"), c.asUInt);
    EXPECT_EQ(n.getParamAsInt("p"), c.asInt);
    EXPECT_EQ(n.getParamAsFunds("p"), c.asFunds);
}

INSTANTIATE_TEST_SUITE_P(Params, NotificationNumbers,
                         ::testing::Values(NumericCase{"Plain", "42", 42, 42, 42},
                                           NumericCase{"Negative", "-1", 0, -1, -1},
                                           NumericCase{"Letters", "abc", 0, 0, 0},
                                           NumericCase{"Empty", "", 0, 0, 0},
                                           NumericCase{"TrailingJunk", "12x", 0, 0, 0},
                                           NumericCase{"Above32Bits", "5000000000", 0, 0, 5000000000LL}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Notification, WellKnownParamsRoundTripAndLastWriteWins)
{
    CNotification n(CNotification::ntGameNewRound);
    EXPECT_EQ(n.getTag(), "");
    EXPECT_EQ(n.getObjectId(), 0u);
    // Larger than the int32_t maximum of 2147483647, so the id needs the full unsigned range on
    // the way in and out.
    n.setObjectId(4000000000u);
    n.setIntParam(-7);
    n.setTag("first");
    n.setTag("second");
    n.setFundsParam(-123456789012LL);
    EXPECT_EQ(n.getObjectId(), 4000000000u);
    EXPECT_EQ(n.getIntParam(), -7);
    EXPECT_EQ(n.getTag(), "second");
    EXPECT_EQ(n.getFundsParam(), -123456789012LL);
    n.addId(3);
    EXPECT_TRUE(n.hasId(3));
    EXPECT_FALSE(n.hasId(4));
}

TEST(Notification, QueueKeepsOrderOfPushes)
{
    Poker::cdm::test::CCapturingQueue queue;
    queue.pushKind(CNotification::ntTablesListUpdated);
    queue.pushObject(CNotification::ntTableUpdated, 9);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.kinds()[0].first, CNotification::ntTablesListUpdated);
    EXPECT_EQ(queue.kinds()[1], std::make_pair(int(CNotification::ntTableUpdated), 9u));
}

} // namespace
