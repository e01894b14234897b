/*
 * Checks how amounts in minor units become money text, and how the currency record behind that
 * text is serialised, read back and printed. Table rows call the record's formatter directly,
 * while the funds tests go through a process-wide holder that asks an installed fake source for
 * the record of a money type. That holder is shared state: a source has to be removed before it is
 * destroyed and before another can take its place. Wire tests compare exact bytes as well as round
 * trips, so a layout change made alike in reader and writer still shows.
 */
#include "records/money/ccurrencyinfo.h"

#include "logic/ccurrencyinfosourceholder.h"
#include "logic/fundsformat.h"
#include "logic/icurrencyinfosource.h"
#include "wirehelpers.h"

#include "lum/base/eexception.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <sstream>
#include <string>

using Poker::CCurrencyInfo;
using Poker::test::hexBytes;
using Poker::test::readFrom;
using Poker::test::toHex;
using Poker::test::wireOf;

namespace
{

// Takes the length from size(), so a zero byte inside the text would survive into the comparison.
std::string str(const lum::base::CStringUtf8& s)
{
    return std::string(s.c_str(), s.size());
}

// Leaves the id at 0. CFakeSource reports a stored record with id 0 as not found, so the funds
// tests set an id on the result before storing it.
CCurrencyInfo currency(int prec, int precShow, const char* decimalSep, const char* groupSep,
                       int32_t groupType, const char* format = "%1")
{
    CCurrencyInfo info;
    info.m_prec = prec;
    info.m_precShow = precShow;
    info.m_decimalSep = decimalSep;
    info.m_digitGroupSep = groupSep;
    info.m_digitGroupType = groupType;
    info.m_format = format;
    return info;
}

struct FormatCase
{
    // Rows are filled by position and three neighbouring fields are bools, so reordering them
    // would still compile and silently change what the cases test.
    CCurrencyInfo info;
    int64_t amount;
    bool applyFormat, showZeroInteger, showZeroFraction;
    const char* text;
};

class FormatAmount : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatAmount, GivesTheShownText)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(str(c.info.formatAmount(c.amount, c.applyFormat, c.showZeroInteger, c.showZeroFraction)),
              c.text)
        << "amount " << c.amount;
}

// These records must stay above kFormatCases: its rows copy them, and objects at namespace scope
// in one source file are constructed in order of definition.
const CCurrencyInfo kCents = currency(2, 2, ".", ",", 'A');
const CCurrencyInfo kEuro = currency(2, 2, ".", ",", 'A', "%1 EUR");
const CCurrencyInfo kEuroComma = currency(2, 2, ",", ".", 'A', "%1 EUR");
const CCurrencyInfo kDefault;

// Amounts are in minor units: 123456 at precision 2 splits into 1234 and 56. A zero fraction
// disappears with its separator unless showZeroFraction is set, so 100 gives 1 or 1.00. With no
// shown digits that flag still leaves the bare separator, as in 1200 giving "12.". Hiding a zero
// integer part turns 7 into .07, but the amount 0 keeps one digit. The magnitude of the minimum is
// one more than int64_t can hold, so negating it in that type would overflow.
const FormatCase kFormatCases[] = {
    {kCents, 123456, true, true, false, "1,234.56"},
    {kCents, 100, false, true, false, "1"},
    {kCents, 100, false, true, true, "1.00"},
    {kCents, 5, false, false, false, ".05"},
    {kCents, -5, false, true, false, "-0.05"},
    {kCents, 7, false, false, false, ".07"},
    {kCents, 7, false, true, false, "0.07"},
    {kCents, 0, false, true, true, "0.00"},
    {kCents, 0, false, false, false, "0"},
    {kEuro, 123456, true, true, false, "1,234.56 EUR"},
    {kEuro, -123456789, true, true, false, "-1,234,567.89 EUR"},
    {kEuro, 123456, false, true, false, "1,234.56"},
    {kEuroComma, 123456789, true, true, false, "1.234.567,89 EUR"},
    // Precision versus shown precision: truncation, never rounding.
    {currency(2, 0, ".", "", '_'), 199, false, true, false, "1"},
    {currency(2, 3, ".", "", '_'), 12345, false, true, false, "123.450"},
    {currency(4, 2, ".", "", '_'), 12345, false, true, false, "1.23"},
    {currency(4, 2, ".", "", '_'), 12399, false, true, false, "1.23"},
    {currency(4, 2, ".", "", '_'), 12300, false, true, false, "1.23"},
    {currency(4, 2, ".", "", '_'), 10000, false, true, false, "1"},
    {currency(0, 2, ".", "", '_'), 5, false, true, true, "5.00"},
    {currency(2, 0, ".", "", '_'), 1200, false, true, true, "12."},
    // The first run of digits is grouped, also when it is the fraction.
    {currency(6, 6, ".", ",", 'A'), 1234, false, false, false, ".001,234"},
    {currency(6, 6, ".", ",", 'A'), 1234, false, true, false, "0.001234"},
    // Default record: the plain count of minor units.
    {kDefault, 1234, true, true, false, "1234"},
    {kDefault, -1234, true, true, false, "-1234"},
    {kDefault, 1234, true, true, true, "1234."},
    // Out-of-range precisions count as 0.
    {currency(12, 2, ".", "", '_'), 1234, false, true, false, "1234"},
    {currency(-1, 2, ".", "", '_'), 1234, false, true, true, "1234.00"},
    {currency(2, 12, ".", "", '_'), 1234, false, true, false, "12.34"},
    {currency(5, -5, ".", "", '_'), 123456, false, true, false, "1.23456"},
    // Grouping rules.
    {currency(0, 0, ".", ",", 'B'), 1234567, false, true, false, "1234,567"},
    {currency(0, 0, ".", ",", 'C'), 12345678, false, true, false, "1,23,45,678"},
    {currency(0, 0, ".", ",", 'A'), 123, false, true, false, "123"},
    // The most negative amount keeps its exact digits.
    {kDefault, std::numeric_limits<int64_t>::min(), false, true, false, "-9223372036854775808"},
    {kCents, std::numeric_limits<int64_t>::min(), false, true, false, "-92,233,720,368,547,758.08"},
    {kCents, std::numeric_limits<int64_t>::max(), false, true, false, "92,233,720,368,547,758.07"},
    // The placeholder formatter: "%%" is "%", a trailing "%" is dropped.
    {currency(0, 0, ".", "", '_', "%1%% %"), 5, true, true, false, "5% "},
};

// Names a case by its row index, so a failing Case13 is the fourteenth row, and inserting a row
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, FormatAmount, ::testing::ValuesIn(kFormatCases),
                         [](const ::testing::TestParamInfo<FormatCase>& info)
                         { return "Case" + std::to_string(info.index); });

TEST(CurrencyInfo, PrecisionHelpers)
{
    CCurrencyInfo info;
    // These values lie on both sides of the accepted range 0 to 9. They count as precision 0,
    // which makes the multiplier 10^0 = 1.
    for (int prec : {12, -1, 10, std::numeric_limits<int>::min()})
    {
        info.m_prec = prec;
        EXPECT_EQ(info.multiplier(), 1u) << prec;
        EXPECT_EQ(CCurrencyInfo::clampPrecision(prec), 0) << prec;
    }
    // 9 is the largest accepted precision; 10^9 still fits in 32 bits, 10^10 would not.
    info.m_prec = 9;
    EXPECT_EQ(info.multiplier(), 1000000000u);
    EXPECT_EQ(CCurrencyInfo::powerOfTen(3), 1000u);
    EXPECT_EQ(CCurrencyInfo::precisionOfPowerOfTen(100000), 5);
    EXPECT_EQ(CCurrencyInfo::precisionOfPowerOfTen(1), 0);
    // 20 is no power of ten, and the result 10 is one past the largest accepted precision.
    EXPECT_EQ(CCurrencyInfo::precisionOfPowerOfTen(20), 10);

    // With four stored and two shown digits, the last two are cut off: 2399 / 100 = 23. The
    // leading zeros depend on the shown width, so 7 needs one zero to read 07, while 23 already
    // fills both places.
    info.m_prec = 4;
    info.m_precShow = 2;
    EXPECT_EQ(info.toShownPrecision(2399), 23);
    EXPECT_STREQ(info.fractionLeadingZeros(7), "0");
    EXPECT_STREQ(info.fractionLeadingZeros(23), "");
    // A shown precision of 12 counts as 0, which leaves no places to pad.
    info.m_precShow = 12;
    EXPECT_STREQ(info.fractionLeadingZeros(7), "");
}

// Gives each field a value other than its default, so a field missing from the wire or the text
// cannot hide behind the default. The euro sign takes three bytes in UTF-8, which makes byte
// length and character count differ.
CCurrencyInfo filledCurrency()
{
    CCurrencyInfo info;
    info.m_id = 7;
    info.m_alias = "eur";
    info.m_mt = 'R';
    info.m_name = "Euro";
    info.m_isoCode = "EUR";
    info.m_flags = 0x30001;
    info.m_activateDate = "2020-01-02 03:04:05";
    info.m_prec = 2;
    info.m_precShow = 2;
    info.m_round = -3;
    info.m_fullName = "Euro \xE2\x82\xAC";
    info.m_format = "%1 \xE2\x82\xAC";
    info.m_decimalSep = ",";
    info.m_digitGroupSep = ".";
    info.m_digitGroupType = 'A';
    return info;
}

TEST(CurrencyInfo, DefaultWireBytes)
{
    const CCurrencyInfo info;
    const std::string bytes = wireOf(info);
    // Integers are four bytes, low byte first, so 3E 01 00 00 is 0x13E. Strings carry a two-byte
    // length and then their bytes, so an empty one is 00 00. The money type and group type take
    // one byte each.
    EXPECT_EQ(toHex(bytes), "00 00 00 00 "                         // id
                            "00 00 "                               // alias
                            "5F "                                  // mt '_'
                            "00 00 00 00 "                         // name, isoCode
                            "3E 01 00 00 "                         // flags
                            "00 00 "                               // activateDate
                            "00 00 00 00 00 00 00 00 00 00 00 00 " // prec, precShow, round
                            "00 00 "                               // fullName
                            "02 00 25 31 "                         // format "%1"
                            "01 00 2E "                            // decimalSep "."
                            "00 00 "                               // digitGroupSep
                            "5F");                                 // digitGroupType '_'
    EXPECT_EQ(info.size(), bytes.size());
}

TEST(CurrencyInfo, FilledWireBytes)
{
    const CCurrencyInfo info = filledCurrency();
    const std::string bytes = wireOf(info);
    // The round value -3 appears as FD FF FF FF in two's complement. The full name has six
    // characters but the length 08 00, because the prefix counts bytes.
    EXPECT_EQ(
        toHex(bytes),
        "07 00 00 00 03 00 65 75 72 52 04 00 45 75 72 6F 03 00 45 55 52 01 00 03 00 13 00 32 30 32 30 2D "
        "30 31 2D 30 32 20 30 33 3A 30 34 3A 30 35 02 00 00 00 02 00 00 00 FD FF FF FF 08 00 45 "
        "75 72 6F 20 E2 82 AC 06 00 25 31 20 E2 82 AC 01 00 2C 01 00 2E 41");
    EXPECT_EQ(info.size(), bytes.size());
}

TEST(CurrencyInfo, RoundTripsDefaultAndFilledRecords)
{
    for (const CCurrencyInfo& info : {CCurrencyInfo(), filledCurrency()})
    {
        const std::string bytes = wireOf(info);
        EXPECT_EQ(info.size(), bytes.size());
        EXPECT_EQ(readFrom<CCurrencyInfo>(bytes), info);
    }
    // The cached variant must add nothing of its own to the bytes or the text.
    Poker::CInterserverCurrencyCacheCurrencyInfo cached(filledCurrency());
    EXPECT_EQ(wireOf(cached), wireOf(filledCurrency()));
    EXPECT_EQ(str(cached.toString()), str(filledCurrency().toString()));
}

// The money type travels as one byte, so -1 is sent as FF. Reading it back without sign extension
// would give 255.
TEST(CurrencyInfo, NegativeMoneyTypeByteIsSignExtended)
{
    CCurrencyInfo info;
    info.m_mt = -1;
    EXPECT_EQ(readFrom<CCurrencyInfo>(wireOf(info)).m_mt, -1);
}

TEST(CurrencyInfo, TruncatedOrBadInputFailsAndKeepsTheRecord)
{
    const std::string bytes = wireOf(filledCurrency());
    // The cuts 0 and 3 fall in the id, 10 falls just before the length of the name, half of the 83
    // bytes falls inside the activation date, and the last cut lacks only the group type. A reader
    // that stored fields as it went would already have changed the record in the later cases.
    for (size_t cut : {size_t(0), size_t(3), size_t(10), bytes.size() / 2, bytes.size() - 1})
    {
        CCurrencyInfo info = filledCurrency();
        // The bytes hold id 7, so 99 reveals an id that was overwritten before the failure.
        info.m_id = 99;
        std::istringstream in(bytes.substr(0, cut));
        EXPECT_THROW(info.read(in), lum::base::EException) << "cut at " << cut;
        EXPECT_EQ(info.m_id, 99u);
        EXPECT_EQ(str(info.m_name), "Euro");
    }

    // alias with an invalid UTF-8 sequence
    std::string bad = bytes;
    // Replaces the alias, length prefix included, with another string of three bytes, so the
    // fields after it keep their offsets. C0 can never occur in valid UTF-8.
    bad.replace(4, 5, hexBytes("03 00 C0 41 41"));
    CCurrencyInfo info;
    std::istringstream in(bad);
    EXPECT_THROW(info.read(in), lum::base::EUtf8EncodingException);
    EXPECT_EQ(info, CCurrencyInfo());
}

TEST(CurrencyInfo, TextForm)
{
    // The flags 0x30001 have three bits set, matching the three flags printed as 1. In
    // "decimal-sep=,," the first comma is the value and the second separates the fields.
    EXPECT_EQ(
        str(filledCurrency().toString()),
        "CurrencyInfo( id=7, alias=eur, mt=R, name=Euro, fullName=Euro \xE2\x82\xAC, iso-code=EUR, "
        "format=%1 \xE2\x82\xAC, active-flag=1, default=1, activate-date=2020-01-02 03:04:05, prec=2, "
        "prec-show=2, round=-3, allw-tbl-crtn=0, allw-trn-crtn=0, allw-deposit=0, allw-p2p=0, use-rake=0, "
        "use-ratepoint=0, use-casino=0, act-afflt=0, real-mt=0, allowed-mt=0, play-mt=0, custom-mt=0, "
        "allw-cnv-pref=0, allw-pl-rej-lim=0, scnd-prz-mt=0, use-sys-locale=1, decimal-sep=,, "
        "digit-group-sep=., digit-group-type=A )");

    // Zero codes print as a backslash and the digit 0, since a raw zero byte would end the text
    // for C string functions. The flags keep their default 0x13E, whose six set bits appear as the
    // six ones below.
    CCurrencyInfo zero;
    zero.m_mt = 0;
    zero.m_digitGroupType = 0;
    const std::string text = str(zero.toString());
    EXPECT_NE(text.find(", mt=\\0, name="), std::string::npos) << text;
    EXPECT_NE(text.find("allw-tbl-crtn=1, allw-trn-crtn=1, allw-deposit=1, allw-p2p=1, use-rake=1, "
                        "use-ratepoint=0, use-casino=0, act-afflt=1, real-mt=0"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("digit-group-type=\\0 )"), std::string::npos) << text;

    // A stray non-ASCII code still prints.
    zero.m_mt = -23;
    // As a byte -23 is E9, which is not valid UTF-8 on its own, so it is printed as an escape.
    EXPECT_NE(str(zero.toString()).find(", mt=\\xE9,"), std::string::npos);
}

// A currency source like the data model's: stored records by money type, and
// tournament chips with an optional thousands separator.
class CFakeSource : public Poker::ICurrencyInfoSource
{
public:
    // Overwrites out on every path, so nothing from an earlier lookup remains in it. Chips are
    // answered before the map is searched, so an entry stored under 'T' has no effect.
    bool getCurrencyInfo(CCurrencyInfo& out, int32_t moneyType, const lum::base::CStringUtf8& first,
                         const lum::base::CStringUtf8& second) override
    {
        ++calls;
        EXPECT_TRUE(first.empty());
        EXPECT_TRUE(second.empty());
        if (moneyType == 'T')
        {
            out = CCurrencyInfo();
            out.m_mt = 'T';
            if (groupChips)
            {
                out.m_digitGroupSep = ",";
                out.m_digitGroupType = 'A';
            }
            // Chips count as found although their id is still 0; the id test below applies to
            // stored records only.
            return true;
        }
        const auto it = stored.find(moneyType);
        // An unknown money type resets out to the default record, whose id 0 then makes the result
        // false.
        out = it == stored.end() ? CCurrencyInfo() : it->second;
        return out.m_id != 0;
    }

    std::map<int32_t, CCurrencyInfo> stored;
    bool groupChips = false;
    // Counts lookups, which lets a test prove that a source was not asked at all.
    int calls = 0;
};

// Keeps a fake source installed for the length of one test, holding two currencies that differ in
// their separators.
class FundsFormat : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCurrencyInfo euro = currency(2, 2, ".", ",", 'A', "%1 EUR");
        // The id must not be 0, or the source would report this record as not found.
        euro.m_id = 1;
        euro.m_mt = 'R';
        source.stored['R'] = euro;
        CCurrencyInfo euroComma = currency(2, 2, ",", ".", 'A', "%1 EUR");
        euroComma.m_id = 2;
        euroComma.m_mt = 'f';
        source.stored['f'] = euroComma;
        // The holder is given the address of a fixture member, so that member must stay alive
        // until TearDown.
        Poker::CCurrencyInfoSourceHolder::install(&source);
    }
    // Without this the holder would keep pointing at a destroyed source, and the next test's
    // install would be ignored.
    void TearDown() override { Poker::CCurrencyInfoSourceHolder::remove(); }

    CFakeSource source;
};

struct FundsCase
{
    int32_t moneyType;
    int64_t amount;
    bool applyFormat, showZeroInteger, showZeroFraction;
    bool groupChips;
    const char* text;
};

TEST_F(FundsFormat, FormatsWithTheRecordOfTheMoneyType)
{
    // 'g' and -1 have no stored record, so their amounts print as the plain count of minor units.
    // The same chips amount appears with and without grouping to show that the source decides it,
    // not the money type.
    const FundsCase cases[] = {
        {'g', 12345, true, true, false, false, "12345"},
        {'g', -12345, true, true, false, false, "-12345"},
        {-1, 12345, true, true, false, false, "12345"},
        {'R', 123456, true, true, false, false, "1,234.56 EUR"},
        {'R', 100, true, true, false, false, "1 EUR"},
        {'R', 100, true, true, true, false, "1.00 EUR"},
        {'R', 7, true, false, false, false, ".07 EUR"},
        {'R', 7, true, true, false, false, "0.07 EUR"},
        {'R', 0, true, true, true, false, "0.00 EUR"},
        {'R', -123456789, true, true, false, false, "-1,234,567.89 EUR"},
        {'R', 123456, false, true, false, false, "1,234.56"},
        {'f', 123456789, true, true, false, false, "1.234.567,89 EUR"},
        {'T', 1500000, true, true, false, false, "1500000"},
        {'T', 1500000, true, true, false, true, "1,500,000"},
        {'T', -2500, true, true, false, true, "-2,500"},
    };
    for (const FundsCase& c : cases)
    {
        // Set again for each row, so no row depends on the one before it.
        source.groupChips = c.groupChips;
        EXPECT_EQ(str(Poker::formatFundsWithCurrency(c.amount, c.moneyType, c.applyFormat, c.showZeroInteger,
                                                     c.showZeroFraction)),
                  c.text);
    }
}

TEST_F(FundsFormat, PlainAndPadded)
{
    // Grouping is on for chips, yet the plain form below prints 1234567 without separators. The
    // plain form also leaves out the currency text and keeps a zero fraction, which for precision
    // 0 is just the trailing separator.
    source.groupChips = true;
    EXPECT_EQ(str(Poker::formatFundsPlain(123456, 'R')), "1234.56");
    EXPECT_EQ(str(Poker::formatFundsPlain(100, 'R')), "1.00");
    EXPECT_EQ(str(Poker::formatFundsPlain(12345, 'g')), "12345.");
    EXPECT_EQ(str(Poker::formatFundsPlain(1234567, 'T')), "1234567.");

    // The width covers the whole text: "1 EUR" has five characters and gets three spaces to reach
    // 8. Text already longer than the width is left whole.
    EXPECT_EQ(str(Poker::formatFundsPadded(50, 'g', 5)), "   50");
    EXPECT_EQ(str(Poker::formatFundsPadded(123456, 'g', 3)), "123456");
    EXPECT_EQ(str(Poker::formatFundsPadded(100, 'R', 8)), "   1 EUR");
}

TEST_F(FundsFormat, MinorUnitConversions)
{
    // If this precision of 3 were applied, 1500 chips would become 1500000 minor units.
    CCurrencyInfo odd = source.stored['R'];
    odd.m_mt = 'T';
    odd.m_prec = 3;
    source.stored['T'] = odd; // never consulted for tournament chips
    EXPECT_DOUBLE_EQ(Poker::toMinorUnits('T', 1500.0), 1500.0);
    EXPECT_DOUBLE_EQ(Poker::fromMinorUnits('T', 1500.0), 1500.0);
    EXPECT_NEAR(Poker::toMinorUnits('R', 12.34), 1234.0, 1e-9);
    EXPECT_NEAR(Poker::fromMinorUnits('R', 1234.0), 12.34, 1e-12);
    EXPECT_DOUBLE_EQ(Poker::toMinorUnits('g', 12.5), 12.5);
    // In double arithmetic 0.29 * 100 comes out slightly below 29, so truncating would lose a unit
    // where rounding gives 29.
    EXPECT_EQ(Poker::roundHalfUp(Poker::toMinorUnits('R', 0.29)), 29);
}

// Uses no fixture and expects an empty holder at the start, so it relies on other tests having
// removed their sources.
TEST(CurrencySourceHolder, InstallIgnoresASecondSourceUntilRemoved)
{
    CFakeSource first;
    CFakeSource second;
    CCurrencyInfo one;
    one.m_id = 1;
    one.m_prec = 1;
    one.m_precShow = 1;
    first.stored['R'] = one;
    CCurrencyInfo two;
    two.m_id = 2;
    two.m_prec = 2;
    two.m_precShow = 2;
    second.stored['R'] = two;

    CCurrencyInfo out;
    // With no source the lookup fails, and formatting falls back to the plain count of minor
    // units.
    EXPECT_FALSE(Poker::CCurrencyInfoSourceHolder::getCurrencyInfo(out, 'R', "", ""));
    EXPECT_EQ(str(Poker::formatFundsWithCurrency(12345, 'R', true, true, false)), "12345");

    Poker::CCurrencyInfoSourceHolder::install(&first);
    Poker::CCurrencyInfoSourceHolder::install(&second);
    EXPECT_TRUE(Poker::CCurrencyInfoSourceHolder::getCurrencyInfo(out, 'R', "", ""));
    EXPECT_EQ(out.m_id, 1u);
    EXPECT_EQ(str(Poker::formatFundsWithCurrency(12345, 'R', true, true, false)), "1234.5");
    // The two sources differ in precision, so 1234.5 already points to the first one; the count
    // shows that the second was never asked.
    EXPECT_EQ(second.calls, 0);

    Poker::CCurrencyInfoSourceHolder::remove();
    Poker::CCurrencyInfoSourceHolder::install(&second);
    EXPECT_EQ(str(Poker::formatFundsWithCurrency(12345, 'R', true, true, false)), "123.45");
    // Both sources are locals, so the holder must be emptied before they go out of scope.
    Poker::CCurrencyInfoSourceHolder::remove();
    EXPECT_FALSE(Poker::CCurrencyInfoSourceHolder::getCurrencyInfo(out, 'R', "", ""));
}

TEST(MoneyText, GroupDigits)
{
    struct Case
    {
        const char* text;
        const char* separator;
        int32_t rule;
        const char* result;
    };
    // Rule 'A' groups by threes, 'B' splits off only the last three digits, 'C' splits off three
    // and then pairs, and '_' does nothing. Only the first run of digits is touched, so a later
    // number stays as it is. The last result is written in pieces because \xA0 followed directly
    // by 234 would be read as one longer hex escape.
    const Case cases[] = {
        {"1234567.89", ",", 'A', "1,234,567.89"},
        {"1234567.89", ",", 'B', "1234,567.89"},
        {"1234567.89", ",", 'C', "12,34,567.89"},
        {"1234567.89", ",", '_', "1234567.89"},
        {"-1234", ",", 'A', "-1,234"},
        {"123", ",", 'A', "123"},
        {"1234", ",", 'B', "1,234"},
        {"123", ",", 'B', "123"},
        {"no digits", ",", 'A', "no digits"},
        {"", ",", 'A', ""},
        {"\xE2\x82\xAC 1234567 and 1234", "\xC2\xA0", 'A',
         "\xE2\x82\xAC 1\xC2\xA0"
         "234\xC2\xA0"
         "567 and 1234"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(str(Poker::groupDigits(c.text, c.separator, c.rule)), c.result)
            << c.text << " " << char(c.rule);
    }
}

TEST(MoneyText, RoundHalfUp)
{
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. Values beyond the int64_t range
    // stop at its limits, where a plain cast would be undefined.
    const std::pair<long double, int64_t> cases[] = {
        {0.5L, 1},
        {2.5L, 3},
        {2.49L, 2},
        {7.0L, 7},
        {1234.4999L, 1234},
        {0.0L, 0},
        {-500.0L, -500},
        {-2.5L, -3},
        {-2.49L, -2},
        {-0.5L, -1},
        {1e30L, std::numeric_limits<int64_t>::max()},
        {-1e30L, std::numeric_limits<int64_t>::min()},
    };
    for (const auto& [value, expected] : cases)
    {
        EXPECT_EQ(Poker::roundHalfUp(value), expected) << static_cast<double>(value);
    }
    // NaN has no nearest integer and gives 0.
    EXPECT_EQ(Poker::roundHalfUp(std::numeric_limits<long double>::quiet_NaN()), 0);
}

TEST(MoneyText, PercentTexts)
{
    // Texts have one decimal. -0.0004 is -0.04 percent, which becomes 0.0 without a minus sign.
    // The value 1e12 stops at 214748364.7, the largest 32-bit signed integer read as tenths of a
    // percent.
    const std::pair<double, const char*> cases[] = {
        {0.5, "50.0"},     {0.1234, "12.3"}, {1.0, "100.0"},   {0.0, "0.0"},          {-0.05, "-5.0"},
        {-0.0123, "-1.2"}, {-0.005, "-0.5"}, {-0.0004, "0.0"}, {1e12, "214748364.7"},
    };
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(str(Poker::percentText(value)), text) << value;
    }
    EXPECT_EQ(str(Poker::ratioPercentText(1, 3)), "33.3");
    // A zero denominator gives 0.0 instead of a division by zero.
    EXPECT_EQ(str(Poker::ratioPercentText(5, 0)), "0.0");
    EXPECT_EQ(str(Poker::ratioPercentText(3, 3)), "100.0");
}

TEST(MoneyText, TooltipRatesStartEmpty)
{
    const Poker::CTooltipCurrencyRates& rates = Poker::tooltipCurrencyRates();
    // The rates start disabled and empty, but the factor already has a usable value of 2.0.
    EXPECT_FALSE(rates.enabled);
    EXPECT_DOUBLE_EQ(rates.factor, 2.0);
    EXPECT_TRUE(rates.rates.empty());
    EXPECT_TRUE(rates.chosenCode.empty());
}

} // namespace
