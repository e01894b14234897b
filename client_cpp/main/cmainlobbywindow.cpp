#include "main/cmainlobbywindow.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/ctablesarrangement.h"
#include "clientcore/appmanager/iappsession.h"
#include "clientcore/web/cappweburls.h"
#include "forms/account/cpassworddialog.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/formskin.h"
#include "forms/handhistory/chandhistorydialog.h"
#include "forms/handhistory/chandnumberdialog.h"
#include "forms/lobbychat/clobbychatdialog.h"
#include "forms/lobbypanels/lobbypanelsfactory.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbytiled.h"
#include "forms/messages/ccustomtextmessagepanel.h"
#include "forms/mytournaments/cmytournamentsdialog.h"
#include "forms/mytournaments/cunregisterfromtournamentsdialog.h"
#include "forms/options/coptionsdialog.h"
#include "forms/responsiblegaming/cresponsiblegamingdialog.h"
#include "forms/tournamentregistration/tournamentregistrationopeners.h"
#include "forms/wallet/cwalletpanel.h"
#include "forms/web/casinoforms.h"
#include "forms/web/cwebpagesui.h"
#include "gui/cpokerdialogsholder.h"
#include "records/money/ccurrencyinfo.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/ctournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "utils/loginlaunch.h"

#include "lum/logging/clogger.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <set>

namespace Poker::main
{

namespace
{
lum::base::logging::CLogger s_mainLobbyWindowLogger("Main");
// How long quitting waits for the table windows to close.
constexpr qint64 kTableCloseWaitMs = 10000;
} // namespace

CMainLobbyWindow::CMainLobbyWindow(cc::CAppManager& manager, ELobbyWindow lobby)
    : CMainLobbyWindow(manager, CServicesOnly())
{
    if (lobby == ELobbyWindow::tiled)
    {
        auto tiled =
            std::make_unique<forms::CMainLobbyTiled>(manager.dataModel(), manager.notificationPump());
        m_tiled = tiled.get();
        m_window = std::move(tiled);
        m_lobbyRequester = m_window.get();
    }
    else
    {
        auto main = std::make_unique<forms::CMainLobby>(manager.dataModel(), manager.notificationPump());
        m_lobby = main.get();
        m_lobbyRequester = m_lobby;
        m_window = std::move(main);
    }
    m_window->createTopLevelForm(nullptr);
    // The forms the player opens from the lobby stay above a table that raises itself at his turn.
    m_window->setOwnedDialogsKeptAboveRaisedForms(true);
    if (m_window->isWindow())
        forms::setMainLobbyDialog(m_window.get());
}

CMainLobbyWindow::CMainLobbyWindow(cc::CAppManager& manager, CServicesOnly) : m_manager(manager)
{
    forms::setMainLobbyServices(this, this);
    forms::setMainLobbyQuit([this] { QCoreApplication::exit(m_exitCode); });
}

CMainLobbyWindow::~CMainLobbyWindow()
{
    // The lobby chat lives as long as the lobby: it holds this run's data model.
    forms::CLobbyChatDialog::destroyInstance();
    // So do the my-tournaments windows.
    forms::CMyTournamentsDialog::destroyInstances();
    // And the options window, which holds this run's session and notification pump.
    forms::COptionsDialog::destroyInstance();
    if (m_window && forms::mainLobbyDialog() == m_window.get())
        forms::setMainLobbyDialog(nullptr);
    m_lobby = nullptr;
    m_tiled = nullptr;
    m_window.reset();
    if (forms::mainLobbyManager() == this)
    {
        forms::setMainLobbyServices(nullptr, nullptr);
        forms::setMainLobbyQuit(nullptr);
    }
}

bool CMainLobbyWindow::isWindow() const
{
    return m_window->isWindow();
}

void CMainLobbyWindow::showWindow(bool show)
{
    if (!m_window->isWindow())
        return;
    m_window->showWindow(show);
    if (show)
        m_window->activate();
}

void CMainLobbyWindow::bringToFront()
{
    if (m_window->isWindow())
        m_window->bringToFront();
}

void CMainLobbyWindow::setStatusText(const lum::base::CStringUtf8& text)
{
    if (m_lobby)
        m_lobby->setStatusText(text);
    else
        m_statusText = text;
}

lum::base::CStringUtf8 CMainLobbyWindow::statusText() const
{
    return m_lobby ? m_lobby->statusText() : m_statusText;
}

void CMainLobbyWindow::closeWindow()
{
    if (m_window->isWindow())
        m_window->closeForm(0);
}

namespace
{
QWidget* widgetOf(const gui::CWidgetPokerDialog& lobby)
{
    return lobby.isWindow() ? qobject_cast<QWidget*>(lobby.qObject()) : nullptr;
}
} // namespace

QRect CMainLobbyWindow::menuBarArea() const
{
    return menuBarOnScreen(widgetOf(*m_window));
}

QRect CMainLobbyWindow::menuBarOnScreen(const QWidget* window)
{
    if (window == nullptr || !window->isVisible())
        return QRect();
    // A main window's own bar, else a bar the skin placed on the window.
    const auto* mainWindow = qobject_cast<const QMainWindow*>(window);
    const QWidget* bar = mainWindow != nullptr ? mainWindow->menuWidget() : window->findChild<QMenuBar*>();
    if (bar == nullptr || !bar->isVisible())
        return QRect();
    return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
}

bool CMainLobbyWindow::isShown() const
{
    const QWidget* widget = widgetOf(*m_window);
    return widget != nullptr && widget->isVisible();
}

scl::IForm* CMainLobbyWindow::boxOwner() const
{
    return m_window.get();
}

bool CMainLobbyWindow::isActive() const
{
    const QWidget* widget = widgetOf(*m_window);
    return widget != nullptr && widget->isActiveWindow();
}

void CMainLobbyWindow::closeWithExitCode(int result, int exitCode)
{
    if (!m_window->isWindow())
        return;
    const int previous = m_exitCode;
    m_exitCode = exitCode;
    if (!m_window->closeForm(result))
        m_exitCode = previous;
}

void CMainLobbyWindow::alert()
{
    if (QWidget* widget = widgetOf(*m_window))
        QApplication::alert(widget);
}

bool CMainLobbyWindow::closeTableDialogs()
{
    return closeTableWindows(m_manager);
}

bool CMainLobbyWindow::closeTableWindows(cc::CAppManager& manager)
{
    // Every window is asked to close with the quit's result (no question); each goes on its next
    // turn of the event loop, after its own boxes. The player's input waits until all have gone.
    cc::CAppTableWindows& windows = manager.tableDialogs();
    if (windows.dialogs().empty())
        return true;
    const size_t open = windows.dialogs().size();
    for (cc::IAppPokerDialog* dialog : windows.dialogs())
        dialog->closeDialog(7);
    if (!windows.dialogs().empty())
    {
        QElapsedTimer waited;
        waited.start();
        QEventLoop loop;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, &loop,
                         [&]
                         {
                             if (windows.dialogs().empty() || waited.elapsed() > kTableCloseWaitMs)
                                 loop.quit();
                         });
        poll.start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // A closed window leaves the registry at once and deletes itself on a posted call: those run
    // now, before the data model and the pump the windows read go.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const size_t left = windows.dialogs().size();
    const size_t closed = open > left ? open - left : 0;
    LUM_LOG_INFO(s_mainLobbyWindowLogger,
                 lum::base::CStringUtf8::fromUInt64(closed) +
                     (closed == 1 ? " table window closed" : " table windows closed"));
    if (left != 0)
        LUM_LOG_WARN(s_mainLobbyWindowLogger, "A table window did not close");
    return left == 0;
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

void CMainLobbyWindow::requestLobbyTournamentInfo(uint32_t tournamentId, const void* requester)
{
    m_manager.requestLobbyTournamentInfo(tournamentId, requester);
}

void CMainLobbyWindow::trackClick(const lum::base::CStringUtf8& category)
{
    // As the manager's own click events: nothing unless logged in.
    cc::IAppSessionModel* model = m_manager.sessionModel();
    cc::IAppSessionUi* ui = m_manager.sessionUi();
    if (model && model->isAuthorized() && ui)
        ui->sendAnalyticsEvent(category, "click");
}

bool CMainLobbyWindow::hasDialog(const lum::base::CStringUtf8& id) const
{
    // Tournament lobbies go by the tournament id in decimal, exactly as their keys are made.
    const std::string text = id.toStdString();
    uint32_t tournamentId = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, tournamentId);
    if (error != std::errc() || at != end || gui::CPokerDialogsHolder::makeDialogId(tournamentId) != id)
        return false;
    // The tiled lobby's own tournament panel, or a tournament lobby window of the program.
    if (m_tiled && tournamentId <= static_cast<uint32_t>(std::numeric_limits<int>::max()) &&
        m_tiled->tournamentLobbyDialog(static_cast<int>(tournamentId)) != nullptr)
        return true;
    cc::IAppSessionUi* ui = m_manager.sessionUi();
    return ui && ui->hasTournamentLobby(tournamentId);
}

std::vector<uint32_t> CMainLobbyWindow::getMyTableIds(bool withReplays) const
{
    std::vector<uint32_t> ids;
    cc::IAppModelRequests* requests = m_manager.modelRequests();
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!requests || !requests->isAuthorized() || !model || !model->tablesStore())
        return ids;
    const uint32_t playerId = requests->playerId();
    const cdm::CTablesStore& store = *model->tablesStore();
    // The cash tables are those the store lists (tournament tables never are).
    std::set<uint32_t> cashTables;
    for (const Poker::CTableInfo& table : store.getTables(0))
        cashTables.insert(table.m_tableId);
    for (const cc::CAppTableWindows::OpenTableEntry& entry : m_manager.tableDialogs().getOpenTables())
    {
        if ((entry.replay && !withReplays) || cashTables.count(entry.tableId) == 0 ||
            std::find(ids.begin(), ids.end(), entry.tableId) != ids.end())
            continue;
        for (const Poker::CTablePlayerInfo& player : store.getSeatedPlayers(entry.tableId))
            if (player.m_playerId == playerId)
            {
                ids.push_back(entry.tableId);
                break;
            }
    }
    return ids;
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
    // The tiled lobby shows a tournament's lobby in its own panel.
    if (m_tiled && m_tiled->goToTournamentLobby(tournamentId, false))
        return;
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

void CMainLobbyWindow::openCashier()
{
    if (forms::CCashierHTMLDialog* cashier =
            forms::CCashierHTMLDialog::openCashier(0, lum::base::CStringUtf8()))
        cashier->bringToFront();
}

void CMainLobbyWindow::openUrl(const lum::base::CStringUtf8& url)
{
    // Only web pages open; the composer adds the session only for the room's own hosts. A page the
    // room does not name says so rather than nothing.
    if (isWebAddress(url))
        m_manager.webPages().openWebPage(url);
    else
        forms::showPageNotOpened();
}

void CMainLobbyWindow::showLoginDialog(forms::ILobbyWindow& lobby)
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model || model->isAuthorized())
        return;
    utils::runLoginDialog(model, m_manager.notificationPump(), &lobby.lobbyDialog());
    if (!model->isAuthorized())
        return;
    // The nick may follow the authorization; the login's own name stands in until then.
    const lum::base::CStringUtf8 nick = model->loggedInNick();
    setStatusText("Logged in as " + (nick.empty() ? model->getLogin() : nick));
}

gui::IPokerPanel* CMainLobbyWindow::createCashierButtonPanel(forms::ILobbyWindow& lobby)
{
    return forms::createLobbyCashierPanel(lobby.lobbyDialog());
}

gui::IPokerPanel* CMainLobbyWindow::createCasinoPanel(forms::ILobbyWindow& lobby)
{
    const lum::base::CStringUtf8 path = lobby.lobbyDialog().skinPath() + "/casino_panel";
    if (!forms::clientResLoader().hasNode(path))
        return nullptr;
    forms::ILobbyWindow* target = &lobby;
    return new forms::CCasinoGamesListHTMLPanel(
        m_manager.dataModel(), m_manager.notificationPump(), path,
        [target](const forms::CCasinoCategories& categories, bool fromPanel)
        { target->showCasinoCategories(categories, fromPanel); });
}

gui::IPokerPanel* CMainLobbyWindow::createJackpotPanel(forms::ILobbyWindow& lobby)
{
    return forms::createLobbyJackpotPanel(lobby.lobbyDialog());
}

gui::IPokerPanel* CMainLobbyWindow::createLanguagePanel(forms::ILobbyWindow&)
{
    forms::ILanguageButtonPanel* panel = forms::ILanguageButtonPanel::create(
        0, m_manager.dataModel(), m_manager.notificationPump(), "/mainlobby/language_button_panel");
    return panel ? panel->asPanel() : nullptr;
}

bool CMainLobbyWindow::openHandHistory(forms::ILobbyWindow&)
{
    forms::CHandHistoryDialog* dialog =
        forms::CHandHistoryDialog::instance(m_manager.dataModel(), m_manager.notificationPump());
    if (dialog == nullptr)
        return false;
    dialog->bringToFront();
    return true;
}

bool CMainLobbyWindow::runHandNumberDialog(forms::ILobbyWindow& lobby)
{
    gui::IPokerDialog& dialog = lobby.lobbyDialog();
    scl::IWindow* window = dialog.dialogWindow();
    // The report is asked for by the lobby object itself (its whole address), as its other requests.
    forms::runHandNumberDialog(m_manager.dataModel(), m_manager.notificationPump(), dialog.dialogForm(),
                               window ? qobject_cast<QWidget*>(window->qObject()) : nullptr,
                               dynamic_cast<const void*>(&lobby));
    return true;
}

// --- tournament entries: the registration, ticket and invitation dialogs over the lobby

int CMainLobbyWindow::runTournamentRegistration(forms::ILobbyWindow& lobby,
                                                const Poker::CTournamentInfoEx& tournament,
                                                unsigned spinCount)
{
    return forms::runTournamentRegistration(&lobby.lobbyDialog(), tournament, Poker::CGrantTicketInfo(),
                                            spinCount);
}

int CMainLobbyWindow::runSelectTicketTournament(forms::ILobbyWindow& lobby,
                                                const Poker::CGrantTicketInfo& ticket)
{
    return forms::runSelectTicketTournament(&lobby.lobbyDialog(), ticket);
}

bool CMainLobbyWindow::openResponsibleGaming(forms::ILobbyWindow& lobby)
{
    forms::CResponsibleGamingDialog::run(lobby.lobbyDialog().dialogForm());
    return true;
}

// --- the player's tournaments: the my-tournaments windows and the unregister question

bool CMainLobbyWindow::openMyTournaments(forms::ILobbyWindow& /*lobby*/, bool spinOnly)
{
    forms::CMyTournamentsDialog* dialog =
        spinOnly ? forms::CMySpinTournamentsDialog::open() : forms::CMyTournamentsDialog::open();
    if (dialog == nullptr)
    {
        LUM_LOG_WARN(s_mainLobbyWindowLogger, "The my-tournaments window could not be made");
        return false;
    }
    dialog->bringToFront();
    return true;
}

std::optional<int> CMainLobbyWindow::runUnregisterDialog(forms::ILobbyWindow& lobby, bool quitting)
{
    return forms::runUnregisterFromTournaments(lobby.lobbyDialog().dialogForm(), quitting);
}

void CMainLobbyWindow::openTicketsDialog(forms::ILobbyWindow& lobby)
{
    if (!forms::openTicketsDialog(lobby.lobbyDialog().dialogForm()))
        LUM_LOG_WARN(s_mainLobbyWindowLogger, "The tickets dialog could not be made");
}

int CMainLobbyWindow::runInvitePlayerToTournament(forms::ILobbyWindow& lobby, uint32_t playerId,
                                                  const lum::base::CStringUtf8& nick)
{
    return forms::runInvitePlayerToTournament(&lobby.lobbyDialog(), playerId, nick);
}

gui::IPokerPanel* CMainLobbyWindow::createWalletPanel(forms::ILobbyWindow& lobby)
{
    return new forms::CWalletPanel(m_manager.dataModel(), m_manager.notificationPump(), &lobby.lobbyHolder());
}

gui::IPokerPanel* CMainLobbyWindow::createCustomTextMessagePanel(forms::ILobbyWindow& lobby,
                                                                 const lum::base::CStringUtf8& text,
                                                                 int flags)
{
    return forms::CCustomTextMessagePanelBase::create(0, m_manager.dataModel(), m_manager.notificationPump(),
                                                      &lobby.lobbyHolder(), 0, text, flags, false);
}

gui::IPokerPanel* CMainLobbyWindow::createGameTypeBanner(forms::ILobbyWindow& /*lobby*/,
                                                         const lum::base::CStringUtf8& path)
{
    return new forms::CGameTypeBannerPanel(m_manager.dataModel(), m_manager.notificationPump(), path);
}

} // namespace Poker::main
