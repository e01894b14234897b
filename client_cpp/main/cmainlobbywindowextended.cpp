// The panels that only the extended lobby embeds, and the services it asks for over itself.
#include "main/cmainlobbywindow.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/iappsession.h"
#include "forms/handhistory/chandhistorydialog.h"
#include "forms/lobbygames/ccashgamesmainpanel.h"
#include "forms/lobbygames/cspinandgomainpanel.h"
#include "forms/mytournaments/cmytournamentsdialog.h"
#include "forms/mytournaments/cunregisterfromtournamentsdialog.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"
#include "forms/web/chestforms.h"
#include "records/tournament/cgrantticketinfo.h"
#include "utils/loginlaunch.h"

namespace Poker::main
{

// Builds the extended lobby's panels and answers its requests over whichever dialog is passed as
// the owner. The client data model is fetched from the manager on each call, and the methods that
// call into it directly first test it for null. Registration goes through the manager, while
// unregistering, ticket and waiting-list requests go straight to the model. Those request methods
// return nothing and pass the caller's requester along, so a caller can't read an outcome from the
// call itself. The methods that open a window report by their bool whether there was one to show.
gui::IPokerPanel* CMainLobbyWindow::createGiftPanel(gui::IPokerDialog&)
{
    return new forms::CGiftPanel(m_manager.dataModel(), m_manager.notificationPump());
}

gui::IPokerPanel* CMainLobbyWindow::createCashGamesMainPanel(gui::IPokerDialog& lobby)
{
    auto* panel = new forms::CCashGamesMainPanel(m_manager.dataModel(), m_manager.notificationPump());
    // The place is built from the lobby's own skin path, so a skinPath of "/lobby" gives
    // "/lobby/cash_games_main_panel". The skin of each lobby that embeds the panel decides where
    // it lies.
    panel->setPlacePath(lobby.skinPath() + "/cash_games_main_panel");
    return panel;
}

gui::IPokerPanel* CMainLobbyWindow::createSpinAndGoMainPanel(gui::IPokerDialog& lobby)
{
    auto* panel = new forms::CSpinAndGoMainPanel(m_manager.dataModel(), m_manager.notificationPump());
    panel->setPlacePath(lobby.skinPath() + "/spin_and_go_main_panel");
    return panel;
}

// --- the services over any lobby window

bool CMainLobbyWindow::askLoginOver(gui::IPokerDialog& owner)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    // False covers two cases here, no model and a player already logged in, so a caller can't take
    // it to mean "not logged in".
    if (!model || model->isAuthorized())
        return false;
    const bool confirmed = utils::runLoginDialog(model, m_manager.notificationPump(), &owner);
    // The status text follows the model's state after the dialog, not the dialog's result, so it
    // changes only if the player really is authorized by then.
    if (model->isAuthorized())
    {
        const lum::base::CStringUtf8 nick = model->loggedInNick();
        // A player without a nick is shown by login: nick "" and login "anna" give "Logged in as
        // anna".
        setStatusText("Logged in as " + (nick.empty() ? model->getLogin() : nick));
    }
    return confirmed;
}

bool CMainLobbyWindow::logoutOver(gui::IPokerDialog&)
{
    return m_manager.logout(this, true);
}

// Counts the player's entries in a tournament; 0 means no model, not logged in or not registered.
size_t CMainLobbyWindow::tournamentEntries(uint32_t tournamentId) const
{
    const cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model || !isLoggedIn() || !model->isRegisteredInTournament(tournamentId))
        return 0;
    const size_t entries = model->countMyTournamentEntries(tournamentId);
    // Being registered counts as at least one entry, even while the model counts none: 0 becomes
    // 1, and 3 stays 3.
    return entries > 0 ? entries : 1;
}

void CMainLobbyWindow::registerInTournament(const Poker::CTournamentInfoEx& tournament, unsigned entry,
                                            uint32_t ticketId, const void* requester, bool convert,
                                            uint32_t source, int64_t rate, uint32_t precision)
{
    m_manager.registerInTournament(tournament, entry, ticketId, requester, convert, source, rate, precision);
}

void CMainLobbyWindow::unregisterFromTournament(uint32_t tournamentId, unsigned entry, const void* requester)
{
    // Without a model the request is dropped and the requester is not told.
    if (cdm::CClientDataModel* model = m_manager.dataModel())
        model->requestUnregisterInTournament(tournamentId, entry, requester);
}

void CMainLobbyWindow::requestGrantTickets(uint32_t tournamentId, const void* requester)
{
    if (cdm::CClientDataModel* model = m_manager.dataModel())
        model->requestGrantTicketListForTournament(tournamentId, requester);
}

bool CMainLobbyWindow::isOnWaitList(uint32_t tableId) const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    cc::IAppModelRequests* requests = m_manager.modelRequests();
    // The order of the tests matters: the model and its table store must be there before the store
    // is asked, and the player id comes from the manager's request interface, not from the model.
    return model && requests && model->tablesStore() &&
           model->tablesStore()->isPlayerInWaitList(tableId, requests->playerId());
}

void CMainLobbyWindow::changeWaitList(uint32_t tableId, bool join, const lum::base::CStringUtf8& password,
                                      const void* requester)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model)
        return;
    // The password matters only for joining; leaving ignores it.
    if (join)
        model->requestJoinWaitList(tableId, password, requester);
    else
        model->requestLeaveWaitList(tableId, requester);
}

std::optional<int> CMainLobbyWindow::runUnregisterDialogOver(gui::IPokerDialog& owner, bool quitting)
{
    return forms::runUnregisterFromTournaments(owner.dialogForm(), quitting);
}

int CMainLobbyWindow::runTournamentRegistrationOver(gui::IPokerDialog& owner,
                                                    const Poker::CTournamentInfoEx& tournament)
{
    // The registration starts with a default-constructed ticket and 0 as the last argument, so no
    // particular ticket is offered from here.
    return forms::runTournamentRegistration(&owner, tournament, Poker::CGrantTicketInfo(), 0);
}

bool CMainLobbyWindow::openMyTournamentsOver(gui::IPokerDialog&)
{
    forms::CMyTournamentsDialog* dialog = forms::CMyTournamentsDialog::open();
    if (dialog == nullptr)
        return false;
    // Bringing it to the front also covers a window that was already open behind others.
    dialog->bringToFront();
    return true;
}

bool CMainLobbyWindow::openHandHistoryOver(gui::IPokerDialog&)
{
    forms::CHandHistoryDialog* dialog =
        forms::CHandHistoryDialog::instance(m_manager.dataModel(), m_manager.notificationPump());
    if (dialog == nullptr)
        return false;
    dialog->bringToFront();
    return true;
}

} // namespace Poker::main
