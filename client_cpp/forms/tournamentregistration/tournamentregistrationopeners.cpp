/*
 * Builds the registration, tickets, choice and invitation dialogs with the session and pump of the
 * current services and runs them. The modal ones live on the stack and hand back their result,
 * while the modeless tickets dialog lives on the heap. After a registration dialog ends with 1,
 * its choices are read from the still living object and turned into registration calls.
 */
#include "forms/tournamentregistration/tournamentregistrationopeners.h"

#include "forms/tournamentregistration/cinviteplayertotournamentdialog.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "forms/tournamentregistration/cselecttickettournamentdialog.h"
#include "forms/tournamentregistration/ctournamentticketsdialog.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "gui/ui/ipokerdialog.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/ctournamentinfoex.h"

namespace Poker::forms
{

int runTournamentRegistration(gui::IPokerDialog* parent, const Poker::CTournamentInfoEx& tournament,
                              const Poker::CGrantTicketInfo& ticket, unsigned spinCount,
                              const std::function<int(CRegisterForTournamentDialog&)>& runDialog)
{
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    CRegisterForTournamentDialog dialog(services.session(), services.pump(), tournament, ticket, spinCount);
    const int result =
        runDialog ? runDialog(dialog) : dialog.doModal(parent ? parent->dialogForm() : nullptr);
    // Any other result registers nothing. The dialog must still exist here because
    // registerFromDialog reads the player's choices from it.
    if (result == 1)
        registerFromDialog(dialog, parent);
    return result;
}

void registerFromDialog(const CRegisterForTournamentDialog& dialog, const void* owner)
{
    // The choices are copied out before the first registration, so all passes of the loop work
    // with the same tickets, rate and tournament.
    const std::vector<Poker::CGrantTicketInfo> tickets = dialog.ticketsToUse();
    const unsigned count = dialog.registrationCount();
    const bool convert = dialog.needsConversion();
    const cdm::CCurrencyExchangeRateInfoEx rate = dialog.exchangeRate();
    const Poker::CTournamentInfoEx tournament = dialog.tournament();
    // With a count of 3 and two tickets, entries 0 and 1 carry the tickets' ids and entry 2
    // carries 0, which means no ticket. The conversion values are the same for all entries.
    for (unsigned i = 0; i < count; ++i)
        tournamentRegistrationServices().registerInTournament(tournament, i,
                                                              i < tickets.size() ? tickets[i].m_id : 0, owner,
                                                              convert, rate.m_cf, rate.m_er, rate.m_prec);
}

} // namespace Poker::forms

namespace Poker::forms
{

bool openTicketsDialog(scl::IForm* owner)
{
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    // On the heap because the dialog has to outlive this call.
    auto* dialog = new CTournamentTicketsDialog(services.session(), services.pump());
    dialog->createTopLevelForm(owner);
    // A dialog whose window was not made has no close to delete it, so it is deleted here.
    if (!dialog->isWindow())
    {
        delete dialog;
        return false;
    }
    dialog->showWindow(true);
    dialog->bringToFront();
    return true;
}

int runTicketsDialog(scl::IForm* owner)
{
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    CTournamentTicketsDialog dialog(services.session(), services.pump());
    return dialog.doModal(owner);
}

int runSelectTicketTournament(gui::IPokerDialog* parent, const Poker::CGrantTicketInfo& ticket)
{
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    CSelectTicketTournamentDialog dialog(services.session(), services.pump(), ticket);
    return dialog.doModal(parent ? parent->dialogForm() : nullptr);
}

} // namespace Poker::forms

namespace Poker::forms
{

int runInvitePlayerToTournament(gui::IPokerDialog* parent, uint32_t playerId,
                                const lum::base::CStringUtf8& nick)
{
    // An id of 0 gives result 0 before the services are asked or a dialog is built.
    if (playerId == 0)
        return 0;
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    CInvitePlayerToTournamentDialog dialog(services.session(), services.pump(), playerId, nick);
    return dialog.doModal(parent ? parent->dialogForm() : nullptr);
}

} // namespace Poker::forms
