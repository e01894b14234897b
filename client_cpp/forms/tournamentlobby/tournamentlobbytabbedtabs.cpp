/*
 * Maps the tab buttons of the tabbed tournament lobby to their panels. Creation picks the panel
 * class by button id and returns it as a plain poker panel, so the caller does not deal with the
 * tab classes. When the lobby later moves to another tournament, the concrete kind is found again
 * from that plain pointer by casting. No state is kept here, so the caller holds on to the panels.
 */
#include "forms/tournamentlobby/tournamentlobbytabbedtabs.h"

#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "forms/tournamentlobby/itournamentlobbylevelstabpanel.h"
#include "forms/tournamentlobby/itournamentlobbypanel.h"
#include "forms/tournamentlobby/itournamentlobbyplayerstabpanel.h"
#include "forms/tournamentlobby/itournamentlobbyprizestabpanel.h"
#include "forms/tournamentlobby/itournamentlobbystatustabpanel.h"
#include "forms/tournamentlobby/itournamentlobbytablestabpanel.h"
#include "gui/ui/ipokerpanel.h"

namespace Poker::forms
{

// The ids here must match the cases of createTabbedLobbyTab; an id added to only one of them would
// promise a tab that cannot be made, or hide one that can.
bool hasTabbedLobbyTab(int buttonId)
{
    switch (buttonId)
    {
    case ITournamentLobbyPanel::idStatusTab:
    case ITournamentLobbyPanel::idPrizesTab:
    case ITournamentLobbyPanel::idTablesTab:
    case ITournamentLobbyPanel::idPlayersTab:
    case ITournamentLobbyPanel::idLevelsTab:
        return true;
    default:
        return false;
    }
}

gui::IPokerPanel* createTabbedLobbyTab(int buttonId, int subsystem, cdm::IClientSessionState* dataModel,
                                       cc::CNotificationPump* pump, uint32_t tournamentId,
                                       bool showTablesInfoLabel)
{
    switch (buttonId)
    {
    case ITournamentLobbyPanel::idStatusTab:
    {
        ITournamentLobbyStatusTabPanel* tab =
            ITournamentLobbyStatusTabPanel::create(subsystem, dataModel, pump, tournamentId);
        // The create call gives null for an unknown subsystem, so the tab is tested before its
        // panel is asked for; the other cases do the same.
        return tab ? tab->panel() : nullptr;
    }
    case ITournamentLobbyPanel::idLevelsTab:
    {
        ITournamentLobbyLevelsTabPanel* tab =
            ITournamentLobbyLevelsTabPanel::create(subsystem, dataModel, pump, tournamentId);
        return tab ? tab->panel() : nullptr;
    }
    case ITournamentLobbyPanel::idPrizesTab:
    {
        ITournamentLobbyPrizesTabPanel* tab =
            ITournamentLobbyPrizesTabPanel::create(subsystem, dataModel, pump, tournamentId);
        return tab ? tab->panel() : nullptr;
    }
    case ITournamentLobbyPanel::idTablesTab:
    {
        // The only tab that receives the info label choice; for the others showTablesInfoLabel has
        // no effect.
        ITournamentLobbyTablesTabPanel* tab = ITournamentLobbyTablesTabPanel::create(
            subsystem, dataModel, pump, tournamentId, showTablesInfoLabel);
        return tab ? tab->panel() : nullptr;
    }
    case ITournamentLobbyPanel::idPlayersTab:
    {
        ITournamentLobbyPlayersTabPanel* tab =
            ITournamentLobbyPlayersTabPanel::create(subsystem, dataModel, pump, tournamentId);
        return tab ? tab->panel() : nullptr;
    }
    default:
        return nullptr;
    }
}

void setTabbedLobbyTabTournament(gui::IPokerPanel* tab, uint32_t tournamentId)
{
    // The status tab is recognised by the common info panel interface, not by its own tab class.
    // The casts work only if the object behind the panel also implements the interface tried. A
    // cast of null gives null, so a null tab, like a panel of some other kind, passes through the
    // whole chain without effect.
    if (auto* status = dynamic_cast<ITournamentCommonInfoPanel*>(tab))
        status->setTournamentId(tournamentId);
    else if (auto* levels = dynamic_cast<ITournamentLobbyLevelsTabPanel*>(tab))
        levels->setTournamentId(tournamentId);
    else if (auto* prizes = dynamic_cast<ITournamentLobbyPrizesTabPanel*>(tab))
        prizes->setTournamentId(tournamentId);
    else if (auto* tables = dynamic_cast<ITournamentLobbyTablesTabPanel*>(tab))
        tables->setTournamentId(tournamentId);
    else if (auto* players = dynamic_cast<ITournamentLobbyPlayersTabPanel*>(tab))
        players->setTournamentId(tournamentId);
}

} // namespace Poker::forms
