/*
 * Pins the exact wire bytes and the printed text of the exchange rate and financial limits
 * records. Both store 64-bit amounts in a variable-length form, so size() depends on the values
 * and is compared with the bytes written. Printing looks money types up in a process-wide
 * converter, so those tests replace its items and put the old ones back.
 */
#include "records/money/ccurrencyexchangerateinfo.h"
#include "records/player/cfinanciallimitsinfo.h"

#include "config/valueconverters.h"
#include "wirehelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace currencyrecordstest
{

using Poker::CCurrencyExchangeRateInfo;
using Poker::CFinancialLimitsInfo;
using Poker::test::readFrom;
using Poker::test::toHex;
using Poker::test::wireOf;

namespace
{

std::string str(const lum::base::CStringUtf8& s)
{
    return std::string(s.c_str(), s.size());
}

TEST(CurrencyExchangeRateInfo, DefaultIsRateOneInTwentyThreeBytes)
{
    const CCurrencyExchangeRateInfo rate;
    const std::string bytes = wireOf(rate);
    // The rate 100000 at precision 5 means 1.00000. Its bytes are 40 35 0C: the low five bits of
    // 40 are 0, and 0x0C35 = 3125 times 32 gives 100000.
    EXPECT_EQ(toHex(bytes), "00 00 00 00 00 00 00 00 00 00 00 00 5F 5F 40 35 0C 00 00 05 00 00 00");
    EXPECT_EQ(rate.size(), 23u);
    EXPECT_EQ(readFrom<CCurrencyExchangeRateInfo>(bytes), rate);

    CCurrencyExchangeRateInfo filled;
    filled.m_id = 1;
    filled.m_cf = 2;
    filled.m_ct = 3;
    filled.m_mtf = 'R';
    filled.m_mtt = 'f';
    filled.m_er = -137438953472LL;
    filled.m_cdt = "2021-05-06";
    filled.m_prec = 9;
    const std::string filledBytes = wireOf(filled);
    EXPECT_EQ(filled.size(), filledBytes.size());
    EXPECT_EQ(readFrom<CCurrencyExchangeRateInfo>(filledBytes), filled);

    CCurrencyExchangeRateInfo kept = filled;
    // The rate starts at byte 14 and takes nine bytes, so a cut at 16 ends inside it.
    std::istringstream in(filledBytes.substr(0, 16));
    EXPECT_THROW(kept.read(in), lum::base::EException);
    EXPECT_EQ(kept, filled);
}

class ConverterFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved.clear();
        // The converter is shared by the whole process, so its items are copied out before they
        // are replaced.
        auto& converter = Poker::moneyTypeConverter();
        std::vector<lum::base::CStringUtf8> keys;
        converter.getKeys(keys);
        for (const auto& key : keys)
        {
            saved.push_back(converter.findByKey(key));
        }
        const Poker::CValueTextItem items[] = {{'R', "mt.money-01", "Money 1", "%1"},
                                               {'T', "mt.tour", "Tournament", "%1"}};
        converter.setItems(items, 2);
    }
    // Runs after a failed expectation too, so later tests find the original items.
    void TearDown() override { Poker::moneyTypeConverter().setItems(saved); }

    std::vector<Poker::CValueTextItem> saved;
};

using CurrencyTextForms = ConverterFixture;

// No item has the code 'x', so it prints as "default".
TEST_F(CurrencyTextForms, ExchangeRateAndLimitsPrintConverterKeysAndAmounts)
{
    CCurrencyExchangeRateInfo rate;
    rate.m_id = 4;
    rate.m_cf = 5;
    rate.m_ct = 6;
    rate.m_mtf = 'R';
    rate.m_mtt = 'x';
    rate.m_er = 123456;
    rate.m_cdt = "2021-05-06";
    EXPECT_EQ(str(rate.toString()),
              "CurrencyExchangeRateInfo( id=4, cf=5, ct=6, mtf=mt.money-01, mtt=default, "
              "er=123456, cdt=2021-05-06, prec=5 )");

    CFinancialLimitsInfo limits;
    limits.m_mt = 'T';
    limits.m_lcsh = 1;
    limits.m_lsng = -2;
    limits.m_tournml = 1000000;
    EXPECT_EQ(str(limits.toString()), "finLimInfo( mt=mt.tour, lcsh=1, lsng=-2, lmtt=0, lp2p=0, lwd=0, la=0, "
                                      "tranml=0, tournml=1000000 )");
}

TEST(FinancialLimitsInfo, WireForm)
{
    CFinancialLimitsInfo limits;
    EXPECT_EQ(toHex(wireOf(limits)), "5F 00 00 00 00 00 00 00 00");
    EXPECT_EQ(limits.size(), 9u);

    // The top two bits of an amount's first byte select 0, 2, 4 or 8 further bytes, 0x20 is the
    // sign, and the low five bits start the magnitude. The values 32, 2^21 and 2^37 are the
    // smallest that need each longer form, while -5 fits in 25.
    limits.m_mt = 'R';
    limits.m_lcsh = 32;
    limits.m_lsng = -5;
    limits.m_lmtt = 2097152;
    limits.m_tournml = 137438953472LL;
    const std::string bytes = wireOf(limits);
    EXPECT_EQ(toHex(bytes), "52 40 01 00 25 80 00 00 01 00 00 00 00 00 C0 00 00 00 00 01 00 00 00");
    EXPECT_EQ(limits.size(), bytes.size());
    EXPECT_EQ(readFrom<CFinancialLimitsInfo>(bytes), limits);
}

} // namespace

} // namespace currencyrecordstest
