// Dates, durations, decimal amounts, joined lists, hand and card names, game-type lists and
// the small text utilities.
#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "cdm/stores/ccurrencies.h"
#include "config/valueconverters.h"
#include "logic/ccombination.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"
#include "utils/cdatamodelservices.h"
#include "utils/qtpokerutils.h"
#include "utils/ttfilter.h"
#include "utilsfixture.h"

#include <tinyxml.h>

#include <list>
#include <stdexcept>

namespace
{

using namespace Poker::utils;
using lum::base::CStringUtf8;
using utilstest::str;
using utilstest::UtilsTest;

TEST(DateTexts, Comparison)
{
    // The function answers "first is the same or later". An unreadable date ranks below a readable
    // one, so it loses as the first argument and lets the other win as the second; a trailing "
    // UTC" doesn't disturb the comparison.
    const struct
    {
        const char* first;
        const char* second;
        bool result;
    } cases[] = {
        {"2026-03-05 12:00:00", "2026-03-05 12:00:00", true},
        {"2026-03-05 11:59:59", "2026-03-05 12:00:00", false},
        {"2026-03-06 00:00:00", "2026-03-05 23:59:59", true},
        {"2026-03-05 12:00:01 UTC", "2026-03-05 12:00:00", true},
        {"garbage", "2026-03-05 12:00:00", false},
        {"2026-03-05 12:00:00", "garbage", true},
        {"", "garbage", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(datesFirstLargerOrEqual(c.first, c.second), c.result) << c.first << " / " << c.second;
}

TEST(DateTexts, CalendarRanges)
{
    CStringUtf8 from;
    CStringUtf8 to;
    // The range starts the given number of days before the date and runs to the last second of the
    // date itself, so 7 days back from 5 March covers eight calendar days.
    dayRange(QDate(2026, 3, 5), 7, from, to);
    EXPECT_EQ(str(from), "2026-02-26 00:00:00");
    EXPECT_EQ(str(to), "2026-03-05 23:59:59");
    // Thirty days back from 1 March cross the whole of February: with 28 days they reach 30
    // January, with 29 days only 31 January.
    dayRange(QDate(2026, 3, 1), 30, from, to);
    EXPECT_EQ(str(from), "2026-01-30 00:00:00");
    dayRange(QDate(2028, 3, 1), 30, from, to);
    EXPECT_EQ(str(from), "2028-01-31 00:00:00") << "leap year";

    // No date is passed in, so only the day's limits and the shared date are checked. Position 11
    // is where the time starts, after the ten characters of the date and a space.
    todayRange(from, to);
    EXPECT_EQ(str(from).substr(11), "00:00:00");
    EXPECT_EQ(str(to).substr(11), "23:59:59");
    EXPECT_EQ(str(from).substr(0, 10), str(to).substr(0, 10));
}

TEST_F(UtilsTest, SecondsToStringByPrecision)
{
    globalTexts({"seconds-to-string.days:=d", "seconds-to-string.hours:=h", "seconds-to-string.minutes:=min",
                 "seconds-to-string.seconds:=s"});
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. The precision names the last unit shown: 3
    // goes down to seconds, 2 stops at minutes, and 0 leaves only days.
    EXPECT_EQ(str(secondsToString(90061, 3)), "1 d 1 h 1 min 1 s");
    EXPECT_EQ(str(secondsToString(90061, 2)), "1 d 1 h 1 min");
    EXPECT_EQ(str(secondsToString(90061, 0)), "1 d");
    // Units with a zero count are left out, so an exact hour is just "1 h" and zero seconds give
    // no text at all.
    EXPECT_EQ(str(secondsToString(3600, 3)), "1 h");
    EXPECT_EQ(str(secondsToString(0, 3)), "");
    // A negative precision stops before the first unit, so nothing is shown even for 500 seconds.
    EXPECT_EQ(str(secondsToString(500, -1)), "");
}

// A table whose amounts can be shown in big blinds.
class CBigBlindTable : public ITableAmounts
{
public:
    bool showsAmountsInBigBlinds() const override { return m_inBigBlinds; }
    int64_t tableBigBlind() const override { return m_bigBlind; }
    int32_t currencyId() const override { return 'R'; }
    CStringUtf8 formatInBigBlinds(int64_t amount, int64_t bigBlind,
                                  const Poker::CCurrencyInfo& currency) const override
    {
        // The divisor is recorded so that the test can see which big blind formatTableAmount
        // settled on.
        m_lastBigBlind = bigBlind;
        // The amount is divided by the big blind, so a zero must never arrive here. Appending the
        // currency's decimal separator lets the expected text show which currency data was handed
        // over.
        return CStringUtf8::fromInt64(amount / bigBlind) + currency.m_decimalSep + "BB";
    }
    bool m_inBigBlinds = true;
    int64_t m_bigBlind = 0;
    // Mutable because formatInBigBlinds is const but still has to leave its argument behind for
    // the test.
    mutable int64_t m_lastBigBlind = 0;
};

TEST_F(UtilsTest, DecimalAmountsInTheInterfaceLanguage)
{
    // The language suffix "de" brings the decimal comma: 1250 in 'R' becomes 12,50.
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    EXPECT_EQ(str(formatDecimal(1250, 'R')), "12,50");
    EXPECT_EQ(str(formatDecimal(1250, 'T')), "1250") << "chips are never localized";
    EXPECT_EQ(str(formatDecimalGrouped(123456, 'R')), "1234,56");

    CBigBlindTable table;
    table.m_bigBlind = 50;
    // 500 / 50 is 10, followed by the comma of the current language and "BB".
    EXPECT_EQ(str(formatTableAmount(500, table, 0)), "10,BB") << "big blind 0: the table's";
    EXPECT_EQ(table.m_lastBigBlind, 50);
    // With neither an argument nor a table value the divisor falls back to 1, which keeps the
    // division in formatInBigBlinds defined.
    table.m_bigBlind = 0;
    formatTableAmount(500, table, 0);
    EXPECT_EQ(table.m_lastBigBlind, 1) << "then 1";
    // A non-zero argument is taken as it is; the table's value, still 0 here, isn't needed.
    formatTableAmount(500, table, 25);
    EXPECT_EQ(table.m_lastBigBlind, 25);
    // With big blinds switched off the amount is formatted as money in the table's currencyId(),
    // the same 12,50 as above.
    table.m_inBigBlinds = false;
    EXPECT_EQ(str(formatTableAmount(1250, table, 0)), "12,50");
}

TEST_F(UtilsTest, JoinValues)
{
    EXPECT_EQ(str(joinValues(std::vector<CStringUtf8>{}, ", ")), "");
    EXPECT_EQ(str(joinValues(std::vector<CStringUtf8>{"a"}, ", ")), "a");
    // An empty value at the front leaves no separator behind, but one in the middle keeps both of
    // its separators, so the position of an empty value changes the result.
    EXPECT_EQ(str(joinValues(std::vector<CStringUtf8>{"", "a"}, ", ")), "a");
    EXPECT_EQ(str(joinValues(std::vector<CStringUtf8>{"a", "", "b"}, ", ")), "a, , b");
    // The order is that of the container: a set gives its values ascending whatever the order of
    // insertion, while a list keeps 7 before 5.
    EXPECT_EQ(str(joinValues(std::set<int>{3, -1, 2}, ";")), "-1;2;3");
    EXPECT_EQ(str(joinValues(std::list<uint64_t>{7, 5}, "/")), "7/5");
    // If the values were filled in as patterns, the "%1" of the first could be replaced by the
    // second; they have to come through unchanged.
    EXPECT_EQ(str(joinValues(std::vector<CStringUtf8>{"%1", "x%2"}, " ")), "%1 x%2")
        << "values are not patterns";

    Poker::setDefaultConverters();
    // 'H' takes its text from the converter; 0x7F7F isn't in it and reads "unknown" instead of
    // being skipped.
    const std::string games =
        str(joinValues(std::vector<int>{'H', 0x7F7F}, ", ", Poker::gameTypeConverter()));
    EXPECT_EQ(games, str(Poker::gameTypeConverter().findByValue('H').text) + ", unknown");

    // Any callable can supply the text of an element: 3 and 1 are halved to 1.5 and 0.5 before
    // joining.
    const auto half = [](double value) { return CStringUtf8::fromDouble(value / 2); };
    EXPECT_EQ(str(joinValues(std::vector<double>{3, 1}, "+", half)), "1.5+0.5");
    // An empty std::function is not treated as "no converter"; calling it for the first element
    // throws, and the exception reaches the caller.
    std::function<CStringUtf8(int)> empty;
    EXPECT_THROW(joinValues(std::vector<int>{1}, ",", empty), std::bad_function_call);
}

TEST_F(UtilsTest, HandAndCardNames)
{
    globalTexts({"card.comb.pair:=Pair", "card.comb.unknown:=?", "card.comb.straight:=Straight",
                 "card.value.A:=Ace", "card.value.Joker:=Joker!", "card.suit.spades:=Spades"});
    // These kinds have no name of their own, so each gives the text for an unknown hand and not an
    // empty one.
    for (int kind : {-5, -80, -90, 10, -112})
    {
        Poker::CCombination combination('H');
        combination.setKind(kind);
        EXPECT_EQ(str(combinationName(combination)), "?") << kind;
    }
    Poker::CCombination pair('H');
    pair.setKind(1);
    EXPECT_EQ(str(combinationName(pair)), "Pair");
    // The game type of the combination matters as well as its kind: for 'R' a kind of 1 has no
    // name, though the same kind reads "Pair" for 'H'. A kind of 4 is still named.
    Poker::CCombination razzPair('R');
    razzPair.setKind(1);
    EXPECT_EQ(str(combinationName(razzPair)), "");
    razzPair.setKind(4);
    EXPECT_EQ(str(combinationName(razzPair)), "Straight");

    // Card values run from 0 for the two up to 12 for the ace, with 13 for the joker; a value
    // outside that range gives an empty text.
    EXPECT_EQ(str(cardValueText(12)), "Ace");
    EXPECT_EQ(str(cardValueText(13)), "Joker!");
    EXPECT_EQ(str(cardValueText(14)), "");
    EXPECT_EQ(str(cardValueText(-1)), "");
    // Value 0 is in range but has no text loaded, so the key itself comes back. That differs from
    // the empty result for a value out of range.
    EXPECT_EQ(str(cardValueText(0)), "card.value.2");
    EXPECT_EQ(str(cardSuitText(3)), "Spades");
    EXPECT_EQ(str(cardSuitText(4)), "");
}

TEST_F(UtilsTest, ModesAndGameTypeLists)
{
    EXPECT_EQ(runItTwiceModes().size(), 3u);
    // An unknown mode falls back to index 0, yet its text id stays empty, so the two lookups can't
    // stand in for each other.
    EXPECT_EQ(runItTwiceModeIndex('A'), 2);
    EXPECT_EQ(runItTwiceModeIndex('X'), 0);
    EXPECT_EQ(str(runItTwiceModeTextId('X')), "");
    EXPECT_EQ(str(runItTwiceModeTextId('P')), "common-string.run-it-twice-mode.player-decision");

    EXPECT_TRUE(isChineseGameType('U'));
    EXPECT_FALSE(isChineseGameType(0));
    const std::vector<int>& chinese = chineseGameTypes();
    // 'U' passes isChineseGameType() but isn't listed in chineseGameTypes(), so the check and the
    // list must not be swapped for one another.
    EXPECT_EQ(std::count(chinese.begin(), chinese.end(), 'U'), 0);
    // Both types belong to the hold'em family without being standard poker types, so one group
    // does not imply the other.
    for (int gameType : {'J', '6'})
    {
        EXPECT_TRUE(isHoldemGameType(gameType));
        EXPECT_FALSE(isStandardPokerGameType(gameType));
    }
    // This count has to be changed together with the list when a game type is added or removed.
    EXPECT_EQ(pokerGameTypes().size(), 25u);
    EXPECT_FALSE(isInEmptyGameTypeList('H'));

    // tablesGameType() returns a reference to a shared value, and the checks without an argument
    // read it. With 0 stored, the stud, draw, pineapple and six-plus group answers true, and the
    // Chinese and hold'em groups answer false.
    tablesGameType() = 0;
    EXPECT_TRUE(isStudDrawPineappleSixPlusGameType()) << "no saved game type";
    EXPECT_FALSE(isChineseGameType());
    EXPECT_FALSE(isHoldemGameType());
    tablesGameType() = 'O';
    EXPECT_TRUE(isOmahaGameType());
}

TEST_F(UtilsTest, SmallTextUtilities)
{
    // Inserted text isn't searched again: each "a" becomes "aa" once, so three letters give six.
    // Searching it again would find a new "a" every time and never finish.
    CStringUtf8 text = "aaa";
    replaceAll(text, "a", "aa");
    EXPECT_EQ(str(text), "aaaaaa");
    text = "xaby";
    replaceAll(text, "ab", "");
    EXPECT_EQ(str(text), "xy");
    text = "same";
    replaceAll(text, "", "z");
    EXPECT_EQ(str(text), "same");

    // Three dots at the end are removed as a unit, even when they are the whole text; two dots
    // stay.
    EXPECT_EQ(str(removeTrailingEllipsis("...")), "");
    EXPECT_EQ(str(removeTrailingEllipsis("Open..")), "Open..");
    EXPECT_EQ(str(removeTrailingEllipsis("Open...")), "Open");
    EXPECT_EQ(str(ensureTrailingNewline("")), "");
    EXPECT_EQ(str(ensureTrailingNewline("a")), "a\n");
    EXPECT_EQ(str(ensureTrailingNewline("a\n")), "a\n");
    // A single ampersand is doubled and one that is already doubled is left alone, so escaping a
    // text twice does no harm.
    EXPECT_EQ(str(escapeAmpersands("a&b&&c")), "a&&b&&c");
    // Only the first ampersand goes; the one before "Open" stays.
    EXPECT_EQ(str(removeFirstAmpersand("&File &Open")), "File &Open");

    // One base letter followed by five combining marks of two bytes each in UTF-8. The limit
    // counts marks per letter and keeps the earliest.
    const std::string fiveAccents = "e\xCC\x81\xCC\x80\xCC\x82\xCC\x83\xCC\x88";
    EXPECT_EQ(str(limitCombiningMarks(fiveAccents.c_str(), 1)), "e\xCC\x81");
    // The accented letter goes in as one character of two bytes and comes out as a letter and a
    // mark, three bytes, so the output can differ from the input even when no mark is cut.
    EXPECT_EQ(str(limitCombiningMarks("\xC3\xA9", 1)), "e\xCC\x81") << "decomposed, accent kept";
    EXPECT_EQ(str(limitCombiningMarks(fiveAccents.c_str(), 0)), "e");
    EXPECT_EQ(str(limitCombiningMarks("plain", 0)), "plain");

    // The display name is used only when the setting is on and the name isn't empty; otherwise the
    // nick is shown.
    EXPECT_EQ(str(pickTranslatedName("nick", "Display")), "nick");
    model.m_displayName = true;
    EXPECT_EQ(str(pickTranslatedName("nick", "Display")), "Display");
    EXPECT_EQ(str(pickTranslatedName("nick", "")), "nick");
}

} // namespace

namespace
{

// The adapter over a data model that never connects.
TEST(DataModelServices, ReadsTheModelsConfiguration)
{
    // With startThread off the model is used purely as a holder of configuration and currencies,
    // which the test fills by hand.
    Poker::cdm::CDataModelSeams seams;
    seams.startThread = false;
    Poker::cdm::CClientDataModel model("", "", seams);
    Poker::utils::CDataModelServices plain(model);
    // Nothing is loaded yet, so these are the fallbacks: '_' for the money type, the nick rather
    // than the display name, and zero for the clock difference and for a countdown of an id the
    // model doesn't know.
    EXPECT_EQ(plain.defaultMoneyType(), '_');
    EXPECT_FALSE(plain.useDisplayName());
    EXPECT_EQ(plain.clockDifference(), 0);
    EXPECT_EQ(plain.entryCountdown(77), 0);

    TiXmlDocument document;
    lum::base::xml::CXmlParser::parse(
        document,
        "<mini-config><custom-options/><rate-table/><spin-prize-table/>"
        "<property-bool name='UseDisplayNameInsteadOfNickInClient' value='true'/>"
        "<table-cash-table><table-cash-item name='Default' default-min-rate='4' default-max-rate='8'/>"
        "</table-cash-table></mini-config>");
    model.miniConfig().load(lum::base::xml::CXmlElem::root(document));
    Poker::CCurrencyInfo real;
    real.m_id = 5;
    real.m_mt = 'R';
    // The currency is marked both active and default before it is applied, and its m_mt then comes
    // back as the default money type.
    real.m_flags |= Poker::CCurrencyInfo::flagActive | Poker::CCurrencyInfo::flagDefault;
    model.currencies().applyCurrency(real);
    Poker::utils::CDataModelServices services(model);
    EXPECT_EQ(services.defaultMoneyType(), 'R');
    EXPECT_TRUE(services.useDisplayName());
    // The first number of the result is the least rate of the one configured item, 4.
    EXPECT_EQ(services.tableCashTable().findByName("").findRateForStakes('F', 100).first, 4.0);
}

} // namespace
