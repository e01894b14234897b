// The table window's notification dispatcher and its handlers: replies to the window's own
// requests, the table's, tournament's and game's notifications, and the update that follows a
// change of the drawn game state.
#include "forms/table/panels/cantibotcodedialog.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "cdm/cnotification.h"
#include "cdm/stores/cservercb.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/settings/cappsettings.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "logic/cgameparameters.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableevent.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"
#include "table/cforegroundqueue.h"
#include "table/cgamedatahelperbase.h"
#include "table/chat/tablestatisticswriter.h"
#include "table/ctablegraphicsdatabase.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <set>
#include <vector>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;
using N = cdm::CNotification;

// Routes the notifications that reach the table window to their handlers, once the table,
// tournament or game they concern has been matched where that matters. Answers to requests are
// told apart by the requester they carry back, then by the type of the request. The room's newest
// state and the drawn state are separate: ntGameUpdated handlers look at the first, while
// updateWithDrawingGameState brings the controls in line with the second. Many calls here can
// close the window, so it is checked again after them, and pointers to the drawn state are fetched
// anew.
extern lum::base::logging::CLogger s_tableCommonLogger;

namespace
{

// A static inside a function is built on first use, so the setter works however early it is
// called. The one source is shared by all table windows.
std::function<int64_t()>& wallClockSource()
{
    static std::function<int64_t()> source;
    return source;
}

// A null message matches no type, so callers may pass an answer that is missing without testing it
// first.
bool isType(const Poker::CMessage* message, const char* name)
{
    return message != nullptr && message->type().name() == name;
}

const utils::ILobbyDataSources* notificationSources()
{
    return utils::lobbyDataSources();
}

} // namespace

void CTableDialogCommon::setWallClockSource(std::function<int64_t()> source)
{
    wallClockSource() = std::move(source);
}

int64_t CTableDialogCommon::wallClockMicroseconds() const
{
    // An empty std::function tests as false, so setting an empty source brings the system clock
    // back.
    return wallClockSource() ? wallClockSource()() : lum::base::systemClock().nowMicroseconds();
}

void CTableDialogCommon::handleNotification(const cdm::CNotification* n)
{
    // QPointer turns null when its object is destroyed. It is therefore tested first after the
    // dispatch, before isWindow() touches an object that may be gone.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    // Needed beside the guard: without a window the guard is null from the start, and that must
    // not be read as a window destroyed by a handler.
    const bool hadWindow = isWindow();
    dispatchNotification(n);
    // A handler that closed and destroyed the window ends the dispatch.
    if (hadWindow && (guard.isNull() || !isWindow()))
        return;
    gui::CTableDialogBase::handleNotification(n);
}

void CTableDialogCommon::dispatchNotification(const cdm::CNotification* n)
{
    // Several handlers below use m_dataHelper without a test of their own and rely on this one.
    if (!m_dataHelper)
        return;
    const uint32_t objectId = n->getObjectId();
    const uint32_t tableId = m_tableInfo.m_tableId;
    const uint32_t tournamentId = m_tableInfo.m_tour;
    const bool thisTournament = objectId == tournamentId;
    // Game notifications must also come from this window's own drawing position. The address
    // comparison keeps out another position drawing the same table.
    const bool thisGame = objectId == tableId && n->requester() == &m_dataHelper->position();
    switch (n->kind())
    {
    case N::ntConnected:
        onTableServerConnected(n);
        break;
    case N::ntDisconnected:
        onTableServerDisconnected(n);
        break;
    case N::ntMessage:
        if (isType(n->message(), "clubTableParticipationRequestNotify"))
            onClubTableParticipationRequestNotify(n);
        else
            onNTMessage(n);
        break;
    case N::ntResponse:
    {
        // Taken before the owner test below, so a game login answer is handled whoever asked for
        // the login.
        if (isType(n->secondMessage(), "Login") && n->getTag() != "lobby")
        {
            onGameLoginResponse(n);
            break;
        }
        const void* owner = n->requester();
        // The requester is a bare address. With several base classes the object and its
        // IPokerDialog part can have different addresses, so a request sent under either is
        // recognised.
        if (owner != static_cast<const void*>(this) &&
            owner != static_cast<const void*>(static_cast<const gui::IPokerDialog*>(this)))
            break;
        // The request chooses the handler. The answer in message() can be of another type, such as
        // Result after a refusal.
        const Poker::CMessage* request = n->secondMessage();
        if (isType(request, "TableSitDownBuyInRangeRequest"))
            onBuyInRangeResponse(n);
        else if (isType(request, "TablePlayerStatisticRequest"))
            onPlayerStatisticResponse(n);
        else if (isType(request, "Chat"))
            onChatResponse(n);
        else if (isType(request, "RegisterInSpinTournamentsRequest"))
            onSpinRegistrationResponse(n);
        else if (isType(request, "PlayEx"))
            onPlayResponse(n);
        else if (isType(request, "SitDown"))
            onSitDownResponse(n);
        break;
    }
    case N::ntLobbyStateUpdated:
        onLobbyStateUpdated();
        break;
    case N::ntAuthorizationStateUpdated:
        updateAccountButton();
        break;
    case N::ntTableSeatReservationAccepted:
        onNTReserveSeatReply(n);
        break;
    case N::ntTournamentUpdated:
        if (thisTournament)
            updateTournamentLevelTexts();
        break;
    case N::ntPlayerSeated:
        onNTPlayerSeated(n);
        break;
    case N::ntCustomTextMessage:
        onNTCustomTextMessage(n);
        break;
    case N::ntJackpotAwarded:
        if (objectId == tableId)
            onNTJackpotAwarded(n);
        break;
    case N::ntLobbyChatUnreadReset:
        updateUnreadChatCounters();
        break;
    case N::ntTournamentLevelUpdate:
        if (thisTournament)
            onNTTournamentLevelUpdate(n);
        break;
    case N::ntGameUpdated:
        if (objectId == tableId)
            onNTGameUpdated(n);
        break;
    case N::ntTableUpdated:
        if (objectId == tableId)
            updateWaitListControls();
        break;
    case N::ntPlayerInTournamentStatus:
        if (thisTournament)
            onNTPlayerInTournamentStatus(n);
        break;
    case N::ntTournamentPlayerCommandSucceeded:
        if (thisTournament)
            onNTAutoRebuyRequestDone(n);
        break;
    // A failed command goes to the handler that sets the automatic rebuy and add-on boxes.
    case N::ntTournamentPlayerCommandFailed:
        if (thisTournament)
            onNTAutoRebuyOptionsChanged(n);
        break;
    // One handler serves the three outcomes and reads kind() again where a failure needs different
    // treatment.
    case N::ntRebuySucceeded:
    case N::ntRebuyRejected:
    case N::ntRebuyFailed:
        if (thisTournament)
            onNTRebuyResult(n);
        break;
    case N::ntGameStatesRebuilt:
        if (objectId == tableId)
            onNTGameEventsShifted(n);
        break;
    case N::ntGameNew:
        if (thisGame)
            onNTGameNew(n);
        break;
    case N::ntGameNewRound:
        if (thisGame)
            onNTGameNewRound(n);
        break;
    case N::ntGameActionsChanged:
        if (thisGame)
            onGameActionsChanged();
        break;
    case N::ntGameWaitStarted:
        if (thisGame)
            onGameWaitStarted();
        break;
    case N::ntGameDealStarted:
        if (thisGame)
            onGameDealStarted();
        break;
    case N::ntGameShowDownStarted:
        if (thisGame)
            onGameShowDownStarted();
        break;
    case N::ntGameShowResultsStarted:
        if (thisGame)
            onGameShowResultsStarted();
        break;
    case N::ntPlayerNoteChanged:
        onNTPlayerNoteChanged(n);
        break;
    case N::ntTableDialogOpened:
    case N::ntTableDialogClosed:
        updateBackButton();
        break;
    case N::ntLobbyCustomTextMessage:
        onNTLobbyCustomTextMessage(n);
        break;
    case N::ntTableDialogVisibilityChanged:
        // This window's own change is left out: onDrawingGameStateChanged posts it after it has
        // already updated the button.
        if (objectId != tableId)
            updateBackButton();
        break;
    default:
        break;
    }
}

// --- replies to the window's requests ----------------------------------------------------------

void CTableDialogCommon::onNTReserveSeatReply(const cdm::CNotification* n)
{
    // An accepted reservation leads on to asking for the buy-in range. Passing this window as
    // requester lets the answer through the owner test, to onBuyInRangeResponse.
    if (n->getObjectId() == m_tableInfo.m_tableId)
        if (ITableWindowServices* s = services())
            s->sitDownBuyInRange(m_tableInfo.m_tableId, this);
    enableControlsNow();
}

void CTableDialogCommon::onBuyInRangeResponse(const cdm::CNotification* n)
{
    const Poker::CMessage* reply = n->message();
    // Any other answer, such as a Result, opens no dialog.
    if (!isType(reply, "SitDownBuyInRangeResponse"))
        return;
    CTableBuyInRange range;
    range.minAmount = reply->get<long long>("minAmount");
    range.maxAmount = reply->get<long long>("maxAmount");
    range.secondsRangeValid = reply->get<unsigned int>("secondsRangeValid");
    // Microseconds are cut down to milliseconds and written as UTC text: 61500000 microseconds
    // become 61500 ms, which reads 00:01:01 in the time part.
    range.receiveTime = CStringUtf8(QDateTime::fromMSecsSinceEpoch(wallClockMicroseconds() / 1000, Qt::UTC)
                                        .toString("yyyy-MM-dd hh:mm:ss")
                                        .toUtf8()
                                        .constData());
    showSitDownDialog(range);
}

void CTableDialogCommon::onPlayerStatisticResponse(const cdm::CNotification* n)
{
    // Cleared before the answer is looked at, so a refusal leaves an empty list and not the
    // figures of an earlier request.
    m_playersStatistic.clear();
    const Poker::CMessage* reply = n->message();
    if (isType(reply, "Result"))
    {
        LUM_LOG_INFO(
            s_tableCommonLogger,
            "ResultMessage has been received as a response to TablePlayerStatisticRequest. resultCode = " +
                CStringUtf8::fromInt32(reply->get<int>("resultCode")) + ", text = \"" +
                reply->get<CStringUtf8>("text") + "\"");
    }
    else if (isType(reply, "TablePlayerStatisticResponse"))
    {
        const auto& records = reply->elements<Poker::CPlayerStatisticInfo>("playersStatistic");
        for (size_t i = 0; i < records.count(); ++i)
            m_playersStatistic.push_back(records.at(i));
    }
}

void CTableDialogCommon::focusChatEdit()
{
    scl::IWindow* edit = scl::WIN(m_chatEdit.get());
    if (!hasWindowOf(edit))
        return;
    // With the hot keys in use the window keeps the keyboard: a seat taken or a line sent leaves
    // no focus in the chat field for the next key to type into.
    auto* widget = values().tableHotKeys.useHotKeys ? qobject_cast<QWidget*>(qObject())
                                                    : qobject_cast<QWidget*>(edit->qObject());
    if (widget == nullptr)
        return;
    // The keyboard moves at once only inside the active window. Otherwise the widget is kept in
    // m_pendingFocusWidget, so a table in the background does not pull the focus to itself.
    if (auto* form = qobject_cast<QWidget*>(qObject()); form != nullptr && form->isActiveWindow())
        widget->setFocus();
    else
        m_pendingFocusWidget = widget;
}

void CTableDialogCommon::onGameLoginResponse(const cdm::CNotification* n)
{
    if (isType(n->message(), "Result"))
        tellRefusedLogin();
}

void CTableDialogCommon::tellRefusedLogin()
{
    // The answer names no server: the refusal is kept on the table's server, which may be learnt,
    // or the window opened, after the answer came; told once until a login takes.
    ITableWindowServices* s = services();
    // Holding the shared pointer keeps the server alive through the checks and the message below.
    const std::shared_ptr<cdm::CServerCB> server = m_serverRef.server();
    // A login that has taken arms the message again, so a later refusal is told too.
    if (server && server->isLoggedIn())
        m_loginRefusalTold = false;
    // A refusal counts once the table's server is connected, is neither logged in nor still
    // trying, and has left a refusal text. While any of this is missing nothing is marked as told,
    // so a later call can still report it.
    if (m_loginRefusalTold || s == nullptr || !s->isLoggedIn() || !server || !server->isConnected() ||
        server->isLoggedIn() || server->isLoginPending() || server->loginRefusal().empty())
        return;
    // Raised before the box opens, so a second call that arrives while it is on screen does not
    // open another.
    m_loginRefusalTold = true;
    LUM_LOG_WARN(s_tableCommonLogger, "The table's server refused the login, table ID = " +
                                          CStringUtf8::fromUInt32(m_tableInfo.m_tableId));
    const QString text = QString::fromUtf8(getText("error-message.table.login-refused").c_str())
                             .arg(QString::fromUtf8(server->loginRefusal().c_str()));
    showNativeMessageBox(scl::IForm::Critical, CStringUtf8(text.toUtf8().constData()),
                         getText("common-string.server"), false, false, CStringUtf8(), false, emptyCallback);
}

void CTableDialogCommon::onChatResponse(const cdm::CNotification* n)
{
    const Poker::CMessage* request = n->secondMessage();
    if (request == nullptr || request->get<unsigned int>("tableId") != m_tableInfo.m_tableId ||
        !hasWindowOf(scl::WIN(m_chatEdit.get())))
        return;
    const Poker::CMessage* reply = n->message();
    // Code 0 alone clears the field; after a refusal the line stays there for another try.
    if (isType(reply, "Result") && reply->get<int>("resultCode") == 0)
        m_chatEdit->clear();
    enableControlsNow();
    focusChatEdit();
}

void CTableDialogCommon::onSpinRegistrationResponse(const cdm::CNotification* n)
{
    const Poker::CMessage* reply = n->message();
    if (!isType(reply, "RegisterInSpinTournamentsResponse"))
        return;
    const CStringUtf8 caption = getText("dlg.mainlobby.msg-spin-and-go-registration");
    if (!reply->get<bool>("success"))
    {
        showNativeMessageBox(Critical, reply->get<CStringUtf8>("text"), caption, false, false, CStringUtf8(),
                             false, emptyCallback);
        return;
    }
    ITableWindowServices* s = services();
    // Details are asked for each tournament in the answer, with this window as the requester.
    const std::vector<unsigned int> ids = reply->elements<unsigned int>("tournamentIdxs").values();
    for (unsigned int id : ids)
        if (s != nullptr)
            s->lobbyTournamentInfo(id, this);
    // Success with an empty list still gets a warning: three IDs show the success text with 3,
    // none shows the failure text.
    if (!ids.empty())
        showInformation(formatPlaceholders(getText("dlg.mainlobby.msg-spin-and-go-registration.success"),
                                           CStringUtf8::fromUInt32(uint32_t(ids.size()))),
                        caption, emptyCallback);
    else
        showNativeMessageBox(Warning, getText("dlg.mainlobby.msg-spin-and-go-registration.failure"), caption,
                             false, false, CStringUtf8(), false, emptyCallback);
    // Runs after both of these outcomes, but not after a refusal, which returned above.
    if (s != nullptr)
        s->refreshTournamentLists();
}

void CTableDialogCommon::onPlayResponse(const cdm::CNotification* /*n*/)
{
    // During an animation the drawn state is still changing, so the action controls are not
    // refreshed from it here.
    if (!sceneAnimates())
        onGameActionsChanged();
}

// --- tournament ---------------------------------------------------------------------------------

CStringUtf8 CTableDialogCommon::levelAnnouncement(const cdm::CTournamentLevelInfo& level) const
{
    const int32_t game = gameType();
    const auto funds = [this](int64_t amount)
    {
        return utils::formatFunds(amount, gui::CGameDataHelperBase::amountMoneyType(m_tableInfo), true, true,
                                  false);
    };
    // These games are announced by one unit cost, held in currentBlind; the big blind is not
    // shown.
    if (CGameParameters::isChineseFamilyGame(game))
    {
        CStringUtf8 stakes = formatPlaceholders(getText("common-string.table-stakes-chinese-fmt-ext"),
                                                funds(level.currentBlind));
        // The text built above becomes the first argument of the longer one, so the ante is added
        // to it and does not replace it.
        if (level.currentAnte > 0)
            stakes = formatPlaceholders(getText("common-string.tournament.unit-cost-ante-fmt"), stakes,
                                        funds(level.currentAnte));
        return formatPlaceholders(getText("dlg.table.info.tourn-unit-cost-raised"), stakes);
    }
    CStringUtf8 stakes;
    // An ante brings a text with three amounts whatever the game: 50, 100 and 10 for blinds of 50
    // and 100 with an ante of 10. Without one there are two amounts, and game 'K' has a wording of
    // its own.
    if (level.currentAnte > 0)
        stakes = formatPlaceholders(getText("common-string.tournament.blinds-fmt"), funds(level.currentBlind),
                                    funds(level.currentBigBlind), funds(level.currentAnte));
    else
        stakes = formatPlaceholders(getText(game == 'K' ? "common-string.table-stakes-ante-only-fmt"
                                                        : "common-string.table-stakes-fmt"),
                                    funds(level.currentBlind), funds(level.currentBigBlind));
    // The label is chosen apart from the wording of the amounts, so a change to one list of games
    // does not carry over to the other.
    const bool stakesLabel = m_tableInfo.hasFlag(CTableInfoPermanent::flagAnteOnly) || game == 'R' ||
                             game == 'S' || game == 'T' || game == 'K';
    const CStringUtf8 label =
        getText(stakesLabel ? "common-string.tournament.stakes" : "common-string.tournament.blinds");
    // Label and amounts are joined first, because the outer text takes them as a single argument.
    return formatPlaceholders(getText("dlg.table.info.tourn-blinds-raised"),
                              formatPlaceholders("%1 %2", label, stakes));
}

void CTableDialogCommon::onNTTournamentLevelUpdate(const cdm::CNotification* /*n*/)
{
    // Done before the store is looked up, so the level texts are refreshed even when nothing can
    // be announced.
    updateTournamentLevelTexts();
    const utils::ILobbyDataSources* data = notificationSources();
    if (data == nullptr || data->tournamentsStore() == nullptr)
        return;
    const cdm::CTournamentLevelInfo level = data->tournamentsStore()->getLevel(m_tableInfo.m_tour);
    // A reference into the data helper: the assignment at the end is what the next update compares
    // with.
    int& seen = m_dataHelper->m_levelSeen;
    // A negative value means no level has been noted yet, so the first update is silent. Going
    // from -1 to 3 announces nothing, 3 to 4 announces level 4, and a repeated 4 nothing.
    if (seen >= 0 && seen < level.level)
    {
        m_levelAnnouncement = levelAnnouncement(level);
        setTimer(kLevelAnnouncementTimer, 3000, false);
    }
    seen = level.level;
}

void CTableDialogCommon::onNTPlayerInTournamentStatus(const cdm::CNotification* /*n*/)
{
    updateSharePrizeTexts();
    updateRebuyPanel();
}

void CTableDialogCommon::enableAutoBoxes()
{
    // Both outcomes of a command end here, so the boxes become usable again whether it succeeded
    // or failed. Boxes without a window are passed over.
    for (scl::ICheckBox* box : {m_chkAutoRebuy.get(), m_chkAutoRebuy2x.get(), m_chkAutoAddon.get()})
        if (hasWindowOf(scl::WIN(box)))
            scl::WIN(box)->setEnabled(true);
}

void CTableDialogCommon::onNTAutoRebuyRequestDone(const cdm::CNotification* n)
{
    // Windows of the same tournament all pass the tournament test in the dispatcher; the requester
    // picks the one that sent the command.
    if (n->requester() != static_cast<const void*>(this))
        return;
    if (n->getIntParam() == 6)
        if (ITableWindowServices* s = services())
            s->playerInTournamentStatus(m_tableInfo.m_tour, uint32_t(playerEntryIdx()), this);
    enableAutoBoxes();
}

void CTableDialogCommon::onNTAutoRebuyOptionsChanged(const cdm::CNotification* n)
{
    if (n->requester() != static_cast<const void*>(this))
        return;
    const auto check = [](scl::ICheckBox* box, bool state)
    {
        if (hasWindowOf(scl::WIN(box)))
            box->setCheckState(state, false);
    };
    // The command number picks the box and the state it is set to after the failure: 1, 2 and 4
    // untick, 3 and 5 tick. Other numbers change no tick but still reach enableAutoBoxes.
    switch (n->getIntParam())
    {
    case 1:
        check(m_chkAutoRebuy.get(), false);
        break;
    case 2:
        check(m_chkAutoRebuy2x.get(), false);
        break;
    case 3:
        check(m_chkAutoRebuy.get(), true);
        break;
    case 4:
        check(m_chkAutoAddon.get(), false);
        break;
    case 5:
        check(m_chkAutoAddon.get(), true);
        break;
    default:
        break;
    }
    enableAutoBoxes();
}

void CTableDialogCommon::onNTRebuyResult(const cdm::CNotification* n)
{
    if (!isPlayerSeated())
        return;
    bringToFront();
    const int type = n->getIntParam();
    // The type is a character code. 'R' and '2' show the text for any outcome, 'A' for any but
    // ntRebuyFailed, which puts the add-on question instead if the factory offers one. Other codes
    // just bring the window forward.
    if (type == 'R' || type == '2' || (type == 'A' && n->kind() != N::ntRebuyFailed))
        showInformation(n->getTag(), baseWindowCaption(), emptyCallback);
    else if (type == 'A')
    {
        const CTableWindowFactory& factory = tableWindowFactory();
        if (factory.addonQuestion)
            factory.addonQuestion(*this, m_tableInfo.m_tour, uint32_t(playerEntryIdx()));
    }
}

// --- the game ----------------------------------------------------------------------------------

void CTableDialogCommon::tellAntiBotFold()
{
    // The room's newest state, not the drawn one: the drawing may pass over the folded seat.
    std::unique_ptr<CClientGameStateBase> latest = drawingState().clone();
    // The clone above supplies an object of the right derived type for latestGameState to fill, so
    // the drawn state itself is left unchanged.
    if (!latest || !m_dataHelper->latestGameState(*latest))
        return;
    const CClientGameStateBase& s = *latest;
    // Leaves when there is no hand, when this hand is already accounted for, or when the player
    // has no seat. Without the second test each further update of the hand would add the line
    // again.
    if (s.m_gameId == 0 || s.m_gameId == m_antiBotPromptHand || s.m_clientIdx >= s.m_seats.size())
        return;
    // The room folded a hand while the prompt held the table (the hand the prompt came in counts
    // when it was not folded before).
    const uint32_t flags = s.m_seats[s.m_clientIdx].m_stateFlags;
    // Both flags are needed: a seat that was dealt no cards had no hand to fold.
    if ((flags & CBaseSeat::kDealt) != 0 && (flags & CBaseSeat::kFolded) != 0)
    {
        m_antiBotPromptHand = s.m_gameId;
        addDealerLine(getText("dlg.table.anti-bot-fold"));
    }
}

void CTableDialogCommon::onNTGameUpdated(const cdm::CNotification* /*n*/)
{
    if (m_antiBotPromptOpen && m_dataHelper)
        tellAntiBotFold();
    if (isTournament())
        updateTournamentLevelTexts();
    updateWaitingForPlayers();
    reclaimSeat();
    // The room deals the next hand a moment after the last one ends, while the drawn hand may still
    // be playing out: a ticked sit-out goes as soon as the room's state allows it.
    applySitOutOnRoomState();
    moveToNextStep(false);
    // Tested after the step, since the calls above may close the window or change who sits in the
    // drawn state.
    if (!isWindow() || m_hoveredSeat == kNoSeat || !m_graphicsData)
        return;
    // m_hoveredSeat is a position on screen and has to be mapped before it can index the seats.
    // The hover is forgotten when that seat is empty or no longer exists.
    const int seat = m_graphicsData->unmapSeatIndex(int(m_hoveredSeat));
    const CClientGameStateBase& s = drawingState();
    if (seat < 0 || size_t(seat) >= s.m_seats.size() || s.m_seats[size_t(seat)].m_playerId == 0)
        m_hoveredSeat = kNoSeat;
}

void CTableDialogCommon::onNTGameEventsShifted(const cdm::CNotification* n)
{
    // Applies to the game this window is drawing. The count is widened with its sign before the
    // cast: -2 becomes 2^64 - 2, which steps back by 2 when added to an unsigned 64-bit position.
    if (n->getParamAsObjectId("gameId") == m_dataHelper->position().m_gameId && n->getIntParam() != 0)
        m_dataHelper->skipStates(uint64_t(int64_t(n->getIntParam())));
}

void CTableDialogCommon::onNTGameNew(const cdm::CNotification* /*n*/)
{
    const CClientGameStateBase& s = m_dataHelper->drawingStateBase();
    const uint32_t gameId = s.m_gameId;
    if (gameId != 0)
    {
        cc::CAppSettings().setUInt("LastGameID", gameId);
        // Holds the game number when the player is in the hand and 0 when he is not, so the number
        // of an earlier hand does not linger.
        m_dataHelper->m_ownCardsGameId = m_dataHelper->isClientInHand(false) ? gameId : 0;
    }
    // The figures count on over the new hand: only the player's reset starts them again.
    if (m_statisticsPresenter && m_statisticsPresenter->isAvailable())
        m_statisticsPresenter->refresh();
    if (isTournament())
        return;
    ITableWindowServices* s2 = services();
    const utils::ILobbyDataSources* data = notificationSources();
    // The lobby's store is asked, not the drawn state. Any missing link, including a login that is
    // gone, counts as not seated and stops the timer below.
    const bool listed = s2 != nullptr && s2->isLoggedIn() && data != nullptr &&
                        data->tablesStore() != nullptr &&
                        data->tablesStore()->isPlayerSeated(m_tableInfo.m_tableId, data->playerId());
    if (listed)
    {
        // A timer already running is left alone; setting it again with each new hand could keep
        // pushing its next tick away when hands are shorter than the interval.
        if (findTimer(kTableStateTimer) == nullptr)
            setTimer(kTableStateTimer, 15000, true);
    }
    else
        killTimer(kTableStateTimer);
}

void CTableDialogCommon::onNTGameNewRound(const cdm::CNotification* /*n*/)
{
    // An action ticked in advance was meant for the round that has just ended and must not carry
    // over to the next.
    clearAutoActionCheckboxes();
}

void CTableDialogCommon::onNTPlayerNoteChanged(const cdm::CNotification* n)
{
    if (sceneAnimates() || !m_graphicsData)
        return;
    // Empty seats have player ID 0 and are passed over, so a notification with object 0 matches
    // none. The first match is enough, as the graphics data is parsed again for the table and not
    // for one seat.
    for (const CClientSeat& seat : drawingState().m_seats)
        if (seat.m_playerId != 0 && seat.m_playerId == n->getObjectId())
        {
            parseGraphicData(true);
            return;
        }
}

// --- messages ----------------------------------------------------------------------------------

void CTableDialogCommon::onClubTableParticipationRequestNotify(const cdm::CNotification* n)
{
    // Not null here: the dispatcher calls this after matching the message's type, which a null
    // message fails.
    const Poker::CMessage* m = n->message();
    if (m->get<unsigned int>("clubId") == m_tableInfo.m_club &&
        m->get<unsigned int>("tableId") == m_tableInfo.m_tableId)
        enableControlsNow();
}

void CTableDialogCommon::onNTMessage(const cdm::CNotification* n)
{
    const Poker::CMessage* m = n->message();
    // A null message does arrive here, because isType answers false for it and the dispatcher then
    // takes this branch.
    if (m == nullptr)
    {
        LUM_LOG_WARN(s_tableCommonLogger, "A server message without its message was ignored");
        return;
    }
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    // Noted before the message is handled, since handling it may seat the player; the end of the
    // method compares.
    const bool seatedBefore = isPlayerSeated();
    const CStringUtf8& type = m->type().name();
    if (type == "Chat")
        handleChatMessage(*m);
    else if (type == "TableEvent")
        onTableEvent(*m);
    else if (type == "NotifyFromServer")
    {
        if (n->getTag() != "lobby")
            showServerNotice(*m);
    }
    else if (type == "GoToTable")
    {
        // The entry index is compared so that this window does not follow a move meant for another
        // entry.
        if (m->get<unsigned int>("playerEntryIdx") == uint32_t(playerEntryIdx()))
            applyGoToTable(*m);
    }
    else if (type == "TableClosed")
    {
        // Once the closing has been dealt with, neither a repeated TableClosed nor a ServerDown
        // after it closes the window again.
        if (!m_tableClosedHandled && m->get<unsigned int>("tableId") == m_tableInfo.m_tableId)
        {
            // The timer and its flag go together and before the closing, so no statistics tick is
            // left for a table that is gone.
            killTimer(kStatisticsTimer);
            m_statisticsTimerStarted = false;
            handleTableClosedMessage();
        }
    }
    else if (type == "ServerDown")
    {
        if (!m_tableClosedHandled)
            closeDialog(-1);
    }
    // The guard comes first, as isWindow() may not be called on a destroyed object. With no window
    // at all the guard is null too, and the method ends here.
    if (guard.isNull() || !isWindow())
        return;
    enableControlsNow();
    // The focus moves on the step from not seated to seated; later messages leave it where it is.
    if (!seatedBefore && isPlayerSeated())
        focusChatEdit();
}

void CTableDialogCommon::onNTLobbyCustomTextMessage(const cdm::CNotification* n)
{
    const int32_t param = n->getIntParam();
    // The parameter packs several values. Bit 0x20000 must be set for a table to show the message,
    // 0x40000 is handed on as a flag and the low 16 bits as a number: 0x60005 is shown with the
    // flag set and the number 5.
    if ((param & 0x20000) == 0)
        return;
    // An object number of 0 restricts nothing, while any other must be this table's. The
    // tournament number below follows the same rule.
    if (n->getObjectId() != 0 && n->getObjectId() != m_tableInfo.m_tableId)
        return;
    const uint32_t tournamentId = n->hasParam("tournamentId") ? n->getParamAsObjectId("tournamentId") : 0;
    if (tournamentId != 0 && tournamentId != m_tableInfo.m_tour)
        return;
    // The loop runs over a copy, because removing a panel from m_panels would invalidate the
    // iterator standing on it.
    const std::list<gui::IPokerPanel*> copy = m_panels;
    for (gui::IPokerPanel* panel : copy)
        if (panelKind(panel) == ETablePanelKind::customTextMessage)
        {
            // Taken off the list before it is destroyed, so m_panels never holds a pointer to a
            // dead panel.
            m_panels.remove(panel);
            gui::IPokerDialog::destroyPanel(panel);
        }
    const CTableWindowFactory& factory = tableWindowFactory();
    if (!factory.customTextMessage)
        return;
    const CStringUtf8 text = n->getTag();
    gui::IPokerPanel* panel = createPanel(
        this,
        [&]() -> gui::IPokerPanel*
        {
            gui::IPokerPanel* made =
                factory.customTextMessage(*this, text, param & 0xFFFF, (param & 0x40000) != 0);
            if (made == nullptr)
                LUM_LOG_WARN(s_tableCommonLogger, "Table: LobbyCustomTextMessage received but there is no "
                                                  "<customtextmessagepanel> node in res.xml!!! Message: \"" +
                                                      text + "\"");
            return made;
        },
        true, true);
    if (panel == nullptr)
        return;
    // The panel joins the list before it is told that it is shown, so panel lookups already find
    // it by then.
    addPanel(panel);
    panel->PanelShown();
}

void CTableDialogCommon::onNTPlayerSeated(const cdm::CNotification* n)
{
    if (n->getObjectId() == m_tableInfo.m_tableId && n->getUIntParam() == uint32_t(playerEntryIdx()) &&
        n->requester() != nullptr && !isTournament())
    {
        // One welcome panel at a time: being seated again while it is open adds no second one.
        bool open = false;
        for (gui::IPokerPanel* panel : m_panels)
            open = open || panelKind(panel) == ETablePanelKind::welcome;
        const CTableWindowFactory& factory = tableWindowFactory();
        // The panel's creator loads, lists and shows it.
        if (auto* window = dynamic_cast<CTableDialog*>(this);
            !open && window != nullptr && factory.welcomePanel)
            factory.welcomePanel(*window);
    }
    enableControlsNow();
}

void CTableDialogCommon::onNTCustomTextMessage(const cdm::CNotification* n)
{
    if (n->getObjectId() != m_tableInfo.m_tableId)
        return;
    if (n->getIntParam() == 1501)
        showPocketCardsPrizeMessage(n->getTag());
    else if (n->getIntParam() == 1502)
        showTournamentPocketCardsPrizeMessage(n->getTag());
}

void CTableDialogCommon::showSkinnedBox(const CStringUtf8& node, const CStringUtf8& text,
                                        const CStringUtf8& caption, const CStringUtf8& settingsKey,
                                        const CStringUtf8& checkText, std::function<void(int)> callback)
{
    // Without a creator for skinned boxes a plain one stands in. It has no use for the node, the
    // settings key or the check text, and the second value of its answer is dropped.
    const CTableWindowFactory& factory = tableWindowFactory();
    if (factory.skinnedBox)
    {
        factory.skinnedBox(*this, node, text, caption, settingsKey, checkText, std::move(callback));
        return;
    }
    showInformation(text, caption,
                    [callback = std::move(callback)](int answer, bool)
                    {
                        // Callers here pass an empty callback, and calling an empty std::function
                        // would throw.
                        if (callback)
                            callback(answer);
                    });
}

void CTableDialogCommon::showPocketCardsPrizeMessage(const CStringUtf8& text)
{
    if (text.empty())
        return;
    bool number = false;
    // The whole trimmed text must be a number: " 12 " gives 12 and a wording whose ending suits
    // that count, while "12 extra" is put unchanged into the general text.
    const int keys = QString::fromUtf8(text.c_str()).trimmed().toInt(&number);
    const CStringUtf8 amount =
        number ? formatPlaceholders(getText(utils::languageEnding("common-string.number-of-additional-keys",
                                                                  stringBundle().suffix(), keys)),
                                    CStringUtf8::fromInt32(keys))
               : formatPlaceholders(getText("common-string.pocket-cards-combination-prize.keys"), text);
    const CStringUtf8 box =
        formatPlaceholders(getText("common-string.pocket-cards-combination-prize.text"), amount);
    const CStringUtf8 caption = getText("common-string.pocket-cards-combination-prize.caption");
    // The skinned box is used when the resources have its node; otherwise the same text and
    // caption go to a plain box.
    if (resLoader().hasNode("/pocket_cards_prize_msgbox"))
        showSkinnedBox("/pocket_cards_prize_msgbox", box, caption, CStringUtf8(), CStringUtf8(), {});
    else
        showInformation(box, caption, emptyCallback);
}

void CTableDialogCommon::showTournamentPocketCardsPrizeMessage(const CStringUtf8& text)
{
    if (text.empty())
        return;
    CStringUtf8 who = text;
    bool number = false;
    const uint32_t playerId = QString::fromUtf8(text.c_str()).trimmed().toUInt(&number);
    // A number is looked up as a player ID among the drawn seats. On an anonymous table, for plain
    // text or for a player not seated, the text is shown as it came.
    if (!m_tableInfo.hasFlag(CTableInfoPermanent::flagAnonymous) && number && playerId != 0)
        for (const CClientSeat& seat : drawingState().m_seats)
            if (seat.m_playerId == playerId)
            {
                who = seatName(seat);
                break;
            }
    const CStringUtf8 box =
        formatPlaceholders(getText("common-string.tournament-pocket-cards-combination-prize.text"), who);
    const CStringUtf8 caption = getText("common-string.tournament-pocket-cards-combination-prize.caption");
    if (resLoader().hasNode("/tournament_pocket_cards_prize_msgbox"))
        showSkinnedBox("/tournament_pocket_cards_prize_msgbox", box, caption, CStringUtf8(), CStringUtf8(),
                       {});
    else
        showInformation(box, caption, emptyCallback);
}

// --- the drawn game state ----------------------------------------------------------------------

void CTableDialogCommon::resolveServerRef()
{
    // A table whose game server was not known when the window opened gets it once it is (the
    // watchdog asks every second).
    if (!m_serverRef.empty() || m_tableInfo.m_tableId == 0)
        return;
    // The second argument goes with the kind of number passed: 1 for a tournament, 0 for a table.
    if (ITableWindowServices* s = services())
        m_serverRef =
            isTournament() ? s->gameServer(m_tableInfo.m_tour, 1) : s->gameServer(m_tableInfo.m_tableId, 0);
}

bool CTableDialogCommon::isSelectionResetNeeded() const
{
    return drawingState().m_tableState != 1;
}

void CTableDialogCommon::updateWithDrawingGameState(bool redraw, bool animate)
{
    if (!m_dataHelper)
        return;
    const CClientGameStateBase* s = &drawingState();
    // Turns the table once, after the player has a seat and while the graphics data has no client
    // seat of its own. A favourite position comes first; tournaments of 6 or 9 seats otherwise use
    // 2 or 4. With 9 seats, no favourite and the player in seat 1, the shift is 4 - 1 = 3; from
    // seat 6 it is -2.
    if (!m_seatRotationApplied && isPlayerSeated() && m_graphicsData && m_graphicsData->m_clientSeatIndex < 0)
    {
        const uint64_t seats = s->m_seats.size();
        ITableWindowServices* services = this->services();
        int position = services != nullptr ? services->favouriteSeatPosition(seats) : -1;
        if (position < 0 && isTournament())
            position = seats == 6 ? 2 : seats == 9 ? 4 : -1;
        if (position >= 0)
        {
            // Raised before the shift, so an update that the shift sets off does not turn the
            // table a second time.
            m_seatRotationApplied = true;
            setSeatShift(position - int(s->m_clientIdx));
            if (!isWindow())
                return;
            // Fetched again, as the shift may have changed which state is being drawn.
            s = &drawingState();
        }
    }
    UpdateAutoActionCheckboxes();
    updateSeatOptionControls();
    updateStandUpButton();
    if (redraw)
        gui::CTableDialogBase::onDrawingGameStateChanged(animate);
    if (!isWindow())
        return;
    // The redraw may have moved the drawing on, so the pointer is taken anew before the seats are
    // read.
    s = &drawingState();
    // An open prompt stays in front with the keyboard through the turns and deals that come
    // meanwhile, until it is answered or runs out: the player may be typing its code.
    if (m_dataHelper->isClientInHand(false))
    {
        // The first pass in a hand with no start time just starts the clock. Later ones compare
        // microseconds: a wait of 30 seconds is 30000000. The prompt is held back while one is
        // already open or the player is to act.
        const int64_t now = wallClockMicroseconds();
        if (m_antiBotStartTime <= 0)
            m_antiBotStartTime = now;
        else if (ITableWindowServices* services = this->services();
                 services != nullptr && m_antiBotAttemptsLeft > 0 && !CAntiBotCodeDialog::isShown() &&
                 now - m_antiBotStartTime >= services->antiBotWaitSeconds() * 1000000 &&
                 !m_dataHelper->isClientToActNow())
        {
            if (!services->antiBotPassed())
            {
                if (services->antiBotSwitchOn() && services->antiBotPromptLeft())
                {
                    // Copied for the posted call, because the member is set to 0 just below,
                    // possibly before the call runs.
                    const int attempts = m_antiBotAttemptsLeft;
                    postCall([this, attempts] { showAntiBotPrompt(attempts); }, true);
                }
                // Zeroed even when the prompt is switched off or none is left, so this check is
                // not repeated until the attempts are set again.
                m_antiBotAttemptsLeft = 0;
            }
        }
        if (m_graphicsData)
        {
            if (isSelectionResetNeeded())
                m_graphicsData->clearSelectedCards();
            // The selection holds card codes: those the own seat no longer holds leave it.
            if (m_graphicsData->hasSelectedCards() && s->m_clientIdx < s->m_seats.size())
            {
                const std::vector<int>& held = s->m_seats[s->m_clientIdx].m_cards.cards();
                // A copy, since unselectCard changes the selection while the loop runs. With 5 and
                // 9 selected and 5 and 7 held, 9 is dropped.
                const std::set<int> selected = m_graphicsData->selectedCards();
                for (int card : selected)
                    if (std::find(held.begin(), held.end(), card) == held.end())
                        m_graphicsData->unselectCard(card);
            }
        }
    }
    else
    {
        // Out of a hand the player has nothing to act on, so the window leaves the foreground
        // queue and stops asking for attention.
        gui::CForegroundQueue::instance().remove(this);
        requestUserAttention(false);
        if (m_graphicsData)
            m_graphicsData->clearSelectedCards();
    }
    checkSeatCashTopUp();
    if (isTournament())
        updateSharePrizeTexts();
    if (scl::IWindow* rabbit = scl::WIN(m_btnRabbitHunting.get()); hasWindowOf(rabbit))
    {
        // Hidden unless the pause type is 'r', the player has a seat and m_rh is not set; after
        // that either the seat's flag or the table's is enough.
        bool show = false;
        if (s->m_tablePauseType == 'r' && s->m_clientIdx < s->m_seats.size() && !s->m_desk.m_rh)
            show = (s->m_seats[s->m_clientIdx].m_stateFlags & 0x1000) != 0 || m_tableInfo.hasFlag(0x20000);
        rabbit->showWindow(show);
    }
}

void CTableDialogCommon::updateStandUpButton()
{
    scl::IWindow* standUp = scl::WIN(m_btnStandUp.get());
    if (!hasWindowOf(standUp))
        return;
    ITableWindowServices* s = services();
    const bool wanted = s != nullptr && s->isLoggedIn() && isPlayerSeated() && !isTournament();
    // Equal values mean the button is in the wrong state: hidden while wanted, or shown while not.
    // Otherwise showWindow is not called.
    if (standUp->isHidden() == wanted)
        standUp->showWindow(wanted);
}

bool CTableDialogCommon::noteOwnTurnDrawn()
{
    const CClientGameStateBase& s = drawingState();
    const bool ownTurn = m_dataHelper->hasClientTurnIn(s);
    // The key tells apart two own turns drawn one after the other with nothing in between. In hand
    // 900, (900, 5, 0) followed by (900, 8, 5) is a new turn, while the same key again is the old
    // one redrawn.
    std::tuple<uint32_t, size_t, uint64_t> key(s.m_gameId, 0, 0);
    if (ownTurn && s.m_clientIdx < s.m_seats.size())
    {
        const CCardsSet& cards = s.m_seats[s.m_clientIdx].m_cards;
        key = {s.m_gameId, cards.cards().size(), cards.chineseHandCardsTotalCnt()};
    }
    // Has to be worked out before the two members below are overwritten with the current state.
    const bool started = ownTurn && (!m_ownTurnDrawn || key != m_ownTurnDrawnKey);
    m_ownTurnDrawn = ownTurn;
    if (ownTurn)
        m_ownTurnDrawnKey = key;
    return started;
}

void CTableDialogCommon::onDrawingGameStateChanged(bool redraw)
{
    if (!m_dataHelper)
        return;
    const std::shared_ptr<cdm::CServerCB> server = m_serverRef.server();
    // Without a connection to the table's server a turn could not be answered, so turns are
    // withdrawn before the state is drawn.
    if (!server || !server->isConnected())
        withdrawTurns();
    scl::IWindow* back = scl::WIN(m_btnBack.get());
    const bool backShown = hasWindowOf(back) && !back->isHidden();
    // This method's flag travels on as the animate argument; the redraw itself is always asked for
    // here.
    updateWithDrawingGameState(true, redraw);
    if (!isWindow())
        return;
    // Called even when no balloon is shown, because it also keeps the record of the last own turn
    // up to date.
    const bool newOwnTurn = noteOwnTurnDrawn();
    // The balloon goes when another hand is drawn in table state 1, when results are shown, or
    // when an own turn begins.
    if (m_dealerBalloonShown &&
        ((drawingState().m_tableState == 1 && drawingState().m_gameId != m_dealerBalloonGameId) ||
         resultsShown() || newOwnTurn))
        clearDealerBalloon();
    // After the base has cleared the table's message for the new state.
    postCall([this] { updateWaitingForPlayers(); }, true);
    updateBackButton();
    const bool backNow = hasWindowOf(back) && !back->isHidden();
    // Sent on a change alone: the other table windows update their back buttons when they hear it,
    // so sending it with each drawn state would be needless work for them.
    if (backNow != backShown)
    {
        if (ITableWindowServices* s = services())
            s->postNotification(N::ntTableDialogVisibilityChanged, m_tableInfo.m_tableId);
    }
}

} // namespace Poker::forms
