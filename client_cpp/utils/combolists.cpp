/*
 * Fills drop-down lists with texts made from codes, amounts and counts, and selects or reads items
 * by the data they carry. The fill functions share one shape: turn a value into text through a
 * converter, a number format or the localized stakes texts, then add it with a code, amount, name
 * or position as its data. The QComboBox functions do this through a CFilling object, which keeps
 * the signals blocked until the function returns; the scl::IComboBox ones clear and add directly.
 * A list is not refreshed later: it shows what the texts and services gave when it was filled.
 */
#include "utils/combolists.h"

#include "config/clocalizedstringbundle.h"
#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "records/money/ccurrencyinfo.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/icombobox.h"
#include "utils/formservices.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace Poker::utils
{

namespace
{

const char* const kNotSetKey = "common-string.list.value-not-set";

lum::base::CStringUtf8 converterItemText(const Poker::CValueTextConverter& converter, int32_t value)
{
    return converter.findByValue(value).text;
}

lum::base::CStringUtf8 bundleText(const char* key)
{
    return Poker::CLocalizedStringBundle::instance().getText(key);
}

bool bundleHas(const char* key)
{
    return Poker::CLocalizedStringBundle::instance().hasKey(key);
}

// Clears the list, blocks its signals while filling and adds the not-set item on request.
class CFilling
{
public:
    // The blocker is a member, so it is in place before the body runs and clear() is silent too.
    // The combo must not be null and stays owned by the caller.
    CFilling(QComboBox* combo, bool notSet, const QVariant& notSetData) : m_combo(combo), m_blocker(combo)
    {
        m_combo->clear();
        if (notSet)
            m_combo->addItem(scl::toQString(bundleText(kNotSetKey)), notSetData);
    }
    void add(const lum::base::CStringUtf8& text, const QVariant& data)
    {
        m_combo->addItem(scl::toQString(text), data);
    }

private:
    QComboBox* m_combo;
    // Lives as long as the filling object, so the previous blocking state returns when the fill
    // function ends. Signals swallowed meanwhile are not sent later: Qt makes the first item added
    // to an empty list current, and listeners hear nothing of it.
    QSignalBlocker m_blocker;
};

// These six codes pick the one-amount stakes format and the unit-cost buy-in table. The seats
// lists split the same six into two groups, so a code added here needs a place there as well.
bool isChinese(int32_t gameType)
{
    return gameType == 'F' || gameType == 'I' || gameType == 'L' || gameType == 'M' || gameType == 'N' ||
           gameType == 'U';
}

// The second amount is twice the first: 50 fills "%1/%2" with the formatted 50 and 100. Built-in
// patterns stand in when the texts lack the key; the Chinese one has only "%1", so the replacement
// of "%2" then finds nothing.
lum::base::CStringUtf8 stakesText(int64_t smallBlind, int32_t currency, bool chinese)
{
    lum::base::CStringUtf8 format;
    if (chinese)
        format = bundleHas("common-string.table-stakes-chinese-fmt-ext")
                     ? bundleText("common-string.table-stakes-chinese-fmt-ext")
                     : lum::base::CStringUtf8("%1");
    else
        format = bundleHas("common-string.table-stakes-fmt") ? bundleText("common-string.table-stakes-fmt")
                                                             : lum::base::CStringUtf8("%1/%2");
    QString text = scl::toQString(format);
    text.replace(QLatin1String("%1"), scl::toQString(formatFunds(smallBlind, currency, true, true, false)));
    text.replace(QLatin1String("%2"),
                 scl::toQString(formatFunds(2 * smallBlind, currency, true, true, false)));
    return lum::base::CStringUtf8(text.toUtf8().toStdString());
}

// The stake's text, with the buy-in range on a second line when the texts have its format.
lum::base::CStringUtf8 stakeWithBuyInText(int64_t stake, int32_t gameType, int32_t currency, int32_t potType)
{
    // '_' becomes -1, the value fillStakesCombo passes too, as it has no currency to give.
    const int32_t formatCurrency = currency == '_' ? -1 : currency;
    const bool chinese = isChinese(gameType);
    lum::base::CStringUtf8 text = stakesText(stake, formatCurrency, chinese);
    if (!bundleHas("common-string.table-buyin-fmt"))
        return text;
    std::pair<double, double> rates;
    double minimum = 0;
    double maximum = 0;
    if (chinese)
    {
        rates = formServices().chineseTableCashTable().findByName("").findRateForUnitCost(stake);
        // Chinese games have one unit cost, so the rates multiply the stake itself: 10 with rates
        // 50 and 150 gives 500 to 1500.
        minimum = std::max(0.0, rates.first) * static_cast<double>(stake);
        maximum = rates.second * static_cast<double>(stake);
    }
    else
    {
        rates = formServices().tableCashTable().findByName("").findRateForStakes(potType, 2 * stake);
        // Here the rates count in double stakes, matching the 2 * stake of the lookup: stake 50
        // with rates 40 and 100 gives 2 x 40 x 50 = 4000 to 2 x 100 x 50 = 10000. A negative
        // minimum rate counts as 0.
        minimum = 2.0 * std::max(0.0, rates.first) * static_cast<double>(stake);
        maximum = 2.0 * rates.second * static_cast<double>(stake);
    }
    // A negative maximum rate means no limit: there is no range to show.
    if (rates.second < 0)
        return text;
    QString line = scl::toQString(bundleText("common-string.table-buyin-fmt"));
    // The product may have a fraction, which is cut off before the cast: 62.5 becomes 62.
    line.replace(QLatin1String("%1"), scl::toQString(formatFunds(static_cast<int64_t>(std::trunc(minimum)),
                                                                 formatCurrency, true, true, false)));
    line.replace(QLatin1String("%2"), scl::toQString(formatFunds(static_cast<int64_t>(std::trunc(maximum)),
                                                                 formatCurrency, true, true, false)));
    return lum::base::CStringUtf8(text.toStdString() + "\n" + line.toUtf8().toStdString());
}

// A std::set iterates in ascending order without duplicates, and the result inherits both. The
// currency flags are queried only when flaggedOnly is set.
std::vector<int> moneyTypesToList(const std::set<int>& moneyTypes, bool flaggedOnly)
{
    std::vector<int> out;
    for (const int moneyType : moneyTypes)
    {
        if (flaggedOnly &&
            (formServices().currencyFlags(moneyType) & Poker::CCurrencyInfo::flagAllowTableCreation) == 0)
            continue;
        out.push_back(moneyType);
    }
    return out;
}

} // namespace

const std::vector<int>& staticAllowedValues()
{
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid. Both game-type lists read it, so a code added here shows up in each.
    static const std::vector<int> values = {'H', 'O', 'P', 'X', 'G', '2', '3', 'Y', '4', 'S', 'T', 'R', '1',
                                            'D', 'B', 'E', 'C', 'N', 'F', 'I', 'L', 'M', 'J', '#', '6'};
    return values;
}

void fillComboWithEnumValues(QComboBox* combo, bool notSet)
{
    // 0 can mark the not-set item because no listed game code is 0.
    CFilling filling(combo, notSet, 0);
    for (const int code : staticAllowedValues())
        filling.add(converterItemText(Poker::gameTypeConverter(), code), code);
}

void fillGameSpeedCombo(QComboBox* combo, bool notSet, const std::vector<unsigned>& speeds)
{
    CFilling filling(combo, notSet, 0u);
    for (const unsigned speed : speeds)
        filling.add(converterItemText(Poker::gameSpeedConverter(), static_cast<int32_t>(speed)), speed);
}

void fillStakesCombo(QComboBox* combo, bool notSet, const std::vector<int64_t>& smallBlinds)
{
    CFilling filling(combo, notSet, qint64(0));
    // The cast to qint64 is needed because int64_t may be a plain long, for which QVariant has no
    // constructor of its own.
    for (const int64_t smallBlind : smallBlinds)
        filling.add(stakesText(smallBlind, -1, false), qint64(smallBlind));
}

void fillStakesWithBuyInCombo(QComboBox* combo, bool notSet, const std::vector<int64_t>& stakes,
                              int32_t gameType, int32_t currency, int32_t potType)
{
    CFilling filling(combo, notSet, qint64(0));
    for (const int64_t stake : stakes)
        filling.add(stakeWithBuyInText(stake, gameType, currency, potType), qint64(stake));
}

void fillSeatsCombo(QComboBox* combo, bool notSet, const std::vector<unsigned>& seats, int32_t gameType)
{
    // A copy, so that the given counts can be replaced for the Chinese codes: 'I' shows 2 and 3,
    // 'F' shows 2 and 4, whatever seats holds.
    std::vector<unsigned> counts = seats;
    if (gameType == 'I' || gameType == 'L' || gameType == 'M')
        counts = {2, 3};
    else if (gameType == 'F' || gameType == 'N' || gameType == 'U')
        counts = {2, 4};
    CFilling filling(combo, notSet, 0u);
    for (const unsigned count : counts)
        filling.add(lum::base::CStringUtf8::fromUInt64(count), count);
}

void fillMoneyTypeCombo(QComboBox* combo, bool notSet, const std::set<int>& moneyTypes, bool flaggedOnly)
{
    CFilling filling(combo, notSet, 0);
    for (const int moneyType : moneyTypesToList(moneyTypes, flaggedOnly))
        filling.add(converterItemText(Poker::moneyTypeConverter(), moneyType), moneyType);
}

void fillNumbersCombo(QComboBox* combo, bool notSet, const std::vector<unsigned>& numbers)
{
    CFilling filling(combo, notSet, 0u);
    for (const unsigned number : numbers)
        filling.add(lum::base::CStringUtf8::fromUInt64(number), number);
}

void fillPotTypeCombo(QComboBox* combo, bool notSet)
{
    CFilling filling(combo, notSet, -1);
    for (const int potType : {'F', 'P', 'U'})
        filling.add(converterItemText(Poker::potTypeConverter(), potType), potType);
}

void fillScoringPotTypeCombo(QComboBox* combo, bool notSet)
{
    CFilling filling(combo, notSet, -1);
    // 79, 84 and 87 are the character codes of 'O', 'T' and 'W', the same three that
    // fillScoringMethodsCombo lists.
    for (const int potType : {79, 84, 87})
        filling.add(converterItemText(Poker::potTypeConverter(), potType), potType);
}

void fillMixedGamesCombo(QComboBox* combo, bool notSet)
{
    // The local object keeps the configuration alive for the whole loop over its games.
    const Poker::CMixedGamesConfig config = formServices().mixedGames();
    CFilling filling(combo, notSet, -1);
    // The data is a string here, so comboCurrentData gives -1 for a game whose name is no number,
    // just as for the not-set item; the choice has to be read as text.
    for (const auto& game : config.mixedGames())
        filling.add(game.name, scl::toQString(game.name));
}

void fillComboWithEnumValues(scl::IComboBox* combo, bool notSet)
{
    combo->clear();
    if (notSet)
        combo->addItem(bundleText(kNotSetKey), 0);
    for (const int code : staticAllowedValues())
        combo->addItem(converterItemText(Poker::gameTypeConverter(), code), code);
}

void fillMoneyTypeCombo(scl::IComboBox* combo, bool notSet, const std::set<int>& moneyTypes, bool flaggedOnly)
{
    combo->clear();
    if (notSet)
        combo->addItem(bundleText(kNotSetKey), 0);
    for (const int moneyType : moneyTypesToList(moneyTypes, flaggedOnly))
        combo->addItem(converterItemText(Poker::moneyTypeConverter(), moneyType), moneyType);
}

void fillMixedGamesCombo(scl::IComboBox* combo, bool notSet)
{
    const Poker::CMixedGamesConfig config = formServices().mixedGames();
    combo->clear();
    if (notSet)
        combo->addItem(bundleText(kNotSetKey), -1);
    // Incremented before use, so three games carry 1, 2 and 3. A remembered position points to the
    // same game only while the configuration keeps its order.
    int64_t position = 0;
    for (const auto& game : config.mixedGames())
        combo->addItem(game.name, ++position);
}

void fillLowBetsCombo(scl::IComboBox* combo, const std::vector<int64_t>& lowBets, int32_t gameType,
                      int32_t currency, int32_t potType)
{
    combo->clear();
    // There is no not-set item here, so an empty vector leaves the list empty.
    for (const int64_t lowBet : lowBets)
        combo->addItem(stakeWithBuyInText(lowBet, gameType, currency, potType), lowBet);
}

void fillSeatsCombo(scl::IComboBox* combo, const std::vector<uint32_t>& seats, int32_t gameType)
{
    // The same fixed counts as in the QComboBox version; the two have to change together.
    std::vector<uint32_t> counts = seats;
    if (gameType == 'I' || gameType == 'L' || gameType == 'M')
        counts = {2, 3};
    else if (gameType == 'F' || gameType == 'N' || gameType == 'U')
        counts = {2, 4};
    combo->clear();
    for (const uint32_t count : counts)
        combo->addItem(lum::base::CStringUtf8::fromUInt64(count), count);
}

void fillSpeedsCombo(scl::IComboBox* combo, const std::vector<uint32_t>& speeds)
{
    combo->clear();
    for (const uint32_t speed : speeds)
        combo->addItem(converterItemText(Poker::gameSpeedConverter(), static_cast<int32_t>(speed)), speed);
}

void fillPotTypesCombo(scl::IComboBox* combo)
{
    combo->clear();
    for (const int potType : {'F', 'P', 'U'})
        combo->addItem(converterItemText(Poker::potTypeConverter(), potType), potType);
}

void fillScoringMethodsCombo(scl::IComboBox* combo)
{
    combo->clear();
    for (const int potType : {'O', 'T', 'W'})
        combo->addItem(converterItemText(Poker::potTypeConverter(), potType), potType);
}

bool selectComboItemByData(scl::IComboBox* combo, int64_t value)
{
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i) == value)
        {
            combo->setCurrentIndex(i);
            return true;
        }
    return false;
}

bool selectComboItemByData(QComboBox* combo, int64_t value)
{
    for (int i = 0; i < combo->count(); ++i)
    {
        const QVariant data = combo->itemData(i, Qt::UserRole);
        bool isNumber = false;
        // The conversion gives 0 for data that is no number, such as a mixed game's name. Without
        // the isNumber test a search for 0 would stop at such an item.
        const qlonglong number = data.toLongLong(&isNumber);
        if (!data.isValid() || !isNumber || number != value)
            continue;
        // Handlers of the combo's change signals do not run for this selection, so a caller that
        // depends on them has to do their work itself.
        const QSignalBlocker blocker(combo);
        combo->setCurrentIndex(i);
        return true;
    }
    return false;
}

bool selectComboItemByData(QComboBox* combo, int64_t value, int64_t fallback)
{
    // The fallback is searched only when the value is not in the list; when neither is found the
    // current item stays.
    return selectComboItemByData(combo, value) || selectComboItemByData(combo, fallback);
}

// -1 is also the data of the not-set item in the pot-type and mixed-games lists, so there it reads
// the same as no selection; the other QComboBox lists use 0 for that item.
int64_t comboCurrentData(QComboBox* combo)
{
    const int index = combo->currentIndex();
    if (index < 0)
        return -1;
    const QVariant data = combo->itemData(index, Qt::UserRole);
    bool isNumber = false;
    const qlonglong number = data.toLongLong(&isNumber);
    return data.isValid() && isNumber ? number : -1;
}

} // namespace Poker::utils
