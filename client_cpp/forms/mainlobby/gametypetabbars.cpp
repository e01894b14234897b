// The game-type tab bars both lobbies place from the skin.

#include "forms/mainlobby/gametypetabbars.h"

#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

// Loads the numbered tabs, then the fixed ones, and returns the layout section for them. With a
// usable panel the buttons go into it and the section holds only the panel; otherwise each button
// is its own item.
gui::CResizableLayout::Section
placeGameTypeTabBar(CGameTypeTabPlacement& placement,
                    const std::vector<std::pair<scl::IButton*, CStringUtf8>>& buttons, bool topRow,
                    int panelKey, const std::vector<CFixedGameTypeTab>& fixedTabs)
{
    CToggledControlsBarPanel* panel = nullptr;
    bool mainShown = true;
    if (panelKey != 0 && placement.panels)
    {
        // An unknown key creates a null entry, which counts as no panel. A panel without a window
        // is passed over too, because addControl would ignore the buttons.
        panel = (*placement.panels)[panelKey];
        if (panel && !panel->isWindow())
            panel = nullptr;
        if (placement.mainControlsShown)
        {
            const auto state = placement.mainControlsShown->find(panelKey);
            if (state != placement.mainControlsShown->end())
                mainShown = state->second;
        }
    }
    gui::CResizableLayout::Section section;
    const uint32_t n = static_cast<uint32_t>(buttons.size());
    uint32_t i = 1;
    const auto place = [&](scl::IButton* button, const CStringUtf8& caption)
    {
        scl::WIN(button)->setText(caption);
        if (panel)
            panel->addControl(button, true);
        else
            section.m_sectionItems.emplace_back(scl::WIN(button), false, true);
    };
    for (const auto& [button, caption] : buttons)
    {
        // The second of five buttons in the top row loads "/gtype_tabs/tab_2_out_of_5_top".
        CStringUtf8 path = "/gtype_tabs/tab_" + CStringUtf8::fromUInt32(i++, 10) + "_out_of_" +
                           CStringUtf8::fromUInt32(n, 10);
        if (topRow)
            path = path + "_top";
        // The counter lives in the placement, so further bars placed with it continue the ids.
        placement.loadButton(placement.nextId++, path, *button);
        // Must follow loadButton: addControl drops a button that has no window yet.
        place(button, caption);
    }
    for (const CFixedGameTypeTab& fixed : fixedTabs)
    {
        placement.loadButton(fixed.ctrlId, fixed.relativePath, *fixed.button);
        place(fixed.button, fixed.caption);
    }
    if (panel)
    {
        section.m_sectionItems.emplace_back(scl::WIN(panel), false, true);
        // Takes effect only if the panel already holds overflow controls, since every tab placed
        // here is regular.
        if (!mainShown)
            panel->showOverflowTabs(false);
    }
    return section;
}

bool loadGameTypeTabBarPanel(gui::IPokerDialog& lobby, std::map<int, CToggledControlsBarPanel*>& panels,
                             std::map<int, bool>& mainControlsShown, int key, const CStringUtf8& fullPath,
                             cdm::IClientSessionState* session, cc::CNotificationPump* pump)
{
    // A reference to the map's slot, so creating or dropping the panel below updates the map
    // itself.
    CToggledControlsBarPanel*& panel = panels[key];
    if (lobby.resLoader().hasNode(fullPath))
    {
        if (panel)
        {
            // Saved for placeGameTypeTabBar; true means the regular tabs were showing.
            mainControlsShown[key] = panel->isCollapsed();
            // The tabs are added again after a reload; kept entries would double them with
            // outdated positions.
            panel->clearControls();
        }
        else
        {
            panel = new CToggledControlsBarPanel(session, pump, fullPath);
        }
        lobby.resLoader().loadControl(lobby.dialogWindow(), -1, 0, panel);
        return true;
    }
    if (panel)
    {
        gui::IPokerPanel* p = panel;
        // The slot is emptied before the panel is destroyed, so the map never holds a dead
        // pointer.
        panel = nullptr;
        gui::IPokerDialog::destroyPanel(p);
    }
    return false;
}

} // namespace Poker::forms
