// The lobby's notification dispatch and its own reactions: lost servers, the first ready, server
// problems, authorization, custom texts and the lobby chat.

#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "forms/mainlobby/lobbyplayerarea.h"

#include "cdm/cnotification.h"
#include "cdm/config/randomsource.h"
#include "cdm/stores/ctournamentsstore.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "records/room/cchatmessageinfo.h"
#include "serializer/cmessage.h"
#include "utils/qtpokerutils.h"

#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Message type ids by which queueNotification picks a reaction; the tables list is recognised
// among responses, the others among plain messages.
constexpr int kMsgChat = 0;
constexpr int kMsgTablesList = 24;
constexpr int kMsgLobbyTournamentInfo = 57;
constexpr int kMsgTableClosed = 62;
constexpr int kMsgServerDown = 89;
constexpr int kMsgCountries = 475;
// Request types: the first two route a response by what was asked, the third is looked up among
// pending requests before the player's tournaments are requested.
constexpr int kPrizeDistributionRequest = 195;
constexpr int kGrantTicketListRequest = 341;
constexpr int kGetPlayerTournaments = 246;
constexpr const char* kProblemCaption = "Kav Poker";

} // namespace

// The skin text with its "%1" replaced; the value alone when the skin lacks the text.
CStringUtf8 CMainLobby::skinFormat(const char* textId, const CStringUtf8& value) const
{
    if (!gui::CSkinLS::hasText(textId))
        return value;
    CStringUtf8 text = gui::CSkinLS::getText(textId);
    utils::replaceAll(text, "%1", value);
    return text;
}

// Runs the lobby's own reaction, then hands the notification to the dialog base class. The breaks
// leave only the switch, so kinds ignored here and responses meant for another requester still
// reach the base.
void CMainLobby::queueNotification(const cdm::CNotification* notification)
{
    if (!notification)
        return;
    // Notes whether the window is destroyed while a reaction runs. In that case the check after
    // the switch returns before the base class works on a lobby that is gone.
    const CLobbyDispatchGuard guard(*this);
    // Read once, so the tests in the switch go by the tab that was active on entry.
    const int tab = m_activeTabIndex;
    IMainLobbyModel* model = lobbyModel();
    using N = cdm::CNotification;
    switch (notification->kind())
    {
    case N::ntConnecting:
    case N::ntConnected:
    case N::ntGameServerReceived:
        updateConnectionState(notification);
        break;
    case N::ntReady:
        onNTReady(notification);
        break;
    case N::ntGameServerProblem:
        onNTGameServerProblem(notification);
        break;
    case N::ntMessage:
        if (const CMessage* message = notification->message())
        {
            switch (message->typeId())
            {
            case kMsgChat:
                onLobbyChatMessages(*message);
                break;
            case kMsgServerDown:
                // A server tagged "lobby" leaves the game type view alone; any other tag refreshes
                // it.
                if (notification->getTag() != "lobby")
                    updateGameTypeView();
                break;
            case kMsgLobbyTournamentInfo:
                if (isTournamentsTab(tab))
                {
                    reloadTournamentsEx(true);
                    onLobbyTournamentInfo();
                    enableControlsNow();
                }
                break;
            case kMsgCountries:
                loadCountryFlags();
                break;
            case kMsgTableClosed:
                onNTTableClosed(notification);
                break;
            default:
                break;
            }
        }
        break;
    case N::ntResponse:
    {
        // Prize distribution and ticket list responses are told by the type of the request, not of
        // the reply. Without a request the type is -1, which matches neither.
        const CMessage* request = notification->secondMessage();
        const int requestType = request ? request->typeId() : -1;
        if (requestType == kPrizeDistributionRequest || requestType == kGrantTicketListRequest)
        {
            // Requesters are compared as bare addresses. The cast to IPokerDialog comes first
            // because, with several base classes, that base's address can differ from the lobby's
            // own; the request must have been sent with the same base's address for its response
            // to be accepted.
            if (notification->requester() !=
                static_cast<const void*>(static_cast<const gui::IPokerDialog*>(this)))
                break;
            if (requestType == kPrizeDistributionRequest)
                onTournamentPrizeDistributionResponse(notification);
            else
                onGrantTicketListForTournamentResponse(notification);
            break;
        }
        // No requester is compared here: a tables list is taken in whoever asked for it.
        const CMessage* reply = notification->message();
        if (reply && reply->typeId() == kMsgTablesList)
            onTablesListReceived(notification);
        break;
    }
    case N::ntConfigUpdated:
        startUpdateTimers();
        break;
    case N::ntLobbyStateUpdated:
        onNTLobbyStateUpdated();
        break;
    case N::ntAuthorizationStateUpdated:
        onNTAuthorizationStateUpdated(notification);
        break;
    case N::ntAccountUpdated:
        updatePlayerInfo();
        enableControlsNow();
        break;
    case N::ntTableUpdated:
        onNTTableUpdated(notification);
        break;
    case N::ntTournamentUpdated:
        // The row is updated only while a tournaments tab is active, whereas the details follow
        // the selected id on any tab.
        if (isTournamentsTab(tab) && model && model->tournamentsStore())
            updateTournamentRow(model->tournamentsStore()->getTournamentInfo(notification->getObjectId()));
        if (notification->getObjectId() == m_selectedTournamentId)
            onLobbyTournamentInfo();
        break;
    case N::ntTournamentsListUpdated:
        rebuildTournamentsList();
        onLobbyTournamentInfo();
        break;
    case N::ntPlayerTournamentsUpdated:
        // Tournaments of another player, or news arriving after a logout, do not rebuild the list.
        if (model && model->isLoggedIn() && notification->getObjectId() == model->playerId())
            rebuildTournamentsList();
        break;
    case N::ntTablesFilterChanged:
        if (isTablesTab(tab))
        {
            followFilterStakes();
            refreshList();
        }
        break;
    case N::ntTournamentsFilterChanged:
        if (isTournamentsTab(tab))
            refreshList();
        break;
    case N::ntLobbyCustomTextMessage:
        onNTLobbyCustomTextMessage(notification);
        break;
    case N::ntPlayerOptionsUpdated:
        updatePlayerInfo();
        break;
    case N::ntAvatarDownloaded:
        ownAvatarDownloaded(notification->getObjectId());
        break;
    case N::ntCurrenciesUpdate:
        onCurrenciesUpdated();
        break;
    default:
        break;
    }
    if (guard.windowDestroyed())
        return;
    // The framework's part: the disconnect cover, locale and skin changes, the controls.
    gui::CWidgetPokerDialog::queueNotification(notification);
}

// The tag decides what is lost. With "lobby" the statistics go, and on a tournaments tab the
// tournaments too; any other tag counts as a game server and matters only on a tables tab. The
// controls are refreshed in either case, before the base class is told.
void CMainLobby::onNTDisconnected(const cdm::CNotification* notification)
{
    updateConnectionState(notification);
    if (notification->getTag() == "lobby")
    {
        killTimer(kLobbyStatsTimer);
        clearLobbyStats();
        if (isTournamentsTab(m_activeTabIndex))
        {
            // Timer and flag go together, so that m_listTimerRunning does not claim a timer that
            // was killed.
            killTimer(kListTimer);
            m_listTimerRunning = false;
            m_tournaments.Clear();
            m_tournamentsEx.clear();
            for (size_t i = 7; i <= 10; ++i)
                if (m_grids[i]->isWindow())
                    m_grids[i]->applySortIndicator();
            updateSelectedTournamentDetails();
        }
    }
    else if (isTablesTab(m_activeTabIndex))
    {
        lostGameServerTables(notification);
    }
    enableControlsNow();
    gui::CWidgetPokerDialog::onNTDisconnected(notification);
}

// Drops the tables of a lost game server. In the poker lobby a tab up to 31, other than the one in
// m_gameTypeIndexes[5], loses its whole list when its game type is named. On the remaining tabs
// only rows of the listed game types go, and the grids are touched only if the filtered count
// changed.
void CMainLobby::lostGameServerTables(const cdm::CNotification* notification)
{
    const int tab = m_activeTabIndex;
    const bool poker = isPokerLobby();
    const std::vector<int>& gameTypes = notification->ids();
    if (poker && tab <= 31 && tab != m_gameTypeIndexes[5])
    {
        // A loss that does not name this tab's game type leaves both its list and its timers as
        // they are.
        if (!namesTabGameType(*notification, tab))
            return;
        stopListTimers();
        m_tables.Clear();
        for (size_t i : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(5), size_t(6)})
            if (m_grids[i]->isWindow())
                m_grids[i]->applySortIndicator();
        return;
    }
    IMainLobbyModel* model = lobbyModel();
    // While an app server is connected the list timers keep running, although a game server was
    // lost.
    if (!model || !model->isAppServerConnected())
        stopListTimers();
    // Compared after the removal to see whether a shown row went: if the filter hides all removed
    // rows, the count stays the same and no grid is touched.
    const size_t before = m_tables.FltCount();
    // Each pass runs from the last row to the first, so a removal does not move rows still to be
    // checked: with 5 rows, i goes from 4 down to 0. The test before the decrement also ends the
    // unsigned index properly on an empty list. Rows with table id 0 stay.
    for (int gameType : gameTypes)
        for (size_t i = m_tables.AllCount(); i-- > 0;)
            if (m_tables.AllAt(i).m_gameType == gameType && m_tables.AllAt(i).m_tableId != 0)
                m_tables.RemoveAt(i);
    if (m_tables.FltCount() == before)
        return;
    if (poker && tab == m_gameTypeIndexes[5])
    {
        applyVisibleSort();
        return;
    }
    // Grid 4 has precedence. Grid 0 is served only when grid 4 has no window, and in the poker
    // lobby not on the tab in m_gameTypeIndexes[0].
    scl::CGrid* all = m_grids[4].get();
    if (all->isWindow())
        all->applySortIndicator();
    else if (!(poker && tab == m_gameTypeIndexes[0]) && m_grids[0]->isWindow())
        m_grids[0]->applySortIndicator();
}

void CMainLobby::onNTReady(const cdm::CNotification* notification)
{
    updateConnectionState(notification);
    IMainLobbyManager* manager = mainLobbyManager();
    if (manager)
    {
        // Only banners that have a window are loaded; a slot may be null.
        for (auto& banner : m_banners)
            if (banner && scl::WIN(banner.get())->isWindow())
                manager->loadBannerPage(banner.get());
        // An app server's ready follows a login and never asks for one.
        if (notification->getTag() != "app")
            offerLoginOnce(*this, [this] { buttonClicked(m_btnLogin.get()); });
    }
    // From here on no manager is needed; only the banners and the login offer depend on one.
    updateGameTypeView();
    updatePlayerInfo();
    relayout();
    enableControlsNow();
}

// Decides whether the problem concerns the active tab before showing anything. A poker tab up to
// 31 reports only when there is an app server and its game type is named. Another tables tab
// reports unless an app server is connected, and a tab of any other sort stays silent.
void CMainLobby::onNTGameServerProblem(const cdm::CNotification* notification)
{
    const int tab = m_activeTabIndex;
    IMainLobbyModel* model = lobbyModel();
    const bool poker = isPokerLobby();
    // True only with a model, so the later use of model behind appServer needs no null test of its
    // own.
    const bool appServer = model && model->hasAppServer();
    bool report = false;
    if (tab <= 31 && poker && appServer && namesTabGameType(*notification, tab))
        report = true;
    else if (!isTablesTab(tab))
        report = false;
    else
        report = !(tab <= 31 && poker) && !(appServer && model->isAppServerConnected());
    if (!report)
        return;
    // Here the tag is the problem text itself, shown in both the status bar and the warning, not a
    // server kind such as "lobby" or "app".
    const CStringUtf8& problem = notification->getTag();
    if (m_statusBar.isWindow())
        m_statusBar.setItemText("gameserver", skinFormat("dlg.mainlobby.status.gameserver-problem", problem));
    showWarning(problem, gui::CSkinLS::hasText("dlg.mainlobby.gameserver-problem.caption")
                             ? gui::CSkinLS::getText("dlg.mainlobby.gameserver-problem.caption")
                             : CStringUtf8(kProblemCaption));
}

void CMainLobby::onNTAuthorizationStateUpdated(const cdm::CNotification* /*notification*/)
{
    IMainLobbyModel* model = lobbyModel();
    const bool loggedIn = model && model->isLoggedIn();
    // Only the logged-out state refreshes the player's info here; with a player logged in, other
    // notifications such as ntAccountUpdated do it.
    if (!loggedIn)
        updatePlayerInfo();
    // The status bar names no player once the player has logged out.
    if (!loggedIn && m_statusText.startsWith(CStringUtf8("Logged in as ")))
        setStatusText(model && model->isReady() ? CStringUtf8("Ready") : CStringUtf8());
    const int tab = m_activeTabIndex;
    if (tab >= 35 && isTournamentsTab(tab))
    {
        refreshList();
        // A request already under way will bring the list, so no second one is sent. loggedIn
        // implies a model, which makes the calls on it valid.
        if (loggedIn && !model->hasPendingRequest(kGetPlayerTournaments))
            model->requestPlayerTournaments(model->playerId(), static_cast<const gui::IPokerDialog*>(this));
    }
    else if (tab < 35 && isTournamentsTab(tab))
    {
        requestLists(true);
    }
    // The delay is drawn anew each time and rounded to a whole number from 5 to 10: 7.4 gives 7
    // and 9.6 gives 10.
    if (model && model->isReady())
        setTimer(kLobbyStatsTimer, static_cast<int>(std::lround(cdm::randomInRange(5.0, 10.0))), false);
    enableControlsNow();
}

void CMainLobby::onNTLobbyCustomTextMessage(const cdm::CNotification* notification)
{
    IMainLobbyFactory* factory = mainLobbyFactory();
    // The creator is passed as a function, so a panel is made only if the helper asks for one.
    // Without a factory it answers null.
    showLobbyCustomText(*this, m_customTextMessagePanel, *notification,
                        [this, factory](const CStringUtf8& text, int flags) -> gui::IPokerPanel* {
                            return factory ? factory->createCustomTextMessagePanel(*this, text, flags)
                                           : nullptr;
                        });
}

void CMainLobby::onLobbyChatMessages(const CMessage& message)
{
    // A message that names a table is not lobby chat and is ignored; table id 0 marks the lobby's
    // own lines.
    if (message.get<unsigned int>("tableId") != 0)
        return;
    const auto& lines = message.elements<CChatMessageInfo>("chatMessage");
    for (size_t i = 0; i < lines.count(); ++i)
        appendLobbyChatLine(lines.at(i));
}

void CMainLobby::appendLobbyChatLine(const CChatMessageInfo& line)
{
    // Without a chat window the line is dropped, not kept for later.
    if (!scl::WIN(m_chatWindow.get())->isWindow())
        return;
    appendLobbyChatText(
        *m_chatWindow,
        skinFormat("dlg.mainlobby.chat-line-time", formatTime(line.m_creationTime, CStringUtf8())) + " ",
        line.m_message);
}

} // namespace Poker::forms
