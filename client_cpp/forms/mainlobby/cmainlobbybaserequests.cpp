// The tiled lobby's requests: lists and statistics at the server's intervals, and its reactions to
// connections, readiness, login, configuration and server problems.

#include "forms/mainlobby/cmainlobbybase.h"

#include "cdm/cnotification.h"
#include "cdm/config/randomsource.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "gui/base/cskinls.h"
#include "utils/combolists.h"
#include "utils/pokerformatter.h"

#include <algorithm>
#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
namespace tiledrequests
{

// The state that counts as connected, both for the lobby connection asked with true and for the
// game connection asked with false.
constexpr int kConnected = 4;
// Lets the authorization handler see that a request for the player's tournaments is still
// unanswered, so it does not send a second one.
constexpr int kGetPlayerTournaments = 246;
constexpr const char* kProblemCaption = "Kav Poker";

// A label that got no window from the skin is passed over, so callers can set any label without a
// check of their own.
void setLabel(const std::unique_ptr<scl::IStatic>& label, const CStringUtf8& text)
{
    scl::IWindow* window = scl::WIN(label.get());
    if (window && window->isWindow())
        window->setText(text);
}

} // namespace tiledrequests
} // namespace

// The skin's texts switch this mode: if the text exists, requestLists also fetches lists that the
// current view does not show.
bool CMainLobbyBase::hasCountFlag() const
{
    return gui::CSkinLS::hasText("dlg.mainlobby.btn-gt-with-count");
}

// Null puts the library source back, so m_randomSource can be dereferenced after this call. Only
// the pointer is kept, so the caller's source must outlive its use here.
void CMainLobbyBase::setRandomSource(cdm::IRandomSource* source)
{
    m_randomSource = source ? source : &cdm::cLibraryRandomSource();
}

bool CMainLobbyBase::hasAppServer() const
{
    IMainLobbyModel* model = lobbyModel();
    return model && model->hasAppServer();
}

// Without a model or an application server the answer is false for whatever state is asked, so
// false does not prove that the connection is in another state.
bool CMainLobbyBase::isAppServerInState(int state) const
{
    IMainLobbyModel* model = lobbyModel();
    return model && model->hasAppServer() && model->connectionState(false) == state;
}

void CMainLobbyBase::updateTimerIntervals()
{
    // The manager's values are multiplied by 1000 for the timers, so the default of 30 becomes
    // 30000. Without a manager the intervals keep their former values.
    if (IMainLobbyManager* manager = mainLobbyManager())
    {
        m_tablesListInterval = manager->updateInterval("TablesListUpdateInterval", 30) * 1000;
        m_tournamentsListInterval = manager->updateInterval("TournamentsListUpdateInterval", 30) * 1000;
        m_statsInterval = manager->updateInterval("LobbyStatsUpdateInterval", 30) * 1000;
    }
    // A statistics timer that is already running keeps its old interval, so repeated configuration
    // updates cannot keep postponing it.
    if (!findTimer(m_statsTimerId))
        setTimer(m_statsTimerId, m_statsInterval, false);
    // Only a running list timer is restarted with the new interval; polling that was stopped after
    // a lost connection stays stopped.
    if (findTimer(m_listTimerId))
        startListRefreshTimer();
}

// The interval depends on the view at the time of the call, so a switch between tables and
// tournaments needs another call to take effect.
void CMainLobbyBase::startListRefreshTimer()
{
    setTimer(m_listTimerId, isTournamentsView() ? m_tournamentsListInterval : m_tablesListInterval, true);
}

void CMainLobbyBase::stopListRefreshTimer()
{
    killTimer(m_listTimerId);
}

void CMainLobbyBase::clearLobbyStats()
{
    // Dropping the flag makes the next showLobbyStats use the room's own figure again until a
    // tables list is shown.
    m_tablesCounted = false;
    for (const CStaticPtr* label : {&m_lblTables, &m_lblOnline, &m_lblSeated})
        tiledrequests::setLabel(*label, CStringUtf8());
}

void CMainLobbyBase::showLobbyStats()
{
    IMainLobbyModel* model = lobbyModel();
    if (!model || !model->isReady())
    {
        clearLobbyStats();
        return;
    }
    const cdm::CLobbyStateInfo stats = model->lobbyState();
    // The tables the shown list holds, as its tab and the count under the list count them; the
    // room's own figure until a tables list came in.
    if (!isTournamentsView() && m_currentListView.listKind != 0)
    {
        // A tournaments view skips this step, so the label keeps the last count taken from a
        // tables list.
        m_countedTables = m_tables.FltCount();
        m_tablesCounted = true;
    }
    // A negative activeTables is raised to 0 before the cast; -1 would otherwise show as
    // 18446744073709551615.
    tiledrequests::setLabel(
        m_lblTables,
        CStringUtf8::fromUInt64(
            m_tablesCounted ? m_countedTables : static_cast<uint64_t>(std::max(stats.activeTables, 0)), 10));
    tiledrequests::setLabel(m_lblOnline, CStringUtf8::fromUInt32(static_cast<uint32_t>(stats.sessions), 10));
    tiledrequests::setLabel(m_lblSeated,
                            CStringUtf8::fromUInt32(static_cast<uint32_t>(stats.activePlayers), 10));
    IMainLobbyManager* manager = mainLobbyManager();
    const int32_t jackpotMoney = manager ? manager->jackpotMoneyType() : 'R';
    tiledrequests::setLabel(m_stJackpotLabel,
                            utils::formatFunds(stats.badBeatJackpot, jackpotMoney, true, true, false));
}

// One call can send two requests, one for tournaments and one for tables. List kind 0 means that
// no list is chosen yet, and then nothing is sent.
void CMainLobbyBase::requestLists(bool periodic)
{
    if (m_currentListView.listKind == 0)
        return;
    IMainLobbyModel* model = lobbyModel();
    if (!model)
        return;
    // The address of the IPokerDialog base may differ from this, so the cast comes before the
    // conversion to void; the authorization handler passes the same base.
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    const bool counts = hasCountFlag();
    // Key -1 in m_initialListRequests marks the tournaments list. In count mode a tables view
    // therefore fetches tournaments too, until that mark is set.
    if (isTournamentsView() || (counts && m_initialListRequests.count(-1) == 0))
    {
        requestLobbyTournaments(*model, requester, periodic, isMyTournamentsView());
        // A periodic call before the model is ready leaves the mark unset, so a later call asks
        // again.
        if (counts && (!periodic || model->isReady()))
            m_initialListRequests.emplace(-1, false);
    }
    if (!mayRequestTables(*model, periodic))
        return;
    // Code 0 stays in count mode and for lists not tied to one game; only a single game's view
    // without counts narrows the request.
    int32_t code = 0;
    if (counts)
    {
        // The one request with code 0 stands for these games, so later connection notices for them
        // no longer count as new.
        for (int listed : utils::staticAllowedValues())
            m_initialListRequests.emplace(listed, false);
    }
    else if (isGameTablesView())
    {
        code = m_currentListView.gameCode;
    }
    model->requestTablesList(code, false, requester);
}

// InitDialog passes null, which is handled as a lobby and a game connection at once and makes the
// requests periodic ones.
void CMainLobbyBase::onNTConnectionStateChanged(const cdm::CNotification* notification)
{
    bool counts = hasCountFlag();
    IMainLobbyModel* model = lobbyModel();
    const CStringUtf8 tag = notification ? notification->getTag() : CStringUtf8();
    const bool connectedKind = !notification || notification->kind() == cdm::CNotification::ntConnected;
    if (!notification || tag == "lobby")
    {
        const bool lobbyConnected = model && model->connectionState(true) == tiledrequests::kConnected;
        if (lobbyConnected && connectedKind &&
            (isTournamentsView() || (counts && m_initialListRequests.count(-1) == 0)))
        {
            refreshTournamentsById();
            requestLists(notification == nullptr);
            if (isTournamentsView())
                startListRefreshTimer();
        }
        if (notification)
            return;
    }
    if (notification && (tag != "game" || notification->getObjectId() != 0))
        return;
    if (notification && counts)
    {
        // The flag now means that a game in the notice was never requested. With ids 1 and 2 and
        // only 1 marked, it is true, and the tables are requested even from a tournaments view.
        counts = false;
        for (int id : notification->ids())
            if (m_initialListRequests.count(id) == 0)
                counts = true;
    }
    if (!hasAppServer() || (isTournamentsView() && !counts) || !connectedKind)
        return;
    requestLists(notification == nullptr);
    if (!isTournamentsView())
        startListRefreshTimer();
}

void CMainLobbyBase::onNTDisconnected(const cdm::CNotification* notification)
{
    // The shared handler runs first, and the notification is read without a check afterwards, so
    // null is not allowed here.
    onNTConnectionStateChanged(notification);
    if (notification->getTag() == "lobby")
    {
        killTimer(m_statsTimerId);
        if (isTournamentsView())
        {
            stopListRefreshTimer();
            m_tournaments.Clear();
            m_tournamentsById.clear();
            setListCount(false, 0);
        }
        clearLobbyStats();
    }
    else if (!isTournamentsView())
    {
        const int kind = m_currentListView.listKind;
        if (isGameTablesView() && notification->hasId(m_currentListView.gameCode))
        {
            stopListRefreshTimer();
            m_tables.Clear();
            setListCount(false, 0);
        }
        else if (kind == 2 || kind == 3 || kind == 4)
        {
            // These lists can hold tables of several games, so polling stops only when the game
            // connection itself is gone, not when one game drops out.
            if (!isAppServerInState(tiledrequests::kConnected))
                stopListRefreshTimer();
            // The count is compared so that the label changes only if rows went: with 12 rows, 5
            // of them from the lost game, it is set to 7.
            const size_t before = m_tables.FltCount();
            for (int code : notification->ids())
                removeTablesOfGame(code, m_tables);
            if (m_tables.FltCount() != before)
                setListCount(before != 0, static_cast<int>(m_tables.FltCount()));
        }
    }
    gui::CWidgetPokerDialog::onNTDisconnected(notification);
}

void CMainLobbyBase::onNTReady(const cdm::CNotification* notification)
{
    onNTConnectionStateChanged(notification);
    IMainLobbyManager* manager = mainLobbyManager();
    const auto loadPage = [manager](scl::IBanner* banner)
    {
        scl::IWindow* window = scl::WIN(banner);
        if (manager && window && window->isWindow())
            manager->loadBannerPage(banner);
    };
    loadPage(m_bannerInfo.get());
    for (auto& banner : m_banners)
        loadPage(banner.get());
    // The offer gets the login button's own click handler, so accepting it takes the same path as
    // a click.
    offerLoginOnce(*this, [this] { buttonClicked(m_btnLogin.get()); });
    applyGameTypeSelection();
    selectGameType(m_gameTypeButtonsGroup.isEmpty() ? -1 : m_gameTypeButtonsGroup.getPushedID());
    updatePlayerInfo();
    loadPage(banner());
    loadPage(secondBanner());
}

void CMainLobbyBase::onNTAuthorizationStateUpdated(const cdm::CNotification* /*notification*/)
{
    IMainLobbyModel* model = lobbyModel();
    const bool loggedIn = model && model->isLoggedIn();
    if (!loggedIn)
        updatePlayerInfo();
    if (isMyTournamentsView())
    {
        applyFilter();
        // loggedIn is true only with a model, which is why model is used here without another
        // check.
        if (loggedIn && !model->hasPendingRequest(tiledrequests::kGetPlayerTournaments))
            model->requestPlayerTournaments(model->playerId(), static_cast<const gui::IPokerDialog*>(this));
    }
    else if (isTournamentsView())
    {
        requestLists(true);
    }
    if (model && model->isReady())
        setTimer(m_statsTimerId,
                 static_cast<int>(std::lround(cdm::randomInRange(5.0, 10.0, *m_randomSource))), false);
}

void CMainLobbyBase::onNTConfigUpdated(const cdm::CNotification* /*notification*/)
{
    updateTimerIntervals();
}

void CMainLobbyBase::onNTLobbyStateUpdated(const cdm::CNotification* /*notification*/)
{
    showLobbyStats();
    setTimer(m_statsTimerId, m_statsInterval, false);
}

void CMainLobbyBase::onNTGameServerProblem(const cdm::CNotification* notification)
{
    const int kind = m_currentListView.listKind;
    const bool gameProblem =
        isGameTablesView() && hasAppServer() && notification->hasId(m_currentListView.gameCode);
    const bool listProblem =
        (kind == 2 || kind == 3 || kind == 4) && !isAppServerInState(tiledrequests::kConnected);
    // Here the notification's tag is the text shown to the user, not a server name as in the
    // connection handlers.
    if (gameProblem || listProblem)
        showWarning(notification->getTag(), tiledrequests::kProblemCaption);
}

void CMainLobbyBase::onServerDownMessage(const cdm::CNotification* notification)
{
    // A lobby server message leaves the game type tabs as they are; other tags re-apply the
    // selection.
    if (notification->getTag() != "lobby")
        applyGameTypeSelection();
}

} // namespace Poker::forms
