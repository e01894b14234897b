#include "forms/tournamentlobby/tournamentlobbytabbedtabs.h"

#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "forms/tournamentlobby/itournamentlobbylevelstabpanel.h"
#include "forms/tournamentlobby/itournamentlobbypanel.h"
#include "forms/tournamentlobby/itournamentlobbystatustabpanel.h"
#include "gui/ui/ipokerpanel.h"

namespace Poker::forms
{

bool hasTabbedLobbyTab(int buttonId)
{
    return buttonId == ITournamentLobbyPanel::idStatusTab || buttonId == ITournamentLobbyPanel::idLevelsTab;
}

gui::IPokerPanel* createTabbedLobbyTab(int buttonId, int subsystem, cdm::IClientSessionState* dataModel,
                                       cc::CNotificationPump* pump, uint32_t tournamentId,
                                       bool /*showTablesInfoLabel*/)
{
    switch (buttonId)
    {
    case ITournamentLobbyPanel::idStatusTab:
    {
        ITournamentLobbyStatusTabPanel* tab =
            ITournamentLobbyStatusTabPanel::create(subsystem, dataModel, pump, tournamentId);
        return tab ? tab->panel() : nullptr;
    }
    case ITournamentLobbyPanel::idLevelsTab:
    {
        ITournamentLobbyLevelsTabPanel* tab =
            ITournamentLobbyLevelsTabPanel::create(subsystem, dataModel, pump, tournamentId);
        return tab ? tab->panel() : nullptr;
    }
    default:
        return nullptr;
    }
}

void setTabbedLobbyTabTournament(gui::IPokerPanel* tab, uint32_t tournamentId)
{
    if (auto* status = dynamic_cast<ITournamentCommonInfoPanel*>(tab))
        status->setTournamentId(tournamentId);
    else if (auto* levels = dynamic_cast<ITournamentLobbyLevelsTabPanel*>(tab))
        levels->setTournamentId(tournamentId);
}

} // namespace Poker::forms
