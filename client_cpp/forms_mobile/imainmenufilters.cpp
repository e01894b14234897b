// The main menu's filter operations: the lobby's process-wide filters changed in place, saved and
// announced, and the value lists of the filter pages.

#include "forms_mobile/imainmenupanel.h"

#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iexternalworker.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iwindow.h"
#include "utils/ttfilter.h"

#include <memory>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

bool filterListHasWindow(scl::ITouchedListView* list)
{
    return list != nullptr && scl::WIN(list)->isWindow();
}

template <typename T> void toggleMenuFilterValue(std::set<T>& values, T value)
{
    if (values.count(value) != 0)
        values.erase(value);
    else
        values.insert(value);
}

} // namespace

bool IMainMenuPanel::isChineseGameType(int32_t gameType)
{
    return gameType == 70 || gameType == 73 || gameType == 76 || gameType == 77 || gameType == 78 ||
           gameType == 85;
}

void IMainMenuPanel::postFilterChanged(int kind)
{
    auto* source = dynamic_cast<cdm::INotificationSource*>(m_session);
    if (source != nullptr)
        source->notificationQueue().push(std::make_unique<cdm::CNotification>(kind));
}

void IMainMenuPanel::announce(utils::TTFilter& filter, int kind)
{
    filter.m_useAdvancedOptions = filter.hasActiveOptions();
    filter.save();
    if (filterListHasWindow(m_list.get()))
        m_list->updateAllRows();
    postFilterChanged(kind);
}

void IMainMenuPanel::toggleFilterPotType(utils::TTFilter& filter, int32_t potType, int kind)
{
    if (filterListHasWindow(m_list.get()))
        m_list->clearSelectionAnimated();
    if (potType == 0)
    {
        if (filter.m_potTypes.empty())
            return;
        filter.m_potTypes.clear();
    }
    else
        toggleMenuFilterValue(filter.m_potTypes, potType);
    announce(filter, kind);
}

void IMainMenuPanel::setFilterMoneyType(utils::TTFilter& filter, int32_t moneyType, int kind)
{
    if (filterListHasWindow(m_list.get()))
        m_list->clearSelectionAnimated();
    const bool use = moneyType != '_';
    const bool unchanged =
        use ? filter.m_useMoneyType && filter.m_moneyType == moneyType : !filter.m_useMoneyType;
    filter.m_useMoneyType = use;
    filter.m_moneyType = moneyType;
    if (unchanged)
        return;
    announce(filter, kind);
}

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
    toggleFilterPotType(utils::currentTablesFilter(), potType, cdm::CNotification::ntTablesFilterChanged);
}

void IMainMenuPanel::setRingTablesMoneyType(int32_t moneyType)
{
    setFilterMoneyType(utils::currentTablesFilter(), moneyType, cdm::CNotification::ntTablesFilterChanged);
}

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

std::vector<std::pair<int32_t, int32_t>> IMainMenuPanel::gameTypePotTypePairs()
{
    const int32_t saved = utils::tablesGameType();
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
    static const char* const kIds[] = {"dlg.table-blinds-panel.chk-all",  "dlg.table-blinds-panel.chk-ultra",
                                       "dlg.table-blinds-panel.chk-high", "dlg.table-blinds-panel.chk-medium",
                                       "dlg.table-blinds-panel.chk-low",  "dlg.table-blinds-panel.chk-free"};
    if (stakesType < 0 || stakesType > 5)
        return {};
    return const_cast<IMainMenuPanel*>(this)->menuDialog().getText(kIds[stakesType]);
}

} // namespace Poker::forms
