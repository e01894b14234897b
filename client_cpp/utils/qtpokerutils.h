#pragma once

#include "lum/base/cstringutf8.h"

#include <QDate>

#include <cstdint>
#include <functional>
#include <list>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace Poker
{
class CCombination;
class CValueTextConverter;
class CCurrencyInfo;
} // namespace Poker

namespace Poker::utils
{

// --- dates, durations, numbers -----------------------------------------------------------

// Whether the first date-time text is not earlier than the second. A text that is not a
// date-time counts as earlier than any valid one; two such texts are equal.
bool datesFirstLargerOrEqual(const lum::base::CStringUtf8& first, const lum::base::CStringUtf8& second);
void todayRange(lum::base::CStringUtf8& from, lum::base::CStringUtf8& to);
void lastWeekRange(lum::base::CStringUtf8& from, lum::base::CStringUtf8& to);
void lastMonthRange(lum::base::CStringUtf8& from, lum::base::CStringUtf8& to);
// The same periods counted back from a given day.
void dayRange(const QDate& today, int daysBack, lum::base::CStringUtf8& from, lum::base::CStringUtf8& to);

lum::base::CStringUtf8 secondsToString(uint32_t seconds, int precision);

// The interface language's decimal point and digit-group separator.
lum::base::CStringUtf8 languageDecimalPoint();
lum::base::CStringUtf8 languageGroupSeparator();
lum::base::CStringUtf8 formatDecimal(int64_t amount, int32_t currency);
lum::base::CStringUtf8 formatDecimalGrouped(int64_t amount, int32_t currency);

// What the amount texts of a table read of its game data.
class ITableAmounts
{
public:
    virtual ~ITableAmounts() = default;
    virtual bool showsAmountsInBigBlinds() const = 0;
    virtual int64_t tableBigBlind() const = 0;
    virtual int32_t currencyId() const = 0;
    // The amount divided by the big blind (at least 1), written with the record.
    virtual lum::base::CStringUtf8 formatInBigBlinds(int64_t amount, int64_t bigBlind,
                                                     const Poker::CCurrencyInfo& currency) const = 0;
};

lum::base::CStringUtf8 formatTableAmount(int64_t amount, const ITableAmounts& table, int64_t bigBlind);
lum::base::CStringUtf8 formatTableAmountGrouped(int64_t amount, const ITableAmounts& table, int64_t bigBlind);
// The text of a bet amount field: in big blinds (bigBlind, else the table's, at least 1) with two
// decimals and no unit when the table shows them, else formatDecimal in the table's currency.
lum::base::CStringUtf8 formatEditAmount(int64_t amount, const ITableAmounts& table, int64_t bigBlind);

// --- joined lists -------------------------------------------------------------------------

namespace joindetail
{
inline lum::base::CStringUtf8 toText(const lum::base::CStringUtf8& value)
{
    return value;
}
inline lum::base::CStringUtf8 toText(uint64_t value)
{
    return lum::base::CStringUtf8::fromUInt64(value);
}
inline lum::base::CStringUtf8 toText(int value)
{
    return lum::base::CStringUtf8::fromInt32(value);
}
void appendJoined(lum::base::CStringUtf8& out, const lum::base::CStringUtf8& separator,
                  const lum::base::CStringUtf8& text);
} // namespace joindetail

// The texts of the container's elements in order, the separator between each element and
// the text before it when that text is not empty.
template <typename Container, typename Convert>
lum::base::CStringUtf8 joinValues(const Container& values, const lum::base::CStringUtf8& separator,
                                  const Convert& convert)
{
    lum::base::CStringUtf8 out;
    for (const auto& value : values)
        joindetail::appendJoined(out, separator, convert(value));
    return out;
}

template <typename Container>
lum::base::CStringUtf8 joinValues(const Container& values, const lum::base::CStringUtf8& separator)
{
    return joinValues(values, separator, [](const auto& value) { return joindetail::toText(value); });
}

// The display texts of the values in a value-text converter ("unknown" for a value it lacks).
lum::base::CStringUtf8 converterText(const Poker::CValueTextConverter& converter, int32_t value);
template <typename Container>
lum::base::CStringUtf8 joinValues(const Container& values, const lum::base::CStringUtf8& separator,
                                  const Poker::CValueTextConverter& converter)
{
    return joinValues(values, separator,
                      [&converter](const auto& value)
                      { return converterText(converter, static_cast<int32_t>(value)); });
}

// --- cards, hands, modes, game types -----------------------------------------------------

lum::base::CStringUtf8 combinationName(const Poker::CCombination& combination);
lum::base::CStringUtf8 cardValueText(int rank);
lum::base::CStringUtf8 cardSuitText(unsigned suit);

struct RunItTwiceModeEntry
{
    lum::base::CStringUtf8 textId;
    char mode = '_';
};
const std::vector<RunItTwiceModeEntry>& runItTwiceModes();
const lum::base::CStringUtf8& runItTwiceModeTextId(char mode);
int runItTwiceModeIndex(char mode);

const std::vector<int>& holdemGameTypes();
const std::vector<int>& omahaGameTypes();
const std::vector<int>& studGameTypes();
const std::vector<int>& drawGameTypes();
const std::vector<int>& chineseGameTypes();
const std::vector<int>& studDrawPineappleSixPlusGameTypes();
const std::vector<int>& emptyGameTypeList();
const std::vector<int>& standardPokerGameTypes();
const std::vector<int>& pokerGameTypes();

bool isHoldemGameType(int gameType);
bool isOmahaGameType(int gameType);
bool isStudGameType(int gameType);
bool isDrawGameType(int gameType);
bool isChineseGameType(int gameType);
bool isStudDrawPineappleSixPlusGameType(int gameType);
bool isInEmptyGameTypeList(int gameType);
bool isPokerGameType(int gameType);
bool isStandardPokerGameType(int gameType);
// The same tests on the lobby's saved tables game type.
bool isHoldemGameType();
bool isOmahaGameType();
bool isStudGameType();
bool isDrawGameType();
bool isChineseGameType();
bool isStudDrawPineappleSixPlusGameType();
bool isInEmptyGameTypeList();

// --- small text utilities ----------------------------------------------------------------

void replaceAll(lum::base::CStringUtf8& text, const lum::base::CStringUtf8& from,
                const lum::base::CStringUtf8& to);
void replaceAll(std::string& text, const std::string& from, const std::string& to);
lum::base::CStringUtf8 removeFirstAmpersand(const lum::base::CStringUtf8& text);
lum::base::CStringUtf8 escapeAmpersands(const lum::base::CStringUtf8& text);
lum::base::CStringUtf8 removeTrailingEllipsis(const lum::base::CStringUtf8& text);
lum::base::CStringUtf8 ensureTrailingNewline(const lum::base::CStringUtf8& text);
lum::base::CStringUtf8 limitCombiningMarks(const lum::base::CStringUtf8& text, unsigned maximum);
lum::base::CStringUtf8 pickTranslatedName(const lum::base::CStringUtf8& nick,
                                          const lum::base::CStringUtf8& displayName);

} // namespace Poker::utils
