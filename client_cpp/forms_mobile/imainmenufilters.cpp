// The main menu's filter operations: the lobby's process-wide filters changed in place, saved and
// announced, and the value lists of the filter pages.

#include "forms_mobile/imainmenufiltersources.h"
#include "forms_mobile/imainmenupanel.h"

#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "config/valueconverters.h"
#include "gui/ui/ipokerdialog.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/iwindow.h"
#include "utils/combolists.h"
#include "utils/ttfilter.h"

#include <algorithm>
#include <map>
#include <memory>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Null is tested first because the window test needs a list to ask. The filter operations call
// this before touching the list, so a filter can still be changed while the list's window does not
// exist.
bool filterListHasWindow(scl::ITouchedListView* list)
{
    return list != nullptr && scl::WIN(list)->isWindow();
}

// Membership in the set is the check mark, so toggling twice restores the set: {2, 4} with 4
// becomes {2}, and with 4 again {2, 4}. Removing the last value leaves the set empty, which the
// pages show as "any value". Both arguments deduce T, so callers cast the value to exactly the
// set's element type.
template <typename T> void toggleMenuFilterValue(std::set<T>& values, T value)
{
    if (values.count(value) != 0)
        values.erase(value);
    else
        values.insert(value);
}

} // namespace

// These are game types. potTypeForRow returns 70 and 85 as pot types too, so the two kinds of
// number must not be mixed. Zero, meaning no game type, is not a member.
bool IMainMenuPanel::isChineseGameType(int32_t gameType)
{
    return gameType == 70 || gameType == 73 || gameType == 76 || gameType == 77 || gameType == 78 ||
           gameType == 85;
}

void IMainMenuPanel::postFilterChanged(int kind)
{
    // dynamic_cast of a null session gives null, so without a session nothing is posted. The queue
    // takes ownership of the notification through the unique_ptr.
    auto* source = dynamic_cast<cdm::INotificationSource*>(m_session);
    if (source != nullptr)
        source->notificationQueue().push(std::make_unique<cdm::CNotification>(kind));
}

// Common end of the filter changes here. The order counts: the derived flag is brought up to date
// before save() so that both agree, and the notification is queued last, once the filter is stored
// and this page's rows are refreshed.
void IMainMenuPanel::announce(utils::TTFilter& filter, int kind)
{
    // This flag is derived from the other criteria, so it is recomputed at this one place after a
    // change instead of being set by the single operations.
    filter.m_useAdvancedOptions = filter.hasActiveOptions();
    filter.save();
    if (filterListHasWindow(m_list.get()))
        m_list->updateAllRows();
    postFilterChanged(kind);
}

// Pot type 0 stands for the "any value" row and empties the set, while another value is switched
// on or off. The list highlight is cleared in both cases, even when the filter stays as it was.
void IMainMenuPanel::toggleFilterPotType(utils::TTFilter& filter, int32_t potType, int kind)
{
    if (filterListHasWindow(m_list.get()))
        m_list->clearSelectionAnimated();
    if (potType == 0)
    {
        // "Any value" is already in force, so there is nothing to save or announce.
        if (filter.m_potTypes.empty())
            return;
        filter.m_potTypes.clear();
    }
    else
        toggleMenuFilterValue(filter.m_potTypes, potType);
    announce(filter, kind);
}

// The money type is a single choice, not a set, and '_' means no restriction. With 'P' in force,
// choosing 'P' again changes nothing; choosing '_' switches m_useMoneyType off and is announced;
// choosing '_' once more is unchanged.
void IMainMenuPanel::setFilterMoneyType(utils::TTFilter& filter, int32_t moneyType, int kind)
{
    if (filterListHasWindow(m_list.get()))
        m_list->clearSelectionAnimated();
    const bool use = moneyType != '_';
    // This has to be worked out before the two assignments below, which overwrite the values it
    // compares. While the restriction is off, the stored money type plays no part in the
    // comparison.
    const bool unchanged =
        use ? filter.m_useMoneyType && filter.m_moneyType == moneyType : !filter.m_useMoneyType;
    filter.m_useMoneyType = use;
    filter.m_moneyType = moneyType;
    if (unchanged)
        return;
    announce(filter, kind);
}

// Works like toggleFilterPotType on the set of base timeouts: 0 empties it, another value is
// toggled, and emptying an already empty set is not announced.
void IMainMenuPanel::toggleFilterBaseTimeout(utils::TTFilter& filter, uint32_t baseTimeout, int kind)
{
    if (filterListHasWindow(m_list.get()))
        m_list->clearSelectionAnimated();
    if (baseTimeout == 0)
    {
        if (filter.m_baseTimeouts.empty())
            return;
        filter.m_baseTimeouts.clear();
    }
    else
        toggleMenuFilterValue(filter.m_baseTimeouts, baseTimeout);
    announce(filter, kind);
}

void IMainMenuPanel::toggleRingTablesPotType(int32_t potType)
{
    // The filter is the process-wide one, so the change reaches other users of it too. The
    // notification makes handleMenuNotification rebuild the rows of the ring tables pages.
    toggleFilterPotType(utils::currentTablesFilter(), potType, cdm::CNotification::ntTablesFilterChanged);
}

void IMainMenuPanel::setRingTablesMoneyType(int32_t moneyType)
{
    setFilterMoneyType(utils::currentTablesFilter(), moneyType, cdm::CNotification::ntTablesFilterChanged);
}

// The caller decides whether the stake differs. With changed false only the list highlight is
// cleared. The amount is a small blind, since ringTablesFilterTemplate doubles it to get the big
// blind.
void IMainMenuPanel::setRingTablesStakes(int64_t amount, bool changed)
{
    if (filterListHasWindow(m_list.get()))
        m_list->clearSelectionAnimated();
    if (!changed)
        return;
    utils::TTFilterTables& filter = utils::currentTablesFilter();
    filter.m_baseStake = amount;
    announce(filter, cdm::CNotification::ntTablesFilterChanged);
}

// The value is a seat count, with 0 for "any value". It is cast to uint64_t because that is the
// element type of m_maxPlayers, which toggleMenuFilterValue requires.
void IMainMenuPanel::toggleRingTablesFilterValue(int64_t seats)
{
    if (filterListHasWindow(m_list.get()))
        m_list->clearSelectionAnimated();
    utils::TTFilterTables& filter = utils::currentTablesFilter();
    if (seats == 0)
    {
        if (filter.m_maxPlayers.empty())
            return;
        filter.m_maxPlayers.clear();
    }
    else
        toggleMenuFilterValue(filter.m_maxPlayers, static_cast<uint64_t>(seats));
    announce(filter, cdm::CNotification::ntTablesFilterChanged);
}

void IMainMenuPanel::toggleRingTablesBaseTimeout(uint32_t baseTimeout)
{
    toggleFilterBaseTimeout(utils::currentTablesFilter(), baseTimeout,
                            cdm::CNotification::ntTablesFilterChanged);
}

// Row 0 is "any value" and row n stands for element n - 1 of ringTablesGameTypes(), so row 3
// toggles element 2. A row past the end makes at() throw. Whichever filter is passed, the change
// is announced as one of the tournaments filter.
void IMainMenuPanel::toggleFilterGameType(int row, utils::TTFilter& filter)
{
    if (filterListHasWindow(m_list.get()))
        m_list->clearSelectionAnimated();
    if (row <= 0)
    {
        if (filter.m_gameTypes.empty())
            return;
        filter.m_gameTypes.clear();
    }
    else
        toggleMenuFilterValue(filter.m_gameTypes,
                              static_cast<int32_t>(ringTablesGameTypes().at(size_t(row - 1))));
    announce(filter, cdm::CNotification::ntTournamentsFilterChanged);
}

// Condenses the filter into one table record. Criteria that hold a set contribute a single value
// through criteria::first, so a filter with several seat counts is not fully described by the
// result. The big blind is twice the base stake: 50 gives blinds of 50 and 100.
Poker::CTableInfo IMainMenuPanel::ringTablesFilterTemplate() const
{
    const utils::TTFilterTables& filter = utils::currentTablesFilter();
    Poker::CTableInfo info;
    info.m_gameType = utils::tablesGameType();
    info.m_moneyType = filter.m_moneyType;
    info.m_potType = utils::criteria::first(filter.m_potTypes);
    info.m_seats = utils::criteria::first(filter.m_maxPlayers);
    info.m_speed = static_cast<int32_t>(utils::criteria::first(filter.m_baseTimeouts));
    info.m_smallBlind = filter.m_baseStake;
    info.m_bigBlind = filter.m_baseStake * 2;
    return info;
}

std::vector<uint32_t> IMainMenuPanel::ringTablesGameDurations() const
{
    return mainMenuFilterSources().tableAllowedPlayTimeSeconds();
}

// The order of this list is the row order of the game type page. fillGameTypeCell and
// toggleFilterGameType both index it with row - 1, so they have to keep using the same list.
const std::vector<int>& IMainMenuPanel::ringTablesGameTypes()
{
    return utils::staticAllowedValues();
}

std::vector<uint32_t> IMainMenuPanel::ringTablesSeatCounts() const
{
    // With no game type chosen, 72 stands in. It belongs to neither group below, so that case ends
    // with the configuration's list, asked for with 0 to get it unrestricted.
    const int32_t gameType = utils::tablesGameType() != 0 ? utils::tablesGameType() : 72;
    if (gameType == 73 || gameType == 76 || gameType == 77)
        return {2, 3};
    if (gameType == 70 || gameType == 78 || gameType == 85)
        return {2, 4};
    return mainMenuFilterSources().allowedSeats(0);
}

CStringUtf8 IMainMenuPanel::anyValueText() const
{
    return menuText("common-string.any-value");
}

// The text id is built from the converter's key, which lets the language file name a game for this
// menu. Without such a text the converter's own text is used. The const_cast is needed because
// menuDialog() is not const.
CStringUtf8 IMainMenuPanel::gameTypeTitle(int32_t gameType) const
{
    const Poker::CValueTextItem item = Poker::gameTypeConverter().findByValue(gameType);
    const CStringUtf8 id = "dlg.main-menu-panel.home-games-cashgames.game-type." + item.key;
    gui::IPokerDialog& dialog = const_cast<IMainMenuPanel*>(this)->menuDialog();
    return dialog.hasText(id) ? dialog.getText(id) : item.text;
}

// Row types 1 to 3 match potTypeForRow: row type 2 with game type 72 reads "Pot Limit" and stands
// for pot type 80. Chinese game types take their names from the converter instead. Row type 0
// reads as "any value".
CStringUtf8 IMainMenuPanel::potTypeRowText(int rowType, int32_t gameType) const
{
    if (rowType >= 1 && gameType != 0 && isChineseGameType(gameType))
        return Poker::potTypeConverter().findByValue(potTypeForRow(rowType, gameType)).text;
    static const char* const kLimits[] = {"Fixed", "Pot Limit", "No Limit"};
    if (rowType >= 1 && rowType <= 3)
        return kLimits[rowType - 1];
    return anyValueText();
}

// The matrix must hold two rows, row 0 for unchecked and row 1 for checked. A skin with fewer
// gives an empty image.
scl::CImage IMainMenuPanel::checkImage(bool checked) const
{
    if (m_checkImages.isEmpty() || m_checkImages.rows() < 2)
        return {};
    return m_checkImages.cell(0, checked ? 1 : 0);
}

void IMainMenuPanel::setCheck(scl::CTouchedListViewCellData& data, bool checked) const
{
    // Without usable check images the cell's right image is left untouched rather than replaced by
    // an empty one.
    if (!m_checkImages.isEmpty() && m_checkImages.rows() >= 2)
        data.rightImage = checkImage(checked);
}

void IMainMenuPanel::fillGameTypeCell(int row, scl::CTouchedListViewCellData& data,
                                      const utils::TTFilter& filter) const
{
    // Uses the row mapping of toggleFilterGameType. "Any value" is checked exactly while the set
    // is empty, so it loses its mark as soon as one game type is chosen.
    if (row <= 0)
    {
        data.leftText = anyValueText();
        setCheck(data, filter.m_gameTypes.empty());
        return;
    }
    const int32_t gameType = static_cast<int32_t>(ringTablesGameTypes().at(size_t(row - 1)));
    data.leftText = gameTypeTitle(gameType);
    setCheck(data, filter.m_gameTypes.count(gameType) != 0);
}

void IMainMenuPanel::fillCurrencyCell(int row, scl::CTouchedListViewCellData& data, int32_t moneyType,
                                      bool useMoneyType) const
{
    // Pages without an "any value" row are shifted by one so that both layouts share the code
    // below. Without it, row 0 becomes index 1 and shows m_currencies[0]; with it, row 0 is "any
    // value" and row 1 shows m_currencies[0].
    const int index = showAnyValueRow() ? row : row + 1;
    if (index <= 0)
    {
        data.leftText = anyValueText();
        setCheck(data, !useMoneyType);
        return;
    }
    if (size_t(index - 1) >= m_currencies.size())
        return;
    const int32_t own = m_currencies[size_t(index - 1)];
    // m_currencies keeps only money types, so the name is looked up again in the current records.
    // If the currency is no longer there, the default record supplies the name.
    Poker::CCurrencyInfo record;
    for (const Poker::CCurrencyInfo& currency : mainMenuFilterSources().currencies())
        if (currency.m_mt == own)
            record = currency;
    data.leftText = record.m_fullName;
    // The flag is tested as well because m_moneyType keeps a value while the restriction is off.
    setCheck(data, useMoneyType && moneyType == own);
}

void IMainMenuPanel::fillSpeedCell(int row, scl::CTouchedListViewCellData& data,
                                   const utils::TTFilter& filter) const
{
    if (row <= 0)
    {
        data.leftText = anyValueText();
        setCheck(data, filter.m_baseTimeouts.empty());
        return;
    }
    // One copy serves both the bounds check and the access, so the two cannot disagree if the
    // configuration changes in between. A row past its end leaves the cell as it was.
    const std::vector<uint32_t> speeds = mainMenuFilterSources().tableAllowedSpeeds();
    if (size_t(row - 1) >= speeds.size())
        return;
    const uint32_t speed = speeds[size_t(row - 1)];
    data.leftText = Poker::gameSpeedConverter().findByValue(static_cast<int32_t>(speed)).text;
    setCheck(data, filter.m_baseTimeouts.count(speed) != 0);
}

// Rebuilds the money types behind the currency rows. fillCurrencyCell finds a currency by its
// position here, so the list rows have to be refreshed after a rebuild.
void IMainMenuPanel::reinitCurrencies()
{
    m_currencies.clear();
    for (const Poker::CCurrencyInfo& currency : mainMenuFilterSources().currencies())
    {
        const int32_t mt = currency.m_mt;
        // '_' is the "no restriction" value of setFilterMoneyType and so cannot be offered as a
        // currency of its own.
        if (mt == 'T' || mt == '_')
            continue;
        if (!currency.hasFlag(Poker::CCurrencyInfo::flagActive))
            continue;
        // Play money, and the real-money types (bit value 2 of the second flag byte, 0x200).
        if (mt == 'P' || currency.hasFlag(Poker::CCurrencyInfo::flagRealMoneyType))
            m_currencies.push_back(mt);
    }
    std::sort(m_currencies.begin(), m_currencies.end());
}

// Sums the seated players per allowed stake and seat count. At stake 50, two 6-seat tables with 4
// and 2 players and a 9-seat table with 5 give {50, 6, 6, false} and {50, 9, 5, false}; an action
// table with 3 players adds {50, 0, 3, true}. A stake without matching tables gets no entry.
void IMainMenuPanel::collectStakesStatistics()
{
    m_stakesStatistics.clear();
    IMainMenuFilterSources& sources = mainMenuFilterSources();
    const int32_t gameType = utils::tablesGameType();
    const utils::TTFilterTables& filter = utils::currentTablesFilter();
    const int32_t potType = utils::criteria::first(filter.m_potTypes);
    const bool chinese = gameType != 0 && isChineseGameType(gameType);
    // Tables and rates are fetched once, ahead of the loops, because each answer is a copy. Only
    // the rate configuration that fits the game type is read; the other stays default.
    const std::vector<Poker::CTableInfo> tables = sources.cashTables(gameType);
    const Poker::CTableCashTableConfig cash =
        chinese ? Poker::CTableCashTableConfig() : sources.tableCashTable();
    const Poker::CChineseTableCashTableConfig chineseCash =
        chinese ? sources.chineseTableCashTable() : Poker::CChineseTableCashTableConfig();
    for (int64_t stake : sources.tableAllowedLowBets())
    {
        std::map<int, int> bySeats;
        int actionPlayers = 0;
        bool action = false;
        for (const Poker::CTableInfo& table : tables)
        {
            if (table.m_moneyType != filter.m_moneyType || table.m_smallBlind != stake ||
                (potType != 0 && table.m_potType != potType))
                continue;
            // Chinese tables look their rate up by the small blind as unit cost, the others by pot
            // type and big blind. A rate of exactly 5.0 moves the table from the per-seat sums to
            // the action sum.
            const double rate =
                chinese ? chineseCash.findByName("").findRateForUnitCost(table.m_smallBlind).second
                        : cash.findByName("").findRateForStakes(potType, table.m_bigBlind).second;
            const int players = static_cast<int>(table.m_plrs);
            if (rate == 5.0)
            {
                action = true;
                actionPlayers += players;
            }
            else
                bySeats[static_cast<int>(table.m_seats)] += players;
        }
        // std::map iterates in ascending key order, so the entries of a stake come sorted by seat
        // count, followed by its action entry.
        for (const auto& [seats, players] : bySeats)
            m_stakesStatistics.push_back({stake, seats, players, false});
        // The flag decides, not the sum, so action tables with nobody seated still get an entry.
        // Its seat count is 0 because it covers all seat counts together.
        if (action)
            m_stakesStatistics.push_back({stake, 0, actionPlayers, true});
    }
}

std::vector<std::pair<int32_t, int32_t>> IMainMenuPanel::gameTypePotTypePairs()
{
    const int32_t saved = utils::tablesGameType();
    // Gives the whole family, paired with one pot type, if the saved game type belongs to it,
    // otherwise an empty list. A saved type of 74 yields (72, 85), (74, 85) and (54, 85). The
    // calls below try one family after another and return the first that is not empty.
    const auto family = [saved](std::initializer_list<int32_t> types, int32_t potType)
    {
        std::vector<std::pair<int32_t, int32_t>> pairs;
        bool member = false;
        for (int32_t type : types)
            member = member || type == saved;
        if (member)
            for (int32_t type : types)
                pairs.emplace_back(type, potType);
        return pairs;
    };
    if (saved == 0)
        return {};
    if (auto holdem = family({72, 74, 54}, 85); !holdem.empty())
        return holdem;
    if (auto omaha = family({79, 80, 88, 71, 50, 51, 89, 52}, 80); !omaha.empty())
        return omaha;
    if (isChineseGameType(saved))
        return {{78, 0}, {70, 0}, {73, 0}, {77, 0}, {76, 0}};
    return {};
}

// Turns a row into a pot type, with 0 for "any value" and for rows outside 1 to 3. Row 3 gives 87
// for game type 78 and 85 for game type 72.
int32_t IMainMenuPanel::potTypeForRow(int rowType, int32_t gameType)
{
    if (rowType < 1 || rowType > 3)
        return 0;
    static const int32_t kChinese[] = {79, 84, 87};
    static const int32_t kPoker[] = {70, 80, 85};
    return gameType != 0 && isChineseGameType(gameType) ? kChinese[rowType - 1] : kPoker[rowType - 1];
}

CStringUtf8 IMainMenuPanel::stakesTypeText(int32_t stakesType) const
{
    // The position in this table is the stakes type, so the order must not change: 0 is "all" and
    // 5 is "free". Values outside that range give an empty text.
    static const char* const kIds[] = {"dlg.table-blinds-panel.chk-all",  "dlg.table-blinds-panel.chk-ultra",
                                       "dlg.table-blinds-panel.chk-high", "dlg.table-blinds-panel.chk-medium",
                                       "dlg.table-blinds-panel.chk-low",  "dlg.table-blinds-panel.chk-free"};
    if (stakesType < 0 || stakesType > 5)
        return {};
    return const_cast<IMainMenuPanel*>(this)->menuDialog().getText(kIds[stakesType]);
}

} // namespace Poker::forms
