// The tiled lobby's lists: the filter each view's tab rows and check boxes write, the containers
// filled from the stores, single-record updates and the per-tab counts.

#include "forms/mainlobby/cmainlobbybase.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "serializer/cmessage.h"
#include "utils/combolists.h"
#include "utils/ttfiltertournaments.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
namespace tiledlists
{

// collectTables compares this bit with the list's kind: a table carrying it goes only to lists of
// kind 4, a table without it only to the other kinds.
constexpr uint32_t kFastFoldFlag = 0x100;
// Either bit is enough to hide a tournament: collectTournaments masks the flags with 0xC and skips
// any non-zero result, so 0x8 alone already drops the record.
constexpr uint32_t kUnlistedTournamentFlags = 0x4 | 0x8;
constexpr int32_t kSpinAndGoPrizes = 'P';
constexpr int kMsgTablesList = 24;
// The request's type. A tables list reply is acted on only when the notification also carries the
// request of this type, because the game asked for is read from there.
constexpr int kMsgGetTablesList = 15;

bool hasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// Overload for controls held by unique_ptr, so that optional controls can be tested before each
// read of their state or text.
template <typename T> bool hasWindow(const std::unique_ptr<T>& control)
{
    return hasWindow(scl::WIN(control.get()));
}

// Every button of the row has its window (an empty row has none).
bool rowExists(const scl::CButtonsGroup& group)
{
    if (group.isEmpty())
        return false;
    // One button without a window makes the whole row count as absent, so callers then fall back
    // to the stored or default values.
    for (size_t i = 0; i < group.size(); ++i)
        if (!hasWindow(scl::WIN(group.buttonAt(i))))
            return false;
    return true;
}

// Gives -1 for an empty row. Callers range-check the index, so "no row" and "nothing pushed" can
// share one path.
int pushedIndex(const scl::CButtonsGroup& group)
{
    return group.isEmpty() ? -1 : group.getPushedIdx();
}

bool isGameCodeListed(int32_t code)
{
    const std::vector<int>& codes = utils::staticAllowedValues();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A null filter, as kind 0 has, leaves the container as it is; it does not reset an earlier
// filtering.
template <typename T> void filterWith(utils::TTContainer<T>& list, utils::TTFilter* filter)
{
    if (filter)
        list.ApplyFilter(*filter);
}

std::unique_ptr<utils::TTFilter> copyOfClass(const utils::TTFilter& filter);

// A copy of the filter of its own class, nameless: a filter saves itself under its name when it is
// destroyed, a copy never does.
std::unique_ptr<utils::TTFilter> copyFilter(const utils::TTFilter& filter)
{
    std::unique_ptr<utils::TTFilter> copy = copyOfClass(filter);
    copy->m_name.clear();
    return copy;
}

// dynamic_cast also succeeds for a base class, so the specialised classes must be tried before the
// general ones. With TTFilterTournaments first, a sit-and-go filter would be copied as its base
// and lose m_sngType.
std::unique_ptr<utils::TTFilter> copyOfClass(const utils::TTFilter& filter)
{
    if (const auto* f = dynamic_cast<const utils::TTFilterPlayerTournaments*>(&filter))
        return std::make_unique<utils::TTFilterPlayerTournaments>(*f);
    if (const auto* f = dynamic_cast<const utils::TTFilterSpinAndGoTournaments*>(&filter))
        return std::make_unique<utils::TTFilterSpinAndGoTournaments>(*f);
    if (const auto* f = dynamic_cast<const utils::TTFilterSitAngGoTournaments*>(&filter))
        return std::make_unique<utils::TTFilterSitAngGoTournaments>(*f);
    if (const auto* f = dynamic_cast<const utils::TTFilterTournaments*>(&filter))
        return std::make_unique<utils::TTFilterTournaments>(*f);
    if (const auto* f = dynamic_cast<const utils::TTFilterPlayerTables*>(&filter))
        return std::make_unique<utils::TTFilterPlayerTables>(*f);
    if (const auto* f = dynamic_cast<const utils::TTFilterTables*>(&filter))
        return std::make_unique<utils::TTFilterTables>(*f);
    // Copies the base part only. A new filter class needs its own branch above, before any class
    // it derives from, or its own fields are lost in the copy.
    return std::make_unique<utils::TTFilter>(filter);
}

} // namespace tiledlists
} // namespace

// --- the active filter

utils::TTFilter* CMainLobbyBase::staticFilter(const GameTypeListView& view)
{
    // The filters are shared objects that the caller does not own. Kinds 1, 2 and 4 can all return
    // the same tablesFilter(), so what is written for one of these views is what the next one
    // reads.
    switch (view.listKind)
    {
    case 0:
        return nullptr;
    case 1:
        if (view.isChineseTables())
            return &utils::chineseTablesFilter();
        if (view.isChineseOFTables())
            return &utils::chineseOFTablesFilter();
        return &utils::tablesFilter();
    case 2:
    case 4:
        return &utils::tablesFilter();
    case 3:
        return &utils::privateTablesFilter();
    case 6:
        return &utils::sitAndGoTournamentsFilter();
    case 7:
        return &utils::spinAndGoTournamentsFilter();
    case 8:
        return &utils::playerTournamentsFilter();
    default:
        // Kind 5 and kinds above 8 use the general tournaments filter. A negative kind has none,
        // so callers must accept null.
        return view.listKind > 4 ? &utils::tournamentsFilter() : nullptr;
    }
}

// Writes the state of the controls into the shared filter itself, so the effect outlasts the call.
// To evaluate a view without that effect use countingFilter.
utils::TTFilter* CMainLobbyBase::buildFilter(const GameTypeListView& view)
{
    utils::TTFilter* filter = staticFilter(view);
    if (filter)
        writeFilter(view, *filter);
    return filter;
}

// Each call reads the controls again and stores them in the filter; it is not a plain getter.
utils::TTFilter* CMainLobbyBase::currentFilter()
{
    return buildFilter(m_currentListView);
}

// Same steps as buildFilter but on a nameless copy, so that counting a tab does not alter the
// filter its list uses. The caller owns the result, which is null when the view has no filter.
std::unique_ptr<utils::TTFilter> CMainLobbyBase::countingFilter(const GameTypeListView& view)
{
    const utils::TTFilter* filter = staticFilter(view);
    if (!filter)
        return nullptr;
    std::unique_ptr<utils::TTFilter> copy = tiledlists::copyFilter(*filter);
    writeFilter(view, *copy);
    return copy;
}

// Gathers all values first and stores them at the end. Where a control is missing, the filter's
// own value is mostly kept, which is why the filter is both read and written. The view may differ
// from the shown list when tabs are counted, though the controls read are the same ones.
void CMainLobbyBase::writeFilter(const GameTypeListView& view, utils::TTFilter& filter)
{
    const int kind = view.listKind;
    // 1. Money type.
    bool useMoney = false;
    // This value stands when the row has no pushed tab or the manager has no default. useMoney is
    // then false, so it is stored with the money restriction switched off.
    int32_t money = m_playMoneyMode ? 'P' : 'R';
    if (tiledlists::rowExists(m_moneyTypeGroup))
    {
        const int index = tiledlists::pushedIndex(m_moneyTypeGroup);
        if (index >= 0 && index <= 2)
        {
            // Tabs 0, 1 and 2 give 'P', 'R' and 'A'. The choice is stored in any case, but it is
            // enabled only when the play money button has a window.
            money = index == 0 ? 'P' : index == 1 ? 'R' : 'A';
            useMoney = tiledlists::hasWindow(m_btnPlayMoney);
        }
    }
    else
    {
        IMainLobbyManager* manager = mainLobbyManager();
        const int32_t defaultMoney = manager ? manager->defaultMoneyType() : '_';
        // Both '_' and 0 mean that there is no default, as does a missing manager; useMoney then
        // stays false.
        if (defaultMoney != '_' && defaultMoney != 0)
        {
            useMoney = true;
            money = defaultMoney;
        }
    }
    // 2. Pot type.
    const int potIndex = tiledlists::pushedIndex(m_potTypeGroup);
    // With no tab pushed the index is -1 and this is false, which keeps the 'U' that the next line
    // yields for -1 from being used.
    const bool potChosen = potIndex >= 0 && potIndex <= 2;
    const int32_t pot = potIndex == 0 ? 'F' : potIndex == 1 ? 'P' : 'U';
    // 3. to 7. Stakes, sit-and-go, scheduled and special values.
    std::set<int32_t> stakes;
    std::set<int32_t> scheduled;
    int32_t sngType = 0;
    int32_t special = 0;
    // Null for a filter that is not of a tournaments class; the storing part below uses it to
    // choose its branch.
    auto* tournaments = dynamic_cast<utils::TTFilterTournaments*>(&filter);
    if (kind >= 1 && kind <= 4)
    {
        stakes = filter.m_stakeTypes;
    }
    else if (kind == 6 || (kind > 4 && kind != 7 && kind != 8))
    {
        if (kind == 6)
        {
            auto* sng = dynamic_cast<utils::TTFilterSitAngGoTournaments*>(&filter);
            sngType = sng ? sng->m_sngType : 0;
            const bool sngRow = tiledlists::rowExists(m_sngTypeGroup);
            // With the type row shown and a stored type of 0, 4 or 5 the stakes start out empty;
            // otherwise the filter's own are kept. Step 8 loads them again if the stakes row
            // exists.
            if (!(sngRow && (sngType == 0 || sngType == 4 || sngType == 5)))
                stakes = filter.m_stakeTypes;
            const int index = sngRow ? tiledlists::pushedIndex(m_sngTypeGroup) : -1;
            // Without the row, or with nothing pushed, the index is -1 and the type stored in the
            // filter stays.
            if (index >= 0 && index <= 5)
                sngType = index;
        }
        else
        {
            if (tournaments)
                scheduled = tournaments->m_scheduledTypes;
            const bool scheduledRow = tiledlists::rowExists(m_scheduledTypeGroup);
            // The same rule as for sit-and-go: an empty scheduled set, or one holding 2 or 5,
            // starts with no stakes while the type row is shown.
            if (!(scheduledRow && (scheduled.empty() || scheduled.count(2) != 0 || scheduled.count(5) != 0)))
                stakes = filter.m_stakeTypes;
            if (scheduledRow)
            {
                // Tab positions are not the type values, since 3 is skipped: the fourth tab, index
                // 3, gives 4 and the fifth gives 5. No pushed tab gives 0.
                static const int32_t values[5] = {0, 1, 2, 4, 5};
                const int index = tiledlists::pushedIndex(m_scheduledTypeGroup);
                utils::criteria::set(scheduled, index >= 0 && index <= 4 ? values[index] : 0);
            }
        }
        const int specialIndex = tiledlists::rowExists(m_specialTournTypeGroup)
                                     ? tiledlists::pushedIndex(m_specialTournTypeGroup)
                                     : -1;
        // A pushed tab wins, then the value already in the filter. 0 is left only for a filter
        // that has no such field.
        special = specialIndex >= 0 && specialIndex <= 2
                      ? specialIndex
                      : (tournaments ? tournaments->m_specialTournType : 0);
    }
    // 8. Stakes row: it edits the stakes of the shown list's filter while it shows for that list
    // (a tables list; a tournaments list whose type row shows it). Any other list keeps its own
    // filter's stakes (its Buy-in pop-up's choice): a stake tab pushed for the tables never narrows
    // the tournaments, nor a tab count.
    if (kind != 7 && kind != 8 && tiledlists::rowExists(m_stakesGroup))
    {
        // Starts again from the filter's stakes, also where the steps above left the set empty. If
        // the view is not the shown list, this is the final value.
        stakes = filter.m_stakeTypes;
        const int index = tiledlists::pushedIndex(m_stakesGroup);
        // Tabs 1 to 4 are passed on as the stake type itself, and tab 0 as 0. With nothing pushed
        // (-1) the filter's stakes remain.
        if (view == m_currentListView && stakesRowApplies() && index >= 0)
            utils::criteria::set(stakes, index >= 1 && index <= 4 ? index : 0);
    }
    // 9. Group activity: no pushed tab means every group, as the "all" tab.
    const int groupActivity =
        m_groupActivityGroup.isEmpty() ? 0 : std::max(0, tiledlists::pushedIndex(m_groupActivityGroup));
    // 10. Active flag.
    const bool active =
        tiledlists::hasWindow(m_chkUseFilter) ? m_chkUseFilter->checkState() : filter.m_useAdvancedOptions;

    // Copies a check box only if it has a window, so an option without a visible box keeps the
    // value stored in the filter.
    const auto box = [](const CCheckPtr& control, bool& value)
    {
        if (tiledlists::hasWindow(control))
            value = control->checkState();
    };
    const auto nameText = [this](CStringUtf8& value)
    {
        if (tiledlists::hasWindow(m_edtNameFilter))
            value = scl::WIN(m_edtNameFilter.get())->text();
    };
    // Nothing has been stored up to here, so a kind 7 filter is left entirely as it was, its money
    // fields and its active flag included.
    if (kind == 7)
        return;
    filter.m_useMoneyType = useMoney;
    filter.m_moneyType = money;
    if (kind >= 1 && kind <= 4)
    {
        auto* tables = dynamic_cast<utils::TTFilterTables*>(&filter);
        if (tables)
        {
            tables->m_stakeTypes = stakes;
            // Kinds 2 to 4 always take the pot tab. Kind 1 takes it only for a view of one
            // particular game and while the shown list's game is 'H'.
            const bool potApplies = kind != 1 || (view.gameCode != 0 && m_currentListView.gameCode == 'H');
            if (potChosen && potApplies)
            {
                // The pushed tab replaces the whole set and resets the advanced option, so the two
                // cannot ask for different pots.
                tables->m_potTypes = {pot};
                tables->m_potTypeAdvancedOption = 0;
            }
            else
            {
                tables->m_potTypes.clear();
            }
            tables->m_groupActivity = static_cast<uint32_t>(groupActivity);
            box(m_chkHideFull, tables->m_hideFull);
            box(m_chkHideEmpty, tables->m_hideEmpty);
            box(m_chkHidePlayMoney, tables->m_hidePlayMoney);
        }
    }
    else if (kind == 8)
    {
        if (auto* mine = dynamic_cast<utils::TTFilterPlayerTournaments*>(&filter))
        {
            box(m_chkShowReg, mine->m_showReg);
            box(m_chkHidePlayMoney, mine->m_hidePlayMoney);
            // Stays empty when nobody is logged in or there is no store. It is still handed to the
            // filter, so the registrations of an earlier login do not linger.
            std::vector<uint32_t> ids;
            IMainLobbyModel* model = lobbyModel();
            if (model && model->isLoggedIn() && model->tournamentsStore())
                ids = model->tournamentsStore()->getPlayerRegistrations(model->playerId());
            mine->setTournamentIds(ids);
            nameText(mine->m_nameFilter);
        }
    }
    else if (tournaments)
    {
        tournaments->m_stakeTypes = stakes;
        tournaments->m_specialTournType = special;
        if (kind == 6)
        {
            // A sit-and-go list is narrowed by m_sngType, so no scheduled types may remain in its
            // filter.
            tournaments->m_scheduledTypes.clear();
            if (auto* sng = dynamic_cast<utils::TTFilterSitAngGoTournaments*>(&filter))
                sng->m_sngType = sngType;
        }
        else
        {
            tournaments->m_scheduledTypes = scheduled;
        }
        box(m_chkShowReg, tournaments->m_showReg);
        nameText(tournaments->m_nameFilter);
    }
    filter.m_useAdvancedOptions = active;
}

void CMainLobbyBase::applyFilter()
{
    if (m_currentListView.listKind == 0)
        return;
    // Fetching the filter also writes the controls into it. A change made directly in the filter
    // must therefore reach the controls first, as onFilterChanged does.
    utils::TTFilter* filter = currentFilter();
    size_t count = 0;
    if (isTournamentsView())
    {
        tiledlists::filterWith(m_tournaments, filter);
        count = m_tournaments.FltCount();
    }
    else
    {
        tiledlists::filterWith(m_tables, filter);
        count = m_tables.FltCount();
    }
    // Puts the number of rows that passed the filter into the caption of the shown list's tab.
    setListCount(true, static_cast<int>(count));
    showLobbyStats();
}

void CMainLobbyBase::onFilterChanged(utils::TTFilter* filter)
{
    // The controls must take over the filter's values before applyFilter runs, since it reads them
    // back into the filter. In the other order the old check box state would undo the change just
    // made.
    if (filter && tiledlists::hasWindow(m_chkUseFilter))
        m_chkUseFilter->setCheckState(filter->m_useAdvancedOptions, false);
    // A pop-up changed the stakes: the stakes row shows them rather than writing its own back.
    if (filter && filter == staticFilter(m_currentListView))
        showFilterStakesInRow();
    EnableControls();
    applyFilter();
}

// --- filling

void CMainLobbyBase::removeTablesOfGame(int gameCode, utils::TTContainer<CTableInfo>& tables)
{
    // One pass: the records kept move down, the filtered order follows them.
    std::vector<size_t> newIndex(tables.m_vInfo.size(), SIZE_MAX);
    // Number of records kept so far and also the next free slot. For games A, X, B, X with X
    // removed, newIndex becomes 0, SIZE_MAX, 1, SIZE_MAX, and a filtered order of 2, 0 becomes 1,
    // 0.
    size_t kept = 0;
    for (size_t i = 0; i < tables.m_vInfo.size(); ++i)
    {
        CTableInfo& record = tables.m_vInfo[i];
        if (record.m_gameType == gameCode)
        {
            // Row styles are keyed by table id, so they are dropped with their record; otherwise
            // they would outlive it.
            tables.m_rowStyles.erase(record.m_tableId);
            continue;
        }
        // Until the first removal both indexes are equal, and moving a record onto itself could
        // destroy its contents.
        if (kept != i)
            tables.m_vInfo[kept] = std::move(record);
        newIndex[i] = kept++;
    }
    if (kept == tables.m_vInfo.size())
        return;
    // The tail beyond kept holds only removed or moved-from records.
    tables.m_vInfo.resize(kept);
    std::vector<size_t> order;
    order.reserve(tables.m_vOrder.size());
    // Entries of removed records are skipped and the rest renumbered, so the surviving rows keep
    // their relative order without running the filter again.
    for (size_t i : tables.m_vOrder)
        if (i < newIndex.size() && newIndex[i] != SIZE_MAX)
            order.push_back(newIndex[i]);
    tables.m_vOrder = std::move(order);
}

// Fills the container without filtering it. Code 0 rebuilds the whole list, while any other code
// replaces the records of that game and keeps those of the others.
void CMainLobbyBase::collectTables(unsigned gameCode, utils::TTContainer<CTableInfo>& tables,
                                   const GameTypeListView& view)
{
    if (gameCode != 0)
        removeTablesOfGame(static_cast<int>(gameCode), tables);
    IMainLobbyModel* model = lobbyModel();
    const cdm::CTablesStore* store = model ? model->tablesStore() : nullptr;
    if (!store)
    {
        // For a single game the old records are already gone at this point, so without a store
        // both cases end with nothing stale in the list.
        if (gameCode == 0)
            tables.Clear();
        return;
    }
    const bool fastFoldList = view.listKind == 4;
    const auto unwanted = [gameCode, fastFoldList](const CTableInfo& table)
    {
        // The first test drops a table whose flag does not match the list: unflagged ones from
        // kind 4, flagged ones from the rest. The check against the listed games is needed only
        // for code 0, which brings in every game.
        return ((table.m_flags & tiledlists::kFastFoldFlag) != 0) != fastFoldList ||
               (gameCode == 0 && !tiledlists::isGameCodeListed(table.m_gameType));
    };
    // The store's copies land in the list's own storage (a list of thousands is filled often).
    if (gameCode == 0)
    {
        tables.refill(
            [store, &unwanted](std::vector<CTableInfo>& records)
            {
                store->getTables(0, records);
                // The records are sifted inside the callback, so refill ends with only the wanted
                // ones in the container.
                records.erase(std::remove_if(records.begin(), records.end(), unwanted), records.end());
            });
        return;
    }
    std::vector<CTableInfo> fresh = store->getTables(static_cast<int32_t>(gameCode));
    tables.refill(
        [&fresh, &unwanted](std::vector<CTableInfo>& records)
        {
            // New records are appended behind what the vector already holds, so the reservation
            // counts both.
            records.reserve(records.size() + fresh.size());
            for (CTableInfo& table : fresh)
                if (!unwanted(table))
                    records.push_back(std::move(table));
        });
}

// Collects first and filters second, because the filtered order consists of indexes into the
// records. The shared filter of the view is updated on the way.
void CMainLobbyBase::fillTablesList(unsigned gameCode, utils::TTContainer<CTableInfo>& tables,
                                    const GameTypeListView& view)
{
    collectTables(gameCode, tables, view);
    tiledlists::filterWith(tables, buildFilter(view));
}

// Takes the store's tables of all games, fast-fold ones included; it is the id list in target that
// narrows them to the player's own. The source filter only lends its money settings.
void CMainLobbyBase::collectMyTables(utils::TTContainer<CTableInfo>& tables, const utils::TTFilter* source,
                                     utils::TTFilterPlayerTables& target)
{
    tables.Clear();
    IMainLobbyModel* model = lobbyModel();
    if (const cdm::CTablesStore* store = model ? model->tablesStore() : nullptr)
        for (const CTableInfo& table : store->getTables(0))
            tables.add(table);
    if (source)
    {
        target.m_useMoneyType = source->m_useMoneyType;
        target.m_moneyType = source->m_moneyType;
        target.m_hidePlayMoney = source->m_hidePlayMoney;
    }
    // Asked after the money settings are copied, so that the answer is based on the new values.
    target.m_useAdvancedOptions = target.hasActiveOptions();
    IMainLobbyManager* manager = mainLobbyManager();
    // Without a manager the id list is emptied rather than left as it was.
    target.setTableIds(manager ? manager->getMyTableIds(false) : std::vector<uint32_t>());
}

// The filter built for the view supplies the money settings, while the shared player tables filter
// does the selecting and is changed by this call.
void CMainLobbyBase::fillMyTablesList(utils::TTContainer<CTableInfo>& tables, const GameTypeListView& view)
{
    utils::TTFilterPlayerTables& mine = utils::playerTablesFilter();
    collectMyTables(tables, buildFilter(view), mine);
    tables.ApplyFilter(mine);
}

void CMainLobbyBase::onTablesReceived(int gameCode)
{
    const int kind = m_currentListView.listKind;
    if (kind == 0 || isTournamentsView())
        return;
    if (kind != 2 && kind != 3 && kind != 4)
    {
        // A list of one game accepts a reply for that game or for all games (0). With 'H' shown, a
        // reply for another code is ignored.
        if (isGameTablesView() ? gameCode != 0 && gameCode != m_currentListView.gameCode : gameCode != 0)
            return;
    }
    // In a one-game list a reply for all games still refills just that game. Kinds 2 to 4 pass the
    // reply's code on, so only the game that arrived is replaced.
    const int code = isGameTablesView() ? m_currentListView.gameCode : gameCode;
    fillTablesList(static_cast<unsigned>(code), m_tables, m_currentListView);
    setListCount(true, static_cast<int>(m_tables.FltCount()));
    showLobbyStats();
}

void CMainLobbyBase::refreshMyGamesList()
{
    if (!isMyTournamentsView())
        return;
    // Only the tables half is filled again; the tournaments half is left alone but is part of the
    // total shown on the tab.
    fillMyTablesList(m_tables, m_currentListView);
    setListCount(true, static_cast<int>(m_tables.FltCount() + m_tournaments.FltCount()));
}

// Replaces a record already in the list. A tournament not found there is ignored here and enters
// only with a full refill.
void CMainLobbyBase::updateTournamentInList(const CTournamentInfo& tournament)
{
    const int index = m_tournaments.IndexOfId(tournament.m_id);
    if (index < 0)
        return;
    m_tournaments.AllAt(static_cast<size_t>(index)) = tournament;
    // The new data may make the record pass or fail the filter, so the visible rows are worked out
    // again.
    tiledlists::filterWith(m_tournaments, currentFilter());
}

// Sorts the store's tournaments into the list of the view's kind, without applying the filter. The
// container is cleared first, so a missing store or a kind below 5 gives an empty list.
void CMainLobbyBase::collectTournaments(utils::TTContainer<CTournamentInfo>& tournaments,
                                        const GameTypeListView& view)
{
    tournaments.Clear();
    IMainLobbyModel* model = lobbyModel();
    const cdm::CTournamentsStore* store = model ? model->tournamentsStore() : nullptr;
    if (!store || view.listKind < 5)
        return;
    for (const CTournamentInfo& t : store->getTournaments())
    {
        if ((t.m_flags & tiledlists::kUnlistedTournamentFlags) != 0)
            continue;
        // Decided by the prize distribution, not the type: a 'G' tournament with this mark goes to
        // kind 7 and is kept out of kind 6.
        const bool spin = t.m_prizeDistribution == tiledlists::kSpinAndGoPrizes;
        bool taken = false;
        switch (view.listKind)
        {
        case 6:
            taken = t.m_tournamentType == 'G' && !spin;
            break;
        case 7:
            taken = spin;
            break;
        case 8:
            // Takes every tournament; the registration ids that writeFilter puts into the filter
            // pick out the player's own.
            taken = true;
            break;
        default:
            taken = t.m_tournamentType == 'M' || t.m_tournamentType == 'S';
            break;
        }
        if (taken)
            tournaments.add(t);
    }
}

void CMainLobbyBase::fillTournamentsList(utils::TTContainer<CTournamentInfo>& tournaments,
                                         const GameTypeListView& view)
{
    collectTournaments(tournaments, view);
    tiledlists::filterWith(tournaments, buildFilter(view));
}

void CMainLobbyBase::refreshTournamentsList()
{
    if (!isTournamentsView())
        return;
    fillTournamentsList(m_tournaments, m_currentListView);
    size_t count = m_tournaments.FltCount();
    // The player's view shows tables as well. They are not refilled here, but the tab must count
    // both halves.
    if (isMyTournamentsView())
        count += m_tables.FltCount();
    setListCount(true, static_cast<int>(count));
    if (m_selectedTournament.m_id == 0)
        return;
    IMainLobbyModel* model = lobbyModel();
    const cdm::CTournamentsStore* store = model ? model->tournamentsStore() : nullptr;
    if (!store)
        return;
    const CTournamentInfoEx stored = store->getTournamentInfo(m_selectedTournament.m_id);
    // Fresh details are requested only when the number of registered players differs from the
    // selected record, so an unchanged tournament causes no request. A zero id means the store
    // gave no usable record.
    if (stored.m_id == 0 || stored.m_numPlayersRegistered == m_selectedTournament.m_numPlayersRegistered)
        return;
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->requestLobbyTournamentInfo(stored.m_id, static_cast<const gui::IPokerDialog*>(this));
}

void CMainLobbyBase::refreshTournamentsById()
{
    m_tournamentsById.clear();
    IMainLobbyModel* model = lobbyModel();
    if (const cdm::CTournamentsStore* store = model ? model->tournamentsStore() : nullptr)
        for (CTournamentInfoEx& t : store->getTournamentsEx())
            m_tournamentsById[t.m_id] = std::move(t);
}

// --- counts

void CMainLobbyBase::setTabCount(bool withCount, int count, const GameTypeListView& view)
{
    GameTypeTabButton* tab = nullptr;
    // The tab is found by comparing views; if several matched, the last one would get the caption.
    for (GameTypeTabButton* candidate : m_gameTypeTabButtons)
        if (candidate && candidate->listView == view)
            tab = candidate;
    if (!tab || !tab->button)
        return;
    const CStringUtf8 text = gui::CSkinLS::getText(tab->textId);
    CStringUtf8 caption = text;
    // The plain text stays in place when the caller wants no count or hasCountFlag() is false, so
    // an old number is removed as well.
    if (withCount && hasCountFlag())
        caption = lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.mainlobby.btn-gt-with-count"),
                                                text, CStringUtf8::fromInt32(count, 10));
    if (tiledlists::hasWindow(scl::WIN(tab->button)))
        scl::WIN(tab->button)->setText(caption);
}

void CMainLobbyBase::setListCount(bool withCount, int count)
{
    setTabCount(withCount, count, m_currentListView);
}

int CMainLobbyBase::countTables(const GameTypeListView& view, int gameCode)
{
    // Counting works on a local container, so the shown list with its order and row styles is
    // untouched.
    utils::TTContainer<CTableInfo> counted;
    if (view.listKind == 1)
    {
        collectTables(static_cast<unsigned>(gameCode), counted, view);
    }
    else
    {
        // The tables of every listed game: what code 0 collects, in one pass over the store.
        collectTables(0, counted, view);
    }
    std::unique_ptr<utils::TTFilter> filter = countingFilter(view);
    tiledlists::filterWith(counted, filter.get());
    return static_cast<int>(counted.FltCount());
}

// Counts with the same collecting and filtering steps as the list itself, but on local containers
// and copied filters.
int CMainLobbyBase::countTournaments(const GameTypeListView& view)
{
    utils::TTContainer<CTournamentInfo> counted;
    collectTournaments(counted, view);
    std::unique_ptr<utils::TTFilter> filter = countingFilter(view);
    tiledlists::filterWith(counted, filter.get());
    size_t count = counted.FltCount();
    if (view.listKind == 8)
    {
        // The player's tab covers tables too, so those that pass are added: 3 tournaments and 2
        // tables give 5.
        utils::TTContainer<CTableInfo> mine;
        utils::TTFilterPlayerTables mineFilter(utils::playerTablesFilter());
        // The local copy must lose its name before it is destroyed, or it would save itself over
        // the stored filter.
        mineFilter.m_name.clear();
        // The money settings come from the counting copy, which writeFilter has already brought in
        // line with the controls.
        collectMyTables(mine, filter.get(), mineFilter);
        mine.ApplyFilter(mineFilter);
        count += mine.FltCount();
    }
    return static_cast<int>(count);
}

// --- notification handlers of the lists

void CMainLobbyBase::onNTTableUpdated(const cdm::CNotification* notification)
{
    if (m_currentListView.listKind == 0 || isTournamentsView())
        return;
    IMainLobbyModel* model = lobbyModel();
    const cdm::CTablesStore* store = model ? model->tablesStore() : nullptr;
    const uint32_t id = notification->getObjectId();
    if (!store || !store->hasTable(id))
        return;
    const int index = m_tables.IndexOfId(id);
    // The record is overwritten in place. The filter is not run here, so the row's position and
    // the tab count stay as they are.
    if (index >= 0)
        m_tables.AllAt(static_cast<size_t>(index)) = store->getTableInfo(id);
}

void CMainLobbyBase::onNTResponse(const cdm::CNotification* notification)
{
    const CMessage* reply = notification->message();
    if (reply && reply->typeId() == tiledlists::kMsgTablesList)
        onTablesListResponse(notification);
}

void CMainLobbyBase::onTablesListResponse(const cdm::CNotification* notification)
{
    const CMessage* request = notification->secondMessage();
    if (!request || request->typeId() != tiledlists::kMsgGetTablesList)
        return;
    // The game code is taken from the request; 0 stands for all games.
    const int code = request->get<int>("gameType");
    // Counting runs over the store for each tab concerned, so it is done for the first reply of a
    // game and for each reply covering all games.
    bool count = true;
    if (code != 0)
    {
        if (!tiledlists::isGameCodeListed(code))
            count = false;
        else
        {
            // The index operator creates a false entry for a code not seen before, and the
            // reference writes back into the map. The first 'H' reply finds false and counts, the
            // second finds true and does not.
            bool& arrived = m_initialListRequests[code];
            if (arrived)
                count = false;
            arrived = true;
        }
    }
    else
    {
        for (auto& [key, arrived] : m_initialListRequests)
            if (key != -1)
                arrived = true;
    }
    if (count)
    {
        for (GameTypeTabButton* tab : m_gameTypeTabButtons)
        {
            const GameTypeListView& view = tab->listView;
            // A reply for one game changes only that game's tab. The tabs of kinds 2 and 3 span
            // all games, so they are counted again each time.
            if (view.listKind == 1 && (code == 0 || view.gameCode == code))
                setTabCount(true, countTables(view, view.gameCode), view);
            else if (view.listKind == 2 || view.listKind == 3)
                setTabCount(true, countTables(view, 0), view);
        }
    }
    // Runs even when the tabs were not counted, so later replies still refresh the shown list and
    // its own tab.
    onTablesReceived(code);
    openOnATabWithEntries();
}

void CMainLobbyBase::onNTTournamentUpdated(const cdm::CNotification* notification)
{
    if (!isTournamentsView())
        return;
    IMainLobbyModel* model = lobbyModel();
    if (const cdm::CTournamentsStore* store = model ? model->tournamentsStore() : nullptr)
        updateTournamentInList(store->getTournamentInfo(notification->getObjectId()));
}

void CMainLobbyBase::recountTournamentTabs()
{
    for (GameTypeTabButton* tab : m_gameTypeTabButtons)
    {
        const GameTypeListView& view = tab->listView;
        if (view.listKind >= 5 && view.listKind <= 8)
            setTabCount(true, countTournaments(view), view);
    }
}

void CMainLobbyBase::onNTTournamentsListUpdated(const cdm::CNotification* /*notification*/)
{
    // Shares the map with the game codes under the key -1, and starts as false if no entry exists
    // yet.
    bool& arrived = m_initialListRequests[-1];
    if (!arrived)
    {
        arrived = true;
        // Done once only; later updates renew just the count of the shown tab, through
        // refreshTournamentsList.
        recountTournamentTabs();
    }
    refreshTournamentsList();
    openOnATabWithEntries();
}

void CMainLobbyBase::onNTPlayerTournamentsChanged(const cdm::CNotification* notification)
{
    // Other players' registrations are ignored, and so are the player's own while another list is
    // shown.
    IMainLobbyModel* model = lobbyModel();
    if (model && model->isLoggedIn() && notification->getObjectId() == model->playerId() &&
        isMyTournamentsView())
        refreshTournamentsList();
}

void CMainLobbyBase::onNTTablesFilterChanged(const cdm::CNotification* /*notification*/)
{
    if (m_currentListView.listKind != 0 && !isTournamentsView())
        applyFilter();
}

void CMainLobbyBase::onNTTournamentsFilterChanged(const cdm::CNotification* /*notification*/)
{
    if (isTournamentsView())
        applyFilter();
}

void CMainLobbyBase::onNTPlayerTablesChanged(const cdm::CNotification* /*notification*/)
{
    if (isMyTournamentsView())
    {
        // With the player's list shown, refilling its tables also updates the tab. Otherwise only
        // the number on the tab is worked out, without touching the shown list.
        refreshMyGamesList();
        return;
    }
    for (GameTypeTabButton* tab : m_gameTypeTabButtons)
    {
        if (tab->listView.listKind == 8)
        {
            setTabCount(true, countTournaments(tab->listView), tab->listView);
            // Stops at the first tab of this kind, so one recount is made at most.
            return;
        }
    }
}

void CMainLobbyBase::onLobbyTournamentInfo(const cdm::CNotification* /*notification*/)
{
    if (isTournamentsView())
        refreshTournamentsById();
}

void CMainLobbyBase::onTableClosedMessage(const cdm::CNotification* notification)
{
    if (m_currentListView.listKind == 0 || isTournamentsView())
        return;
    const CMessage* message = notification->message();
    if (!message)
        return;
    const int index = m_tables.IndexOfId(message->get<unsigned int>("tableId"));
    if (index < 0)
        return;
    // The index comes from the full record list, not from the filtered rows, and must be checked
    // for a negative value first because the cast would turn it into a huge one.
    m_tables.RemoveAt(static_cast<size_t>(index));
    // The tab counts what the list shows now, not what the last tables list held.
    setListCount(true, static_cast<int>(m_tables.FltCount()));
}

} // namespace Poker::forms
