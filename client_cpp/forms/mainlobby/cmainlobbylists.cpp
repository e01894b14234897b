// The lobby's lists: what they ask of the data model, which replies they take, how the view's
// filter narrows them and how single records follow the stores.

#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/lobbydispatch.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/view_filters_extended/filterpanel.h"
#include "serializer/cmessage.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utils/tableslistpresentationmanager.h"
#include "utils/tournamentslistpresentationmanager.h"
#include "utils/ttfiltertournaments.h"

#include <QTableView>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int kGetTablesList = 15;
// In a poker lobby this bit splits the tables both ways: the tab at m_gameTypeIndexes[5] takes
// only tables that carry it, and the other tables tabs take only those without it.
constexpr uint32_t kFastFoldFlag = 0x100;
// Either bit alone keeps a tournament out of rebuildTournamentsList, whichever tournaments tab is
// active.
constexpr uint32_t kHiddenTournamentFlags = 0x4 | 0x8;
// A prize distribution equal to this puts a tournament on tab 34 and bars it from tab 33, even
// when its type is 'G'.
constexpr int32_t kSpinAndGoPrizes = 80;

// The tables filter of a tables tab.
utils::TTFilterTables& tablesFilterOf(int tab)
{
    // Callers write through the returned reference, and tabs outside 13 to 18 get theirs from the
    // same call. What one of those tabs leaves in the filter can therefore still be there when
    // another becomes active.
    return tab == 13                ? utils::chineseTablesFilter()
           : tab >= 14 && tab <= 18 ? utils::chineseOFTablesFilter()
                                    : utils::tablesFilter();
}

// Grid order of m_grids (as loaded).
enum EListGrid
{
    listGameTables,
    listChinese,
    listChineseOpenface,
    listTableInfo,
    listAll,
    listMixed,
    listRummy,
    listTournaments,
    listSitAndGo,
    listSpinAndGo,
    listMyTournaments
};

// A control counts as present only if the pointer is set and its window exists. Code that reads
// controls tests this first and leaves the matching setting alone when the control is absent.
bool listWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// These are the letters tabGameType gives for tabs 29, 30 and 31, so the two lists have to change
// together.
bool isRummyKind(int32_t gameType)
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

// The pushed position of a group whose buttons all have windows; -1 otherwise.
int pushedPosition(const scl::CButtonsGroup& group)
{
    if (group.isEmpty())
        return -1;
    // One button without a window makes the whole group count as absent, even if another button is
    // pushed. viewFilter has to look at the buttons again to tell an absent group from one with
    // nothing pushed.
    for (size_t i = 0; i < group.size(); ++i)
        if (!listWindow(scl::WIN(group.buttonAt(i))))
            return -1;
    return group.getPushedIdx();
}

} // namespace

// The tab number is the index into the array: tab 1 gives 'H' and tab 29 gives 'A'. Tab 0,
// negative tabs and tabs from 32 up have no single game type and give 0.
int32_t CMainLobby::tabGameType(int tab)
{
    static const int32_t types[32] = {0,   'H', 'O', 'P', 'X', 'G', '2', '3', 'Y', '4', 'S',
                                      'T', 'R', 'N', 'F', 'U', 'I', 'L', 'M', '1', 'D', 'B',
                                      'E', 'C', 'Q', 'J', '#', '6', 'K', 'A', 'V', 'W'};
    return tab >= 1 && tab <= 31 ? types[tab] : 0;
}

// The tab numbers mean rummy only in a poker lobby; elsewhere the same numbers are ordinary game
// type tabs.
bool CMainLobby::isRummyTab(int tab) const
{
    return isPokerLobby() && tab >= 29 && tab <= 31;
}

// This is the type to ask the server for, which differs from the tab's own letter on rummy tabs:
// tab 30 asks for 0, not 'V'. onTablesListReceived then sorts out the rummy kinds, so all three
// appear on each of these tabs.
int32_t CMainLobby::listGameType(int tab) const
{
    return isRummyTab(tab) ? 0 : tabGameType(tab);
}

// A rummy tab lists all three kinds, so a notification naming any one of them concerns it. Any
// other tab answers only to its own letter.
bool CMainLobby::namesTabGameType(const cdm::CNotification& notification, int tab) const
{
    if (isRummyTab(tab))
        return notification.hasId('A') || notification.hasId('V') || notification.hasId('W');
    return notification.hasId(tabGameType(tab));
}

// An installed model takes precedence over the lobby's own one. The result can be null, so callers
// check it before use.
IMainLobbyModel* CMainLobby::lobbyModel() const
{
    if (IMainLobbyModel* installed = installedMainLobbyModel())
        return installed;
    return m_ownModel.get();
}

// The tabs at m_gameTypeIndexes[6] and [7] have no list. The methods that filter, sort, request or
// open rows check this first, because visibleGrid would still return a grid for such a tab.
bool CMainLobby::isGridVisible(int tab) const
{
    return isPokerLobby() && tab >= 0 && tab != m_gameTypeIndexes[6] && tab != m_gameTypeIndexes[7];
}

// The order of the tests matters: tournaments tabs are settled first, then the poker tabs, and
// whatever is left falls to the game tables grid. The pointer may be null or its grid may have no
// window, so callers test for both.
scl::CGrid* CMainLobby::visibleGrid(int tab) const
{
    if (isTournamentsTab(tab))
    {
        if (tab >= 35)
            return m_grids[listMyTournaments].get();
        if (tab == 34)
            return m_grids[listSpinAndGo].get();
        if (tab == 33)
            return m_grids[listSitAndGo].get();
        return m_grids[listTournaments].get();
    }
    if (isPokerLobby())
    {
        if (tab == 13)
            return m_grids[listChinese].get();
        if (tab >= 14 && tab <= 18)
            return m_grids[listChineseOpenface].get();
        if (tab == m_gameTypeIndexes[5])
            return m_gridSpare1.get();
        if (tab == m_gameTypeIndexes[8])
            return m_grids[listMixed].get();
        if (tab >= 29 && tab <= 31)
            return m_grids[listRummy].get();
        if (tab == m_gameTypeIndexes[0])
            return m_grids[listAll].get();
        // The tabs at positions 1 to 4 borrow the grid of position 0, but only when that grid has
        // a window. Otherwise they drop through to the game tables grid below.
        for (size_t i = 1; i <= 4; ++i)
            if (tab == m_gameTypeIndexes[i] && listWindow(scl::WIN(m_grids[listAll].get())))
                return m_grids[listAll].get();
    }
    return m_grids[listGameTables].get();
}

// This is more than a getter: each call copies the state of the lobby's controls into the filter
// of the active tab and returns that filter. The caller still has to set m_playMoney, which is not
// written here.
utils::TTFilter* CMainLobby::viewFilter()
{
    const int tab = m_activeTabIndex;
    const bool tournaments = isTournamentsTab(tab);
    IMainLobbyModel* model = lobbyModel();
    int32_t money = model ? model->defaultMoneyType() : '_';
    if (money == 0)
        money = '_';
    // On a tournaments tab this button changes the money type but does not switch useMoney on. A
    // pushed money tab, read next, overrides it.
    if (tournaments && listWindow(scl::WIN(m_btnCustMoney1.get())) && m_btnCustMoney1->isChecked())
        money = 'A';
    bool useMoney = false;
    const int moneyTab = m_moneyTypeTabs.isEmpty() ? -1 : m_moneyTypeTabs.getPushedIdx();
    // Only a pushed money tab makes the filter narrow by money: position 1 gives 'R' with useMoney
    // true. With none pushed, the default from above is stored but useMoney stays false.
    if (moneyTab >= 0 && moneyTab <= 2)
    {
        money = moneyTab == 0 ? 'P' : moneyTab == 1 ? 'R' : 'A';
        useMoney = true;
    }
    const int potTab = m_potTypeTabs.isEmpty() ? -1 : m_potTypeTabs.getPushedIdx();
    const bool usePot = potTab >= 0 && potTab <= 2;
    // With no pot tab pushed this comes out as 'U', which has no effect because usePot is then
    // false and pot is not read.
    const int32_t pot = potTab == 0 ? 'F' : potTab == 1 ? 'P' : 'U';
    const int scheduledTab = pushedPosition(m_scheduledTypeTabs);
    // Position and value part ways from the third tab on: positions 3 and 4 stand for 4 and 5.
    // Position 0 and an absent group both give 0.
    const int32_t scheduled = scheduledTab == 1   ? 1
                              : scheduledTab == 2 ? 2
                              : scheduledTab == 3 ? 4
                              : scheduledTab == 4 ? 5
                                                  : 0;
    const int sngTab = pushedPosition(m_sngTypeTabs);
    const int32_t sngType = sngTab >= 1 && sngTab <= 5 ? sngTab : 0;
    const int specialTab = pushedPosition(m_specialTournTypeTabs);
    const int32_t special = specialTab == 1 || specialTab == 2 ? specialTab : 0;
    // m_stakesTabsClasses holds what the last call left in this filter. If the filter now holds
    // something else, the classes were changed elsewhere, and followFilterStakes has to run before
    // the pushed tab is read, or the old tab would be written over that choice.
    if (!tournaments && m_stakesTabsFilter == &tablesFilterOf(tab) &&
        m_stakesTabsFilter->m_stakeTypes != m_stakesTabsClasses)
        followFilterStakes();
    const int stakesTab = pushedPosition(m_stakesTabs);
    const bool stakesShown = stakesTab >= 0;
    // True only for a group whose buttons all have windows while none is pushed. With five buttons
    // and one window missing, stakesTab is also -1 but the loop turns this to false, so the two
    // cases stay apart.
    bool stakesTabsReleased = !m_stakesTabs.isEmpty() && stakesTab < 0;
    for (size_t i = 0; stakesTabsReleased && i < m_stakesTabs.size(); ++i)
        stakesTabsReleased = listWindow(scl::WIN(m_stakesTabs.buttonAt(i)));
    std::set<int32_t> stakes;
    // Position 0 leaves the set empty although stakesShown is true, so it clears the filter's
    // stake classes; position 2 gives the set {2}.
    if (stakesTab >= 1 && stakesTab <= 4)
        stakes.insert(stakesTab);
    // With no group or no button pushed this becomes 0, which keeps the later cast to an unsigned
    // type from turning -1 into a huge number.
    const int groupTab = m_groupActivityTabs.isEmpty() ? 0 : std::max(0, m_groupActivityTabs.getPushedIdx());

    IFilterPanel* panel = viewFilterPanel();
    // A criterion that the filter panel edits belongs to the panel, and the lobby's own control
    // must not overwrite it. Without a panel nothing is owned and the lobby's controls decide.
    const bool ownsMoney = panel && panel->hasMoneyTypeFilter();
    const bool ownsScheduled = panel && panel->hasSubTypeFilter();
    const bool ownsStakes = panel && panel->hasStakesFilter();
    const bool ownsName = panel && panel->hasNameFilter();
    // A missing check box leaves the filter's earlier value in place instead of resetting it to
    // false.
    const auto box = [](const std::unique_ptr<scl::ICheckBox>& b, bool& value)
    {
        if (listWindow(scl::WIN(b.get())))
            value = b->checkState();
    };
    const auto writeMoney = [&](utils::TTFilter& f)
    {
        if (ownsMoney)
            return;
        f.m_useMoneyType = useMoney;
        f.m_moneyType = money;
    };
    // Call this last, after the other options are written: when neither the rapid panel nor the
    // check box is there, the flag is derived from the options the filter holds at that moment.
    const auto activeFlag = [this](utils::TTFilter& f, bool rapidPanelShown)
    {
        if (rapidPanelShown)
            f.m_useAdvancedOptions = true;
        else if (listWindow(scl::WIN(m_chkUseFilter.get())))
            f.m_useAdvancedOptions = m_chkUseFilter->checkState();
        else
            f.m_useAdvancedOptions = f.hasActiveOptions();
    };
    if (tournaments)
    {
        if (tab >= 35)
        {
            utils::TTFilterPlayerTournaments& f = utils::playerTournamentsFilter();
            // Money is written directly here, so unlike writeMoney it does not give way to a panel
            // that has its own money filter.
            f.m_useMoneyType = useMoney;
            f.m_moneyType = money;
            box(m_chkShowReg, f.m_showReg);
            box(m_chkHidePlayMoney, f.m_hidePlayMoney);
            std::vector<uint32_t> ids;
            if (model && model->isLoggedIn() && model->tournamentsStore())
                ids = model->tournamentsStore()->getPlayerRegistrations(model->playerId());
            // The ids are set even when the list is empty; otherwise registrations from an earlier
            // login would stay in the filter after the player logs out.
            f.setTournamentIds(ids);
            if (listWindow(scl::WIN(m_edtNameFilter.get())))
                f.m_nameFilter = scl::WIN(m_edtNameFilter.get())->text();
            activeFlag(f, false);
            return &f;
        }
        // Tab 34 returns its filter untouched: none of the money, stakes, name or check box values
        // read above are applied to it.
        if (tab == 34)
            return &utils::spinAndGoTournamentsFilter();
        if (tab == 33)
        {
            utils::TTFilterSitAngGoTournaments& f = utils::sitAndGoTournamentsFilter();
            writeMoney(f);
            f.m_scheduledTypes.clear();
            f.m_sngType = sngType;
            f.m_specialTournType = special;
            // Stakes count only for sit and go types 1, 2 and 3. With stakes tab 3 pushed, type 2
            // stores {3}, while type 4 stores an empty set.
            if (!ownsStakes)
                f.m_stakeTypes = sngType == 0 || sngType == 4 || sngType == 5 ? std::set<int32_t>() : stakes;
            box(m_chkShowReg, f.m_showReg);
            if (listWindow(scl::WIN(m_edtNameFilter.get())))
                f.m_nameFilter = scl::WIN(m_edtNameFilter.get())->text();
            activeFlag(f, false);
            return &f;
        }
        utils::TTFilterTournaments& f = utils::tournamentsFilter();
        writeMoney(f);
        if (!ownsScheduled)
            utils::criteria::set(f.m_scheduledTypes, scheduled);
        f.m_specialTournType = special;
        // The test is on the mapped values, not the tab positions: values 0, 2 and 5 come from
        // positions 0, 2 and 4, so stakes are kept for the tabs at positions 1 and 3.
        if (!ownsStakes)
            f.m_stakeTypes =
                scheduled == 0 || scheduled == 2 || scheduled == 5 ? std::set<int32_t>() : stakes;
        box(m_chkShowReg, f.m_showReg);
        if (!ownsName && listWindow(scl::WIN(m_edtNameFilter.get())))
            f.m_nameFilter = scl::WIN(m_edtNameFilter.get())->text();
        activeFlag(f, false);
        return &f;
    }
    utils::TTFilterTables& f = tablesFilterOf(tab);
    writeMoney(f);
    // Stakes tabs with none pushed stand for classes they cannot show (chosen elsewhere): kept.
    if (stakesShown || (!panel && !stakesTabsReleased))
        f.m_stakeTypes = stakes;
    // Both are recorded after the stakes are settled, so that the next call can detect a change
    // made elsewhere. Any new write to m_stakeTypes in this method has to come before this pair.
    m_stakesTabsFilter = &f;
    m_stakesTabsClasses = f.m_stakeTypes;
    // Only these tabs honour the pot tabs. The others clear the pot types, because they may share
    // this filter and would otherwise stay narrowed by a choice made on another tab.
    if (tab == 0 || tab == 1 || tab == 25 || tab == 27 || tab == 28)
    {
        if (usePot)
        {
            f.m_potTypes = {pot};
            f.m_potTypeAdvancedOption = 0;
        }
        else
        {
            f.m_potTypes.clear();
        }
    }
    else
    {
        f.m_potTypes.clear();
    }
    f.m_groupActivity = static_cast<uint32_t>(groupTab);
    box(m_chkHideFull, f.m_hideFull);
    box(m_chkHideEmpty, f.m_hideEmpty);
    box(m_chkHidePlayMoney, f.m_hidePlayMoney);
    // The rapid panel forces the advanced options on only while it is actually shown; one that
    // exists but is hidden leaves the decision to the check box or to the options themselves.
    gui::IPokerPanel* rapid = m_filterPanels[4];
    const bool rapidShown = rapid && listWindow(scl::WIN(rapid)) && !scl::WIN(rapid)->isHidden();
    activeFlag(f, rapidShown);
    return &f;
}

// The order decides: a rummy tab wins over everything, then a filter that ignores money types, and
// only then the play-money button. With m_useMoneyType true and m_playMoneyShown false the answer
// is hidden.
utils::TTFilter::EPlayMoney CMainLobby::playMoneyChoice(const utils::TTFilter& filter) const
{
    // Rummy is played for play chips: its tab lists its tables whatever the play-money choice.
    if (isRummyTab(m_activeTabIndex))
        return utils::TTFilter::EPlayMoney::shown;
    // A filter of every money type shows play money too; one of a money type shows it when the
    // play-money button says so.
    if (!filter.m_useMoneyType)
        return utils::TTFilter::EPlayMoney::byType;
    return m_playMoneyShown ? utils::TTFilter::EPlayMoney::shown : utils::TTFilter::EPlayMoney::hidden;
}

void CMainLobby::refilterTables()
{
    // Cleared before anything else, so a list with rows, or one emptied for another reason, does
    // not keep the caption of an earlier call.
    m_playMoneyHidesTables = false;
    if (utils::TTFilter* f = viewFilter())
    {
        f->m_playMoney = playMoneyChoice(*f);
        m_tables.ApplyFilter(*f);
        // An empty list whose play-money tables would pass with play money shown: the caption
        // tells the player why it is empty.
        if (m_tables.FltCount() == 0 && f->m_playMoney == utils::TTFilter::EPlayMoney::hidden)
        {
            f->m_playMoney = utils::TTFilter::EPlayMoney::shown;
            // The probe walks all records, not the filtered ones, and stops at the first 'P' table
            // that passes. It only answers yes or no and adds nothing to the list.
            for (size_t i = 0; i < m_tables.AllCount() && !m_playMoneyHidesTables; ++i)
                m_playMoneyHidesTables =
                    m_tables.AllAt(i).m_moneyType == 'P' && f->matchTable(m_tables.AllAt(i));
            // The filter outlives this call, so the value borrowed for the probe is put back.
            f->m_playMoney = utils::TTFilter::EPlayMoney::hidden;
        }
    }
    updateListCaption();
}

void CMainLobby::refilterTournaments()
{
    if (utils::TTFilter* f = viewFilter())
    {
        f->m_playMoney = playMoneyChoice(*f);
        m_tournaments.ApplyFilter(*f);
    }
    updateListCaption();
}

namespace
{

// Rearranges the filtered order as the sort leaves the records it points to (each record's keys
// computed once by the sort).
template <typename T, typename Sort> void sortOrder(utils::TTContainer<T>& list, Sort sort)
{
    // The pointers lead into m_vInfo, so the sort may only reorder them; m_vInfo must not grow or
    // shrink until the order is written back.
    std::vector<const T*> records;
    records.reserve(list.m_vOrder.size());
    for (size_t i : list.m_vOrder)
        records.push_back(&list.m_vInfo[i]);
    sort(records);
    // Subtracting the start of m_vInfo turns a pointer back into an index. An order of {4, 1, 3}
    // whose records sort as 1, 3, 4 becomes {1, 3, 4}; the set of filtered records stays the same.
    for (size_t p = 0; p < records.size(); ++p)
        list.m_vOrder[p] = static_cast<size_t>(records[p] - list.m_vInfo.data());
}

} // namespace

void CMainLobby::applyVisibleSort()
{
    if (!isGridVisible())
        return;
    scl::CGrid* grid = visibleGrid(m_activeTabIndex);
    if (!grid)
        return;
    // The hold is created once, at the first sort. Its callbacks use the lobby through this, so
    // the hold must not outlive it.
    if (!m_listHold)
    {
        m_listHold = std::make_unique<utils::CListPointerHold>([this] { applyVisibleSort(); });
        m_listHold->pickRows(
            [this](const QPoint& at) -> uint64_t
            {
                // The grid is looked up at the time of the press, because the tab may have changed
                // since the callback was installed. An id of 0 stands for no row.
                scl::CGrid* shown = isGridVisible() ? visibleGrid(m_activeTabIndex) : nullptr;
                QTableView* view = shown && shown->isWindow() ? shown->tableView() : nullptr;
                uint64_t id = 0;
                return view && gridRowId(shown, view->rowAt(at.y()), id) ? id : 0;
            },
            [this](uint64_t id) { openDoubleClicked(static_cast<uint32_t>(id)); });
    }
    // Repeated on every call, since the active tab may now show a different grid; a grid without a
    // window leaves nothing to watch.
    m_listHold->watch(grid->isWindow() ? grid->tableView() : nullptr);
    // The grid updates in place: only rows that came, went, moved or changed are drawn anew (a
    // held list keeps its order, see sortShownList).
    grid->applySortIndicator();
}

// A hold on another grid's view does not count, so both the view and the hold's state are tested.
bool CMainLobby::listHeld(scl::CGrid* grid) const
{
    return grid && m_listHold && m_listHold->watches(grid->tableView()) && m_listHold->held();
}

void CMainLobby::sortShownList(scl::CGrid* grid, const CStringUtf8& column, bool ascending)
{
    const bool tournaments = isTournamentsTab(m_activeTabIndex);
    // Without a sort column the order left by the filter stands, but the hold below still applies.
    if (!column.empty())
    {
        if (tournaments)
            sortOrder(m_tournaments,
                      [&](std::vector<const CTournamentInfo*>& records)
                      {
                          utils::TournamentsListPresentationManager::sort(records, column, ascending, *this,
                                                                          false, &m_tournamentsEx);
                      });
        else
            sortOrder(m_tables, [&](std::vector<const CTableInfo*>& records)
                      { utils::TablesListPresentationManager::sort(records, column, ascending, *this); });
    }
    // Keeping rows in place needs a record of what was on screen, so a grid other than
    // m_shownGrid, or one with no shown ids, simply takes the new order.
    if (grid != m_shownGrid || m_shownIds.empty() || !listHeld(grid))
        return;
    // The rows stay where the player points; the sort's order waits for the end of the hold.
    if (tournaments ? m_tournaments.HoldOrderOverSort(m_shownIds) : m_tables.HoldOrderOverSort(m_shownIds))
        m_listHold->defer();
}

// The extended records go together with the lists, because sorting and cell texts of tournaments
// read both.
void CMainLobby::emptyLists()
{
    m_tables.Clear();
    m_tournaments.Clear();
    m_tournamentsEx.clear();
}

// Filtering has to come before sorting, as the sort only rearranges the order the filter has
// produced.
void CMainLobby::refreshList()
{
    if (!isGridVisible())
        return;
    // The selected entry stays selected while the list still holds it (the grid keeps it by id).
    if (isTournamentsTab(m_activeTabIndex))
        refilterTournaments();
    else
        refilterTables();
    applyVisibleSort();
}

void CMainLobby::requestLists(bool periodic)
{
    if (!isGridVisible())
        return;
    IMainLobbyModel* model = lobbyModel();
    if (!model)
        return;
    // The cast to the dialog base comes before the conversion to void*. With several base classes
    // the address can differ from this, so whoever compares requesters has to use the same cast.
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    const int tab = m_activeTabIndex;
    if (isTournamentsTab(tab))
    {
        requestLobbyTournaments(*model, requester, periodic, tab >= 35);
        return;
    }
    if (!mayRequestTables(*model, periodic))
        return;
    model->requestTablesList(listGameType(tab), false, requester);
}

// The reply itself carries no tables here: it says which game type is fresh, the old records of
// that type are dropped, and the new ones are read from the store. A reply of a type the tab does
// not show ends early, after the remaining rows are filtered and sorted.
void CMainLobby::onTablesListReceived(const cdm::CNotification* notification)
{
    const int tab = m_activeTabIndex;
    if (!isTablesTab(tab))
        return;
    int32_t received = 0;
    const CMessage* request = notification->secondMessage();
    // Three cases: a tables request gives the type it asked for; no such request with object id 0
    // means all types, so received stays 0; any other notification is ignored.
    if (request && request->typeId() == kGetTablesList)
        received = request->get<int>("gameType");
    else if (notification->getObjectId() != 0)
        return;
    const int32_t requested = listGameType(tab);
    const bool rummy = isRummyTab(tab);
    if (received != 0)
    {
        // One pass: the other game types' records stay, in their order (a list of thousands).
        m_tables.refill(
            [received](std::vector<CTableInfo>& records)
            {
                // These records are added again from the store further down and would stand twice
                // if they stayed. A reply for 'O' removes the 'O' tables and leaves the rest,
                // including records with table id 0.
                records.erase(std::remove_if(records.begin(), records.end(),
                                             [received](const CTableInfo& t)
                                             { return t.m_gameType == received && t.m_tableId != 0; }),
                              records.end());
            });
    }
    else
    {
        m_tables.Clear();
    }
    const bool poker = isPokerLobby();
    if (received != requested)
    {
        const auto at = [this, tab](size_t i) { return tab == m_gameTypeIndexes[i]; };
        // A type other than the one asked for is welcome only on tabs that gather several. A rummy
        // tab asks for 0 and takes a reply for 'V'; a tab that asks for one letter takes only that
        // letter, unless it stands at one of the listed positions.
        const bool taken = poker && (at(5) || at(0) || at(4) || at(8) || (rummy && isRummyKind(received)) ||
                                     (at(1) && (received == 0 || utils::isOmahaGameType(received))) ||
                                     (at(2) && (received == 0 || utils::isStudGameType(received))) ||
                                     (at(3) && (received == 0 || utils::isDrawGameType(received))));
        if (!taken)
        {
            // The records that stayed are shown as before.
            refilterTables();
            applyVisibleSort();
            return;
        }
    }
    IMainLobbyModel* model = lobbyModel();
    const cdm::CTablesStore* store = model ? model->tablesStore() : nullptr;
    if (store)
    {
        const bool rapid = poker && tab == m_gameTypeIndexes[5];
        // The family a special tab keeps (tabs without one keep every game type).
        bool (*family)(int) = nullptr;
        if (requested == 0 && poker)
        {
            if (tab == m_gameTypeIndexes[0] || tab == m_gameTypeIndexes[4])
                family = &utils::isPokerGameType;
            else if (tab == m_gameTypeIndexes[1])
                family = &utils::isOmahaGameType;
            else if (tab == m_gameTypeIndexes[2])
                family = &utils::isStudGameType;
            else if (tab == m_gameTypeIndexes[3])
                family = &utils::isDrawGameType;
            else if (rapid)
                family = &utils::isStandardPokerGameType;
        }
        for (const CTableInfo& t : store->getTables(received))
        {
            // The comparison works in both directions: the rapid tab refuses tables without the
            // flag, and the other tabs refuse those with it.
            if (t.hasFlag(kFastFoldFlag) != rapid)
                continue;
            // A tab with its own game type demands an exact match. One that asked for 0 uses the
            // family test, and a null family lets every type through to the rummy test below.
            if (requested != 0 ? t.m_gameType != requested : (family && !family(t.m_gameType)))
                continue;
            // Rummy tabs take nothing but rummy, and the other tabs take none. A table of type 'A'
            // in the store is therefore skipped on tab 0.
            if (isRummyKind(t.m_gameType) != rummy)
                continue;
            m_tables.add(t);
        }
    }
    refilterTables();
    applyVisibleSort();
    // The details are left to the timer, with no delay, instead of being fetched inside this
    // notification.
    setTimer(kDetailsTimer, 0, false);
}

void CMainLobby::onNTTableUpdated(const cdm::CNotification* notification)
{
    if (!isTablesTab(m_activeTabIndex))
        return;
    IMainLobbyModel* model = lobbyModel();
    if (!model || !model->tablesStore())
        return;
    const uint32_t id = notification->getObjectId();
    const CTableInfo record = model->tablesStore()->getTableInfo(id);
    // A record with another id means the store has no such table, and nothing is changed.
    if (record.m_tableId != id)
        return;
    const int index = m_tables.IndexOfId(id);
    if (index >= 0)
    {
        // The record is replaced in place and only the order is refreshed, not the filter. A table
        // that is not in the list yet is not added here.
        m_tables.AllAt(static_cast<size_t>(index)) = record;
        if (m_tables.GetIdxById(id) >= 0)
            applyVisibleSort();
    }
    scl::CGrid* grid = visibleGrid(m_activeTabIndex);
    const int row = grid && grid->isWindow() ? grid->selectedRow() : -1;
    // Read after the sort, which may have moved rows. The grid's row is checked against the
    // filtered count before it is used as an index.
    if (row >= 0 && static_cast<size_t>(row) < m_tables.FltCount() &&
        m_tables.FltAt(static_cast<size_t>(row)).m_tableId == id)
    {
        // The refresh happens right here, so a pending details timer would only repeat it.
        killTimer(kDetailsTimer);
        refreshSelectedTablePlayers();
        enableControlsNow();
    }
}

void CMainLobby::updateTournamentRow(const CTournamentInfoEx& record)
{
    const int index = m_tournaments.IndexOfId(record.m_id);
    if (index < 0)
        return;
    // Only the base part of the extended record is stored. This comes before the tab check, so the
    // list stays current even while a tables tab is active.
    m_tournaments.AllAt(static_cast<size_t>(index)) = static_cast<const CTournamentInfo&>(record);
    const int tab = m_activeTabIndex;
    if (!isTournamentsTab(tab))
        return;
    scl::CGrid* grid = visibleGrid(tab);
    const bool gridShown = grid && grid->isWindow();
    const int selected = gridShown ? grid->selectedRow() : -1;
    // The selection is a tournament, wherever the update moves its row.
    const uint32_t selectedId = selected >= 0 && static_cast<size_t>(selected) < m_tournaments.FltCount()
                                    ? m_tournaments.FltAt(static_cast<size_t>(selected)).m_id
                                    : 0;
    refilterTournaments();
    applyVisibleSort();
    scl::IWindow* comment = scl::WIN(m_stComment.get());
    const auto setComment = [comment](const CStringUtf8& text, const CStringUtf8& tip)
    {
        if (!listWindow(comment))
            return;
        comment->setText(text);
        scl::CTRL(comment)->setToolTip(tip);
    };
    // Filtering and sorting may have moved or removed the row, so it is looked up again by id. A
    // result of -1 means that nothing was selected or the tournament no longer passes the filter,
    // and the comment is cleared.
    const int row = selectedId != 0 ? m_tournaments.GetIdxById(selectedId) : -1;
    if (row < 0)
    {
        setComment(CStringUtf8(), CStringUtf8());
    }
    else
    {
        if (gridShown && grid->selectedRow() != row)
            grid->selectRow(row);
        if (gridShown)
            grid->scrollToRow(row);
        // The comment changes only if the updated tournament is the selected one; an update to
        // another row leaves it alone. The tooltip stays empty for empty text instead of becoming
        // an empty paragraph.
        if (selectedId == record.m_id)
            setComment(record.m_extraText + "\n",
                       record.m_extraText.empty() ? CStringUtf8() : "<p>" + record.m_extraText + "</p>");
    }
    updateSelectedTournamentDetails();
}

void CMainLobby::rebuildTournamentsList()
{
    const int tab = m_activeTabIndex;
    if (!isTournamentsTab(tab))
        return;
    scl::CGrid* grid = visibleGrid(tab);
    const bool gridShown = grid && grid->isWindow();
    const int selected = gridShown ? grid->selectedRow() : -1;
    // The id is saved before the refill, because row numbers mean nothing once the list is
    // rebuilt.
    const uint32_t selectedId = selected >= 0 && static_cast<size_t>(selected) < m_tournaments.FltCount()
                                    ? m_tournaments.FltAt(static_cast<size_t>(selected)).m_id
                                    : 0;
    IMainLobbyModel* model = lobbyModel();
    const cdm::CTournamentsStore* store = model ? model->tournamentsStore() : nullptr;
    m_tournaments.refill(
        [&](std::vector<CTournamentInfo>& records)
        {
            records.clear();
            // Without a store the list ends up empty, since the old records are already cleared.
            if (!store)
                return;
            for (CTournamentInfo& t : store->getTournaments())
            {
                if ((t.m_flags & kHiddenTournamentFlags) != 0)
                    continue;
                const bool spin = t.m_prizeDistribution == kSpinAndGoPrizes;
                // A 'G' tournament with a prize distribution of 80 goes to tab 34 and not to 33.
                // Tabs below 33 go by type alone, and from 35 up everything is taken, because
                // viewFilter narrows that list by the player's registrations.
                const bool taken = tab >= 35   ? true
                                   : tab == 34 ? spin
                                   : tab == 33 ? t.m_tournamentType == 'G' && !spin
                                               : t.m_tournamentType == 'M' || t.m_tournamentType == 'S';
                if (taken)
                    records.push_back(std::move(t));
            }
        });
    refilterTournaments();
    applyVisibleSort();
    if (selectedId != 0 && gridShown)
        grid->selectRow(m_tournaments.GetIdxById(selectedId));
}

// The map is rebuilt from nothing, so without a store it stays empty. Pass resort when the rows
// are already on screen, as their sort reads this map; updateConnectionState passes false because
// it requests new lists right afterwards.
void CMainLobby::reloadTournamentsEx(bool resort)
{
    m_tournamentsEx.clear();
    IMainLobbyModel* model = lobbyModel();
    if (model && model->tournamentsStore())
        for (CTournamentInfoEx& t : model->tournamentsStore()->getTournamentsEx())
            m_tournamentsEx[t.m_id] = std::move(t);
    if (resort && isTournamentsTab(m_activeTabIndex))
        applyVisibleSort();
}

// A grid that is not the one on show reports 0 rows, which also makes gridRowColData return empty
// text for it instead of reading another grid's records.
int CMainLobby::gridRowCount(scl::CGrid* grid)
{
    if (isPlayersGrid(grid))
        return static_cast<int>(m_selectedTablePlayers.size());
    if (!isGridVisible() || grid != visibleGrid(m_activeTabIndex))
        return 0;
    return static_cast<int>(isTournamentsTab(m_activeTabIndex) ? m_tournaments.FltCount()
                                                               : m_tables.FltCount());
}

CStringUtf8 CMainLobby::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& column)
{
    if (row < 0 || row >= gridRowCount(grid))
        return CStringUtf8();
    const size_t r = static_cast<size_t>(row);
    if (isPlayersGrid(grid))
        return playerCellText(m_selectedTablePlayers[r], column);
    if (isTournamentsTab(m_activeTabIndex))
        return utils::TournamentsListPresentationManagerItemField(&m_tournaments.FltAt(r), &column, this,
                                                                  &m_tournamentsEx, false);
    const CTableInfo& table = m_tables.FltAt(r);
    // Reading this column has a side effect: it places the item panel on the row whose cell is
    // being asked for.
    if (column == "control")
        placeTableItemPanel(grid, row, table);
    return utils::TablesListPresentationManagerItemField(&table, &column, this);
}

CStringUtf8 CMainLobby::playerCellText(const utils::CTablePlayerInfoEx& player,
                                       const CStringUtf8& column) const
{
    if (column == "player")
        return utils::pickTranslatedName(player.m_playerNick, player.m_displayName);
    if (column == "country")
        return player.m_playerCountry;
    if (column == "city")
        return player.m_playerCity;
    if (column == "num-entries")
        return CStringUtf8::fromUInt64(player.m_entryCnt, 10);
    // Unknown columns give empty text, and so does the cash of a row whose rowKind is not 0.
    if (column != "cash" || player.rowKind != 0)
        return CStringUtf8();
    // The players' table, not the row selected now: a tab change may leave no row selected while
    // the players grid still lists that table's players.
    const int32_t moneyType = m_selectedPlayersMoneyType;
    return utils::formatFunds(player.m_cash, moneyType, true, true);
}

void CMainLobby::openDoubleClicked(uint32_t id)
{
    if (!isGridVisible())
        return;
    // A table the lobby still knows, though it may have left the rows (full, with full ones hidden).
    if (isTournamentsTab(m_activeTabIndex) ? m_tournaments.GetIdxById(id) < 0
                                           : !isTablesTab(m_activeTabIndex) || m_tables.IndexOfId(id) < 0)
        return;
    // On a tournaments tab this member carries a tournament id. It is set before the posted call,
    // which runs the go-to action later.
    m_chosenTableId = id;
    postCall([this] { buttonClicked(m_btnGoto.get()); }, true);
}

void CMainLobby::gridRowDblClicked(scl::CGrid* grid, int row, int /*col*/)
{
    // The row is checked against the current count, as the list may have shrunk by the time the
    // click is handled.
    if (!isGridVisible() || grid != visibleGrid(m_activeTabIndex) || row < 0 || row >= gridRowCount(grid))
        return;
    // The row the first press met has been opened (this row is the one under the second press).
    if (m_listHold && m_listHold->watches(grid->tableView()) && m_listHold->doubleClickReported())
        return;
    if (isTournamentsTab(m_activeTabIndex))
    {
        m_chosenTableId = m_tournaments.FltAt(static_cast<size_t>(row)).m_id;
        // The skin has no button of its own for a tournament's lobby: the go-to button acts.
        postCall([this] { buttonClicked(m_btnGoto.get()); }, true);
        return;
    }
    if (!isTablesTab(m_activeTabIndex))
        return;
    m_chosenTableId = m_tables.FltAt(static_cast<size_t>(row)).m_tableId;
    // The go-to runs after the grid's own handling of the click.
    postCall([this] { buttonClicked(m_btnGoto.get()); }, true);
}

bool CMainLobby::gridIsSortable(scl::CGrid* grid)
{
    return isPlayersGrid(grid) || (isGridVisible() && grid == visibleGrid(m_activeTabIndex));
}

void CMainLobby::gridSortChanged(scl::CGrid* grid, const CStringUtf8& column, bool ascending)
{
    if (isPlayersGrid(grid))
    {
        // The players are sorted in place, so gridRowColData sees the new order at once. std::sort
        // needs comparePlayers to be a strict ordering: two equal rows must yield false both ways,
        // ascending or descending.
        std::sort(m_selectedTablePlayers.begin(), m_selectedTablePlayers.end(),
                  [&column, ascending](const utils::CTablePlayerInfoEx& a, const utils::CTablePlayerInfoEx& b)
                  { return comparePlayers(a, b, column, ascending); });
        return;
    }
    if (!gridIsSortable(grid))
        return;
    sortShownList(grid, column, ascending);
}

void CMainLobby::stopListTimers()
{
    killTimer(kDetailsTimer);
    killTimer(kListTimer);
    // The flag goes down together with the list timer; updateConnectionState raises it whenever it
    // starts that timer.
    m_listTimerRunning = false;
}

// A null notification means a full refresh: it counts as connected and runs both the lobby part
// and the game part. A real one runs only the part that matches its tag.
void CMainLobby::updateConnectionState(const cdm::CNotification* notification)
{
    IMainLobbyModel* model = lobbyModel();
    const bool connected = !notification || notification->kind() == cdm::CNotification::ntConnected;
    const CStringUtf8 tag = notification ? notification->getTag() : CStringUtf8();
    const int tab = m_activeTabIndex;
    const auto startTimer = [this]
    {
        // The interval depends on the tab active at this moment, so switching between tables and
        // tournaments calls for the timer to be set again.
        setTimer(kListTimer,
                 isTournamentsTab(m_activeTabIndex) ? m_tournamentsListUpdateInterval
                                                    : m_tablesListUpdateInterval,
                 true);
        m_listTimerRunning = true;
    };
    if (!notification || tag == "lobby")
    {
        const int32_t state = model ? model->connectionState(true) : 0;
        if (state == 4 && connected && isTournamentsTab(tab) && isGridVisible())
        {
            // The extended records are loaded before the list is requested, so that they are there
            // when the rows get sorted.
            reloadTournamentsEx(false);
            requestLists(true);
            startTimer();
        }
        showServerState(true, state);
        // A lobby notification is finished here; the full refresh goes on to the game server's
        // part.
        if (notification)
        {
            enableControlsNow();
            return;
        }
    }
    // Game notifications about a particular object, with an id other than 0, skip this part and
    // only refresh the controls.
    if (!notification || (tag == "game" && notification->getObjectId() == 0))
    {
        const bool appServer = model && model->hasAppServer();
        // The game server's state matters on a tables tab even without a server, where it is shown
        // as state 0. On other tabs with no server the item is hidden.
        if (appServer || isTablesTab(tab))
        {
            m_statusBar.setItemVisible("gameserver", true);
            if (m_serverStateControlsLoaded && listWindow(scl::WIN(m_serverState[1].get())))
                scl::WIN(m_serverState[1].get())->showWindow(true);
            showServerState(false, appServer ? model->connectionState(false) : 0);
            if (isTablesTab(tab) && connected && isGridVisible())
            {
                requestLists(true);
                startTimer();
            }
        }
        else
        {
            m_statusBar.setItemVisible("gameserver", false);
            m_statusBar.setItemExtraText("gameserver",
                                         gui::CSkinLS::getText("common-string.connection-state.inactive"));
            m_statusBar.setItemImage("gameserver", "unknown");
            // Four controls are hidden here, but only the one at index 1 is shown again by the
            // branch above.
            if (m_serverStateControlsLoaded)
                for (size_t i : {size_t(1), size_t(5), size_t(6), size_t(7)})
                    if (listWindow(scl::WIN(m_serverState[i].get())))
                        scl::WIN(m_serverState[i].get())->showWindow(false);
        }
    }
    enableControlsNow();
}

} // namespace Poker::forms
