// The program's money formatter in the session's language: the room's currency records written
// with English or German separators, following a language switch.
#include "config/clocalizedstringbundle.h"
#include "logic/ccurrencyinfosourceholder.h"
#include "logic/fundsformat.h"
#include "logic/icurrencyinfosource.h"
#include "records/money/ccurrencyinfo.h"
#include "utils/moneyformat.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utilsfixture.h"

#include <gtest/gtest.h>

namespace
{

using lum::base::CStringUtf8;
using namespace Poker::utils;

using utilstest::str;

// The room's records: dollars with cents grouped by thousands, play money whole and grouped,
// chips grouped, and a money type it does not know.
class CRoomCurrencies : public Poker::ICurrencyInfoSource
{
public:
    bool getCurrencyInfo(Poker::CCurrencyInfo& out, int32_t moneyType, const CStringUtf8&,
                         const CStringUtf8&) override
    {
        // The record is reset first, so nothing from an earlier lookup remains in it. An unknown
        // type returns false with only the money type filled in.
        out = Poker::CCurrencyInfo();
        out.m_mt = moneyType;
        if (moneyType != 'R' && moneyType != 'P' && moneyType != 'T')
            return false;
        out.m_digitGroupSep = ",";
        out.m_digitGroupType = 'A';
        // Only dollars get decimals, which makes their amounts hundredths: 1250 is $12.50. Play
        // money sets just a pattern, and chips keep the reset one, which prints the bare grouped
        // number.
        if (moneyType == 'R')
        {
            out.m_prec = 2;
            out.m_precShow = 2;
            out.m_format = "$%1";
        }
        else if (moneyType == 'P')
            out.m_format = "%1 PM";
        return true;
    }
};

class MoneyFormat : public ::testing::Test
{
protected:
    // The holder is given the address of a fixture member, so TearDown has to remove it before the
    // fixture goes away.
    void SetUp() override { Poker::CCurrencyInfoSourceHolder::install(&m_currencies); }
    void TearDown() override
    {
        Poker::CCurrencyInfoSourceHolder::remove();
        // The bundle is one shared instance; a language left set here would carry over into later
        // tests.
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }
    CRoomCurrencies m_currencies;
};

TEST_F(MoneyFormat, EachLanguageWritesItsSeparators)
{
    // Amounts are in the smallest unit. 250000 'R' is 2500.00: without zeroDecimals the empty
    // cents are dropped ("$2,500"), with it they stay ("$2,500.00"). Cents that are not zero are
    // written either way, as 250001 shows. A minus goes before the symbol, so -5 gives "-$0.05".
    const struct
    {
        int64_t amount;
        int32_t moneyType;
        bool zeroDecimals;
        const char* english;
        const char* german;
    } cases[] = {
        {0, 'R', false, "$0", "$0"},
        {0, 'R', true, "$0.00", "$0,00"},
        {7, 'R', false, "$0.07", "$0,07"},
        {50, 'R', false, "$0.50", "$0,50"},
        {1250, 'R', false, "$12.50", "$12,50"},
        {250000, 'R', false, "$2,500", "$2.500"},
        {250000, 'R', true, "$2,500.00", "$2.500,00"},
        {250001, 'R', false, "$2,500.01", "$2.500,01"},
        {2500000, 'R', true, "$25,000.00", "$25.000,00"},
        {123456789, 'R', false, "$1,234,567.89", "$1.234.567,89"},
        {-250050, 'R', false, "-$2,500.50", "-$2.500,50"},
        {-5, 'R', false, "-$0.05", "-$0,05"},
        {1500000, 'P', false, "1,500,000 PM", "1.500.000 PM"},
        {-1500, 'P', false, "-1,500 PM", "-1.500 PM"},
        {1500, 'T', false, "1,500", "1.500"},
        // No currency: the plain count, nothing to separate.
        {1234567, Poker::kMoneyTypeNone, false, "1234567", "1234567"},
        {1234567, 'X', false, "1234567", "1234567"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(str(formatMoney("en", c.amount, c.moneyType, true, true, c.zeroDecimals)), c.english)
            << c.amount << " " << char(c.moneyType);
        EXPECT_EQ(str(formatMoney("de", c.amount, c.moneyType, true, true, c.zeroDecimals)), c.german)
            << c.amount << " " << char(c.moneyType);
        // A language with a region must use the separators of its base language: de_AT writes the
        // same as de.
        EXPECT_EQ(str(formatMoney("de_AT", c.amount, c.moneyType, true, true, c.zeroDecimals)), c.german);
    }
    EXPECT_EQ(str(formatMoney("de", 250000, 'R', false, true, true)), "2.500,00") << "without the symbol";
    EXPECT_EQ(str(formatMoney("", 250000, 'R', true, true, true)), "$2,500.00") << "no language: the room's";
}

TEST_F(MoneyFormat, TheProgramsFormatterFollowsTheSessionsLanguage)
{
    Poker::CLocalizedStringBundle& bundle = Poker::CLocalizedStringBundle::instance();
    bundle.setSuffix("de");
    // The language is not passed here; the formatter takes it from the bundle's suffix.
    EXPECT_EQ(str(formatFunds(250000, 'R', true, true, true)), "$2.500,00");
    // Each balance is formatted in its own currency and the results are joined with a comma and a
    // space. That joiner stays the same in both languages, even where the comma is also the group
    // separator.
    EXPECT_EQ(str(formatBalances({{250000, 'R'}, {1500, 'P'}})), "$2.500, 1.500 PM");
    EXPECT_EQ(str(formatDecimalGrouped(250050, 'R')), "2.500,50");
    // The switch happens without any reset in between, so separators remembered from the German
    // calls would show up here.
    bundle.setSuffix("en");
    EXPECT_EQ(str(formatFunds(250000, 'R', true, true, true)), "$2,500.00") << "after a switch back";
    EXPECT_EQ(str(formatBalances({{250000, 'R'}, {1500, 'P'}})), "$2,500, 1,500 PM");
    EXPECT_EQ(str(formatDecimalGrouped(250050, 'R')), "2,500.50");
    // Edit values keep no grouping, whatever the language.
    bundle.setSuffix("de");
    // An edit value keeps the decimal point in German too: 250050 gives "2500.50", not "2500,50".
    EXPECT_EQ(str(formatDecimal(250050, 'R')), "2500.50");
}

} // namespace
