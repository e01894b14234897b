/*
 * Defines what a receiver of notifications can take over from CNotificationSink, which reads the
 * mask and calls either the receiver's method or its own. Only queueNotification() and
 * getSinkCode() have to be written; a method with a bit of its own takes effect when that bit is
 * set.
 */
#pragma once

namespace Poker::cdm
{
class CNotification;
}

namespace Poker::cc
{

// A receiver of data-model notifications. The mask of getSinkCode() says which of
// the common steps the receiver implements itself (SinkCode bits); the defaults do
// nothing and judge nothing.
class IQueuedNotificationSink
{
public:
    // The scIs bits choose who judges a notification and the scOn bits who acts on it,
    // independently: a receiver may leave the judgement to the sink and set only the action. The
    // values are combined with |, so each must stay a single bit.
    enum SinkCode : int
    {
        scIsRequestFailed = 1 << 0,
        scIsLoginFailed = 1 << 1,
        scIsLoginFailedActivationRequired = 1 << 2,
        scIsAuthorizationRequired = 1 << 3,
        scIsRequestPending = 1 << 4,
        scOnRequestFailed = 1 << 5,
        scOnLoginFailed = 1 << 6,
        scOnLoginFailedActivationRequired = 1 << 7,
        scOnAuthorizationRequired = 1 << 8,
        scOnRequestPending = 1 << 9,
        scSetRequestsPending = 1 << 10,
        scOnServerErrorMessage = 1 << 11,
        scOnLoggedOut = 1 << 12,
        scIsLoginFailedTfaRequired = 1 << 13,
        scOnLoginFailedTfaRequired = 1 << 14,
        scIsLoginFailedPasswordResetRequired = 1 << 15,
        scOnLoginFailedPasswordResetRequired = 1 << 16
    };

    virtual ~IQueuedNotificationSink() = default;

    virtual void queueNotification(const cdm::CNotification* notification) = 0;
    // Asked again at each step, so the answer may change between notifications. A value of -1 has
    // all bits set.
    virtual int getSinkCode() = 0;

    virtual bool isRequestFailed(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailed(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedActivationRequired(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedTfaRequired(const cdm::CNotification*) { return false; }
    virtual bool isLoginFailedPasswordResetRequired(const cdm::CNotification*) { return false; }
    virtual bool isAuthorizationRequired(const cdm::CNotification*) { return false; }
    virtual bool isRequestPending(const cdm::CNotification*) { return false; }
    virtual void onRequestFailed(const cdm::CNotification*) {}
    virtual void onLoginFailed(const cdm::CNotification*) {}
    virtual void onLoginFailedActivationRequired(const cdm::CNotification*) {}
    virtual void onLoginFailedTfaRequired(const cdm::CNotification*) {}
    virtual void onLoginFailedPasswordResetRequired(const cdm::CNotification*) {}
    virtual void onAuthorizationRequired(const cdm::CNotification*) {}
    virtual void onRequestPending(const cdm::CNotification*) {}
    virtual void setRequestsPending(bool) {}
    virtual void onServerErrorMessage(const cdm::CNotification*) {}
    virtual void onLoggedOut() {}
    // CNotificationSink asks this before it runs or clears the action, so a receiver that
    // overrides only the other two is never called for them.
    virtual bool hasDeferredAction() { return false; }
    virtual void runDeferredAction() {}
    virtual void clearDeferredAction() {}
};

} // namespace Poker::cc
