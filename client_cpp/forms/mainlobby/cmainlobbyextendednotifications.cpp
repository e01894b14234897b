// The extended lobby's notification dispatch and its own reactions: lost servers, the first ready,
// authorization, server problems, the lobby chat and custom texts.

#include "forms/mainlobby/cmainlobbyextended.h"

#include "cdm/cnotification.h"
#include "cdm/config/randomsource.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "forms/messages/ccustomtextmessagepanel.h"
#include "forms/web/chestforms.h"
#include "forms/web/webformsservices.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "records/room/cchatmessageinfo.h"
#include "scl/base/scltimer.h"
#include "serializer/cmessage.h"

#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Apart from two, these values are compared with CMessage::typeId() in handleNotification.
// kExnGetPlayerTournaments goes to hasPendingRequest, and kExnCustomTextInLobby is a flag bit just
// above the low 16 bits of a custom text's flags. Since 0 is a real type here, "no request" has to
// be coded as another value, -1.
constexpr int kExnChat = 0;
constexpr int kExnTablesList = 24;
constexpr int kExnLobbyTournamentInfo = 57;
constexpr int kExnTableClosed = 62;
constexpr int kExnServerDown = 89;
constexpr int kExnCountries = 475;
constexpr int kExnPrizeDistributionRequest = 195;
constexpr int kExnGrantTicketListRequest = 341;
constexpr int kExnGetPlayerTournaments = 246;
constexpr int kExnCustomTextInLobby = 0x10000;

} // namespace

void CMainLobbyExtended::queueNotification(const cdm::CNotification* notification)
{
    if (!notification)
        return;
    // The guard must exist before the handlers run, because one of them may end with this window
    // destroyed. In that case nothing of the object may be touched any more, so the base class
    // call is skipped too.
    const CLobbyDispatchGuard guard(*this);
    handleNotification(notification);
    if (guard.windowDestroyed())
        return;
    // The framework's part: the disconnect cover (onNTDisconnected), locale and skin changes, the
    // controls.
    gui::CWidgetPokerDialog::queueNotification(notification);
}

void CMainLobbyExtended::handleNotification(const cdm::CNotification* notification)
{
    using N = cdm::CNotification;
    IMainLobbyModel* model = lobbyModel();
    // With several base classes the address of the IPokerDialog part can differ from that of the
    // whole object. The cast gives the same address that is passed as requester in
    // onAuthorizationChanged, so comparing it with requester() works.
    const void* self = static_cast<const gui::IPokerDialog*>(this);
    switch (notification->kind())
    {
    case N::ntConnecting:
    case N::ntConnected:
    case N::ntGameServerReceived:
        updateConnectionState(notification);
        break;
    case N::ntReady:
        onReady(notification);
        break;
    case N::ntGameServerProblem:
        onGameServerProblem(notification);
        break;
    case N::ntMessage:
        if (const CMessage* message = notification->message())
            switch (message->typeId())
            {
            case kExnChat:
                onLobbyChat(*message);
                break;
            case kExnServerDown:
                // The tag names the server that went down. Only a loss other than the lobby's
                // re-runs the game type change here; the lobby's own loss is dealt with in
                // onNTDisconnected.
                if (notification->getTag() != "lobby")
                    onGameTypeChanged();
                break;
            case kExnLobbyTournamentInfo:
                lobbyTournamentInfoReceived();
                break;
            case kExnTableClosed:
                tableClosed(notification);
                break;
            case kExnCountries:
                loadCountryFlags();
                break;
            default:
                break;
            }
        break;
    case N::ntResponse:
    {
        // For a response, secondMessage() is the request and message() the reply. A missing
        // request gives -1, which matches none of the types tested below.
        const CMessage* request = notification->secondMessage();
        const int requestType = request ? request->typeId() : -1;
        if (requestType == kExnPrizeDistributionRequest || requestType == kExnGrantTicketListRequest)
        {
            // These two replies belong to the dialog that asked, so another requester's are
            // dropped. A tables list, by contrast, is taken whoever asked for it.
            if (notification->requester() != self)
                break;
            if (requestType == kExnPrizeDistributionRequest)
                prizeDistributionReceived(notification);
            else
                grantTicketsReceived(notification);
            break;
        }
        const CMessage* reply = notification->message();
        if (reply && reply->typeId() == kExnTablesList)
            tablesListReceived(notification);
        break;
    }
    case N::ntConfigUpdated:
        updateTimerIntervals();
        break;
    case N::ntCurrenciesUpdate:
        onCurrenciesUpdated();
        break;
    case N::ntLobbyStateUpdated:
        updateLobbyStatistics();
        // Each statistics update sets the timer again with the regular interval, replacing the
        // short random delay that onAuthorizationChanged starts with.
        setTimer(m_statsTimerId, m_statsInterval, false);
        break;
    case N::ntAuthorizationStateUpdated:
        onAuthorizationChanged();
        break;
    case N::ntTableUpdated:
        tableUpdated(notification);
        break;
    case N::ntTournamentUpdated:
        if (isTournamentsView() && model && model->tournamentsStore())
            updateTournament(model->tournamentsStore()->getTournamentInfo(notification->getObjectId()));
        break;
    case N::ntTournamentsListUpdated:
        rebuildTournamentsList();
        break;
    case N::ntPlayerTournamentsUpdated:
        // The object id is a player id here, so updates about other players, or any that arrive
        // while logged out, do not rebuild the list.
        if (model && model->isLoggedIn() && notification->getObjectId() == model->playerId())
            rebuildTournamentsList();
        break;
    case N::ntTablesFilterChanged:
        if (!isTournamentsView())
            refilterCurrentList();
        break;
    case N::ntTournamentsFilterChanged:
        if (isTournamentsView())
            refilterCurrentList();
        break;
    case N::ntLobbyCustomTextMessage:
        onLobbyCustomTextMessage(notification);
        break;
    default:
        break;
    }
    (void)kExnGetPlayerTournaments;
}

// Runs from the base class's queueNotification, so after handleNotification. A lost lobby empties
// the tournaments and the statistics; a lost game server touches only the tables view, and only
// the game types named in the notification. In both cases the base class gets the notification
// last.
void CMainLobbyExtended::onNTDisconnected(const cdm::CNotification* notification)
{
    updateConnectionState(notification);
    if (notification->getTag() == "lobby")
    {
        killTimer(m_statsTimerId);
        if (isTournamentsView())
        {
            // The timer is stopped and its armed flag reset together, before the data goes, so
            // that no pending refresh works on the emptied list and the flag does not claim a
            // timer that is gone.
            killTimer(m_listTimerId);
            m_listRefreshArmed = false;
            m_tournaments.Clear();
            m_tournamentsById.clear();
            for (EGrid g : {gridTournaments, gridSitAndGo, gridSpinAndGo, gridMyTournaments, gridPromotions})
                if (m_grids[g]->isWindow())
                    m_grids[g]->applySortIndicator();
            updateSelectedTournamentInfo();
        }
        clearLobbyStats();
    }
    else if (!isTournamentsView())
    {
        if (isCashGamesWithType())
        {
            killTimer(m_selectionTimerId);
            killTimer(m_listTimerId);
            m_listRefreshArmed = false;
            // The cash view can mix game types, so only rows of the lost types go. The count tells
            // whether the grid needs work: 40 before and 28 after refreshes it, 40 and 40 leaves
            // it alone.
            const size_t before = m_tables.FltCount();
            for (int gameType : notification->ids())
                removeTablesOfGameType(gameType);
            if (m_tables.FltCount() != before && m_grids[gridGameTables]->isWindow())
                m_grids[gridGameTables]->applySortIndicator();
        }
        else if (notification->hasId(currentGameType()))
        {
            // Here the view shows a single game type and that one was lost, so the whole list and
            // the players of its tables are cleared. The loss of some other type changes nothing.
            killTimer(m_selectionTimerId);
            killTimer(m_listTimerId);
            m_listRefreshArmed = false;
            m_tables.Clear();
            m_tablePlayers.clear();
            for (EGrid g : {gridGameTables, gridChineseTables, gridChineseOFTables, gridTableInfo})
                if (m_grids[g]->isWindow())
                    m_grids[g]->applySortIndicator();
        }
    }
    gui::CWidgetPokerDialog::onNTDisconnected(notification);
}

void CMainLobbyExtended::onReady(const cdm::CNotification* notification)
{
    updateConnectionState(notification);
    // The callback goes through buttonClicked with the login button, so an accepted offer takes
    // the same path as a click.
    offerLoginOnce(*this, [this] { buttonClicked(m_btnLogin.get()); });
    onGameTypeChanged();
    m_layout.layout();
    // The cash type is applied after onGameTypeChanged, and only if the cash tab is the pushed one
    // and a type is pushed in its group; a negative index means none is.
    scl::IButton* cash = m_gameTypeTabs[kCashGamesIdx].get();
    if (scl::WIN(cash)->isWindow() && m_gameTypeButtonsGroup.getPushedButton() == cash &&
        m_cashGamesTypeGroup.getPushedIdx() >= 0)
        applyCashGamesType(m_cashGamesTypeGroup.getPushedID());
    if (IMainLobbyManager* manager = mainLobbyManager())
    {
        for (scl::IBanner* b : {banner(), secondBanner()})
            if (b && scl::WIN(b)->isWindow())
                manager->loadBannerPage(b);
    }
}

void CMainLobbyExtended::onAuthorizationChanged()
{
    // The model may be null, which counts as logged out. A true loggedIn therefore proves that
    // model is set, and the request further down relies on this.
    IMainLobbyModel* model = lobbyModel();
    const bool loggedIn = model && model->isLoggedIn();
    if (m_userInfoPanel)
        if (scl::IWindow* panel = scl::WIN(m_userInfoPanel);
            panel && panel->isWindow() && panel->isHidden() == loggedIn)
            panel->showWindow(loggedIn);
    // The treasure chests' count needs the player: asked for before the login (at the start, at a
    // reconnect), it is asked for again once the player is logged in.
    if (auto* gift = dynamic_cast<CGiftPanel*>(m_giftPanel);
        loggedIn && gift && scl::WIN(m_giftPanel)->isWindow() && webFormsServices().hasServicesUrl())
        gift->requestChestInfo();
    // The status bar names no player once the player has logged out.
    if (!loggedIn && m_statusText.startsWith(CStringUtf8("Logged in as ")))
        setStatusText(model && model->isReady() ? CStringUtf8("Ready") : CStringUtf8());
    if (currentSection() == sectionMyTournaments)
    {
        refilterCurrentList();
        // Several authorization updates may come in a row; the pending check keeps them from
        // sending the same request again.
        if (loggedIn && !model->hasPendingRequest(kExnGetPlayerTournaments))
            model->requestPlayerTournaments(model->playerId(), static_cast<const gui::IPokerDialog*>(this));
    }
    else if (isTournamentsView())
    {
        requestList(true);
    }
    if (model && model->isReady())
    {
        // The delay is drawn between 5 and 10 and rounded, so 7.6 becomes 8. Clients that log in
        // at the same moment thus do not all refresh their statistics at once. This also happens
        // after a logout, as long as the model is ready.
        const double delay =
            m_randomSource ? cdm::randomInRange(5.0, 10.0, *m_randomSource) : cdm::randomInRange(5.0, 10.0);
        setTimer(m_statsTimerId, static_cast<int>(std::lround(delay)), false);
    }
}

void CMainLobbyExtended::onGameServerProblem(const cdm::CNotification* notification)
{
    if (isTournamentsView())
        return;
    IMainLobbyModel* model = lobbyModel();
    // Without a model this is false. The single type view then reports nothing, while the cash
    // view reports at once, and the short-circuit in its test keeps the null model from being
    // dereferenced.
    const bool appServer = model && model->hasAppServer();
    bool report = false;
    if (!isCashGamesWithType())
        report = appServer && notification->hasId(currentGameType());
    else
        report = !appServer || model->connectionState(false) != 4;
    if (!report)
        return;
    const CStringUtf8& problem = notification->getTag();
    if (m_statusBar.isWindow())
    {
        m_statusBar.setItemExtraText("gameserver", "- " + problem);
        m_statusBar.setItemImage("gameserver", "bad");
    }
    showWarning(problem, "Kav Poker");
}

void CMainLobbyExtended::onLobbyChat(const CMessage& message)
{
    // Only chat with table id 0 belongs to the lobby; lines for a real table are ignored, as is
    // everything while the chat has no window.
    if (message.get<unsigned int>("tableId") != 0 || !scl::WIN(m_chatWindow.get())->isWindow())
        return;
    const auto& lines = message.elements<CChatMessageInfo>("chatMessage");
    for (size_t i = 0; i < lines.count(); ++i)
    {
        const CChatMessageInfo& line = lines.at(i);
        // Server text stays plain text: it never becomes markup.
        m_chatWindow->setFontWeight(true);
        m_chatWindow->appendFormattedText("[" + formatTime(line.m_creationTime, CStringUtf8()) + "] ");
        m_chatWindow->setFontWeight(false);
        m_chatWindow->appendFormattedText(line.m_message + "\r\n");
    }
}

void CMainLobbyExtended::onLobbyCustomTextMessage(const cdm::CNotification* notification)
{
    // The flags carry two things. With 0x10003 the lobby bit is set, so the text is shown and the
    // panel gets the low 16 bits, 3; with plain 0x3 the method returns.
    const int flags = notification->getIntParam();
    if ((flags & kExnCustomTextInLobby) == 0)
        return;
    // The previous panel goes first, so a new text replaces the old one instead of adding a second
    // panel.
    destroyPanel(m_customTextMessagePanel);
    // Text and flags are copied into the callback, so it does not depend on the notification.
    const CStringUtf8 text = notification->getTag();
    m_customTextMessagePanel = createPanel(
        this,
        [this, text, flags]() -> gui::IPokerPanel*
        {
            gui::IPokerPanel* panel = CCustomTextMessagePanelBase::create(
                0, m_session, m_notificationPump, this, 0, text, flags & 0xFFFF, false);
            auto* dialog = dynamic_cast<gui::IPokerDialog*>(panel);
            if (panel && (!dialog || !resLoader().hasNode(dialog->skinPath())))
            {
                // The panel has not been handed over yet, so the callback must delete it itself
                // when it is no dialog or its skin is missing from the resources.
                delete panel;
                return nullptr;
            }
            return panel;
        },
        true, true);
    if (m_customTextMessagePanel)
        m_customTextMessagePanel->PanelShown();
}

} // namespace Poker::forms
