#include "main/cmainlobbywindow.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/cappmanager.h"
#include "clientcore/capptablewindows.h"
#include "clientcore/cappweburls.h"
#include "clientcore/ctablesarrangement.h"
#include "clientcore/iappsession.h"
#include "forms/account/cpassworddialog.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"
#include "records/ccurrencyinfo.h"
#include "records/cgrantticketinfo.h"
#include "records/ctournamentinfo.h"
#include "records/ctournamentinfoex.h"
#include "utils/loginlaunch.h"

#include "lum/logging/clogger.h"

#include <memory>

namespace Poker::main
{

namespace
{
lum::base::logging::CLogger s_mainLobbyWindowLogger("Main");
} // namespace

CMainLobbyWindow::CMainLobbyWindow(cc::CAppManager& manager) : m_manager(manager)
{
    forms::setMainLobbyServices(this, this);
    m_lobby = std::make_unique<forms::CMainLobby>(manager.dataModel(), manager.notificationPump());
    m_lobby->createTopLevelForm(nullptr);
    if (m_lobby->isWindow())
        forms::setMainLobbyDialog(m_lobby.get());
}

CMainLobbyWindow::~CMainLobbyWindow()
{
    if (forms::mainLobbyDialog() == m_lobby.get())
        forms::setMainLobbyDialog(nullptr);
    m_lobby.reset();
    if (forms::mainLobbyManager() == this)
        forms::setMainLobbyServices(nullptr, nullptr);
}

bool CMainLobbyWindow::isWindow() const
{
    return m_lobby->isWindow();
}

void CMainLobbyWindow::showWindow(bool show)
{
    if (!m_lobby->isWindow())
        return;
    m_lobby->showWindow(show);
    if (show)
        m_lobby->activate();
}

void CMainLobbyWindow::setStatusText(const lum::base::CStringUtf8& text)
{
    m_lobby->setStatusText(text);
}

lum::base::CStringUtf8 CMainLobbyWindow::statusText() const
{
    return m_lobby->statusText();
}

void CMainLobbyWindow::closeWindow()
{
    if (m_lobby->isWindow())
        m_lobby->closeForm(0);
}

bool CMainLobbyWindow::closeTableDialogs()
{
    return m_manager.tableDialogs().closeAllDialogs();
}

void CMainLobbyWindow::clearMainDialog()
{
    if (m_manager.mainDialog() == this)
        m_manager.setMainDialog(nullptr);
}

bool CMainLobbyWindow::isLoggedIn() const
{
    cc::IAppModelRequests* requests = m_manager.modelRequests();
    return requests && requests->isAuthorized();
}

bool CMainLobbyWindow::hasRegisteringTournament() const
{
    cc::IAppModelRequests* requests = m_manager.modelRequests();
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!requests || !model || !model->tournamentsStore())
        return false;
    for (const Poker::CTournamentInfo& tournament :
         model->tournamentsStore()->getPlayerTournaments(requests->playerId()))
        if (tournament.m_playerRegistered && tournament.m_state == 'G')
            return true;
    return false;
}

int32_t CMainLobbyWindow::defaultMoneyType() const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    return model ? model->currencies().getDefaultMoneyType() : 0;
}

int32_t CMainLobbyWindow::updateInterval(const lum::base::CStringUtf8& key, int32_t defaultSeconds)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    return model ? model->miniConfig().getUpdateInterval(key, defaultSeconds) : defaultSeconds;
}

const cc::CCountriesList* CMainLobbyWindow::countries()
{
    return m_manager.getCountriesList();
}

void CMainLobbyWindow::loadBannerPage(scl::IBanner* banner)
{
    m_manager.webPages().loadBannerPage(banner);
}

lum::base::CStringUtf8 CMainLobbyWindow::currencyFullName(int32_t moneyType) const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    return model ? model->currencies().getCurrencyByMoneyType(moneyType).m_fullName
                 : lum::base::CStringUtf8();
}

bool CMainLobbyWindow::isLoginOffered() const
{
    return m_manager.isLoginOffered();
}

void CMainLobbyWindow::setLoginOffered()
{
    m_manager.setLoginOffered(true);
}

void CMainLobbyWindow::openTable(uint32_t tableId)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model)
        return;
    const CTableInfoPermanent table = model->tablesStore()->getTableInfoPermanent(tableId);
    if (table.m_tableId == tableId)
        m_manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
}

bool CMainLobbyWindow::hasTableWindow(uint32_t tableId, bool fastFold, uint32_t entry) const
{
    return m_manager.tableDialogs().findPokerDialog(cc::tableDialogId(fastFold, tableId, false, entry),
                                                    false) != nullptr;
}

void CMainLobbyWindow::takeSeat(uint32_t tableId)
{
    if (cc::IAppPokerDialog* window =
            m_manager.tableDialogs().findPokerDialog(cc::tableDialogId(false, tableId, false, 0), true))
        window->takeSeat(255, false);
}

void CMainLobbyWindow::askTablePassword(uint32_t tableId, gui::IPokerDialog* parent,
                                        std::function<void(bool, const lum::base::CStringUtf8&)> done)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    const CTableInfoPermanent table =
        model ? model->tablesStore()->getTableInfoPermanent(tableId) : CTableInfoPermanent();
    if (table.m_tableId != tableId)
    {
        LUM_LOG_WARN(s_mainLobbyWindowLogger, "A password was asked for an unknown table, table ID = " +
                                                  lum::base::CStringUtf8::fromUInt32(tableId));
        done(false, lum::base::CStringUtf8());
        return;
    }
    // The answer comes once: the remembered password, the player's, or a refusal when no prompt shows.
    auto answered = std::make_shared<bool>(false);
    const forms::CPasswordDialog* prompt = forms::CPasswordDialog::askTablePassword(
        model, m_manager.notificationPump(), table, dynamic_cast<scl::IForm*>(parent),
        [answered, done](bool accepted, const lum::base::CStringUtf8& password, const CTableInfoPermanent&)
        {
            *answered = true;
            done(accepted, password);
        });
    if (prompt == nullptr && !*answered)
    {
        LUM_LOG_ERROR(s_mainLobbyWindowLogger, "The table password prompt could not be shown, table ID = " +
                                                   lum::base::CStringUtf8::fromUInt32(tableId));
        done(false, lum::base::CStringUtf8());
    }
}

void CMainLobbyWindow::openTournamentLobby(uint32_t tournamentId)
{
    cc::IAppSessionUi* ui = m_manager.sessionUi();
    cdm::CClientDataModel* model = m_manager.dataModel();
    const bool registered =
        model != nullptr && model->tournamentsStore()->getTournamentInfo(tournamentId).m_playerRegistered;
    if (ui == nullptr || !ui->createTournamentLobby(tournamentId, registered))
        LUM_LOG_INFO(s_mainLobbyWindowLogger, "No tournament lobby opened, tournament ID = " +
                                                  lum::base::CStringUtf8::fromUInt32(tournamentId));
}

int32_t CMainLobbyWindow::jackpotMoneyType() const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    const int32_t type = model ? model->miniConfig().jackpotMoneyType() : 0;
    return type > 0 ? type : 'R';
}

std::pair<lum::base::CStringUtf8, double> CMainLobbyWindow::tooltipCurrency() const
{
    const lum::base::CStringUtf8 code = m_manager.m_tooltipCurrency ? m_manager.m_tooltipCurrency() : "";
    return {code.empty() ? lum::base::CStringUtf8("BTC") : code, 0.0};
}

lum::base::CStringUtf8 CMainLobbyWindow::customOption(const lum::base::CStringUtf8& name) const
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    return model ? model->miniConfig().findCustomOption(name).value : lum::base::CStringUtf8();
}

namespace
{
bool isWebAddress(const lum::base::CStringUtf8& url)
{
    const std::string text = url.c_str();
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}
} // namespace

void CMainLobbyWindow::openEndpoint(const lum::base::CStringUtf8& key)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (model)
        openUrl(model->miniConfig().getEndpointUrl(key));
}

void CMainLobbyWindow::openUrl(const lum::base::CStringUtf8& url)
{
    // Only web pages open; the composer adds the session only for the room's own hosts.
    if (isWebAddress(url))
        m_manager.webPages().openWebPage(url);
}

void CMainLobbyWindow::showLoginDialog(forms::CMainLobby& lobby)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model || model->isAuthorized())
        return;
    utils::runLoginDialog(model, m_manager.notificationPump(), &lobby);
    if (!model->isAuthorized())
        return;
    // The nick may follow the authorization; the login's own name stands in until then.
    const lum::base::CStringUtf8 nick = model->loggedInNick();
    setStatusText("Logged in as " + (nick.empty() ? model->getLogin() : nick));
}

gui::IPokerPanel* CMainLobbyWindow::createLanguagePanel(forms::CMainLobby&)
{
    forms::ILanguageButtonPanel* panel = forms::ILanguageButtonPanel::create(
        0, m_manager.dataModel(), m_manager.notificationPump(), "/mainlobby/language_button_panel");
    return panel ? panel->asPanel() : nullptr;
}

// --- tournament entries: the registration, ticket and invitation dialogs over the lobby

int CMainLobbyWindow::runTournamentRegistration(forms::CMainLobby& lobby,
                                                const Poker::CTournamentInfoEx& tournament,
                                                unsigned spinCount)
{
    return forms::runTournamentRegistration(&lobby, tournament, Poker::CGrantTicketInfo(), spinCount);
}

int CMainLobbyWindow::runSelectTicketTournament(forms::CMainLobby& lobby,
                                                const Poker::CGrantTicketInfo& ticket)
{
    return forms::runSelectTicketTournament(&lobby, ticket);
}

void CMainLobbyWindow::openTicketsDialog(forms::CMainLobby& lobby)
{
    if (!forms::openTicketsDialog(&lobby))
        LUM_LOG_WARN(s_mainLobbyWindowLogger, "The tickets dialog could not be made");
}

int CMainLobbyWindow::runInvitePlayerToTournament(forms::CMainLobby& lobby, uint32_t playerId,
                                                  const lum::base::CStringUtf8& nick)
{
    return forms::runInvitePlayerToTournament(&lobby, playerId, nick);
}

} // namespace Poker::main
