#pragma once

#include "clientcore/notify/iqueuednotificationsink.h"

#include "lum/base/cstringutf8.h"

#include <QObject>

#include <memory>

namespace Poker
{
class CMessage;
}

namespace Poker::cdm
{
class IClientSessionState;
}

namespace Poker::cc
{

class CNotificationPump;
struct CNotificationPumpHandle;
class INotificationSinkUi;

// A receiver's private line to the pump, living on the GUI thread. Takes one
// notification per queued call, does the handling common to every receiver
// (busy cursor, pending requests, failed requests and logins, server errors,
// deferred actions, logged-out signals) and hands the notification to its target.
// The target's mask selects which common steps it implements itself.
class CNotificationSink : public QObject, public IQueuedNotificationSink
{
    Q_OBJECT

public:
    CNotificationSink(cdm::IClientSessionState* dataModel, CNotificationPump* pump, bool showBusyCursor,
                      INotificationSinkUi* ui = nullptr);
    ~CNotificationSink() override;

    cdm::IClientSessionState* dataModelPtr() const { return m_dataModel; }
    void attachNotifications(IQueuedNotificationSink* target);
    void detachNotifications();
    bool isAttached() const { return m_attached; }

    void setNotifyLogout(bool value) { m_notifyLogout = value; }
    void setNotifyLobbyDisconnect(bool value) { m_notifyLobbyDisconnect = value; }
    int pendingRequests() const { return m_pendingRequests; }
    const lum::base::CStringUtf8& lastError() const { return m_lastError; }

    void queueNotification(const cdm::CNotification* notification) override;
    int getSinkCode() override { return -1; }

    bool isRequestFailed(const cdm::CNotification* notification) override;
    bool isLoginFailed(const cdm::CNotification* notification) override;
    bool isLoginFailedActivationRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedTfaRequired(const cdm::CNotification* notification) override;
    bool isLoginFailedPasswordResetRequired(const cdm::CNotification* notification) override;
    bool isAuthorizationRequired(const cdm::CNotification* notification) override;
    bool isRequestPending(const cdm::CNotification* notification) override;
    void onRequestFailed(const cdm::CNotification* notification) override;
    void onLoginFailed(const cdm::CNotification* notification) override;
    void onLoginFailedActivationRequired(const cdm::CNotification*) override {}
    void onLoginFailedTfaRequired(const cdm::CNotification*) override {}
    void onLoginFailedPasswordResetRequired(const cdm::CNotification*) override {}
    void onAuthorizationRequired(const cdm::CNotification* notification) override;
    void onRequestPending(const cdm::CNotification* notification) override;
    void onServerErrorMessage(const cdm::CNotification* notification) override;

    // Forwarding to the target.
    void runTargetDeferredAction();
    void notifyTargetLoggedOut();

public slots:
    void handleCdmNotification();
    void showErrorMessage();

private:
    using Judge = bool (IQueuedNotificationSink::*)(const cdm::CNotification*);
    using Action = void (IQueuedNotificationSink::*)(const cdm::CNotification*);

    void handleOne();
    std::shared_ptr<const cdm::CNotification> takeNotification();
    bool handles(int bit) const;
    IQueuedNotificationSink* handlerFor(int bit);
    bool judge(int bit, Judge judgement, const cdm::CNotification* notification);
    void act(int bit, Action action, const cdm::CNotification* notification);
    void serverError(const cdm::CNotification* notification);
    void dropTargetDeferredAction();
    // Takes back the pump's calls still queued for this sink.
    void dropPostedCalls();
    bool isMine(const void* requester) const;
    // The reply of a response to this sink or its target, or null.
    const Poker::CMessage* ownReply(const cdm::CNotification* notification) const;
    int ownResultCode(const cdm::CNotification* notification) const;
    static lum::base::CStringUtf8 replyText(const cdm::CNotification* notification);

    cdm::IClientSessionState* m_dataModel;
    // The pump's handle: its pump reads null once the pump is gone (the sink is then detached).
    std::shared_ptr<CNotificationPumpHandle> m_pumpHandle;
    INotificationSinkUi* m_ui;
    IQueuedNotificationSink* m_targetSink = nullptr;
    bool m_attached = false;
    bool m_showBusyCursor;
    int m_pendingRequests = 0;
    bool m_notifyLogout = false;
    bool m_notifyLobbyDisconnect = false;
    lum::base::CStringUtf8 m_lastError;
    // Receives the queued calls that show the error box.
    QObject m_errorBoxCalls;
};

} // namespace Poker::cc
