// The extended lobby: its members, the section queries and switch, the tab groups' apply operations
// and the skin reload.

#include "forms/mainlobby/cmainlobbyextended.h"
#include "forms/mainlobby/lobbymenubar.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/base/scltimer.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include <algorithm>
#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Control objects live as long as the lobby, but a skin need not give each one a window. Code here
// therefore asks for the window rather than for the object.
bool exHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

bool exHasWindow(const scl::IButton* button)
{
    return button != nullptr && exHasWindow(scl::WIN(button));
}

// Gives -1 for a null or windowless button, so its id can't be mistaken for that of a real
// control.
int exCtrlId(const scl::IButton* button)
{
    return exHasWindow(button) ? scl::WIN(button)->ctrlID() : -1;
}

// The open-face Chinese game types.
bool exIsOpenFace(int32_t gameType)
{
    return gameType == 'F' || gameType == 'U' || gameType == 'I' || gameType == 'L' || gameType == 'M';
}

} // namespace

// Creates the control objects and grids up front, so the other methods can dereference the members
// and need only ask whether a window is there. The same objects are kept when the skin is
// reloaded.
CMainLobbyExtended::CMainLobbyExtended(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true), m_session(dataModel)
{
    // Small factories: each call makes a new instance, and the smart pointer it returns takes
    // ownership.
    const auto check = [this] { return CCheckPtr(scl::ICheckBox::createInstance(0, this)); };
    const auto plain = [this] { return CButtonPtr(scl::IButton::createInstance(0, this)); };
    const auto tab = [this] { return CButtonPtr(scl::IButton::createInstance(0, this, true)); };
    const auto label = [] { return CStaticPtr(scl::IStatic::createInstance(0, nullptr)); };
    for (CCheckPtr* c :
         {&m_chkHideFull, &m_chkHideEmpty, &m_chkShowReg, &m_chkHidePlayMoney, &m_chkUseFilter})
        *c = check();
    m_btnFilter = plain();
    m_edtNameFilter.reset(scl::IEdit::createInstance(0, this));
    for (CStaticPtr* s :
         {&m_stFilterBackground, &m_stPlayMoneyBackground, &m_stPlayMoneyOn, &m_stPlayMoneyOff,
          &m_stRealMoneyOn, &m_stRealMoneyOff, &m_lblTableName, &m_lblTableInfo, &m_lblTables, &m_lblOnline,
          &m_lblSeated, &m_lblTime, &m_lblTablesList, &m_lblTableDetails, &m_lblAnnouncements,
          &m_stJackpotBackground, &m_stJackpotLabel, &m_lblComment, &m_stComment})
        *s = label();
    m_btnPlayMoney = plain();
    m_btnPlayMoneyInfo = plain();
    for (CButtonPtr& b : m_gameTypeTabs)
        b = tab();
    // The keys are entered at once with null bars. Loops over the map must expect null until a bar
    // has been set.
    for (int key : {-1, 4, 13, 17, 24})
        m_gameTypeTabBars[key] = nullptr;
    // Takes the row as auto&, so one lambda serves tab arrays of different lengths and fills them
    // in place.
    const auto tabs = [&tab](auto& row)
    {
        for (CButtonPtr& b : row)
            b = tab();
    };
    tabs(m_potTypeTabs);
    tabs(m_scheduledTypeTabs);
    tabs(m_sngTypeTabs);
    tabs(m_specialTournTypeTabs);
    tabs(m_stakesTabs);
    tabs(m_cashGamesTypeTabs);
    // Unlike the plain labels, these four get the lobby as their event processor, so their events
    // arrive here.
    for (CStaticPtr* s : {&m_stHoldemTables, &m_stOmahaTables, &m_stChineseTables, &m_stOtherTables})
    {
        *s = label();
        (*s)->setEventProcessor(this);
    }
    for (CButtonPtr* b : {&m_btnGoto, &m_btnWaitList, &m_btnRegister, &m_btnUnregister, &m_btnSpinAndGoRules,
                          &m_btnLogin, &m_btnLogout, &m_btnAccountExtra, &m_btnLuckySpin})
        *b = plain();
    m_chatWindow.reset(scl::IRichEdit::createInstance(0, this));
    for (CStaticPtr& s : m_selTournamentStatics)
        s = label();
    for (auto& grid : m_grids)
        grid = std::make_unique<scl::CGrid>(this);
    // The fill must come first: it writes every entry, and would wipe out the single colour set
    // after it.
    m_activatedItemColors.fill(scl::CColor(0xFFFF0000u));
    m_activatedItemColors[colorUserTournament] = scl::CColor(0xFF0000FFu);
    m_ownModel = makeMainLobbyModel(dataModel);
    // The program entry owns the window: closing it never deletes it.
    m_deleteOnClose = false;
}

// The tab records and the panels are held by raw pointers, so they must be released by hand. The
// controls and grids are freed by their smart pointers afterwards.
CMainLobbyExtended::~CMainLobbyExtended()
{
    for (GameTypeTabButton* record : m_gameTypeTabButtons)
        delete record;
    // Emptied before the panels go down, so that a tab lookup made during their destruction finds
    // no freed record.
    m_gameTypeTabButtons.clear();
    for (gui::IPokerPanel** panel :
         {&m_userInfoPanel, &m_giftPanel, &m_cashGamesMainPanel, &m_spinAndGoMainPanel, &m_cashierButtonPanel,
          &m_customTextMessagePanel, &m_playMoneyInfoPanel, &m_gameTypeBannerPanel})
        destroyPanel(*panel);
    for (auto& [key, bar] : m_gameTypeTabBars)
    {
        // The map entry is cleared before the panel is destroyed, so the map doesn't hold a dead
        // pointer in the meantime.
        gui::IPokerPanel* panel = bar;
        bar = nullptr;
        destroyPanel(panel);
    }
}

gui::CResLoader& CMainLobbyExtended::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CMainLobbyExtended::stringBundle() const
{
    return clientStrings();
}

// --- the name filter

void CMainLobbyExtended::editTextChanged(scl::IEdit* edit)
{
    // Other edits may report here too; only the name filter changes which rows are shown.
    if (edit == m_edtNameFilter.get())
        refilterCurrentList();
}

// --- lookups

const CMainLobbyExtended::GameTypeTabButton* CMainLobbyExtended::tabRecord(int ctrlId) const
{
    // The window is tested before the ids are compared, because a windowless button reports -1 and
    // would otherwise match a search for -1.
    for (const GameTypeTabButton* record : m_gameTypeTabButtons)
        if (exHasWindow(record->button) && exCtrlId(record->button) == ctrlId)
            return record;
    return nullptr;
}

// Goes from the stored index to the button in the group, and from there to its record. Gives null
// when nothing is pushed, the index is out of range or the button has no record of its own; the
// section and grid queries then fall back to the plain table view.
const CMainLobbyExtended::GameTypeTabButton* CMainLobbyExtended::currentTab() const
{
    if (m_gameTypeIdx < 0 || m_gameTypeIdx >= static_cast<int>(m_gameTypeButtonsGroup.size()))
        return nullptr;
    const scl::IButton* pushed = m_gameTypeButtonsGroup.buttonAt(static_cast<size_t>(m_gameTypeIdx));
    // A menu's record comes first in the list only for menus; a tab's own record is the one whose
    // button it is and that pushes nothing.
    for (const GameTypeTabButton* record : m_gameTypeTabButtons)
        if (record->button == pushed && record->buttonToPush == nullptr)
            return record;
    return nullptr;
}

// Gives null for an unknown id and also for a box without a window, so callers must test the
// result.
scl::ICheckBox* CMainLobbyExtended::checkBox(int ctrlId) const
{
    for (const CCheckPtr* c :
         {&m_chkHideFull, &m_chkHideEmpty, &m_chkShowReg, &m_chkHidePlayMoney, &m_chkUseFilter})
        if (exHasWindow(scl::WIN(c->get())) && scl::WIN(c->get())->ctrlID() == ctrlId)
            return c->get();
    return nullptr;
}

scl::IButton* CMainLobbyExtended::button(int ctrlId) const
{
    // Only buttons gathered in this list can be found by id, so a new button that is to be looked
    // up must be added. If two share an id, the earlier one in the list wins.
    std::vector<scl::IButton*> all = {
        m_btnFilter.get(),   m_btnPlayMoney.get(), m_btnPlayMoneyInfo.get(), m_btnGoto.get(),
        m_btnWaitList.get(), m_btnRegister.get(),  m_btnUnregister.get(),    m_btnSpinAndGoRules.get(),
        m_btnLogin.get(),    m_btnLogout.get()};
    const auto add = [&all](const auto& row)
    {
        for (const CButtonPtr& b : row)
            all.push_back(b.get());
    };
    add(m_potTypeTabs);
    add(m_scheduledTypeTabs);
    add(m_sngTypeTabs);
    add(m_specialTournTypeTabs);
    add(m_stakesTabs);
    add(m_cashGamesTypeTabs);
    add(m_gameTypeTabs);
    for (scl::IButton* b : all)
        if (exHasWindow(b) && scl::WIN(b)->ctrlID() == ctrlId)
            return b;
    return nullptr;
}

// Finds a label by its path in the skin, first among the named members and then in the array of
// tournament labels. The window test comes once at the end for both, so an unknown path and a
// label without a window both give null.
scl::IStatic* CMainLobbyExtended::staticAt(const CStringUtf8& relativePath) const
{
    const std::pair<const char*, const CStaticPtr*> named[] = {
        {"/st-filter-background", &m_stFilterBackground},
        {"/st_play_money_background", &m_stPlayMoneyBackground},
        {"/st_play_money_on", &m_stPlayMoneyOn},
        {"/st_play_money_off", &m_stPlayMoneyOff},
        {"/st_real_money_on", &m_stRealMoneyOn},
        {"/st_real_money_off", &m_stRealMoneyOff},
        {"/lbltablename", &m_lblTableName},
        {"/lbltableinfo", &m_lblTableInfo},
        {"/lbltables", &m_lblTables},
        {"/lblonline", &m_lblOnline},
        {"/lblseated", &m_lblSeated},
        {"/lbltime", &m_lblTime},
        {"/lbltableslist", &m_lblTablesList},
        {"/lbltabledetails", &m_lblTableDetails},
        {"/lblannouncements", &m_lblAnnouncements},
        {"/jackpot-background", &m_stJackpotBackground},
        {"/jackpot-label", &m_stJackpotLabel},
        {"/label-comment", &m_lblComment},
        {"/comment", &m_stComment},
        {"/st_holdem_tables", &m_stHoldemTables},
        {"/st_omaha_tables", &m_stOmahaTables},
        {"/st_chinese_tables", &m_stChineseTables},
        {"/st_other_tables", &m_stOtherTables}};
    const CStaticPtr* found = nullptr;
    for (const auto& [path, member] : named)
        if (relativePath == path)
            found = member;
    // The position here is the index into m_selTournamentStatics: "/st_prize_pool" stands third
    // and so means element 2. The order must match the array's use, and the array must not grow
    // beyond this table, because the loop runs over the array's size.
    static const char* const box[] = {"/st_selected_tournament_info_background",
                                      "/st_prize_pool_caption",
                                      "/st_prize_pool",
                                      "/st_players_registered_caption",
                                      "/st_players_registered",
                                      "/st_prize_positions_caption",
                                      "/st_prize_positions",
                                      "/st_start_caption",
                                      "/st_start",
                                      "/st_start_utc",
                                      "/st_registration_start_caption",
                                      "/st_registration_start",
                                      "/st_registration_start_utc",
                                      "/st_game_type_caption",
                                      "/st_game_type",
                                      "/st_speed_caption",
                                      "/st_speed"};
    for (size_t i = 0; i < m_selTournamentStatics.size(); ++i)
        if (relativePath == box[i])
            found = &m_selTournamentStatics[i];
    if (!found || !exHasWindow(scl::WIN(found->get())))
        return nullptr;
    return found->get();
}

bool CMainLobbyExtended::isLayoutGroupShown(ELayoutGroup group)
{
    const gui::CResizableLayout::Section* section =
        m_layout.findSection(static_cast<uint64_t>(m_layoutGroups[group]));
    // A group for which the layout has no section counts as hidden.
    return section && section->isVisible();
}

bool CMainLobbyExtended::playMoneyChecked() const
{
    // Without the button in the skin, play money reads as off.
    return exHasWindow(m_btnPlayMoney.get()) && m_btnPlayMoney->isChecked();
}

// --- sections

CMainLobbyExtended::ESection CMainLobbyExtended::currentSection() const
{
    const GameTypeTabButton* tab = currentTab();
    // With no current tab the lobby behaves as a table list.
    return tab ? tab->section : sectionTables;
}

bool CMainLobbyExtended::isTournamentsView() const
{
    // The cash-games section falls under default: it lists tables, like sectionTables.
    switch (currentSection())
    {
    case sectionTournaments:
    case sectionSitAndGo:
    case sectionSpinAndGo:
    case sectionMyTournaments:
    case sectionPromotions:
        return true;
    default:
        return false;
    }
}

// Sit-and-go lists appear in two ways: as a section of their own, or inside the tournaments
// section when the fourth scheduled-type tab is pushed.
bool CMainLobbyExtended::isSitAndGoView() const
{
    const ESection section = currentSection();
    if (section == sectionSitAndGo)
        return true;
    if (section != sectionTournaments || m_scheduledTypeIdx < 0 ||
        m_scheduledTypeIdx >= static_cast<int>(m_scheduledTypeGroup.size()))
        return false;
    // Compares the button itself and not its index, so the answer doesn't depend on the button's
    // position in the group.
    return m_scheduledTypeGroup.buttonAt(static_cast<size_t>(m_scheduledTypeIdx)) ==
           m_scheduledTypeTabs[3].get();
}

// The one place that decides which grid belongs to the current tab. The result is an object made
// in the constructor and so is not null, but it may have no window.
scl::CGrid* CMainLobbyExtended::currentGrid() const
{
    if (!isTournamentsView())
    {
        const GameTypeTabButton* tab = currentTab();
        // Without a tab the type is 0, which matches no letter and ends at the general table grid.
        // Type 'N' has its own grid, and a type such as 'U' goes to the open-face one.
        const int32_t gameType = tab ? tab->gameType : 0;
        if (gameType == 'N')
            return m_grids[gridChineseTables].get();
        if (exIsOpenFace(gameType))
            return m_grids[gridChineseOFTables].get();
        return m_grids[gridGameTables].get();
    }
    switch (currentSection())
    {
    case sectionPromotions:
        return m_grids[gridPromotions].get();
    case sectionMyTournaments:
        return m_grids[gridMyTournaments].get();
    case sectionSpinAndGo:
        return m_grids[gridSpinAndGo].get();
    default:
        return m_grids[isSitAndGoView() ? gridSitAndGo : gridTournaments].get();
    }
}

void CMainLobbyExtended::showGroup(long id, bool show)
{
    // An id of 0 means there is no such group, so callers can pass an entry of m_layoutGroups
    // unchecked.
    if (id == 0)
        return;
    if (show)
        m_layout.showSection(static_cast<uint64_t>(id));
    else
        m_layout.hideSection(static_cast<uint64_t>(id));
}

// Makes the tab with this id the pushed one, stores the choice and shows the matching parts of the
// window. It loads no list: that is the work of onGameTypeChanged, which reads the pushed index
// back from the group.
void CMainLobbyExtended::selectGameType(int ctrlId)
{
    GameTypeTabButton* tab = nullptr;
    for (GameTypeTabButton* record : m_gameTypeTabButtons)
        if (exCtrlId(record->button) == ctrlId)
        {
            tab = record;
            break;
        }
    cc::CAppSettings settings;
    if (!tab)
    {
        // An id that belongs to no tab also drops the stored choice, so it can't be restored
        // later.
        settings.remove("LobbyEx/GameType");
        return;
    }
    // Marks: the top-row tab of the chosen one stays latched beside the pushed variant.
    if (tab->rootButton || tab->parentTab)
        for (GameTypeTabButton* record : m_gameTypeTabButtons)
        {
            // The root button has precedence over the parent tab. Every other tab is unlatched in
            // the same loop, so no mark is left from the previous choice.
            const bool on = tab->rootButton ? record->button == tab->rootButton : record == tab->parentTab;
            if (exHasWindow(record->button))
                m_gameTypeButtonsGroup.check(record->button, on);
        }
    std::vector<long> groups;
    scl::IButton* pushed = nullptr;
    if (tab->buttonToPush)
    {
        pushed = tab->buttonToPush;
        m_gameTypeButtonsGroup.push(pushed);
        // The id stored is that of the button really pushed, not of the one clicked.
        settings.setInt("LobbyEx/GameType", exCtrlId(pushed));
        // The clicked record's groups are only a fallback: a record belonging to the pushed button
        // replaces them, and if there are several the last one counts.
        groups = tab->layoutGroups;
        for (const GameTypeTabButton* record : m_gameTypeTabButtons)
            if (record->button == pushed)
                groups = record->layoutGroups;
    }
    else
    {
        pushed = tab->button;
        m_gameTypeButtonsGroup.push(pushed);
        // The parent remembers its variant. After variant A is chosen under tab P, the next click
        // on P takes the branch above and pushes A again.
        if (tab->parentTab)
            tab->parentTab->buttonToPush = tab->button;
        settings.setInt("LobbyEx/GameType", ctrlId);
        groups = tab->layoutGroups;
    }
    // A bar shows the half that holds the pushed tab.
    for (auto& [key, bar] : m_gameTypeTabBars)
    {
        if (!bar)
            continue;
        // A collapsed bar shows its regular tabs and an uncollapsed one its overflow tabs. A bar
        // that already shows the right half, or doesn't hold the tab, is left alone.
        if (bar->isRegularControl(pushed) && !bar->isCollapsed())
            bar->showRegularTabs(false);
        else if (bar->isOverflowControl(pushed) && bar->isCollapsed())
            bar->showOverflowTabs(false);
    }
    if (!groups.empty() && !m_layoutGroupIds.empty())
    {
        // A click that was passed on to another button counts as a plain table choice here,
        // whatever section the clicked record names.
        const ESection section = tab->buttonToPush ? sectionTables : tab->section;
        const bool holdem = !tab->buttonToPush && tab->section == sectionTables && tab->gameType == 'H';
        const auto listed = [&groups](long id)
        { return std::find(groups.begin(), groups.end(), id) != groups.end(); };
        // Each known group is either shown or hidden, so nothing stays over from the previous tab.
        // The rules below only add to the tab's own list. For sectionSitAndGo, for instance, they
        // add the sit-and-go types and the filter row, while the stakes appear only if listed.
        for (long id : m_layoutGroupIds)
        {
            bool show = listed(id);
            if (id == m_layoutGroups[groupTopRow])
                show = true;
            else if (id == m_layoutGroups[groupPotType] && (holdem || section == sectionMyTournaments))
                show = true;
            else if (id == m_layoutGroups[groupScheduledType] && section == sectionTournaments)
                show = true;
            else if (id == m_layoutGroups[groupSngType] && section == sectionSitAndGo)
                show = true;
            else if ((id == m_layoutGroups[groupCashGamesType] ||
                      id == m_layoutGroups[groupCashGamesPanel]) &&
                     section == sectionCashGames)
                show = true;
            else if (id == m_layoutGroups[groupSpinAndGoPanel] && section == sectionSpinAndGo)
                show = true;
            else if (id == m_layoutGroups[groupStakes] && section != sectionSitAndGo &&
                     section != sectionTournaments && section != sectionSpinAndGo &&
                     section != sectionCashGames && section != sectionPromotions)
                show = true;
            else if (id == m_layoutGroups[groupFilterRow] && section != sectionSpinAndGo &&
                     section != sectionCashGames)
                show = true;
            showGroup(id, show);
        }
    }
    // One layout run after all the switches places the groups in their final state.
    m_layout.layout();
}

// Showing comes before the enabled state is set and hiding after it, so the state is changed
// before a grid disappears.
void CMainLobbyExtended::setGridState(scl::CGrid& grid, bool shown, bool enabled)
{
    if (!grid.isWindow())
        return;
    if (shown)
        grid.showWindow(true);
    grid.setEnabled(enabled);
    if (!shown)
        grid.showWindow(false);
}

void CMainLobbyExtended::showCheck(scl::ICheckBox& box, bool show)
{
    if (exHasWindow(scl::WIN(&box)))
        scl::WIN(&box)->showWindow(show);
}

void CMainLobbyExtended::setUseFilterFrom(const char* filterKind)
{
    if (!exHasWindow(scl::WIN(m_chkUseFilter.get())))
        return;
    // Wrapped in a string object so that == compares the text; two const char pointers would
    // compare addresses.
    const CStringUtf8 kind(filterKind);
    bool use = false;
    if (kind == "ChineseTables")
        use = utils::chineseTablesFilter().m_useAdvancedOptions;
    else if (kind == "ChineseOFTables")
        use = utils::chineseOFTablesFilter().m_useAdvancedOptions;
    else if (kind == "Tables")
        use = utils::tablesFilter().m_useAdvancedOptions;
    else if (kind == "PlayerTournaments")
        use = utils::playerTournamentsFilter().m_useAdvancedOptions;
    else if (kind == "SitAndGoTournaments")
        use = utils::sitAndGoTournamentsFilter().m_useAdvancedOptions;
    else
        use = utils::tournamentsFilter().m_useAdvancedOptions;
    // The box mirrors the setting stored in the chosen filter. A kind not named above takes the
    // general tournaments filter, which is how "Tournaments" is served.
    m_chkUseFilter->setCheckState(use, false);
}

void CMainLobbyExtended::clearLists()
{
    // The lists and their companions are emptied together, so no player or id lookup outlasts the
    // rows it belongs to.
    m_tables.Clear();
    m_tablePlayers.clear();
    m_tournaments.Clear();
    m_tournamentsById.clear();
}

// Brings lists, grids and boxes in line with the pushed tab, so the button must be pushed before
// the call. With an unchanged index, as after a skin reload, the controls are set again but the
// loaded lists and running timers are kept.
void CMainLobbyExtended::onGameTypeChanged()
{
    const int old = m_gameTypeIdx;
    m_gameTypeIdx = m_gameTypeButtonsGroup.getPushedIdx();
    m_selectedId = 0;
    const bool changed = old != m_gameTypeIdx;
    if (changed)
    {
        // The timers stop before the lists are cleared, so no tick meant for the old tab works on
        // the new one. The list timer is started again at the end with the new interval.
        killTimer(m_selectionTimerId);
        killTimer(m_listTimerId);
        m_listRefreshArmed = false;
        clearLists();
        for (EGrid g : {gridGameTables, gridChineseTables, gridChineseOFTables, gridTournaments, gridSitAndGo,
                        gridSpinAndGo, gridMyTournaments, gridPromotions, gridTableInfo})
            if (m_grids[g]->isWindow())
                m_grids[g]->applySortIndicator();
        updateSelectedTournamentInfo();
        for (scl::IStatic* s : {m_lblTableName.get(), m_lblTableInfo.get(), m_stComment.get()})
            if (exHasWindow(scl::WIN(s)))
                scl::WIN(s)->setText(CStringUtf8());
    }
    // The view is derived from m_gameTypeIdx, so this can be asked only after the new index has
    // been stored above.
    const bool tournaments = isTournamentsView();
    if (tournaments)
    {
        m_selectedTournament = CTournamentInfoEx();
        m_selectedTournamentPrizes.clear();
        scl::CGrid* shown = currentGrid();
        // Only the enabled state changes here; the tournament grids aren't shown or hidden by this
        // method.
        for (EGrid g : {gridTournaments, gridSitAndGo, gridSpinAndGo, gridMyTournaments, gridPromotions})
            if (m_grids[g]->isWindow())
                m_grids[g]->setEnabled(m_grids[g].get() == shown);
        // Promotions and spin-and-go match neither branch, so the use-filter box keeps its state
        // there.
        const ESection section = currentSection();
        if (section == sectionMyTournaments)
            setUseFilterFrom("PlayerTournaments");
        else if (section != sectionPromotions && section != sectionSpinAndGo)
            setUseFilterFrom(isSitAndGoView() ? "SitAndGoTournaments" : "Tournaments");
        for (EGrid g : {gridGameTables, gridChineseTables, gridChineseOFTables})
            if (m_grids[g]->isWindow())
                m_grids[g]->setEnabled(false);
        setGridState(*m_grids[gridTableInfo], false, false);
        showCheck(*m_chkHideFull, false);
        showCheck(*m_chkHideEmpty, false);
        showCheck(*m_chkShowReg, true);
        showCheck(*m_chkHidePlayMoney, false);
    }
    else
    {
        scl::CGrid* shown = currentGrid();
        // Shown and enabled go together: the current grid gets both, and the other two table grids
        // lose both.
        for (EGrid g : {gridGameTables, gridChineseTables, gridChineseOFTables})
            setGridState(*m_grids[g], m_grids[g].get() == shown, m_grids[g].get() == shown);
        for (EGrid g : {gridTournaments, gridSitAndGo, gridSpinAndGo, gridMyTournaments, gridPromotions})
            if (m_grids[g]->isWindow())
                m_grids[g]->setEnabled(false);
        setGridState(*m_grids[gridTableInfo], true, true);
        showCheck(*m_chkHideFull, true);
        showCheck(*m_chkHideEmpty, true);
        showCheck(*m_chkShowReg, false);
        showCheck(*m_chkHidePlayMoney, false);
        if (shown == m_grids[gridChineseTables].get())
            setUseFilterFrom("ChineseTables");
        else if (shown == m_grids[gridChineseOFTables].get())
            setUseFilterFrom("ChineseOFTables");
        else
            setUseFilterFrom("Tables");
    }
    for (scl::IWindow* w :
         {scl::WIN(m_lblComment.get()), scl::WIN(m_stComment.get()), scl::WIN(m_edtNameFilter.get())})
        if (exHasWindow(w))
            w->showWindow(tournaments);
    if (changed)
    {
        // The argument is true for tables and false for tournaments. The timer then repeats the
        // refresh at the interval belonging to that kind.
        requestList(!tournaments);
        setTimer(m_listTimerId, tournaments ? m_tournamentsListInterval : m_tablesListInterval, true);
        m_listRefreshArmed = true;
    }
    updateConnectionState();
    EnableControls();
}

// --- the tab groups that switch parts of the window

void CMainLobbyExtended::applyScheduledType(int ctrlId)
{
    m_scheduledTypeGroup.push(ctrlId);
    // The index must be current before the refilter below, because isSitAndGoView and through it
    // currentGrid depend on it.
    m_scheduledTypeIdx = m_scheduledTypeGroup.getPushedIdx();
    const bool sitAndGo = ctrlId == 10972;
    // Exactly one of the two groups is asked to show, and the grids' enabled states follow it.
    showGroup(m_layoutGroups[groupTournaments], !sitAndGo);
    showGroup(m_layoutGroups[groupSitAndGo], sitAndGo);
    if (m_grids[gridSitAndGo]->isWindow())
        m_grids[gridSitAndGo]->setEnabled(sitAndGo);
    if (m_grids[gridTournaments]->isWindow())
        m_grids[gridTournaments]->setEnabled(!sitAndGo);
    // The stakes row appears for 10970 and 10973 only. Of the remaining ids, 10974 leaves the
    // special-tournament row as it is and the others hide it.
    if (ctrlId == 10970 || ctrlId == 10973)
    {
        showGroup(m_layoutGroups[groupStakes], true);
        showGroup(m_layoutGroups[groupSpecialTournType], false);
    }
    else
    {
        showGroup(m_layoutGroups[groupStakes], false);
        if (ctrlId != 10974)
            showGroup(m_layoutGroups[groupSpecialTournType], false);
    }
    m_layout.layout();
    refilterCurrentList();
    cc::CAppSettings().setInt("LobbyEx/ScheduledType", ctrlId);
}

void CMainLobbyExtended::applySngType(int ctrlId)
{
    m_sngTypeGroup.push(ctrlId);
    // 10975 and 10979 hide both rows, and 10980 hides the stakes but leaves the special-tournament
    // row as it is. Any other id shows the stakes instead of the special types.
    if (ctrlId == 10975 || ctrlId == 10979)
    {
        showGroup(m_layoutGroups[groupStakes], false);
        showGroup(m_layoutGroups[groupSpecialTournType], false);
    }
    else if (ctrlId == 10980)
    {
        showGroup(m_layoutGroups[groupStakes], false);
    }
    else
    {
        showGroup(m_layoutGroups[groupSpecialTournType], false);
        showGroup(m_layoutGroups[groupStakes], true);
    }
    m_layout.layout();
    refilterCurrentList();
    cc::CAppSettings().setInt("LobbyEx/SnGType", ctrlId);
}

void CMainLobbyExtended::applyCashGamesType(int ctrlId)
{
    m_cashGamesTypeGroup.push(ctrlId);
    // Ids 10992 to 10994 show the panel and 10995 the table grid in its place. Any other id leaves
    // both as they were.
    if (ctrlId >= 10992 && ctrlId <= 10994)
    {
        showGroup(m_layoutGroups[groupCashGamesPanel], true);
        showGroup(m_layoutGroups[groupGameTables], false);
    }
    else if (ctrlId == 10995)
    {
        showGroup(m_layoutGroups[groupCashGamesPanel], false);
        showGroup(m_layoutGroups[groupGameTables], true);
    }
    m_layout.layout();
    // Emptied before the refilter, so rows of the previous type vanish at once instead of staying
    // until the request at the end brings new ones.
    m_tables.Clear();
    refilterCurrentList();
    cc::CAppSettings().setInt("LobbyEx/CashGamesType", ctrlId);
    int32_t letter = 0;
    switch (ctrlId)
    {
    case 10992:
        letter = 'H';
        break;
    case 10993:
        letter = 'O';
        break;
    case 10994:
        letter = 'I';
        break;
    case 10995:
        letter = 'S';
        break;
    default:
        break;
    }
    // The cast gives null both for a missing panel and for one of another kind, and the letter is
    // then not passed on. An id outside the switch passes 0.
    if (auto* panel = dynamic_cast<ICashGamesMainPanel*>(m_cashGamesMainPanel))
        panel->setGameLetter(letter);
    requestList(true);
}

// --- skin reload

void CMainLobbyExtended::ReloadSkin(bool reloadResources)
{
    // Saves the pushed tabs and the play-money state, lets the base class reload, then puts them
    // back. Reading them must come first and pushing them last, since the reload works on the same
    // controls.
    scl::CButtonsGroup* const groups[] = {&m_potTypeGroup, &m_scheduledTypeGroup, &m_sngTypeGroup,
                                          &m_specialTournTypeGroup, &m_stakesGroup};
    int pushed[5];
    for (size_t i = 0; i < 5; ++i)
        pushed[i] = groups[i]->getPushedIdx();
    const bool playMoney = playMoneyChecked();
    destroyPanel(m_playMoneyInfoPanel);
    gui::CWidgetPokerDialog::ReloadSkin(reloadResources);
    loadCountryFlags();
    // Must precede onGameTypeChanged, which reads the pushed index back. Finding the same index
    // there is what keeps the lists from being cleared and requested anew.
    if (m_gameTypeIdx >= 0)
        m_gameTypeButtonsGroup.pushByIdx(static_cast<unsigned>(m_gameTypeIdx));
    for (size_t i = 0; i < 5; ++i)
        if (pushed[i] >= 0)
            groups[i]->pushByIdx(static_cast<unsigned>(pushed[i]));
    if (exHasWindow(m_btnPlayMoney.get()))
        m_btnPlayMoney->setChecked(playMoney);
    updatePlayMoneyView();
    onGameTypeChanged();
    // Runs the tab choice again so that the layout groups, latched marks and tab bars fit the
    // reloaded skin.
    selectGameType(m_gameTypeButtonsGroup.getPushedID());
    if (isTournamentsView())
        currentGrid()->clearSelection();
    updateSelectedTournamentInfo();
    for (gui::IPokerPanel* panel :
         {m_giftPanel, m_cashGamesMainPanel, m_spinAndGoMainPanel, m_customTextMessagePanel})
    {
        // The pointer is tested before the conversion, so a panel that was not created gives a
        // null window and is skipped. Hidden panels stay hidden; only open ones are brought to the
        // front again.
        scl::IWindow* window = panel ? scl::WIN(panel) : nullptr;
        if (exHasWindow(window) && !window->isHidden())
            window->raise();
    }
}

} // namespace Poker::forms
