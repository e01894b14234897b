// The converted balance: exact past 64-bit products while the result fits, saturated beyond.
#include "utils/convertedbalance.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace
{

// The rate is a whole number with "precision" decimals: 100000 at precision 5 means 1.0. The
// balance comes in with fromDecimals decimals and the result has toDecimals.
struct BalanceCase
{
    const char* name;
    int64_t rate;
    uint32_t precision;
    int64_t balance;
    int32_t fromDecimals;
    int32_t toDecimals;
    int64_t expected;
};

class ConvertedBalance : public ::testing::TestWithParam<BalanceCase>
{
};

TEST_P(ConvertedBalance, IsExactOrSaturated)
{
    const BalanceCase& c = GetParam();
    EXPECT_EQ(Poker::utils::convertedBalance(c.rate, c.precision, c.balance, c.fromDecimals, c.toDecimals),
              c.expected);
}

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

// The two added decimals alone can overflow: kMax / 10 at rate 1.0 fits until it is multiplied by
// 100. Negative overflow ends at the type's minimum, one below -kMax. A result under one unit
// becomes 0. The names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertedBalance,
    ::testing::Values(
        // 100 BTC (8 decimals) at 60000 with precision 5 into dollars: 6,000,000.00 exactly.
        BalanceCase{"HundredBitcoin", 6000000000LL, 5, 10000000000LL, 8, 2, 600000000LL},
        BalanceCase{"Saturated", 6000000000LL, 5, kMax, 2, 2, kMax},
        BalanceCase{"SaturatedByDecimals", 100000, 5, kMax / 10, 0, 2, kMax},
        BalanceCase{"NegativeSaturated", 6000000000LL, 5, -kMax, 2, 2, std::numeric_limits<int64_t>::min()},
        BalanceCase{"PrecisionAboveNine", 1, 10, 100, 2, 2, 0},
        BalanceCase{"MoreDecimals", 100000, 5, 12, 0, 2, 1200}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
