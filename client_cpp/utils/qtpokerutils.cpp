/*
 * Turns dates, durations, money, cards and modes into text, sorts game types into families and
 * offers small string helpers. Money goes through a local CCurrencyInfo whose separators are
 * adjusted before formatting; the table functions first ask ITableAmounts whether amounts show in
 * big blinds and take a second path if so. Translated words come from CLocalizedStringBundle by
 * key, and the locale is rebuilt from its suffix on each use, so no language is cached here.
 * Family checks such as isOmahaGameType search constant lists built on first use, and their forms
 * without an argument ask tablesGameType(). Qt strings serve as an inner format, converted by toQt
 * and fromQt.
 */
#include "utils/qtpokerutils.h"

#include "config/clocalizedstringbundle.h"
#include "config/cvaluetextconverter.h"
#include "logic/cardutils.h"
#include "logic/ccombination.h"
#include "logic/cgameparameters.h"
#include "logic/combinationtexts.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "records/money/ccurrencyinfo.h"
#include "scl/ui/istatic.h"
#include "utils/imodelservices.h"
#include "utils/moneyformat.h"
#include "utils/ttfilter.h"

#include <QDateTime>
#include <QLocale>
#include <QRegExp>
#include <QString>

#include <algorithm>

namespace Poker::utils
{

using lum::base::CStringUtf8;

namespace
{

CStringUtf8 fromQt(const QString& text)
{
    // A named buffer, because both pointers below must point into the same live array; two calls
    // of toUtf8() would give two arrays.
    const QByteArray bytes = text.toUtf8();
    return CStringUtf8(bytes.constData(), bytes.constData() + bytes.size());
}

QString toQt(const CStringUtf8& text)
{
    // fromUtf8 counts bytes and not characters: two Cyrillic letters take 4.
    return QString::fromUtf8(text.c_str(), static_cast<int>(text.size()));
}

// The local date-time of a text, invalid when it does not match.
QDateTime parseLocalDateTime(const CStringUtf8& text)
{
    // Anchored at the start only, so text after the seconds is ignored. One whitespace character
    // must part date and time; a 'T' there does not match.
    static const QString pattern = QStringLiteral("^(\\d+)-(\\d+)-(\\d+)\\s(\\d+):(\\d+):(\\d+)");
    // Built per call because QRegExp keeps the captures of its last match inside the object; only
    // the pattern is shared.
    QRegExp expression(pattern);
    if (expression.indexIn(toQt(text)) != 0)
        return QDateTime();
    const QDate date(expression.cap(1).toInt(), expression.cap(2).toInt(), expression.cap(3).toInt());
    const QTime time(expression.cap(4).toInt(), expression.cap(5).toInt(), expression.cap(6).toInt());
    // Month 13 makes the result invalid, but hour 25 on a valid date gives midnight, since
    // QDateTime replaces an invalid time with 00:00.
    return QDateTime(date, time, Qt::LocalTime);
}

CStringUtf8 dateTimeText(const QDateTime& value)
{
    // ISODate puts a 'T' between date and time; the space gives the form that parseLocalDateTime
    // reads, such as 2024-03-05 00:00:00.
    return fromQt(value.toString(Qt::ISODate).replace(QLatin1Char('T'), QLatin1Char(' ')));
}

QLocale languageLocale()
{
    CStringUtf8 suffix = CLocalizedStringBundle::instance().suffix();
    if (suffix.empty())
        suffix = "en";
    return QLocale(toQt(suffix));
}

} // namespace

// --- dates, durations, numbers -----------------------------------------------------------

bool datesFirstLargerOrEqual(const CStringUtf8& first, const CStringUtf8& second)
{
    // A second text that does not parse gives true, whatever the first is. If only the first fails
    // to parse, the result is false.
    const QDateTime a = parseLocalDateTime(first);
    const QDateTime b = parseLocalDateTime(second);
    if (!a.isValid() || !b.isValid())
        return !b.isValid();
    return a >= b;
}

// Both ends are included, so daysBack 7 spans eight calendar days: on 10 March it runs from 3
// March 00:00:00 to 10 March 23:59:59.
void dayRange(const QDate& today, int daysBack, CStringUtf8& from, CStringUtf8& to)
{
    from = dateTimeText(QDateTime(today.addDays(-daysBack), QTime(0, 0, 0)));
    to = dateTimeText(QDateTime(today, QTime(23, 59, 59)));
}

void todayRange(CStringUtf8& from, CStringUtf8& to)
{
    dayRange(QDate::currentDate(), 0, from, to);
}

void lastWeekRange(CStringUtf8& from, CStringUtf8& to)
{
    dayRange(QDate::currentDate(), 7, from, to);
}

void lastMonthRange(CStringUtf8& from, CStringUtf8& to)
{
    // Thirty days and not a calendar month: on 31 March the range starts on 1 March.
    dayRange(QDate::currentDate(), 30, from, to);
}

// precision picks the smallest unit: 0 days, 1 hours, 2 minutes, 3 seconds. 93784 seconds are 1
// day, 2 hours, 3 minutes and 4 seconds, and precision 1 stops after the hours without rounding.
// Units that are zero are skipped, so 59 seconds at precision 2 give an empty text.
CStringUtf8 secondsToString(uint32_t seconds, int precision)
{
    CStringUtf8 out;
    auto part = [&out](uint32_t n, const char* unit)
    {
        if (!out.empty())
            out += " ";
        out += CStringUtf8::fromUInt32(n) + " " + CLocalizedStringBundle::instanceGetText(unit);
    };
    if (seconds >= 86400 && precision >= 0)
        part(seconds / 86400, "seconds-to-string.days");
    // Taken even when no days were written out; without it the hours of 93784 would be 26 and not
    // 2.
    seconds %= 86400;
    if (precision > 0 && seconds >= 3600)
        part(seconds / 3600, "seconds-to-string.hours");
    seconds %= 3600;
    if (precision > 1 && seconds >= 60)
        part(seconds / 60, "seconds-to-string.minutes");
    if (precision > 2 && seconds % 60 != 0)
        part(seconds % 60, "seconds-to-string.seconds");
    return out;
}

CStringUtf8 languageDecimalPoint()
{
    return fromQt(QString(languageLocale().decimalPoint()));
}

CStringUtf8 languageGroupSeparator()
{
    return fromQt(QString(languageLocale().groupSeparator()));
}

CStringUtf8 formatDecimal(int64_t amount, int32_t currency)
{
    CCurrencyInfo info = lookupCurrencyInfo(currency);
    // Turns digit grouping off; the other ungrouped paths, in inBigBlinds and formatEditAmount,
    // set the same value.
    info.m_digitGroupType = '_';
    // Currency 'T' keeps its own decimal separator even when it has the system locale flag.
    if (currency != 'T' && info.hasFlag(CCurrencyInfo::flagUseSystemLocale))
        info.m_decimalSep = languageDecimalPoint();
    return info.formatAmount(amount, false, true, false);
}

CStringUtf8 formatDecimalGrouped(int64_t amount, int32_t currency)
{
    CCurrencyInfo info = displayCurrencyInfo(currency, sessionLanguage());
    if (info.hasFlag(CCurrencyInfo::flagUseSystemLocale))
    {
        const CStringUtf8 point = languageDecimalPoint();
        // A currency without a decimal separator stays without one, and an empty language
        // separator replaces nothing. The group separator below is replaced for 'T' as well.
        if (currency != 'T' && !info.m_decimalSep.empty() && !point.empty())
            info.m_decimalSep = point;
        info.m_digitGroupSep = languageGroupSeparator();
    }
    return info.formatAmount(amount, false, true, false);
}

namespace
{

CStringUtf8 inBigBlinds(int64_t amount, const ITableAmounts& table, int64_t bigBlind, bool grouped)
{
    // A positive bigBlind from the caller wins; otherwise the table's is used, and 1 is the floor,
    // so the value passed on is at least 1.
    int64_t bb = bigBlind > 0 ? bigBlind : table.tableBigBlind();
    if (bb < 1)
        bb = 1;
    CCurrencyInfo info = lookupCurrencyInfo(table.currencyId());
    if (grouped)
        applyLanguageSeparators(info, sessionLanguage());
    else
        info.m_digitGroupType = '_';
    if (info.hasFlag(CCurrencyInfo::flagUseSystemLocale))
    {
        const CStringUtf8 point = languageDecimalPoint();
        // The ungrouped form takes the language's point even if it is empty, while the grouped
        // form then keeps the currency's own.
        if (!grouped || !point.empty())
            info.m_decimalSep = point;
        if (grouped)
            info.m_digitGroupSep = languageGroupSeparator();
    }
    return table.formatInBigBlinds(amount, bb, info);
}

} // namespace

// The table chooses the unit; bigBlind has no effect when amounts are shown as money.
CStringUtf8 formatTableAmount(int64_t amount, const ITableAmounts& table, int64_t bigBlind)
{
    if (table.showsAmountsInBigBlinds())
        return inBigBlinds(amount, table, bigBlind, false);
    return formatDecimal(amount, table.currencyId());
}

CStringUtf8 formatTableAmountGrouped(int64_t amount, const ITableAmounts& table, int64_t bigBlind)
{
    if (table.showsAmountsInBigBlinds())
        return inBigBlinds(amount, table, bigBlind, true);
    return formatDecimalGrouped(amount, table.currencyId());
}

CStringUtf8 formatEditAmount(int64_t amount, const ITableAmounts& table, int64_t bigBlind)
{
    if (!table.showsAmountsInBigBlinds())
        return formatDecimal(amount, table.currencyId());
    int64_t bb = bigBlind > 0 ? bigBlind : table.tableBigBlind();
    if (bb < 1)
        bb = 1;
    CCurrencyInfo info = lookupCurrencyInfo(table.currencyId());
    info.m_digitGroupType = '_';
    if (info.hasFlag(CCurrencyInfo::flagUseSystemLocale) && !languageDecimalPoint().empty())
        info.m_decimalSep = languageDecimalPoint();
    // The two decimals set below need a separator, or 2.50 would read as 250.
    if (info.m_decimalSep.empty())
        info.m_decimalSep = ".";
    info.m_prec = 2;
    info.m_precShow = 2;
    // The amount becomes a whole number of hundredths of a big blind, matching the precision of 2:
    // 200 at a big blind of 300 gives 66.67, rounded to 67, or 0.67. Converting to long double
    // before multiplying keeps large amounts from overflowing int64_t.
    const int64_t hundredths = roundHalfUp(static_cast<long double>(amount) * 100 / bb);
    return info.formatAmount(hundredths, false, true, true);
}

// --- joined lists -------------------------------------------------------------------------

void joindetail::appendJoined(CStringUtf8& out, const CStringUtf8& separator, const CStringUtf8& text)
{
    // An empty out counts as nothing joined yet, so leading empty items add no separator: "", "a"
    // and "b" joined by a comma give "a,b". An empty item after that still adds one.
    if (out.empty())
        out = lum::base::formatPlaceholders("%1", text);
    else
        out += lum::base::formatPlaceholders("%1%2", separator, text);
}

CStringUtf8 converterText(const CValueTextConverter& converter, int32_t value)
{
    // The fallback is a fixed word that is not looked up in the language bundle.
    if (!converter.hasValue(value))
        return "unknown";
    return converter.findByValue(value).text;
}

// --- cards, hands, modes, game types -----------------------------------------------------

CStringUtf8 combinationName(const CCombination& combination)
{
    const CStringUtf8 id = combinationStringId(combination);
    // Stops a combination without a string id before an empty key is looked up.
    if (id.empty())
        return id;
    return CLocalizedStringBundle::instanceGetText(id);
}

CStringUtf8 cardValueText(int rank)
{
    const char* name = rankShortNameRaw(rank);
    // Must come before the key is built, as a null pointer cannot be appended to a string.
    if (name == nullptr)
        return CStringUtf8();
    return CLocalizedStringBundle::instanceGetText(CStringUtf8("card.value.") + name);
}

CStringUtf8 cardSuitText(unsigned suit)
{
    // Valid suits are 0 to 3. A negative int passed in turns into a large unsigned value, so this
    // one test rejects it too.
    if (suit > 3)
        return CStringUtf8();
    return CLocalizedStringBundle::instanceGetText("card.suit." + suitName(static_cast<int>(suit)));
}

const std::vector<RunItTwiceModeEntry>& runItTwiceModes()
{
    // The order is part of the contract, because runItTwiceModeIndex returns positions in this
    // list: '_' is 0, 'P' is 1 and 'A' is 2.
    static const std::vector<RunItTwiceModeEntry> modes{
        {"common-string.run-it-twice-mode.off", '_'},
        {"common-string.run-it-twice-mode.player-decision", 'P'},
        {"common-string.run-it-twice-mode.always-on", 'A'}};
    return modes;
}

const CStringUtf8& runItTwiceModeTextId(char mode)
{
    // Static, so the reference returned for an unknown mode stays valid after the call.
    static const CStringUtf8 empty;
    for (const RunItTwiceModeEntry& entry : runItTwiceModes())
    {
        if (entry.mode == mode)
            return entry.textId;
    }
    return empty;
}

int runItTwiceModeIndex(char mode)
{
    const std::vector<RunItTwiceModeEntry>& modes = runItTwiceModes();
    for (size_t i = 0; i < modes.size(); ++i)
    {
        if (modes[i].mode == mode)
            return static_cast<int>(i);
    }
    // An unknown mode shares index 0 with '_'; runItTwiceModeTextId tells them apart by returning
    // an empty id.
    return 0;
}

// Defines a function whose list is built once, on the first call, and returned by reference. The
// entries are character codes held as int.
#define KAV_GAME_TYPE_LIST(function, ...)                                                                    \
    const std::vector<int>& function()                                                                       \
    {                                                                                                        \
        static const std::vector<int> list{__VA_ARGS__};                                                     \
        return list;                                                                                         \
    }

// The lists are written out separately, so a new game type goes into each one it belongs to.
// Families may overlap: 'J' and '6' are in the first list and in the stud, draw, pineapple and
// six-plus list. 'T' is a game type here, unrelated to the currency code 'T' tested above.
KAV_GAME_TYPE_LIST(holdemGameTypes, 'H', 'J', '6')
KAV_GAME_TYPE_LIST(omahaGameTypes, 'O', 'P', 'X', 'G', '2', '3', 'Y', '4')
KAV_GAME_TYPE_LIST(studGameTypes, 'S', 'T', 'R')
KAV_GAME_TYPE_LIST(drawGameTypes, '1', 'D', 'B', 'E', 'C')
KAV_GAME_TYPE_LIST(chineseGameTypes, 'N', 'F', 'I', 'M', 'L')
KAV_GAME_TYPE_LIST(studDrawPineappleSixPlusGameTypes, 'S', 'T', 'R', '1', 'D', 'B', 'E', 'C', 'J', '6')
KAV_GAME_TYPE_LIST(emptyGameTypeList)
KAV_GAME_TYPE_LIST(standardPokerGameTypes, 'H', 'O', 'P', 'X', 'G', '2', '3', 'Y', '4', 'S', 'T', 'R', '1',
                   'D', 'B', 'E', 'C')
KAV_GAME_TYPE_LIST(pokerGameTypes, 'H', 'O', 'P', 'X', 'G', '2', '3', 'Y', '4', 'S', 'T', 'R', '1', 'D', 'B',
                   'E', 'C', 'N', 'F', 'I', 'L', 'M', 'J', '#', '6')

#undef KAV_GAME_TYPE_LIST

namespace
{
bool inList(const std::vector<int>& list, int gameType)
{
    return std::find(list.begin(), list.end(), gameType) != list.end();
}
} // namespace

bool isHoldemGameType(int gameType)
{
    return inList(holdemGameTypes(), gameType);
}
bool isOmahaGameType(int gameType)
{
    return inList(omahaGameTypes(), gameType);
}
bool isStudGameType(int gameType)
{
    return inList(studGameTypes(), gameType);
}
bool isDrawGameType(int gameType)
{
    return inList(drawGameTypes(), gameType);
}
bool isStudDrawPineappleSixPlusGameType(int gameType)
{
    return inList(studDrawPineappleSixPlusGameTypes(), gameType);
}
// No type can be in an empty list, so the answer is fixed and the argument has no name.
bool isInEmptyGameTypeList(int)
{
    return false;
}
bool isPokerGameType(int gameType)
{
    return inList(pokerGameTypes(), gameType);
}
bool isStandardPokerGameType(int gameType)
{
    return inList(standardPokerGameTypes(), gameType);
}

bool isChineseGameType(int gameType)
{
    // Asks CGameParameters and not chineseGameTypes(), so a change to that list does not alter
    // this answer. Zero is ruled out before the object is built.
    return gameType != 0 && CGameParameters::isChineseFamilyGame(CGameParameters(gameType).m_gameType);
}

bool isHoldemGameType()
{
    return isHoldemGameType(tablesGameType());
}
bool isOmahaGameType()
{
    return isOmahaGameType(tablesGameType());
}
bool isStudGameType()
{
    return isStudGameType(tablesGameType());
}
bool isDrawGameType()
{
    return isDrawGameType(tablesGameType());
}
bool isChineseGameType()
{
    return isChineseGameType(tablesGameType());
}
bool isStudDrawPineappleSixPlusGameType()
{
    const int gameType = tablesGameType();
    // Zero counts as a match here, while isHoldemGameType() and the other forms without an
    // argument return false for it.
    return gameType == 0 || isStudDrawPineappleSixPlusGameType(gameType);
}
bool isInEmptyGameTypeList()
{
    return false;
}

// --- small text utilities ----------------------------------------------------------------

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // find() matches an empty string at any position, so the loop below would never end.
    if (from.empty())
        return;
    size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos)
    {
        text.replace(position, from.size(), to);
        // Steps over the inserted text, so a replacement that contains the search text is not
        // replaced again: "a" to "aa" turns "a" into "aa" and stops.
        position += to.size();
    }
}

void replaceAll(CStringUtf8& text, const CStringUtf8& from, const CStringUtf8& to)
{
    if (from.empty())
        return;
    // Searching bytes works for valid UTF-8, where one character's encoding never begins inside
    // another's.
    std::string bytes = text.toStdString();
    replaceAll(bytes, from.toStdString(), to.toStdString());
    text = CStringUtf8(bytes);
}

CStringUtf8 removeFirstAmpersand(const CStringUtf8& text)
{
    return scl::IStatic::stripFirstAmpersand(text);
}

CStringUtf8 escapeAmpersands(const CStringUtf8& text)
{
    return scl::IStatic::escapeAmpersands(text);
}

CStringUtf8 removeTrailingEllipsis(const CStringUtf8& text)
{
    // Takes off one group of three dots, so "Wait......" becomes "Wait...". The single ellipsis
    // character is left alone.
    if (text.size() >= 3 && text.endsWith("..."))
        return CStringUtf8(text.c_str(), text.c_str() + text.size() - 3);
    return text;
}

CStringUtf8 ensureTrailingNewline(const CStringUtf8& text)
{
    // An empty text stays empty and does not become a blank line.
    if (text.empty() || text.endsWith("\n"))
        return text;
    return text + "\n";
}

CStringUtf8 limitCombiningMarks(const CStringUtf8& text, unsigned maximum)
{
    // Decomposing first makes the accent of a precomposed letter a mark of its own, so it counts
    // towards the limit. The result stays decomposed, so its bytes can differ from the input even
    // when no mark is dropped.
    const QString decomposed = toQt(text).normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    unsigned count = 0;
    for (const QChar unit : decomposed)
    {
        const QChar::Category category = unit.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining)
        {
            // The first marks after a base character survive: with maximum 2, a letter carrying
            // four marks keeps two, and with 0 it loses them all.
            if (count < maximum)
                kept.append(unit);
            ++count;
            continue;
        }
        kept.append(unit);
        // Another base character starts a new count, so the limit holds per character and not for
        // the whole text.
        count = 0;
    }
    return fromQt(kept);
}

CStringUtf8 pickTranslatedName(const CStringUtf8& nick, const CStringUtf8& displayName)
{
    const IModelServices* services = modelServices();
    // The nick is used when there are no model services, when display names are switched off or
    // when the display name is empty.
    if (services != nullptr && services->useDisplayName() && !displayName.empty())
        return displayName;
    return nick;
}

} // namespace Poker::utils
