// The manager's notification switch: each kind to its handler.

#include "clientcore/appmanager/cappmanager.h"

#include "clientcore/appmanager/iappwindows.h"
#include "clientcore/notify/cnotificationpump.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"

#include "lum/base/eexception.h"
#include "lum/logging/cfileappender.h"
#include "lum/logging/clogger.h"
#include "lum/logging/cloggingmanager.h"

#include <QCoreApplication>

namespace Poker::cc
{

using cdm::CNotification;
using lum::base::CStringUtf8;

namespace
{

// Used for the log lines about passing notifications, for rejected versions and for refused hand
// reports, so one logger setting governs them together.
lum::base::logging::CLogger s_dispatchLogger("CC.AppManager.Notifications");

// Numeric ids compared with typeId() in two separate switches. 43, 267, 385, 387 and 413 are
// matched against the request of a response in dispatchResponse; the others against an incoming
// message in dispatchMessage. A changed number raises no error here: the message just falls to the
// default branch.
enum DispatchMessageType
{
    mtConfigureClient = 7,
    mtNotifyFromServer = 32,
    mtGetGameReport = 43,
    mtGameReport = 53,
    mtServerDown = 89,
    mtClientPlayNowRequest = 267,
    mtTournamentResultAfterLateRegistrationFinished = 273,
    mtSpinTournamentExtendedInfo = 384,
    mtCustomOptionsQuery = 385,
    mtGetFullPlayerOptionsList = 387,
    mtGetPlayerLimits = 413,
    mtCountries = 475,
    mtTfaLoginDetailsMD = 484
};

// The notifications of every hand and of the lists' periodic refresh: a session brings thousands,
// so they are logged at debug level only.
bool isStreamNotification(const CNotification& notification)
{
    // The kind settles it first, so these notifications need no look at their message. The answer
    // affects the log level only: ntTablesListUpdated counts as stream here and is still handled
    // in dispatch.
    switch (notification.kind())
    {
    case CNotification::ntTableUpdated:
    case CNotification::ntTablesListUpdated:
    case CNotification::ntGameUpdated:
    case CNotification::ntGameNewRound:
    case CNotification::ntGameActionsChanged:
    case CNotification::ntGameAvatarChanged:
    case CNotification::ntGameNew:
    case CNotification::ntGameDealStarted:
    case CNotification::ntGameShowResultsStarted:
        return true;
    default:
        break;
    }
    // Other kinds may still carry stream data, so the message's type decides: an ntMessage with a
    // "TableState" is logged at debug, one with another type such as "Result" at info. Without a
    // message it is info.
    if (notification.message() == nullptr)
        return false;
    const CStringUtf8 type = notification.message()->type().name();
    return type == "GameState" || type == "TablesList" || type == "TableState";
}

} // namespace

// Entry for each notification, handled at once within the call. The order is log, start-up status,
// session auth, then the handler, so the log line is written even when the handler throws. The
// null check here is the one that the later steps, which dereference the pointer, rely on.
void CAppManager::queueNotification(const CNotification* notification)
{
    if (notification == nullptr)
        return;
    const int level =
        isStreamNotification(*notification) ? lum::base::logging::LevelDebug : lum::base::logging::LevelInfo;
    // Asked before the line is built, so stream notifications cost no string work while debug
    // logging is off.
    if (s_dispatchLogger.isEnabled(level))
    {
        CStringUtf8 line = "Notification " + CNotificationPump::kindName(notification->kind());
        if (notification->message() != nullptr)
            line += " " + notification->message()->type().name();
        s_dispatchLogger.log(level, line);
    }
    showStartupStatus(*notification);
    if (notification->kind() == CNotification::ntReady)
    {
        // The start is complete: the log shows all of it from here on.
        if (auto* log = dynamic_cast<lum::base::logging::CFileAppender*>(
                lum::base::logging::CLoggingManager::instance().findAppender("main")))
            log->flush();
    }
    // Runs before the handler, so an exception from there can't skip it. A session auth that
    // changes during the handler is picked up with the next notification.
    keepSessionAuth();
    // Only the version error is caught; any other exception passes on to the caller.
    try
    {
        dispatch(notification);
    }
    catch (const lum::base::EIncorrectVersionError& e)
    {
        // The event loop must not carry the exception: the entry shows it once the loop ended.
        recordVersionError(e.message());
    }
}

// Keeps the stored session auth in step with the model's by comparing the two at every
// notification, so no separate event for a change is needed.
void CAppManager::keepSessionAuth()
{
    // Unset means there is nothing to keep in step. This method never sets the first value; it
    // only replaces an existing one.
    if (!m_storedSessionAuth)
        return;
    IAppSessionModel* model = sessionModel();
    if (model == nullptr || !model->isAuthorized())
        return;
    const CStringUtf8 auth = model->sessionAuth();
    // The usual case: nothing changed, so nothing is stored again for each notification.
    if (auth == *m_storedSessionAuth)
        return;
    // Stored first, remembered second: if storing throws, the old value stays in the member and
    // the next notification tries again.
    setLastSessionAuth(auth);
    m_storedSessionAuth = auth;
}

void CAppManager::recordVersionError(const CStringUtf8& text)
{
    LUM_LOG_ERROR(s_dispatchLogger, "Version rejected: " + text);
    // The first rejection's text is kept. Later ones are logged and ask for the exit again, but
    // don't replace it.
    if (!m_versionErrorSet)
    {
        m_versionErrorSet = true;
        m_versionError = text;
    }
    // Only asks the event loop to end with code 1; the call returns, and the code after it still
    // runs.
    QCoreApplication::exit(1);
}

void CAppManager::showStartupStatus(const CNotification& notification)
{
    if (m_mainDialog == nullptr)
        return;
    // Only the lobby's connection is the start-up's: a game or app server connecting or
    // configuring the client later (after the login) leaves it.
    const int kind = notification.kind();
    const bool connection = kind == CNotification::ntConnecting || kind == CNotification::ntConnected ||
                            kind == CNotification::ntDisconnected || kind == CNotification::ntReady;
    // An untagged connection notification counts as the lobby's. So ntConnected with an empty tag
    // or "lobby" changes the status, and with any other tag it is dropped.
    if (connection && !notification.getTag().empty() && notification.getTag() != "lobby")
        return;
    switch (kind)
    {
    case CNotification::ntConnecting:
        m_mainDialog->setStatusText("Connecting");
        break;
    case CNotification::ntConnected:
        m_mainDialog->setStatusText("Connected");
        break;
    case CNotification::ntDisconnected:
        m_mainDialog->setStatusText("Disconnected");
        break;
    case CNotification::ntReady:
        // A lobby ready again while the player is logged in (a new configuration) still names him.
        if (m_dataModel != nullptr && m_dataModel->isAuthorized())
        {
            // The login name stands in when the model has no nick.
            const lum::base::CStringUtf8 nick = m_dataModel->loggedInNick();
            m_mainDialog->setStatusText("Logged in as " + (nick.empty() ? m_dataModel->getLogin() : nick));
        }
        else
            m_mainDialog->setStatusText("Ready");
        break;
    default:
        break;
    }
}

// Expects a non-null notification. Kinds without a case, such as ntConnecting, end here with no
// handler; their status text was already set by showStartupStatus.
void CAppManager::dispatch(const CNotification* n)
{
    switch (n->kind())
    {
    case CNotification::ntDisconnected:
        onNTDisconnected(n);
        break;
    case CNotification::ntReady:
        onNTReady(n);
        break;
    case CNotification::ntMessage:
        if (n->message() != nullptr)
        {
            // Must be set before dispatchMessage: the handlers there receive the message alone, so
            // this member is what tells them the notification's tag. It isn't cleared afterwards
            // and holds until the next ntMessage that carries a message.
            m_messageTag = n->getTag();
            dispatchMessage(*n->message());
        }
        break;
    case CNotification::ntResponse:
        dispatchResponse(n);
        break;
    case CNotification::ntAuthorizationStateUpdated:
        onNTAuthorizationStateUpdated(n);
        break;
    case CNotification::ntAccountUpdated:
        onAccountUpdated(n);
        break;
    case CNotification::ntTableGoto:
        onNTGoToTable(n);
        break;
    case CNotification::ntTablesListUpdated:
        onNTTablesListUpdated(n);
        break;
    case CNotification::ntTableSeatReserved:
        onNTTableSeatReserved(n);
        break;
    case CNotification::ntTournamentUpdated:
        onNTTournamentUpdated(n);
        break;
    case CNotification::ntTournamentInvite:
        onNTTournamentInvite(n);
        break;
    case CNotification::ntTournamentSitDown:
        onNTTournamentSitDown(n);
        break;
    case CNotification::ntServerProtocolInconsistence:
        onNTServerProtocolInconsistence(n);
        break;
    case CNotification::ntDisconnectedOnBadCertificate:
        onNTBadCertificate(n);
        break;
    case CNotification::ntPlayerFoundTablesUpdated:
        onNTPlayerFoundTablesUpdated(n);
        break;
    case CNotification::ntPlayerSeated:
        onNTResendTablePreferences(n);
        break;
    case CNotification::ntTournamentPlayersUpdated:
        askPendingTournamentConfirmation(n->getObjectId());
        break;
    case CNotification::ntAvatarDownloadFailed:
        onNTAvatarFailed(n);
        break;
    case CNotification::ntWaitListConfirmation:
        onNTWaitListAnswer(n);
        break;
    case CNotification::ntSoundSchemeChanged:
        reloadCustomSounds();
        break;
    case CNotification::ntAddressResolveRequested:
        onNTAddressResolve(n);
        break;
    case CNotification::ntCurrenciesUpdate:
        onNTCurrenciesUpdate(n);
        break;
    case CNotification::ntGameReplayReceived:
        onNTGameReplay(n);
        break;
    default:
        break;
    }
}

// Takes messages that arrive as ntMessage; replies to requests go through dispatchResponse
// instead. Ids without a case are ignored.
void CAppManager::dispatchMessage(const Poker::CMessage& message)
{
    switch (message.typeId())
    {
    case mtConfigureClient:
        onConfigureClient(message);
        break;
    case mtNotifyFromServer:
        onNotifyFromServer(message);
        break;
    case mtGameReport:
        showGameReport(message);
        break;
    case mtServerDown:
        onServerDown(message);
        break;
    case mtTournamentResultAfterLateRegistrationFinished:
        onTournamentResultAfterLateRegistration(message);
        break;
    case mtSpinTournamentExtendedInfo:
        onSpinTournamentExtendedInfo(message);
        break;
    case mtCountries:
        updateCountries();
        break;
    case mtTfaLoginDetailsMD:
        onTfaLoginDetails(message);
        break;
    default:
        break;
    }
}

// Chooses by the type of the request, which is the notification's second message; the reply is the
// first and may be null. Without a request there is nothing to choose by, so the response is
// dropped.
void CAppManager::dispatchResponse(const CNotification* n)
{
    const Poker::CMessage* request = n->secondMessage();
    if (request == nullptr)
        return;
    // Responses to requests made by others arrive here too. The play-now, options and limits cases
    // act only on the manager's own; the hand report and the default case take them from any
    // requester.
    const bool mine = n->requester() == requester();
    switch (request->typeId())
    {
    case mtClientPlayNowRequest:
        if (mine)
            onPlayNowResponse(n);
        break;
    case mtCustomOptionsQuery:
    case mtGetFullPlayerOptionsList:
        if (mine)
            onNTCustomOptionsResponse(n);
        break;
    case mtGetPlayerLimits:
        if (mine)
            onPlayerLimitsResponse(n);
        break;
    // Only a "Result" with a non-zero code is a refusal; a missing reply, another type or code 0
    // does nothing here. The type is checked before resultCode is read, as other types need not
    // have that field.
    case mtGetGameReport:
        // Whoever asked (the hand-number dialog is gone by now), the skin's sentence is shown; the
        // room's own words go to the log.
        if (const Poker::CMessage* reply = n->message();
            reply != nullptr && reply->type().name() == "Result" && reply->get<int>("resultCode") != 0)
        {
            // Result code 2: the room has no hand of the player's with this number.
            const CStringUtf8 number = CStringUtf8::fromUInt32(request->get<unsigned int>("gameId"));
            // For code 2 and hand 1234 the localized sentence is shown with 1234 put in; for any
            // other non-zero code, say 5, the room's text is shown as it came. The log gets the
            // room's text either way.
            const CStringUtf8 roomText = reply->get<CStringUtf8>("text");
            LUM_LOG_INFO(s_dispatchLogger, "The report of hand " + number + " was refused: " + roomText);
            onGameReportRefused(reply->get<int>("resultCode") == 2
                                    ? replacePercentOne(CLocalizedStringBundle::instance().getText(
                                                            "dlg.game-history.refused.no-such-hand"),
                                                        number)
                                    : roomText);
        }
        break;
    default:
        onResponse(n);
        break;
    }
}

} // namespace Poker::cc
