// The lobby's layout sections, game-type tabs and their navigation, the view-setting tab rows and the
// casino category tabs.

#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "forms/mainlobby/gametypetabbars.h"

#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "utils/ttfiltertournaments.h"

#include <QEvent>
#include <QObject>

#include <algorithm>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;

namespace
{

lum::base::logging::CLogger s_gameTypesLogger("Forms.MainLobby");

constexpr unsigned kTabButton = 0x0B;
// The tab of category i gets the id 12800 + i, so the fourth one has 12803. buildCasinoTabs uses
// the same sum to press a tab again after a rebuild.
constexpr int kCasinoTabId = 12800;

// The bars form a tree: the first four families fold into the cash row, and the cash row folds
// into the root row.
enum EGameTypeBar
{
    barOmaha,
    barStud,
    barChinese,
    barLowball,
    barCash,
    barRoot
};

// A game-type tab: its key, caption, button index, bar and grid section.
struct CGameTypeDef
{
    int key;
    const char* caption;
    int button;
    EGameTypeBar bar;
    // A pointer to member, because the table is shared by all lobbies while the section's key
    // belongs to one lobby and is known only after loadSections.
    uint64_t CMainLobby::*grid;
};

// A family's tab menu in the cash bar (the cash bar's own menu lives in the root bar).
struct CGameTypeMenuDef
{
    EGameTypeBar family;
    // The key under which the menu's own entry goes into the row above. tabBarKeyFor returns the
    // same keys, so a change here has to be made there too.
    int key;
    int button;
    const char* caption;
};

const CGameTypeMenuDef kGameTypeMenus[] = {{barOmaha, 4, 43, "dlg.mainlobby.btn-omaha-menu"},
                                           {barStud, 13, 46, "dlg.mainlobby.btn-stud-menu"},
                                           {barChinese, 17, 47, "dlg.mainlobby.btn-chinese-menu"},
                                           {barLowball, 24, 48, "dlg.mainlobby.btn-lowball-menu"},
                                           {barCash, 1, 44, "dlg.mainlobby.btn-gt-cash-games-menu"}};

// The group position of each of the fifty buttons is its index here.
const int kGameTypeGroupOrder[CMainLobby::kGameTypeButtons] = {
    0,  2, 4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15, 23, 24, 25, 26, 27, 28, 17, 18, 19, 20, 21, 22,
    29, 1, 30, 31, 40, 41, 42, 36, 34, 35, 37, 32, 33, 3,  43, 12, 46, 47, 16, 48, 44, 45, 38, 39, 49};
// The buttons whose positions m_gameTypeIndexes keeps. With the group order above, button 0 is at
// position 0, 3 at 38, 12 at 40, 16 at 43, 32 at 36, 33 at 37, 38 at 47, 39 at 48, 1 at 26 and 49
// at 49.
const int kGameTypeIndexButtons[10] = {0, 3, 12, 16, 32, 33, 38, 39, 1, 49};

bool gtHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// Tests the button pointer itself before it is turned into a window.
bool gtHasWindow(const scl::IButton* button)
{
    return button != nullptr && gtHasWindow(scl::WIN(button));
}

// The family bar that a bar's first key selects; 0 for none.
int tabBarKeyFor(int firstKey)
{
    // The keys 4, 13, 17 and 24 are the family menus, which stand in the cash row, so a row
    // starting with one of them belongs to key 1. A row that starts with a family's own tab
    // belongs to that family's menu: first key 5 gives 4, and 14 gives 13.
    switch (firstKey)
    {
    case 0:
    case 3:
    case 4:
    case 13:
    case 17:
    case 24:
    case 36:
        return 1;
    case 18:
    case 19:
    case 21:
    case 22:
    case 23:
        return 17;
    default:
        break;
    }
    if (firstKey >= 5 && firstKey <= 12)
        return 4;
    if (firstKey >= 14 && firstKey <= 16)
        return 13;
    if (firstKey >= 25 && firstKey <= 29)
        return 24;
    return 0;
}

// The lobby's rows of view-setting tabs that write their choice and refresh only when it changes.
void writeLobbySetting(const char* key, int value)
{
    cc::CAppSettings().setInt(key, value);
}

} // namespace

// The grid's section goes in first and loadGameTypeEntries adds the row's section later, so
// sectionKeys.back() is the row an entry stands in. applyStoredGameType and pressGameTypeButton
// find the root tabs by that. A key of 0, as the menu entries pass, is left out.
CMainLobby::CGameTypeEntry::CGameTypeEntry(scl::IButton* b, const CStringUtf8& c, uint64_t sectionKey,
                                           scl::IButton* d, scl::IButton* m)
    : button(b), caption(c), defaultButton(d), menuButton(m)
{
    if (sectionKey != 0)
        sectionKeys.push_back(sectionKey);
}

// --- skin: sections and game-type tabs

void CMainLobby::resetSections()
{
    // Clearing the layout makes the old keys worthless, so they go back to 0, which showSection
    // and isSectionShown take as no section. The entries are dropped as well, since they hold
    // copies of those keys.
    m_layout.clear();
    m_gameTypeSections.clear();
    m_gameTypeEntries.clear();
    for (uint64_t* key : {&m_sectionPotTypeTabs,   &m_sectionScheduledTypeTabs,
                          &m_sectionSngTypeTabs,   &m_sectionSpecialTournTypeTabs,
                          &m_sectionStakesTabs,    &m_sectionGroupActivityTabs,
                          &m_sectionFilterBar,     &m_sectionGameTablesGrid,
                          &m_sectionChineseGrid,   &m_sectionChineseOpenfaceGrid,
                          &m_sectionAllTablesGrid, &m_sectionMixedGrid,
                          &m_sectionRummyGrid,     &m_sectionTournamentsGrid,
                          &m_sectionSitAndGoGrid,  &m_sectionSpinAndGoPanel,
                          &m_sectionSpinAndGoGrid, &m_sectionMyTournamentsGrid,
                          &m_sectionCasinoPanel,   &m_sectionCasinoTabs,
                          &m_sectionRootTabBar,    &m_sectionCashTabBar})
        *key = 0;
}

void CMainLobby::loadGameTypeTabBar(std::map<int, bool>& collapsed, const CStringUtf8& path, int key)
{
    const CStringUtf8 full = skinPath() + path;
    if (loadGameTypeTabBarPanel(*this, m_gameTypeTabBars, collapsed, key, full, m_lobbySession,
                                m_notificationPump))
        return;
    // Only the missing cash bar is logged, and once for each lobby, however often the skin is
    // loaded again.
    if (key == 1 && !m_cashTablesBarLogged)
    {
        m_cashTablesBarLogged = true;
        LUM_LOG_INFO(s_gameTypesLogger, "The skin has no " + full + ": the cash row stands as plain tabs");
    }
}

// Builds the layout's sections from the controls the skin has loaded, in the order in which they
// are stacked. It has to run before loadGameTypeEntries: the entries copy the grid keys by value,
// and a key still 0 would leave them without a grid.
void CMainLobby::loadSections()
{
    using CItem = gui::CResizableLayout::Item;
    // Buttons without a window are left out, so the section can turn out empty.
    const auto tabSection = [](std::initializer_list<scl::IButton*> buttons)
    {
        gui::CResizableLayout::Section section;
        for (scl::IButton* b : buttons)
            if (gtHasWindow(b))
                section.m_sectionItems.emplace_back(scl::WIN(b), false, true);
        return section;
    };
    // A key kept in m_gameTypeSections is one that pressGameTypeButton shows or hides with each
    // switch. A section added without it would stay as it is.
    const auto append = [this](const gui::CResizableLayout::Section& section, uint64_t& key)
    {
        key = m_layout.addSection(section);
        m_gameTypeSections.push_back(key);
    };
    if (!m_potTypeTabs.isEmpty())
        append(tabSection({m_btnPotTypeFixed.get(), m_btnPotTypePotLimit.get(), m_btnPotTypeUnlimited.get(),
                           m_btnPotTypeAll.get()}),
               m_sectionPotTypeTabs);
    if (!m_scheduledTypeTabs.isEmpty())
        append(tabSection({m_btnScheduledTypeAll.get(), m_btnScheduledTypeRegular.get(),
                           m_btnScheduledTypeFreeroll.get(), m_btnScheduledTypeSatellite.get(),
                           m_btnScheduledTypeSpecial.get(), m_btnScheduledTypeSng.get()}),
               m_sectionScheduledTypeTabs);
    if (!m_sngTypeTabs.isEmpty())
        append(tabSection({m_btnSngTypeAll.get(), m_btnSngTypeSingleTable.get(),
                           m_btnSngTypeMultipleTables.get(), m_btnSngTypeHeadsUp.get(),
                           m_btnSngTypeSatellite.get(), m_btnSngTypeSpecial.get()}),
               m_sectionSngTypeTabs);
    if (!m_specialTournTypeTabs.isEmpty())
        append(tabSection({m_btnSpecialTournTypeAll.get(), m_btnSpecialTournTypeProDuel.get(),
                           m_btnSpecialTournTypeSuperProBattle.get()}),
               m_sectionSpecialTournTypeTabs);
    // The stakes and activity sections are added even if none of their buttons was loaded, unlike
    // the rows above, which need a filled group.
    append(tabSection({m_btnStakesAll.get(), m_btnStakesHigh.get(), m_btnStakesMedium.get(),
                       m_btnStakesLow.get(), m_btnStakesMicro.get()}),
           m_sectionStakesTabs);
    append(tabSection({m_btnGroupActivityAll.get(), m_btnGroupActivity1.get(), m_btnGroupActivity2.get(),
                       m_btnGroupActivity3.get(), m_btnGroupActivity4.get()}),
           m_sectionGroupActivityTabs);
    gui::CResizableLayout::Section filterBar;
    for (scl::IWindow* w :
         {scl::WIN(m_stFilterBackground.get()), scl::WIN(m_chkUseFilter.get()), scl::WIN(m_btnFilter.get()),
          scl::WIN(m_edtNameFilter.get()), scl::WIN(m_btnCustMoney1.get()), scl::WIN(m_btnPlayMoney.get())})
    {
        // A name filter edit that carries a control tag is kept out of the bar's section.
        if (!gtHasWindow(w) || (w == scl::WIN(m_edtNameFilter.get()) && !w->ctrlTag().empty()))
            continue;
        filterBar.m_sectionItems.emplace_back(w, false, true);
    }
    // The my-tournaments button joins a bar that other controls have already started, but does not
    // make one by itself.
    if (!filterBar.isEmpty() && gtHasWindow(m_btnMyTournaments.get()))
        filterBar.m_sectionItems.emplace_back(scl::WIN(m_btnMyTournaments.get()), false, true);
    // Without controls the key stays 0, and showFilterPanel makes the section once a panel needs
    // one.
    if (!filterBar.isEmpty())
        append(filterBar, m_sectionFilterBar);
    const std::pair<scl::CGrid*, uint64_t*> grids[] = {
        {m_grids[0].get(), &m_sectionGameTablesGrid},      {m_grids[1].get(), &m_sectionChineseGrid},
        {m_grids[2].get(), &m_sectionChineseOpenfaceGrid}, {m_grids[4].get(), &m_sectionAllTablesGrid},
        {m_grids[5].get(), &m_sectionMixedGrid},           {m_grids[6].get(), &m_sectionRummyGrid},
        {m_grids[7].get(), &m_sectionTournamentsGrid},     {m_grids[8].get(), &m_sectionSitAndGoGrid}};
    // A grid that was not loaded still gets its section, empty, so that its key is valid and other
    // sections can be inserted before it. m_grids[3] is not in the table; updateGameTypeView shows
    // and hides it directly.
    for (const auto& [grid, key] : grids)
    {
        gui::CResizableLayout::Section section;
        if (gtHasWindow(scl::WIN(grid)))
            section.m_sectionItems.emplace_back(scl::WIN(grid), true, true);
        append(section, *key);
    }
    if (m_spinAndGoPanel && gtHasWindow(scl::WIN(m_spinAndGoPanel)))
    {
        gui::CResizableLayout::Section section;
        section.m_sectionItems.emplace_back(scl::WIN(m_spinAndGoPanel), false, true);
        append(section, m_sectionSpinAndGoPanel);
    }
    // These two grids come after the panel's section so that the panel is stacked above them.
    for (const auto& [grid, key] :
         {std::pair<scl::CGrid*, uint64_t*>{m_grids[9].get(), &m_sectionSpinAndGoGrid},
          std::pair<scl::CGrid*, uint64_t*>{m_grids[10].get(), &m_sectionMyTournamentsGrid}})
    {
        gui::CResizableLayout::Section section;
        if (gtHasWindow(scl::WIN(grid)))
            section.m_sectionItems.emplace_back(scl::WIN(grid), true, true);
        append(section, *key);
    }
    gui::CResizableLayout::Section casino;
    if (m_casinoPanel && gtHasWindow(scl::WIN(m_casinoPanel)))
        casino.m_sectionItems.push_back(CItem(scl::WIN(m_casinoPanel), false, false));
    // Added even without a casino panel. buildCasinoTabs looks for this section to put the
    // category tabs in front of it.
    append(casino, m_sectionCasinoPanel);
}

// Builds the rows of game-type tabs from the tables above. The four families fold into the cash
// row, the cash row into the root row, and each row left standing becomes a section. The entries
// then know their menu, root tab and sections, and the button group and the stored positions are
// filled in.
void CMainLobby::loadGameTypeEntries(std::map<int, bool>& collapsed)
{
    // Key, button index and group position are three different numbers. The entry with key 18 uses
    // m_btnGameTypeTabs[23], which stands at position 13 in the group. The checks on tab indexes
    // elsewhere use positions.
    static const CGameTypeDef defs[] = {
        {2, "dlg.mainlobby.btn-gt-all", 0, barCash, &CMainLobby::m_sectionAllTablesGrid},
        {3, "dlg.mainlobby.btn-gt-holdem", 2, barCash, &CMainLobby::m_sectionGameTablesGrid},
        {5, "dlg.mainlobby.btn-gt-omaha", 4, barOmaha, &CMainLobby::m_sectionGameTablesGrid},
        {6, "dlg.mainlobby.btn-gt-omaha-hl", 5, barOmaha, &CMainLobby::m_sectionGameTablesGrid},
        {7, "dlg.mainlobby.btn-gt-omaha-5", 6, barOmaha, &CMainLobby::m_sectionGameTablesGrid},
        {8, "dlg.mainlobby.btn-gt-omaha-5-hl", 7, barOmaha, &CMainLobby::m_sectionGameTablesGrid},
        {9, "dlg.mainlobby.btn-gt-omaha-6", 8, barOmaha, &CMainLobby::m_sectionGameTablesGrid},
        {10, "dlg.mainlobby.btn-gt-omaha-6-hl", 9, barOmaha, &CMainLobby::m_sectionGameTablesGrid},
        {11, "dlg.mainlobby.btn-gt-courchevel", 10, barOmaha, &CMainLobby::m_sectionGameTablesGrid},
        {12, "dlg.mainlobby.btn-gt-drawmaha", 11, barOmaha, &CMainLobby::m_sectionGameTablesGrid},
        {14, "dlg.mainlobby.btn-gt-stud7", 13, barStud, &CMainLobby::m_sectionGameTablesGrid},
        {15, "dlg.mainlobby.btn-gt-stud7-hl", 14, barStud, &CMainLobby::m_sectionGameTablesGrid},
        {16, "dlg.mainlobby.btn-gt-razz", 15, barStud, &CMainLobby::m_sectionGameTablesGrid},
        {18, "dlg.mainlobby.btn-gt-chinese", 23, barChinese, &CMainLobby::m_sectionChineseGrid},
        {19, "dlg.mainlobby.btn-gt-chinese-of", 24, barChinese, &CMainLobby::m_sectionChineseOpenfaceGrid},
        {21, "dlg.mainlobby.btn-gt-chinese-of-pineapple", 26, barChinese,
         &CMainLobby::m_sectionChineseOpenfaceGrid},
        {22, "dlg.mainlobby.btn-gt-chinese-of-27-pineapple", 27, barChinese,
         &CMainLobby::m_sectionChineseOpenfaceGrid},
        {23, "dlg.mainlobby.btn-gt-chinese-of-pineapple-progr", 28, barChinese,
         &CMainLobby::m_sectionChineseOpenfaceGrid},
        {25, "dlg.mainlobby.btn-gt-27sd", 17, barLowball, &CMainLobby::m_sectionGameTablesGrid},
        {26, "dlg.mainlobby.btn-gt-27td", 18, barLowball, &CMainLobby::m_sectionGameTablesGrid},
        {27, "dlg.mainlobby.btn-gt-badugi", 19, barLowball, &CMainLobby::m_sectionGameTablesGrid},
        {28, "dlg.mainlobby.btn-gt-badeucy", 20, barLowball, &CMainLobby::m_sectionGameTablesGrid},
        {29, "dlg.mainlobby.btn-gt-badacey", 21, barLowball, &CMainLobby::m_sectionGameTablesGrid},
        {30, "dlg.mainlobby.btn-gt-pineapple-holdem", 29, barCash, &CMainLobby::m_sectionGameTablesGrid},
        {31, "dlg.mainlobby.btn-gt-sixplus-holdem", 30, barCash, &CMainLobby::m_sectionGameTablesGrid},
        {33, "dlg.mainlobby.btn-gt-tourn", 36, barRoot, &CMainLobby::m_sectionTournamentsGrid},
        {34, "dlg.mainlobby.btn-gt-sit-n-go", 34, barRoot, &CMainLobby::m_sectionSitAndGoGrid},
        {35, "dlg.mainlobby.btn-gt-spin-and-go", 35, barRoot, &CMainLobby::m_sectionSpinAndGoGrid},
        {36, "dlg.mainlobby.btn-gt-mixed", 1, barCash, &CMainLobby::m_sectionMixedGrid},
        {37, "dlg.mainlobby.btn-gt-rummy", 40, barRoot, &CMainLobby::m_sectionRummyGrid}};
    TGameTypeTabBars<CGameTypeEntry> tabBars;
    scl::IButton* const cashMenu = m_btnGameTypeTabs[44].get();
    // Tabs of the cash row get the cash menu as their parent at once. The others start without
    // one, and fold or the root loop below sets it.
    const auto make = [this, cashMenu](const CGameTypeDef& d)
    {
        return std::make_unique<CGameTypeEntry>(m_btnGameTypeTabs[d.button].get(),
                                                gui::CSkinLS::getText(d.caption), this->*d.grid, nullptr,
                                                d.bar == barCash ? cashMenu : nullptr);
    };
    // Folds a family (or the cash row) into the row above it: a menu with two or more members,
    // the lone member itself otherwise.
    const auto fold = [&](EGameTypeBar family)
    {
        auto& members = tabBars.family(family);
        const CGameTypeMenuDef* menu = nullptr;
        // The search finds a menu because fold is called with just the five families the table
        // lists. A new family needs a row there, as the result is used without a test.
        for (const CGameTypeMenuDef& m : kGameTypeMenus)
            if (m.family == family)
                menu = &m;
        scl::IButton* menuButton = m_btnGameTypeTabs[menu->button].get();
        // A lone member stands in the cash row itself, so its parent is the cash menu. With two or
        // more, the family's menu button comes in between.
        if (members.size() == 1)
            members.begin()->second->menuButton = cashMenu;
        else if (family != barCash)
            for (auto& [key, entry] : members)
                entry->menuButton = menuButton;
        // The menu's entry has no grid section of its own, hence the 0. Its default button is that
        // of the entry handed in, so a press on the menu opens that game. The cash menu gets no
        // parent here; the root loop below makes it its own.
        tabBars.fold(family, family == barCash ? barRoot : barCash, menu->key,
                     [&](const CGameTypeEntry& first)
                     {
                         return std::make_unique<CGameTypeEntry>(
                             menuButton, gui::CSkinLS::getText(menu->caption), 0, first.button,
                             family == barCash ? nullptr : cashMenu);
                     });
    };
    // The families come first: folding adds their menus or lone members to the cash row, which has
    // to be complete before it is folded itself.
    for (EGameTypeBar family : {barOmaha, barStud, barChinese, barLowball})
    {
        for (const CGameTypeDef& d : defs)
            if (d.bar == family)
                tabBars.family(family)[d.key] = make(d);
        fold(family);
    }
    for (const CGameTypeDef& d : defs)
        if (d.bar == barCash)
            tabBars.family(barCash)[d.key] = make(d);
    fold(barCash);
    for (const CGameTypeDef& d : defs)
        if (d.bar == barRoot)
            tabBars.family(barRoot)[d.key] = make(d);
    // A root entry is its own menu. checkParentChain and propagateDefaultButton stop climbing when
    // they meet such an entry.
    for (auto& [key, entry] : tabBars.family(barRoot))
        entry->menuButton = entry->button;
    tabBars.addTopRow(barRoot);
    auto& bars = tabBars.bars();
    // The root entries, known before any bar is placed.
    std::vector<CGameTypeEntry*> rootEntries;
    // The raw pointers stay good when the entries are moved to m_gameTypeEntries below, since
    // moving a unique_ptr leaves the object where it is.
    if (!bars.empty() && bars.back().family == barRoot)
        for (auto& [key, entry] : bars.back().tabs)
            rootEntries.push_back(entry.get());
    CGameTypeTabPlacement placement;
    placement.loadButton = [this](int id, const CStringUtf8& path, scl::IButton& button)
    { loadButton(id, path, kTabButton, CStringUtf8(), button); };
    placement.panels = &m_gameTypeTabBars;
    placement.mainControlsShown = &collapsed;
    for (auto& [bar, entries] : bars)
    {
        const bool root = bar == barRoot;
        std::vector<std::pair<scl::IButton*, CStringUtf8>> buttons;
        for (auto& [key, entry] : entries)
            buttons.emplace_back(entry->button, entry->caption);
        // Each row is put in front of the sections added so far, so the last one handled ends up
        // on top. The root row is taken from the end of the list and so stands above the others.
        const uint64_t key = m_layout.prependSection(
            placeGameTypeTabBar(placement, buttons, root, tabBarKeyFor(entries.begin()->first)));
        m_gameTypeSections.push_back(key);
        if (root)
            m_sectionRootTabBar = key;
        else if (bar == barCash)
            m_sectionCashTabBar = key;
        // A row is tied to the root tab whose default button lies in it. Rows for which no root
        // tab matches keep null, and pressGameTypeButton then reaches the root through the menus.
        CGameTypeEntry* rootEntry = nullptr;
        if (!root)
            for (CGameTypeEntry* r : rootEntries)
                for (const auto& b : buttons)
                    if (b.first == r->defaultButton)
                        rootEntry = r;
        for (auto& [k, entry] : entries)
        {
            entry->rootEntry = rootEntry;
            // Added after the grid's key, which keeps the row's section at the back of the list.
            // The key is the same for all entries of the row.
            entry->sectionKeys.push_back(key);
            m_gameTypeEntries.push_back(std::move(entry));
        }
    }
    // The group is filled only while it is empty, in the order of the table, so a position keeps
    // its meaning whether or not the skin has the button.
    if (m_gameTypeTabs.isEmpty())
        for (int position : kGameTypeGroupOrder)
            m_gameTypeTabs.add({m_btnGameTypeTabs[position].get()});
    // Looks up where the special buttons stand in the group. Button 33 is found at position 37, so
    // m_gameTypeIndexes[5] becomes 37.
    for (size_t i = 0; i < m_gameTypeIndexes.size(); ++i)
    {
        const auto* wanted = m_btnGameTypeTabs[kGameTypeIndexButtons[i]].get();
        for (size_t p = 0; p < m_gameTypeTabs.size(); ++p)
            if (m_gameTypeTabs.buttonAt(p) == wanted)
                m_gameTypeIndexes[i] = static_cast<int>(p);
    }
    // The money-type tabs move with the filter bar unless the skin puts them above the game-type tabs.
    scl::IButton* money[] = {m_btnMoneyTypePlayMoney.get(), m_btnMoneyTypeRealMoney.get(),
                             m_btnMoneyTypeCashGamePoints.get(), m_btnMoneyTypeAll.get()};
    gui::CResizableLayout::Section* filterBar = m_layout.findSection(m_sectionFilterBar);
    // The money tabs join the bar as a group of four; if one has no window, or there is no bar,
    // they stay out of the layout.
    if (!filterBar ||
        !std::all_of(std::begin(money), std::end(money), [](scl::IButton* b) { return gtHasWindow(b); }))
        return;
    int highest = INT32_MAX;
    for (size_t p = 0; p < m_gameTypeTabs.size(); ++p)
    {
        scl::IButton* b = m_gameTypeTabs.buttonAt(p);
        if (!gtHasWindow(b))
            continue;
        // A button on a bar panel has a rectangle relative to that panel, so the panel's top is
        // added: y 5 on a bar at y 60 counts as 65. Buttons that sit directly on the lobby are
        // taken as they are.
        int top = scl::WIN(b)->windowRect().y;
        if (scl::IWindow* parent = scl::WIN(b)->parentWindow(false); parent && parent != this)
            top += parent->windowRect().y;
        highest = std::min(highest, top);
    }
    if (scl::WIN(money[0])->windowRect().y < highest)
        return;
    for (scl::IButton* b : money)
        filterBar->m_sectionItems.emplace_back(scl::WIN(b), false, true);
}

// Presses the tab remembered from the last session, once for each lobby. The flag is set only when
// a root tab has been found, so a call made before the sections are there does nothing and a later
// one can still do the work.
void CMainLobby::applyStoredGameType()
{
    if (m_storedGameTypeApplied || m_sectionRootTabBar == 0)
        return;
    CGameTypeEntry* first = nullptr;
    for (const auto& entry : m_gameTypeEntries)
        if (!entry->sectionKeys.empty() && entry->sectionKeys.back() == m_sectionRootTabBar)
        {
            first = entry.get();
            break;
        }
    if (!first)
        return;
    m_storedGameTypeApplied = true;
    // The first root tab serves twice, as the value when nothing is stored and as the tab to press
    // when the stored id names none.
    const int fallback = scl::WIN(first->button)->ctrlID();
    pressGameTypeButton(cc::CAppSettings().getInt("Lobby/GameType", fallback), fallback);
    // Pressing the game type does not press the sub-tabs. The remembered scheduled or sit-and-go
    // type is therefore pressed again, which shows or hides the rows that go with it.
    if (gtHasWindow(m_btnGameTypeTabs[36].get()) &&
        m_gameTypeTabs.getPushedButton() == m_btnGameTypeTabs[36].get() &&
        m_scheduledTypeTabs.getPushedIdx() >= 0)
        scheduledTypeTabPressed(m_scheduledTypeTabs.getPushedID());
    if (gtHasWindow(m_btnGameTypeTabs[34].get()) &&
        m_gameTypeTabs.getPushedButton() == m_btnGameTypeTabs[34].get() && m_sngTypeTabs.getPushedIdx() >= 0)
        sngTypeTabPressed(m_sngTypeTabs.getPushedID());
}

// --- navigation

bool CMainLobby::isPokerLobby() const
{
    // A skin without lobby-type tabs has the poker lobby alone.
    return m_lobbyTypeTabs.isEmpty() || m_lobbyTypeTabs.getPushedButton() == m_btnLobbyTypePoker.get();
}

// Turns the pushed tabs into the position that the view code works with; -1 stands for the casino.
// An index set by showTabIndex comes first and holds until pressGameTypeButton clears it.
int CMainLobby::computeTabIndex() const
{
    if (!isPokerLobby())
        return -1;
    if (m_chosenTabIndex >= 0)
        return m_chosenTabIndex;
    // The sit-and-go choice among the scheduled types leaves button 36 pushed at position 32, yet
    // the view is that of tab 33, so 33 is returned for it.
    if (m_gameTypeTabs.getPushedButton() == m_btnGameTypeTabs[36].get() &&
        gtHasWindow(m_btnGameTypeTabs[36].get()) && !m_scheduledTypeTabs.isEmpty() &&
        m_scheduledTypeTabs.getPushedID() == 10072)
        return 33;
    return m_gameTypeTabs.getPushedIdx();
}

// Positions 0 to 31 are table tabs. Beyond them the first six entries of m_gameTypeIndexes count
// too, for example 37 and 38 with the group order above.
bool CMainLobby::isTablesTab(int tab) const
{
    if (!isPokerLobby() || tab < 0)
        return false;
    if (tab <= 31)
        return true;
    for (size_t i = 0; i <= 5; ++i)
        if (m_gameTypeIndexes[i] == tab)
            return true;
    return false;
}

// What is left from 32 on once the table tabs and the promotions and rewards tabs, at 47 and 48,
// are taken out. The casino has no such tab.
bool CMainLobby::isTournamentsTab(int tab) const
{
    return isPokerLobby() && tab >= 32 && !isTablesTab(tab) && tab != m_gameTypeIndexes[6] &&
           tab != m_gameTypeIndexes[7];
}

// Compares a control id with the button at a position. A position outside the group gives false,
// so ranges can be tested without checking the group's size.
bool CMainLobby::isTabAt(int ctrlId, int position) const
{
    if (position < 0 || static_cast<size_t>(position) >= m_gameTypeTabs.size())
        return false;
    scl::IButton* b = m_gameTypeTabs.buttonAt(static_cast<size_t>(position));
    return gtHasWindow(b) && scl::WIN(b)->ctrlID() == ctrlId;
}

CMainLobby::CGameTypeEntry* CMainLobby::entryOf(const scl::IButton* button) const
{
    for (const auto& entry : m_gameTypeEntries)
        if (entry->button == button)
            return entry.get();
    return nullptr;
}

// Goes by the control id, so buttons without a window are passed over. Null means that no placed
// tab has this id, as can happen with an id stored under another skin.
CMainLobby::CGameTypeEntry* CMainLobby::entryOfId(int ctrlId) const
{
    for (const auto& entry : m_gameTypeEntries)
        if (gtHasWindow(entry->button) && scl::WIN(entry->button)->ctrlID() == ctrlId)
            return entry.get();
    return nullptr;
}

// Marks the menus above a tab. For a game in the Omaha family the path is button 43, then 44,
// where it ends because the root entry is its own menu. A button without an entry also ends it.
void CMainLobby::checkParentChain(scl::IButton* button)
{
    while (button)
    {
        m_gameTypeTabs.check(button, true);
        CGameTypeEntry* entry = entryOf(button);
        if (!entry || !entry->menuButton || entry->menuButton == button)
            return;
        button = entry->menuButton;
    }
}

// Stores the chosen tab as the default of each menu above it, so that the next press on a menu
// returns to that game. It climbs the same chain as checkParentChain and ends at the same place.
void CMainLobby::propagateDefaultButton(scl::IButton* menu, scl::IButton* chosen)
{
    while (menu)
    {
        CGameTypeEntry* parent = entryOf(menu);
        if (!parent)
            return;
        parent->defaultButton = chosen;
        if (parent->rootEntry)
            parent->rootEntry->defaultButton = chosen;
        if (parent->menuButton == menu)
            return;
        menu = parent->menuButton;
    }
}

void CMainLobby::showSection(uint64_t key, bool show)
{
    // A key of 0 stands for a section the skin does not have, so callers need no test of their
    // own.
    if (key == 0)
        return;
    if (show)
        m_layout.showSection(key);
    else
        m_layout.hideSection(key);
}

bool CMainLobby::isSectionShown(uint64_t key)
{
    gui::CResizableLayout::Section* section = key ? m_layout.findSection(key) : nullptr;
    return section && section->isVisible();
}

void CMainLobby::relayout()
{
    m_layout.layout();
}

// Answers a click on a tab or menu. The tab is pushed first, because updateGameTypeView reads the
// view from the pushed button; the sub-tabs of tournaments and sit-and-go follow last, since they
// show and hide sections on top of that.
void CMainLobby::gameTypeTabPressed(int ctrlId)
{
    // Menus above the current tab are checked, so a click on one of them does nothing either.
    // lobbyTypeTabPressed resets the group first in order to get past this test.
    if (m_gameTypeTabs.isPushedOrChecked(ctrlId))
        return;
    pressGameTypeButton(ctrlId, 0);
    updateGameTypeView();
    if (gtHasWindow(m_btnGameTypeTabs[36].get()) &&
        m_gameTypeTabs.getPushedButton() == m_btnGameTypeTabs[36].get() && !m_scheduledTypeTabs.isEmpty())
        scheduledTypeTabPressed(m_scheduledTypeTabs.getPushedID());
    if (gtHasWindow(m_btnGameTypeTabs[34].get()) &&
        m_gameTypeTabs.getPushedButton() == m_btnGameTypeTabs[34].get() && !m_sngTypeTabs.isEmpty())
        sngTypeTabPressed(m_sngTypeTabs.getPushedID());
}

// Pushes a game-type tab, marks its menus, stores the choice and shows the sections that go with
// it. In the casino it only switches sections. It does not touch m_activeTabIndex;
// updateGameTypeView does that afterwards.
void CMainLobby::pressGameTypeButton(int ctrlId, int fallbackCtrlId)
{
    // A press on a tab ends a view that showTabIndex had opened. This comes before computeTabIndex
    // is asked below, or the old index would win.
    m_chosenTabIndex = -1;
    std::vector<uint64_t> shown;
    scl::IButton* chosen = nullptr;
    const bool poker = isPokerLobby();
    if (poker)
    {
        m_gameTypeTabs.reset();
        CGameTypeEntry* e = entryOfId(ctrlId);
        if (!e)
        {
            // An id that names no tab is taken out of the settings, so that it is not tried again
            // at the next start.
            cc::CAppSettings().remove("Lobby/GameType");
            e = entryOfId(fallbackCtrlId);
        }
        if (!e)
        {
            // Neither names a tab (the poker lobby after a casino start): the root bar's first tab.
            for (const auto& entry : m_gameTypeEntries)
                if (!entry->sectionKeys.empty() && entry->sectionKeys.back() == m_sectionRootTabBar)
                {
                    e = entry.get();
                    break;
                }
        }
        if (!e)
            return;
        if (e->menuButton)
            checkParentChain(e->menuButton);
        else if (e->rootEntry)
            checkParentChain(e->rootEntry->button);
        // The entry's own sections: its grid, if it has one, and its row. For a menu they are
        // replaced below by those of the tab it opens.
        shown = e->sectionKeys;
        // A menu is not pushed itself but opens its default tab. If the Omaha menu holds button 4
        // as its default, button 4 is pushed and stored, its menus are checked, and its grid and
        // row are shown.
        if (e->defaultButton)
        {
            chosen = e->defaultButton;
            m_gameTypeTabs.push(chosen);
            writeLobbySetting("Lobby/GameType", scl::WIN(chosen)->ctrlID());
            if (e->rootEntry)
                e->rootEntry->defaultButton = chosen;
            CGameTypeEntry* c = entryOf(chosen);
            if (c && c->menuButton && !m_gameTypeTabs.isPushedOrChecked(scl::WIN(c->menuButton)->ctrlID()))
                checkParentChain(c->menuButton);
            if (c)
                shown = c->sectionKeys;
        }
        else
        {
            // A tab without a default is a game of its own. It becomes the default of the tabs
            // above it, directly through its root entry or else by climbing the menus.
            chosen = e->button;
            m_gameTypeTabs.push(chosen);
            if (e->rootEntry)
                e->rootEntry->defaultButton = chosen;
            else
                propagateDefaultButton(e->menuButton, chosen);
            writeLobbySetting("Lobby/GameType", scl::WIN(chosen)->ctrlID());
        }
        // A tab on a toggled bar shows the half of the bar that holds it.
        scl::IWindow* parent = chosen ? scl::WIN(chosen)->parentWindow(false) : nullptr;
        if (auto* bar = dynamic_cast<CToggledControlsBarPanel*>(parent))
        {
            if (bar->isRegularControl(chosen) && !bar->isCollapsed())
                bar->showRegularTabs(false);
            else if (bar->isOverflowControl(chosen) && bar->isCollapsed())
                bar->showOverflowTabs(false);
        }
    }
    else if (m_lobbyTypeTabs.getPushedIdx() >= 0)
    {
        shown = {m_sectionCasinoPanel, m_sectionCasinoTabs};
    }
    // This has to come before the loop over m_gameTypeSections. showFilterPanel can add the filter
    // bar's key to that list or remove it, which would break a loop already under way, and the
    // loop also sets whether a new bar is shown.
    const int index = computeTabIndex();
    showFilterPanelFor(index);
    if (shown.empty() || m_gameTypeSections.empty())
        return;
    // In the casino no tab is chosen, and -1 is passed on in place of an id.
    const int t = chosen ? scl::WIN(chosen)->ctrlID() : -1;
    // The ranges hold group positions, with both ends included.
    const auto tabIn = [this, t](std::initializer_list<std::pair<int, int>> ranges)
    {
        for (const auto& [from, to] : ranges)
            for (int p = from; p <= to; ++p)
                if (isTabAt(t, p))
                    return true;
        return false;
    };
    for (uint64_t k : m_gameTypeSections)
    {
        bool show = std::find(shown.begin(), shown.end(), k) != shown.end();
        // The casino shows nothing but its two sections, so the additions below are for the poker
        // lobby alone.
        if (poker)
        {
            // Rows tested with a negated range are shown unless the tab lies in it. The tab at
            // position 1 gets the pot types, while position 2 lies in {2, 24} and does not.
            // Position 32 loses the cash row and gains the scheduled types. The numbers are group
            // positions, so a change to kGameTypeGroupOrder has to be followed here.
            if (k == m_sectionRootTabBar)
                show = true;
            else if (k == m_sectionPotTypeTabs)
                show = show || !tabIn({{2, 24}, {26, 26}, {29, 34}, {36, 44}, {47, 49}});
            else if (k == m_sectionCashTabBar)
                show = show || !tabIn({{29, 34}, {37, 37}, {47, 48}});
            else if (k == m_sectionScheduledTypeTabs)
                show = show || isTabAt(t, 32);
            else if (k == m_sectionSngTypeTabs)
                show = show || isTabAt(t, 33);
            else if (k == m_sectionSpinAndGoPanel)
                show = show || isTabAt(t, 34);
            else if (k == m_sectionPromotions || k == m_sectionRewards)
                show = show || isTabAt(t, k == m_sectionPromotions ? 47 : 48);
            else if (k == m_sectionGroupActivityTabs)
                show = show || !tabIn({{32, 34}, {47, 48}});
            else if (k == m_sectionFilterBar)
                show = show || !tabIn({{34, 34}, {47, 48}});
            // The stakes tabs never come with a game-type switch.
        }
        showSection(k, show);
    }
    // The layout runs once, after each section has its new state.
    relayout();
}

// Brings the lobby in line with the tab that is pushed now. Lists, timers and banner are renewed
// only if the view has changed; labels, boxes and panels are set each time. The sections should be
// switched before this, since controls of a hidden section stay hidden.
void CMainLobby::updateGameTypeView()
{
    const int previous = m_activeTabIndex;
    m_activeTabIndex = computeTabIndex();
    m_selectedTournamentId = 0;
    const int index = m_activeTabIndex;
    const bool changed = index != previous;
    // A control of a section the view hides stays hidden with it: the Spin & Go page has no filter
    // bar, so none of the bar's tournament buttons.
    const auto hiddenWithSection = [this](const scl::IWindow* w)
    {
        // A control can be in more than one section; a single visible one is enough to let it
        // show. A control that is in no section is not held back.
        bool hidden = false;
        for (uint64_t key : m_gameTypeSections)
            if (const gui::CResizableLayout::Section* section = m_layout.findSection(key);
                section != nullptr && section->findItem(w) != nullptr)
            {
                if (section->isVisible())
                    return false;
                hidden = true;
            }
        return hidden;
    };
    const auto show = [&hiddenWithSection](scl::IWindow* w, bool on)
    {
        if (gtHasWindow(w))
            w->showWindow(on && !hiddenWithSection(w));
    };
    if (changed)
    {
        // The timers stop before the lists are emptied, so that neither goes on for the view being
        // left. Tournament views start the list timer again further down.
        killTimer(kDetailsTimer);
        killTimer(kListTimer);
        m_listTimerRunning = false;
        emptyLists();
        // The players beside the lists are the chosen table's of the view on screen: none yet.
        m_selectedTablePlayers.clear();
        for (auto& grid : m_grids)
            if (gtHasWindow(scl::WIN(grid.get())))
                grid->applySortIndicator();
        for (scl::IStatic* s : {m_lblTableName.get(), m_lblTableInfo.get(), m_stComment.get()})
            if (gtHasWindow(scl::WIN(s)))
                scl::WIN(s)->setText(CStringUtf8());
    }
    const bool tables = isTablesTab(index);
    const bool tournaments = isTournamentsTab(index);
    // Without a label of its own for tournaments, the tables label stands in for it in those
    // views.
    const bool tournamentsLabel = gtHasWindow(scl::WIN(m_lblTournamentsList.get()));
    show(scl::WIN(m_lblTablesList.get()), tables || (tournaments && !tournamentsLabel));
    show(scl::WIN(m_lblTableDetails.get()), tables || tournaments);
    show(scl::WIN(m_lblAnnouncements.get()), tables || tournaments);
    show(scl::WIN(m_lblTableName.get()), tables || tournaments);
    show(scl::WIN(m_lblTableInfo.get()), tables || tournaments);
    show(scl::WIN(m_lblTournamentsList.get()), tournaments);
    scl::IWindow* info = scl::WIN(m_grids[3].get());
    if (gtHasWindow(info))
    {
        // The grid that goes with a chosen table is also switched off, not just hidden, on
        // tournament tabs and on the tab in m_gameTypeIndexes[5].
        const bool on = tables && index != m_gameTypeIndexes[5];
        info->showWindow(on);
        info->setEnabled(on);
    }
    show(scl::WIN(m_chkHideFull.get()), tables);
    show(scl::WIN(m_chkHideEmpty.get()), tables);
    for (scl::IWindow* w :
         {scl::WIN(m_chkShowReg.get()), scl::WIN(m_btnMyTournaments.get()), scl::WIN(m_stLabelComment.get()),
          scl::WIN(m_stComment.get()), scl::WIN(m_edtNameFilter.get()), scl::WIN(m_btnCustMoney1.get())})
        show(w, tournaments);
    show(scl::WIN(m_chkHidePlayMoney.get()), false);
    // The rummy tab lists play-money tables only: the play-money toggle has nothing to choose there.
    show(scl::WIN(m_btnPlayMoney.get()), !isRummyTab(index));
    if (gtHasWindow(scl::WIN(m_chkUseFilter.get())))
    {
        // Stays null for the tabs that have no filter here, tab 34 among them, and the box then
        // keeps its state. Tab 13 and tabs 14 to 18 read two different filters.
        const utils::TTFilter* useFilter = nullptr;
        if (tables)
            useFilter = index == 13                  ? &utils::chineseTablesFilter()
                        : index >= 14 && index <= 18 ? &utils::chineseOFTablesFilter()
                                                     : &utils::tablesFilter();
        else if (tournaments && index != 34)
            useFilter = index == 32   ? static_cast<const utils::TTFilter*>(&utils::tournamentsFilter())
                        : index == 33 ? &utils::sitAndGoTournamentsFilter()
                                      : &utils::playerTournamentsFilter();
        if (useFilter)
            m_chkUseFilter->setCheckState(useFilter->m_useAdvancedOptions, false);
    }
    // The panels get the filter of the new view before one of them is shown.
    handToFilterPanels(index);
    showFilterPanelFor(index);
    showPromotionsPanels();
    // A tournament view asks for its lists at once and then again at the set interval.
    if (tournaments && changed)
    {
        requestLists(false);
        setTimer(kListTimer, m_tournamentsListUpdateInterval, true);
        m_listTimerRunning = true;
    }
    if (changed)
    {
        changeGameTypeBanner(!resLoader().isScaled());
        updatePlayerInfo();
    }
    applyPokerSidePanel();
    // The filters of the other panels take over the money type of the view's filter, so a switch
    // of view does not change it.
    if (isPokerLobby() && isGridVisible())
        shareMoneyType(viewFilter());
    // The details follow the view: a tournament's details never stay over another view's rows.
    if (changed)
        m_selectedTournament = CTournamentInfoEx();
    updateSelectedTournamentDetails();
    updateConnectionState();
    enableControlsNow();
}

// Shows the banner for the active view. A page of its own in the skin is preferred, with the
// common banner as fallback; if the skin has neither, no banner is left.
void CMainLobby::changeGameTypeBanner(bool scaled)
{
    if (m_gameTypeTabs.getPushedIdx() < 0 || !isPokerLobby())
    {
        destroyPanel(m_gameTypeBannerPanel);
        return;
    }
    const int index = m_activeTabIndex;
    // The order of the tests matters. Promotions and rewards are named before the general tests,
    // and 34 and 33 come before the test for any tournament tab, which leaves 32 as "mtt". Table
    // tabs not named above end as "cash".
    const char* type = index == m_gameTypeIndexes[6]           ? "promo"
                       : index == m_gameTypeIndexes[7]         ? "rewards"
                       : isTournamentsTab(index) && index > 34 ? "mytourns"
                       : index == 34                           ? "spins"
                       : index == 33                           ? "sng"
                       : isTournamentsTab(index)               ? "mtt"
                       : index == m_gameTypeIndexes[5]         ? "rapid"
                       : index >= 13 && index <= 18            ? "chinese"
                       : isRummyTab(index)                     ? "rummy"
                                                               : "cash";
    CStringUtf8 path = skinPath() + "/gametype_banner[type=" + type + "]";
    // A typed banner shows its own page; the common one is told the type.
    const bool common = !resLoader().hasNode(path);
    auto* banner = dynamic_cast<CGameTypeBannerPanel*>(m_gameTypeBannerPanel);
    // A typed page is loaded in the session's language: another language loads it anew.
    const CStringUtf8 language = CLocalizedStringBundle::instance().suffix();
    // A banner is kept only if it has a page of its own and still has the right type and language.
    // The common one is made anew each time.
    if (common || !banner || banner->panelType() != type || m_gameTypeBannerLanguage != language)
        destroyPanel(m_gameTypeBannerPanel);
    if (common)
    {
        path = skinPath() + "/gametype_banner[type=common]";
        if (!resLoader().hasNode(path))
            return;
    }
    IMainLobbyFactory* factory = mainLobbyFactory();
    if (!factory)
        return;
    if (!m_gameTypeBannerPanel)
    {
        m_gameTypeBannerPanel = createPanel(
            this, [this, factory, path] { return factory->createGameTypeBanner(*this, path); }, scaled, true);
        m_gameTypeBannerLanguage = language;
    }
    if (!m_gameTypeBannerPanel)
        return;
    if (scl::WIN(m_gameTypeBannerPanel)->isHidden())
        scl::WIN(m_gameTypeBannerPanel)->showWindow(true);
    if (auto* created = dynamic_cast<CGameTypeBannerPanel*>(m_gameTypeBannerPanel))
    {
        // The banner keeps its view's type (a typed page has no script to be told it).
        created->setPanelType(type);
        // A new banner starts from the jackpot the lobby last read; rummy has no poker jackpot.
        if (!m_lastJackPot.empty() && CGameTypeBannerPanel::showsPokerJackpot(type))
            created->setJackPot(m_lastJackPot);
    }
}

// The poker side panel gives way on the rummy tab. CSidePanelGuard asks this again at each show
// event, so the answer has to follow the current tab.
bool CMainLobby::pokerSidePanelAway() const
{
    return m_gameTypeTabs.getPushedIdx() >= 0 && isRummyTab(m_activeTabIndex);
}

// Collects the windows that come and go together: the jackpot plate, its background and label, and
// the banners. Those without a window are left out, so the list holds what can be shown or hidden
// right away.
std::vector<scl::IWindow*> CMainLobby::pokerSidePanelWindows() const
{
    std::vector<scl::IWindow*> windows;
    const auto add = [&windows](scl::IWindow* w)
    {
        if (gtHasWindow(w))
            windows.push_back(w);
    };
    if (m_jackpotPanel)
        add(scl::WIN(m_jackpotPanel));
    add(scl::WIN(m_stJackpotBackground.get()));
    add(scl::WIN(m_stJackpotLabel.get()));
    for (const auto& b : m_banners)
        add(scl::WIN(b.get()));
    return windows;
}

void CMainLobby::applyPokerSidePanel()
{
    const bool away = pokerSidePanelAway();
    // One guard serves all these windows and lives on across view changes. It decides by calling
    // pokerSidePanelAway, so it does not have to be removed when the panel returns.
    if (!m_sidePanelGuard)
        m_sidePanelGuard = std::make_unique<CSidePanelGuard>([this] { return pokerSidePanelAway(); });
    scl::IWindow* plate = m_jackpotPanel ? scl::WIN(m_jackpotPanel) : nullptr;
    // A tile a dialog covers shows its still image in its place: away, the image goes with it.
    if (away)
        for (const auto& b : m_banners)
            if (scl::IStatic* still = b ? b->snapshot() : nullptr; still && scl::WIN(still)->isWindow())
                scl::WIN(still)->destroyWindow();
    for (scl::IWindow* w : pokerSidePanelWindows())
    {
        // Watching a window again changes nothing; a window made by a load is watched from here on.
        if (QObject* object = w->qObject())
            object->installEventFilter(m_sidePanelGuard.get());
        // While away, visible windows are hidden and the rest left alone. On the way back, windows
        // that are already visible need nothing, so just the hidden ones go on to the steps below.
        if (away || !w->isHidden())
        {
            if (away && !w->isHidden())
                w->showWindowImmediately(false);
            continue;
        }
        // A tile a dialog still covers stays behind its still image until the dialog goes.
        if (w != plate && !m_coverings.switches(false, w, scl::CPosition()))
            continue;
        w->showWindowImmediately(true);
    }
    // The plate is back as it would stand now: with no jackpot to show it hides itself again.
    if (!away && plate != nullptr)
        if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(m_jackpotPanel))
            dialog->EnableControls();
}

bool CMainLobby::CSidePanelGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Show events pass as long as the side panel is in place. While it is away the window is
    // hidden again at once and the event is stopped, so that other code may show these windows
    // without knowing about the view.
    if (event->type() != QEvent::Show || !m_away())
        return false;
    scl::IWindow* window = scl::IWindow::windowFromQObject(watched);
    // The window found has to be the watched object itself, otherwise another window would be
    // hidden in its place.
    if (window == nullptr || window->qObject() != watched)
        return false;
    window->showWindowImmediately(false);
    return true;
}

// Opens a view by its index without pushing a tab. The index is kept in m_chosenTabIndex, which
// computeTabIndex prefers, so the view lasts until a game-type tab is pressed.
void CMainLobby::showTabIndex(int index)
{
    m_chosenTabIndex = index;
    showFilterPanelFor(index);
    updateGameTypeView();
}

void CMainLobby::lobbyTypeTabPressed(int ctrlId)
{
    if (m_lobbyTypeTabs.getPushedID() == ctrlId)
        return;
    m_lobbyTypeTabs.push(ctrlId);
    if (isPokerLobby())
    {
        // The pushed id is read before the reset clears it. The reset is needed because
        // gameTypeTabPressed does nothing for a tab that is already pushed.
        const int pushed = m_gameTypeTabs.getPushedID();
        m_gameTypeTabs.reset();
        gameTypeTabPressed(pushed);
        return;
    }
    updateGameTypeView();
    // In the casino the ids are not looked at; the call is made to switch the sections.
    pressGameTypeButton(-1, 0);
    if (!m_casinoPanel || !gtHasWindow(scl::WIN(m_casinoPanel)))
        return;
    if (m_casinoTabButtons.empty())
    {
        scl::WIN(m_casinoPanel)->raise();
        return;
    }
    // Each raise puts a tab above the one before, so the first tab is the lowest of them. Setting
    // the page under that one puts it beneath the whole row.
    for (scl::IButton* b : m_casinoTabButtons)
        if (gtHasWindow(b))
            scl::WIN(b)->raise();
    scl::WIN(m_casinoPanel)->stackUnder(scl::WIN(m_casinoTabButtons.front()));
}

// --- view settings

void CMainLobby::pushTab(scl::CButtonsGroup& group, const char* key, int ctrlId)
{
    // A click on the tab already pushed neither refreshes the list nor writes the setting.
    if (group.getPushedID() == ctrlId)
        return;
    group.push(ctrlId);
    refreshList();
    writeLobbySetting(key, ctrlId);
}

void CMainLobby::moneyTypeTabPressed(int ctrlId)
{
    // Cleared before pushTab, which returns early for a tab already pushed: a click on that tab
    // also counts as the user's choice.
    m_moneyTypeAwaitsDefault = false;
    pushTab(m_moneyTypeTabs, "Lobby/MoneyType", ctrlId);
}

void CMainLobby::potTypeTabPressed(int ctrlId)
{
    pushTab(m_potTypeTabs, "Lobby/PotType", ctrlId);
}

void CMainLobby::specialTournTypeTabPressed(int ctrlId)
{
    pushTab(m_specialTournTypeTabs, "Lobby/SpecialTournType", ctrlId);
}

void CMainLobby::stakesTabPressed(int ctrlId)
{
    pushTab(m_stakesTabs, "Lobby/Stakes", ctrlId);
}

void CMainLobby::groupActivityTabPressed(int ctrlId)
{
    pushTab(m_groupActivityTabs, "Lobby/GroupActivity", ctrlId);
}

void CMainLobby::scheduledTypeTabPressed(int ctrlId)
{
    // Taken before the new tab is pushed and the view updated, because it tells whether the user
    // is leaving a sit-and-go view.
    const bool wasSng = m_activeTabIndex >= 33 && isTournamentsTab(m_activeTabIndex);
    m_scheduledTypeTabs.push(ctrlId);
    // These two types leave the stakes row as it is. The others hide it, and 10071 alone brings up
    // the row of special types.
    if (ctrlId == 10068 || ctrlId == 10070)
    {
        showSection(m_sectionSpecialTournTypeTabs, false);
    }
    else
    {
        showSection(m_sectionStakesTabs, false);
        showSection(m_sectionSpecialTournTypeTabs, ctrlId == 10071);
    }
    if (ctrlId == 10072 && gtHasWindow(m_btnScheduledTypeSng.get()))
    {
        // With 10072 pushed, computeTabIndex gives 33 in place of 32, so updateGameTypeView takes
        // this as a new view and loads its lists. The two grids share the tournaments tab and are
        // therefore swapped by hand.
        if (!wasSng)
            updateGameTypeView();
        showSection(m_sectionSitAndGoGrid, true);
        showSection(m_sectionTournamentsGrid, false);
        relayout();
    }
    else if (wasSng)
    {
        // The way back from 33 to 32: the view is updated first and the grids are then swapped the
        // other way round.
        updateGameTypeView();
        showSection(m_sectionTournamentsGrid, true);
        showSection(m_sectionSitAndGoGrid, false);
        relayout();
    }
    else
    {
        // The view stays the same, so arranging the rows and filtering the list again is enough.
        relayout();
        refreshList();
    }
    writeLobbySetting("Lobby/ScheduledType", ctrlId);
}

// The sit-and-go counterpart of scheduledTypeTabPressed. It does not change the view, so the list
// is refreshed in each case; 10977 is the one type that shows the row of special types.
void CMainLobby::sngTypeTabPressed(int ctrlId)
{
    m_sngTypeTabs.push(ctrlId);
    if (ctrlId == 10972 || ctrlId == 10976)
    {
        showSection(m_sectionStakesTabs, false);
        showSection(m_sectionSpecialTournTypeTabs, false);
    }
    else if (ctrlId == 10977)
    {
        showSection(m_sectionStakesTabs, false);
        showSection(m_sectionSpecialTournTypeTabs, true);
    }
    else
    {
        showSection(m_sectionSpecialTournTypeTabs, false);
    }
    relayout();
    refreshList();
    writeLobbySetting("Lobby/SnGType", ctrlId);
}

void CMainLobby::showCasinoCategories(const CCasinoCategories& categories, bool fromPanel)
{
    std::vector<CCasinoCategory> records;
    for (const auto& [id, name] : categories)
        records.push_back({id, name});
    buildCasinoTabs(records, fromPanel);
}

// Makes one tab for each category of the casino page and can be called again when the page names
// others. The old tabs go first, and the position of the pushed one is kept so that it can be
// pressed again.
void CMainLobby::buildCasinoTabs(const std::vector<CCasinoCategory>& categories, bool fromPanel)
{
    int position = -1;
    if (!m_casinoTabButtons.empty())
    {
        position = m_casinoTabs.getPushedIdx();
        m_gameTypeSections.erase(
            std::remove(m_gameTypeSections.begin(), m_gameTypeSections.end(), m_sectionCasinoTabs),
            m_gameTypeSections.end());
        // The section and the group hold pointers to the buttons, so both are cleared before the
        // buttons are deleted.
        m_layout.removeSection(m_sectionCasinoTabs);
        m_sectionCasinoTabs = 0;
        m_casinoTabs.clear();
        for (scl::IButton* b : m_casinoTabButtons)
            delete b;
        m_casinoTabButtons.clear();
    }
    gui::CResLoader& loader = resLoader();
    // A call from the page comes after the skin has been loaded, when the loader may no longer be
    // scaled. Scaling set here is reset after the loop; scaling that was already on is left alone.
    const bool scaleHere = fromPanel && !loader.isScaled();
    if (scaleHere)
        UpdateResLoaderScale(loader);
    gui::CResizableLayout::Section section;
    const uint32_t count = static_cast<uint32_t>(categories.size());
    for (uint32_t i = 0; i < count; ++i)
    {
        const CCasinoCategory& category = categories[i];
        auto button = std::unique_ptr<scl::IButton>(scl::IButton::createInstance(0, this, true));
        const CStringUtf8 stringId = "dlg.mainlobby.btn-filter-casinogames-" + category.id;
        CStringUtf8 text;
        // A translated caption is preferred. Otherwise the category's name is used with its
        // underscores turned to spaces, so "table_games" reads "table games".
        if (gui::CSkinLS::hasText(stringId))
        {
            text = gui::CSkinLS::getText(stringId);
        }
        else
        {
            std::string name = category.name.toStdString();
            std::replace(name.begin(), name.end(), '_', ' ');
            text = CStringUtf8(name.c_str());
        }
        // A skin can place the tabs by their number: the second of five looks for tab_2_out_of_5.
        // If that node is missing, the one named after the category's id is used.
        const CStringUtf8 numbered = skinPath() + "/casino_game_type_tabs/tab_" +
                                     CStringUtf8::fromUInt32(i + 1, 10) + "_out_of_" +
                                     CStringUtf8::fromUInt32(count, 10);
        const CStringUtf8 path =
            loader.hasNode(numbered) ? numbered : skinPath() + "/casino_game_type_tabs/" + category.id;
        try
        {
            if (!loader.hasNode(path))
                throw lum::base::xml::EXmlNullNode();
            loader.loadButton(this, kCasinoTabId + static_cast<int>(i), path, kTabButton, text, *button);
            // The tag keeps the id in front of the bar character. casinoTabPressed cuts it there
            // to learn the category.
            scl::WIN(button.get())->setCtrlTag(category.id + "|" + category.name);
            // Tabs the page names after the load stand below the menu bar, as the loaded controls do.
            if (const int bar = scl::CWidgetForm::menuBarHeight(); fromPanel && bar != 0)
            {
                scl::CPosition place = scl::CTRL(button.get())->originalPosition();
                place.y += bar;
                scl::CTRL(button.get())->setOriginalPosition(place);
                scl::WIN(button.get())->setWindowRect(place);
                scl::CTRL(button.get())->recalcPosition();
            }
        }
        catch (const EXmlException&)
        {
            // A category whose button cannot be loaded gets no tab, and the loop goes on with the
            // next. The unique_ptr deletes the button.
            continue;
        }
        if (!gtHasWindow(button.get()))
            continue;
        // From here on the plain pointer in m_casinoTabButtons owns the button, and the next
        // rebuild deletes it.
        scl::IButton* b = button.release();
        m_casinoTabs.add({b});
        section.m_sectionItems.emplace_back(scl::WIN(b), false, true);
        m_casinoTabButtons.push_back(b);
    }
    if (scaleHere)
        loader.resetScaling();
    if (m_casinoTabButtons.empty())
        return;
    const bool casino = !isPokerLobby();
    for (scl::IButton* b : m_casinoTabButtons)
        scl::WIN(b)->showWindowImmediately(casino);
    // The tabs stand over the page: their section goes just above the panel's in the stack, else a
    // later layout packs them under the page.
    m_sectionCasinoTabs = m_sectionCasinoPanel != 0 && m_layout.findSection(m_sectionCasinoPanel) != nullptr
                              ? m_layout.insertSection(section, m_sectionCasinoPanel)
                              : m_layout.addSection(section);
    // In the poker lobby the new tabs wait hidden until the casino is opened.
    if (!casino)
        m_layout.hideSection(m_sectionCasinoTabs);
    m_gameTypeSections.push_back(m_sectionCasinoTabs);
    if (position < 0)
        return;
    // Fewer categories can have come back: position 4 becomes 2 when three tabs are left.
    position = std::min(position, static_cast<int>(m_casinoTabButtons.size()) - 1);
    // The press is posted and not made here. The first tab is only pushed, without setting a
    // category on the page, while another one goes through casinoTabPressed and does.
    if (position == 0)
        postCall([this] { m_casinoTabs.pushByIdx(0); }, true);
    else
        postCall([this, position] { casinoTabPressed(kCasinoTabId + position); }, true);
}

void CMainLobby::casinoTabPressed(int ctrlId)
{
    if (m_casinoTabs.getPushedID() == ctrlId)
        return;
    m_casinoTabs.push(ctrlId);
    scl::IButton* pushed = m_casinoTabs.getPushedButton();
    if (!pushed)
        return;
    std::string category = scl::WIN(pushed)->ctrlTag().toStdString();
    // The tag "slots|Slots" gives "slots". The category "all" is passed to the page as "-1".
    category = category.substr(0, category.find('|'));
    if (category == "all")
        category = "-1";
    m_casinoCategory = CStringUtf8(category.c_str());
    if (m_casinoPanel)
        if (auto* casino = dynamic_cast<ICasinoCategoryPanel*>(m_casinoPanel))
            casino->setCategory(m_casinoCategory);
}

void CMainLobby::webViewCloseRequested(scl::IBanner* banner)
{
    // Two banners are handled here. The one with id 10956 opens the login dialog, unless a login
    // is already on offer, and 10955 closes the lobby.
    if (!banner)
        return;
    const int id = scl::WIN(banner)->ctrlID();
    if (id == 10956)
    {
        IMainLobbyManager* manager = mainLobbyManager();
        if (manager && !manager->isLoginOffered())
            manager->showLoginDialog(*this);
    }
    else if (id == 10955)
    {
        // The page's close goes through the lobby's own closing (question, tables, chat setting).
        closeDialog(0);
    }
}

// --- what the tests read

CToggledControlsBarPanel* CMainLobby::gameTypeTabBar(int familyKey) const
{
    // find is used so that a family without a bar gives null and no empty entry is added to the
    // map.
    const auto it = m_gameTypeTabBars.find(familyKey);
    return it == m_gameTypeTabBars.end() ? nullptr : it->second;
}

uint64_t CMainLobby::sectionKey(const CStringUtf8& name) const
{
    const std::pair<const char*, uint64_t> keys[] = {{"pot-type", m_sectionPotTypeTabs},
                                                     {"scheduled-type", m_sectionScheduledTypeTabs},
                                                     {"sng-type", m_sectionSngTypeTabs},
                                                     {"special-type", m_sectionSpecialTournTypeTabs},
                                                     {"stakes", m_sectionStakesTabs},
                                                     {"group-activity", m_sectionGroupActivityTabs},
                                                     {"filter-bar", m_sectionFilterBar},
                                                     {"game-tables", m_sectionGameTablesGrid},
                                                     {"all-tables", m_sectionAllTablesGrid},
                                                     {"chinese", m_sectionChineseGrid},
                                                     {"tournaments", m_sectionTournamentsGrid},
                                                     {"sit-and-go", m_sectionSitAndGoGrid},
                                                     {"casino-panel", m_sectionCasinoPanel},
                                                     {"casino-tabs", m_sectionCasinoTabs},
                                                     {"root-bar", m_sectionRootTabBar},
                                                     {"cash-bar", m_sectionCashTabBar},
                                                     {"rummy", m_sectionRummyGrid}};
    // A name that is not in the table and a section that was not loaded both give 0.
    for (const auto& [n, key] : keys)
        if (name == n)
            return key;
    return 0;
}

} // namespace Poker::forms
