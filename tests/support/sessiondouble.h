#pragma once
// A session with its own notification queue for dialogs under test: logged in (or not) as
// the test says.

#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"

namespace Poker::testsupport
{

class CSessionDouble : public cdm::IClientSessionState, public cdm::INotificationSource
{
public:
    bool hasPendingRequests(int) override { return false; }
    bool markAuthorizationRequired() override { return false; }
    bool isAuthorized() override { return m_authorized; }
    lum::base::CStringUtf8 loggedInNick() override { return m_nick; }
    cdm::CNotificationQueue& notificationQueue() override { return m_queue; }
    void setExternalWorker(cdm::IExternalWorker*) override {}
    void removeExternalWorker(cdm::IExternalWorker*) override {}

    bool m_authorized = true;
    lum::base::CStringUtf8 m_nick = "Vega";

private:
    cdm::CNotificationQueue m_queue;
};

} // namespace Poker::testsupport
