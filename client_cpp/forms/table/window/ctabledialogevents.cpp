// The table window's server messages (table events, notices, the closed table, go-to-table), its
// game phases, the level lines of the table label, its timers and the game server's watchdog.
#include "forms/table/window/ctabledialogcommon.h"

#include "cdm/cnotification.h"
#include "cdm/stores/cservercb.h"
#include "gamestate/cclientgamestatebase.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "table/cgamedatahelperbase.h"
#include "table/chat/tablestatisticswriter.h"
#include "table/ctablegraphicsscenebase.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

extern lum::base::logging::CLogger s_tableCommonLogger;

namespace
{

constexpr int kWarningSound1 = 6;
constexpr int kWarningSound2 = 7;
constexpr int kGameChangeSound = 11;

// Gives an empty string for a missing label or one whose window does not exist yet, so the level
// lines can be put together without checking each label first.
CStringUtf8 textOf(const scl::IStatic* label)
{
    const scl::IWindow* window = scl::WIN(label);
    return window != nullptr && window->isWindow() ? window->text() : CStringUtf8();
}

} // namespace

// --- server messages ---------------------------------------------------------------------------

void CTableDialogCommon::onTableEvent(const Poker::CMessage& message)
{
    const Poker::CTableEvent event = message.get<Poker::CTableEvent>("event");
    // An event counts only if both the table and the player's entry match this window; the check
    // stands before the switch, so a stray event changes no state, sound or timer.
    if (event.m_tableId != m_tableInfo.m_tableId || event.m_playerEntryIdx != uint64_t(playerEntryIdx()))
        return;
    const CStringUtf8 gameServer = getText("common-string.gameserver");
    // Asks for the sound setting at the moment of playing, so the cases below need not repeat the
    // check. It captures this and is used only while the switch runs.
    const auto sound = [this](int id)
    {
        if (isSoundEnabled())
            playSound(id);
    };
    switch (event.m_eventType)
    {
    case 1:
    case 21:
        // The timer and its started flag go together: a flag left set would claim that a killed
        // timer still runs.
        killTimer(kStatisticsTimer);
        m_statisticsTimerStarted = false;
        handleTableClosedMessage();
        break;
    case 2:
    case 10:
        sound(kWarningSound1);
        break;
    case 3:
    case 11:
    case 12:
    case 20:
        sound(kWarningSound2);
        break;
    case 4:
        bringToFront();
        showInformation(event.m_text, gameServer, emptyCallback);
        break;
    case 6:
        // No box is shown here, but a non-empty caption silences handleTableClosedMessage(). For
        // example, event 6 with a text followed by event 1 gives neither the "table closed" box
        // nor its five-second timer.
        m_tableClosedCaption = event.m_text;
        checkTournamentReentry();
        break;
    case 7:
        updateTournamentLevelTexts();
        // Older boxes are closed before the new one opens; in the other order the new box would be
        // closed with them. The box shows a fixed text, not the one carried by the event.
        closeNativeMessageBoxes();
        bringToFront();
        showNativeMessageBox(Warning, getText("info-message.tournament.time-ended"), gameServer, false, false,
                             CStringUtf8(), false, emptyCallback);
        break;
    case 8:
        updateTournamentLevelTexts();
        closeNativeMessageBoxes();
        bringToFront();
        showInformation(event.m_text, gameServer, emptyCallback);
        checkTournamentReentry();
        break;
    case 16:
        bringToFront();
        showBountyMessage(event.m_text);
        break;
    case 17:
    case 18:
    case 19:
        // The three events share one popup, but only 17 has a sound, and it is played even when
        // the popup has no window.
        if (event.m_eventType == 17)
            sound(kGameChangeSound);
        if (scl::IWindow* popup = scl::WIN(m_popupInfo.get()); hasWindowOf(popup))
        {
            popup->setText(event.m_text);
            popup->showWindow(true);
            // After 10 seconds the kPopupInfoTimer branch of onTimerFired() hides the popup and
            // empties its text.
            setTimer(kPopupInfoTimer, 10000, true);
        }
        break;
    default:
        break;
    }
}

// Tells the player once that the table is closed, and closes the window when the box is answered.
// Nothing is shown if a tournament ending or its text has already been given.
void CTableDialogCommon::handleTableClosedMessage()
{
    if (m_tableClosedHandled)
        return;
    // Set before the next check, so a closing that stays silent also counts as handled: a later
    // closing event does nothing even if the texts have been emptied meanwhile.
    m_tableClosedHandled = true;
    if (m_tournamentEndShown || !m_tableClosedText.empty() || !m_tableClosedCaption.empty())
        return;
    // Starts the countdown to onMessageBoxCloseTimer(), which closes the open boxes one after
    // another without waiting for the player.
    setTimer(kMessageBoxCloseTimer, 5000, true);
    QPointer<QObject> guard(qObject());
    showNativeMessageBox(Warning, getText("info-message.table.closed"), getText("common-string.gameserver"),
                         false, false, CStringUtf8(), false,
                         [this, guard](int, bool)
                         {
                             // The callback can run after the dialog has been destroyed. QPointer
                             // turns null then, so it has to be tested before isWindow(), which
                             // already uses this.
                             if (!guard.isNull() && isWindow())
                                 closeDialog(-1);
                         });
}

void CTableDialogCommon::showServerNotice(const Poker::CMessage& message)
{
    const CStringUtf8 text = message.get<CStringUtf8>("message");
    // Checked before the window is raised: an empty notice must not pull the table in front of
    // whatever the player is doing.
    if (text.empty())
        return;
    bringToFront();
    showInformation(text, getText("common-string.gameserver"), emptyCallback);
}

void CTableDialogCommon::applyGoToTable(const Poker::CMessage& message)
{
    // The table info in the message serves only for comparing the id; none of it is copied into
    // m_tableInfo.
    if (message.get<Poker::CTableInfo>("info").m_tableId != m_tableInfo.m_tableId)
        return;
    if (hasWindowOf(scl::WIN(m_chatWindow.get())))
        m_chatWindow->clear();
    // The stored messages go even when no chat window exists; otherwise the old lines would remain
    // in the member after the visible chat had been cleared.
    m_chatMessages.clear();
    hideTableMessage();
}

void CTableDialogCommon::showBountyMessage(const CStringUtf8& text)
{
    showSkinnedBox("/bounty-msgbox", text + "\n", baseWindowCaption(), "BountyMsgBox",
                   getText("dlg.bounty-messagebox.dont-show"), {});
}

void CTableDialogCommon::onTournamentEndWithoutPrize()
{
    checkTournamentReentry();
}

// Both outcomes leave their text in a member, the prize in m_tableClosedText and the rest in
// m_tableClosedCaption. Either one, when not empty, keeps handleTableClosedMessage() from adding
// its own box afterwards.
void CTableDialogCommon::showTournamentResult(const CStringUtf8& text, bool withPrize)
{
    if (withPrize)
    {
        // A spin pays its winner: the plate congratulates him from now on.
        if (isSpinAndGoTable())
            showTournamentWinPlate();
        // Stored before the call below, which is given no text as an argument.
        m_tableClosedText = text;
        showTournamentEndWithPrizeMessage();
        return;
    }
    m_tableClosedCaption = text;
    closeNativeMessageBoxes();
    bringToFront();
    showInformation(text, getText("common-string.gameserver"), emptyCallback);
    onTournamentEndWithoutPrize();
}

// --- game phases -------------------------------------------------------------------------------

void CTableDialogCommon::onGameWaitStarted()
{
    if (hasWindowOf(scl::WIN(m_chkSitOut.get())) && m_chkSitOut->checkState())
        onGameActionsChanged();
    if (m_statisticsPresenter && m_statisticsPresenter->isAvailable())
        m_statisticsPresenter->refresh();
    // Asked again at the start of each waiting phase; without services the request is simply left
    // out.
    if (isTournament())
        if (ITableWindowServices* s = services())
            s->lobbyTournamentInfo(m_tableInfo.m_tour, this);
}

void CTableDialogCommon::onGameShowDownStarted()
{
    showAutoActionBoxes(false);
    updateSeatOptionControls();
}

void CTableDialogCommon::onGameShowResultsStarted()
{
    // The room deals the next hand straight after the results: a sit-out ticked during the hand
    // goes now, before that hand's blinds.
    applySitOutCheckbox();
    updateSeatOptionControls();
    constexpr int kBalanceWithTableStacks = 82;
    // Only a player seated at a non-tournament table with money type 'R' needs this balance;
    // everyone else leaves before a request is made.
    if (isTournament() || m_tableInfo.m_moneyType != 'R' || !isPlayerSeated())
        return;
    ITableWindowServices* s = services();
    // A request of the same kind and money type that is still pending is not doubled, so short
    // hands following each other do not pile up requests.
    if (s != nullptr && !s->hasPendingRequest(kBalanceWithTableStacks, "moneyType", 'R', nullptr, 0, false))
        s->balanceWithTableStacks('R', this);
}

// --- the table label ---------------------------------------------------------------------------

void CTableDialogCommon::appendTournamentLevelText(CStringUtf8& text) const
{
    scl::IWindow* title = scl::WIN(m_lblLevelTitle.get());
    // A hidden level title means that the window shows no level lines, so the label text gets none
    // either.
    if (!isTournament() || !hasWindowOf(title) || title->isHidden())
        return;
    // Titles and values alternate. Labels reading "Level", "3", "Time", "04:10", "Break" and
    // "20:00" add the line "Level 3; Time 04:10; Break 20:00". The leading line break separates it
    // from the text already there.
    text += formatPlaceholders(CStringUtf8("\n%1 %2; %3 %4; %5 %6"), textOf(m_lblLevelTitle.get()),
                               textOf(m_lblLevel.get()), textOf(m_lblLevelTimeTitle.get()),
                               textOf(m_lblLevelTime.get()), textOf(m_lblBreakTimeTitle.get()),
                               textOf(m_lblBreakTime.get()));
    text += formatTournamentBlindsLine("\n%1 %2; %3 %4", textOf(m_lblCurBlindTitle.get()),
                                       textOf(m_lblNextBlindTitle.get()));
}

// The caller supplies the layout and the titles, while the values come from the two blind labels.
// With "%1 %2; %3 %4", titles "Now" and "Next" and labels "50/100" and "75/150", the result is
// "Now 50/100; Next 75/150".
CStringUtf8 CTableDialogCommon::formatTournamentBlindsLine(const CStringUtf8& format,
                                                           const CStringUtf8& currentTitle,
                                                           const CStringUtf8& nextTitle) const
{
    return formatPlaceholders(format, currentTitle, textOf(m_lblCurBlind.get()), nextTitle,
                              textOf(m_lblNextBlind.get()));
}

bool CTableDialogCommon::isAnimationAllowed() const
{
    // On a table with the insurance flag, a single panel of the insuranceMini kind turns animation
    // off whatever the setting says. Without the flag the panels are not looked at and the setting
    // alone decides.
    if (m_tableInfo.hasFlag(CTableInfoPermanent::flagInsurance))
        for (gui::IPokerPanel* panel : m_panels)
            if (panelKind(panel) == ETablePanelKind::insuranceMini)
                return false;
    return isAnimationEnabled();
}

void CTableDialogCommon::onMoveTimeExpired()
{
    hideActionControls();
}

// --- timers ------------------------------------------------------------------------------------

void CTableDialogCommon::onTimerFired(scl::CTimer* timer)
{
    const int id = timer->id();
    ITableWindowServices* s = services();
    // A case that ends in break goes on to the base class below; one that ends in return is
    // finished here. Keep that difference when adding a timer.
    switch (id)
    {
    case kTableStateTimer:
        if (s != nullptr)
            s->tableState(m_tableInfo.m_tableId, this);
        break;
    case kLevelAnnouncementTimer:
    {
        // The text is taken out and the member emptied before it is shown, so an announcement
        // stored during the call is not wiped afterwards.
        const CStringUtf8 text = m_levelAnnouncement;
        m_levelAnnouncement = CStringUtf8();
        showAnnouncement(text);
        break;
    }
    case kWatchdogTimer:
        onWatchdogTick();
        return;
    case kRandomSeatTimer:
        // Killed before the attempt, so that a timer started again from within takeRandomSeat()
        // stays alive.
        killTimer(kRandomSeatTimer);
        takeRandomSeat(m_randomSeatAttempt);
        return;
    case kPopupInfoTimer:
        if (scl::IWindow* popup = scl::WIN(m_popupInfo.get()); hasWindowOf(popup))
        {
            killTimer(kPopupInfoTimer);
            popup->showWindow(false);
            popup->setText(CStringUtf8());
        }
        return;
    case kRebuyStatusTimer:
        if (s != nullptr)
            s->playerInTournamentStatus(m_tableInfo.m_tour, uint32_t(playerEntryIdx()), this);
        break;
    case kMessageBoxCloseTimer:
        onMessageBoxCloseTimer();
        return;
    default:
        // The balloon timers are killed by their handling: the base never sees them.
        if (handleChatTimer(id))
            return;
        // Ten consecutive ids belong to this range: offsets 0 to 9 are killed here, while offset
        // 10 goes on to the base class.
        if (id >= kFirstChatReportTimer && id < kFirstChatReportTimer + 10)
        {
            killTimer(id);
            return;
        }
        break;
    }
    gui::CTableDialogBase::onTimerFired(timer);
}

// Closes one box per tick and then sets itself again at 100 ms. With three boxes open and a first
// tick at 5.0 s, they go at about 5.0, 5.1 and 5.2 s; the tick at 5.3 s finds none and the chain
// ends.
void CTableDialogCommon::onMessageBoxCloseTimer()
{
    killTimer(kMessageBoxCloseTimer);
    if (!hasNativeMessageBoxes())
        return;
    // Closing a box may run its callback, and the one from handleTableClosedMessage() closes this
    // dialog. The guard must therefore be tested before any member is used again.
    QPointer<QObject> guard(qObject());
    closeFirstNativeMessageBox();
    if (!guard.isNull() && isWindow())
        setTimer(kMessageBoxCloseTimer, 100, true);
}

// --- the game server's connection --------------------------------------------------------------

void CTableDialogCommon::onWatchdogTick()
{
    resolveServerRef();
    tellRefusedLogin();
    const std::shared_ptr<cdm::CServerCB> server = m_serverRef.server();
    const CStringUtf8 tableId = CStringUtf8::fromUInt32(m_tableInfo.m_tableId);
    // A window opened after its server had connected saw no connection notice: a connected
    // server counts as seen, so that its loss is noticed.
    if (!m_reconnectDetected && !m_disconnectDetected && server && server->isConnected())
        m_reconnectDetected = true;
    if (m_disconnectDetected && server && server->isConnected())
    {
        // The notice is built with this table's tournament and the server's own tag, so it passes
        // the checks in onTableServerConnected(). A reconnection found by the timer thus takes the
        // same path as an announced one.
        cdm::CNotification n(cdm::CNotification::ntConnected);
        n.setObjectId(m_tableInfo.m_tour);
        n.setTag(server->tag());
        LUM_LOG_INFO(s_tableCommonLogger, "Reconnection detected by timer, table ID = " + tableId);
        onTableServerConnected(&n);
        return;
    }
    // A loss is reported only after a connection has been seen. Once onTableServerDisconnected()
    // has accepted it, m_reconnectDetected is false and the following ticks stop here instead of
    // repeating the report.
    if (!m_reconnectDetected || (server && server->isConnected()))
        return;
    cdm::CNotification n(cdm::CNotification::ntDisconnected);
    n.setObjectId(m_tableInfo.m_tour);
    if (server)
        n.setTag(server->tag());
    LUM_LOG_INFO(s_tableCommonLogger, "Disconnection detected by timer, table ID = " + tableId);
    onTableServerDisconnected(&n);
}

void CTableDialogCommon::onTableServerConnected(const cdm::CNotification* n)
{
    const std::shared_ptr<cdm::CServerCB> server = m_serverRef.server();
    // The notice must name this table's server and tournament, and the server must really be
    // connected now, so a late notice overtaken by a new loss is ignored. The controls are
    // refreshed in either case.
    if (server && n->getTag() == server->tag() && m_tableInfo.m_tableId != 0 && server->isConnected() &&
        n->getObjectId() == m_tableInfo.m_tour)
    {
        // The two flags change together, here and on a loss. Both false means that no connection
        // has been seen yet, which is the state onWatchdogTick() looks for first.
        m_reconnectDetected = true;
        m_disconnectDetected = false;
        hideTableMessage();
        if (ITableWindowServices* s = services())
        {
            // The table is subscribed again with its stored password; a tournament table also
            // renews its tournament subscription and asks for the player's status.
            s->subscribeTable(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()),
                              s->tablePassword(m_tableInfo.m_tableId), this);
            if (isTournament())
            {
                s->subscribeTournament(m_tableInfo.m_tour, this);
                s->playerInTournamentStatus(m_tableInfo.m_tour, uint32_t(playerEntryIdx()), this);
            }
        }
    }
    enableControlsNow();
}

// The seat stays the player's, and in its place on the table: the room keeps it and re-sends the
// state once the connection is back. Nobody's turn is known meanwhile: whoever was to act, the turn
// and its clock go from the table (a clock stopped at "0 s" would say the seat timed out).
void CTableDialogCommon::withdrawTurns()
{
    if (!m_dataHelper)
        return;
    const CClientGameStateBase& drawn = m_dataHelper->drawingStateBase();
    // Looked up through the read-only state first, so the drawing state is detached only when
    // there is a turn to remove.
    if (drawn.m_activeIdx == kNoSeat)
        return;
    if (CClientGameStateBase* state = m_dataHelper->detachDrawingState())
        state->clearActiveSeat();
}

void CTableDialogCommon::onTableServerDisconnected(const cdm::CNotification* n)
{
    const std::shared_ptr<cdm::CServerCB> server = m_serverRef.server();
    if (server && n->getTag() == server->tag() && m_tableInfo.m_tableId != 0 && !server->isConnected() &&
        n->getObjectId() == m_tableInfo.m_tour && m_dataHelper)
    {
        m_reconnectDetected = false;
        m_disconnectDetected = true;
        // Polling the table state makes no sense while the server cannot answer.
        killTimer(kTableStateTimer);
        // The moves still animating are drawn at their end now: the turn and its clock drawn over
        // them would otherwise stay until the room is back.
        if (sceneAnimates())
            stopAnimation(true);
        // Must come before the actions, the controls and the redraw below, which would otherwise
        // still work from a state with an active seat.
        withdrawTurns();
        onGameActionsChanged();
        enableControlsNow();
        // Both times are zeroed before the clock restarts, so it does not go on counting down the
        // interrupted turn.
        m_dataHelper->m_turnTimeLeftMs = 0;
        m_dataHelper->m_turnTimeTotalMs = 0;
        m_dataHelper->restartTurnClock();
        updateWithDrawingGameState(true, false);
        // The clocks are redrawn whatever the blinking turn mark showed last.
        if (m_graphicsScene && !sceneAnimates())
        {
            m_graphicsScene->updateAllSeatPlayers(true);
            m_graphicsScene->updateAllSeatTimeBars();
        }
        // The state above is updated even without a window; only the message needs one. Leaving
        // here loses nothing, as the controls have already been refreshed.
        if (!isWindow())
            return;
        showTableMessage(getText("dlg.table.disconnected"));
    }
    enableControlsNow();
}

void CTableDialogCommon::showTableMessage(const CStringUtf8& text)
{
    setTableMessageLabel(text, true);
}

void CTableDialogCommon::hideTableMessage()
{
    setTableMessageLabel(CStringUtf8(), false);
}

// Shows or removes the waiting message according to the drawn seats. Tournament tables never get
// it.
void CTableDialogCommon::updateWaitingForPlayers()
{
    if (!m_dataHelper || isTournament())
        return;
    const CClientGameStateBase& s = drawingState();
    size_t occupied = 0;
    for (const CClientSeat& seat : s.m_seats)
        occupied += seat.isOccupied() ? 1 : 0;
    // A break's own message stays.
    const bool paused = s.m_tablePauseType != 'N' && s.m_tablePauseType != 0;
    // A client index outside the seat list means that the player has no seat, and then no message
    // is due. With six seats, index 2 and one seat occupied the message appears; a second occupied
    // seat makes the count 2 and takes it away.
    const bool alone = s.m_clientIdx < s.m_seats.size() && occupied < 2 && !paused;
    if (alone)
        showTableMessage(getText("info-message.table.waiting-for-players"));
    else if (!alone && m_waitingForPlayersShown)
        hideTableMessage();
    // Remembered because all table messages share one label: hiding is allowed only if the
    // previous call put the waiting text there. Without this, a full table would wipe other
    // messages, such as the one about a lost connection.
    m_waitingForPlayersShown = alone;
}

} // namespace Poker::forms
