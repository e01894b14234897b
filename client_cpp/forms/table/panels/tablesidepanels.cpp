/*
 * Fills the table-window factory with functions that open, toggle or refuse the side panels of a
 * table. The panels a window lists are the only record of what is open: each creator searches them
 * first, so no panel type is opened twice. The anti-bot prompt and the layout menu do not take
 * part in that search. A null result means that no new panel was opened, which is also what a
 * toggle returns after closing one.
 */
#include "forms/table/panels/tablesidepanels.h"

#include "forms/table/panels/cantibotcodedialog.h"
#include "forms/table/panels/cinsuranceminipanel.h"
#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/panels/ctableinfopanel.h"
#include "forms/table/panels/ctablelayoutmenucontainer.h"
#include "forms/table/panels/ctabletournamentinfopanel.h"
#include "forms/table/panels/ctablewelcomepanel.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"

namespace Poker::forms
{

namespace
{

// A panel that is already closing counts as absent, so a new one can be opened while the old one
// is still going away.
template <class TPanel> TPanel* findPanel(const CTableDialog& window)
{
    for (gui::IPokerPanel* panel : window.panels())
        if (auto* found = dynamic_cast<TPanel*>(panel); found != nullptr && !panel->isClosing())
            return found;
    return nullptr;
}

template <class TPanel> gui::IPokerPanel* openPanel(CTableDialog& window)
{
    CTableDialog* table = &window;
    // The creator function captures the window's address, which is valid for as long as the window
    // itself.
    gui::IPokerPanel* panel = window.createPanel(
        &window, [table]() -> gui::IPokerPanel* { return new TPanel(table); }, true, true);
    if (panel == nullptr)
        return nullptr;
    // The panel joins the window's list before it is told that it is shown, so findPanel can find
    // it from then on.
    window.addPanel(panel);
    panel->PanelShown();
    return panel;
}

template <class TPanel> gui::IPokerPanel* togglePanel(CTableDialog& window)
{
    if (TPanel* open = findPanel<TPanel>(window))
    {
        open->ClosePanel(0);
        return nullptr;
    }
    return openPanel<TPanel>(window);
}

bool isTournamentTable(const CTableDialog& window)
{
    // A window without a helper counts as a cash table.
    return window.dataHelper() != nullptr && window.dataHelper()->tableInfo().m_tour != 0;
}

} // namespace

void registerTableSidePanels(CTableWindowFactory& factory)
{
    factory.tournamentInfoPanel = [](CTableDialog& window) -> gui::IPokerPanel*
    { return isTournamentTable(window) ? togglePanel<CTableTournamentInfoPanel>(window) : nullptr; };
    factory.tableInfoPanel = [](CTableDialog& window) { return togglePanel<CTableInfoPanel>(window); };
    factory.exitPanel = [](CTableDialog& window) -> gui::IPokerPanel*
    {
        // A second request leaves the open exit panel alone instead of toggling it, and a skin
        // without the node gets no panel.
        if (findPanel<CTableExitPanel>(window) != nullptr || !window.resLoader().hasNode("/table_exit_panel"))
            return nullptr;
        return openPanel<CTableExitPanel>(window);
    };
    factory.welcomePanel = [](CTableDialog& window) -> gui::IPokerPanel*
    {
        if (isTournamentTable(window) || findPanel<CTableWelcomePanel>(window) != nullptr ||
            !window.resLoader().hasNode("/table_welcome_panel"))
            return nullptr;
        return openPanel<CTableWelcomePanel>(window);
    };
    factory.insuranceOffer = [](CTableDialog& window,
                                const Poker::CInsuranceOffer& offer) -> gui::IPokerPanel*
    {
        if (CInsuranceMiniPanel* open = findInsurancePanel(window))
        {
            // A repeated offer only restarts the countdown of the open panel with the new timeout;
            // the rest of the new offer is not passed on.
            open->restartCountdown(offer.m_timeout);
            return nullptr;
        }
        return openInsurancePanel(window, offer, false);
    };
    factory.antiBotPrompt = [](CTableDialog& window, int attempt)
    {
        const gui::CGameDataHelperBase* helper = window.dataHelper();
        // The prompt comes over its table: the table first comes forward, as the program raises
        // it by itself (beneath a window the player works in, a press there kept for it).
        window.bringToFrontUnasked();
        // The dialog lives on the stack, so it exists only until doModal returns with the result.
        // Without a helper the table id is 0.
        CAntiBotCodeDialog dialog(window.notificationSink().dataModelPtr(), window.notificationPump(),
                                  helper != nullptr ? helper->tableInfo().m_tableId : 0, attempt,
                                  window.playerEntryIdx());
        return dialog.doModal(&window);
    };
    factory.layoutMenu = [](CTableDialog& window, bool chinese)
    {
        // The controls are loaded before the menu is handed over, and the caller owns it.
        auto menu = std::make_unique<CTableLayoutMenuContainer>(&window, &window);
        menu->loadControls(chinese);
        return menu;
    };
}

void unregisterTableSidePanels(CTableWindowFactory& factory)
{
    // Emptying the functions means that the factory has to be tested for an empty member before a
    // call: calling an empty std::function throws.
    factory.tournamentInfoPanel = nullptr;
    factory.tableInfoPanel = nullptr;
    factory.exitPanel = nullptr;
    factory.welcomePanel = nullptr;
    factory.insuranceOffer = nullptr;
    factory.antiBotPrompt = nullptr;
    factory.layoutMenu = nullptr;
}

} // namespace Poker::forms
