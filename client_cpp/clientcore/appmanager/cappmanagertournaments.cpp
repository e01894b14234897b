// Tournament requests of the forms: the connection each goes on, the duplicate gate, the
// password prompt, the paying club and the registration of the next free entry.

#include "clientcore/appmanager/cappmanager.h"

#include "lum/logging/clogger.h"

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

// Sends tournament requests and registrations through the session model. Information requests
// first choose between the game server's connection and the other route, and then drop duplicates.
// Registrations pass through registerInTournament, which fills in the payment data and asks for a
// password if needed, and then through sendRegistration, where the player can still decline.
lum::base::logging::CLogger s_tournamentsLogger("CC.AppManager");

// The tournament's game server is asked when it is connected and the tournament is unknown or
// neither cancelled nor completed.
bool takesGameRoute(IAppSessionModel& model, uint32_t tournamentId,
                    const Poker::CTournamentInfoEx& tournament)
{
    if (!model.isTournamentServerConnected(tournamentId))
        return false;
    // The model returns a record with another id for an unknown tournament, so its state can't be
    // relied on.
    const bool known = tournament.m_id == tournamentId;
    return !known || (tournament.m_state != 'C' && tournament.m_state != 'D');
}

} // namespace

void CAppManager::requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr)
        return;
    const Poker::CTournamentInfoEx tournament = model->tournamentInfo(tournamentId);
    const bool game = takesGameRoute(*model, tournamentId, tournament);
    const int32_t interval = model->updateInterval("TournamentTablesUpdateInterval", 30);
    // Off the game route, a request made before the configuration is applied is dropped, unless
    // the interval is zero or negative; then it is sent at once.
    if (!game && !model->isConfigurationApplied())
    {
        if (interval <= 0)
            model->sendTournamentRequest(IAppSessionModel::lobbyTournamentInfo, tournamentId, false,
                                         requester);
        return;
    }
    // A positive interval turns on the duplicate check, which looks only at the chosen route. With
    // an interval of 0, repeated requests all go out.
    if (interval > 0 &&
        model->hasPendingTournamentRequest(IAppSessionModel::lobbyTournamentInfo, tournamentId, game))
        return;
    model->sendTournamentRequest(IAppSessionModel::lobbyTournamentInfo, tournamentId, game, requester);
}

void CAppManager::requestTournamentPrizeDistribution(uint32_t tournamentId, const void* requester)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr)
        return;
    const Poker::CTournamentInfoEx tournament = model->tournamentInfo(tournamentId);
    const bool game = takesGameRoute(*model, tournamentId, tournament);
    // Unlike the lobby information, this request is checked for duplicates whatever the update
    // interval is.
    if (model->hasPendingTournamentRequest(IAppSessionModel::tournamentPrizeDistribution, tournamentId, game))
        return;
    model->sendTournamentRequest(IAppSessionModel::tournamentPrizeDistribution, tournamentId, game,
                                 requester);
}

// Needs a session model, which registerInTournament checks before calling. Without a UI there is
// no one to ask, and the registration goes out unconfirmed.
void CAppManager::sendRegistration(const Poker::CTournamentInfoEx& tournament,
                                   const CTournamentRegistration& registration, const void* owner)
{
    if (m_sessionUi != nullptr && !m_sessionUi->confirmTournamentRegistration(tournament))
    {
        LUM_LOG_INFO(s_tournamentsLogger, "The registration in " + CStringUtf8::fromUInt32(tournament.m_id) +
                                              " was not confirmed");
        return;
    }
    sessionModel()->registerInTournament(registration, owner);
}

void CAppManager::registerInTournament(const Poker::CTournamentInfoEx& tournament, uint32_t playerEntryIdx,
                                       uint32_t grantTicketId, const void* owner, bool useCurrencyConversion,
                                       uint32_t srcCurrencyId, int64_t acceptedExchangeRate,
                                       uint32_t acceptedPrecision)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr)
        return;
    CTournamentRegistration registration;
    registration.tournamentId = tournament.m_id;
    registration.grantTicketId = grantTicketId;
    registration.playerEntryIdx = playerEntryIdx;
    registration.useCurrencyConversion = useCurrencyConversion;
    registration.srcCurrencyId = srcCurrencyId;
    registration.acceptedExchangeRate = acceptedExchangeRate;
    registration.acceptedPrecision = acceptedPrecision;
    // Only a club's tournament has a paying club; 0 is sent for the rest.
    registration.paymentClubId = tournament.m_club != 0 ? model->payingClub(tournament.m_id) : 0;
    if (!tournament.hasFlag(Poker::CTournamentInfo::flagPasswordProtected))
    {
        sendRegistration(tournament, registration, owner);
        return;
    }
    if (m_sessionUi == nullptr)
    {
        LUM_LOG_WARN(s_tournamentsLogger,
                     "No password prompt for tournament " + CStringUtf8::fromUInt32(tournament.m_id));
        return;
    }
    CStringUtf8 password;
    // Declining the prompt ends the registration without sending anything.
    if (!m_sessionUi->askTournamentPassword(tournament, password))
        return;
    registration.password = password;
    sendRegistration(tournament, registration, owner);
}

void CAppManager::registerInTournamentById(uint32_t tournamentId, uint32_t playerId, const void* owner)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr)
        return;
    Poker::CTournamentInfoEx tournament = model->tournamentInfo(tournamentId);
    // An unknown tournament gets a limit of 0, so the check below stops even a player without
    // entries.
    if (tournament.m_id != tournamentId)
        tournament.m_maxEntries = 0;
    // Entries are numbered from 0, so the number held is also the index of the next free one. With
    // 2 held of 3 allowed, entry 2 is registered; with 3 held, nothing happens.
    const uint32_t held = model->countPlayerEntries(tournamentId, playerId);
    if (held >= tournament.m_maxEntries)
        return;
    CTournamentConversion conversion;
    const bool convert = model->needsCurrencyConversion(tournament, conversion);
    registerInTournament(tournament, held, 0, owner, convert, conversion.srcCurrencyId,
                         conversion.exchangeRate, conversion.precision);
}

void CAppManager::showNewAccountDialog(const void* owner, const CStringUtf8& a, const CStringUtf8& b)
{
    if (m_sessionUi == nullptr)
        return;
    const bool wasPending = m_signUpPending;
    // Set before the dialog is shown, so code that runs during the call already sees the sign-up
    // as pending. If the dialog isn't shown, the earlier value returns, which keeps a sign-up that
    // was already pending.
    m_signUpPending = true;
    if (!m_sessionUi->showNewAccountDialog(owner, a, b))
        m_signUpPending = wasPending;
}

} // namespace Poker::cc
