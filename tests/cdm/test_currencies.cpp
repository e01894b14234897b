// The currency and rate stores, the rate texts, and the money answers of the data model built
// on them.
#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ccurrencies.h"

#include "logic/fundsformat.h"
#include "records/tournament/ctournamentinfo.h"

#include <gtest/gtest.h>

#include <limits>

namespace currenciestest
{

using lum::base::CStringUtf8;
using Poker::CCurrencyExchangeRateInfo;
using Poker::CCurrencyInfo;
using Poker::cdm::CCurrencies;
using Poker::cdm::CCurrencyExchangeRateInfoEx;
using Poker::cdm::CCurrencyExchangeRates;

// The iso argument fills both the code and the alias, and prec fills both precisions, so tests
// built on this helper cannot tell the members of either pair apart. The default format "%1" shows
// the bare amount.
CCurrencyInfo currency(uint32_t id, int32_t moneyType, const char* iso, uint32_t flags, int prec = 2,
                       const char* format = "%1", const char* name = "")
{
    CCurrencyInfo c;
    c.m_id = id;
    c.m_mt = moneyType;
    c.m_isoCode = iso;
    c.m_alias = iso;
    c.m_name = name;
    c.m_flags = flags;
    c.m_prec = prec;
    c.m_precShow = prec;
    c.m_format = format;
    return c;
}

constexpr uint32_t kActive = CCurrencyInfo::flagActive;
// Contains the active bit as well, because a record applied without that bit is removed or not
// stored at all.
constexpr uint32_t kReal = CCurrencyInfo::flagActive | CCurrencyInfo::flagRealMoneyType;

// A rate is a whole number scaled by a power of ten: er 92000 with prec 5 means that one unit of
// from is worth 0.92 of to. Both from and to are currency ids, not money types.
CCurrencyExchangeRateInfo rate(uint32_t from, uint32_t to, long long er, uint32_t prec, const char* date = "")
{
    CCurrencyExchangeRateInfo r;
    r.m_cf = from;
    r.m_ct = to;
    r.m_er = er;
    r.m_prec = prec;
    r.m_cdt = date;
    return r;
}

// A lookup that finds nothing still returns a value, so id 0 and money type '_' are the marks of a
// miss. Precision 0 is no such mark, since a stored currency may have it too.
TEST(Currencies, EmptyStoreGivesNeutralAnswers)
{
    CCurrencies store;
    EXPECT_TRUE(store.isEmpty());
    EXPECT_EQ(store.getDefaultMoneyType(), '_');
    EXPECT_EQ(store.getCurrency(7).m_id, 0u);
    EXPECT_EQ(store.getCurrencyByMoneyType('R').m_mt, '_');
    EXPECT_EQ(store.getMoneyType(7), '_');
    EXPECT_EQ(store.getCurrencyIdByIsoCode("USD"), 0u);
    EXPECT_EQ(store.getMoneyTypeByIsoCode("USD"), '_');
    EXPECT_EQ(store.getPrecision('R'), 0);
    EXPECT_FALSE(store.isMoneyTypeActive('R'));
}

TEST(Currencies, IsoCodesAreIndexedInAnyCaseAndFollowChanges)
{
    CCurrencies store;
    // The code "R" is stored as "USD", so the lookups below find this currency under "usd" and not
    // under the text it was applied with.
    store.applyCurrency(currency(1, 'R', "R", kReal));
    store.applyCurrency(currency(2, 'f', "EUR", kReal));
    store.applyCurrency(currency(3, 'R', "R", kActive)); // shares 'R': the first keeps the key
    EXPECT_EQ(store.getIsoCode(1), "USD");
    EXPECT_EQ(store.getCurrencyIdByIsoCode("usd"), 1u);
    EXPECT_EQ(store.getCurrencyIdByIsoCode("eUr"), 2u);
    EXPECT_EQ(store.getMoneyTypeByIsoCode("EUR"), 'f');
    EXPECT_EQ(store.getCurrencyId('R'), 1u);

    // The same id with a new code: the update has to take the old code out of the index, or "EUR"
    // would still lead to currency 2.
    store.applyCurrency(currency(2, 'f', "XEU", kReal));
    EXPECT_EQ(store.getCurrencyIdByIsoCode("EUR"), 0u);
    EXPECT_EQ(store.getCurrencyIdByIsoCode("xeu"), 2u);

    // Money type 'R' alone does not turn a code into "USD": a record that brings another code
    // keeps it.
    CCurrencies other;
    other.applyCurrency(currency(4, 'R', "EUR", kReal));
    EXPECT_EQ(other.getIsoCode(4), "EUR");
}

TEST(Currencies, InactiveRecordsLeaveTheStoreAndTheMoneyTypeSets)
{
    CCurrencies store;
    store.applyCurrency(currency(1, 'R', "USD", kReal | CCurrencyInfo::flagSecondPrizeMoneyType));
    store.applyCurrency(currency(2, 'P', "PLAY", kActive | CCurrencyInfo::flagPlayMoneyType));
    EXPECT_EQ(store.moneyTypes(), (std::set<int32_t>{'P', 'R'}));
    EXPECT_EQ(store.secondPrizeMoneyTypes(), (std::set<int32_t>{'R'}));
    EXPECT_TRUE(store.isPlayMoneyType('P'));
    EXPECT_TRUE(store.isRealMoneyType('R'));

    // An unknown id, inactive: nothing stored, its money type leaves both sets.
    store.applyCurrency(currency(9, 'R', "USD", 0));
    // Records are removed by id but the sets are changed by money type. Id 9 matches no record, so
    // currency 1 is still found by 'R' although 'R' has left moneyTypes().
    EXPECT_EQ(store.getCurrencyId('R'), 1u);
    EXPECT_EQ(store.moneyTypes(), (std::set<int32_t>{'P'}));
    EXPECT_TRUE(store.secondPrizeMoneyTypes().empty());

    // This time the id is known, so the record, its code in the index and its play money mark go
    // together. Currency 1 is the only one left for the count below.
    store.applyCurrency(currency(2, 'P', "PLAY", CCurrencyInfo::flagPlayMoneyType));
    EXPECT_EQ(store.getCurrency(2).m_id, 0u);
    EXPECT_EQ(store.getCurrencyIdByIsoCode("PLAY"), 0u);
    EXPECT_FALSE(store.isPlayMoneyType('P'));
    int count = 0;
    store.forEachCurrency([&count](const CCurrencyInfo&) { ++count; });
    EXPECT_EQ(count, 1);
}

// The default money type is the first active default record in list order: an update keeps
// its place, a currency that comes back after its removal goes to the end.
TEST(Currencies, DefaultMoneyTypeFollowsListOrder)
{
    const uint32_t def = kReal | CCurrencyInfo::flagDefault;
    CCurrencies store;
    store.applyCurrency(currency(1, 'A', "AAA", def | CCurrencyInfo::flagAllowTournamentCreation));
    store.applyCurrency(currency(2, 'B', "BBB", def | CCurrencyInfo::flagAllowTableCreation));
    EXPECT_EQ(store.getDefaultMoneyType(), 'A');
    // True asks for a default that allows table creation, false for one that allows tournament
    // creation. 'A' comes first in the list but lacks the table flag, so 'B' answers.
    EXPECT_EQ(store.getDefaultMoneyTypeFor(true), 'B');
    EXPECT_EQ(store.getDefaultMoneyTypeFor(false), 'A');

    // The new flags replace the old ones, so both currencies now allow tables and neither allows
    // tournaments. 'A' wins the table question by its kept place, and the tournament question
    // falls back to '_'.
    store.applyCurrency(currency(1, 'A', "AAA", def | CCurrencyInfo::flagAllowTableCreation));
    EXPECT_EQ(store.getDefaultMoneyType(), 'A');
    EXPECT_EQ(store.getDefaultMoneyTypeFor(true), 'A');
    EXPECT_EQ(store.getDefaultMoneyTypeFor(false), '_');

    // Losing the active bit removes 'A', and the next call appends it behind 'B'. Without this
    // step the next call would be a plain update and 'A' would stay the default.
    store.applyCurrency(currency(1, 'A', "AAA", CCurrencyInfo::flagDefault)); // bit 17 without bit 0
    store.applyCurrency(currency(1, 'A', "AAA", def));
    EXPECT_EQ(store.getDefaultMoneyType(), 'B');
}

TEST(CurrencyExchangeRates, OnlyTheReceivedDirectionAndTheLastRate)
{
    CCurrencyExchangeRates rates;
    rates.setRate(rate(1, 2, 92000, 5, "2026-01-01"));
    CCurrencyExchangeRateInfoEx out;
    // A marker value: the check after the failed lookup proves that out is left untouched. The
    // reverse direction is not worked out from the stored rate either.
    out.m_er = 7;
    EXPECT_FALSE(rates.getRate(2, 1, out));
    EXPECT_EQ(out.m_er, 7);
    // The second rate for a pair replaces value, precision and date together. With the old
    // precision 5, the new 9100 would read as 0.091 instead of 0.91.
    rates.setRate(rate(1, 2, 9100, 4, "2026-02-02"));
    ASSERT_TRUE(rates.getRate(1, 2, out));
    EXPECT_EQ(out.m_er, 9100);
    EXPECT_EQ(out.m_prec, 4u);
    EXPECT_EQ(out.m_cdt, "2026-02-02");
}

struct RateTextCase
{
    // Becomes the last part of the generated test's name, so it must be unique within the suite
    // and free of spaces and punctuation.
    const char* name;
    long long er;
    uint32_t prec;
    const char* text;
};

class RateText : public ::testing::TestWithParam<RateTextCase>
{
};

TEST_P(RateText, IsCutToTwoDecimals)
{
    EXPECT_EQ(Poker::cdm::formatExchangeRate(rate(1, 2, GetParam().er, GetParam().prec)), GetParam().text);
}

// 100400 with five decimals is 1.004, which is cut to 1.00 and written as "1", while 0.5 keeps
// both digits as "0.50". Negative rates are cut toward zero: -1.23456 gives "-1.23", not "-1.24".
// With ten decimals the number is written unscaled.
INSTANTIATE_TEST_SUITE_P(Cases, RateText,
                         ::testing::Values(RateTextCase{"Cut", 123456, 5, "1.23"},
                                           RateTextCase{"ZeroDecimalsDropped", 100400, 5, "1"},
                                           RateTextCase{"Negative", -123456, 5, "-1.23"},
                                           RateTextCase{"TinyIsZero", 5, 5, "0"},
                                           RateTextCase{"Half", 50000, 5, "0.50"},
                                           RateTextCase{"NoDecimals", 7, 0, "7"},
                                           RateTextCase{"TenDecimalsPlain", 12345678901, 10, "12345678901"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A data model without a lobby: its stores and account are filled by hand.
class MoneyModel : public ::testing::Test
{
protected:
    // seams() is static, so it can be called while the fixture is still being built. It turns the
    // thread off before the model's constructor sees the settings.
    MoneyModel() : model(CStringUtf8(), CStringUtf8(), seams())
    {
        model.currencies().applyCurrency(
            currency(1, 'R', "USD", kReal | CCurrencyInfo::flagDefault, 2, "$%1", "Dollar"));
        model.currencies().applyCurrency(currency(2, 'f', "EUR", kReal, 2, "%1 EUR", "Euro"));
        // Play money and chips lack the real money flag. They have precision 0, so one stored unit
        // is one whole chip, while dollars and euros are stored in cents.
        model.currencies().applyCurrency(currency(3, 'P', "PLAY", kActive, 0, "%1", "Play"));
        model.currencies().applyCurrency(currency(4, 'c', "CHIPS", kActive, 0));
        model.exchangeRates().setRate(rate(1, 2, 92000, 5));
        model.exchangeRates().setRate(rate(2, 1, 108696, 5));
        // There is no rate from 4 back to 1; the NoInverseRate case depends on that gap.
        model.exchangeRates().setRate(rate(1, 4, 12345, 4));
    }
    static Poker::cdm::CDataModelSeams seams()
    {
        Poker::cdm::CDataModelSeams s;
        s.startThread = false;
        return s;
    }
    // Changes one field in a copy of the account info and sets the whole back, so the other fields
    // keep their values.
    void preferred(uint32_t currencyId)
    {
        Poker::cdm::CAccountInfo info = model.account().info();
        info.preferedCurrencyId = currencyId;
        model.account().setInfo(info);
    }
    Poker::cdm::CClientDataModel model;
};

TEST_F(MoneyModel, BalanceTextListsRealBalancesAboveZero)
{
    // With no real balance the text is a zero in one currency: the dollar at first, then the
    // preferred currency once it is set.
    EXPECT_EQ(model.getRealMoneyBalanceAsStr(), "$0");
    preferred(2);
    EXPECT_EQ(model.getRealMoneyBalanceAsStr(), "0 EUR");
    model.account().setBalance('P', 500);
    // 250050 cents show as "$2500.50". The play balance is left out, and the preferred euro no
    // longer adds its zero once a real balance exists.
    model.account().setBalance('R', 250050);
    EXPECT_EQ(model.getRealMoneyBalanceAsStr(), "$2500.50");
    model.account().setBalance('f', 300);
    EXPECT_EQ(model.getRealMoneyBalanceAsStr(), "$2500.50, 3 EUR");
}

TEST_F(MoneyModel, GroupNameNeedsOneCurrency)
{
    EXPECT_EQ(model.getRealMoneyTypeGroupName(false, false, " money", "Real"), "Real");
    model.account().setBalance('f', 300);
    EXPECT_EQ(model.getRealMoneyTypeGroupName(false, false, " money", "Real"), "Euro money");
    // A single cent is enough to make a second currency, and the name falls back to the general
    // one.
    model.account().setBalance('R', 1);
    EXPECT_EQ(model.getRealMoneyTypeGroupName(false, false, " money", "Real"), "Real");
    // The player's own currency only once authorized; an empty name gives the fallback.
    preferred(1);
    EXPECT_EQ(model.getRealMoneyTypeGroupName(false, true, "", "Real"), "Real");
    model.credentials().setAuthorized(true);
    EXPECT_EQ(model.getRealMoneyTypeGroupName(false, true, "", "Real"), "Dollar");
    // With the first argument true the fallback is given even to an authorized player with a
    // preferred currency.
    EXPECT_EQ(model.getRealMoneyTypeGroupName(true, true, "", "Real"), "Real");
    EXPECT_EQ(model.getPlayerCurrencyId(), 1u);
    EXPECT_EQ(model.getPlayerCurrencyCode(), "USD");
}

struct ConversionCase
{
    const char* name;
    int64_t amount;
    int32_t from;
    int32_t to;
    bool converted;
    int64_t result;
};

// MoneyModel is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class Conversion : public MoneyModel, public ::testing::WithParamInterface<ConversionCase>
{
};

TEST_P(Conversion, ScalesByRateAndPrecisions)
{
    const ConversionCase& c = GetParam();
    // Shows that a refused conversion does not write to the result.
    int64_t result = -1;
    EXPECT_EQ(model.convertAmountByMoneyType(c.amount, c.from, c.to, result), c.converted);
    EXPECT_EQ(result, c.converted ? c.result : -1);
}

// 10000 cents x 0.92 = 9200. Back again, 9200 x 1.08696 = 10000.03, cut to 10000. Into chips,
// 10000 x 1.2345 = 12345 cents, and dropping two digits leaves 123; the negative amount gives
// -123, where rounding down would give -124.
INSTANTIATE_TEST_SUITE_P(Cases, Conversion,
                         ::testing::Values(ConversionCase{"DollarToEuro", 10000, 'R', 'f', true, 9200},
                                           ConversionCase{"EuroToDollar", 9200, 'f', 'R', true, 10000},
                                           ConversionCase{"ToLowerPrecision", 10000, 'R', 'c', true, 123},
                                           ConversionCase{"NegativeTruncatesToZero", -10000, 'R', 'c', true,
                                                          -123},
                                           ConversionCase{"NoInverseRate", 100, 'c', 'R', false, 0},
                                           ConversionCase{"UnknownMoneyType", 100, 'Z', 'R', false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyModel, ConversionToHigherPrecisionMultiplies)
{
    int64_t result = 0;
    // The rate is applied before the precision is raised. The other order would keep the fraction
    // and give 543.
    ASSERT_TRUE(model.convertAmount(5, 2, 1, 0, 2, result));
    EXPECT_EQ(result, 500); // 5 x 1.08696 truncates to 5, then two more digits
}

struct EdgeConversionCase
{
    const char* name;
    int64_t amount;
    long long er;
    uint32_t prec;
    int32_t fromPrecision;
    int32_t toPrecision;
    int64_t result;
};

class EdgeConversion : public MoneyModel, public ::testing::WithParamInterface<EdgeConversionCase>
{
};

// Products past 64 bits stay exact while the result fits, and saturate where it does not.
TEST_P(EdgeConversion, SaturatesAtTheSixtyFourBitRange)
{
    const EdgeConversionCase& c = GetParam();
    // Ids 5 and 6 have no currency record. The conversion needs only their rate, because the
    // precisions are passed in.
    model.exchangeRates().setRate(rate(5, 6, c.er, c.prec));
    int64_t result = 0;
    // Saturation counts as success, so the return value does not tell a clamped result from an
    // exact one.
    ASSERT_TRUE(model.convertAmount(c.amount, 5, 6, c.fromPrecision, c.toPrecision, result));
    EXPECT_EQ(result, c.result);
}

constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

// The quotient cases double an amount already at the limit. In the scale cases a tenth of the
// limit passes the rate of 1.0 unchanged and overflows only when multiplied by 100 for the two
// added digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeConversion,
    ::testing::Values(
        // 100 BTC (8 decimals) at 60000.00000 into a two-decimal currency: the product needs 66 bits.
        EdgeConversionCase{"WideProductExact", 10000000000LL, 6000000000LL, 5, 8, 2, 600000000LL},
        EdgeConversionCase{"QuotientAboveRange", kMax64, 200000, 5, 2, 2, kMax64},
        EdgeConversionCase{"QuotientBelowRange", kMin64, 200000, 5, 2, 2, kMin64},
        EdgeConversionCase{"PrecisionScaleAboveRange", kMax64 / 10, 100000, 5, 0, 2, kMax64},
        EdgeConversionCase{"PrecisionScaleBelowRange", kMin64 / 10, 100000, 5, 0, 2, kMin64},
        EdgeConversionCase{"RateWithTenDecimals", 100, 10000000000LL, 10, 2, 2, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyModel, BuyInNeedsConversionOnlyWhenShortAndARateExists)
{
    Poker::CTournamentInfo tournament;
    tournament.m_moneyType = 'f';
    tournament.m_buyIn = 1000;
    tournament.m_fee = 100;
    CCurrencyExchangeRateInfoEx found;
    EXPECT_FALSE(model.needsCurrencyConversion(tournament, found)); // no preferred currency
    preferred(1);
    ASSERT_TRUE(model.needsCurrencyConversion(tournament, found));
    // The rate found runs from the preferred currency to the tournament's, 1 to 2, not the other
    // way.
    EXPECT_EQ(found.m_er, 92000);
    // Exactly buy-in plus fee, 1000 + 100, which is already enough.
    model.account().setBalance('f', 1100);
    EXPECT_FALSE(model.needsCurrencyConversion(tournament, found));
    tournament.m_moneyType = 'R';
    EXPECT_FALSE(model.needsCurrencyConversion(tournament, found));       // same currency
    EXPECT_FALSE(model.needsCurrencyConversionForAmount('P', 10, found)); // no rate USD -> PLAY
}

TEST_F(MoneyModel, PlayNowDescription)
{
    model.account().setBalance('P', 700);
    // Money types are written as character codes, 80 for 'P' and 82 for 'R', and '_' ends up as
    // play money here. Zero stakes, the -1 counts, the empty list and the empty sort key leave
    // their fields out.
    EXPECT_EQ(model.getPlayNowDescription('_', 200, 0, 'U', 6, -1, -1, 0, {}, ""),
              "PossibleMoneyTypes=80;FixedBuyIns=200;MinBuyIns=0;MaxBuyIns=0;PlayerCash=700;PotTypes=NL;"
              "TableAllowedSeats=6;");
    // Euro balance converted into dollars joins the dollar balance.
    preferred(2);
    model.account().setBalance('f', 9200);
    model.account().setBalance('R', 50);
    // 9200 euro cents x 1.08696 give 10000 dollar cents, and the 50 already held make PlayerCash
    // 10050.
    EXPECT_EQ(model.getPlayNowDescription('R', 0, 20, 'P', 9, 2, 3, 40, {1, 5}, "stakes"),
              "PossibleMoneyTypes=82;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;BaseStakes=20;"
              "BaseStakesMoneyTypes=82;PlayerCash=10050;PotTypes=PL;TableAllowedSeats=9;MinPlayers=2;"
              "BuyInBBMultiplier=40;GameTypes=1,5;NumberOfTables=3;SortBy=stakes;");
    // The template text counts the dollar balance alone, without the converted euros.
    EXPECT_EQ(model.getTemplateTableDescription(17, 'R', "id"),
              "TemplateTableId=17;PossibleMoneyTypes=82;PlayerCash=50;SortBy=id");
}

TEST_F(MoneyModel, MoneyFormattingTakesTheModelsCurrencies)
{
    // No model is passed in, yet the dollar format and precision of the fixture's model are used.
    EXPECT_EQ(Poker::formatFundsWithCurrency(123456, 'R', true, true, false), "$1234.56");
    EXPECT_EQ(Poker::formatFundsWithCurrency(1234567, 'T', true, true, false), "1234567");
    Poker::CCurrencyInfo info;
    Poker::cdm::CCClientDataModelCurrencySource source(model);
    // 'T' is not among the stored currencies but is still answered, unlike 'Z'.
    EXPECT_TRUE(source.getCurrencyInfo(info, 'T', "", ""));
    EXPECT_EQ(info.m_mt, 'T');
    EXPECT_FALSE(source.getCurrencyInfo(info, 'Z', "", ""));
    ASSERT_TRUE(source.getCurrencyInfo(info, 'f', "", ""));
    EXPECT_EQ(info.m_id, 2u);
}

} // namespace currenciestest
