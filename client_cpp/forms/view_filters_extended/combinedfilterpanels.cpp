/*
 * Adds two check lists each to the combined filter panels of cash tables and of tournaments, and
 * creates either panel over the wanted back end. A clicked row is turned into a value, the bound
 * filter is changed in place and commitFilter() follows; a click that changes nothing skips the
 * commit. The lists keep no checked state of their own: each cell is drawn from the filter, so a
 * redraw is enough to show a change made elsewhere. Work on the shared lists is left to the base
 * class, which the overrides call for views they do not know.
 */
#include "forms/view_filters_extended/combinedfilterpanels.h"

#include "cdm/cnotification.h"
#include "forms/view_filters_extended/cfiltercombinedpanelimpl.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/istatic.h"
#include "utils/formservices.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

// ---- tables

CTablesFilterCombinedPanel::CTablesFilterCombinedPanel(int subsystem, FilterChanged onFilterChanged,
                                                       LayoutChanged onLayoutChanged)
    : CFilterCombinedPanelBase(subsystem, std::move(onFilterChanged), std::move(onLayoutChanged)),
      m_numPlayersCaption(scl::IStatic::createInstance(subsystem, nullptr)),
      m_numPlayersList(scl::ITouchedListView::createInstance(subsystem, this, false)),
      m_hideOptionsCaption(scl::IStatic::createInstance(subsystem, nullptr)),
      m_hideOptionsList(scl::ITouchedListView::createInstance(subsystem, this, false))
{
    m_numPlayersList->setDisplayFlag(true);
    m_hideOptionsList->setDisplayFlag(true);
    // The row count and the row values both depend on these sizes, so they are read before the
    // list can ask for them. Configuration updates read them again.
    reloadAllowedSeats();
}

void CTablesFilterCombinedPanel::reloadAllowedSeats()
{
    m_allowedSeats = utils::formServices().allowedSeats(0);
}

// Two or more sizes get an extra any row on top: sizes 2, 6 and 9 give 4 rows. A single size gives
// 1 row and no sizes give 0, both without an any row.
int CTablesFilterCombinedPanel::numPlayersCount() const
{
    const int n = static_cast<int>(m_allowedSeats.size());
    return n >= 2 ? n + 1 : n;
}

// Must agree with numPlayersCount() on when the any row exists. With sizes 2, 6 and 9, row 0 gives
// 0, row 1 gives 2 and row 3 gives 9; row 4 is past the end and gives 0. With the single size 6,
// row 0 gives 6. So 0 stands for the any row and for a row out of range alike.
uint64_t CTablesFilterCombinedPanel::numPlayersAt(int row) const
{
    if (row < 0)
        return 0;
    // For the any row this subtraction wraps around to the largest size_t; the check below returns
    // before the index is used.
    const size_t index = m_allowedSeats.size() >= 2 ? static_cast<size_t>(row) - 1 : static_cast<size_t>(row);
    if (m_allowedSeats.size() >= 2 && row == 0)
        return 0;
    return index < m_allowedSeats.size() ? m_allowedSeats[index] : 0;
}

// The base loads first, and both lists here are loaded before either is added to the band. The
// panel's LoadSkin() calls finishBand() after this, so additions to the band belong in this
// method.
void CTablesFilterCombinedPanel::loadControls()
{
    CFilterCombinedPanelBase::loadControls();
    loadList("/num-players-list", kNumPlayersListId, *m_numPlayersList, "/lbl-num-players-caption",
             "dlg.tables-filter-panel.lbl-num-players-caption", *m_numPlayersCaption);
    loadList("/hide-options-list", kHideOptionsListId, *m_hideOptionsList, "/lbl-hide-options-caption",
             "dlg.tables-filter-panel.lbl-hide-options-caption", *m_hideOptionsCaption);
    addToBand(*m_numPlayersCaption, *m_numPlayersList);
    addToBand(*m_hideOptionsCaption, *m_hideOptionsList);
}

// A caption is shown only while its list has a window and is not hidden, so no heading stands
// without its list. Captions that have no window themselves are skipped.
void CTablesFilterCombinedPanel::syncCaptions()
{
    for (auto [caption, list] : {std::pair{m_numPlayersCaption.get(), m_numPlayersList.get()},
                                 std::pair{m_hideOptionsCaption.get(), m_hideOptionsList.get()}})
        if (hasWindow(scl::WIN(caption)))
            scl::WIN(caption)->showWindowImmediately(hasWindow(scl::WIN(list)) &&
                                                     !scl::WIN(list)->isHidden());
    CFilterCombinedPanelBase::syncCaptions();
}

// Can run twice, from the panel's destroyWindow() and again from its destructor. The hasWindow()
// test lets the second run pass over controls already taken down. Only windows go here; the
// control objects stay with their unique_ptr members.
void CTablesFilterCombinedPanel::destroyCombinedControls()
{
    for (scl::IWindow* control : {scl::WIN(m_numPlayersCaption.get()), scl::WIN(m_numPlayersList.get()),
                                  scl::WIN(m_hideOptionsCaption.get()), scl::WIN(m_hideOptionsList.get())})
        if (hasWindow(control))
            control->destroyWindow();
    CFilterCombinedPanelBase::destroyCombinedControls();
}

void CTablesFilterCombinedPanel::filterChanged()
{
    CFilterCombinedPanelBase::filterChanged();
    // Redrawing makes the lists ask listViewCellData() again, which reads the filter anew. A list
    // without a window, as before the skin is loaded, has nothing to redraw.
    for (scl::ITouchedListView* list : {m_numPlayersList.get(), m_hideOptionsList.get()})
        if (hasWindow(scl::WIN(list)))
            list->updateAllRows();
}

// The panel class calls this first and then hands the same notification to its window base, so
// kinds that are not listed here are not lost.
void CTablesFilterCombinedPanel::handleFilterNotification(const cdm::CNotification* notification)
{
    switch (notification->kind())
    {
    case cdm::CNotification::ntConfigUpdated:
        // The sizes come before the redraw, because the rows are counted and filled from them.
        reloadAllowedSeats();
        filterChanged();
        break;
    case cdm::CNotification::ntTablesFilterChanged:
    case cdm::CNotification::ntListFiltersChanged:
        filterChanged();
        break;
    default:
        break;
    }
}

int CTablesFilterCombinedPanel::listViewRowCount(scl::ITouchedListView* view)
{
    if (view == m_numPlayersList.get())
        return numPlayersCount();
    // Row 0 is hide-full and row 1 is hide-empty; listViewCellData() and selectHideOption() rely
    // on the same order.
    if (view == m_hideOptionsList.get())
        return 2;
    return CFilterCombinedPanelBase::listViewRowCount(view);
}

// The filter may be null; the rows then keep their texts and are drawn unchecked.
void CTablesFilterCombinedPanel::listViewCellData(scl::ITouchedListView* view, int row, int col,
                                                  bool selected, scl::CTouchedListViewCellData& data)
{
    gui::IPokerDialog& dialog = panelDialog();
    utils::TTFilterTables* filter = tablesFilter();
    if (view == m_numPlayersList.get())
    {
        // The any row comes as 0, so it gets the any text and the filter is asked about 0 just as
        // it would be about a real size.
        const uint64_t seats = numPlayersAt(row);
        const CStringUtf8 text =
            seats == 0 ? dialog.getText("dlg.table-size-panel.chk-any") : CStringUtf8::fromUInt64(seats);
        fillCheckRow(view, filter && filter->isMaxPlayersSelected(seats), text, data);
    }
    else if (view == m_hideOptionsList.get())
    {
        const bool full = row == 0;
        const CStringUtf8 id = full ? "dlg.tables-filter-panel.chk-hide-full-tables"
                                    : "dlg.tables-filter-panel.chk-hide-empty-tables";
        // The row tells which flag is read, so both options can be checked at the same time.
        fillCheckRow(view, filter && (full ? filter->m_hideFull : filter->m_hideEmpty), dialog.getText(id),
                     data);
    }
    else
        CFilterCombinedPanelBase::listViewCellData(view, row, col, selected, data);
}

void CTablesFilterCombinedPanel::listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                                                     const scl::CPoint& point)
{
    // The change to the filter is made first. The base then gets the click in any case, also when
    // it fell on one of the two lists here.
    if (view == m_hideOptionsList.get())
        selectHideOption(row);
    else if (view == m_numPlayersList.get())
        selectNumPlayers(row);
    CFilterCombinedPanelBase::listViewCellClicked(view, row, col, point);
}

// Sizes are toggled one by one, so several can be selected together. With 6 and 9 selected, a
// click on 6 calls removeMaxPlayers(6), while a click on 2 calls addMaxPlayers(2). The any row
// takes the other branch and passes 0.
void CTablesFilterCombinedPanel::selectNumPlayers(int row)
{
    utils::TTFilterTables* filter = tablesFilter();
    if (!filter)
        return;
    const uint64_t seats = numPlayersAt(row);
    if (seats != 0)
    {
        if (filter->m_maxPlayers.count(seats) != 0)
            filter->removeMaxPlayers(seats);
        else
            filter->addMaxPlayers(seats);
    }
    else
    {
        // With no size selected the any row is already in force, so there is nothing to change or
        // commit.
        if (filter->m_maxPlayers.empty())
            return;
        filter->addMaxPlayers(0);
    }
    commitFilter();
}

void CTablesFilterCombinedPanel::selectHideOption(int row)
{
    utils::TTFilterTables* filter = tablesFilter();
    // The range check matters because the code below treats whatever is not row 0 as hide-empty.
    if (!filter || row < 0 || row > 1)
        return;
    if (row == 0)
        filter->m_hideFull = !filter->m_hideFull;
    else
        filter->m_hideEmpty = !filter->m_hideEmpty;
    commitFilter();
}

// ---- tournaments

CTournamentsFilterCombinedPanel::CTournamentsFilterCombinedPanel(int subsystem, FilterChanged onFilterChanged,
                                                                 LayoutChanged onLayoutChanged)
    : CFilterCombinedPanelBase(subsystem, std::move(onFilterChanged), std::move(onLayoutChanged)),
      m_subTypeCaption(scl::IStatic::createInstance(subsystem, nullptr)),
      m_subTypeList(scl::ITouchedListView::createInstance(subsystem, this, false)),
      m_stateCaption(scl::IStatic::createInstance(subsystem, nullptr)),
      m_stateList(scl::ITouchedListView::createInstance(subsystem, this, false))
{
    m_subTypeList->setDisplayFlag(true);
    m_stateList->setDisplayFlag(true);
}

// The order is that of the rows, not of the numbers: row 2 carries code 4 and row 3 carries code
// 2. The vector is static, so the returned reference stays valid. A code added here also needs a
// case in subTypeText(), or its row is drawn without text.
const std::vector<int32_t>& CTournamentsFilterCombinedPanel::subTypeCodes()
{
    static const std::vector<int32_t> codes{0, 1, 4, 2, 3};
    return codes;
}

// Row 0 is the all row; the others carry character codes in which case matters: 'd' is the
// in-1-day row and 'D' the completed row. Each code needs its case in stateText().
const std::vector<int32_t>& CTournamentsFilterCombinedPanel::stateCodes()
{
    static const std::vector<int32_t> codes{0, 'G', 'l', 'h', 'd', 'R', 'D'};
    return codes;
}

namespace
{

// Gives the string id of a code, or null for an unknown one, such as the -1 that codeAt() returns
// for a bad row. The caller then draws an empty text instead of looking up an id.
const char* subTypeText(int32_t code)
{
    switch (code)
    {
    case 0:
        return "dlg.tournament-subtype-panel.chk-all";
    case 1:
        return "dlg.tournament-subtype-panel.chk-regular";
    case 4:
        return "dlg.tournament-subtype-panel.chk-satellite";
    case 2:
        return "dlg.tournament-subtype-panel.chk-freeroll";
    case 3:
        return "dlg.tournament-subtype-panel.chk-sit-and-go";
    default:
        return nullptr;
    }
}

// Works like subTypeText() for the state codes, with null for a code that has no text.
const char* stateText(int32_t code)
{
    switch (code)
    {
    case 0:
        return "dlg.tournament-state-panel.chk-all";
    case 'G':
        return "dlg.tournament-state-panel.chk-registering";
    case 'l':
        return "dlg.tournament-state-panel.chk-late-registration";
    case 'h':
        return "dlg.tournament-state-panel.chk-in-1-hour";
    case 'd':
        return "dlg.tournament-state-panel.chk-in-1-day";
    case 'R':
        return "dlg.tournament-state-panel.chk-running";
    case 'D':
        return "dlg.tournament-state-panel.chk-completed";
    default:
        return nullptr;
    }
}

// The codes in both lists are 0 or greater, so -1 can mark a row out of range without being
// mistaken for one of them.
int32_t codeAt(const std::vector<int32_t>& codes, int row)
{
    return row >= 0 && static_cast<size_t>(row) < codes.size() ? codes[static_cast<size_t>(row)] : -1;
}

// Toggles a code of a criterion set (0: clears it); false when nothing changed.
bool toggleCode(std::set<int32_t>& set, int32_t code)
{
    if (code < 0)
        return false;
    // The all row is stored as an empty set, not as an element 0. Clearing an empty set reports no
    // change, which spares the caller a commit.
    if (code == 0)
    {
        if (set.empty())
            return false;
        set.clear();
        return true;
    }
    // erase() returns how many elements it removed, so it serves as the test too. The set {1, 4}
    // with code 4 becomes {1}; the same code once more finds nothing to erase and is inserted
    // again.
    if (set.erase(code) == 0)
        set.insert(code);
    return true;
}

} // namespace

// The answer follows the list's window: false before the skin is loaded and again once the
// controls are destroyed.
bool CTournamentsFilterCombinedPanel::hasSubTypeFilter() const
{
    return hasWindow(scl::WIN(m_subTypeList.get()));
}

// Keeps the order of the tables panel: the base, then both lists, then the band.
void CTournamentsFilterCombinedPanel::loadControls()
{
    CFilterCombinedPanelBase::loadControls();
    loadList("/sub-type", kSubTypeListId, *m_subTypeList, "/lbl-sub-type-caption",
             "dlg.tournaments-filter-panel.lbl-sub-type-caption", *m_subTypeCaption);
    loadList("/state-list", kStateListId, *m_stateList, "/lbl-state-caption",
             "dlg.tournaments-filter-panel.lbl-state-caption", *m_stateCaption);
    addToBand(*m_subTypeCaption, *m_subTypeList);
    addToBand(*m_stateCaption, *m_stateList);
}

// Ties each caption to the visibility of its list, then lets the base do the same work for its own
// controls.
void CTournamentsFilterCombinedPanel::syncCaptions()
{
    for (auto [caption, list] : {std::pair{m_subTypeCaption.get(), m_subTypeList.get()},
                                 std::pair{m_stateCaption.get(), m_stateList.get()}})
        if (hasWindow(scl::WIN(caption)))
            scl::WIN(caption)->showWindowImmediately(hasWindow(scl::WIN(list)) &&
                                                     !scl::WIN(list)->isHidden());
    CFilterCombinedPanelBase::syncCaptions();
}

// The controls added by this class go before the base's. A repeated call finds no windows here and
// goes straight on to the base.
void CTournamentsFilterCombinedPanel::destroyCombinedControls()
{
    for (scl::IWindow* control : {scl::WIN(m_subTypeCaption.get()), scl::WIN(m_subTypeList.get()),
                                  scl::WIN(m_stateCaption.get()), scl::WIN(m_stateList.get())})
        if (hasWindow(control))
            control->destroyWindow();
    CFilterCombinedPanelBase::destroyCombinedControls();
}

void CTournamentsFilterCombinedPanel::filterChanged()
{
    CFilterCombinedPanelBase::filterChanged();
    // The checks are read from the filter on redraw, so nothing has to be copied into the lists.
    for (scl::ITouchedListView* list : {m_subTypeList.get(), m_stateList.get()})
        if (hasWindow(scl::WIN(list)))
            list->updateAllRows();
}

void CTournamentsFilterCombinedPanel::handleFilterNotification(const cdm::CNotification* notification)
{
    // The rows are fixed, so a configuration update needs only a redraw here; the tables panel
    // must read its sizes again first.
    if (notification->kind() == cdm::CNotification::ntConfigUpdated ||
        notification->kind() == cdm::CNotification::ntTournamentsFilterChanged)
        filterChanged();
}

// The counts come from the same vectors that codeAt() reads, so a code added there gets its row
// without a change here.
int CTournamentsFilterCombinedPanel::listViewRowCount(scl::ITouchedListView* view)
{
    if (view == m_subTypeList.get())
        return static_cast<int>(subTypeCodes().size());
    if (view == m_stateList.get())
        return static_cast<int>(stateCodes().size());
    return CFilterCombinedPanelBase::listViewRowCount(view);
}

void CTournamentsFilterCombinedPanel::listViewCellData(scl::ITouchedListView* view, int row, int col,
                                                       bool selected, scl::CTouchedListViewCellData& data)
{
    gui::IPokerDialog& dialog = panelDialog();
    utils::TTFilterTournaments* filter = tournamentsFilter();
    if (view == m_subTypeList.get())
    {
        const int32_t code = codeAt(subTypeCodes(), row);
        const char* id = subTypeText(code);
        // The test for code >= 0 keeps the -1 of a bad row away from the filter. Code 0 is passed
        // on, so the filter itself decides whether the all row is checked.
        fillCheckRow(view, filter && code >= 0 && filter->isScheduledTypeSelected(code),
                     id ? dialog.getText(id) : CStringUtf8(), data);
    }
    else if (view == m_stateList.get())
    {
        const int32_t code = codeAt(stateCodes(), row);
        const char* id = stateText(code);
        fillCheckRow(view, filter && code >= 0 && filter->isTournamentStateSelected(code),
                     id ? dialog.getText(id) : CStringUtf8(), data);
    }
    else
        CFilterCombinedPanelBase::listViewCellData(view, row, col, selected, data);
}

void CTournamentsFilterCombinedPanel::listViewCellClicked(scl::ITouchedListView* view, int row, int col,
                                                          const scl::CPoint& point)
{
    // Own lists first, then the base for every click, as in the tables panel.
    if (view == m_stateList.get())
        selectState(row);
    else if (view == m_subTypeList.get())
        selectSubType(row);
    CFilterCombinedPanelBase::listViewCellClicked(view, row, col, point);
}

// Changes the filter's set in place. A bad row becomes -1 in codeAt(), toggleCode() then returns
// false and nothing is committed; the same happens for the all row when no sub-type is selected.
void CTournamentsFilterCombinedPanel::selectSubType(int row)
{
    utils::TTFilterTournaments* filter = tournamentsFilter();
    if (filter && toggleCode(filter->m_scheduledTypes, codeAt(subTypeCodes(), row)))
        commitFilter();
}

// Several states can be selected together: a click on row 1 and then on row 5 leaves both 'G' and
// 'R' in a set that was empty, with a commit after each.
void CTournamentsFilterCombinedPanel::selectState(int row)
{
    utils::TTFilterTournaments* filter = tournamentsFilter();
    if (filter && toggleCode(filter->m_tournamentStates, codeAt(stateCodes(), row)))
        commitFilter();
}

// ---- factories

gui::IPokerPanel* createTablesFilterCombinedPanel(int subsystem, cdm::IClientSessionState* session,
                                                  cc::CNotificationPump* pump,
                                                  IFilterPanel::FilterChanged onFilterChanged,
                                                  CFilterCombinedPanelBase::LayoutChanged onLayoutChanged)
{
    // Subsystem 1 selects the Quick back end; any other value ends at the widgets panel below. The
    // panel returned has not loaded its skin yet.
    if (subsystem == 1)
        return new CFilterCombinedPanelImpl<gui::CQuickPokerPanel, CTablesFilterCombinedPanel>(
            session, pump, std::move(onFilterChanged), std::move(onLayoutChanged));
    return new CFilterCombinedPanelImpl<gui::CWidgetPokerPanel, CTablesFilterCombinedPanel>(
        session, pump, std::move(onFilterChanged), std::move(onLayoutChanged));
}

// Chooses the back end by the same rule as the tables factory. The callbacks are moved along, so
// the arguments are spent after the call.
gui::IPokerPanel*
createTournamentsFilterCombinedPanel(int subsystem, cdm::IClientSessionState* session,
                                     cc::CNotificationPump* pump, IFilterPanel::FilterChanged onFilterChanged,
                                     CFilterCombinedPanelBase::LayoutChanged onLayoutChanged)
{
    if (subsystem == 1)
        return new CFilterCombinedPanelImpl<gui::CQuickPokerPanel, CTournamentsFilterCombinedPanel>(
            session, pump, std::move(onFilterChanged), std::move(onLayoutChanged));
    return new CFilterCombinedPanelImpl<gui::CWidgetPokerPanel, CTournamentsFilterCombinedPanel>(
        session, pump, std::move(onFilterChanged), std::move(onLayoutChanged));
}

} // namespace Poker::forms
