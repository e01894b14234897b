#pragma once
// The game-type tab bars both lobbies build from the skin: family maps folded into the row above
// them (a menu tab for two or more tabs, the lone tab itself otherwise), then each bar's buttons
// loaded from "/gtype_tabs/tab_<i>_out_of_<n>[_top]" under running control ids, placed into the
// bar's panel or as a layout section of their own.

#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "gui/base/cresizablelayout.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Poker::gui
{
class CResLoader;
class IPokerDialog;
} // namespace Poker::gui

namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::cc
{
class CNotificationPump;
}

namespace Poker::forms
{

// The first control id of the game-type tab buttons; each loaded button takes the next one.
constexpr int kFirstGameTypeTabId = 10823;

// The families of a lobby's tabs, each an ordered map of its tabs by key, and the bars to lay out
// in the order the folds made them.
template <class TTab> class TGameTypeTabBars
{
public:
    using CTabMap = std::map<int, std::unique_ptr<TTab>>;
    struct CBar
    {
        int family;
        CTabMap tabs;
    };

    CTabMap& family(int id) { return m_families[id]; }

    // Folds a family into the map `into`: two or more tabs become a bar to lay out, with the menu
    // tab makeMenu(first tab) under menuKey in `into`; a lone tab moves into `into` under its own
    // key; an empty family leaves nothing. Returns the tab that now stands for the family in
    // `into` (null for none).
    template <class FMenu> TTab* fold(int id, int into, int menuKey, FMenu makeMenu)
    {
        CTabMap& members = m_families[id];
        CTabMap& above = m_families[into];
        if (members.empty())
            return nullptr;
        if (members.size() == 1)
        {
            auto node = members.begin();
            TTab* lone = node->second.get();
            above[node->first] = std::move(node->second);
            members.clear();
            return lone;
        }
        std::unique_ptr<TTab> menu = makeMenu(*members.begin()->second);
        TTab* made = menu.get();
        above[menuKey] = std::move(menu);
        m_bars.push_back({id, std::move(members)});
        members.clear();
        return made;
    }
    // The family laid out as the last bar, when it holds any tab.
    void addTopRow(int id)
    {
        CTabMap& members = m_families[id];
        if (members.empty())
            return;
        m_bars.push_back({id, std::move(members)});
        members.clear();
    }
    std::vector<CBar>& bars() { return m_bars; }

private:
    std::map<int, CTabMap> m_families;
    std::vector<CBar> m_bars;
};

// Where and how one lobby places its tab bars.
struct CGameTypeTabPlacement
{
    // Loads the button at the path under the lobby's skin node with the control id (no text).
    std::function<void(int ctrlId, const lum::base::CStringUtf8& relativePath, scl::IButton& button)>
        loadButton;
    // The lobby's bar panels by bar key and whether each showed its main controls before a reload.
    std::map<int, CToggledControlsBarPanel*>* panels = nullptr;
    const std::map<int, bool>* mainControlsShown = nullptr;
    // The control id of the next loaded button.
    int nextId = kFirstGameTypeTabId;
};

// A tab with a node and control id of its own, placed after a bar's numbered tabs.
struct CFixedGameTypeTab
{
    scl::IButton* button = nullptr;
    lum::base::CStringUtf8 caption;
    int ctrlId = 0;
    lum::base::CStringUtf8 relativePath;
};

// One bar's buttons, in key order, with their captions, loaded and placed into the panel under
// panelKey (when it has a window) or else into the returned section, followed by the fixed tabs
// (which take no running id); with a panel the section holds the panel, which shows its other
// controls when it did so before.
gui::CResizableLayout::Section
placeGameTypeTabBar(CGameTypeTabPlacement& placement,
                    const std::vector<std::pair<scl::IButton*, lum::base::CStringUtf8>>& buttons, bool topRow,
                    int panelKey, const std::vector<CFixedGameTypeTab>& fixedTabs = {});

// The bar panel under key for the skin node at fullPath: refreshed (its main-controls state kept in
// mainControlsShown) or created, then placed into the lobby; destroyed when the skin lacks the node.
// Returns whether the skin has the node.
bool loadGameTypeTabBarPanel(gui::IPokerDialog& lobby, std::map<int, CToggledControlsBarPanel*>& panels,
                             std::map<int, bool>& mainControlsShown, int key,
                             const lum::base::CStringUtf8& fullPath, cdm::IClientSessionState* session,
                             cc::CNotificationPump* pump);

} // namespace Poker::forms
