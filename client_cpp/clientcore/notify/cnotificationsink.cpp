/*
 * Takes one notification from the pump for a queued call, sorts it and hands it to the target.
 * Begin and end notifications only move the count behind the busy cursor. The others pass a chain
 * of judgements, where the first true one picks the action. A judgement or action goes to the
 * target when its mask has the bit, else to this object's own version, which reads the result code
 * of replies to its own or its target's requests. Nothing is taken before attachNotifications(),
 * and detachNotifications() ends the flow.
 */
#include "clientcore/notify/cnotificationsink.h"

#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/notify/inotificationsinkui.h"

#include "cdm/cnotification.h"
#include "cdm/iclientsessionstate.h"
#include "config/clocalizedstringbundle.h"
#include "serializer/cmessage.h"

#include "lum/logging/clogger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <mutex>
#include <typeinfo>

namespace Poker::cc
{

using cdm::CNotification;
using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_notificationSinkLogger("CC.NotificationSink");

// The typeId a reply must have before its resultCode and text are read. It shares the number 1
// with kResultFailed, which is a value of resultCode, so the two are not interchangeable.
constexpr int kResultType = 1;
constexpr int kResultFailed = 1;
constexpr int kResultLoginFailed = 3;
constexpr int kResultAuthorizationRequired = 4;
constexpr int kResultActivationRequired = 7;
constexpr int kResultPending = 8;
constexpr int kResultTfaRequired = 10;
// Judged the same as kResultLoginFailed by isLoginFailed().
constexpr int kResultLoginFailedOther = 11;
// Refused for the room's login throttle: a failed login whose text names the wait.
constexpr int kResultLoginThrottled = 12;
constexpr int kResultPasswordResetRequired = 14;

// Reads the notification unchecked. The judgements ask ownResultCode() first, which gives -1 for
// null, so && stops before this call.
bool isFromLobby(const CNotification* notification)
{
    return notification->getTag() == "lobby";
}

// Requests whose failure is logged but never shown in a box.
bool isQuietRequest(int typeId)
{
    switch (typeId)
    {
    case 11:  // SitDown
    case 14:  // GetTableState
    case 161: // PlayerCommand
    case 508: // getClubTablesList
    case 560: // GetClubTournamentsList
        return true;
    default:
        return false;
    }
}

CStringUtf8 serverTitle()
{
    return Poker::CLocalizedStringBundle::instanceGetText("common-string.server");
}

} // namespace

// A null pump leaves the handle null; attachNotifications() then logs an error and the sink stays
// detached. Constructing the sink does not attach it.
CNotificationSink::CNotificationSink(cdm::IClientSessionState* dataModel, CNotificationPump* pump,
                                     bool showBusyCursor, INotificationSinkUi* ui)
    : QObject(nullptr), m_dataModel(dataModel), m_pumpHandle(pump != nullptr ? pump->handle() : nullptr),
      m_ui(ui), m_showBusyCursor(showBusyCursor)
{
}

// The pump has to forget this sink before its members go, or it would keep a pointer to a dead
// object.
CNotificationSink::~CNotificationSink()
{
    detachNotifications();
}

void CNotificationSink::attachNotifications(IQueuedNotificationSink* target)
{
    if (m_dataModel != nullptr && m_pumpHandle != nullptr)
    {
        // The pump pointer may be read only under the handle's lock, and the lock stays held
        // through attachSink() so the pump cannot be cleared from the handle in between.
        std::lock_guard<std::mutex> guard(m_pumpHandle->lock);
        if (m_pumpHandle->pump != nullptr)
        {
            // Target and flag are set before the pump learns of the sink, so the first call it
            // posts finds both. A null target is accepted: the sink then handles everything with
            // its own versions.
            m_targetSink = target;
            m_attached = true;
            m_pumpHandle->pump->attachSink(this);
            return;
        }
    }
    LUM_LOG_ERROR(s_notificationSinkLogger,
                  "CNotificationSink::attachNotifications() without data model or pump, ignored.");
}

// The order matters: the pump is told first, under the lock, and only then are the queued calls
// removed. The other way round, a call posted in between would stay in the event queue.
void CNotificationSink::detachNotifications()
{
    m_attached = false;
    if (m_pumpHandle != nullptr)
    {
        std::lock_guard<std::mutex> guard(m_pumpHandle->lock);
        if (m_pumpHandle->pump != nullptr)
            m_pumpHandle->pump->detachSink(this);
    }
    m_targetSink = nullptr;
    // The pump posts no more; the calls it posted before have nothing left to take.
    dropPostedCalls();
}

void CNotificationSink::dropPostedCalls()
{
    // The pump's calls are the only queued calls this object gets.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}

// Needs a non-null handle, which m_attached implies, since only a successful attach sets it.
// Returns null when the pump is gone, and handleOne() then ends without touching the target.
CNotificationPtr CNotificationSink::takeNotification()
{
    std::unique_lock<std::mutex> guard(m_pumpHandle->lock);
    if (m_pumpHandle->pump == nullptr)
    {
        // The pump went first: whatever it had posted for this sink went with it.
        guard.unlock();
        // The sink detaches itself here, so a later attachNotifications() or isAttached() sees the
        // true state. The lock is already released, as only this object's own state is left to
        // change.
        m_attached = false;
        dropPostedCalls();
        return nullptr;
    }
    return m_pumpHandle->pump->popNotification(this);
}

void CNotificationSink::queueNotification(const CNotification* notification)
{
    if (m_targetSink != nullptr)
        m_targetSink->queueNotification(notification);
}

// Entry point of the pump's queued calls. Exceptions end here because Qt does not support throwing
// through its event loop. A handler that throws also ends handleOne() early, so the target does
// not get that notification through queueNotification().
void CNotificationSink::handleCdmNotification()
{
    try
    {
        handleOne();
    }
    catch (const std::exception& e)
    {
        CStringUtf8 text("Exception in handleCdmNotification Exception ");
        text += typeid(e).name();
        text += " caught. Message: ";
        text += e.what();
        LUM_LOG_ERROR(s_notificationSinkLogger, text);
    }
    catch (...)
    {
        LUM_LOG_ERROR(s_notificationSinkLogger,
                      "Exception in handleCdmNotification Unknown exception caught.");
    }
}

void CNotificationSink::handleOne()
{
    if (!m_attached)
    {
        LUM_LOG_WARN(s_notificationSinkLogger,
                     "CNotificationSink::handleCdmNotification() called with detached sink, ignored.");
        return;
    }
    // This local shared pointer keeps the notification alive to the end of the method, even if a
    // handler destroys the sink.
    CNotificationPtr notification = takeNotification();
    if (!notification)
        return;
    const CNotification* n = notification.get();
    IQueuedNotificationSink* target = m_targetSink;

    if (n->kind() == CNotification::ntBeginRequest)
    {
        // The count rises for each request of this sink or its target, but the cursor is shown
        // only on the step from 0 to 1. The test of m_showBusyCursor comes first, so without the
        // cursor nothing is counted and pendingRequests() stays 0.
        if (m_showBusyCursor && isMine(n->requester()) && m_pendingRequests++ == 0 && m_ui != nullptr)
            m_ui->showBusyCursor(target);
        return;
    }
    if (n->kind() == CNotification::ntEndRequest)
    {
        // Hides the cursor when the last request ends: with 2 pending, 2 <= 1 is false and 1
        // remains; with 1 it is true. An end without a begin finds 0, which also passes, and the
        // reset below keeps the count from staying at -1.
        if (m_showBusyCursor && isMine(n->requester()) && m_pendingRequests-- <= 1)
        {
            m_pendingRequests = 0;
            if (m_ui != nullptr)
                m_ui->hideBusyCursor(target);
        }
        return;
    }

    // The handlers below may close the target's window and with it this sink. Both guards turn
    // null then, and hadWindow tells a window that died from a target that never had one.
    QPointer<CNotificationSink> self(this);
    QObject* windowObject = (target != nullptr && m_ui != nullptr) ? m_ui->windowObject(target) : nullptr;
    QPointer<QObject> window(windowObject);
    const bool hadWindow = windowObject != nullptr;

    const bool pending = m_dataModel != nullptr && m_dataModel->hasPendingRequests(0);
    // handles() is false without a target, which is why target is used unchecked in the next step.
    if (handles(scSetRequestsPending))
        target->setRequestsPending(pending);

    // The first true judgement wins and the later ones are not asked. Among the sink's own
    // versions at most one is true, since each wants different codes: 10 fits only the TFA one,
    // and 12 only isLoginFailed(). A target's version can overlap, and then this order decides.
    // self is tested each time because an earlier call may have destroyed the sink.
    if (self && judge(scIsRequestFailed, &IQueuedNotificationSink::isRequestFailed, n))
    {
        act(scOnRequestFailed, &IQueuedNotificationSink::onRequestFailed, n);
    }
    else if (self && judge(scIsLoginFailedActivationRequired,
                           &IQueuedNotificationSink::isLoginFailedActivationRequired, n))
    {
        // Cleared before the handler runs, so that a deferred action the handler sets survives,
        // while the old one cannot run at a later authorization.
        dropTargetDeferredAction();
        act(scOnLoginFailedActivationRequired, &IQueuedNotificationSink::onLoginFailedActivationRequired, n);
    }
    else if (self && judge(scIsLoginFailedTfaRequired, &IQueuedNotificationSink::isLoginFailedTfaRequired, n))
    {
        dropTargetDeferredAction();
        act(scOnLoginFailedTfaRequired, &IQueuedNotificationSink::onLoginFailedTfaRequired, n);
    }
    else if (self && judge(scIsLoginFailedPasswordResetRequired,
                           &IQueuedNotificationSink::isLoginFailedPasswordResetRequired, n))
    {
        dropTargetDeferredAction();
        act(scOnLoginFailedPasswordResetRequired,
            &IQueuedNotificationSink::onLoginFailedPasswordResetRequired, n);
    }
    else if (self && judge(scIsLoginFailed, &IQueuedNotificationSink::isLoginFailed, n))
    {
        dropTargetDeferredAction();
        act(scOnLoginFailed, &IQueuedNotificationSink::onLoginFailed, n);
    }
    else if (self && judge(scIsAuthorizationRequired, &IQueuedNotificationSink::isAuthorizationRequired, n))
    {
        // The action depends on markAuthorizationRequired() returning true. Whatever it returns,
        // the notification still reaches the target at the end.
        if (m_dataModel != nullptr && m_dataModel->markAuthorizationRequired())
            act(scOnAuthorizationRequired, &IQueuedNotificationSink::onAuthorizationRequired, n);
    }
    else if (self && judge(scIsRequestPending, &IQueuedNotificationSink::isRequestPending, n))
    {
        act(scOnRequestPending, &IQueuedNotificationSink::onRequestPending, n);
    }
    else if (self)
    {
        // Reached only by notifications that no judgement claimed, so a failed reply never
        // triggers a deferred action or a logged-out signal here.
        switch (n->kind())
        {
        case CNotification::ntDisconnected:
            if (isFromLobby(n) && m_notifyLobbyDisconnect && target != nullptr)
                target->onLoggedOut();
            break;
        case CNotification::ntAccountUpdated:
            // The deferred action may start here or at the authorization update below. Both ask
            // hasDeferredAction() first, so a target that drops its action when it runs does not
            // run it twice.
            if (m_dataModel != nullptr && m_dataModel->isAuthorized() && n->getIntParam() != 0 &&
                target != nullptr && target->hasDeferredAction())
                target->runDeferredAction();
            break;
        case CNotification::ntAuthorizationStateUpdated:
            if (m_dataModel != nullptr && m_dataModel->isAuthorized())
            {
                // Authorized but still without a nick means neither branch acts: the deferred
                // action keeps waiting and no logout is signalled.
                if (!m_dataModel->loggedInNick().empty() && target != nullptr && target->hasDeferredAction())
                    target->runDeferredAction();
            }
            else if (m_notifyLogout && target != nullptr)
            {
                target->onLoggedOut();
            }
            break;
        default:
            break;
        }
    }

    // A target that destroyed itself (and this sink) in a handler gets nothing more.
    if (self && (!hadWindow || window))
        queueNotification(n);
}

bool CNotificationSink::handles(int bit) const
{
    // A target with scIsRequestFailed and scOnRequestFailed has the mask 1 + 32 = 33. For
    // scOnServerErrorMessage, 33 & 2048 is 0, so that step stays with the sink.
    return m_targetSink != nullptr && (m_targetSink->getSinkCode() & bit) != 0;
}

IQueuedNotificationSink* CNotificationSink::handlerFor(int bit)
{
    return handles(bit) ? m_targetSink : static_cast<IQueuedNotificationSink*>(this);
}

// The call through the member pointer is virtual, so it reaches the target's override. A target
// that sets the bit but does not override the method gets the interface's default, false, which
// switches the step off.
bool CNotificationSink::judge(int bit, Judge judgement, const CNotification* notification)
{
    return (handlerFor(bit)->*judgement)(notification);
}

void CNotificationSink::act(int bit, Action action, const CNotification* notification)
{
    (handlerFor(bit)->*action)(notification);
}

// Goes through the mask again, so a target with scOnServerErrorMessage replaces the log line, the
// stored text and the error box together.
void CNotificationSink::serverError(const CNotification* notification)
{
    act(scOnServerErrorMessage, &IQueuedNotificationSink::onServerErrorMessage, notification);
}

void CNotificationSink::dropTargetDeferredAction()
{
    if (m_targetSink != nullptr && m_targetSink->hasDeferredAction())
        m_targetSink->clearDeferredAction();
}

// Tells whether a request came from this sink or its target. A null requester matches neither, not
// even when the target is null.
bool CNotificationSink::isMine(const void* requester) const
{
    if (requester == nullptr)
        return false;
    // The cast is needed because QObject is the first base: the interface part of this object lies
    // at another address than the object itself, and requesters are compared by the interface
    // address.
    return requester == static_cast<const IQueuedNotificationSink*>(this) ||
           (m_targetSink != nullptr && requester == static_cast<const void*>(m_targetSink));
}

const Poker::CMessage* CNotificationSink::ownReply(const CNotification* notification) const
{
    if (notification == nullptr || notification->kind() != CNotification::ntResponse ||
        !isMine(notification->requester()))
        return nullptr;
    const Poker::CMessage* reply = notification->message();
    return reply != nullptr && reply->typeId() == kResultType ? reply : nullptr;
}

// Gives -1 when there is no reply of its own. None of the kResult codes is negative, so each
// judgement turns that into false without a null check.
int CNotificationSink::ownResultCode(const CNotification* notification) const
{
    const Poker::CMessage* reply = ownReply(notification);
    return reply != nullptr ? reply->get<int>("resultCode") : -1;
}

// Does not look at the requester, unlike ownReply(). Null, a missing message or another message
// type gives an empty text, which showErrorMessage() does not show.
CStringUtf8 CNotificationSink::replyText(const CNotification* notification)
{
    const Poker::CMessage* reply = notification != nullptr ? notification->message() : nullptr;
    if (reply == nullptr || reply->typeId() != kResultType)
        return CStringUtf8();
    return reply->get<CStringUtf8>("text");
}

bool CNotificationSink::isRequestFailed(const CNotification* notification)
{
    if (ownResultCode(notification) != kResultFailed)
        return false;
    // The notification is not null here, because null would have given -1 above. A failed reply
    // without its request counts as failed; only requests of type 163 and 191 are exempt. An
    // exempt reply falls through the chain and still reaches the target.
    const Poker::CMessage* request = notification->secondMessage();
    return request == nullptr || (request->typeId() != 163 && request->typeId() != 191);
}

bool CNotificationSink::isLoginFailed(const CNotification* notification)
{
    const int code = ownResultCode(notification);
    // The lobby tag is required as well, so code 3 from another connection is no failed login and
    // is simply passed on.
    return (code == kResultLoginFailed || code == kResultLoginFailedOther || code == kResultLoginThrottled) &&
           isFromLobby(notification);
}

bool CNotificationSink::isLoginFailedActivationRequired(const CNotification* notification)
{
    return ownResultCode(notification) == kResultActivationRequired && isFromLobby(notification);
}

bool CNotificationSink::isLoginFailedTfaRequired(const CNotification* notification)
{
    return ownResultCode(notification) == kResultTfaRequired && isFromLobby(notification);
}

bool CNotificationSink::isLoginFailedPasswordResetRequired(const CNotification* notification)
{
    return ownResultCode(notification) == kResultPasswordResetRequired && isFromLobby(notification);
}

bool CNotificationSink::isAuthorizationRequired(const CNotification* notification)
{
    return ownResultCode(notification) == kResultAuthorizationRequired && isFromLobby(notification);
}

bool CNotificationSink::isRequestPending(const CNotification* notification)
{
    return ownResultCode(notification) == kResultPending;
}

// The report is made even if the target takes over the server error, since only the message goes
// through the mask.
void CNotificationSink::onRequestFailed(const CNotification* notification)
{
    serverError(notification);
    if (m_ui != nullptr)
        m_ui->reportException(replyText(notification));
}

void CNotificationSink::onLoginFailed(const CNotification* notification)
{
    serverError(notification);
}

void CNotificationSink::onAuthorizationRequired(const CNotification* notification)
{
    serverError(notification);
}

void CNotificationSink::onRequestPending(const CNotification* notification)
{
    // Asks the mask directly instead of calling serverError(), because the fallback differs: a
    // pending request gets an information box, not the logged error and error box of
    // onServerErrorMessage().
    if (handles(scOnServerErrorMessage))
        m_targetSink->onServerErrorMessage(notification);
    else if (m_ui != nullptr)
        m_ui->showInformationBox(replyText(notification), serverTitle());
    if (m_ui != nullptr)
        m_ui->reportException(replyText(notification));
}

void CNotificationSink::onServerErrorMessage(const CNotification* notification)
{
    // Stored before the quiet check, so lastError() also covers requests that show no box. The
    // queued call below carries no text of its own and reads this field when it runs.
    m_lastError = replyText(notification);
    if (s_notificationSinkLogger.isEnabled(lum::base::logging::LevelError))
    {
        CStringUtf8 line = serverTitle();
        line += ": ";
        line += m_lastError;
        s_notificationSinkLogger.log(lum::base::logging::LevelError, line);
    }
    const Poker::CMessage* request = notification != nullptr ? notification->secondMessage() : nullptr;
    if (request != nullptr && isQuietRequest(request->typeId()))
        return;
    // Queued to an object of its own: a detach takes back the pump's calls, not this one.
    QTimer::singleShot(0, &m_errorBoxCalls, [this] { showErrorMessage(); });
}

// Shows nothing for an empty text or for the request timeout. The timeout is recognised by
// comparing with the localized string, so it matches only text that equals the bundle's entry
// exactly.
void CNotificationSink::showErrorMessage()
{
    if (m_lastError.empty() || m_lastError == Poker::CLocalizedStringBundle::instanceGetText(
                                                  "error-message.request-timeout-expired"))
        return;
    if (m_ui != nullptr)
        m_ui->showErrorBox(m_targetSink, m_lastError, serverTitle());
}

void CNotificationSink::runTargetDeferredAction()
{
    if (m_targetSink != nullptr && m_targetSink->hasDeferredAction())
        m_targetSink->runDeferredAction();
}

// Neither the mask nor the m_notifyLogout flag is asked here; a target that does not override
// onLoggedOut() inherits an empty one.
void CNotificationSink::notifyTargetLoggedOut()
{
    if (m_targetSink != nullptr)
        m_targetSink->onLoggedOut();
}

} // namespace Poker::cc
