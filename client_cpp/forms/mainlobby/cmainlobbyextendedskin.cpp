// The extended lobby's skin loading: its controls, tab groups, grids, layout groups and game-type tabs.

#include "forms/mainlobby/cmainlobbyextended.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/lobbypanels/cuserinfopanel.h"
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "forms/mainlobby/gametypetabbars.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/eexception.h"

#include <algorithm>
#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;

namespace
{

// A mask for loading controls: the grids, the list check boxes and the two comment labels pass it,
// while most other labels pass 0.
constexpr unsigned kExHidden = 0x40;
// The mask given to ordinary push buttons and to the tab buttons of each bar and tab group, so
// they all load in the same way.
constexpr unsigned kExTabMask = 0x0B;
// In hexadecimal this is 0x102B, which contains the bits of kExTabMask (0x0B) and adds 0x20 and
// 0x1000. The two play-money buttons use it, and each of them also gets setCheckable(true) after
// loading.
constexpr unsigned kExCheckableMask = 4139;

// Accepts null, so callers can pass the result of a conversion directly. A control object can
// exist while its window does not, for instance a section tab whose node the skin lacks, which is
// why isWindow() is asked as well.
bool skHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

// One game-type tab: its key (the order in its bar), caption, list group, bar, group position, game
// type and section.
struct CMainLobbyExtended::CTabDef
{
    // Also names a family: a menu's key equals the bar value of its children. The Omaha menu has
    // key 4 and the four Omaha tabs have bar 4, which is how the fold in buildGameTypeTabs finds
    // them. Keys must be unique within a bar, because a second record under the same key would
    // replace the first.
    int key;
    const char* caption;
    // An ELayoutGroup index into m_layoutGroups, or -1 for a menu. The sign alone decides which of
    // the two passes in buildGameTypeTabs handles the entry.
    int listGroup;
    // The key of the bar that shows the tab. A value used here must also be known to exBarPath and
    // exBarGroup, whose default branch would otherwise send the tab to the top row, and must be in
    // the key list in LoadSkin.
    int bar;
    // The position in m_gameTypeTabs, not the position within the bar. The values need not follow
    // the table's order, but two tabs must not share one, or they would load into the same button.
    int index;
    // The game's letter held as an integer, such as 'H' for the Hold'em tab; 0 where the tab
    // stands for no single game, as with the menus, tournaments and sit-and-go.
    int32_t gameType;
    ESection section;
};

// One secondary tab group: the buttons' member, nodes, ids and captions, its group and settings key.
struct CMainLobbyExtended::CTabGroupDef
{
    // Points at the first element of a member array that keeps owning the buttons; the group
    // receives plain pointers to them. The array must hold at least count elements.
    CButtonPtr* buttons;
    size_t count;
    scl::CButtonsGroup* group;
    const char* const* nodes;
    // Button i gets firstId + i, so a group occupies a continuous run of ids. The runs are tightly
    // packed: pot type uses 10929 to 10932 and the first grid is 10933, while stakes uses 10960 to
    // 10964 and the register button is 10965. Adding a button to such a group means moving ids.
    int firstId;
    const char* const* captions;
    // The settings entry that fillTabGroup reads to push the saved button again.
    const char* key;
    // The parent node of the buttons, relative to skinPath(), with a leading slash and no trailing
    // one; loadTabGroupButtons adds the separator.
    const char* base;
};

namespace
{

using CExLobby = CMainLobbyExtended;

// The game-type tabs by family (a bar key, -1 for the top row); a menu (no list group) stands for
// the family of its key in the top row.
const CExLobby::CTabDef kExTabs[] = {
    {3, "dlg.mainlobby.btn-gt-holdem", CExLobby::groupGameTables, -1, 0, 'H', CExLobby::sectionTables},
    {5, "dlg.mainlobby.btn-gt-omaha", CExLobby::groupGameTables, 4, 1, 'O', CExLobby::sectionTables},
    {6, "dlg.mainlobby.btn-gt-omaha-hl", CExLobby::groupGameTables, 4, 2, 'P', CExLobby::sectionTables},
    {7, "dlg.mainlobby.btn-gt-omaha-5", CExLobby::groupGameTables, 4, 3, 'X', CExLobby::sectionTables},
    {11, "dlg.mainlobby.btn-gt-courchevel", CExLobby::groupGameTables, 4, 4, 'Y', CExLobby::sectionTables},
    {4, "dlg.mainlobby.btn-omaha-menu", -1, -1, 24, 0, CExLobby::sectionTables},
    {14, "dlg.mainlobby.btn-gt-stud7", CExLobby::groupGameTables, 13, 5, 'S', CExLobby::sectionTables},
    {15, "dlg.mainlobby.btn-gt-stud7-hl", CExLobby::groupGameTables, 13, 6, 'T', CExLobby::sectionTables},
    {16, "dlg.mainlobby.btn-gt-razz", CExLobby::groupGameTables, 13, 7, 'R', CExLobby::sectionTables},
    {13, "dlg.mainlobby.btn-stud-menu", -1, -1, 25, 0, CExLobby::sectionTables},
    {18, "dlg.mainlobby.btn-gt-chinese", CExLobby::groupChineseTables, 17, 8, 'N', CExLobby::sectionTables},
    {19, "dlg.mainlobby.btn-gt-chinese-of", CExLobby::groupChineseOFTables, 17, 9, 'F',
     CExLobby::sectionTables},
    {21, "dlg.mainlobby.btn-gt-chinese-of-pineapple", CExLobby::groupChineseOFTables, 17, 11, 'I',
     CExLobby::sectionTables},
    {22, "dlg.mainlobby.btn-gt-chinese-of-27-pineapple", CExLobby::groupChineseOFTables, 17, 12, 'L',
     CExLobby::sectionTables},
    {23, "dlg.mainlobby.btn-gt-chinese-of-pineapple-progr", CExLobby::groupChineseOFTables, 17, 13, 'M',
     CExLobby::sectionTables},
    {17, "dlg.mainlobby.btn-chinese-menu", -1, -1, 26, 0, CExLobby::sectionTables},
    {26, "dlg.mainlobby.btn-gt-27td", CExLobby::groupGameTables, 24, 14, 'D', CExLobby::sectionTables},
    {27, "dlg.mainlobby.btn-gt-badugi", CExLobby::groupGameTables, 24, 15, 'B', CExLobby::sectionTables},
    {28, "dlg.mainlobby.btn-gt-badeucy", CExLobby::groupGameTables, 24, 16, 'E', CExLobby::sectionTables},
    {29, "dlg.mainlobby.btn-gt-badacey", CExLobby::groupGameTables, 24, 17, 'C', CExLobby::sectionTables},
    {24, "dlg.mainlobby.btn-lowball-menu", -1, -1, 27, 0, CExLobby::sectionTables},
    {33, "dlg.mainlobby.btn-gt-tourn", CExLobby::groupTournaments, -1, 18, 0, CExLobby::sectionTournaments},
    {34, "dlg.mainlobby.btn-gt-sit-n-go", CExLobby::groupSitAndGo, -1, 19, 0, CExLobby::sectionSitAndGo}};

// The section tabs, loaded when the skin has their nodes: node, id, caption, list group, position,
// section.
struct CExSectionTabDef
{
    // Relative to skinPath(). The same string serves twice: hasNode tests it, and the button is
    // then loaded from it, so a skin leaves a section tab out simply by lacking the node.
    const char* node;
    int id;
    const char* caption;
    // An index into m_layoutGroups, resolved when the tab's record is made, so
    // registerLayoutGroups must have run by then.
    int listGroup;
    int index;
    CExLobby::ESection section;
};
// The order here is the order in which the section tabs follow the game-type tabs in the top row,
// and the order of their records in m_gameTypeTabButtons.
const CExSectionTabDef kExSectionTabs[] = {
    {"/section_tabs/spin_and_go", CExLobby::kSpinAndGoTabId, "dlg.mainlobby.btn-gt-spin-and-go",
     CExLobby::groupSpinAndGo, CExLobby::kSpinAndGoIdx, CExLobby::sectionSpinAndGo},
    {"/section_tabs/my_tournaments", CExLobby::kMyTournamentsTabId, "dlg.mainlobby.btn-gt-my-tourn",
     CExLobby::groupMyTournaments, CExLobby::kMyTournamentsIdx, CExLobby::sectionMyTournaments},
    {"/section_tabs/cash_games", CExLobby::kCashGamesTabId, "dlg.mainlobby.btn-gt-cash-games",
     CExLobby::groupCashGamesPanel, CExLobby::kCashGamesIdx, CExLobby::sectionCashGames},
    {"/section_tabs/promotions", CExLobby::kPromotionsTabId, "dlg.mainlobby.btn-gt-promotions",
     CExLobby::groupPromotions, CExLobby::kPromotionsIdx, CExLobby::sectionPromotions}};

// Maps a bar key to its skin node. The top row's key, -1, has no case of its own and takes the
// default branch.
const char* exBarPath(int key)
{
    switch (key)
    {
    case 4:
        return "/gtype-tab-bar-omaha";
    case 13:
        return "/gtype-tab-bar-stud";
    case 17:
        return "/gtype-tab-bar-chinese";
    case 24:
        return "/gtype-tab-bar-lowball";
    default:
        return "/gtype-tab-bar-root";
    }
}

// Gives the layout group of a bar. The cases must match those in exBarPath: a key known there but
// not here would write its section's id over the top row's entry in m_layoutGroups.
CExLobby::ELayoutGroup exBarGroup(int key)
{
    switch (key)
    {
    case 4:
        return CExLobby::groupOmahaBar;
    case 13:
        return CExLobby::groupStudBar;
    case 17:
        return CExLobby::groupChineseBar;
    case 24:
        return CExLobby::groupLowballBar;
    default:
        return CExLobby::groupTopRow;
    }
}

// Node and caption arrays are read in parallel by index, so both must have the same order and
// length, and the count in LoadSkin's group table must not exceed it. The position also fixes the
// button's id: "unlimited" is third and becomes 10929 + 2 = 10931.
const char* const kExPotNodes[] = {"fixed", "pot_limit", "unlimited", "all"};
const char* const kExPotCaptions[] = {
    "dlg.mainlobby.btn-pot-type-fixed", "dlg.mainlobby.btn-pot-type-pot-limit",
    "dlg.mainlobby.btn-pot-type-unlimited", "dlg.mainlobby.btn-pot-type-all"};
const char* const kExScheduledNodes[] = {"all", "regular", "freeroll", "sit_and_go", "satellite", "special"};
const char* const kExScheduledCaptions[] = {
    "dlg.mainlobby.btn-scheduled-type-all",       "dlg.mainlobby.btn-scheduled-type-regular",
    "dlg.mainlobby.btn-scheduled-type-freeroll",  "dlg.mainlobby.btn-scheduled-type-sit-and-go",
    "dlg.mainlobby.btn-scheduled-type-satellite", "dlg.mainlobby.btn-scheduled-type-special"};
const char* const kExSngNodes[] = {"all",      "single_table", "multiple_tables",
                                   "heads_up", "satellite",    "special"};
const char* const kExSngCaptions[] = {"dlg.mainlobby.btn-sng-type-all",
                                      "dlg.mainlobby.btn-sng-type-single-table",
                                      "dlg.mainlobby.btn-sng-type-multiple-tables",
                                      "dlg.mainlobby.btn-sng-type-heads-up",
                                      "dlg.mainlobby.btn-sng-type-satellite",
                                      "dlg.mainlobby.btn-sng-type-special"};
const char* const kExSpecialNodes[] = {"all", "pro_duel", "super_pro_battle"};
const char* const kExSpecialCaptions[] = {"dlg.mainlobby.btn-special-tourn-type.all",
                                          "dlg.mainlobby.btn-special-tourn-type.pro-duel",
                                          "dlg.mainlobby.btn-special-tourn-type.super-pro-battle"};
const char* const kExStakesNodes[] = {"all", "high", "medium", "low", "micro"};
const char* const kExStakesCaptions[] = {"dlg.mainlobby.btn-stakes-all", "dlg.mainlobby.btn-stakes-high",
                                         "dlg.mainlobby.btn-stakes-medium", "dlg.mainlobby.btn-stakes-low",
                                         "dlg.mainlobby.btn-stakes-micro"};
const char* const kExCashNodes[] = {"holdem", "omaha", "chinese", "other"};
const char* const kExCashCaptions[] = {
    "dlg.mainlobby.btn-cash-games-type-holdem", "dlg.mainlobby.btn-cash-games-type-omaha",
    "dlg.mainlobby.btn-cash-games-type-chinese", "dlg.mainlobby.btn-cash-games-type-other"};

// The grids in load order: node, id, column title prefix.
struct CExGridDef
{
    // The prefix is shared where grids have the same kind of columns: both Chinese grids use one,
    // and the tournaments and my-tournaments grids use another.
    const char* node;
    int id;
    const char* prefix;
};
// Entry i loads into m_grids[i], so the order must match the grid constants, such as
// gridTournaments, with which other methods index m_grids. The ids do not follow the order:
// my-tournaments is 10955, between 10940 and 10941.
const CExGridDef kExGrids[CExLobby::kGridCount] = {
    {"/game-tables-grid", 10933, "dlg.mainlobby.game-tables-grid.hdr."},
    {"/game-tables-chinese-grid", 10934, "dlg.mainlobby.game-tables-chinese-grid.hdr."},
    {"/game-tables-chinese-openface-grid", 10935, "dlg.mainlobby.game-tables-chinese-grid.hdr."},
    {"/game-table-info-grid", 10936, "dlg.mainlobby.game-table-info-grid.hdr."},
    {"/tournaments-grid", 10937, "dlg.mainlobby.tournaments-grid.hdr."},
    {"/sitandgo-grid", 10939, "dlg.mainlobby.sitandgo-grid.hdr."},
    {"/spin-and-go-grid", 10940, "dlg.mainlobby.spin-and-go-grid.hdr."},
    {"/my-tournaments-grid", 10955, "dlg.mainlobby.tournaments-grid.hdr."},
    {"/promotions-grid", 10941, "dlg.mainlobby.promotions-grid.hdr."}};

// Pairs of node and caption key, matched by index with m_selTournamentStatics, which must
// therefore have no more than 17 elements. A null caption marks the background or a value field:
// loadLabel then sets no text on it.
const char* const kExSelTournamentNodes[17][2] = {
    {"/st_selected_tournament_info_background", nullptr},
    {"/st_prize_pool_caption", "dlg.mainlobby.selected-tournament-info.prize-pool"},
    {"/st_prize_pool", nullptr},
    {"/st_players_registered_caption", "dlg.mainlobby.selected-tournament-info.players-registered"},
    {"/st_players_registered", nullptr},
    {"/st_prize_positions_caption", "dlg.mainlobby.selected-tournament-info.prize-positions"},
    {"/st_prize_positions", nullptr},
    {"/st_start_caption", "dlg.mainlobby.selected-tournament-info.start"},
    {"/st_start", nullptr},
    {"/st_start_utc", nullptr},
    {"/st_registration_start_caption", "dlg.mainlobby.selected-tournament-info.registration-start"},
    {"/st_registration_start", nullptr},
    {"/st_registration_start_utc", nullptr},
    {"/st_game_type_caption", "dlg.mainlobby.selected-tournament-info.game-type"},
    {"/st_game_type", nullptr},
    {"/st_speed_caption", "dlg.mainlobby.selected-tournament-info.speed"},
    {"/st_speed", nullptr}};

} // namespace

// Takes the path relative to the skin's own root, as the load helpers do, so the same node string
// can be tested and loaded.
bool CMainLobbyExtended::hasNode(const CStringUtf8& relativePath) const
{
    return resLoader().hasNode(skinPath() + relativePath);
}

// The control loads with an empty text and gets its caption afterwards from the language strings,
// so each reload sets it again. The caption key is required; only the tooltip may be null.
void CMainLobbyExtended::loadCheck(scl::ICheckBox& box, int id, const char* path, unsigned flags,
                                   const char* caption, const char* toolTip)
{
    resLoader().loadCheckBox(this, id, skinPath() + path, flags, CStringUtf8(), box);
    scl::WIN(&box)->setText(gui::CSkinLS::getText(caption));
    if (toolTip)
        scl::CTRL(&box)->setToolTip(gui::CSkinLS::getText(toolTip));
}

void CMainLobbyExtended::loadButtonWithTexts(scl::IButton& button, int id, const char* path, unsigned flags,
                                             const char* caption, const char* initialText,
                                             const char* toolTip)
{
    // There are two ways to give a text: initialText goes into the load call itself, while caption
    // is set on the window afterwards and so wins when both are given. With neither, the button
    // loads with an empty string, as the play-money info button does.
    resLoader().loadButton(this, id, skinPath() + path, flags,
                           initialText ? gui::CSkinLS::getText(initialText) : CStringUtf8(), button);
    if (caption)
        scl::WIN(&button)->setText(gui::CSkinLS::getText(caption));
    if (toolTip)
        scl::CTRL(&button)->setToolTip(gui::CSkinLS::getText(toolTip));
}

void CMainLobbyExtended::loadLabel(scl::IStatic& label, int id, const char* path, unsigned flags,
                                   const char* caption, const char* initialText)
{
    // Works like loadButtonWithTexts, without a tooltip. Labels that show running values, such as
    // the online count, pass null for both texts and are filled elsewhere.
    resLoader().loadStatic(this, id, skinPath() + path, flags,
                           initialText ? gui::CSkinLS::getText(initialText) : CStringUtf8(), label);
    if (caption)
        scl::WIN(&label)->setText(gui::CSkinLS::getText(caption));
}

void CMainLobbyExtended::loadTabGroupButtons(const CTabGroupDef& def)
{
    for (size_t i = 0; i < def.count; ++i)
    {
        // For the pot-type group with i = 1 this gives "/pot_type_tabs/pot_limit", loaded under id
        // 10930. The separator is added here, so neither the base nor the node name may bring its
        // own.
        const CStringUtf8 path = CStringUtf8(def.base) + "/" + def.nodes[i];
        resLoader().loadButton(this, def.firstId + static_cast<int>(i), skinPath() + path, kExTabMask,
                               CStringUtf8(), *def.buttons[i]);
        scl::WIN(def.buttons[i].get())->setText(gui::CSkinLS::getText(def.captions[i]));
    }
}

void CMainLobbyExtended::fillTabGroup(const CTabGroupDef& def)
{
    // Runs its body once per group. On a reload the button objects are the same and are already
    // members, so adding them again would duplicate them, and pushing the saved value would
    // override the choice made since.
    if (!def.group->isEmpty())
        return;
    for (size_t i = 0; i < def.count; ++i)
        def.group->add({def.buttons[i].get()});
    // A missing entry reads as 0, and a value of 0 or less pushes nothing. The group can therefore
    // stay without a pushed button, which is why restoreGameType checks getPushedIdx() before it
    // uses the pushed id.
    const int saved = cc::CAppSettings().getInt(def.key, 0);
    if (saved > 0)
        def.group->push(saved);
}

void CMainLobbyExtended::loadGrids()
{
    for (int i = 0; i < kGridCount; ++i)
    {
        // The column titles are set after the grid is loaded, and on each load, so that they
        // follow the current language strings.
        scl::CGrid& grid = *m_grids[static_cast<size_t>(i)];
        resLoader().loadGrid(this, kExGrids[i].id, skinPath() + kExGrids[i].node, kExHidden, grid);
        gui::CSkinLS::setGridColumnTitles(grid, kExGrids[i].prefix);
    }
}

// Returns the panel to be stored by the caller. A null pointer means a first use, when the factory
// makes the panel; an existing panel is only loaded into this window again, and the same pointer
// comes back, so a reload does not create a second one.
gui::IPokerPanel* CMainLobbyExtended::placePanel(gui::IPokerPanel* panel,
                                                 const std::function<gui::IPokerPanel*()>& factory)
{
    if (!panel)
        return createPanel(this, factory, false, false);
    resLoader().loadControl(this, -1, 0, panel);
    return panel;
}

void CMainLobbyExtended::loadEmbeddedPanels()
{
    IMainLobbyFactory* factory = mainLobbyFactory();
    // Without a factory the gift, cash-games and spin-and-go panels keep their current value,
    // which is null if they were never made. The cashier panel needs no factory and is placed
    // either way; registerLayoutGroups copes with the null panels.
    if (factory)
    {
        m_giftPanel = placePanel(m_giftPanel, [this, factory] { return factory->createGiftPanel(*this); });
        m_cashGamesMainPanel = placePanel(m_cashGamesMainPanel, [this, factory]
                                          { return factory->createCashGamesMainPanel(*this); });
        m_spinAndGoMainPanel = placePanel(m_spinAndGoMainPanel, [this, factory]
                                          { return factory->createSpinAndGoMainPanel(*this); });
    }
    m_cashierButtonPanel = placePanel(m_cashierButtonPanel, [this]
                                      { return new CCashierButtonPanel(m_session, m_notificationPump); });
    // Only these two are shown here. The cash-games and spin-and-go panels are items of layout
    // groups, so their visibility is left to the layout.
    for (gui::IPokerPanel* panel : {m_giftPanel, m_cashierButtonPanel})
        if (panel && skHasWindow(scl::WIN(panel)))
            scl::WIN(panel)->showWindow(true);
}

void CMainLobbyExtended::rebindLayoutGroup(ELayoutGroup group, const gui::CResizableLayout::Section& fresh)
{
    // The lookup goes by the id stored on the first load, so the entry in m_layoutGroups must not
    // change between loads. If no section has that id there is nothing to rebind.
    gui::CResizableLayout::Section* section =
        m_layout.findSection(static_cast<uint64_t>(m_layoutGroups[group]));
    if (!section)
        return;
    // The reloaded controls are new windows: the group takes them over and keeps its state.
    section->m_sectionItems = fresh.m_sectionItems;
    // The visible flag belongs to the section and survives the exchange of items, but the new
    // windows know nothing of it. Hiding the section again applies it to them; without this,
    // controls of an inactive tab could appear after a reload. Visible groups are arranged later,
    // by the refresh and layout calls in LoadSkin.
    if (!section->isVisible())
        section->hide();
}

// Builds one section per group of controls that show and hide together. The first load adds the
// sections and records their ids; a later load builds the same sections only to hand their items
// to rebindLayoutGroup. It must run before buildGameTypeTabs, whose records copy the ids.
void CMainLobbyExtended::registerLayoutGroups()
{
    using CSection = gui::CResizableLayout::Section;
    const auto buttons = [](const auto& row)
    {
        CSection section;
        for (const CButtonPtr& b : row)
            section.m_sectionItems.emplace_back(scl::WIN(b.get()), false, true);
        return section;
    };
    // A null window gives an empty section rather than none. The group still gets a valid id,
    // which tab records can refer to, and a later load can put the window in through
    // rebindLayoutGroup.
    const auto single = [](scl::IWindow* window, bool stretch)
    {
        CSection section;
        if (window)
            section.m_sectionItems.emplace_back(window, stretch, true);
        return section;
    };
    // Taken once, before the first add: after that the layout is no longer empty, and testing it
    // again inside the lambda would send every group but the first to rebindLayoutGroup without an
    // id of its own.
    const bool firstLoad = m_layout.isEmpty();
    const auto add = [this, firstLoad](ELayoutGroup group, const CSection& section)
    {
        if (!firstLoad)
        {
            rebindLayoutGroup(group, section);
            return;
        }
        // m_layoutGroups finds an id by its ELayoutGroup index, while m_layoutGroupIds is a plain
        // list of the ids. Both are written only on the first load, so the list gains no
        // duplicates.
        m_layoutGroups[group] = static_cast<long>(m_layout.addSection(section));
        m_layoutGroupIds.push_back(m_layoutGroups[group]);
    };
    add(groupPotType, buttons(m_potTypeTabs));
    add(groupScheduledType, buttons(m_scheduledTypeTabs));
    add(groupSngType, buttons(m_sngTypeTabs));
    add(groupSpecialTournType, buttons(m_specialTournTypeTabs));
    add(groupStakes, buttons(m_stakesTabs));
    // The four table-count labels join the type buttons in one section, so they appear and
    // disappear with the cash-games tabs.
    CSection cash = buttons(m_cashGamesTypeTabs);
    for (const CStaticPtr* s : {&m_stHoldemTables, &m_stOmahaTables, &m_stChineseTables, &m_stOtherTables})
        cash.m_sectionItems.emplace_back(scl::WIN(s->get()), false, true);
    add(groupCashGamesType, cash);
    CSection filter;
    for (scl::IWindow* w :
         {scl::WIN(m_stFilterBackground.get()), scl::WIN(m_chkUseFilter.get()), scl::WIN(m_btnFilter.get()),
          scl::WIN(m_btnGoto.get()), scl::WIN(m_btnRegister.get()), scl::WIN(m_btnUnregister.get()),
          scl::WIN(m_edtNameFilter.get())})
        filter.m_sectionItems.emplace_back(w, false, true);
    add(groupFilterRow, filter);
    // Grids are added with stretch on, unlike the button rows, the filter row and the embedded
    // panels.
    add(groupGameTables, single(m_grids[gridGameTables].get(), true));
    add(groupChineseTables, single(m_grids[gridChineseTables].get(), true));
    add(groupChineseOFTables, single(m_grids[gridChineseOFTables].get(), true));
    add(groupTournaments, single(m_grids[gridTournaments].get(), true));
    add(groupSitAndGo, single(m_grids[gridSitAndGo].get(), true));
    add(groupSpinAndGoPanel, single(m_spinAndGoMainPanel ? scl::WIN(m_spinAndGoMainPanel) : nullptr, false));
    add(groupSpinAndGo, single(m_grids[gridSpinAndGo].get(), true));
    add(groupMyTournaments, single(m_grids[gridMyTournaments].get(), true));
    add(groupCashGamesPanel, single(m_cashGamesMainPanel ? scl::WIN(m_cashGamesMainPanel) : nullptr, false));
    add(groupPromotions, single(m_grids[gridPromotions].get(), true));
}

// Runs in three stages: make a record for each tab, fold each family into a top-row menu, then
// place the bars and give them layout groups. On a reload the first two stages are repeated only
// to find the buttons and their order; the records made here are dropped and only the reloaded
// windows are rebound.
void CMainLobbyExtended::buildGameTypeTabs(bool firstLoad, const std::map<int, bool>& showMainControls)
{
    // Families by bar key, the top row under -1; each family folds into the top row as its menu tab.
    TGameTypeTabBars<GameTypeTabButton> tabBars;
    for (const CTabDef& d : kExTabs)
    {
        // Menus wait for the second pass, because a menu's record needs the first record of its
        // family, which must exist by then.
        if (d.listGroup < 0)
            continue;
        auto record = std::make_unique<GameTypeTabButton>(
            m_gameTypeTabs[static_cast<size_t>(d.index)].get(), gui::CSkinLS::getText(d.caption),
            m_layoutGroups[static_cast<size_t>(d.listGroup)], nullptr, nullptr);
        record->gameType = d.gameType;
        record->section = d.section;
        tabBars.family(d.bar)[d.key] = std::move(record);
    }
    for (const CTabDef& d : kExTabs)
    {
        if (d.listGroup >= 0)
            continue;
        // For key 4 the fold puts one menu tab under key 4 in the top row, between Hold'em (3) and
        // the Stud menu (13). The record is handed the button of the family's first tab, here the
        // Omaha one with key 5, as the button to push.
        scl::IButton* menuButton = m_gameTypeTabs[static_cast<size_t>(d.index)].get();
        const CStringUtf8 caption = gui::CSkinLS::getText(d.caption);
        tabBars.fold(
            d.key, -1, d.key,
            [&](const GameTypeTabButton& first)
            { return std::make_unique<GameTypeTabButton>(menuButton, caption, 0, first.button, nullptr); });
    }
    // Marks these tabs as top-row ones. restoreGameType passes over records without a root button
    // when it looks for a default tab.
    for (auto& [key, record] : tabBars.family(-1))
        record->rootButton = record->button;
    // Plain pointers to records still owned by the unique_ptrs. They stay valid when those
    // pointers are moved or released, since the records themselves stay where they are on the
    // heap. They are collected before addTopRow hands the top row over to the bars.
    std::vector<GameTypeTabButton*> menus;
    for (auto& [key, record] : tabBars.family(-1))
        if (record->buttonToPush)
            menus.push_back(record.get());
    tabBars.addTopRow(-1);

    CGameTypeTabPlacement placement;
    // Adds skinPath() itself, so the placing code works with relative paths such as those in
    // kExSectionTabs.
    placement.loadButton = [this](int id, const CStringUtf8& path, scl::IButton& button)
    { resLoader().loadButton(this, id, skinPath() + path, kExTabMask, CStringUtf8(), button); };
    placement.panels = &m_gameTypeTabBars;
    placement.mainControlsShown = &showMainControls;
    // Set once for all bars, not per bar. The resulting ids have to agree with constants such as
    // kTournamentsTabId, which restoreGameType compares with the pushed id, and the saved game
    // type is such an id too. Changing the numbering would therefore change the meaning of stored
    // settings.
    placement.nextId = kFirstTabId;
    for (auto& [family, tabs] : tabBars.bars())
    {
        const bool topRow = family == -1;
        std::vector<std::pair<scl::IButton*, CStringUtf8>> buttons;
        for (auto& [key, record] : tabs)
            buttons.emplace_back(record->button, record->caption);
        // The section tabs follow the top row's, each from its own node when the skin has it.
        std::vector<CFixedGameTypeTab> fixed;
        if (topRow)
            for (const CExSectionTabDef& s : kExSectionTabs)
                if (hasNode(s.node))
                    fixed.push_back({m_gameTypeTabs[static_cast<size_t>(s.index)].get(),
                                     gui::CSkinLS::getText(s.caption), s.id, s.node});
        // Loads the bar's buttons on every pass, first load or not, and returns the section
        // holding their windows. That section is either rebound or added below.
        const gui::CResizableLayout::Section section =
            placeGameTypeTabBar(placement, buttons, topRow, topRow ? 0 : family, fixed);
        // Leaves before any release(), so the new records stay with their unique_ptrs and
        // m_gameTypeTabButtons is not filled a second time.
        if (!firstLoad)
        {
            rebindLayoutGroup(exBarGroup(family), section);
            continue;
        }
        // Prepending puts the bar ahead of the sections from registerLayoutGroups and of the bars
        // handled before it, so the order of bars() decides how the bars are stacked.
        const long id = static_cast<long>(m_layout.prependSection(section));
        m_layoutGroups[exBarGroup(family)] = id;
        m_layoutGroupIds.push_back(id);
        // A bar belongs to the menu that pushes the bar's first button. The Omaha bar begins with
        // the Omaha button, so its parent is the Omaha menu; the top row begins with Hold'em,
        // which no menu pushes, so its parent stays null.
        GameTypeTabButton* parent = nullptr;
        for (GameTypeTabButton* menu : menus)
            if (!buttons.empty() && menu->buttonToPush == buttons.front().first)
                parent = menu;
        for (auto& [key, record] : tabs)
        {
            record->parentTab = parent;
            record->layoutGroups.push_back(id);
            // The unique_ptr gives the record up here, and from now on m_gameTypeTabButtons holds
            // it as a plain pointer. The emptied entries in tabs must not be used afterwards.
            m_gameTypeTabButtons.push_back(record.release());
        }
        if (!topRow)
            continue;
        // Every section tab has its record, shown or not.
        for (const CExSectionTabDef& s : kExSectionTabs)
        {
            scl::IButton* tab = m_gameTypeTabs[static_cast<size_t>(s.index)].get();
            const bool present = hasNode(s.node);
            // A tab missing from the skin gets an empty caption and a button without a window. It
            // still has a root button, so it is the window test in restoreGameType that keeps it
            // from being chosen as the default.
            auto* record =
                new GameTypeTabButton(tab, present ? gui::CSkinLS::getText(s.caption) : CStringUtf8(),
                                      m_layoutGroups[static_cast<size_t>(s.listGroup)], nullptr, tab);
            record->section = s.section;
            record->layoutGroups.push_back(id);
            m_gameTypeTabButtons.push_back(record);
        }
    }
    // On a reload the builder's new records die with it: the first load's records stay.
}

void CMainLobbyExtended::fillGameTypeButtonsGroup()
{
    // The group holds plain pointers to buttons that live as long as the window, so one filling is
    // enough. It includes the buttons of all bars and the section tabs, so that one group knows
    // the single pushed game type.
    if (!m_gameTypeButtonsGroup.isEmpty())
        return;
    for (CButtonPtr& b : m_gameTypeTabs)
        m_gameTypeButtonsGroup.add({b.get()});
}

void CMainLobbyExtended::loadActivatedItemColors()
{
    const char* const nodes[kActivatedColorCount] = {
        "/game-tables-grid/activated-item", "/tournaments-grid/activated-item",
        "/sitandgo-grid/activated-item", "/my-tournaments-grid/activated-item", "/user-tournament-item"};
    for (size_t i = 0; i < kActivatedColorCount; ++i)
    {
        // The try block is inside the loop so that a skin without one of the nodes loses only that
        // colour. A missing or empty attribute leaves the present value as it was, and the
        // remaining nodes are still read.
        try
        {
            const CStringUtf8 text = resLoader().getAttributeValue(skinPath() + nodes[i], "color");
            if (!text.empty())
                m_activatedItemColors[i] = gui::parseColorValue(text);
        }
        catch (const EXmlException&)
        {
        }
    }
}

void CMainLobbyExtended::loadLowerControls()
{
    loadButtonWithTexts(*m_btnWaitList, 10810, "/btn_waitlist", kExTabMask,
                        "dlg.mainlobby.btn-join-wait-list", nullptr, nullptr);
    loadButtonWithTexts(*m_btnSpinAndGoRules, 10988, "/btn_spin_and_go_rules", kExTabMask,
                        "dlg.mainlobby.btn-spin-and-go-rules", nullptr, nullptr);
    // The login button passes its text as initialText, within the load call, while the buttons
    // around it have theirs set afterwards.
    loadButtonWithTexts(*m_btnLogin, 40101, "/btn_login", kExTabMask, nullptr, "dlg.mainlobby.btn-login",
                        nullptr);
    loadButtonWithTexts(*m_btnLogout, 40111, "/btn_logout", kExTabMask, "dlg.mainlobby.btn-logout", nullptr,
                        nullptr);
    loadLabel(*m_lblComment, 10951, "/label-comment", kExHidden, "dlg.mainlobby.lblcomment", nullptr);
    loadLabel(*m_stComment, 10951, "/comment", kExHidden, nullptr, nullptr);
    createBanner(this, 10942, skinPath() + "/banner_one");
    createSecondBanner(this, 10943, skinPath() + "/banner_two");
    loadLabel(*m_stJackpotBackground, 10953, "/jackpot-background", 0, nullptr, nullptr);
    loadLabel(*m_stJackpotLabel, 10954, "/jackpot-label", 0, nullptr, nullptr);
    loadActivatedItemColors();
    // The chat window is optional: if the skin has no usable node for it, the XML exception is
    // swallowed and the two settings after the load are skipped. Nothing may follow inside this
    // block that has to run without a chat window.
    try
    {
        resLoader().loadRichEdit(this, 10807, skinPath() + "/chatwindow", 0, *m_chatWindow);
        m_chatWindow->setReadOnly(true);
        m_chatWindow->setVerticalScrollBarPolicy(2);
    }
    catch (const EXmlException&)
    {
    }
}

void CMainLobbyExtended::loadSelectedTournamentBox()
{
    // The captions are set again on each load; the value fields have no text of their own here.
    for (size_t i = 0; i < m_selTournamentStatics.size(); ++i)
        loadLabel(*m_selTournamentStatics[i], -1, kExSelTournamentNodes[i][0], 0, kExSelTournamentNodes[i][1],
                  nullptr);
}

// Used on the first load only. It opens the saved tab and then applies the saved choice of that
// tab's secondary group, so the secondary groups, the layout groups and the tab records must all
// be ready.
void CMainLobbyExtended::restoreGameType()
{
    const GameTypeTabButton* first = nullptr;
    // Takes the first top-row or section tab that really has a window, in the order the records
    // were made. If there is none, the method ends without selecting anything, because there would
    // be no id to fall back on.
    for (const GameTypeTabButton* record : m_gameTypeTabButtons)
        if (record->rootButton && skHasWindow(scl::WIN(record->button)))
        {
            first = record;
            break;
        }
    if (!first)
        return;
    const int fallback = scl::WIN(first->button)->ctrlID();
    int saved = cc::CAppSettings().getInt("LobbyEx/GameType", fallback);
    // A saved tab this window does not have opens the first one.
    if (!tabRecord(saved))
        saved = fallback;
    selectGameType(saved);
    // Read back from the group after the selection, rather than taken from saved, so the tests
    // below follow the tab that is really pushed. At most one of them can match; for the other
    // tabs there is no secondary choice to apply here.
    const int pushed = m_gameTypeButtonsGroup.getPushedID();
    if (pushed == kTournamentsTabId && m_scheduledTypeGroup.getPushedIdx() >= 0)
        applyScheduledType(m_scheduledTypeGroup.getPushedID());
    if (pushed == kSitAndGoTabId && m_sngTypeGroup.getPushedIdx() >= 0)
        applySngType(m_sngTypeGroup.getPushedID());
    if (pushed == kCashGamesTabId && m_cashGamesTypeGroup.getPushedIdx() >= 0)
        applyCashGamesType(m_cashGamesTypeGroup.getPushedID());
}

// Runs on the first load and again on every reload, for instance after a change of language.
// Panels, button groups, layout sections and tab records are made once and kept, while controls
// and texts are loaded each time. The steps depend on one another: the groups are filled before
// the saved tab is restored, and the layout groups are registered before the tab bars are built.
void CMainLobbyExtended::LoadSkin()
{
    // 1: the user information panel, made once.
    if (!m_userInfoPanel)
        m_userInfoPanel =
            CUserInfoPanel::create(0, m_session, m_notificationPump, true, skinPath() + "/user-info-panel");
    if (m_userInfoPanel)
    {
        // Outside the creation test, so an existing panel is loaded into the window again on a
        // reload.
        resLoader().loadControl(this, -1, 0, m_userInfoPanel);
        if (skHasWindow(scl::WIN(m_userInfoPanel)))
            scl::WIN(m_userInfoPanel)->showWindow(true);
    }
    // 2: filter and list controls.
    loadCheck(*m_chkHideFull, 10820, "/chkhidefull", kExHidden, "dlg.mainlobby.chkhidefull", nullptr);
    loadCheck(*m_chkHideEmpty, 10821, "/chk-hide-empty", kExHidden, "dlg.mainlobby.chk-hide-empty", nullptr);
    loadCheck(*m_chkShowReg, 10822, "/chkshowreg", kExHidden, "dlg.mainlobby.chkshowreg", nullptr);
    loadCheck(*m_chkHidePlayMoney, 10989, "/chkhideplaymoney", kExHidden, "dlg.mainlobby.chkhideplaymoney",
              nullptr);
    loadLabel(*m_stFilterBackground, -1, "/st-filter-background", 0, nullptr, nullptr);
    loadCheck(*m_chkUseFilter, 10949, "/chkusefilter", 0, "dlg.mainlobby.chkusefilter",
              "dlg.mainlobby.chkusefilter.tooltip");
    loadButtonWithTexts(*m_btnFilter, 10950, "/btn_filter", kExTabMask, "dlg.mainlobby.btn-filter", nullptr,
                        "dlg.mainlobby.btn-filter.tooltip");
    loadButtonWithTexts(*m_btnGoto, 10808, "/btn_goto", kExTabMask, "dlg.mainlobby.btn-goto", nullptr,
                        nullptr);
    loadButtonWithTexts(*m_btnRegister, 10965, "/btn_register_for_tournament", kExTabMask,
                        "dlg.mainlobby.btn-register-for-tournament", nullptr, nullptr);
    loadButtonWithTexts(*m_btnUnregister, 10966, "/btn_unregister_from_tournament", kExTabMask,
                        "dlg.mainlobby.btn-unregister-from-tournament", nullptr, nullptr);
    resLoader().loadEdit(this, 10985, skinPath() + "/edt_name_filter", 0, CStringUtf8(), *m_edtNameFilter);
    // The hint is a placeholder and not the field's text, so the name filter itself starts empty.
    m_edtNameFilter->setPlaceholderText(gui::CSkinLS::getText("dlg.mainlobby.edt-name-filter"));
    loadLabel(*m_stPlayMoneyBackground, -1, "/st_play_money_background", 0, nullptr, nullptr);
    loadButtonWithTexts(*m_btnPlayMoney, 10958, "/btn_play_money", kExCheckableMask,
                        "dlg.mainlobby.btn-play-money", nullptr, nullptr);
    m_btnPlayMoney->setCheckable(true);
    // The money choice shows as the on/off texts beside it; a reload (a new language) must not
    // bring the button back.
    if (scl::WIN(m_btnPlayMoney.get())->isWindow())
        scl::WIN(m_btnPlayMoney.get())->showWindow(false);
    loadButtonWithTexts(*m_btnPlayMoneyInfo, 10959, "/btn_play_money_info", kExCheckableMask, nullptr,
                        nullptr, nullptr);
    m_btnPlayMoneyInfo->setCheckable(true);
    // The on and off labels of a pair carry the same text and differ only in their skin node, so
    // the chosen kind of money can be shown by switching which label of each pair is visible.
    loadLabel(*m_stPlayMoneyOn, -1, "/st_play_money_on", 0, nullptr, "dlg.mainlobby.st-play-money");
    loadLabel(*m_stPlayMoneyOff, -1, "/st_play_money_off", 0, nullptr, "dlg.mainlobby.st-play-money");
    loadLabel(*m_stRealMoneyOn, -1, "/st_real_money_on", 0, nullptr, "dlg.mainlobby.st-real-money");
    loadLabel(*m_stRealMoneyOff, -1, "/st_real_money_off", 0, nullptr, "dlg.mainlobby.st-real-money");
    loadLabel(*m_lblTablesList, -1, "/lbltableslist", 0, nullptr, nullptr);
    loadLabel(*m_lblTableDetails, -1, "/lbltabledetails", 0, "dlg.mainlobby.lbltabledetails", nullptr);
    loadLabel(*m_lblAnnouncements, -1, "/lblannouncements", 0, "dlg.mainlobby.lblannouncements", nullptr);
    // 3: the grids.
    loadGrids();
    // 4: labels.
    loadLabel(*m_lblTableName, -1, "/lbltablename", 0, nullptr, nullptr);
    loadLabel(*m_lblTableInfo, -1, "/lbltableinfo", 0, nullptr, nullptr);
    loadLabel(*m_lblTables, 10816, "/lbltables", 0, nullptr, nullptr);
    loadLabel(*m_lblOnline, 10817, "/lblonline", 0, nullptr, nullptr);
    loadLabel(*m_lblSeated, 10818, "/lblseated", 0, nullptr, nullptr);
    loadLabel(*m_lblTime, 10819, "/lbltime", 0, nullptr, nullptr);
    // 5: the tab groups; stakes and cash-games type are filled after the embedded panels.
    const CTabGroupDef groups[] = {
        {m_potTypeTabs.data(), 4, &m_potTypeGroup, kExPotNodes, 10929, kExPotCaptions, "LobbyEx/PotType",
         "/pot_type_tabs"},
        {m_scheduledTypeTabs.data(), 6, &m_scheduledTypeGroup, kExScheduledNodes, 10969, kExScheduledCaptions,
         "LobbyEx/ScheduledType", "/scheduled_type_tabs"},
        {m_sngTypeTabs.data(), 6, &m_sngTypeGroup, kExSngNodes, 10975, kExSngCaptions, "LobbyEx/SnGType",
         "/sng_type_tabs"},
        {m_specialTournTypeTabs.data(), 3, &m_specialTournTypeGroup, kExSpecialNodes, 10981,
         kExSpecialCaptions, "LobbyEx/SpecialTournType", "/special_tourn_type_tabs"},
        {m_stakesTabs.data(), 5, &m_stakesGroup, kExStakesNodes, 10960, kExStakesCaptions, "LobbyEx/Stakes",
         "/stakes_tabs"},
        {m_cashGamesTypeTabs.data(), 4, &m_cashGamesTypeGroup, kExCashNodes, 10992, kExCashCaptions,
         "LobbyEx/CashGamesType", "/cash_games_type_tabs"}};
    // The positions in the table matter: the first four groups are loaded and filled at once,
    // while entries 4 and 5, stakes and cash-games type, are only loaded here. A group inserted
    // before them would shift that split.
    for (size_t i = 0; i < 4; ++i)
    {
        loadTabGroupButtons(groups[i]);
        fillTabGroup(groups[i]);
    }
    loadTabGroupButtons(groups[4]);
    loadTabGroupButtons(groups[5]);
    const std::pair<const char*, scl::IStatic*> perGame[] = {{"/st_holdem_tables", m_stHoldemTables.get()},
                                                             {"/st_omaha_tables", m_stOmahaTables.get()},
                                                             {"/st_chinese_tables", m_stChineseTables.get()},
                                                             {"/st_other_tables", m_stOtherTables.get()}};
    for (const auto& [node, label] : perGame)
    {
        loadLabel(*label, -1, node, 0, nullptr, nullptr);
        // Sends the labels' events to this window.
        label->setEventProcessor(this);
    }
    // 6: the embedded panels, then the stakes and cash-games groups.
    loadEmbeddedPanels();
    fillTabGroup(groups[4]);
    fillTabGroup(groups[5]);
    // 7: game-type tab bars, layout groups, tabs.
    std::map<int, bool> showMainControls;
    // Lists each bar key used in kExTabs, with -1 for the root bar. The calls fill
    // showMainControls, which buildGameTypeTabs then reads while placing the bars, so this loop
    // must come first.
    for (int key : {-1, 4, 13, 17, 24})
        loadGameTypeTabBarPanel(*this, m_gameTypeTabBars, showMainControls, key, skinPath() + exBarPath(key),
                                m_session, m_notificationPump);
    // Must be taken before registerLayoutGroups, which fills the layout. Tested afterwards it
    // would be false even on the first load, and buildGameTypeTabs would then make no sections or
    // tab records for the bars.
    const bool firstLoad = m_layout.isEmpty();
    registerLayoutGroups();
    buildGameTypeTabs(firstLoad, showMainControls);
    fillGameTypeButtonsGroup();
    // 8: lower controls, banners, jackpot, colours, chat.
    loadLowerControls();
    // 9: the selected tournament's box (the status bar's connection panes load at step 12).
    loadSelectedTournamentBox();
    // 10: open child panels.
    for (gui::IPokerPanel* panel : {m_customTextMessagePanel, m_playMoneyInfoPanel})
        if (panel)
            resLoader().loadControl(this, -1, 0, panel);
    // 11: the framework's part.
    gui::CWidgetPokerDialog::LoadSkin();
    // 12: the status and menu bars, the numbered banners.
    loadStatusBar();
    loadBanners();
    buildMenuBar();
    // 13: the saved tab on the first load; later loads stack the reloaded controls again.
    if (firstLoad)
    {
        restoreGameType();
    }
    else
    {
        // The selected tab is not chosen anew on a reload: the groups and sections kept their
        // state, and only the new windows have to be put in place.
        m_layout.refresh();
        m_layout.layout();
    }
    // 14: the game-type banner is made again with the banner parts.
    destroyPanel(m_gameTypeBannerPanel);
    updateGameTypeBanner();
    // 15: tournaments by start.
    m_grids[gridTournaments]->setSortColumn("start", true);
}

} // namespace Poker::forms
