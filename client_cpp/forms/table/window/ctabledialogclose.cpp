// The common table window: coming to the front, the leave question, the clean-up when it closes,
// its child dialogs and panels closing, and the results of its own requests.
#include "forms/table/chat/ctablechatpanel.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/itablecommandservices.h"
#include "forms/web/casinoforms.h"

#include "cdm/cnotification.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/ui/ipokerpanel.h"
#include "records/tournament/ctournamentinfo.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "table/cforegroundqueue.h"
#include "table/cgamedatahelperbase.h"

#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// A failed "PlayerCommand" of these commands is only reported to analytics.
bool isSilentPlayerCommand(int32_t command)
{
    // 32 and 33 are the commands that the auto-confirm box of the Chinese tables sends.
    switch (command)
    {
    case 3:
    case 4:
    case 10:
    case 11:
    case 12:
    case 13:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 32:
    case 33:
        return true;
    default:
        return false;
    }
}

CStringUtf8 failedRequestReplyText(const cdm::CNotification* notification)
{
    // The caller has to check the notification for null. A reply that is missing, of another type
    // or without a text gives an empty string.
    const Poker::CMessage* reply = notification->message();
    if (reply == nullptr || reply->type().name() != CStringUtf8("Result") || !reply->isSet("text"))
        return CStringUtf8();
    return reply->get<CStringUtf8>("text");
}

// The table's tournament has finished or was cancelled: nothing is left to leave there.
bool tournamentOver(const gui::CGameDataHelperBase& helper)
{
    // The tournament record is read only for a tournament table.
    if (!helper.isTournamentTable())
        return false;
    const int32_t state = helper.tournamentInfo().m_state;
    return state == 'D' || state == 'C';
}

} // namespace

void CTableDialogCommon::bringToFront()
{
    gui::CTableDialogBase::bringToFront();
    // The cursor is moved only if the player chose that option and the window is not the active
    // form after the base call.
    if (!isWindow() || isActiveForm(false) || !tableHotKeys().useMoveCursorOnActiveTable)
        return;
    const scl::CPosition client = clientRect();
    const scl::CPoint corner = mapToGlobal(scl::CPoint(0, 0));
    ITableCommandServices& services = tableCommandServices();
    const QPoint cursor = services.cursorPos();
    // The cursor position and the corner are both in screen coordinates. The edges count as
    // outside: with the corner at 100,100 and a client area of 800 by 600, a cursor at x 100 is
    // moved to 500,400.
    const bool inside = corner.x < cursor.x() && cursor.x() < corner.x + client.width &&
                        corner.y < cursor.y() && cursor.y() < corner.y + client.height;
    if (!inside)
        services.setCursorPos(QPoint(corner.x + client.width / 2, corner.y + client.height / 2));
}

bool CTableDialogCommon::formMayClose()
{
    // The note is saved even if the close is refused further down.
    savePendingNote();
    // An answer given before counts for this close only.
    const bool answered = std::exchange(m_leaveAnswered, false);
    const int result = modalResult();
    // Result 7 closes without a question and without the base class's check. closeMainLobby is
    // called with the same value below.
    if (result == 7)
        return true;
    // The helper is tested before the drawing state is read. Being seated thus implies a helper,
    // which the tournamentOver call relies on.
    const bool seated = m_dataHelper && drawingState().m_clientIdx != kNoSeat;
    // After his tournament is over the player leaves without a question.
    if (result == -1 || !seated || tournamentOver(*m_dataHelper))
        return gui::CTableDialogBase::formMayClose();
    ITableCommandServices& services = tableCommandServices();
    // An exit already pending refuses this close before any question is asked.
    if (services.isExitPending())
        return false;

    bool yes = answered;
    if (!yes)
    {
        // The count covers the time the question is open. It must be lowered again before the
        // check for 0 below, or this window's own question would keep the exit from going on.
        services.changeOpenLeaveQuestions(1);
        bringToFront();
        yes = askQuestion(leaveConfirmationText(), captionText());
        services.changeOpenLeaveQuestions(-1);
    }
    if (!yes)
    {
        // One No gives up the exit.
        if (services.isExitPending())
            services.setExitPending(false);
        return false;
    }
    // The pending exit goes on only when no other table still has its question open. If closing
    // the lobby succeeds, this window may close without the base class's check.
    if (services.openLeaveQuestions() == 0 && services.isExitPending() && services.closeMainLobby(7))
        return true;
    return gui::CTableDialogBase::formMayClose();
}

void CTableDialogCommon::formClosed(int result)
{
    m_tableClosedHandled = false;
    m_seatDoubleClicked = false;
    m_cardsPlacedByClick = false;
    if (gui::IPokerDialog* games = m_casinoMiniGamesDialog)
    {
        // The dialog deletes itself once its form has closed.
        m_casinoMiniGamesDialog = nullptr;
        // The member is already cleared here. If closing the form leads back to
        // unregisterPokerDialog, the dialog no longer matches it and the mini-games buttons are
        // left alone.
        if (auto* form = dynamic_cast<scl::IForm*>(games); form != nullptr && hasWindowOf(scl::WIN(form)))
            form->closeForm(-1);
    }
    std::list<gui::IPokerPanel*> panels;
    // The panels are moved to a local list because unregisterPokerDialog erases from m_panels.
    // Destroying a panel while walking through the member itself could invalidate the loop.
    panels.swap(m_panels);
    for (gui::IPokerPanel* panel : panels)
        destroyPanel(panel);

    ITableCommandServices& services = tableCommandServices();
    const uint32_t tableId = m_tableInfo.m_tableId;
    if (isTournament())
        services.closeDialog(makeTableDialogId(m_tableInfo.hasFlag(CTableInfoPermanent::flagFastFold),
                                               tableId, true, playerEntryIdx()),
                             -1);
    // A table without an id has no subscription to end, and m_preventLeaveTable keeps both
    // subscriptions below.
    if (tableId != 0 && !m_preventLeaveTable)
    {
        services.unsubscribeTable(tableId, uint32_t(playerEntryIdx()), this);
        // The tables of one tournament share its subscription, so it stays while two or more of
        // their windows are counted.
        if (isTournament() && services.countTournamentTableDialogs(m_tableInfo.m_tour) < 2)
            services.unsubscribeTournament(m_tableInfo.m_tour, this);
    }
    if (scl::IWindow* popup = scl::WIN(m_popupInfo.get()); hasWindowOf(popup))
    {
        // The timer is stopped before the popup is hidden and emptied, so it cannot fire for a
        // popup that is gone.
        killTimer(kPopupInfoTimer);
        popup->showWindow(false);
        popup->setText(CStringUtf8());
    }
    // Another window comes forward only if this one was active and fewer than two table windows
    // are counted. A tournament table tries its tournament's dialog first, whose id is the
    // tournament number as text; if that fails, the main lobby comes up.
    if (isWindow() && isActiveForm(false) && services.countTableDialogs() < 2)
    {
        const bool lobbyShown =
            isTournament() && services.bringDialogToFront(CStringUtf8::fromUInt32(m_tableInfo.m_tour));
        if (!lobbyShown)
            services.bringMainLobbyToFront();
    }
    gui::CTableDialogBase::formClosed(result);
    m_serverRef = cdm::CServerRef();
}

void CTableDialogCommon::destroyWindow()
{
    if (!isWindow())
        return;
    // The queue is given a plain pointer to this window when a Chinese table calls for attention.
    // It has to be taken out before the window is destroyed.
    gui::CForegroundQueue::instance().remove(this);
    gui::CTableDialogBase::destroyWindow();
}

void CTableDialogCommon::updateMiniGamesButtons()
{
    scl::IWindow* showButton = scl::WIN(m_btnShowMiniGames.get());
    if (!hasWindowOf(showButton))
        return;
    // The show button is the default, also for a player who is not logged in. With the dialog open
    // it is shown only if the games are detached, and the hide button always gets the opposite
    // state.
    bool show = true;
    ITableWindowServices* s = services();
    if (s != nullptr && s->isLoggedIn() && m_casinoMiniGamesDialog != nullptr)
    {
        auto* games = dynamic_cast<CCasinoMiniGamesDialog*>(m_casinoMiniGamesDialog);
        show = games != nullptr && games->isDetached();
    }
    showButton->showWindow(show);
    if (scl::IWindow* hideButton = scl::WIN(m_btnHideMiniGames.get()); hasWindowOf(hideButton))
        hideButton->showWindow(!show);
}

void CTableDialogCommon::placeCasinoMiniGamesDialog()
{
    // The cast gives null when no dialog is open, so the call then does nothing.
    if (auto* games = dynamic_cast<CCasinoMiniGamesDialog*>(m_casinoMiniGamesDialog))
        games->placeAttached(false);
}

void CTableDialogCommon::toggleCasinoMiniGames(int controlId)
{
    constexpr int kShowMiniGames = 11771;
    if (controlId == kShowMiniGames)
    {
        // The callback repeats this same call with the same id, so nothing more is done here when
        // loginFirst returns false.
        if (!loginFirst([this, controlId] { toggleCasinoMiniGames(controlId); }))
            return;
        if (m_casinoMiniGamesDialog == nullptr)
        {
            // A tournament table takes the money type from the tournament record, or from the
            // table record while there is no helper.
            const int32_t moneyType = isTournament() && m_dataHelper
                                          ? m_dataHelper->tournamentInfo().m_moneyType
                                          : m_tableInfo.m_moneyType;
            auto* games = new CCasinoMiniGamesDialog(m_notificationSink.dataModelPtr(), notificationPump(),
                                                     this, moneyType);
            // Until its form exists the dialog has no other owner, so a failed creation deletes it
            // here. Only a dialog with a window is stored in the member.
            if (games->createTopLevelForm(this) == nullptr || !games->isWindow())
                delete games;
            else
            {
                m_casinoMiniGamesDialog = games;
                games->showAttached();
            }
        }
        else if (auto* games = dynamic_cast<CCasinoMiniGamesDialog*>(m_casinoMiniGamesDialog))
            games->showAttached();
    }
    else if (auto* games = dynamic_cast<CCasinoMiniGamesDialog*>(m_casinoMiniGamesDialog))
        games->closeAttached();
    updateMiniGamesButtons();
}

void CTableDialogCommon::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    // The dialog may be null or not a panel; the cast then gives null and the list is left as it
    // is.
    auto* panel = dynamic_cast<gui::IPokerPanel*>(dialog);
    if (panel != nullptr)
    {
        const auto first = std::find(m_panels.begin(), m_panels.end(), panel);
        if (first != m_panels.end())
            m_panels.erase(first);
    }
    if (auto* kind = dynamic_cast<ITablePanelKind*>(dialog);
        kind != nullptr && kind->tablePanelKind() == ETablePanelKind::slotMachine)
        spinAndGoDrawClosed();
    if (scl::IWindow* expand = scl::WIN(m_btnExpandChat.get()); hasWindowOf(expand))
    {
        // Busy means that the player has to act and has chosen to hide the side tabs for that
        // time.
        const bool busy = m_dataHelper && m_dataHelper->isClientToAct() && m_hideTabsOnAction;
        if (dynamic_cast<CTableChatPanel*>(dialog) != nullptr)
        {
            // The expand button stays hidden while the player is busy, or if all side tabs exist
            // and another one than the chat is selected. Otherwise it offers to reopen the chat.
            if (busy || (hasAllSideTabs() && m_tabButtons.getPushedID() != kChatTabId))
            {
                expand->showWindow(false);
                if (scl::IWindow* indicator = scl::WIN(m_btnExpandChatWithIndicator.get());
                    hasWindowOf(indicator))
                    indicator->showWindow(false);
            }
            else
                expand->showWindow(true);
            // The panel was taken off the list above. Any result but -1 puts it back, so
            // formClosed will still destroy it with the others.
            if (result != -1 && panel != nullptr)
                m_panels.push_back(panel);
            updateUnreadChatCounters();
        }
        if (busy)
            selectSideTab(-1);
    }
    // The null check matters: without an open mini-games dialog the member is null too, and a null
    // dialog would match it.
    if (dialog != nullptr && dialog == m_casinoMiniGamesDialog)
    {
        m_casinoMiniGamesDialog = nullptr;
        if (scl::IWindow* showButton = scl::WIN(m_btnShowMiniGames.get()); hasWindowOf(showButton))
        {
            showButton->showWindow(true);
            if (scl::IWindow* hideButton = scl::WIN(m_btnHideMiniGames.get()); hasWindowOf(hideButton))
                hideButton->showWindow(false);
        }
    }
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

void CTableDialogCommon::onServerTextMessage(const cdm::CNotification* notification)
{
    // A missing notification, message or text ends here without showing an empty box.
    const Poker::CMessage* message = notification != nullptr ? notification->message() : nullptr;
    if (message == nullptr || !message->isSet("text"))
        return;
    showInformation(message->get<CStringUtf8>("text"), getText("common-string.server"));
}

void CTableDialogCommon::onRequestFailed(const cdm::CNotification* notification)
{
    if (notification == nullptr)
        return;
    // The second message is the request that failed, while message() holds the reply. A missing
    // request gives an empty type, which matches none of the names below.
    const Poker::CMessage* request = notification->secondMessage();
    const CStringUtf8 requestType = request != nullptr ? request->type().name() : CStringUtf8();
    // The seat's own request answers in the sit-down handling.
    if (requestType == CStringUtf8("SitDown"))
    {
        handleSitDownRefused(notification);
        return;
    }
    // A refused action is undone even without a window. Unlike the seat request it does not
    // return, so its error text is shown as well.
    if (requestType == CStringUtf8("PlayEx"))
        onPlayActionRefused();
    if (!isWindow())
        return;
    const CStringUtf8 text = failedRequestReplyText(notification);

    bool silent = false;
    if (isTournament() && m_dataHelper &&
        (requestType == CStringUtf8("GetTableState") || requestType == CStringUtf8("PlayerCommand")))
    {
        const CTournamentInfoEx tournament = m_dataHelper->tournamentInfo();
        // Flag 0x100000 silences the error by itself. Without it, a limit of 3 entries is silent
        // unless 0x200000 is set, and a limit of 1 shows the error.
        silent =
            tournament.hasFlag(0x100000) || (tournament.m_maxEntries >= 2 && !tournament.hasFlag(0x200000));
    }
    // The type can match only if there is a request, so it is not tested for null again.
    if (!silent && requestType == CStringUtf8("PlayerCommand") && request->isSet("command"))
        silent = isSilentPlayerCommand(request->get<int>("command"));
    if (!silent)
        showError(text, getText("common-string.server"));
    // Silent failures are reported too; only the message to the player is left out.
    tableCommandServices().reportException(text + ", requestMessage->type - " + requestType);
}

} // namespace Poker::forms
