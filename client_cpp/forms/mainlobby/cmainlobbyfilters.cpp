// The lobby's filter panels, its quick filter check boxes, the name filter and the filter dialogs.

#include "forms/mainlobby/cmainlobby.h"

#include "cdm/cnotification.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/view_filters/cviewfilterskinnabledialog.h"
#include "forms/view_filters_extended/combinedfilterpanels.h"
#include "forms/view_filters_extended/filterpanel.h"
#include "forms/view_filters_extended/plainfilterpanels.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "utils/qtpokerutils.h"
#include "utils/ttfiltertournaments.h"

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// checkBoxStateChanged and editTextChanged compare ctrlID() with these ids, and checkBox maps the
// first four to their members. A new quick filter box needs an id here and a case in both
// switches.
constexpr int kHideFullId = 10820;
constexpr int kHideEmptyId = 10821;
constexpr int kShowRegId = 10822;
constexpr int kHidePlayMoneyId = 10986;
constexpr int kUseFilterId = 10948;
constexpr int kNameFilterId = 10982;

// A control object can exist without a window behind it, so both conditions are tested before a
// control is read, moved or shown.
bool filterWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// The current filter of a slot's panel as the slot's kind reads it.
utils::TTFilter* slotFilter(int slot, IFilterPanel* panel)
{
    if (!panel)
        return nullptr;
    // The slot numbers are the indexes of m_filterPanels set up in loadFilterPanels. Slots 0 and 2
    // both hold table filters, 1 tournaments and 3 sit-and-go; slot 4 falls to the default and
    // gives the panel's general filter.
    switch (slot)
    {
    case 0:
    case 2:
        return panel->tablesFilter();
    case 1:
        return panel->tournamentsFilter();
    case 3:
        return panel->sngFilter();
    default:
        return panel->filter();
    }
}

} // namespace

// --- the factory's filter panels and dialogs

gui::IPokerPanel* IMainLobbyFactory::createFilterPanel(ILobbyWindow& lobby, EFilterPanel kind,
                                                       const std::function<void(utils::TTFilter*)>& changed,
                                                       const std::function<void(IFilterPanel*)>& layout)
{
    cdm::IClientSessionState* session = lobby.lobbySession();
    cc::CNotificationPump* pump = lobby.lobbyPump();
    // The combined panels take the layout callback as they are made and return at once. The plain
    // ones are collected here so that the callback can be set in one place below; a kind without a
    // case leaves this null, and null is what the caller gets.
    CPlainFilterPanelBase* plain = nullptr;
    switch (kind)
    {
    case filterTablesCombined:
        return createTablesFilterCombinedPanel(0, session, pump, changed, layout);
    case filterTables:
        plain = new CTablesFilterPanel(session, pump, changed);
        break;
    case filterTournamentsCombined:
        return createTournamentsFilterCombinedPanel(0, session, pump, changed, layout);
    case filterTournaments:
        plain = new CTournamentsFilterPanel(session, pump, changed);
        break;
    case filterChineseTables:
        plain = new CChineseTablesFilterPanel(session, pump, changed);
        break;
    case filterSitAndGo:
        plain = new CSitAndGoTournamentsFilterPanel(session, pump, changed);
        break;
    case filterRapidTables:
        plain = new CRapidTableFilterPanel(session, pump, changed);
        break;
    }
    // A foldable plain panel grows and shrinks as well.
    if (plain)
        plain->setLayoutChanged(layout);
    return plain;
}

// Passes the lobby's session, pump and dialog form on, so that the dialog is modal over the lobby.
int IMainLobbyFactory::runFilterDialog(ILobbyWindow& lobby, EFilterDialog kind, utils::TTFilter* filter,
                                       int gameType, bool myTournaments)
{
    return runLobbyFilterDialog(lobby.lobbySession(), lobby.lobbyPump(), lobby.lobbyDialog().dialogForm(),
                                kind, filter, gameType, myTournaments);
}

// Gives back what doModal returns, or 0 when the kind matches no dialog. Kind and filter have to
// agree: each branch casts the filter to the type its dialog edits, and a filter of another type
// arrives there as a null pointer.
int runLobbyFilterDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump, scl::IForm* parent,
                         IMainLobbyFactory::EFilterDialog kind, utils::TTFilter* filter, int gameType,
                         bool myTournaments)
{
    std::unique_ptr<gui::CWidgetPokerDialog> dialog;
    switch (kind)
    {
    case IMainLobbyFactory::dialogSitAndGo:
        dialog = std::make_unique<CSitAndGoViewFilterSkinnableDialog>(
            session, pump, myTournaments, dynamic_cast<utils::TTFilterSitAngGoTournaments*>(filter));
        break;
    case IMainLobbyFactory::dialogTournaments:
        dialog = std::make_unique<CTournamentsViewFilterSkinnableDialog>(
            session, pump, dynamic_cast<utils::TTFilterTournaments*>(filter));
        break;
    case IMainLobbyFactory::dialogTables:
        dialog = std::make_unique<CTablesViewFilterSkinnableDialog>(
            session, pump, dynamic_cast<utils::TTFilterTables*>(filter), gameType);
        break;
    }
    if (!dialog)
        return 0;
    return dialog->doModal(parent);
}

// --- panels

IFilterPanel* CMainLobby::viewFilterPanel() const
{
    // The tab picks the slot in the same way as in showFilterPanelFor: 32 gives slot 1, 33 slot 3,
    // 13 to 18 slot 2, the tab in m_gameTypeIndexes[5] slot 4, and the other table tabs slot 0.
    // Keep the two in step, or the panel on screen and the one returned here differ. Tournament
    // tabs other than 32 and 33 have no panel.
    const int tab = m_activeTabIndex;
    if (isTournamentsTab(tab))
        return tab == 32 ? FPAN(m_filterPanels[1]) : tab == 33 ? FPAN(m_filterPanels[3]) : nullptr;
    if (!isTablesTab(tab))
        return nullptr;
    if (tab >= 13 && tab <= 18)
        return FPAN(m_filterPanels[2]);
    if (tab == m_gameTypeIndexes[5])
        return FPAN(m_filterPanels[4]);
    return FPAN(m_filterPanels[0]);
}

// Fills the five slots. Slots 0 and 1 have an extended panel with a classic one to fall back on,
// the others a classic one only. Just the extended panels get a filter here; handToFilterPanels
// gives the rest theirs when a view is opened.
void CMainLobby::loadFilterPanels()
{
    IMainLobbyFactory* factory = mainLobbyFactory();
    const auto changed = [this](utils::TTFilter* filter) { onFilterChanged(filter); };
    const auto layoutChanged = [this](IFilterPanel*) { relayoutFilterPanels(); };
    const auto make =
        [this, factory, changed, layoutChanged](IMainLobbyFactory::EFilterPanel kind, utils::TTFilter* filter)
    {
        // The maker holds copies of the callbacks, kind and filter pointer, as it runs after the
        // call to make has ended. Nothing is built until createFilterPanel calls it, so the
        // classic panel is not made when the extended one fits the skin.
        return [this, factory, changed, layoutChanged, kind, filter]() -> gui::IPokerPanel*
        {
            if (!factory)
                return nullptr;
            gui::IPokerPanel* panel = factory->createFilterPanel(*this, kind, changed, layoutChanged);
            if (panel && filter)
                FPAN(panel)->setFilter(filter);
            return panel;
        };
    };
    const auto none = []() -> gui::IPokerPanel* { return nullptr; };
    createFilterPanel(m_filterPanels[0],
                      make(IMainLobbyFactory::filterTablesCombined, &utils::tablesFilter()),
                      make(IMainLobbyFactory::filterTables, nullptr));
    createFilterPanel(m_filterPanels[1],
                      make(IMainLobbyFactory::filterTournamentsCombined, &utils::tournamentsFilter()),
                      make(IMainLobbyFactory::filterTournaments, nullptr));
    createFilterPanel(m_filterPanels[2], none, make(IMainLobbyFactory::filterChineseTables, nullptr));
    createFilterPanel(m_filterPanels[3], none, make(IMainLobbyFactory::filterSitAndGo, nullptr));
    createFilterPanel(m_filterPanels[4], none, make(IMainLobbyFactory::filterRapidTables, nullptr));
}

// Replaces the panel of a slot. It notes whether the old panel was open, destroys it, tries the
// extended and then the classic maker, sets the new panel in its place and finally brings its fold
// state in line with what was noted or stored.
void CMainLobby::createFilterPanel(gui::IPokerPanel*& slot,
                                   const std::function<gui::IPokerPanel*()>& extended,
                                   const std::function<gui::IPokerPanel*()>& classic)
{
    // One visible expanding control is enough to count as open. A panel without such controls has
    // nothing to fold and counts as open too.
    const auto expanded = [](gui::IPokerPanel* panel)
    {
        const std::vector<scl::IWindow*>& controls =
            dynamic_cast<gui::IPokerDialog*>(panel)->expandingControls();
        if (controls.empty())
            return true;
        for (scl::IWindow* w : controls)
            if (filterWindow(w) && !w->isHidden())
                return true;
        return false;
    };
    // This has to be read before destroyPanel takes the old panel away. An empty slot counts as
    // folded, which lets the stored flag decide below.
    bool remembered = slot ? expanded(slot) : false;
    destroyPanel(slot);
    const auto place = [this, &slot](gui::IPokerPanel* made)
    {
        if (!made)
            return;
        // A skin without a node for this panel cannot show it: the panel is deleted and the slot
        // stays empty, which makes the caller go on to the classic one.
        if (!resLoader().hasNode(dynamic_cast<gui::IPokerDialog*>(made)->skinPath()))
        {
            delete made;
            return;
        }
        // createPanel expects a function that makes the panel. It is already made, since its
        // skinPath had to be asked first, so the function just hands it over.
        slot = createPanel(
            this, [made] { return made; }, false, true);
    };
    // An old panel that was open keeps the new one open whatever is stored. Otherwise the stored
    // flag decides: a flag of false turns remembered to true, and a panel that comes up folded is
    // then opened at the end.
    place(extended());
    // The stored flag is true while the panel is folded (never toggled counts as folded).
    if (slot && !remembered)
        if (auto* combined = dynamic_cast<CFilterCombinedPanelBase*>(slot))
            remembered = !combined->loadFiltersVisibility();
    if (!slot)
    {
        // Reached when the extended panel was not made or has no node in the skin. The stored
        // state is asked for only if the panel can fold.
        place(classic());
        auto* plain = dynamic_cast<CPlainFilterPanelBase*>(slot);
        if (plain && !remembered && plain->isFoldable())
            remembered = !plain->loadFolded();
    }
    if (!slot)
        return;
    scl::IWindow* panel = scl::WIN(slot);
    // The lobby's skin places its panels ("filter-panel-place"); each keeps its own size. Placed
    // above the list, a shown panel joins the filter bar and the list below it gets shorter.
    const CStringUtf8 placePath = skinPath() + "/filter-panel-place";
    scl::CPosition at;
    if (filterWindow(panel) && resLoader().hasNode(placePath) &&
        resLoader().getPosition(placePath, at, "pos"))
    {
        const scl::CPosition own = panel->windowRect();
        placeFilterPanel(panel, scl::CPosition(at.x, at.y, own.width, own.height));
    }
    // A panel that lies wholly within the filter background becomes its child, and its place is
    // turned into one relative to the background. With the background at (100, 50) sized 600 x 80,
    // a panel at (110, 60) sized 300 x 40 fits and moves to (10, 10). The two rectangles can be
    // compared only while both windows have the same parent.
    scl::IWindow* background = scl::WIN(m_stFilterBackground.get());
    if (filterWindow(background) && filterWindow(panel) &&
        background->parentWindow(false) == panel->parentWindow(false))
    {
        const scl::CPosition p = panel->windowRect();
        const scl::CPosition b = background->windowRect();
        if (p.x >= b.x && p.y >= b.y && p.x + p.width <= b.x + b.width && p.y + p.height <= b.y + b.height)
        {
            panel->setParent(background);
            placeFilterPanel(panel, scl::CPosition(p.x - b.x, p.y - b.y, p.width, p.height));
        }
    }
    // ResizeControls is used as a switch between folded and open, so it is called once and only
    // when the two states differ.
    if (expanded(slot) != remembered)
        dynamic_cast<gui::IPokerDialog*>(slot)->ResizeControls();
}

// The place is also the panel's original one, which a move of the lobby's controls (the menu bar
// set over them) starts from.
void CMainLobby::placeFilterPanel(scl::IWindow* panel, const scl::CPosition& rect)
{
    panel->setWindowRect(rect);
    if (auto* control = dynamic_cast<scl::IControl*>(panel))
        control->setOriginalPosition(rect);
}

// The panels call this after they fold or unfold. The sections take in the new rectangles first,
// since the layout that follows works from what they hold.
void CMainLobby::relayoutFilterPanels()
{
    for (uint64_t key : m_gameTypeSections)
        if (gui::CResizableLayout::Section* section = m_layout.findSection(key))
            section->refreshRects();
    relayout();
}

// Gives the panel of the view its filter and the game types it may offer. viewFilter() takes no
// tab, so the index passed should be that of the active view, as updateGameTypeView does after
// setting m_activeTabIndex.
void CMainLobby::handToFilterPanels(int index)
{
    if (!isPokerLobby())
        return;
    const auto give = [this](int slot, const IFilterPanel::GameTypes* kinds)
    {
        IFilterPanel* panel = FPAN(m_filterPanels[static_cast<size_t>(slot)]);
        if (!panel)
            return;
        panel->setFilter(viewFilter());
        panel->setAvailableGameTypes(kinds);
    };
    const IFilterPanel::GameTypes* all = &utils::pokerGameTypes();
    if (isTablesTab(index))
    {
        // The panel for tabs 13 to 18 gets a filter but no list of game types.
        if (index >= 13 && index <= 18)
        {
            if (IFilterPanel* panel = FPAN(m_filterPanels[2]))
                panel->setFilter(viewFilter());
        }
        else if (index == m_gameTypeIndexes[5])
        {
            give(4, all);
        }
        else
        {
            // A tab that is none of the group tabs passes null for the kinds. The tab in
            // m_gameTypeIndexes[1] passes the Omaha types, for instance, while a single game's tab
            // such as position 1 passes none.
            const IFilterPanel::GameTypes* kinds =
                index == m_gameTypeIndexes[0] || index == m_gameTypeIndexes[4] ? all
                : index == m_gameTypeIndexes[1]                                ? &utils::omahaGameTypes()
                : index == m_gameTypeIndexes[2]                                ? &utils::studGameTypes()
                : index == m_gameTypeIndexes[3]                                ? &utils::drawGameTypes()
                                                                               : nullptr;
            give(0, kinds);
        }
    }
    else if (index == 32 || index == 33)
    {
        give(index == 32 ? 1 : 3, all);
    }
}

// Shows the panel of one tab and hides the other slots; a tab without a panel, or index -1, hides
// them all. The new panel is shown before the old one is hidden: in the other order a filter bar
// that held nothing but the old panel would be emptied and removed, then made again.
void CMainLobby::showFilterPanelFor(int tabIndex)
{
    int shown = -1;
    if (isTablesTab(tabIndex))
    {
        if (tabIndex >= 13 && tabIndex <= 18)
            shown = 2;
        else if (tabIndex == m_gameTypeIndexes[5])
            shown = 4;
        else
            shown = 0;
    }
    else if (isTournamentsTab(tabIndex))
    {
        shown = tabIndex == 32 ? 1 : tabIndex == 33 ? 3 : -1;
    }
    if (shown >= 0)
        showFilterPanel(m_filterPanels[static_cast<size_t>(shown)], true);
    for (int slot = 0; slot < kFilterSlots; ++slot)
        if (slot != shown)
            showFilterPanel(m_filterPanels[static_cast<size_t>(slot)], false);
}

void CMainLobby::showFilterPanel(gui::IPokerPanel* panel, bool show)
{
    if (!panel)
        return;
    scl::IWindow* window = scl::WIN(panel);
    if (!filterWindow(window))
        return;
    window->showWindow(show);
    if (show)
    {
        // The lists are made after the panels: a panel placed over one stands in front of it.
        window->raise();
        // A panel joins the filter bar only when it shares the parent of the first grid, reaches
        // into the visible area and starts above the grid. One that starts at or below the grid's
        // top lies over the list and stays out of the layout.
        scl::IWindow* grid = scl::WIN(m_grids[0].get());
        if (!filterWindow(grid) || window->parentWindow(false) != grid->parentWindow(false))
            return;
        const scl::CPosition p = window->windowRect();
        if (p.x + p.width < 1 || p.y + p.height < 1 || p.y >= grid->windowRect().y)
            return;
        // A skin without filter controls has no bar section, so an empty one is put in front of
        // the tables grid's section. Its key also goes into m_gameTypeSections, which
        // pressGameTypeButton walks to show and hide sections.
        if (m_sectionFilterBar == 0)
        {
            m_sectionFilterBar =
                m_layout.insertSection(gui::CResizableLayout::Section(), m_sectionGameTablesGrid);
            m_gameTypeSections.push_back(m_sectionFilterBar);
        }
    }
    gui::CResizableLayout::Section* section =
        m_sectionFilterBar ? m_layout.findSection(m_sectionFilterBar) : nullptr;
    if (!section)
        return;
    const gui::CResizableLayout::Item* item = section->findItem(window);
    if (show && !item)
    {
        // The panel stands just below the bar's own controls (a panel still in it is on its way out).
        const auto isPanel = [this](const scl::IWindow* w)
        {
            return std::any_of(m_filterPanels.begin(), m_filterPanels.end(),
                               [w](gui::IPokerPanel* p) { return p && scl::WIN(p) == w; });
        };
        // The bar's extent is taken from its shown controls alone. If they reach from y 100 to
        // 130, the panel moves to y 130 and keeps its x and size. With no such control the height
        // stays 0 and the panel keeps its own place.
        scl::CPosition bar;
        for (const gui::CResizableLayout::Item& i : section->m_sectionItems)
            if (i.isShown() && !isPanel(i.window()))
                bar = scl::CPosition::united(bar, i.currentRect());
        if (bar.height > 0)
        {
            const scl::CPosition own = window->windowRect();
            window->setWindowRect(scl::CPosition(own.x, bar.y + bar.height, own.width, own.height));
        }
        section->m_sectionItems.emplace_back(window, false, true);
    }
    else if (!show && item)
    {
        auto& items = section->m_sectionItems;
        // The loop has to stop right after the erase, which makes the iterator invalid.
        for (auto it = items.begin(); it != items.end(); ++it)
            if (it->window() == window)
            {
                items.erase(it);
                break;
            }
    }
    // A bar with nothing left in it is removed together with its entry in m_gameTypeSections. The
    // key goes back to 0, so that the next panel shown makes a new section.
    if (section->isEmpty())
    {
        m_layout.removeSection(m_sectionFilterBar);
        m_gameTypeSections.erase(
            std::remove(m_gameTypeSections.begin(), m_gameTypeSections.end(), m_sectionFilterBar),
            m_gameTypeSections.end());
        m_sectionFilterBar = 0;
    }
    else
    {
        section->refreshRects();
    }
}

// Copies the money type of the changed filter to the filters of the other panels, so that the
// views agree on it. A filter that none of slots 0 to 3 holds, or a null one, changes nothing.
void CMainLobby::shareMoneyType(utils::TTFilter* changed)
{
    static const int order[] = {0, 2, 1, 3};
    bool held = false;
    for (int slot : order)
        if (changed && slotFilter(slot, FPAN(m_filterPanels[static_cast<size_t>(slot)])) == changed)
            held = true;
    if (!held)
        return;
    for (int slot : order)
    {
        IFilterPanel* panel = FPAN(m_filterPanels[static_cast<size_t>(slot)]);
        // A panel that already holds the changed filter is passed over; the others are set again
        // after the copy so that they take up the new values.
        if (!panel || panel->filter() == changed)
            continue;
        utils::TTFilter* filter = slotFilter(slot, panel);
        // A panel that has no filter yet gets the shared one of its kind, which then carries the
        // money type as well.
        if (!filter)
            filter = slot == 0   ? static_cast<utils::TTFilter*>(&utils::tablesFilter())
                     : slot == 2 ? &utils::chineseTablesFilter()
                     : slot == 1 ? static_cast<utils::TTFilter*>(&utils::tournamentsFilter())
                                 : &utils::sitAndGoTournamentsFilter();
        filter->m_useMoneyType = changed->m_useMoneyType;
        filter->m_moneyType = changed->m_moneyType;
        panel->setFilter(filter);
    }
    if (IMainLobbyModel* model = lobbyModel())
        for (int kind :
             {cdm::CNotification::ntTablesFilterChanged, cdm::CNotification::ntTournamentsFilterChanged})
            model->postNotification(std::make_unique<cdm::CNotification>(kind));
}

// Makes the pushed stakes tab match the stakes chosen in the filter of the active tables view.
void CMainLobby::followFilterStakes()
{
    const int tab = m_activeTabIndex;
    if (!isTablesTab(tab) || m_stakesTabs.isEmpty())
        return;
    // The control id of a tab is stored below, so one stakes tab without a window is enough to
    // leave the row alone.
    for (size_t i = 0; i < m_stakesTabs.size(); ++i)
        if (!filterWindow(scl::WIN(m_stakesTabs.buttonAt(i))))
            return;
    const utils::TTFilterTables& filter = tab == 13                ? utils::chineseTablesFilter()
                                          : tab >= 14 && tab <= 18 ? utils::chineseOFTablesFilter()
                                                                   : utils::tablesFilter();
    // Tab i (1 high to 4 micro) stands for the class {i}, tab 0 for every class.
    const std::set<int32_t>& classes = filter.m_stakeTypes;
    // An empty set gives tab 0 and {2} gives tab 2, while {1, 3} or a class beyond the last tab
    // leaves -1.
    int index = -1;
    if (classes.empty())
        index = 0;
    else if (classes.size() == 1 && *classes.begin() >= 1 && *classes.begin() < int32_t(m_stakesTabs.size()))
        index = *classes.begin();
    if (index == m_stakesTabs.getPushedIdx())
        return;
    if (index < 0)
    {
        // Several classes: no tab shows them, and with none pushed the re-filter keeps them.
        m_stakesTabs.reset();
        cc::CAppSettings().setInt("Lobby/Stakes", 0);
        return;
    }
    // The tab is pushed and stored directly and not through stakesTabPressed, which would refresh
    // the list as well.
    m_stakesTabs.pushByIdx(static_cast<unsigned>(index));
    cc::CAppSettings().setInt("Lobby/Stakes", scl::WIN(m_stakesTabs.buttonAt(size_t(index)))->ctrlID());
}

// The panels report each change here. The money type is shared before the list is refreshed, so
// that the refresh already works with filters that agree.
void CMainLobby::onFilterChanged(utils::TTFilter* changed)
{
    if (!changed)
        return;
    if (filterWindow(scl::WIN(m_chkUseFilter.get())))
        m_chkUseFilter->setCheckState(changed->hasActiveOptions(), false);
    shareMoneyType(changed);
    enableControlsNow();
    refreshList();
    updatePlayerInfo();
}

// --- quick filters

scl::ICheckBox& CMainLobby::checkBox(int ctrlId) const
{
    switch (ctrlId)
    {
    case kHideFullId:
        return *m_chkHideFull;
    case kHideEmptyId:
        return *m_chkHideEmpty;
    case kShowRegId:
        return *m_chkShowReg;
    case kHidePlayMoneyId:
        return *m_chkHidePlayMoney;
    // An id without a case yields the use-filter box. The result is a reference, so the box asked
    // for has to exist.
    default:
        return *m_chkUseFilter;
    }
}

void CMainLobby::checkBoxStateChanged(scl::ICheckBox* box)
{
    if (!box || !filterWindow(scl::WIN(box)))
        return;
    switch (scl::WIN(box)->ctrlID())
    {
    case kHideFullId:
    case kHideEmptyId:
    case kShowRegId:
    case kHidePlayMoneyId:
        if (!isGridVisible())
            return;
        // The use-filter box shows whether the view's filter has any option in force, so it is set
        // anew after each quick filter.
        if (filterWindow(scl::WIN(m_chkUseFilter.get())))
        {
            m_chkUseFilter->setCheckState(viewFilter()->hasActiveOptions(), false);
        }
        refreshList();
        break;
    case kUseFilterId:
        useFilterChanged();
        break;
    default:
        break;
    }
}

// With options set, the box switches them on or off as a whole. Without any there is nothing to
// switch on, and the filter dialog opens instead. Both ways end in a save.
void CMainLobby::useFilterChanged()
{
    if (!isGridVisible())
        return;
    const bool on = filterWindow(scl::WIN(m_chkUseFilter.get())) && m_chkUseFilter->checkState();
    utils::TTFilter* f = viewFilter();
    if (f->hasActiveOptions())
    {
        f->m_useAdvancedOptions = on;
        // The quick boxes take the state of the use-filter box: hide-play-money in each view,
        // show-registered on tournament tabs, hide-full and hide-empty elsewhere.
        const auto follow = [on](const std::unique_ptr<scl::ICheckBox>& b)
        {
            if (filterWindow(scl::WIN(b.get())))
                b->setCheckState(on, false);
        };
        follow(m_chkHidePlayMoney);
        if (isTournamentsTab(m_activeTabIndex))
        {
            follow(m_chkShowReg);
        }
        else
        {
            follow(m_chkHideFull);
            follow(m_chkHideEmpty);
        }
        refreshList();
    }
    else
    {
        // The box is cleared and the flag dropped before the dialog opens, so a cancelled dialog
        // leaves the filter off. An accepted one sets both again in showFilterDialog.
        if (on)
            m_chkUseFilter->setCheckState(false, false);
        f->m_useAdvancedOptions = false;
        showFilterDialog();
    }
    f->save();
}

void CMainLobby::editTextChanged(scl::IEdit* edit)
{
    if (edit && edit == m_edtNameFilter.get() && filterWindow(scl::WIN(edit)) &&
        scl::WIN(edit)->ctrlID() == kNameFilterId)
        refreshList();
}

// Lets the user edit the view's filter; the dialog works on the filter object itself. A result of
// 1 means accepted, and without a factory the result is 0, as if it had been cancelled.
void CMainLobby::showFilterDialog()
{
    if (!isGridVisible())
        return;
    utils::TTFilter* f = viewFilter();
    const int tab = m_activeTabIndex;
    const bool tournaments = isTournamentsTab(tab);
    // Tab 32 opens the tournaments dialog and tabs from 33 on the sit-and-go one. From 35 on that
    // dialog is also told that it serves the player's own tournaments, so tab 35 passes true and
    // tab 33 false.
    IMainLobbyFactory::EFilterDialog kind = !tournaments ? IMainLobbyFactory::dialogTables
                                            : tab >= 33  ? IMainLobbyFactory::dialogSitAndGo
                                                         : IMainLobbyFactory::dialogTournaments;
    IMainLobbyFactory* factory = mainLobbyFactory();
    const int result = factory ? factory->runFilterDialog(*this, kind, f, tabGameType(tab), tab >= 35) : 0;
    if (tournaments && result == 1 && filterWindow(scl::WIN(m_chkShowReg.get())))
    {
        // The quick boxes repeat options the dialog can change, so they are read back from the
        // filter.
        if (auto* t = dynamic_cast<utils::TTFilterTournaments*>(f))
            m_chkShowReg->setCheckState(t->m_showReg, false);
        if (filterWindow(scl::WIN(m_chkHidePlayMoney.get())))
            m_chkHidePlayMoney->setCheckState(f->m_hidePlayMoney, false);
    }
    if (result == 1)
    {
        // The flag is worked out before the save so that it is stored with the options: a filter
        // accepted with nothing chosen is saved as not in use.
        f->m_useAdvancedOptions = f->hasActiveOptions();
        f->save();
        if (filterWindow(scl::WIN(m_chkUseFilter.get())))
            m_chkUseFilter->setCheckState(f->m_useAdvancedOptions, false);
        refreshList();
    }
    // This runs after a cancelled dialog too.
    enableControlsNow();
}

} // namespace Poker::forms
