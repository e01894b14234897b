#pragma once

// Doubles the lobby list benchmarks share: a session with a notification queue and nothing
// pending, and a lobby model over real stores, ready and logged out.
#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <memory>

namespace lobbybench
{

class CSession : public Poker::cdm::IClientSessionState, public Poker::cdm::INotificationSource
{
public:
    Poker::cdm::CNotificationQueue& notificationQueue() override { return m_queue; }
    void setExternalWorker(Poker::cdm::IExternalWorker*) override {}
    void removeExternalWorker(Poker::cdm::IExternalWorker*) override {}
    bool hasPendingRequests(int) override { return false; }
    bool markAuthorizationRequired() override { return false; }
    bool isAuthorized() override { return false; }
    lum::base::CStringUtf8 loggedInNick() override { return ""; }

private:
    Poker::cdm::CNotificationQueue m_queue;
};

class CModel : public Poker::forms::IMainLobbyModel
{
public:
    bool isReady() const override { return true; }
    bool isLoggedIn() const override { return false; }
    uint32_t playerId() const override { return 0; }
    bool isLobbyConnected() const override { return true; }
    bool hasAppServer() const override { return true; }
    bool isAppServerConnected() const override { return appServerConnected; }
    bool hasPendingRequest(int) const override { return false; }
    void requestTablesList(int32_t, bool, const void*) override {}
    void requestTournamentsList(int32_t, const void*) override {}
    void requestPlayerTournaments(uint32_t, const void*) override {}
    const Poker::cdm::CTablesStore* tablesStore() const override { return &tables; }
    const Poker::cdm::CTournamentsStore* tournamentsStore() const override { return &tournaments; }
    int32_t defaultMoneyType() const override { return 'R'; }
    void postNotification(std::unique_ptr<Poker::cdm::CNotification>) override {}

    // False: each connection refresh of a lobby that asks for lists when connected asks nothing.
    bool appServerConnected = true;
    Poker::cdm::CTablesStore tables{nullptr};
    Poker::cdm::CTournamentsStore tournaments{nullptr};
};

// An empty message of the protocol's type name.
inline std::unique_ptr<Poker::CMessage> message(const char* type)
{
    return CProtocol::instance().createMessage(nullptr, CProtocol::instance().messageType(type)->id());
}

} // namespace lobbybench
