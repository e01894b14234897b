#include "forms/tournamentlobby/tournamentlobbytabbedtabs.h"

#include "forms/tournamentlobby/itournamentlobbypanel.h"

namespace Poker::forms
{

bool hasTabbedLobbyTab(int /*buttonId*/)
{
    return false;
}

gui::IPokerPanel* createTabbedLobbyTab(int /*buttonId*/, int /*subsystem*/, cdm::IClientSessionState* /*dataModel*/,
                                       cc::CNotificationPump* /*pump*/, uint32_t /*tournamentId*/,
                                       bool /*showTablesInfoLabel*/)
{
    return nullptr;
}

void setTabbedLobbyTabTournament(gui::IPokerPanel* /*tab*/, uint32_t /*tournamentId*/) {}

} // namespace Poker::forms
