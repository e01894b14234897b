// The tiled lobby's game-type tabs and sub-tab rows: the bars built from the skin, the selection of
// a tab with the rows it shows, the sub-tab handlers with their saved choices and the filter boxes.

#include "forms/mainlobby/cmainlobbybase.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "forms/mainlobby/gametypetabbars.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "utils/combolists.h"
#include "utils/ttfiltertournaments.h"

#include <algorithm>
#include <set>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
namespace tiledtabs
{

// Passed for every game-type tab button that the placement in loadGameTypeTabBars loads, on the
// first load and on reloads alike.
constexpr unsigned kTabButtonFlags = 0x0B;

// Each value names one bar. The first four are sub-bars opened through a menu tab; familyTop is
// the row that holds the menu tabs themselves, next to the tabs that need no menu.
enum EFamily
{
    familyOmaha,
    familyStud,
    familyChinese,
    familyLowball,
    familyTop
};

// A game-type tab: its key, caption, list, the list's layout group, family and button position.
struct CTabDef
{
    // Orders the tab within its bar and, when it is the lowest of the bar, picks the bar panel
    // through barKeyFor. A new key therefore has to fall into its family's range there.
    int key;
    const char* textId;
    int32_t listKind;
    int32_t gameCode;
    // A pointer to member rather than a value, so the static table can serve any lobby object and
    // the group id is read at load time. A value of 0 leaves the tab out.
    long CMainLobbyBase::*listGroup;
    EFamily family;
    // Index into m_gameTypeTabs, independent of the key: Razz has key 16 but button 9.
    int button;
};

// A family's menu tab in the top row.
struct CMenuDef
{
    EFamily family;
    // Places the menu in the top row among the plain tabs' keys. Omaha's 4 comes after Hold'em's
    // 3, and the family's own keys start above it at 5.
    int key;
    const char* textId;
    int button;
};

// The button positions are the group positions (spares: 12, 22, 23, 28).

const CMenuDef kMenus[] = {{familyOmaha, 4, "dlg.mainlobby.btn-omaha-menu", 24},
                           {familyStud, 13, "dlg.mainlobby.btn-stud-menu", 25},
                           {familyChinese, 17, "dlg.mainlobby.btn-chinese-menu", 26},
                           {familyLowball, 24, "dlg.mainlobby.btn-lowball-menu", 27}};

// The tabs of the family menus and their members; with the "all", Hold'em and mixed tabs these are
// the family tabs of the row rules.
bool isFamilyText(const CStringUtf8& textId)
{
    // selectGameType hides the pot-type row for the texts listed here. The menus are listed along
    // with their members because the row rules look at the clicked record, which may be either. A
    // tab added to a family in the table of loadGameTypeTabBars needs its text here too, or the
    // pot-type row appears with it.
    static const char* const ids[] = {"dlg.mainlobby.btn-omaha-menu",
                                      "dlg.mainlobby.btn-stud-menu",
                                      "dlg.mainlobby.btn-chinese-menu",
                                      "dlg.mainlobby.btn-lowball-menu",
                                      "dlg.mainlobby.btn-gt-omaha",
                                      "dlg.mainlobby.btn-gt-omaha-hl",
                                      "dlg.mainlobby.btn-gt-omaha-5",
                                      "dlg.mainlobby.btn-gt-omaha-5-hl",
                                      "dlg.mainlobby.btn-gt-courchevel",
                                      "dlg.mainlobby.btn-gt-stud7",
                                      "dlg.mainlobby.btn-gt-stud7-hl",
                                      "dlg.mainlobby.btn-gt-razz",
                                      "dlg.mainlobby.btn-gt-chinese",
                                      "dlg.mainlobby.btn-gt-chinese-of",
                                      "dlg.mainlobby.btn-gt-chinese-of-pineapple",
                                      "dlg.mainlobby.btn-gt-chinese-of-27-pineapple",
                                      "dlg.mainlobby.btn-gt-chinese-of-pineapple-progr",
                                      "dlg.mainlobby.btn-gt-27td",
                                      "dlg.mainlobby.btn-gt-badugi",
                                      "dlg.mainlobby.btn-gt-badeucy",
                                      "dlg.mainlobby.btn-gt-badacey"};
    return std::any_of(std::begin(ids), std::end(ids), [&textId](const char* id) { return textId == id; });
}

// The bar panel of a map by its lowest key (0: none).
int barKeyFor(int lowestKey)
{
    // The results are the keys under which loadGameTypeTabBarPanels loads the panels, -1 being the
    // root bar.
    if (lowestKey == 0)
        return -1;
    // A range is tested and not one key, because tabs whose list has no layout group are left out
    // and any member can end up lowest. An Omaha bar left with keys 6 and 11 has lowest key 6 and
    // still gets panel 4.
    if (lowestKey >= 5 && lowestKey <= 12)
        return 4;
    if (lowestKey >= 14 && lowestKey <= 16)
        return 13;
    if (lowestKey == 18 || lowestKey == 19 || (lowestKey >= 21 && lowestKey <= 23))
        return 17;
    if (lowestKey >= 25 && lowestKey <= 29)
        return 24;
    return 0;
}

// A control counts as present only when the object is there and its window has been created; the
// null test has to come first.
bool exists(const scl::IWindow* window)
{
    return window && window->isWindow();
}

template <class T> bool exists(const std::unique_ptr<T>& control)
{
    return exists(scl::WIN(control.get()));
}

// Tab rows are all or nothing: one missing button makes the whole row count as absent, so code
// that passed this test may use any index of the row.
template <size_t N> bool allExist(const std::array<std::unique_ptr<scl::IButton>, N>& row)
{
    return std::all_of(row.begin(), row.end(), [](const auto& b) { return exists(b); });
}

void writeSetting(const char* key, int value)
{
    cc::CAppSettings().setInt(key, value);
}

// Lets callers switch a control without knowing whether it was created; an absent one is passed
// over.
void showIfExists(scl::IWindow* window, bool show)
{
    if (exists(window))
        window->showWindow(show);
}

} // namespace tiledtabs
} // namespace

// --- bars

void CMainLobbyBase::loadGameTypeTabBarPanels(std::map<int, bool>& showMainControls)
{
    // These keys must match the results of barKeyFor, which is how a bar later finds its panel.
    const std::pair<int, const char*> bars[] = {{-1, "/gtype-tab-bar-root"},
                                                {4, "/gtype-tab-bar-omaha"},
                                                {13, "/gtype-tab-bar-stud"},
                                                {17, "/gtype-tab-bar-chinese"},
                                                {24, "/gtype-tab-bar-lowball"}};
    // Fills m_gameTypeTabBars and showMainControls. loadGameTypeTabBars hands both to the
    // placement of the buttons, so the panels have to be loaded before it runs.
    for (const auto& [key, node] : bars)
        loadGameTypeTabBarPanel(*this, m_gameTypeTabBars, showMainControls, key, skinPath() + node,
                                m_lobbySession, m_notificationPump);
}

// Builds a record for each available tab, folds families under their menus, then places each bar
// and gives it a layout group. The first load hands the records over to m_gameTypeTabButtons and
// returns the top-row ones by key. A reload repeats the placement to get new windows, but keeps
// the old records and group ids and returns an empty map.
std::map<int, GameTypeTabButton*>
CMainLobbyBase::loadGameTypeTabBars(bool reload, const std::map<int, bool>& showMainControls)
{
    using namespace tiledtabs;
    static const CTabDef defs[] = {
        {2, "dlg.mainlobby.btn-gt-all", 2, 0, &CMainLobbyBase::m_allGamesListLayoutGroup, familyTop, 0},
        {3, "dlg.mainlobby.btn-gt-holdem", 1, 'H', &CMainLobbyBase::m_gameTablesListLayoutGroup, familyTop,
         1},
        {5, "dlg.mainlobby.btn-gt-omaha", 1, 'O', &CMainLobbyBase::m_gameTablesListLayoutGroup, familyOmaha,
         2},
        {6, "dlg.mainlobby.btn-gt-omaha-hl", 1, 'P', &CMainLobbyBase::m_gameTablesListLayoutGroup,
         familyOmaha, 3},
        {7, "dlg.mainlobby.btn-gt-omaha-5", 1, 'X', &CMainLobbyBase::m_gameTablesListLayoutGroup, familyOmaha,
         4},
        {8, "dlg.mainlobby.btn-gt-omaha-5-hl", 1, 'G', &CMainLobbyBase::m_gameTablesListLayoutGroup,
         familyOmaha, 5},
        {11, "dlg.mainlobby.btn-gt-courchevel", 1, 'Y', &CMainLobbyBase::m_gameTablesListLayoutGroup,
         familyOmaha, 6},
        {14, "dlg.mainlobby.btn-gt-stud7", 1, 'S', &CMainLobbyBase::m_gameTablesListLayoutGroup, familyStud,
         7},
        {15, "dlg.mainlobby.btn-gt-stud7-hl", 1, 'T', &CMainLobbyBase::m_gameTablesListLayoutGroup,
         familyStud, 8},
        {16, "dlg.mainlobby.btn-gt-razz", 1, 'R', &CMainLobbyBase::m_gameTablesListLayoutGroup, familyStud,
         9},
        {18, "dlg.mainlobby.btn-gt-chinese", 1, 'N', &CMainLobbyBase::m_chineseTablesListLayoutGroup,
         familyChinese, 10},
        {19, "dlg.mainlobby.btn-gt-chinese-of", 1, 'F', &CMainLobbyBase::m_chineseOFTablesListLayoutGroup,
         familyChinese, 11},
        {21, "dlg.mainlobby.btn-gt-chinese-of-pineapple", 1, 'I',
         &CMainLobbyBase::m_chineseOFTablesListLayoutGroup, familyChinese, 13},
        {22, "dlg.mainlobby.btn-gt-chinese-of-27-pineapple", 1, 'L',
         &CMainLobbyBase::m_chineseOFTablesListLayoutGroup, familyChinese, 14},
        {23, "dlg.mainlobby.btn-gt-chinese-of-pineapple-progr", 1, 'M',
         &CMainLobbyBase::m_chineseOFTablesListLayoutGroup, familyChinese, 15},
        {26, "dlg.mainlobby.btn-gt-27td", 1, 'D', &CMainLobbyBase::m_gameTablesListLayoutGroup, familyLowball,
         16},
        {27, "dlg.mainlobby.btn-gt-badugi", 1, 'B', &CMainLobbyBase::m_gameTablesListLayoutGroup,
         familyLowball, 17},
        {28, "dlg.mainlobby.btn-gt-badeucy", 1, 'E', &CMainLobbyBase::m_gameTablesListLayoutGroup,
         familyLowball, 18},
        {29, "dlg.mainlobby.btn-gt-badacey", 1, 'C', &CMainLobbyBase::m_gameTablesListLayoutGroup,
         familyLowball, 19},
        {36, "dlg.mainlobby.btn-gt-mixed", 1, '#', &CMainLobbyBase::m_gameTablesListLayoutGroup, familyTop,
         29},
        {33, "dlg.mainlobby.btn-gt-tourn", 5, 0, &CMainLobbyBase::m_tournamentsListLayoutGroup, familyTop,
         CMainLobbyBase::kTournamentsTab},
        {34, "dlg.mainlobby.btn-gt-sit-n-go", 6, 0, &CMainLobbyBase::m_sitAndGoListLayoutGroup, familyTop,
         CMainLobbyBase::kSitAndGoTab}};

    TGameTypeTabBars<GameTypeTabButton> tabBars;
    for (const CTabDef& d : defs)
    {
        // The list's layout group must have been created before this point, because a tab is made
        // only for a nonzero id. The id becomes the first entry of the record's layoutGroups, and
        // the bar's own group is appended further down.
        const long group = this->*d.listGroup;
        if (group != 0)
            tabBars.family(d.family)[d.key] = std::make_unique<GameTypeTabButton>(
                m_gameTypeTabs[static_cast<size_t>(d.button)].get(), d.textId, d.listKind, d.gameCode, group);
    }
    for (const CMenuDef& m : kMenus)
    {
        // The menu record has no list of its own. It starts out pointing at the family's first
        // tab, and this link also serves below to find the menu that belongs to a bar.
        scl::IButton* menuButton = m_gameTypeTabs[static_cast<size_t>(m.button)].get();
        tabBars.fold(
            m.family, familyTop, m.key,
            [&](const GameTypeTabButton& first)
            { return std::make_unique<GameTypeTabButton>(menuButton, m.textId, first.button, nullptr); });
    }
    // A top-row tab is its own root. selectGameType marks that button, and openOnATabWithEntries
    // recognises top-row records by rootButton being equal to button.
    auto& top = tabBars.family(familyTop);
    for (auto& [key, tab] : top)
        tab->rootButton = tab->button;
    // Plain pointers are taken while the builder still owns the records. They stay valid through
    // the loop below, since release() gives up ownership without destroying anything.
    std::vector<GameTypeTabButton*> topTabs;
    for (auto& [key, tab] : top)
        topTabs.push_back(tab.get());
    std::map<int, GameTypeTabButton*> result;
    // Left empty on a reload, because the new records are destroyed on return and the pointers
    // would dangle.
    if (!reload)
        for (auto& [key, tab] : top)
            result[key] = tab.get();
    tabBars.addTopRow(familyTop);

    CGameTypeTabPlacement placement;
    // The callback receives a path relative to the skin and adds the skin's root. It captures this
    // and is used within this call only, as are the addresses stored in the placement.
    placement.loadButton = [this](int id, const CStringUtf8& path, scl::IButton& button) {
        resLoader().loadButton(this, id, skinPath() + path, tiledtabs::kTabButtonFlags, CStringUtf8(),
                               button);
    };
    placement.panels = &m_gameTypeTabBars;
    placement.mainControlsShown = &showMainControls;
    for (auto& [family, tabs] : tabBars.bars())
    {
        const bool topRow = family == familyTop;
        std::vector<std::pair<scl::IButton*, CStringUtf8>> buttons;
        // Buttons are collected in key order, which makes the first one the button of the lowest
        // key. The reload branch relies on that to identify the bar.
        for (auto& [key, tab] : tabs)
            buttons.emplace_back(tab->button, gui::CSkinLS::getText(tab->textId));
        // Runs on a reload as well, because the section must refer to the newly loaded buttons.
        // Each bar must hold at least one tab, as its first key is read without a test.
        const gui::CResizableLayout::Section section =
            placeGameTypeTabBar(placement, buttons, topRow, barKeyFor(tabs.begin()->first));
        if (reload)
        {
            // The bar's group of the first load, found through its first tab's record.
            for (GameTypeTabButton* kept : m_gameTypeTabButtons)
                if (kept->button == buttons.front().first && !kept->layoutGroups.empty())
                {
                    refreshLayoutGroup(kept->layoutGroups.back(), section);
                    break;
                }
            continue;
        }
        // Each bar goes ahead of the sections already in the layout, so a bar handled later comes
        // to lie before an earlier one.
        const long group = static_cast<long>(m_layout.prependSection(section));
        // selectGameType walks this list to show or hide sections; a group missing from it would
        // never be switched with the tabs.
        m_layoutGroupIds.push_back(group);
        GameTypeTabButton* parent = nullptr;
        if (topRow)
            m_topTabsLayoutGroup = group;
        else
            for (GameTypeTabButton* t : topTabs)
                for (const auto& b : buttons)
                    if (t->buttonToPush && t->buttonToPush == b.first)
                        parent = t;
        for (auto& [key, tab] : tabs)
        {
            tab->parentTab = parent;
            tab->layoutGroups.push_back(group);
            // Ownership passes to the member list here, leaving an empty pointer in the builder's
            // map. The tab must not be used through the map afterwards.
            m_gameTypeTabButtons.push_back(tab.release());
        }
    }
    // On a reload the new records die with the builder: the first load's records stay.
    return result;
}

void CMainLobbyBase::gameTypeTabClicked(int ctrlId)
{
    // Set even when the click changes nothing, so that openOnATabWithEntries no longer moves the
    // player away from a tab that was clicked.
    m_startTabSettled = true;
    if (m_gameTypeButtonsGroup.isEmpty() || ctrlId == m_gameTypeButtonsGroup.getPushedID())
        return;
    // The order matters: selectGameType pushes the button, and applyGameTypeSelection derives the
    // current view from the pushed button.
    selectGameType(ctrlId);
    applyGameTypeSelection();
    scl::IButton* pushed = m_gameTypeButtonsGroup.getPushedButton();
    const auto isPushed = [pushed](const CButtonPtr& b)
    { return b && pushed == b.get() && tiledtabs::exists(b); };
    // selectGameType has just hidden the stakes row for tournaments and Sit & Go. Running the
    // sub-tab handler with the id already pushed brings back the rows this type needs: with the
    // regular type pushed, the stakes row reappears.
    if (isPushed(m_gameTypeTabs[kTournamentsTab]) && tiledtabs::allExist(m_scheduledTypeTabs))
        scheduledTypeTabClicked(m_scheduledTypeGroup.getPushedID());
    if (isPushed(m_gameTypeTabs[kSitAndGoTab]) && tiledtabs::allExist(m_sngTypeTabs))
        sitAndGoTypeTabClicked(m_sngTypeGroup.getPushedID());
}

void CMainLobbyBase::applyGameTypeSelection()
{
    // Reset first, so that without a pushed tab, or with one that has no record, the view is empty
    // rather than the previous tab's.
    m_currentListView = GameTypeListView();
    scl::IButton* pushed =
        m_gameTypeButtonsGroup.isEmpty() ? nullptr : m_gameTypeButtonsGroup.getPushedButton();
    GameTypeTabButton* tab = nullptr;
    // The pushed button is compared, not the marked one. When a menu is chosen its sub-tab is
    // pushed, so the record found here is the one with the list.
    for (GameTypeTabButton* t : m_gameTypeTabButtons)
        if (pushed && t->button == pushed)
        {
            tab = t;
            break;
        }
    bool changed = false;
    bool counts = false;
    if (tab && tab->listView != GameTypeListView())
    {
        changed = true;
        m_currentListView = tab->listView;
        // True when the count flag is set and at least one of two entries is absent from
        // m_initialListRequests: -1 or the first allowed value. Only presence is tested, not the
        // stored value. With the flag set and just -1 present it is true, and the
        // onTablesReceived(0) call for table views is then left out.
        counts = hasCountFlag() && !(m_initialListRequests.count(-1) != 0 &&
                                     m_initialListRequests.count(utils::staticAllowedValues().front()) != 0);
        // The timer is stopped and the old view's rows are dropped before the list views are
        // updated, so the new tab does not start with entries of the previous one.
        stopListRefreshTimer();
        m_tables.Clear();
        m_tournaments.Clear();
        m_tournamentsById.clear();
        updateListViews();
        showFilterStakesInRow();
    }
    using tiledtabs::showIfExists;
    if (isTournamentsView())
    {
        m_selectedTournament = CTournamentInfoEx();
        if (tiledtabs::exists(m_chkUseFilter))
        {
            // The check box has to show the filter of the new view, and each kind of view has its
            // own. The cast gives the branches of the conditional one common base type.
            const utils::TTFilter& f =
                isMyTournamentsView() ? static_cast<const utils::TTFilter&>(utils::playerTournamentsFilter())
                : isSitAndGoView()    ? utils::sitAndGoTournamentsFilter()
                                      : utils::tournamentsFilter();
            m_chkUseFilter->setCheckState(f.m_useAdvancedOptions, false);
        }
        showIfExists(scl::WIN(m_chkHideFull.get()), false);
        showIfExists(scl::WIN(m_chkHideEmpty.get()), false);
        showIfExists(scl::WIN(m_chkHidePlayMoney.get()), false);
        showIfExists(scl::WIN(m_chkShowReg.get()), true);
        showIfExists(scl::WIN(m_edtNameFilter.get()), true);
        // Data is requested only if a tab with a list was found; otherwise just the controls are
        // brought into line.
        if (changed)
        {
            refreshTournamentsList();
            if (isMyTournamentsView())
                refreshMyGamesList();
        }
    }
    else
    {
        showIfExists(scl::WIN(m_chkHideFull.get()), true);
        showIfExists(scl::WIN(m_chkHideEmpty.get()), true);
        showIfExists(scl::WIN(m_chkShowReg.get()), false);
        showIfExists(scl::WIN(m_chkHidePlayMoney.get()), false);
        if (tiledtabs::exists(m_chkUseFilter))
        {
            const utils::TTFilter& f = isChineseTablesView()     ? utils::chineseTablesFilter()
                                       : isChineseOFTablesView() ? utils::chineseOFTablesFilter()
                                                                 : utils::tablesFilter();
            m_chkUseFilter->setCheckState(f.m_useAdvancedOptions, false);
        }
        showIfExists(scl::WIN(m_edtNameFilter.get()), false);
        if (changed && !counts)
            onTablesReceived(0);
    }
    // Taken after the lists were cleared and any refresh was started, from whichever list the view
    // uses. The layout pass follows because controls were shown and hidden above.
    const int count = static_cast<int>(isTournamentsView() ? m_tournaments.FltCount() : m_tables.FltCount());
    setListCount(count > 0, count);
    showLobbyStats();
    m_layout.layout();
    onNTConnectionStateChanged(nullptr);
    EnableControls();
}

// Moves the player once from an empty start tab to the first tab with entries. It can be called
// repeatedly: until both the tournament and a table request are marked as answered it returns
// without settling, so a later call can still act.
void CMainLobbyBase::openOnATabWithEntries()
{
    if (m_startTabSettled || m_currentListView.listKind == 0)
        return;
    // Key -1 stands for the tournaments request and the other keys for tables. One answered table
    // request is enough.
    const auto tournamentsIn = m_initialListRequests.find(-1);
    const bool tablesIn = std::any_of(m_initialListRequests.begin(), m_initialListRequests.end(),
                                      [](const auto& entry) { return entry.first != -1 && entry.second; });
    if (tournamentsIn == m_initialListRequests.end() || !tournamentsIn->second || !tablesIn)
        return;
    // Settled from here on whatever the outcome, so lists that fill up later do not switch the
    // tab.
    m_startTabSettled = true;
    const auto entries = [this](const GameTypeListView& view)
    { return view.isTournaments() ? countTournaments(view) : countTables(view, view.gameCode); };
    if (entries(m_currentListView) > 0)
        return;
    // The tabs as the player reads them: the top row from the left, a menu tab by its bar's tabs.
    const GameTypeTabButton* found = nullptr;
    for (const GameTypeTabButton* top : m_gameTypeTabButtons)
    {
        if (found)
            break;
        // Skips sub-tabs, which are reached through their menu below, and tabs whose button has no
        // window.
        if (top->rootButton != top->button || !tiledtabs::exists(scl::WIN(top->button)))
            continue;
        // A menu record has an empty view, so only tabs with their own list are counted directly;
        // for a menu the search goes on to the sub-tabs.
        if (top->listView != GameTypeListView())
        {
            if (entries(top->listView) > 0)
                found = top;
            continue;
        }
        for (const GameTypeTabButton* sub : m_gameTypeTabButtons)
            if (sub->parentTab == top && tiledtabs::exists(scl::WIN(sub->button)) &&
                entries(sub->listView) > 0)
            {
                found = sub;
                break;
            }
    }
    if (!found)
        return;
    // Read before the click, because selectGameType overwrites the setting with the new tab's id.
    // Writing it back keeps the player's own choice for the next start. If nothing was saved, the
    // id of the tab found here stays.
    const int saved = cc::CAppSettings().getInt("Lobby/GameType", 0);
    gameTypeTabClicked(scl::WIN(found->button)->ctrlID());
    if (saved > 0)
        tiledtabs::writeSetting("Lobby/GameType", saved);
}

bool CMainLobbyBase::stakesRowApplies() const
{
    if (!tiledtabs::allExist(m_stakesTabs) || m_stakesGroup.isEmpty())
        return false;
    // The indices below repeat the cases in which scheduledTypeTabClicked and
    // sitAndGoTypeTabClicked show the stakes row. Both places have to change together.
    const int kind = m_currentListView.listKind;
    if (kind >= 1 && kind <= 4)
        return true;
    if (kind == 5 && !m_scheduledTypeGroup.isEmpty())
    {
        const int index = m_scheduledTypeGroup.getPushedIdx();
        return index == 1 || index == 3;
    }
    if (kind == 6 && !m_sngTypeGroup.isEmpty())
    {
        const int index = m_sngTypeGroup.getPushedIdx();
        return index >= 1 && index <= 3;
    }
    return false;
}

void CMainLobbyBase::showFilterStakesInRow()
{
    const utils::TTFilter* filter = staticFilter(m_currentListView);
    if (!filter || !stakesRowApplies())
        return;
    // Index 0 of the row means no restriction, and 1 to 4 are the stake types themselves. A filter
    // with {3} pushes tab 3; {1, 2} cannot be shown by one tab, so none stays pushed. The group is
    // changed directly, without saving or filtering again.
    const std::set<int32_t>& stakes = filter->m_stakeTypes;
    if (stakes.empty())
        m_stakesGroup.pushByIdx(0);
    else if (stakes.size() == 1 && *stakes.begin() >= 1 && *stakes.begin() <= 4)
        m_stakesGroup.pushByIdx(static_cast<unsigned>(*stakes.begin()));
    else
        m_stakesGroup.reset();
}

// --- selection

void CMainLobbyBase::selectGameType(int ctrlId)
{
    // Finds the record by control id; a tab without a window cannot match.
    GameTypeTabButton* tab = nullptr;
    for (GameTypeTabButton* t : m_gameTypeTabButtons)
        if (tiledtabs::exists(scl::WIN(t->button)) && scl::WIN(t->button)->ctrlID() == ctrlId)
        {
            tab = t;
            break;
        }
    cc::CAppSettings settings;
    // An id that no tab has, such as a saved one whose tab is gone, is removed from the settings.
    // The pushed tab and the rows stay as they are.
    if (!tab)
    {
        settings.remove("Lobby/GameType");
        return;
    }
    // Marks: the tab's top-row button, else its menu's.
    scl::IButton* marked = tab->rootButton  ? tab->rootButton
                           : tab->parentTab ? tab->parentTab->button
                                            : nullptr;
    // Goes through all records so that the previous mark is cleared as well. For a sub-tab the
    // mark lands on its menu, while the push below goes to the sub-tab itself.
    if (marked)
        for (GameTypeTabButton* t : m_gameTypeTabButtons)
            m_gameTypeButtonsGroup.check(t->button, t->button == marked);
    // Push: a menu tab pushes its chosen sub-tab.
    scl::IButton* pushed = tab->button;
    // A menu's record lists only the top bar's group. The chosen sub-tab's groups replace it, as
    // they name the list and the sub-bar to show.
    std::vector<long> groups = tab->layoutGroups;
    if (tab->buttonToPush)
    {
        pushed = tab->buttonToPush;
        for (GameTypeTabButton* t : m_gameTypeTabButtons)
            if (t->button == pushed)
            {
                groups = t->layoutGroups;
                break;
            }
    }
    else if (tab->parentTab)
    {
        // The menu remembers the last sub-tab: after Courchevel was picked, a later click on the
        // Omaha menu pushes Courchevel again rather than the family's first tab.
        tab->parentTab->buttonToPush = tab->button;
    }
    m_gameTypeButtonsGroup.push(pushed);
    // The sub-tab's id is saved, not the menu's, so that selecting the saved id leads straight to
    // the same list.
    if (tiledtabs::exists(scl::WIN(pushed)))
        settings.setInt("Lobby/GameType", scl::WIN(pushed)->ctrlID());
    // The bar of the pushed tab shows the half holding it.
    if (scl::IWindow* parent =
            tiledtabs::exists(scl::WIN(pushed)) ? scl::WIN(pushed)->parentWindow(false) : nullptr;
        parent && parent != dialogWindow())
    {
        if (auto* bar = dynamic_cast<CToggledControlsBarPanel*>(parent))
        {
            // Regular tabs need the bar collapsed and overflow tabs need it expanded. The bar is
            // switched only when it is in the other state.
            if (bar->isRegularControl(pushed) && !bar->isCollapsed())
                bar->showRegularTabs(false);
            else if (bar->isOverflowControl(pushed) && bar->isCollapsed())
                bar->showOverflowTabs(false);
        }
    }
    // Without groups the loop below would hide the list sections and leave no list in view.
    if (groups.empty())
        return;
    // Row rules, by the record of the selected tab.
    const bool tournaments = tab->listView.isScheduledTournaments();
    const bool sitAndGo = tab->listView.isSitAndGo();
    // A menu has no list view, so both flags above are false for it; its text alone keeps the
    // pot-type row hidden, as with its sub-tabs.
    const bool family = tiledtabs::isFamilyText(tab->textId);
    for (long id : m_layoutGroupIds)
    {
        // A section is shown if the tab lists it or a row rule adds it. For the tournaments tab
        // that means its list, the top row, the scheduled types and the filter controls, while pot
        // types and stakes are hidden. The special-tournament row has no rule here and is left to
        // showSubRows.
        bool show = std::find(groups.begin(), groups.end(), id) != groups.end();
        if (id == m_topTabsLayoutGroup)
            show = true;
        else if (id == m_potTypeTabsLayoutGroup)
            show = show || !(family || sitAndGo || tournaments);
        else if (id == m_scheduledTypeTabsLayoutGroup)
            show = show || tournaments;
        else if (id == m_sngTypeTabsLayoutGroup)
            show = show || sitAndGo;
        else if (id == m_stakesTabsLayoutGroup || id == m_groupActivityTabsLayoutGroup)
            show = show || !(sitAndGo || tournaments);
        else if (id == m_filterControlsLayoutGroup)
            show = true;
        if (show)
            m_layout.showSection(static_cast<uint64_t>(id));
        else
            m_layout.hideSection(static_cast<uint64_t>(id));
    }
    // The filter row shows the name edit with the rest; it filters tournaments only.
    tiledtabs::showIfExists(scl::WIN(m_edtNameFilter.get()), isTournamentsView());
}

// --- layout groups and sub-tabs

void CMainLobbyBase::registerTabBarLayoutGroups()
{
    // First load: the sections are created and their ids stored. A reload has to pass true
    // instead, or each row would be added a second time.
    placeTabRowGroups(false);
}

// Only the items are exchanged, so the section keeps its id, and the ids held in m_layoutGroupIds
// and in the tab records remain valid. An unknown group is ignored.
void CMainLobbyBase::refreshLayoutGroup(long group, const gui::CResizableLayout::Section& section)
{
    // A reload made the controls' windows anew: the group takes them in place of the old ones.
    if (gui::CResizableLayout::Section* existing = m_layout.findSection(static_cast<uint64_t>(group)))
        existing->m_sectionItems = section.m_sectionItems;
}

void CMainLobbyBase::placeTabRowGroups(bool reload)
{
    using tiledtabs::exists;
    // The member receives its id on the first load only. A reload uses that id to find the section
    // again.
    const auto add = [this, reload](const gui::CResizableLayout::Section& section, long& member)
    {
        if (reload)
        {
            refreshLayoutGroup(member, section);
            return;
        }
        member = static_cast<long>(m_layout.addSection(section));
        m_layoutGroupIds.push_back(member);
    };
    const auto row = [](auto& tabs)
    {
        gui::CResizableLayout::Section section;
        for (const auto& b : tabs)
            if (exists(b))
                section.m_sectionItems.emplace_back(scl::WIN(b.get()), false, true);
        return section;
    };
    // On the first load the order of these calls is the order in which the sections are added. An
    // incomplete row gets no section and its member is left unchanged.
    if (tiledtabs::allExist(m_potTypeTabs))
        add(row(m_potTypeTabs), m_potTypeTabsLayoutGroup);
    if (tiledtabs::allExist(m_scheduledTypeTabs))
        add(row(m_scheduledTypeTabs), m_scheduledTypeTabsLayoutGroup);
    if (tiledtabs::allExist(m_sngTypeTabs))
        add(row(m_sngTypeTabs), m_sngTypeTabsLayoutGroup);
    if (tiledtabs::allExist(m_specialTournTypeTabs))
        add(row(m_specialTournTypeTabs), m_specialTournTypeTabsLayoutGroup);
    if (tiledtabs::allExist(m_stakesTabs))
        add(row(m_stakesTabs), m_stakesTabsLayoutGroup);
    if (tiledtabs::allExist(m_groupActivityTabs))
        add(row(m_groupActivityTabs), m_groupActivityTabsLayoutGroup);
    // Unlike the tab rows, this one is made of whichever controls exist, and it is dropped only if
    // there are none.
    gui::CResizableLayout::Section filters;
    for (scl::IWindow* w :
         {scl::WIN(m_stFilterBackground.get()), scl::WIN(m_chkUseFilter.get()), scl::WIN(m_btnFilter.get()),
          scl::WIN(m_edtNameFilter.get()), scl::WIN(m_btnPlayMoney.get()), scl::WIN(m_moneyTypeTabs[0].get()),
          scl::WIN(m_moneyTypeTabs[1].get()), scl::WIN(m_moneyTypeTabs[2].get()),
          scl::WIN(m_moneyTypeTabs[3].get())})
        if (exists(w))
            filters.m_sectionItems.emplace_back(w, false, true);
    if (!filters.isEmpty())
        add(filters, m_filterControlsLayoutGroup);
}

namespace
{
namespace tiledtabs
{
// Pushes the tab of the row unless it is pushed already; then re-filters and saves the choice.
template <class FApply> void pushSubTab(scl::CButtonsGroup& group, const char* key, int ctrlId, FApply apply)
{
    if (group.isEmpty() || ctrlId == group.getPushedID())
        return;
    // The push precedes the callback, so the filter is applied with the new tab already in place.
    group.push(ctrlId);
    apply();
    writeSetting(key, ctrlId);
}
} // namespace tiledtabs
} // namespace

void CMainLobbyBase::moneyTypeTabClicked(int ctrlId)
{
    // Cleared ahead of the early return in pushSubTab, so a click on the tab that is already
    // pushed counts as a choice too.
    m_moneyTypeAwaitsDefault = false;
    tiledtabs::pushSubTab(m_moneyTypeGroup, "Lobby/MoneyType", ctrlId, [this] { applyFilter(); });
}

void CMainLobbyBase::potTypeTabClicked(int ctrlId)
{
    tiledtabs::pushSubTab(m_potTypeGroup, "Lobby/PotType", ctrlId, [this] { applyFilter(); });
}

void CMainLobbyBase::specialTournTypeTabClicked(int ctrlId)
{
    tiledtabs::pushSubTab(m_specialTournTypeGroup, "Lobby/SpecialTournType", ctrlId,
                          [this] { applyFilter(); });
}

void CMainLobbyBase::stakesTabClicked(int ctrlId)
{
    tiledtabs::pushSubTab(m_stakesGroup, "Lobby/Stakes", ctrlId, [this] { applyFilter(); });
}

void CMainLobbyBase::groupActivityTabClicked(int ctrlId)
{
    tiledtabs::pushSubTab(m_groupActivityGroup, "Lobby/GroupActivity", ctrlId, [this] { applyFilter(); });
}

// Both rows are set on every call, so going from the special type to a regular one hides the one
// row and shows the other. A single layout pass then covers both.
void CMainLobbyBase::showSubRows(bool stakes, bool special)
{
    const auto set = [this](long group, bool show)
    {
        // 0 means that the row was never given a section.
        if (group == 0)
            return;
        if (show)
            m_layout.showSection(static_cast<uint64_t>(group));
        else
            m_layout.hideSection(static_cast<uint64_t>(group));
    };
    set(m_stakesTabsLayoutGroup, stakes);
    set(m_specialTournTypeTabsLayoutGroup, special);
    m_layout.layout();
}

void CMainLobbyBase::scheduledTypeTabClicked(int ctrlId)
{
    if (m_scheduledTypeGroup.isEmpty())
        return;
    // There is no early return for an id that is already pushed, as in pushSubTab:
    // gameTypeTabClicked passes exactly that id to restore the sub-rows.
    m_scheduledTypeGroup.push(ctrlId);
    switch (m_scheduledTypeGroup.getPushedIdx())
    {
    case 1: // regular
    case 3: // satellite
        showSubRows(true, false);
        break;
    case 4: // special
        showSubRows(false, true);
        break;
    default: // all, freeroll
        showSubRows(false, false);
        break;
    }
    // Has to follow the push, because stakesRowApplies reads the pushed index, and precede
    // applyFilter, so that the row agrees with the filter by then. For the special type, index 4,
    // it leaves the stakes row untouched.
    showFilterStakesInRow();
    applyFilter();
    tiledtabs::writeSetting("Lobby/ScheduledType", ctrlId);
}

void CMainLobbyBase::sitAndGoTypeTabClicked(int ctrlId)
{
    if (m_sngTypeGroup.isEmpty())
        return;
    m_sngTypeGroup.push(ctrlId);
    // The indices differ from those of the scheduled row: special is 5 here, and satellite, 4, has
    // no stakes row although the scheduled satellite type does.
    switch (m_sngTypeGroup.getPushedIdx())
    {
    case 5: // special
        showSubRows(false, true);
        break;
    case 1: // single table
    case 2: // multiple tables
    case 3: // heads-up
        showSubRows(true, false);
        break;
    default: // all, satellite
        showSubRows(false, false);
        break;
    }
    showFilterStakesInRow();
    applyFilter();
    tiledtabs::writeSetting("Lobby/SnGType", ctrlId);
}

void CMainLobbyBase::playMoneyButtonClicked()
{
    if (!tiledtabs::exists(m_btnPlayMoney))
        return;
    // The previous mode decides the colour: switching on takes m_playMoneyTextColor, switching off
    // the fixed one. The mode is flipped before applyFilter runs, and unlike the tab handlers this
    // one writes no setting itself.
    const bool wasOn = m_playMoneyMode;
    m_playMoneyMode = !m_playMoneyMode;
    scl::CFont font = scl::WIN(m_btnPlayMoney.get())->font();
    font.setColor(wasOn ? scl::CColor(0xFFFFFFFFu) : m_playMoneyTextColor);
    scl::WIN(m_btnPlayMoney.get())->setFont(font);
    applyFilter();
}

void CMainLobbyBase::useFilterCheckBoxClicked()
{
    utils::TTFilter* filter = currentFilter();
    if (!filter)
        return;
    using tiledtabs::exists;
    if (filter->hasActiveOptions())
    {
        // The box is read as the click left it; without a box the filter's options are switched
        // off. The quick check boxes then follow the same state, those for tournaments or those
        // for tables depending on the view.
        const bool use = exists(m_chkUseFilter) && m_chkUseFilter->checkState();
        filter->m_useAdvancedOptions = use;
        if (exists(m_chkHidePlayMoney))
            m_chkHidePlayMoney->setCheckState(use, false);
        if (isTournamentsView())
        {
            if (exists(m_chkShowReg))
                m_chkShowReg->setCheckState(use, false);
        }
        else
        {
            if (exists(m_chkHideFull))
                m_chkHideFull->setCheckState(use, false);
            if (exists(m_chkHideEmpty))
                m_chkHideEmpty->setCheckState(use, false);
        }
        applyFilter();
    }
    else
    {
        // With no options set there is nothing to switch on, so the box is cleared again and the
        // dialog is opened for choosing some.
        if (exists(m_chkUseFilter) && m_chkUseFilter->checkState())
            m_chkUseFilter->setCheckState(false, false);
        // Cleared before the dialog is opened, so that this assignment cannot overwrite a value
        // set there.
        filter->m_useAdvancedOptions = false;
        showViewFilterDialog();
    }
    // Reached from both branches, so the changed flag is stored whether or not the dialog was
    // shown.
    filter->save();
}

void CMainLobbyBase::filterCheckBoxClicked(int /*ctrlId*/)
{
    // The box follows whether the filter has active options; m_useAdvancedOptions is not written
    // here. The filter is applied even when the view has no filter object or the box is absent.
    if (tiledtabs::exists(m_chkUseFilter))
        if (utils::TTFilter* filter = currentFilter())
            m_chkUseFilter->setCheckState(filter->hasActiveOptions(), false);
    applyFilter();
}

} // namespace Poker::forms
