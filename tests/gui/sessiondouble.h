/*
 * Plays a session that is authorized from the start: it answers with fixed values, ignores
 * external workers, and hands out a reference to the queue it owns, so the object must outlive
 * every dialog or pump that uses that queue.
 */
#pragma once
// A logged-in session with its own notification queue, for dialogs under test.
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"

namespace guitest
{

class CFakeSessionState : public Poker::cdm::IClientSessionState, public Poker::cdm::INotificationSource
{
public:
    bool hasPendingRequests(int) override { return false; }
    bool markAuthorizationRequired() override { return false; }
    bool isAuthorized() override { return true; }
    lum::base::CStringUtf8 loggedInNick() override { return "Vega"; }
    Poker::cdm::CNotificationQueue& notificationQueue() override { return m_queue; }
    void setExternalWorker(Poker::cdm::IExternalWorker*) override {}
    void removeExternalWorker(Poker::cdm::IExternalWorker*) override {}

private:
    Poker::cdm::CNotificationQueue m_queue;
};

} // namespace guitest
