#pragma once

#include "cdm/stores/cserveraddress.h"
#include "cdm/stores/cserverref.h"

#include "records/room/cserverinfo.h"

#include "lum/system/crecursivemutex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::cdm
{

class CServerCB;
class IServerContext;

// The registry of game servers: finds the server that hosts a table, a tournament or the
// application, sets servers up on demand (provisionally while their address is unknown),
// binds and merges them when addresses arrive, steps them and drops idle ones. Servers are
// shared objects: one the registry drops lives on while a reference still points to it.
// Lock order: the registry's mutex, then the references' mutex, then a server's. Store
// records are read before the registry's mutex is taken.
class CGameServers
{
public:
    using ServerPtr = std::shared_ptr<CServerCB>;

    explicit CGameServers(IServerContext* owner);
    ~CGameServers();
    CGameServers(const CGameServers&) = delete;
    CGameServers& operator=(const CGameServers&) = delete;

    // --- lookups ---
    ServerPtr findByTournamentId(uint32_t tournamentId) const;
    ServerPtr findByAddress(const CServerAddress& address) const;
    ServerPtr findAppServer() const;
    ServerPtr findServerForTable(uint32_t tableId) const;
    ServerPtr findServerForTournament(uint32_t tournamentId) const;
    bool isTableServerConnected(uint32_t tableId) const;
    bool isTournamentServerConnected(uint32_t tournamentId) const;
    bool isAppServerConnected() const;
    ServerPtr getServerForTableOrThrow(uint32_t tableId) const;
    ServerPtr appServerOrThrow() const;
    std::vector<ServerPtr> servers() const;

    // --- set-up on demand ---
    ServerPtr findOrCreateByAddress(const CServerAddress& address, uint32_t tournamentId, bool connectNow,
                                    bool delayFirstAttempt);
    ServerPtr bindTournament(uint32_t tournamentId, uint32_t serverId, bool connectNow,
                             bool delayFirstAttempt);
    ServerPtr getServerForTable(uint32_t tableId);
    ServerPtr getServerForTournament(uint32_t tournamentId);
    void merge(const ServerPtr& from, const ServerPtr& into);
    // A reference to the table's (kind 0) or tournament's (kind 1) server, taken while the
    // registry is locked so the server cannot be dropped in between.
    CServerRef referenceFor(uint32_t objectId, int kind);
    // After a new servers list: provisional servers whose table or tournament now has a
    // known server get its address (or merge into the server registered there).
    void bindProvisionalServers();
    // An application-server record: the server at its address becomes the application
    // server (the registry keeps a reference to it).
    ServerPtr applyAppServerRecord(const Poker::CServerInfo& record);
    // A full list without an application server: the current one loses its flag.
    void clearAppServer();

    // --- cycle and whole-registry operations ---
    void processAll();
    void processIncomingAll();
    // Drops the first idle server; at most one per call.
    void killIdleConnections();
    void disconnectAll();
    void destroyAll();
    void loginAll(const lum::base::CStringUtf8& login, const lum::base::CStringUtf8& password,
                  const void* context);
    void logoutAll(const void* context);
    void sendClientVersionToAll(const lum::base::CStringUtf8& clientVersion, uint32_t protocolVersion,
                                const lum::base::CStringUtf8& locale);

private:
    ServerPtr findLocked(uint32_t tournamentId, const CServerAddress* address, uint32_t pendingTableId) const;
    ServerPtr createServer(const CServerAddress& address, uint32_t tournamentId, uint32_t pendingTableId);
    // The address the active servers list gives for a table's or tournament's server id;
    // false when unknown.
    bool addressOfServerId(uint32_t serverId, CServerAddress& address) const;
    ServerPtr resolveTable(uint32_t tableId, bool& needServerList);
    ServerPtr resolveTournament(uint32_t tournamentId);
    void connectIfAddressed(const ServerPtr& server, const CServerAddress& address, bool delayFirstAttempt);

    mutable lum::base::system::CRecursiveMutex m_mutex;
    IServerContext* m_owner;
    std::vector<ServerPtr> m_servers;
    CServerRef m_appServerRef;
};

} // namespace Poker::cdm
